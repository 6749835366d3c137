/*
 * Builds the text catalogue: the English file and, for another language, its own file are read
 * into entries, and for each key of kTextKeys, in that order, the chosen translation, else the
 * English one, else the key itself is kept as UTF-8 and as half-width Shift-JIS. Read failures
 * become messages, and a catalogue is built even then.
 */
#include "lang/Catalogue.h"

#include <unordered_map>

#include "base/ShiftJis.h"
#include "base/WholeFile.h"

namespace vh::lang {

namespace {

using Texts = std::unordered_map<std::string_view, std::string_view>;

// The translated texts by key; an empty msgstr is no translation.
Texts ByKey(const std::vector<PoEntry>& entries) {
  Texts texts;
  for (const PoEntry& e : entries)
    if (e.context.empty() && !e.text.empty()) texts.emplace(e.id, e.text);
  return texts;
}

struct Read {
  std::vector<PoEntry> entries;
  std::string problem;
};

Read ReadCatalogue(const std::filesystem::path& file) {
  const base::FileBytes bytes = base::ReadWholeFile(file, kMaxPoBytes);
  // Each problem is prefixed with the path of its file.
  if (!bytes.ok()) return {{}, file.string() + ": " + bytes.error};
  PoResult po = ReadPo({reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()});
  if (!po.ok()) return {{}, file.string() + ": " + po.error};
  return {std::move(po.entries), {}};
}

}  // namespace

Catalogue::Catalogue(Language language, const std::vector<PoEntry>& chosen, const std::vector<PoEntry>& english)
    : language_(language) {
  const Texts first = ByKey(chosen);
  const Texts second = ByKey(english);
  utf8_.reserve(kTextKeys.size());
  sjis_.reserve(kTextKeys.size());
  for (const TextKey& key : kTextKeys) {
    std::string_view text = key.key;
    if (const auto found = first.find(key.key); found != first.end())
      text = found->second;
    else if (const auto fallback = second.find(key.key); fallback != second.end())
      text = fallback->second;
    utf8_.emplace_back(text);
    // The Shift-JIS copy is made from the stored UTF-8 text, so both lists keep the order of
    // kTextKeys.
    sjis_.push_back(base::HalfWidthSjis(utf8_.back()));
  }
}

std::filesystem::path CataloguePath(const std::filesystem::path& root, Language language) {
  return root / "po" / (std::string(LanguageCode(language)) + ".po");
}

CatalogueLoad LoadCatalogue(const std::filesystem::path& root, Language language) {
  std::vector<std::string> problems;
  // English is read for every language as the fallback; for English itself the chosen entries stay
  // empty and every text comes from the second map.
  Read english = ReadCatalogue(CataloguePath(root, Language::kEnglish));
  if (!english.problem.empty()) problems.push_back(english.problem);
  Read chosen;
  if (language != Language::kEnglish) {
    chosen = ReadCatalogue(CataloguePath(root, language));
    if (!chosen.problem.empty()) problems.push_back(chosen.problem);
  }
  return {Catalogue(language, chosen.entries, english.entries), std::move(problems)};
}

}  // namespace vh::lang
