// The editor's screen drawn from the editing state: status line, flag
// strip, map view with the pen and the copy rectangle, palette grid, screen
// buttons and the property page. It reads the state and changes nothing.
#pragma once

#include <string_view>

#include "draw/EditorIcons.h"
#include "draw/Geometry.h"
#include "editor/EditorFiles.h"
#include "editor/PropertyPage.h"
#include "editor/scene/MapModel.h"
#include "scene/SceneContext.h"

namespace vh::editor {

class EditorView {
 public:
  EditorView(scene::SceneContext& ctx, const MapModel& model, const PropertyPage& page, const EditorFiles& files);

  // `editing`: map editing is under way (the cursor's place and the pen
  // show); `frame` counts the scene's frames (the hint blinks by it).
  void Draw(bool editing, int frame) const;

 private:
  void DrawStatusLine() const;
  void DrawFlagStrip() const;
  void DrawMapView(bool editing) const;
  void DrawCell(int index, draw::Point at, int size) const;
  void DrawPenPreview() const;
  void DrawPaletteGrid() const;
  void DrawEntry(int entry, draw::Point at) const;
  void DrawButtons() const;
  void DrawButton(draw::Rect r, draw::EditorIcon icon, std::string_view label) const;
  void DrawPage() const;
  void DrawPageRows() const;

  scene::SceneContext& ctx_;
  const MapModel& model_;
  const PropertyPage& page_;
  const EditorFiles& files_;
};

}  // namespace vh::editor
