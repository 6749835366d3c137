// Which names a file dialog lists and in what order, the extension a saved
// name gets, and the name field's editing.
#include "scene/dialogs/FilePatterns.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "scene/dialogs/FolderListing.h"
#include "scene/dialogs/NameField.h"

namespace vh::scene {
namespace {

namespace fs = std::filesystem;

// From these cases: a pattern is matched against the name's last extension only, ignoring case. A
// trailing star accepts any rest. A name without a dot has no extension to match. Blanks after a
// semicolon are ignored. An empty list matches every name.
TEST(FilePatterns, MatchByExtensionAsTheGameStatesThem) {
  const struct {
    const char* patterns;
    const char* name;
    bool matches;
  } kCases[] = {
      {"rpl3p*;rpl3_*", "a.rpl3p432", true},
      {"rpl3p*;rpl3_*", "a.RPL3_1", true},
      {"rpl3p*;rpl3_*", "a.rpl3", false},
      {"rpl3p*;rpl3_*", "rpl3p432", false},  // no extension at all
      {"rpl3p*;rpl3_*", "a.rpl3p.bak", false},  // only the last extension counts
      {"*.rpl3p432", "b.rpl3p432", true},
      {"*.rpl3p432", "b.rpl3p4321", false},
      {"stg3p*; rpl3p*", "c.rpl3p432", true},  // blanks around a pattern
      {"mid", "song.MID", true},
      {"mid", "song.midi", false},
      {"", "anything.at.all", true},
      {"*", "noext", true},
  };
  for (const auto& c : kCases) {
    // Without the trace, a failure in the loop reports only the loop's line; this adds the
    // patterns and the name of the failing row.
    SCOPED_TRACE(std::string(c.patterns) + " / " + c.name);
    EXPECT_EQ(MatchesPatterns(c.name, ParsePatterns(c.patterns)), c.matches);
  }
}

// The default is appended unless the name already ends in a dot and that extension, compared
// without case ("run.RPL3P432" stays). Another extension is kept and the default goes after it
// ("run.txt" becomes "run.txt.rpl3p432"). A name that is only the suffix still gets one. An empty
// default changes nothing.
TEST(FilePatterns, DefaultExtensionIsAddedWhenMissing) {
  const struct {
    const char* name;
    const char* extension;
    const char* saved;
  } kCases[] = {
      {"run", "rpl3p432", "run.rpl3p432"},
      {"run.rpl3p432", "rpl3p432", "run.rpl3p432"},
      {"run.RPL3P432", "rpl3p432", "run.RPL3P432"},
      {"run.txt", "rpl3p432", "run.txt.rpl3p432"},
      {".rpl3p432", "rpl3p432", ".rpl3p432.rpl3p432"},  // a suffix alone is no name
      {"run", "", "run"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WithDefaultExtension(c.name, c.extension), c.saved) << c.name;
}

TEST(FolderListing, ParentThenFoldersThenMatchingFilesEachSorted) {
  // The process id keeps parallel test processes out of each other's folder; remove_all clears
  // anything left by an aborted run first.
  const fs::path root = fs::temp_directory_path() / ("vh_folder_listing_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // Folders in mixed case, one starting with a dot and one with a multibyte name, to check sorting
  // and hiding of folders.
  for (const char* folder : {"beta", "Alpha", ".hidden", "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF"})
    fs::create_directories(root / folder);
  // Matching files in both cases and both patterns, one non-matching extension, one hidden match
  // and a multibyte name.
  for (const char* file : {"b.rpl3p432", "A.rpl3_1", "c.stg3p432", ".secret.rpl3p432", "a.rpl3p432",
                           "\xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4.rpl3p432"})
    std::ofstream(root / file) << "x";

  // The expected list: ".." first, then folders, then matching files, each group sorted. Dot names
  // and the non-matching file are left out, and the multibyte names come last in their group.
  const std::vector<FolderEntry> entries = ListFolder(root, ParsePatterns("rpl3p*;rpl3_*"));
  std::vector<std::string> names;
  // Prefixing the kind lets one vector comparison check kind, name and order together.
  for (const FolderEntry& e : entries) names.push_back((e.folder ? "D " : "F ") + e.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "D ..", "D Alpha", "D beta", "D \xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF", "F A.rpl3_1",
                       "F a.rpl3p432", "F b.rpl3p432", "F \xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4.rpl3p432"}));
  fs::remove_all(root);

  EXPECT_NE(ListFolder("/", {}).front().name, "..");  // no way above the root
  // The folder was removed above, so this lists a missing folder: only ".." comes back, leaving a
  // way up.
  const std::vector<FolderEntry> missing = ListFolder(root, {});
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "..");
}

// A path inside the data folder comes back relative, after "x/.." and a trailing slash are
// resolved. A path outside it comes back unchanged. "/data/gamer" shares the text prefix of
// "/data/game" but is not inside it, so the comparison must be by path components.
TEST(FolderListing, ChosenFilesAreRelativeInsideTheDataFolder) {
  EXPECT_EQ(GamePathOf("/data/game", "/data/game/user_data/rpl3/a.rpl3p432"),
            fs::path("user_data/rpl3/a.rpl3p432"));
  EXPECT_EQ(GamePathOf("/data/game/", "/data/game/x/../b.stg3p432"), fs::path("b.stg3p432"));
  EXPECT_EQ(GamePathOf("/data/game", "/data/other/c.rpl3p432"), fs::path("/data/other/c.rpl3p432"));
  EXPECT_EQ(GamePathOf("/data/game", "/data/gamer/d"), fs::path("/data/gamer/d"));
}

TEST(NameField, TypingAndBackspaceWorkOnWholeCharacters) {
  NameField field;
  field.Set("ab");
  // The expectations show Type keeps whole multibyte characters and drops the path separators, the
  // DEL byte and the tab.
  field.Type("\xE5\x90\x8D\xF0\x9F\x98\x80/c\\\x7F\td");  // 名, an emoji, separators and controls
  // The literal is split because a hex escape absorbs every following hex digit: "\x80cd" would
  // read c and d as part of the escape.
  EXPECT_EQ(field.Text(), "ab\xE5\x90\x8D\xF0\x9F\x98\x80" "cd");
  // Seven presses for six characters: each removes one whole character (four bytes for the emoji,
  // three for the other), and the last, on an empty field, leaves it empty.
  const char* kAfterEachBackspace[] = {"ab\xE5\x90\x8D\xF0\x9F\x98\x80" "c", "ab\xE5\x90\x8D\xF0\x9F\x98\x80",
                                       "ab\xE5\x90\x8D", "ab", "a", "", ""};
  for (const char* expected : kAfterEachBackspace) {
    field.Backspace();
    EXPECT_EQ(field.Text(), expected);
  }
}

TEST(NameField, AsciiFallbackShowsOneMarkPerCharacter) {
  EXPECT_EQ(AsciiFallback("run_01.rpl3p432"), "run_01.rpl3p432");
  EXPECT_EQ(AsciiFallback("\xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4 1.rpl3p432"), "???? 1.rpl3p432");
  // Letters pass, but "^", "@", "$" and ":" are replaced as well, not only non-ASCII bytes.
  EXPECT_EQ(AsciiFallback("a^b@c$d:e"), "a?b?c?d?e");
}

}  // namespace
}  // namespace vh::scene
