#include "app/startup/LaunchDialog.h"

namespace vh::app {

namespace {

enum Choice : int { kStartDirect3D = 0, kStartDirectDraw = 1, kAbort = 2 };

// A message box cannot hold radio buttons and a check box, so the dialog asks
// in two steps: the renderer (with start and abort), then whether to ask again.
int AskDrawMode(platform::Platform& platform, const BootSettings& boot) {
  platform::ChoiceBoxRequest request;
  request.caption = "描画モード";
  request.text = "詳細な設定は環境設定ファイル「System.ini」で行って下さい。";
  request.buttons = {"Direct3D", "DirectDraw", "ゲーム中止"};
  request.defaultButton = boot.drawMode == 1 ? kStartDirect3D : kStartDirectDraw;
  request.escapeButton = kAbort;
  return platform.ShowChoiceBox(request);
}

bool AskHideNextTime(platform::Platform& platform, const BootSettings& boot) {
  platform::ChoiceBoxRequest request;
  request.caption = "描画モード";
  request.text = "次回からこのダイアログを表示しない";
  request.buttons = {"はい", "いいえ"};
  request.defaultButton = boot.hideDialog != 0 ? 0 : 1;
  request.escapeButton = 1;
  return platform.ShowChoiceBox(request) == 0;
}

}  // namespace

bool LaunchDialog(platform::Platform& platform, BootSettings& boot,
                  const std::filesystem::path& bootFile) {
  const int choice = AskDrawMode(platform, boot);
  if (choice != kStartDirect3D && choice != kStartDirectDraw) return false;
  boot.drawMode = choice == kStartDirect3D ? 1 : 0;
  boot.hideDialog = AskHideNextTime(platform, boot) ? 1 : 0;
  WriteBoot(bootFile, boot);
  return true;
}

}  // namespace vh::app
