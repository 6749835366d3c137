// The editor's 16 x 16 button faces and marks on the accessory sheet
// (bitmap id 26): a grid of eight per row below the interface pieces, in the
// order of `EditorIcon`. The asset generator draws the sheet from this same
// list, so the pictures and the names the editor uses cannot drift apart.
#pragma once

#include "draw/Geometry.h"

namespace vh::draw {

enum class EditorIcon : int {
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  DoubleArrowLeft,
  DoubleArrowRight,
  DoubleArrowUp,
  DoubleArrowDown,
  Menu,
  TestPlay,
  Save,
  Undo,
  Grid,
  Layer,
  Pen,
  Bucket,
  Facing,
  Wrench,
  PaletteSave,
  Rename,
  Minus,
  Plus,
  Copy,
  Paste,
  CheckboxEmpty,
  CheckboxTicked,
  BlockLayer,
  CharacterLayer,
  ItemLayer,
  PagePrevious,
  PageNext,
};

constexpr int kEditorIconTop = 144;
constexpr int kEditorIconSize = 16;
constexpr int kEditorIconsPerRow = 8;
constexpr int kEditorIconCount = static_cast<int>(EditorIcon::PageNext) + 1;
// The first row below the icon grid: the accessory sheet's height.
constexpr int kEditorIconBottom =
    kEditorIconTop + (kEditorIconCount + kEditorIconsPerRow - 1) / kEditorIconsPerRow * kEditorIconSize;

// Where an icon lies on the accessory sheet.
constexpr Rect EditorIconRect(EditorIcon icon) {
  const int i = static_cast<int>(icon);
  return {i % kEditorIconsPerRow * kEditorIconSize, kEditorIconTop + i / kEditorIconsPerRow * kEditorIconSize,
          kEditorIconSize, kEditorIconSize};
}

}  // namespace vh::draw
