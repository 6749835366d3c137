// What differs between the window game and the command line when the game
// flow's requests are carried out: the window plays music, loads its
// pictures when the run begins, paces to the stage's frame rate and shows
// failures in message boxes; the command line draws headless, if at all, and
// ends with a message on failure.
#pragma once

#include <cstdint>
#include <string>

#include "stage/StageSettings.h"

namespace vh::game {

class FlowDevices {
 public:
  virtual ~FlowDevices() = default;

  // The stage was entered: its music, its background picture and its pace;
  // `bestScore` is what the view shows as the stage file's best.
  virtual void EnterStage(const stage::StageSettings& settings, int32_t bestScore) = 0;
  // The run begins here: the game's pictures.
  virtual void LoadGamePictures() = 0;
  // A record that could not be written: the player is told, play goes on.
  virtual void ShowFailure(const std::string& message) = 0;
  // The stage could not be set up: the player is told and the run ends.
  virtual void StopOnFailure(const std::string& message) = 0;
  // The run leaves for the title, whose cursor goes to this row.
  virtual void SetTitleCursor(int32_t row) = 0;
};

}  // namespace vh::game
