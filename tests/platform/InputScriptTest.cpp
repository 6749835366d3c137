/*
 * Checks the text format of headless input scripts: each line is a frame number followed by key
 * names, a mouse line or a quoted text. Blank lines, comments, a byte-order mark, tabs and CRLF
 * endings are tolerated. Parse errors name their line and leave the script as it was, and
 * LoadInputScript reports a missing file by its path.
 */
#include "platform/headless/InputScript.h"

#include <gtest/gtest.h>

#include "platform/KeyTable.h"

namespace vh::platform {
namespace {

// Looks a name up with the key table's matcher, so the expected scancodes follow that table; the
// matched length is ignored.
int Scancode(const char* name) {
  std::size_t length = 0;
  return keys::MatchKeyName(name, length);
}

TEST(InputScript, ParsesKeysMouseAndComments) {
  const char* text =
      "\xEF\xBB\xBF# title screen, after a byte-order mark\n"
      "0\n"
      "  3   Left Ctrl   z  # jump while crouching\n"
      "3 mouse 10 20 left\n"
      "\n"
      "7\tmouse 639 479 right LEFT\r\n"
      "9 Escape";
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, script, error)) << error;
  // Five changes: the blank line and the comments add none, and the bare "0" line is a key change
  // that holds nothing.
  ASSERT_EQ(script.changes.size(), 5u);

  EXPECT_EQ(script.changes[0].frame, 0u);
  EXPECT_TRUE(script.changes[0].scancodes.empty());

  const ScriptChange& keys = script.changes[1];
  EXPECT_EQ(keys.frame, 3u);
  EXPECT_EQ(keys.kind, ScriptChange::Kind::Keys);
  // Key names match case-insensitively and may span words, as "Left Ctrl" and the lowercase "z"
  // show.
  EXPECT_EQ(keys.scancodes, (std::vector<int>{Scancode("Left Ctrl"), Scancode("Z")}));

  const ScriptChange& mouse = script.changes[2];
  EXPECT_EQ(mouse.kind, ScriptChange::Kind::Mouse);
  EXPECT_EQ(mouse.mouse.x, 10);
  EXPECT_EQ(mouse.mouse.y, 20);
  EXPECT_TRUE(mouse.mouse.left);
  EXPECT_FALSE(mouse.mouse.right);

  EXPECT_EQ(script.changes[3].frame, 7u);
  // Button names are case-insensitive too, so "right LEFT" presses both.
  EXPECT_TRUE(script.changes[3].mouse.left);
  EXPECT_TRUE(script.changes[3].mouse.right);
  EXPECT_EQ(script.changes[4].scancodes, std::vector<int>{Scancode("Escape")});
}

// Frames may repeat but not go back, mouse X must stay below 640, and a frame number must be a
// whole non-negative word, so "1x" fails.
TEST(InputScript, MalformedLinesNameTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"0 Z\nZ 1\n", "line 2: expected a frame number"},
      {"0 Z\n\n# c\n4 Jump\n", "line 4: unknown key 'Jump'"},
      {"-1 Z\n", "line 1: expected a frame number"},
      {"5 Z\n4 X\n", "line 2: frame 4 comes after frame 5"},
      {"1 mouse 10\n", "line 1: mouse needs X and Y"},
      {"1 mouse 640 0\n", "line 1: mouse position outside the 640 x 480 picture"},
      {"1 mouse 1 2 middle\n", "line 1: unknown mouse button 'middle'"},
      {"1x Z\n", "line 1: expected a frame number"},
      {"1 text abc\n", "line 1: text needs a quoted text"},
      {"1 text \"abc\n", "line 1: text without its closing quote"},
      {"1 text \"a\\n\"\n", "line 1: only \\\" and \\\\ escapes are known in a text"},
      {"1 text \"a\" Z\n", "line 1: unexpected words after the text"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    InputScript script;
    // A one-change script gives the failed parse a previous state to leave untouched.
    script.changes.resize(1);
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, script, error));
    EXPECT_EQ(error, c.error);
    // A failed parse leaves the previous script alone.
    EXPECT_EQ(script.changes.size(), 1u);
  }
}

// The quoted text is taken from the raw line: blanks, '#' and UTF-8 inside
// the quotes are part of the text, escapes give a quote and a backslash.
TEST(InputScript, TextLinesKeepTheirQuotedTextExactly) {
  // The keyword is case-insensitive, tabs separate words, a comment may follow the closing quote,
  // and empty quotes give an empty text.
  const char* text =
      "0 Z\n"
      "2 text \"save  #1\"  # a comment after the text\n"
      "2 TEXT \"\xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4\"\r\n"
      "5\ttext\t\"say \\\"hi\\\" \\\\ done\"\n"
      "6 text \"\"\n";
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, script, error)) << error;
  ASSERT_EQ(script.changes.size(), 5u);
  const struct {
    uint64_t frame;
    const char* text;
  } kExpected[] = {
      {2, "save  #1"}, {2, "\xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4"}, {5, "say \"hi\" \\ done"}, {6, ""}};
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    const ScriptChange& change = script.changes[i + 1];
    EXPECT_EQ(change.kind, ScriptChange::Kind::Text);
    EXPECT_EQ(change.frame, kExpected[i].frame);
    EXPECT_EQ(change.text, kExpected[i].text);
  }
}

TEST(InputScript, MissingFileIsAnError) {
  InputScript script;
  std::string error;
  EXPECT_FALSE(LoadInputScript("/nonexistent/input.txt", script, error));
  EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

}  // namespace
}  // namespace vh::platform
