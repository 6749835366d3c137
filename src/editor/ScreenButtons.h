// The editor's screen buttons by number: the fixed ones and the minus and
// plus buttons of the property page's parameter rows.
#pragma once

namespace vh::editor {

// The screen buttons by number.
enum Button : int {
  kViewLeftFar = 0,
  kViewLeft = 1,
  kViewRight = 2,
  kViewRightFar = 3,
  kViewUpFar = 4,
  kViewUp = 5,
  kViewDown = 6,
  kViewDownFar = 7,
  kMenu = 8,
  kTestPlay = 9,
  kSave = 10,
  kUndo = 11,
  kGrid = 12,
  kLayer = 13,
  kClosePage = 14,
  kPen = 15,
  kFill = 16,
  kFacing = 17,
  kParameters = 18,
  kPaletteSave = 19,
  kRename = 20,
  kPagePrevious = 21,
  kPageNext = 22,
  kEntryPrevious = 23,
  kEntryNext = 24,
  kShortCopy = 25,
  kShortPaste = 26,
  kFullCopy = 27,
  kFullPaste = 28,
  kFirstRowButton = 33,  // row r: minus 33 + 2r, plus 34 + 2r
  kLastRowButton = 82,
};

}  // namespace vh::editor
