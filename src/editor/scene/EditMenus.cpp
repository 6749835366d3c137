// The editor's main menu with the recovery offer, the file menu, the leave
// question and the start of a test play.
#include <filesystem>
#include <system_error>

#include "base/DataFolder.h"
#include "editor/EditorReset.h"
#include "editor/scene/EditScene.h"
#include "lang/Catalogue.h"

namespace vh::editor {

namespace {

namespace fs = std::filesystem;


// These are the main menu entries for the file menu and for leaving; 7 is the file menu's back
// entry.
constexpr int kSaveAndLoadEntry = 16;
constexpr int kBackEntry = 17;
constexpr int kFileBackEntry = 7;

// File menu entries in menu order from 0; the back entry, 7, comes right after the last one.
enum FileEntry : int { kNewStage = 0, kSaveStage, kSaveStageAs, kLoadStage, kPaletteSaveAs, kPaletteLoad, kDefaultPalette };

// The question before a new stage starts on keeping the old one.
constexpr int kKeepStageChoice = 1;

// The main menu entry that opens `state`: entries follow the states from
// the block layer on.
constexpr int EntryOf(EditScene::State state) { return static_cast<int>(state) - 2; }

}  // namespace

void EditScene::EnterMainMenu(int cursor) {
  menu_ = TextMenu(ctx.texts.Sjis(lang::TextId::kEditorMainMenu), 0, cursor);
  SetState(State::kMainMenu);
}

void EditScene::MainMenu() {
  DrawEditor();
  // While the recovery offer is pending, it takes the main menu's place for input.
  if (recovery_) return AnswerRecovery();
  menu_.Draw(ctx);
  if (menu_.Update(ctx) != TextMenu::Outcome::kDecided) return;
  feedback_.Play(base::SoundId::kDecide);
  const int entry = menu_.Cursor();
  // Entries before the time entry are layers: entry e starts map editing on layer e + 2 and enters
  // state e + 2.
  if (entry < EntryOf(State::kTime)) {
    map_.Begin(static_cast<Layer>(entry + 2));
    return SetState(static_cast<State>(entry + 2));
  }
  if (entry == kSaveAndLoadEntry) {
    menu_ = TextMenu(ctx.texts.Sjis(lang::TextId::kEditorFileMenu), 0, kFileBackEntry);
    return SetState(State::kFileMenu);
  }
  if (entry == kBackEntry) {
    menu_ = TextMenu(ctx.texts.Sjis(lang::TextId::kEditorLeaveQuestion), 2, 1);
    return SetState(State::kLeave);
  }
  if (entry == EntryOf(State::kTestPlay)) return SetState(State::kTestPlay);
  OpenSettings(entry);
}

void EditScene::AnswerRecovery() {
  recovery_->Draw(ctx);
  const TextMenu::Outcome outcome = recovery_->Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  // Only deciding the first choice restores. Cancelling, or deciding the other choice, just drops
  // the file.
  const bool restore = outcome == TextMenu::Outcome::kDecided && recovery_->Cursor() == 0;
  recovery_.reset();
  const fs::path file = RecoveryFile(ctx.data.root);
  feedback_.Play(restore ? base::SoundId::kDecide : base::SoundId::kCancel);
  // The loader may be absent or may fail; either way the recovery file is removed below.
  if (restore && run_.loadStage && run_.loadStage(file)) {
    AfterStageLoaded();
    run_.files.stage.clear();
    run_.files.savedFingerprint = 0;  // restored work counts as unsaved
  }
  // A failed removal is ignored; the error_code overload reports the error instead of throwing.
  std::error_code ignored;
  fs::remove(file, ignored);
}

// The music has no dialog of its own: the file dialog opens over the menu.
void EditScene::OpenSettings(int entry) {
  // Settings entries follow the Setting enum from the time entry on, so the time entry gives kTime
  // and the next entry gives kScrollRange.
  const auto setting = static_cast<Setting>(entry - EntryOf(State::kTime));
  if (setting == Setting::kMusic) {
    modal_ = settings_.ChooseMusic();
    // The menu is re-entered with the cursor on the music entry while the dialog runs as modal_.
    return EnterMainMenu(entry);
  }
  settings_.Open(setting);
  // A setting's state number is its entry + 2, as with the layers.
  SetState(static_cast<State>(entry + 2));
}

void EditScene::StartTestPlay(bool fromMenu) {
  run_.testPlay = true;
  // Only a test play started from the menu copies the stage file into gameStageFile; the screen
  // button passes false and leaves it as it was.
  if (fromMenu) run_.gameStageFile = run_.files.stage;
  ctx.globals.NextScene = scene::SceneId::kGame;
  SetState(State::kFadeOut);
}

void EditScene::Leave() {
  DrawEditor();
  menu_.Draw(ctx);
  const TextMenu::Outcome outcome = menu_.Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  // Only deciding the first choice leaves for the select scene. Any other outcome returns to the
  // main menu on the back entry.
  if (outcome == TextMenu::Outcome::kDecided && menu_.Cursor() == 0) {
    feedback_.Play(base::SoundId::kDecide);
    ctx.globals.NextScene = scene::SceneId::kSelect;
    return SetState(State::kFadeOut);
  }
  feedback_.Play(outcome == TextMenu::Outcome::kDecided ? base::SoundId::kDecide : base::SoundId::kCancel);
  EnterMainMenu(kBackEntry);
}

void EditScene::FileMenu() {
  DrawEditor();
  menu_.Draw(ctx);
  const TextMenu::Outcome outcome = menu_.Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  // The file menu and the new-stage question share menu_, so a two-choice menu means the question
  // is showing.
  const bool asking = menu_.Choices() == 2;  // the new-stage question
  if (asking) {
    const bool discard = outcome == TextMenu::Outcome::kDecided && menu_.Cursor() == 0;
    feedback_.Play(outcome == TextMenu::Outcome::kDecided ? base::SoundId::kDecide : base::SoundId::kCancel);
    if (discard) {
      // Discarding resets the stage files, stage and palette, reloads the editor's view of them
      // and marks the result as saved.
      ResetEditor(run_.files, ctx.stage, ctx.palette, ctx.data, run_.writeOptions);
      AfterStageLoaded();
      files_.MarkSaved();
    }
    // Either answer returns to the file menu with the cursor on the new-stage entry.
    menu_ = TextMenu(ctx.texts.Sjis(lang::TextId::kEditorFileMenu), 0, kNewStage);
    return;
  }
  if (outcome == TextMenu::Outcome::kCancelled || menu_.Cursor() == kFileBackEntry) {
    feedback_.Play(outcome == TextMenu::Outcome::kCancelled ? base::SoundId::kCancel : base::SoundId::kDecide);
    return EnterMainMenu(kSaveAndLoadEntry);
  }
  feedback_.Play(base::SoundId::kDecide);
  DecideInFileMenu(menu_.Cursor());
}

void EditScene::DecideInFileMenu(int entry) {
  switch (entry) {
    case kNewStage:
      // The question opens on the keep choice, so deciding straight away keeps the old stage.
      menu_ = TextMenu(ctx.texts.Sjis(lang::TextId::kEditorNewStageQuestion), 1, kKeepStageChoice);
      return;
    case kSaveStage: return files_.SaveOverwrite();
    case kSaveStageAs: return files_.SaveAs();
    case kLoadStage: return files_.OpenStageLoadDialog();
    case kPaletteSaveAs: return files_.OpenPaletteDialog(true);
    case kPaletteLoad: return files_.OpenPaletteDialog(false);
    case kDefaultPalette: return files_.OpenDefaultPaletteDialog();
    default: return;
  }
}

}  // namespace vh::editor
