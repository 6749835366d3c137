// The languages the program's own texts come in, and how the choice is made.
#pragma once

#include <optional>
#include <string_view>

namespace vh::lang {

enum class Language { kEnglish, kJapanese };

// "en" or "ja", as --lang takes them and the catalogues are named.
std::string_view LanguageCode(Language language);
std::optional<Language> ParseLanguage(std::string_view code);

// The language of the locale variables as Linux programs read them: the
// first non-empty of LC_ALL, LC_MESSAGES and LANG decides; a value starting
// with "ja" is Japanese, anything else (or none) English.
Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

}  // namespace vh::lang
