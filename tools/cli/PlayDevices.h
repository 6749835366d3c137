// The command line's side of the game flow: the drawing pass, when there is
// one, loads each stage's background; a record that cannot be written is
// said on stderr and the run goes on; a stage that cannot be set up ends the
// command. There is no music, no pacing and no title to return to.
#pragma once

#include "PlayDrawing.h"
#include "game/scene/FlowDevices.h"

namespace vh::cli {

class PlayDevices final : public game::FlowDevices {
 public:
  // `drawing` may be null (--no-draw); it must outlive the devices.
  explicit PlayDevices(PlayDrawing* drawing) : drawing_(drawing) {}

  void EnterStage(const stage::StageSettings& settings, int32_t bestScore) override;
  void LoadGamePictures() override {}  // the drawing pass loads them before the run
  void ShowFailure(const std::string& message) override;
  void StopOnFailure(const std::string& message) override;
  void SetTitleCursor(int32_t) override {}

 private:
  PlayDrawing* drawing_;
};

}  // namespace vh::cli
