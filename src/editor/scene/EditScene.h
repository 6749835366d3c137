// The stage editor's scene: the main and file menus, painting the map with
// the mouse, the stage settings dialogs, saving and loading, and the test
// play that hands the stage in memory to the game and comes back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/SoundId.h"
#include "draw/EditorIcons.h"
#include "draw/Geometry.h"
#include "draw/SurfaceDesc.h"
#include "editor/CopyBuffers.h"
#include "editor/MapTools.h"
#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"
#include "editor/Pen.h"
#include "editor/scene/EditRun.h"
#include "editor/scene/TextMenu.h"
#include "scene/Modal.h"
#include "scene/StateScene.h"

namespace vh::editor {

enum class Tool : int { kPen = 0, kFill = 1, kFacing = 2, kParameters = 3 };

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
  int ViewX() const { return viewX_; }
  int ViewY() const { return viewY_; }
  Tool CurrentTool() const { return tool_; }
  const Pen& CurrentPen() const { return pen_; }
  const PropertyPage& Page() const { return page_; }

  // The program is closing: an unsaved stage goes to the recovery file.
  void BeforeShutdown() override;

 protected:
  void Enter() override;
  void RunState() override;

 private:
  // Menus and files (EditMenus.cpp).
  void MainMenu();
  void EnterMainMenu(int cursor);
  void FileMenu();
  void DecideInFileMenu(int entry);
  void Leave();
  void StartTestPlay(bool fromMenu);
  void SaveOverwrite();
  void OpenStageSaveDialog(const std::string& proposed);
  void OpenStageLoadDialog();
  void OpenPaletteDialog(bool save);
  void OpenDefaultPaletteDialog();
  bool WriteStage(const std::filesystem::path& file);
  void AfterStageLoaded();
  void OfferRecovery();
  void ShowNotice(std::string_view sjis);
  void ShowFailure(const std::string& utf8);
  void MarkSaved();

  // Stage settings dialogs (EditSettings.cpp).
  void OpenSettings(State state);
  void RunSettings();
  void StepValue();
  void ScrollRange();
  void ChoiceList();
  void FinishSettings();

  // Map editing (EditMap.cpp).
  void EditMap();
  void PressButton(int button);
  void ScrollByKeys();
  void ClickPalette();
  void UseMap();
  void EndCopy();
  void SwitchLayer();
  void ChooseTool(Tool tool);
  void CentreOnPlayerStart();
  void ClampView();
  std::optional<stage::ChipPosition> MapCellUnderMouse() const;
  Parts HeldParts() const;

  // Property pages (EditPage.cpp).
  bool PressButtonUnderMouse();
  int RowButtonUnderMouse() const;
  void PressPageButton(int button, int step);
  void OpenCellPage(stage::ChipPosition cell);
  void OpenRename();
  void OpenMessage();
  PageTarget Target() { return {ctx.palette, ctx.stage.map}; }

  // Drawing (EditDrawing.cpp, EditPageDrawing.cpp).
  void DrawPage();
  void DrawPageRows();
  void DrawEditor();
  void DrawMapView();
  void DrawPaletteGrid();
  void DrawStatusLine();
  void DrawFlagStrip();
  void DrawButtons();
  void DrawButton(draw::Rect r, draw::EditorIcon icon, std::string_view label);
  draw::EditorIcon IconOf(int button) const;
  void DrawPenPreview();
  void DrawCell(int index, draw::Point at, int size);
  void DrawEntry(int entry, draw::Point at);

  void Play(base::SoundId soundId);
  void GoTo(State state) { SetState(state); }

  EditRun run_;
  draw::SurfaceDesc background_{};

  Layer layer_ = Layer::kBlock;
  Tool tool_ = Tool::kPen;
  int viewX_ = 0;
  int viewY_ = 0;
  int cursorX_ = 0;  // the cursor cell inside the view
  int cursorY_ = 0;
  bool grid_ = false;
  Pen pen_;
  UndoState undo_;
  std::optional<stage::ChipPosition> selection_;  // the corner of a rectangle copy under way
  bool painting_ = false;                         // a pen stroke is under way
  int frame_ = 0;                                 // frames since the scene began: the hint's blink
  int lastRightPress_ = -1000;                    // the frame of the last right press in the map

  PropertyPage page_;
  CopyBuffers copies_;
  bool cellPageByDoubleClick_ = false;

  TextMenu menu_;                       // the menu or settings window of the state
  std::optional<TextMenu> notice_;      // a note waiting for decide
  std::optional<TextMenu> recovery_;    // the offer to restore an unsaved stage
  std::unique_ptr<scene::Modal> modal_; // a file dialog
  int savedValue_ = 0;                  // what a settings dialog restores on cancel
  double savedGravity_ = 0.0;
  int editedValue_ = 0;                 // the height, or the scroll limit being stepped
  int scrollLimit_ = -1;                // which scroll limit is being stepped; -1: the list
};

}  // namespace vh::editor
