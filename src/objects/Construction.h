// Building runtime objects from their stored definitions and placing them at
// a stage cell (column, row of the stage, without the margins).
#pragma once

#include <cstdint>
#include <string_view>

#include "input/StepInput.h"
#include "objects/Enemy.h"
#include "objects/FlightType.h"
#include "objects/Item.h"
#include "objects/Player.h"
#include "objects/World.h"

namespace vh::objects {

struct Territory {
  TerritoryKind kind = TerritoryKind::kAlways;
  int32_t range = 0;
};
Territory DecodeEnemyTerritory(int value);
Territory DecodePlayerTerritory(int value);

// Sets whether the object flies and its block mode by its flight type.
void ApplyFlightType(GameObject& object, FlightType flight);
// The player's body, sprite and rectangles for its flight setting; with
// `scaled` the sizes are multiplied by its giantScale.
void ApplyPlayerFlightShape(Player& player, bool scaled);

void InitPlayer(Player& player, World& world, int32_t id, const stage::CharDef& def, int col,
                int row, input::StepInput input);
// `carried` may be null.
void InitEnemy(Enemy& enemy, World& world, int32_t id, const stage::CharDef& def, int col, int row,
               const Item* carried);
void InitItem(Item& item, int32_t id, const stage::ItemDef& def, std::string_view message,
              int32_t tag);
// Places an item at a stage cell.
void PlaceItem(Item& item, World& world, int col, int row);

// The next clone's definition: speed and range shifted by the clone settings.
void AdvanceClone(stage::CharDef& def, const Units& units);

}  // namespace vh::objects
