// The file dialog driven frame by frame: folders in and out, opening,
// saving with the extension added, the overwrite question, cancelling, the
// mouse, and Japanese names typed into the field and written to disk.
#include "scene/dialogs/FileDialog.h"

#include <gtest/gtest.h>

#include "input/InputState.h"
#include "scene/dialogs/FileDialogLayout.h"
#include "scene/DialogFixture.h"

namespace vh::scene {
namespace {

namespace fs = std::filesystem;
namespace layout = dialog_layout;
using test::Frame;
using test::OpenReplay;
using test::SaveReplay;

// Written as escaped UTF-8 bytes, so the expected names are exact byte strings whatever encoding
// the source is read in.
constexpr char kReplayName[] = "\xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4";  // リプレイ

// The browser's entry names in listing order, ".." first, for comparing whole listings at once.
std::vector<std::string> Names(const FileDialog& dialog) {
  std::vector<std::string> names;
  for (const FolderEntry& e : dialog.Browser().Entries()) names.push_back(e.name);
  return names;
}

// Needs a non-empty listing: Cursor() is used directly as an index into Entries().
const std::string& CursorName(const FileDialog& dialog) {
  const FolderBrowser& browser = dialog.Browser();
  return browser.Entries()[static_cast<size_t>(browser.Cursor())].name;
}

// Rows count from the list's top edge, not from the first entry, so with the list scrolled, row 2
// is entry Top() + 2.
draw::Point RowPoint(int row) { return {layout::kList.x + 10, layout::kList.y + row * layout::kRowHeight + 5}; }

// Integer halves, e.g. {10, 20, 31, 11} gives {25, 25}.
draw::Point Centre(draw::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

class FileDialogTest : public test::DialogFixture {};

TEST_F(FileDialogTest, FoldersAreEnteredAndLeftAndAFileIsChosen) {
  Touch("user_data/rpl3/top.rpl3p432");
  Touch("user_data/rpl3/old/first.rpl3p432");
  Touch("user_data/rpl3/old/notes.txt");
  FileDialog dialog(OpenReplay(), data, nullptr);
  const FolderBrowser& browser = dialog.Browser();
  EXPECT_EQ(dialog.FolderText(), "user_data/rpl3/");
  // old/ holds notes.txt and first.rpl3p432, yet only the folder itself is listed here.
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "old", "top.rpl3p432"}));

  Run(dialog);  // the first frame only draws, whatever is pressed
  Run(dialog, {.directions = input::kDown});
  EXPECT_EQ(browser.Cursor(), 1);
  // Button 1 on a folder enters it instead of answering.
  Run(dialog, {.buttons = 1});
  EXPECT_EQ(dialog.FolderText(), "user_data/rpl3/old/");
  // notes.txt does not match the request's patterns, so it is left out.
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "first.rpl3p432"}));

  EXPECT_FALSE(Press(dialog, input::kKeyReturn));  // on ".."
  EXPECT_EQ(dialog.FolderText(), "user_data/rpl3/");
  // After going up, the cursor rests on the folder that was just left.
  EXPECT_EQ(CursorName(dialog), "old");

  Run(dialog, {.buttons = 1});
  Run(dialog, {.directions = input::kDown});
  const auto result = Run(dialog, {.buttons = 1});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->chosen);
  // The chosen path is relative to the data folder because the file lies inside it.
  EXPECT_EQ(result->path, fs::path("user_data/rpl3/old/first.rpl3p432"));
}

