// The editor's button faces and marks, drawn into the icon grid of the
// accessory sheet at the places `draw::EditorIconRect` names.
#pragma once

#include "IndexedImage.h"
#include "draw/EditorIcons.h"

namespace vh::assetgen {

// Every icon, 16 x 16 on the transmit colour with its dark outline, at its
// place; the sheet must reach `draw::kEditorIconBottom`.
void PaintEditorIcons(IndexedImage& sheet);

}  // namespace vh::assetgen
