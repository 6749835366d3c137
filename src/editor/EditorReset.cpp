/*
 * Resets the editor in order: palette first, because NewStage takes it, then files and
 * fingerprint.
 */
#include "editor/EditorReset.h"

#include "stage/EditorConfig.h"

namespace vh::editor {

void ResetEditor(EditorFiles& files, stage::Stage& stage, stage::Palette& palette, const base::DataFolder& data,
                 const base::WriteOptions& options) {
  stage::LoadEditorDefaultPalette(data, palette, true, options);
  stage::NewStage(stage, palette);
  files = EditorFiles{};
  // The fingerprint is taken from the new stage, so HasUnsavedChanges stays false until the first
  // edit.
  files.savedFingerprint = StageFingerprint(stage, palette);
}

}  // namespace vh::editor