TEST_F(FileDialogTest, AFileOutsideTheDataFolderComesBackAbsolute) {
  // The file sits beside the data folder. Its name is built from that folder's name, which is
  // unique to each test and process.
  const fs::path outside = data.root.parent_path() / ("vh_outside_" + data.root.filename().string() + ".rpl3p432");
  std::ofstream(outside) << "x";
  FileDialog dialog(OpenReplay(), data, nullptr);
  const FolderBrowser& browser = dialog.Browser();
  Run(dialog);
  // Each round goes to ".." and presses Return: user_data/rpl3 to user_data, then to the data
  // folder, then to its parent.
  for (int up = 0; up < 3; ++up) {
    while (browser.Cursor() > 0) Run(dialog, {.directions = input::kUp});
    Press(dialog, input::kKeyReturn);
  }
  EXPECT_EQ(browser.Folder(), data.root.parent_path());
  EXPECT_EQ(CursorName(dialog), data.root.filename().string());
  // One step per entry at most, so the loop ends even if the file is never reached.
  for (size_t i = 0; i < browser.Entries().size() && CursorName(dialog) != outside.filename().string(); ++i) {
    Run(dialog, {.directions = input::kDown});
  }
  const auto result = Press(dialog, input::kKeyReturn);
  // Removed before the asserts, because a failing ASSERT returns and would leave it behind.
  fs::remove(outside);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->path, outside);
  // Outside the data folder there is no relative path, so the full path comes back.
  EXPECT_TRUE(result->path.is_absolute());
}

