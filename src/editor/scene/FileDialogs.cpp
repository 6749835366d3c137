/*
 * Carries out the editor's file actions by handing a dialog request and a callback to
 * run_.chooseFile. The modal it returns goes into links_.dialog, and the callback acts on the
 * chosen file, joined to the data root. Stage writes and loads set run_.files.stage and then
 * record the saved fingerprint; palette saves and loads only set run_.files.palette. Failures
 * reach the user through Feedback.
 */
#include "editor/scene/FileDialogs.h"

#include "base/DataFolder.h"
#include "editor/StoredPath.h"
#include "lang/Catalogue.h"
#include "stage/EditorConfig.h"
#include "stage/FileVersion.h"
#include "stage/PaletteFile.h"
#include "stage/StageFile.h"

namespace vh::editor {

namespace {

namespace fs = std::filesystem;


// A dialog that chooses an existing file.
scene::FileDialogRequest OpenRequest(std::string title, std::string folder, std::string patterns,
                                     std::string filterText) {
  return {.title = std::move(title),
          .initialFolder = std::move(folder),
          .patterns = std::move(patterns),
          .filterText = std::move(filterText)};
}

}  // namespace

FileDialogs::FileDialogs(scene::SceneContext& ctx, EditRun& run, const Feedback& feedback, FileDialogLinks links)
    : ctx_(ctx), run_(run), feedback_(feedback), links_(std::move(links)) {}

void FileDialogs::SaveOverwrite() {
  // A write that fails has already been reported and ends here without a dialog. Only a missing
  // target falls through to the save dialog.
  if (const auto target = OverwriteTarget(run_.files.stage)) {
    if (WriteStage(*target)) links_.notice = TextMenu(ctx_.texts.Sjis(lang::TextId::kEditorSaved), 1, 0);
    return;
  }
  OpenStageSaveDialog(ProposedStageName(run_.files.stage, false));
}

void FileDialogs::SaveAs() { OpenStageSaveDialog(ProposedStageName(run_.files.stage, true)); }

bool FileDialogs::WriteStage(const fs::path& file) {
  const stage::SaveResult saved = stage::SaveStageFile(file, ctx_.stage, ctx_.palette, nullptr, run_.writeOptions);
  if (!saved.ok) {
    feedback_.Failure(saved.message);
    return false;
  }
  // The path and fingerprint change only after a successful write, so a failed save leaves the old
  // file name and fingerprint in place.
  run_.files.stage = file;
  MarkSaved();
  return true;
}

// Without a file dialog every choice counts as cancelled.
void FileDialogs::Ask(const scene::FileDialogRequest& request, scene::FileChosen done) {
  if (run_.chooseFile) links_.dialog = run_.chooseFile(request, std::move(done));
}

void FileDialogs::OpenStageSaveDialog(const std::string& proposed) {
  const std::string extension(stage::kStageExtension);
  Ask({.kind = scene::FileDialogKind::kSave,
       .title = "保存先のファイルの選択",
       .initialFolder = "user_data\\stg3\\",
       .patterns = "*." + extension,
       .filterText = "StageFile ( *." + extension + " )",
       .proposedName = proposed,
       .defaultExtension = extension},
      [this](const std::optional<fs::path>& file) {
        if (file) WriteStage(ctx_.data.root / *file);
      });
}

void FileDialogs::OpenStageLoadDialog() {
  const auto request = OpenRequest("読み込むファイルの選択", "user_data\\stg3", "stg3p*;stg3_*",
                                   "StageFile ( *.stg3p*;*.stg3_* )");
  Ask(request, [this](const std::optional<fs::path>& file) {
    // A cancelled choice, a missing loader or a failed load leaves the current file name
    // untouched.
    if (!file || !run_.loadStage) return;
    const fs::path path = ctx_.data.root / *file;
    if (!run_.loadStage(path)) return;
    run_.files.stage = path;
    // The listener hears of the new stage before MarkSaved runs. The fingerprint is taken of the
    // stage as loaded, so the stage starts out counted as saved.
    links_.stageLoaded();
    MarkSaved();
  });
}

void FileDialogs::OpenPaletteDialog(bool save) {
  const scene::FileDialogRequest request{.kind = save ? scene::FileDialogKind::kSave : scene::FileDialogKind::kOpen,
                                         .title = save ? "保存先のファイルの選択" : "読み込むファイルの選択",
                                         .initialFolder = "user_data\\plt3",
                                         .patterns = "*.plt3p",
                                         .filterText = "PaletteFile ( *.plt3p )",
                                         .defaultExtension = std::string(stage::kPaletteExtension)};
  Ask(request, [this, save](const std::optional<fs::path>& file) {
    if (file) UsePalette(ctx_.data.root / *file, save);
  });
}

void FileDialogs::UsePalette(const fs::path& file, bool save) {
  if (save) {
    const stage::SaveResult saved = stage::SavePaletteFile(file, ctx_.palette, run_.writeOptions);
    if (!saved.ok) return feedback_.Failure(saved.message);
  } else {
    const stage::LoadResult loaded = stage::LoadPaletteFile(file, ctx_.palette);
    if (!loaded.ok()) return feedback_.Failure(loaded.message);
  }
  // The palette's file name is recorded only after the save or load succeeds; savedFingerprint is
  // not refreshed here.
  run_.files.palette = file;
}

void FileDialogs::OpenDefaultPaletteDialog() {
  const auto request = OpenRequest("デフォルトパレットの選択", "user_data\\plt3", "*.plt3p", "PaletteFile ( *.plt3p )");
  Ask(request, [this](const std::optional<fs::path>& file) {
    if (!file) return;
    // A path that StoredPath cannot express gets only the error sound, with no message. Otherwise
    // the editor config file is rewritten to name it.
    const std::optional<std::string> stored = StoredPath(*file);
    if (!stored) return feedback_.Play(base::SoundId::kError);
    const stage::SaveResult saved = stage::WriteEditorConfig(ctx_.data.EditConfigFile(),
                                                             stage::MakeEditorConfig(*stored), run_.writeOptions);
    if (!saved.ok) feedback_.Failure(saved.message);
  });
}

// The fingerprint is computed over both the stage and the palette in memory.
void FileDialogs::MarkSaved() { run_.files.savedFingerprint = StageFingerprint(ctx_.stage, ctx_.palette); }

}  // namespace vh::editor
