// The program's own texts in one language, looked up by TextId. Built from
// the PO catalogues of the data folder (po/en.po, po/ja.po) and passed down
// explicitly to whatever shows text. A text the chosen language lacks comes
// from English, and one English lacks too shows its key, so no text is ever
// empty.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"
#include "lang/PoReader.h"
#include "lang/TextId.h"

namespace vh::lang {

class Catalogue {
 public:
  // From the entries of the chosen language's catalogue and of the English one.
  Catalogue(Language language, const std::vector<PoEntry>& chosen, const std::vector<PoEntry>& english);

  Language language() const { return language_; }
  // The text as UTF-8 (message boxes, the system font).
  std::string_view Utf8(TextId id) const { return utf8_[Index(id)]; }
  // The text as the single-byte Shift-JIS the bitmap fonts draw.
  std::string_view Sjis(TextId id) const { return sjis_[Index(id)]; }

 private:
  static std::size_t Index(TextId id) { return static_cast<std::size_t>(id); }

  Language language_;
  std::vector<std::string> utf8_;
  std::vector<std::string> sjis_;
};

// The file of a language's catalogue under the data folder.
std::filesystem::path CataloguePath(const std::filesystem::path& root, Language language);

struct CatalogueLoad {
  Catalogue catalogue;
  std::vector<std::string> problems;  // a catalogue missing or refused, for the report
};

// Reads the English catalogue and, for Japanese, the Japanese one. A file
// missing or damaged is left out whole (its texts fall back) and named in
// `problems`; loading itself never fails.
CatalogueLoad LoadCatalogue(const std::filesystem::path& root, Language language);

}  // namespace vh::lang
