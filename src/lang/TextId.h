// The one table of the program's own texts: each has an id the code uses and
// the key (msgid) the catalogues translate it under.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vh::lang {

// Ids are dense from 0 and index the catalogue's text vectors; kCount is no text but the number of
// texts, so a new id goes before it with its row at the same place in kTextKeys.
enum class TextId {
  kHudWorld,
  kHudStage,
  kHudScore,
  kHudHighScore,
  kPauseTitleRetry,
  kPauseEditorRetry,
  kPauseTitle,
  kPauseEditor,
  kHintBackToEditor,
  kHintBackToTitle,
  kSelectWorlds,
  kSelectStages,
  kSelectHighScore,
  kSelectWorld,
  kSelectStage,
  kSelectEdit,
  kSelectPlay,
  kSelectBack,
  kLoading,
  kCliReadFailed,
  kEditorMainMenu,
  kEditorFileMenu,
  kEditorNewStageQuestion,
  kEditorLeaveQuestion,
  kEditorRecoveryQuestion,
  kEditorSaved,
  kEditorSizeLabel,
  kEditorTimeLabel,
  kEditorNoFile,
  kEditorMouseHint,
  kEditorBlockLayer,
  kEditorCharacterLayer,
  kEditorItemLayer,
  kEditorPageSwitch,
  kPageBlock,
  kPageCharacter,
  kPageItem,
  kPageAction,
  kEditorOutOfMemory,
  kQuitQuestion,
  kQuitAnswers,
  kCount
};

// key views a string literal, so the table's keys stay valid for the whole program.
struct TextKey {
  TextId id;
  std::string_view key;
};

// Sized by kCount: too many rows fail to compile, and too few leave the last elements
// value-initialised, as kHudWorld with an empty key, which the check below refuses.
inline constexpr std::array<TextKey, static_cast<std::size_t>(TextId::kCount)> kTextKeys{{
    {TextId::kHudWorld, "hud.world"},
    {TextId::kHudStage, "hud.stage"},
    {TextId::kHudScore, "hud.score"},
    {TextId::kHudHighScore, "hud.high-score"},
    {TextId::kPauseTitleRetry, "pause.title-retry"},
    {TextId::kPauseEditorRetry, "pause.editor-retry"},
    {TextId::kPauseTitle, "pause.title"},
    {TextId::kPauseEditor, "pause.editor"},
    {TextId::kHintBackToEditor, "hint.back-to-editor"},
    {TextId::kHintBackToTitle, "hint.back-to-title"},
    {TextId::kSelectWorlds, "select.worlds"},
    {TextId::kSelectStages, "select.stages"},
    {TextId::kSelectHighScore, "select.high-score"},
    {TextId::kSelectWorld, "select.world"},
    {TextId::kSelectStage, "select.stage"},
    {TextId::kSelectEdit, "select.edit"},
    {TextId::kSelectPlay, "select.play"},
    {TextId::kSelectBack, "select.back"},
    {TextId::kLoading, "loading"},
    {TextId::kCliReadFailed, "cli.read-failed"},
    {TextId::kEditorMainMenu, "editor.main-menu"},
    {TextId::kEditorFileMenu, "editor.file-menu"},
    {TextId::kEditorNewStageQuestion, "editor.new-stage-question"},
    {TextId::kEditorLeaveQuestion, "editor.leave-question"},
    {TextId::kEditorRecoveryQuestion, "editor.recovery-question"},
    {TextId::kEditorSaved, "editor.saved"},
    {TextId::kEditorSizeLabel, "editor.size-label"},
    {TextId::kEditorTimeLabel, "editor.time-label"},
    {TextId::kEditorNoFile, "editor.no-file"},
    {TextId::kEditorMouseHint, "editor.mouse-hint"},
    {TextId::kEditorBlockLayer, "editor.block-layer"},
    {TextId::kEditorCharacterLayer, "editor.character-layer"},
    {TextId::kEditorItemLayer, "editor.item-layer"},
    {TextId::kEditorPageSwitch, "editor.page-switch"},
    {TextId::kPageBlock, "page.block"},
    {TextId::kPageCharacter, "page.character"},
    {TextId::kPageItem, "page.item"},
    {TextId::kPageAction, "page.action"},
    {TextId::kEditorOutOfMemory, "editor.out-of-memory"},
    {TextId::kQuitQuestion, "quit.question"},
    {TextId::kQuitAnswers, "quit.answers"},
}};

// Each row sits at its id's place, so the table can be indexed by id.
constexpr bool KeysInIdOrder() {
  // Row i must hold the id whose value is i and a non-empty key; with the size fixed to kCount,
  // this means every id appears exactly once.
  for (std::size_t i = 0; i < kTextKeys.size(); ++i)
    if (static_cast<std::size_t>(kTextKeys[i].id) != i || kTextKeys[i].key.empty()) return false;
  return true;
}
// Evaluated at compile time, so a table out of order stops the build instead of pairing an id with
// another text's key.
static_assert(KeysInIdOrder(), "kTextKeys must list every TextId once, in order");

}  // namespace vh::lang
