// Map editing: the screen buttons, the palette grid, the flag strip, the
// scroll keys and the tools acting on the map under the mouse, with the
// one-level undo. What it asks of the scene (a menu, a test play, a save, a
// property page button) it returns; it draws nothing.
#pragma once

#include <optional>

#include "editor/MapTools.h"
#include "editor/PropertyPage.h"
#include "editor/scene/Feedback.h"
#include "editor/scene/MapModel.h"
#include "scene/SceneContext.h"

namespace vh::editor {

struct MapRequest {
  enum class Kind {
    kNone,
    kBack,         // cancel: the main menu on the layer's entry
    kMenu,         // the menu button
    kTestPlay,
    kSave,
    kPaletteSave,
    kPageButton,   // a property page button, pressed by `step`
  };
  Kind kind = Kind::kNone;
  int button = 0;
  int step = 0;
};

class MapEditor {
 public:
  MapEditor(scene::SceneContext& ctx, const Feedback& feedback, PropertyPage& page);

  const MapModel& Model() const { return model_; }

  // One frame of editing, after which the model's layer is the scene's
  // editing state; `frame` counts the scene's frames (double clicks are
  // told by it).
  MapRequest Update(int frame);
  // The main menu chose `layer`: the pen tool, no stroke, page or undo.
  void Begin(Layer layer);
  // Palette entry 0 becomes the pen.
  void TakeFirstEntry();
  // Another stage is in memory: nothing to undo, the player in view.
  void StageLoaded();
  void CentreOnPlayerStart();
  // The map changed size: the view goes back to its first column or row.
  void ToFirstColumn();
  void ToFirstRow();

 private:
  std::optional<MapRequest> PressButtonUnderMouse();
  MapRequest PressButton(int button);
  void ScrollByKeys();
  void ClampView();
  void ClickPalette();
  void UseMap(int frame);
  void ApplyTool(stage::ChipPosition cell);
  bool RightPress(stage::ChipPosition cell, int frame);
  void EndCopy();
  void SwitchLayer();
  void ChooseTool(Tool tool);
  void OpenCellPage(stage::ChipPosition cell);
  std::optional<stage::ChipPosition> MapCellUnderMouse() const;
  Parts HeldParts() const;

  scene::SceneContext& ctx_;
  const Feedback& feedback_;
  PropertyPage& page_;
  MapModel model_;
  UndoState undo_;
  bool painting_ = false;           // a pen stroke is under way
  int lastRightPress_ = -1000;      // the frame of the last right press in the map
  bool cellPageByDoubleClick_ = false;
};

}  // namespace vh::editor
