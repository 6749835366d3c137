// The stage editor's scene: its states, the main and file menus, the leave
// question and the recovery offer, and the test play that hands the stage in
// memory to the game and comes back. Map editing, the property page, the
// settings dialogs, the file dialogs and the drawing are its parts.
#pragma once

#include <memory>
#include <optional>

#include "draw/SurfaceDesc.h"
#include "editor/PropertyPage.h"
#include "editor/scene/EditRun.h"
#include "editor/scene/EditorView.h"
#include "editor/scene/Feedback.h"
#include "editor/scene/FileDialogs.h"
#include "editor/scene/MapEditor.h"
#include "editor/scene/PageController.h"
#include "editor/scene/SettingsDialog.h"
#include "editor/scene/TextMenu.h"
#include "scene/Modal.h"
#include "scene/StateScene.h"

namespace vh::editor {

class EditScene final : public scene::StateScene {
 public:
  EditScene(scene::SceneContext& context, EditRun run);
  ~EditScene() override;

  enum class State : int {
    kFadeIn = 0,
    kMainMenu = 1,
    kBlocks = 2,
    kCharacters = 3,
    kItems = 4,
    kTime = 5,
    kScrollRange = 6,
    kAutoScrollX = 7,
    kAutoScrollY = 8,
    kBackground = 9,
    kWidth = 10,
    kHeight = 11,
    kClear = 12,
    kMusic = 13,
    kGravity = 14,
    kHitTest = 15,
    kFrameRate = 16,
    kTestPlay = 17,
    kFileMenu = 18,
    kLeave = 19,
    kFadeOut = 20,
  };
  State Current() const { return CurrentState<State>(); }
  int ViewX() const { return map_.Model().viewX; }
  int ViewY() const { return map_.Model().viewY; }
  Tool CurrentTool() const { return map_.Model().tool; }
  const Pen& CurrentPen() const { return map_.Model().pen; }
  const PropertyPage& Page() const { return page_; }

  // The program is closing: an unsaved stage goes to the recovery file.
  void BeforeShutdown() override;
  // The stage differs from what was last saved or loaded.
  bool AsksBeforeQuit() const override;

 protected:
  void Enter() override;
  void RunState() override;

 private:
  void MainMenu();
  void AnswerRecovery();
  void EnterMainMenu(int cursor);
  void OpenSettings(int entry);
  void RunSettings();
  void EditMap();
  void FileMenu();
  void DecideInFileMenu(int entry);
  void Leave();
  void StartTestPlay(bool fromMenu);
  void AfterStageLoaded();
  void DrawEditor();

  EditRun run_;
  draw::SurfaceDesc background_{};
  Feedback feedback_;
  PropertyPage page_;
  MapEditor map_;
  PageController pages_;
  SettingsDialog settings_;
  EditorView view_;
  int frame_ = 0;  // frames since the scene began

  TextMenu menu_;                        // the main menu, the file menu or the leave question
  std::optional<TextMenu> notice_;       // a note waiting for decide
  std::optional<TextMenu> recovery_;     // the offer to restore an unsaved stage
  std::unique_ptr<scene::Modal> modal_;  // a file, name or message dialog
  FileDialogs files_;
};

}  // namespace vh::editor
