/*
 * Maps a screen-button number to its face. ButtonIcon gives the picture for each button and
 * ButtonLabel gives the short word drawn under the icon. Both are plain switch lookups with no
 * state of their own. The only input beyond the button number is the layer passed to ButtonIcon,
 * and it only changes the layer button's picture.
 */
#include "editor/scene/ButtonFaces.h"

#include "editor/ScreenButtons.h"

namespace vh::editor {

draw::EditorIcon ButtonIcon(int button, Layer layer) {
  using draw::EditorIcon;
  switch (button) {
    case kViewLeftFar: return EditorIcon::DoubleArrowLeft;
    case kViewLeft: return EditorIcon::ArrowLeft;
    case kViewRight: return EditorIcon::ArrowRight;
    case kViewRightFar: return EditorIcon::DoubleArrowRight;
    case kViewUpFar: return EditorIcon::DoubleArrowUp;
    case kViewUp: return EditorIcon::ArrowUp;
    case kViewDown: return EditorIcon::ArrowDown;
    case kViewDownFar: return EditorIcon::DoubleArrowDown;
    case kMenu: return EditorIcon::Menu;
    case kTestPlay: return EditorIcon::TestPlay;
    case kSave: return EditorIcon::Save;
    case kUndo: return EditorIcon::Undo;
    case kGrid: return EditorIcon::Grid;
    case kLayer:
      // The three layers have three icons: block and character are matched by name, and any other
      // layer shows the item icon.
      return layer == Layer::kBlock ? EditorIcon::BlockLayer
                                    : layer == Layer::kCharacter ? EditorIcon::CharacterLayer : EditorIcon::ItemLayer;
    case kPen: return EditorIcon::Pen;
    case kFill: return EditorIcon::Bucket;
    case kFacing: return EditorIcon::Facing;
    case kParameters: return EditorIcon::Wrench;
    case kPaletteSave: return EditorIcon::PaletteSave;
    case kRename: return EditorIcon::Rename;
    case kPagePrevious: return EditorIcon::PagePrevious;
    case kPageNext: return EditorIcon::PageNext;
    case kEntryPrevious: return EditorIcon::ArrowLeft;
    case kEntryNext: return EditorIcon::ArrowRight;
    // The short and full forms of copy share one picture, and so do the two paste forms.
    case kShortCopy:
    case kFullCopy: return EditorIcon::Copy;
    case kShortPaste:
    case kFullPaste: return EditorIcon::Paste;
    // Any button not named above counts as a stepped row button from kFirstRowButton on, and the
    // faces alternate. An even offset gives Minus and an odd one gives Plus, so kFirstRowButton +
    // 3 gives Plus.
    default: return (button - kFirstRowButton) % 2 == 1 ? EditorIcon::Plus : EditorIcon::Minus;
  }
}

std::string_view ButtonLabel(int button) {
  switch (button) {
    case kMenu: return "MENU";
    case kTestPlay: return "TEST";
    case kSave: return "SAVE";
    case kUndo: return "UNDO";
    case kGrid: return "GRID";
    case kPaletteSave: return "PAL";
    // An empty view means no word. DrawButton then centres the icon vertically instead of raising
    // it above a word.
    default: return {};
  }
}

}  // namespace vh::editor
