// Draws the file dialog over what the back buffer holds: a window panel with
// the title, the folder, the list with its cursor, the name field of a save
// dialog, the filter text and the buttons; the overwrite question on top.
#pragma once

#include "draw/DrawDevice.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::scene {

class FileDialog;

void DrawFileDialog(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font,
                    const FileDialog& dialog);

}  // namespace vh::scene