TEST_F(FileDialogTest, CancelAnswersWithoutAPath) {
  const struct {
    const char* how;
    Frame frame;
  } kCases[] = {
      {"Escape", {.keys = input::kKeyEscape}},
      {"cancel button", {.buttons = 2}},
      {"Cancel clicked", {.click = Centre(layout::kCancelButton)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    FileDialog dialog(OpenReplay(), data, nullptr);
    EXPECT_FALSE(Run(dialog, c.frame));  // not on the first frame
    // Update sets dialogOpen while it runs, and Feed clears it before every frame, so this
    // reflects this frame alone.
    EXPECT_TRUE(input.frame.dialogOpen);
    EXPECT_FALSE(input.frame.textInputWanted);
    // An empty frame in between makes the next c.frame a fresh press rather than a key held since
    // the first frame.
    Run(dialog);
    const auto result = Run(dialog, c.frame);
    EXPECT_FALSE(input.frame.dialogOpen);  // the next Escape ends the game again
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->chosen);
    EXPECT_TRUE(result->path.empty());
  }
}

TEST_F(FileDialogTest, MouseSelectsOpensWithADoubleClickAndTheWheelScrolls) {
  // 30 files plus ".." make 31 entries, more than one screen, so the list can scroll.
  for (int i = 0; i < 30; ++i) Touch("user_data/rpl3/run" + std::to_string(100 + i) + ".rpl3p432");
  FileDialog dialog(OpenReplay(), data, nullptr);
  const FolderBrowser& browser = dialog.Browser();
  Run(dialog);
  Run(dialog, {.wheel = -2});
  // Each wheel notch scrolls 3 rows: -2 moves Top from 0 to 6.
  EXPECT_EQ(browser.Top(), 6);
  Run(dialog, {.wheel = -20});
  // -20 would pass the end, so Top is clamped to the last full page, 31 - kVisibleRows.
  EXPECT_EQ(browser.Top(), 31 - layout::kVisibleRows);
  Run(dialog, {.wheel = 1});
  EXPECT_EQ(browser.Top(), 31 - layout::kVisibleRows - 3);
  // The wheel scrolls without moving the cursor, which stays on entry 0 off screen.
  EXPECT_EQ(browser.Cursor(), 0);

  Run(dialog, {.click = RowPoint(2)});
  const int clicked = browser.Top() + 2;
  EXPECT_EQ(browser.Cursor(), clicked);
  // A second click on the same row after a frame without one opens the entry.
  Run(dialog);
  const auto result = Run(dialog, {.click = RowPoint(2)});
  ASSERT_TRUE(result);
  // Entry 0 is "..", so entry `clicked` is file run(100 + clicked - 1).
  EXPECT_EQ(result->path, fs::path("user_data/rpl3/run" + std::to_string(100 + clicked - 1) + ".rpl3p432"));
}

TEST_F(FileDialogTest, CursorMovesByRowsAndPagesWithinTheList) {
  // 40 files plus ".." make entries 0 to 40.
  for (int i = 0; i < 40; ++i) Touch("user_data/rpl3/run" + std::to_string(100 + i) + ".rpl3p432");
  FileDialog dialog(OpenReplay(), data, nullptr);
  const FolderBrowser& browser = dialog.Browser();
  Run(dialog);
  const struct {
    Frame frame;
    int cursor;
  } kSteps[] = {
      {{.directions = input::kUp}, 0},
      {{.directions = input::kRight}, layout::kVisibleRows},
      {{.keys = input::kKeyPageDown}, 2 * layout::kVisibleRows},
      {{}, 2 * layout::kVisibleRows},
      {{.directions = input::kRight}, 40},
      {{.directions = input::kDown}, 40},
      {{.directions = input::kLeft}, 40 - layout::kVisibleRows},
  };
  // Each step also checks that the cursor stays in the visible window from Top() to Top() +
  // kVisibleRows - 1, so moving the cursor scrolls the list with it.
  for (const auto& step : kSteps) {
    Run(dialog, step.frame);
    EXPECT_EQ(browser.Cursor(), step.cursor);
    EXPECT_GE(browser.Cursor(), browser.Top());
    EXPECT_LT(browser.Cursor(), browser.Top() + layout::kVisibleRows);
  }
}

TEST_F(FileDialogTest, SavingAddsTheExtensionAndWantsTextInput) {
  FileDialog dialog(SaveReplay("stage1"), data, nullptr);
  EXPECT_EQ(dialog.Name(), "stage1");
  Run(dialog, {.buttons = 1});
  // The save dialog's name field asks for text input even on the first frame, which otherwise only
  // draws.
  EXPECT_TRUE(input.frame.textInputWanted);
  // The game's buttons are letters while the field takes text.
  EXPECT_FALSE(Run(dialog, {.buttons = 1, .text = "z"}));
  // Button 2 would otherwise cancel; here it gives no answer, and the typed "x" is appended.
  EXPECT_FALSE(Run(dialog, {.buttons = 2, .text = "x"}));
  EXPECT_EQ(dialog.Name(), "stage1zx");
  Run(dialog, {.keys = input::kKeyBackspace});
  Run(dialog, {.keys = input::kKeyBackspace});  // held: no repeat yet
  Run(dialog);
  // After a frame without it, Backspace is a new press: three Backspace frames remove only two
  // letters.
  Run(dialog, {.keys = input::kKeyBackspace});
  EXPECT_EQ(dialog.Name(), "stage1");
  const auto result = Press(dialog, input::kKeyReturn);
  ASSERT_TRUE(result);
  // The default extension is added, and the name is placed in the browser's current folder.
  EXPECT_EQ(result->path, fs::path("user_data/rpl3/stage1.rpl3p432"));
  EXPECT_FALSE(dialog.Confirming());
}

TEST_F(FileDialogTest, AnEmptyNameIsNotSaved) {
  FileDialog dialog(SaveReplay(), data, nullptr);
  Run(dialog);
  // With an empty name, neither Return nor the OK button gives an answer.
  EXPECT_FALSE(Press(dialog, input::kKeyReturn));
  EXPECT_FALSE(Run(dialog, {.click = Centre(layout::kOkButton)}));
}

TEST_F(FileDialogTest, OverwritingAsksFirst) {
  Touch("user_data/rpl3/best.rpl3p432");
  FileDialog dialog(SaveReplay("best"), data, nullptr);
  const FolderBrowser& browser = dialog.Browser();
  Run(dialog);
  EXPECT_FALSE(Press(dialog, input::kKeyReturn));
  ASSERT_TRUE(dialog.Confirming());
  // The file already exists, so Return asks first. The path waiting for the answer is the full
  // path in the current folder.
  EXPECT_EQ(dialog.Pending(), browser.Folder() / "best.rpl3p432");
  EXPECT_FALSE(dialog.ConfirmYes());  // "no" is the safe default
  Run(dialog, {.text = "q"});
  EXPECT_EQ(dialog.Name(), "best");  // no typing while asking
  EXPECT_FALSE(input.frame.textInputWanted);

  EXPECT_FALSE(Press(dialog, input::kKeyReturn));  // no: back to the name
  EXPECT_FALSE(dialog.Confirming());
  EXPECT_FALSE(Press(dialog, input::kKeyReturn));
  EXPECT_FALSE(Run(dialog, {.buttons = 2}));  // cancel is no as well
  EXPECT_FALSE(dialog.Confirming());

  EXPECT_FALSE(Press(dialog, input::kKeyReturn));
  // Left moves the choice from no to yes.
  Run(dialog, {.directions = input::kLeft});
  EXPECT_TRUE(dialog.ConfirmYes());
  auto result = Press(dialog, input::kKeyReturn);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->path, fs::path("user_data/rpl3/best.rpl3p432"));

  FileDialog clicked(SaveReplay("best"), data, nullptr);
  Run(clicked);
  Run(clicked, {.click = Centre(layout::kOkButton)});
  ASSERT_TRUE(clicked.Confirming());
  // Clicking Yes answers on that very frame, with no release frame after it.
  result = Run(clicked, {.click = Centre(layout::kYesButton)});
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->chosen);
}

