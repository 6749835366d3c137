/*
 * Converts languages to and from their codes and picks one from the locale values; an unknown code
 * gives no language, an unknown locale gives English.
 */
#include "lang/Language.h"

namespace vh::lang {

std::string_view LanguageCode(Language language) { return language == Language::kJapanese ? "ja" : "en"; }

std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "en") return Language::kEnglish;
  if (code == "ja") return Language::kJapanese;
  return std::nullopt;
}

Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
  for (const std::string_view value : {lcAll, lcMessages, lang}) {
    if (value.empty()) continue;
    // Only the first set value counts: LC_ALL "C" with LANG "ja_JP" gives English.
    return value.starts_with("ja") ? Language::kJapanese : Language::kEnglish;
  }
  return Language::kEnglish;
}

}  // namespace vh::lang
