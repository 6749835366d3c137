// Everything a played stage is at one moment: block map, player, characters,
// items, shots, counters and the texts shown. The session advances it; the
// view, the traces and the tools read it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/Population.h"
#include "game/ShotLists.h"
#include "objects/Enemy.h"
#include "objects/Item.h"
#include "objects/PlatformSet.h"
#include "objects/Player.h"
#include "objects/World.h"

namespace vh::game {

struct Popup {
  std::string text;
  int32_t picture = 0;
  int32_t timer = 0;
};

struct PlayState {
  PlayState() = default;
  PlayState(const PlayState&) = delete;
  // The per-side lists and the platform set point into the object lists, so
  // a copy points its own at the matching objects of its own lists.
  PlayState& operator=(const PlayState& other);

  objects::World world;
  objects::Player player;
  Population population;
  std::vector<objects::Item> items;
  ShotLists shots;
  // The block characters of the running sub-step, once they have moved.
  objects::PlatformSet platforms;
  int32_t nextCharacterId = 0;
  int32_t nextItemId = 0;
  int32_t timeLeft = 0;
  int32_t secondCounter = 0;
  int32_t clearItemsTaken = 0;
  int32_t clearItemsTotal = 0;
  int32_t clearNextStage = 0;
  int32_t frameCount = 0;
  uint32_t groupsInView = 0;
  int32_t suppressButtons = 0;
  std::deque<std::string> messages;
  Popup popup;
  // Characters whose defeat animation ended in this frame: gone from the
  // stage, their last picture still to be drawn.
  std::vector<objects::Enemy> finishedDefeats;
  std::vector<std::string> newModalTexts;  // of the running frame
  std::optional<std::string> newPopupText;
};

}  // namespace vh::game
