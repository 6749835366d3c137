// The editor's icons that show things rather than plain signs: disks, the
// undo hook, the tools, sheets and the layer marks. Each returns a finished
// 16 x 16 icon with its outline.
#pragma once

#include "IndexedImage.h"

namespace vh::assetgen::icon {

IndexedImage SaveDisk();
IndexedImage PaletteDisk();
IndexedImage UndoArrow();
IndexedImage Pencil();
IndexedImage PaintBucket();
IndexedImage Wrench();
IndexedImage RenameMark();
IndexedImage CopySheets();
IndexedImage Clipboard();
IndexedImage BrickMark();
IndexedImage CharacterMark();
IndexedImage ItemMark();

}  // namespace vh::assetgen::icon
