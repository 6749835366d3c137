// A fresh start of the editor: the default palette, a new stage and no
// current files.
#pragma once

#include "base/AtomicSave.h"
#include "base/DataFolder.h"
#include "editor/EditorFiles.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::editor {

// Loads the palette EditConfig.edt3p names (the built-in one when it cannot
// be read; a missing config is written), makes a new stage and forgets both
// current files. The new stage counts as saved.
void ResetEditor(EditorFiles& files, stage::Stage& stage, stage::Palette& palette, const base::DataFolder& data,
                 const base::WriteOptions& options);

}  // namespace vh::editor