TEST_F(FileDialogTest, AFileChosenInTheListIsTheSavedName) {
  Touch("user_data/rpl3/keep.rpl3p432");
  Touch("user_data/rpl3/sub/inner.rpl3p432");
  FileDialogRequest request = SaveReplay("new");
  // With confirmOverwrite off, choosing an existing file saves over it without asking.
  request.confirmOverwrite = false;
  FileDialog dialog(request, data, nullptr);
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "sub", "keep.rpl3p432"}));
  Run(dialog);
  Run(dialog, {.directions = input::kDown});
  EXPECT_FALSE(Press(dialog, input::kKeyReturn));  // the list's folder is entered
  EXPECT_EQ(dialog.FolderText(), "user_data/rpl3/sub/");
  EXPECT_EQ(dialog.Name(), "new");
  // The result is not checked; this dialog is done with.
  Press(dialog, input::kKeyReturn);  // the field is used again: save here
  FileDialog second(request, data, nullptr);
  Run(second);
  Run(second, {.directions = input::kDown});
  Run(second, {.directions = input::kDown});
  // Moving the cursor onto a file copies its whole name, extension included, into the field.
  // Saving then does not add the extension again.
  EXPECT_EQ(second.Name(), "keep.rpl3p432");
  const auto result = Press(second, input::kKeyReturn);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->path, fs::path("user_data/rpl3/keep.rpl3p432"));
}

// A name typed through an input method comes in as UTF-8 and is the name on
// disk byte for byte; the next dialog lists it.
TEST_F(FileDialogTest, JapaneseNamesAreTypedSavedAndListed) {
  FileDialog dialog(SaveReplay(), data, nullptr);
  Run(dialog);
  Run(dialog, {.text = "\xE3\x83\xAA\xE3\x83\x97"});
  // Text comes in chunks as an input method delivers it. Backspace then removes the whole last
  // character (three bytes for あ), leaving リプレイ.
  Run(dialog, {.text = "\xE3\x83\xAC\xE3\x82\xA4\xE3\x81\x82"});
  Run(dialog, {.keys = input::kKeyBackspace});
  EXPECT_EQ(dialog.Name(), kReplayName);
  Run(dialog);
  const auto result = Press(dialog, input::kKeyReturn);
  ASSERT_TRUE(result);
  // The dialog only answers a path; the test writes the file there itself, relative to the data
  // folder.
  std::ofstream(data.root / result->path) << "replay";

  std::vector<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(data.root / "user_data" / "rpl3"))
    onDisk.push_back(entry.path().filename().string());
  // The folder holds just this file, so its name on disk must equal the typed UTF-8 bytes plus the
  // extension.
  EXPECT_EQ(onDisk, std::vector<std::string>{std::string(kReplayName) + ".rpl3p432"});

  FileDialog open(OpenReplay(), data, nullptr);
  EXPECT_EQ(Names(open), (std::vector<std::string>{"..", std::string(kReplayName) + ".rpl3p432"}));
}

TEST_F(FileDialogTest, MissingStartFolderFallsBackToTheDataFolder) {
  FileDialogRequest request = OpenReplay();
  request.initialFolder = "user_data\\nowhere";
  FileDialog dialog(request, data, nullptr);
  // The requested folder does not exist, so the dialog starts at the data folder, shown as "./".
  EXPECT_EQ(dialog.FolderText(), "./");
  EXPECT_EQ(Names(dialog), (std::vector<std::string>{"..", "user_data"}));
}

}  // namespace
}  // namespace vh::scene
