/*
 * Tests ReadPo, which turns the text of a gettext catalogue into context, id and text entries.
 * Well-formed inputs check that comments, CRLF line ends, a byte-order mark and continued strings
 * are absorbed, and that the header and fuzzy entries are dropped. Damaged inputs check that the
 * whole file is refused with a single message naming the line and the reason, and that any size
 * above kMaxPoBytes is refused outright.
 */
#include "lang/PoReader.h"

#include <gtest/gtest.h>

#include <string>

namespace vh::lang {
namespace {

struct Good {
  const char* name;
  std::string po;
  std::vector<PoEntry> entries;
};

// The header (empty msgid) and any entry marked fuzzy produce no entry. An entry with an empty
// msgstr is kept with empty text. The same id may appear once per context.
TEST(PoReader, ReadsEntries) {
  const Good cases[] = {
      {"plain", "msgid \"a\"\nmsgstr \"b\"\n", {{"", "a", "b"}}},
      {"header left out", "msgid \"\"\nmsgstr \"Language: en\\n\"\n\nmsgid \"a\"\nmsgstr \"b\"\n", {{"", "a", "b"}}},
      {"context", "msgctxt \"menu\"\nmsgid \"a\"\nmsgstr \"b\"\n", {{"menu", "a", "b"}}},
      {"same id in two contexts", "msgctxt \"x\"\nmsgid \"a\"\nmsgstr \"1\"\nmsgctxt \"y\"\nmsgid \"a\"\nmsgstr \"2\"\n",
       {{"x", "a", "1"}, {"y", "a", "2"}}},
      {"continued lines", "msgid \"a\"\nmsgstr \"\"\n\"one\\n\"\n  \"two\"\n", {{"", "a", "one\ntwo"}}},
      {"escapes", "msgid \"e\"\nmsgstr \"\\t\\\"q\\\"\\\\ \\101\\x42\\?\"\n", {{"", "e", "\t\"q\"\\ AB?"}}},
      {"comments and CRLF", "# note\r\n#. where\r\nmsgid \"a\"\r\nmsgstr \"b\"\r\n", {{"", "a", "b"}}},
      {"fuzzy left out", "#, fuzzy\nmsgid \"a\"\nmsgstr \"old\"\nmsgid \"c\"\nmsgstr \"d\"\n", {{"", "c", "d"}}},
      {"untranslated kept empty", "msgid \"a\"\nmsgstr \"\"\n", {{"", "a", ""}}},
      {"UTF-8 and byte-order mark", "\xEF\xBB\xBFmsgid \"k\"\nmsgstr \"\xEF\xBD\xB1\xE3\x81\x82\"\n",
       {{"", "k", "\xEF\xBD\xB1\xE3\x81\x82"}}},
      {"no final line break", "msgid \"a\"\nmsgstr \"b\"", {{"", "a", "b"}}},
  };
  for (const Good& c : cases) {
    const PoResult result = ReadPo(c.po);
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
    EXPECT_EQ(result.entries, c.entries) << c.name;
  }
}

struct Bad {
  const char* po;
  const char* error;
};

// Every damage refuses the whole file, naming the line and the reason.
TEST(PoReader, RefusesDamageWithLineAndReason) {
  const Bad cases[] = {
      {"msgid \"a\"\nmsgstr \"b\"\nmsgid \"a\"\nmsgstr \"c\"\n", "line 3: the entry \"a\" appears twice"},
      {"msgid \"a\"\n", "line 1: the entry has no msgstr"},
      {"msgstr \"b\"\n", "line 1: msgstr comes before its msgid"},
      {"msgctxt \"x\"\nmsgctxt \"y\"\nmsgid \"a\"\nmsgstr \"b\"\n", "line 1: the entry has no msgid"},
      {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", "line 3: msgstr appears twice in one entry"},
      {"msgid \"a\nmsgstr \"b\"\n", "line 1: the string has no closing quote"},
      {"msgid \"a\" x\nmsgstr \"b\"\n", "line 1: text follows the closing quote"},
      {"msgid a\nmsgstr \"b\"\n", "line 1: a quoted string was expected"},
      {"msgid \"a\\q\"\nmsgstr \"b\"\n", "line 1: unknown escape \\q"},
      {"msgid \"a\\\"\nmsgstr \"b\"\n", "line 1: the string has no closing quote"},
      {"msgid \"a\\x\"\nmsgstr \"b\"\n", "line 1: \\x has no hexadecimal digits"},
      {"msgid \"a\\777\"\nmsgstr \"b\"\n", "line 1: an octal escape is larger than a byte"},
      {"msgid \"a\\0\"\nmsgstr \"b\"\n", "line 1: the string holds a NUL character"},
      {"\"loose\"\n", "line 1: a string continues no msgctxt, msgid or msgstr"},
      {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n", "line 2: plural forms are not used by this program"},
      {"msgfoo \"a\"\n", "line 1: unknown keyword \"msgfoo\""},
      {"msgid \"\xC3\x28\"\nmsgstr \"b\"\n", "the catalogue is not valid UTF-8"},
      {"msgid \"\xE0\x80\xAF\"\nmsgstr \"b\"\n", "the catalogue is not valid UTF-8"},
  };
  for (const Bad& c : cases) {
    const PoResult result = ReadPo(c.po);
    EXPECT_EQ(result.error, c.error) << c.po;
    // On any error no entries are returned, not even those read before the damage.
    EXPECT_TRUE(result.entries.empty()) << c.po;
  }
}

TEST(PoReader, RefusesAnOversizedFileBeforeReadingIt) {
  // Only the size decides here. The '#' lines are comments, so a file of exactly kMaxPoBytes holds
  // no entries and still reads as ok.
  const std::string huge(kMaxPoBytes + 1, '#');
  EXPECT_FALSE(ReadPo(huge).ok());
  EXPECT_TRUE(ReadPo(std::string(kMaxPoBytes, '#')).ok());
}

}  // namespace
}  // namespace vh::lang
