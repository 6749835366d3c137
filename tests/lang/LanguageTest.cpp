/*
 * Tests LanguageFromLocale, which takes the first non-empty of its three locale strings (LC_ALL,
 * LC_MESSAGES, LANG). Values starting "ja" give Japanese, and any other value, or all three empty,
 * gives English. It also checks that ParseLanguage accepts exactly the codes LanguageCode
 * produces.
 */
#include "lang/Language.h"

#include <gtest/gtest.h>

namespace vh::lang {
namespace {

struct Locale {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  Language expected;
};

TEST(Language, FirstNonEmptyLocaleVariableDecides) {
  const Locale cases[] = {
      {"", "", "", Language::kEnglish},
      {"", "", "ja_JP.UTF-8", Language::kJapanese},
      {"", "", "ja", Language::kJapanese},
      {"", "", "C.UTF-8", Language::kEnglish},
      {"", "", "de_DE.UTF-8", Language::kEnglish},
      {"", "ja_JP.UTF-8", "en_US.UTF-8", Language::kJapanese},
      {"", "C", "ja_JP.UTF-8", Language::kEnglish},
      {"en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::kEnglish},
      {"ja_JP.eucJP", "", "en_US.UTF-8", Language::kJapanese},
      {"POSIX", "", "ja_JP.UTF-8", Language::kEnglish},
  };
  for (const Locale& c : cases)
    EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
}

TEST(Language, CodesRoundTripAndOthersAreRefused) {
  for (const Language language : {Language::kEnglish, Language::kJapanese})
    EXPECT_EQ(ParseLanguage(LanguageCode(language)), language);
  // Matching is exact: a different case, a region suffix or an unknown code all give an empty
  // result.
  for (const char* code : {"", "EN", "jp", "ja_JP", "fr"}) EXPECT_FALSE(ParseLanguage(code)) << code;
}

}  // namespace
}  // namespace vh::lang
