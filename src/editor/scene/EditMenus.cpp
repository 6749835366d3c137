// The editor's main menu, file menu, leaving, test play and the files they
// read and write.
#include <filesystem>
#include <system_error>

#include "base/ShiftJis.h"
#include "editor/EditorReset.h"
#include "editor/StoredPath.h"
#include "editor/scene/EditScene.h"
#include "platform/TextEncoding.h"
#include "scene/StageBackground.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"
#include "stage/EditorConfig.h"
#include "stage/FileVersion.h"
#include "stage/PaletteFile.h"
#include "stage/StageFile.h"

namespace vh::editor {

namespace {

namespace fs = std::filesystem;

constexpr auto kMainMenu = base::Sjis(
    " ^ﾌﾞﾛｯｸ@ﾉﾊｲﾁ\n ^ｷｬﾗ@ﾉﾊｲﾁ\n ^ｱｲﾃﾑ@ﾉﾊｲﾁ\n ^ﾀｲﾑ@ﾉﾍﾝｺｳ\n ^ｽｸﾛｰﾙ@ﾊﾝｲ\n ﾖｺﾉ^ｵｰﾄｽｸﾛｰﾙ@\n"
    " ﾀﾃﾉ^ｵｰﾄｽｸﾛｰﾙ@\n ﾊｲｹｲﾉﾍﾝｺｳ\n ﾖｺﾉ^ｻｲｽﾞ@ｦﾍﾝｺｳ\n ﾀﾃﾉ^ｻｲｽﾞ@ｦﾍﾝｺｳ\n ^ｸﾘｱ@\n BGMﾉｾｯﾃｲ\n ｼﾞｭｳﾘｮｸﾉﾍﾝｺｳ\n"
    " ｱﾀﾘﾊﾝﾃｲ^ﾚﾍﾞﾙ@\n ^ﾌﾚｰﾑﾚｰﾄ@ﾉﾍﾝｺｳ\n ^ﾃｽﾄﾌﾟﾚｲ@\n ^ｾｰﾌﾞ@ﾄ^ﾛｰﾄﾞ@\n ﾓﾄﾞﾙ");
constexpr auto kFileMenu = base::Sjis(
    " ｼﾝｷｻｸｾｲ\n ^ｽﾃｰｼﾞ@ﾉ^ｾｰﾌﾞ@\n ^ｽﾃｰｼﾞ@ﾉ^ﾆｭｰｾｰﾌﾞ@\n ^ｽﾃｰｼﾞ@ﾉ^ﾛｰﾄﾞ@\n ^ﾊﾟﾚｯﾄ@ﾉﾐ^ﾆｭｰｾｰﾌﾞ@\n"
    " ^ﾊﾟﾚｯﾄ@ﾉﾐ^ﾛｰﾄﾞ@\n ^ﾃﾞﾌｫﾙﾄﾊﾟﾚｯﾄ@ﾉｼﾃｲ\n ﾓﾄﾞﾙ");
constexpr auto kNewStageQuestion = base::Sjis("ｲﾏﾉ^ｽﾃｰｼﾞ@ﾄ^ﾊﾟﾚｯﾄ@ｦﾊｷｼﾏｽ\n ｼﾝｷｻｸｾｲ\n ﾓﾄﾞﾙ");
constexpr auto kLeaveQuestion = base::Sjis("ﾓﾄﾞﾘﾏｽｶ?\n(^ｾｰﾌﾞ@ｼﾀ?)\n ﾊｲ\n ｲｲｴ");
constexpr auto kSaved = base::Sjis("^ｾｰﾌﾞ@ｼﾏｼﾀ!");
constexpr auto kRecoveryQuestion = base::Sjis("^ｾｰﾌﾞ@ｼﾃｲﾅｲ^ｽﾃｰｼﾞ@ｶﾞｱﾘﾏｽ\nﾌｯｶﾂｼﾏｽｶ?\n ﾊｲ\n ｲｲｴ");

constexpr int kSaveAndLoadEntry = 16;
constexpr int kBackEntry = 17;
constexpr int kFileBackEntry = 7;

enum FileEntry : int { kNewStage = 0, kSaveStage, kSaveStageAs, kLoadStage, kPaletteSaveAs, kPaletteLoad, kDefaultPalette };

// The question before a new stage starts on keeping the old one.
constexpr int kKeepStageChoice = 1;

}  // namespace

void EditScene::EnterMainMenu(int cursor) {
  menu_ = TextMenu(kMainMenu, 0, cursor);
  GoTo(State::kMainMenu);
}

void EditScene::MainMenu() {
  DrawEditor();
  if (recovery_) {
    recovery_->Draw(ctx);
    const TextMenu::Outcome outcome = recovery_->Update(ctx);
    if (outcome == TextMenu::Outcome::kNone) return;
    const bool restore = outcome == TextMenu::Outcome::kDecided && recovery_->Cursor() == 0;
    recovery_.reset();
    const fs::path file = RecoveryFile(ctx.data.root);
    Play(restore ? base::SoundId::kDecide : base::SoundId::kCancel);
    if (restore && run_.loadStage && run_.loadStage(file)) {
      AfterStageLoaded();
      run_.files.stage.clear();
      run_.files.savedFingerprint = 0;  // restored work counts as unsaved
    }
    std::error_code ignored;
    fs::remove(file, ignored);
    return;
  }
  menu_.Draw(ctx);
  if (menu_.Update(ctx) != TextMenu::Outcome::kDecided) return;
  Play(base::SoundId::kDecide);
  const int entry = menu_.Cursor();
  if (entry <= 2) {
    undo_.held = false;
    page_.Close();
    tool_ = Tool::kPen;
    painting_ = false;
    selection_.reset();
    layer_ = static_cast<Layer>(entry + 2);
    return GoTo(static_cast<State>(entry + 2));
  }
  if (entry == kSaveAndLoadEntry) {
    menu_ = TextMenu(kFileMenu, 0, kFileBackEntry);
    return GoTo(State::kFileMenu);
  }
  if (entry == kBackEntry) {
    menu_ = TextMenu(kLeaveQuestion, 2, 1);
    return GoTo(State::kLeave);
  }
  if (entry == static_cast<int>(State::kTestPlay) - 2) return GoTo(State::kTestPlay);
  OpenSettings(static_cast<State>(entry + 2));
}

void EditScene::StartTestPlay(bool fromMenu) {
  run_.testPlay = true;
  if (fromMenu) run_.gameStageFile = run_.files.stage;
  ctx.globals.NextScene = scene::SceneId::kGame;
  GoTo(State::kFadeOut);
}

void EditScene::Leave() {
  DrawEditor();
  menu_.Draw(ctx);
  const TextMenu::Outcome outcome = menu_.Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  if (outcome == TextMenu::Outcome::kDecided && menu_.Cursor() == 0) {
    Play(base::SoundId::kDecide);
    ctx.globals.NextScene = scene::SceneId::kSelect;
    return GoTo(State::kFadeOut);
  }
  Play(outcome == TextMenu::Outcome::kDecided ? base::SoundId::kDecide : base::SoundId::kCancel);
  EnterMainMenu(kBackEntry);
}

void EditScene::FileMenu() {
  DrawEditor();
  menu_.Draw(ctx);
  const TextMenu::Outcome outcome = menu_.Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  const bool asking = menu_.Choices() == 2;  // the new-stage question
  if (asking) {
    const bool discard = outcome == TextMenu::Outcome::kDecided && menu_.Cursor() == 0;
    Play(outcome == TextMenu::Outcome::kDecided ? base::SoundId::kDecide : base::SoundId::kCancel);
    if (discard) {
      ResetEditor(run_.files, ctx.stage, ctx.palette, ctx.data, run_.writeOptions);
      AfterStageLoaded();
      MarkSaved();
    }
    menu_ = TextMenu(kFileMenu, 0, kNewStage);
    return;
  }
  if (outcome == TextMenu::Outcome::kCancelled || menu_.Cursor() == kFileBackEntry) {
    Play(outcome == TextMenu::Outcome::kCancelled ? base::SoundId::kCancel : base::SoundId::kDecide);
    return EnterMainMenu(kSaveAndLoadEntry);
  }
  Play(base::SoundId::kDecide);
  DecideInFileMenu(menu_.Cursor());
}

void EditScene::DecideInFileMenu(int entry) {
  switch (entry) {
    case kNewStage: menu_ = TextMenu(kNewStageQuestion, 1, kKeepStageChoice); return;
    case kSaveStage: return SaveOverwrite();
    case kSaveStageAs: return OpenStageSaveDialog(ProposedStageName(run_.files.stage, true));
    case kLoadStage: return OpenStageLoadDialog();
    case kPaletteSaveAs: return OpenPaletteDialog(true);
    case kPaletteLoad: return OpenPaletteDialog(false);
    case kDefaultPalette: return OpenDefaultPaletteDialog();
    default: return;
  }
}

void EditScene::SaveOverwrite() {
  if (const auto target = OverwriteTarget(run_.files.stage)) {
    if (WriteStage(*target)) ShowNotice(kSaved);
    return;
  }
  OpenStageSaveDialog(ProposedStageName(run_.files.stage, false));
}

bool EditScene::WriteStage(const fs::path& file) {
  const stage::SaveResult saved = stage::SaveStageFile(file, ctx.stage, ctx.palette, nullptr, run_.writeOptions);
  if (!saved.ok) {
    ShowFailure(saved.message);
    return false;
  }
  run_.files.stage = file;
  MarkSaved();
  return true;
}

void EditScene::OpenStageSaveDialog(const std::string& proposed) {
  if (!run_.chooseFile) return;
  const std::string extension(stage::kStageExtension);
  modal_ = run_.chooseFile({.kind = scene::FileDialogKind::kSave,
                            .title = "保存先のファイルの選択",
                            .initialFolder = "user_data\\stg3\\",
                            .patterns = "*." + extension,
                            .filterText = "StageFile ( *." + extension + " )",
                            .proposedName = proposed,
                            .defaultExtension = extension},
                           [this](const std::optional<fs::path>& file) {
                             if (file) WriteStage(ctx.data.root / *file);
                           });
}

void EditScene::OpenStageLoadDialog() {
  if (!run_.chooseFile) return;
  const scene::FileDialogRequest request{.title = "読み込むファイルの選択",
                                         .initialFolder = "user_data\\stg3",
                                         .patterns = "stg3p*;stg3_*",
                                         .filterText = "StageFile ( *.stg3p*;*.stg3_* )"};
  modal_ = run_.chooseFile(request, [this](const std::optional<fs::path>& file) {
    if (!file || !run_.loadStage) return;
    const fs::path path = ctx.data.root / *file;
    if (!run_.loadStage(path)) return;
    run_.files.stage = path;
    AfterStageLoaded();
    MarkSaved();
  });
}

void EditScene::OpenPaletteDialog(bool save) {
  if (!run_.chooseFile) return;
  const scene::FileDialogRequest request{.kind = save ? scene::FileDialogKind::kSave : scene::FileDialogKind::kOpen,
                                         .title = save ? "保存先のファイルの選択" : "読み込むファイルの選択",
                                         .initialFolder = "user_data\\plt3",
                                         .patterns = "*.plt3p",
                                         .filterText = "PaletteFile ( *.plt3p )",
                                         .defaultExtension = std::string(stage::kPaletteExtension)};
  modal_ = run_.chooseFile(request, [this, save](const std::optional<fs::path>& file) {
    if (!file) return;
    const fs::path path = ctx.data.root / *file;
    if (save) {
      const stage::SaveResult saved = stage::SavePaletteFile(path, ctx.palette, run_.writeOptions);
      if (!saved.ok) return ShowFailure(saved.message);
    } else {
      const stage::LoadResult loaded = stage::LoadPaletteFile(path, ctx.palette);
      if (!loaded.ok()) return ShowFailure(loaded.message);
    }
    run_.files.palette = path;
  });
}

void EditScene::OpenDefaultPaletteDialog() {
  if (!run_.chooseFile) return;
  const scene::FileDialogRequest request{.title = "デフォルトパレットの選択",
                                         .initialFolder = "user_data\\plt3",
                                         .patterns = "*.plt3p",
                                         .filterText = "PaletteFile ( *.plt3p )"};
  modal_ = run_.chooseFile(request, [this](const std::optional<fs::path>& file) {
    if (!file) return;
    const std::optional<std::string> stored = StoredPath(*file);
    if (!stored) return Play(base::SoundId::kError);
    const stage::SaveResult saved = stage::WriteEditorConfig(ctx.data.EditConfigFile(),
                                                             stage::MakeEditorConfig(*stored), run_.writeOptions);
    if (!saved.ok) ShowFailure(saved.message);
  });
}

void EditScene::AfterStageLoaded() {
  scene::LoadStageBackground(ctx, background_, ctx.stage.settings);
  undo_.held = false;
  CentreOnPlayerStart();
}

void EditScene::OfferRecovery() {
  std::error_code error;
  if (fs::is_regular_file(RecoveryFile(ctx.data.root), error)) recovery_ = TextMenu(kRecoveryQuestion, 2, 0);
}

void EditScene::ShowNotice(std::string_view sjis) { notice_ = TextMenu(sjis, 1, 0); }

void EditScene::ShowFailure(const std::string& utf8) {
  Play(base::SoundId::kError);
  if (run_.showError) run_.showError(utf8);
}

void EditScene::MarkSaved() { run_.files.savedFingerprint = StageFingerprint(ctx.stage, ctx.palette); }

}  // namespace vh::editor
