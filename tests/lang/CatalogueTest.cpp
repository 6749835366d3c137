#include "lang/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ScratchFolder.h"
#include "base/WholeFile.h"

namespace vh::lang {
namespace {

constexpr std::string_view Key(TextId id) { return kTextKeys[static_cast<std::size_t>(id)].key; }

PoEntry Entry(TextId id, std::string text) { return {"", std::string(Key(id)), std::move(text)}; }

std::map<std::string, std::string> SourceEntries(Language language) {
  const auto path = CataloguePath(VH_SOURCE_DIR, language);
  const base::FileBytes bytes = base::ReadWholeFile(path, kMaxPoBytes);
  EXPECT_TRUE(bytes.ok()) << path;
  const PoResult po = ReadPo({reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()});
  EXPECT_TRUE(po.ok()) << path << ": " << po.error;
  std::map<std::string, std::string> entries;
  for (const PoEntry& e : po.entries) entries[e.id] = e.text;
  return entries;
}

// Both catalogues translate every text the code asks for, and hold no entry
// the code no longer asks for, which a translator would work on in vain.
TEST(Catalogue, BothLanguagesCoverEveryKeyOfTheCode) {
  for (const Language language : {Language::kEnglish, Language::kJapanese}) {
    std::map<std::string, std::string> entries = SourceEntries(language);
    for (const TextKey& key : kTextKeys) {
      const auto found = entries.find(std::string(key.key));
      if (found == entries.end()) {
        ADD_FAILURE() << LanguageCode(language) << ".po lacks " << key.key;
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << LanguageCode(language) << ".po leaves " << key.key << " empty";
      entries.erase(found);
    }
    for (const auto& [id, text] : entries) ADD_FAILURE() << LanguageCode(language) << ".po has unused " << id;
  }
}

// The bitmap fonts draw single bytes: English is ASCII, and the Japanese
// texts meant for them use half-width katakana, which must not turn into "?".
TEST(Catalogue, BitmapBytesComeFromHalfWidthKatakanaAndAscii) {
  const Catalogue texts(Language::kJapanese,
                        {Entry(TextId::kHudWorld, "^ﾜｰﾙﾄﾞ@ "), Entry(TextId::kCliReadFailed, "の読み込み")}, {});
  EXPECT_EQ(texts.Sjis(TextId::kHudWorld), "^\xDC\xB0\xD9\xC4\xDE@ ");
  EXPECT_EQ(texts.Utf8(TextId::kHudWorld), "^ﾜｰﾙﾄﾞ@ ");
  EXPECT_EQ(texts.Sjis(TextId::kCliReadFailed), "?????");
}

// A text the chosen catalogue lacks, or leaves empty, is English; one
// English lacks too is its key: never an empty text.
TEST(Catalogue, MissingTextsFallBackToEnglishThenToTheKey) {
  const Catalogue texts(Language::kJapanese, {Entry(TextId::kHudWorld, "ja world"), Entry(TextId::kHudStage, "")},
                        {Entry(TextId::kHudWorld, "World"), Entry(TextId::kHudStage, "Stage")});
  EXPECT_EQ(texts.Utf8(TextId::kHudWorld), "ja world");
  EXPECT_EQ(texts.Utf8(TextId::kHudStage), "Stage");
  EXPECT_EQ(texts.Utf8(TextId::kHudScore), Key(TextId::kHudScore));
  for (const TextKey& key : kTextKeys) EXPECT_FALSE(texts.Sjis(key.id).empty()) << key.key;
}

class CatalogueFiles : public ::testing::Test {
 protected:
  CatalogueFiles() { std::filesystem::create_directories(root / "po"); }
  ~CatalogueFiles() override { std::filesystem::remove_all(root); }

  void Write(Language language, const std::string& text) {
    std::ofstream(CataloguePath(root, language), std::ios::binary) << text;
  }

  const std::filesystem::path root = test::ScratchFolder("vh_catalogue_");
};

// A damaged catalogue is left out whole: not one of its entries before the
// damage is used, and the report names the file and the line.
TEST_F(CatalogueFiles, DamagedCatalogueIsLeftOutWholeAndReported) {
  Write(Language::kEnglish, "msgid \"hud.world\"\nmsgstr \"World \"\nmsgid \"hud.stage\"\nmsgstr \"Stage \"\n");
  Write(Language::kJapanese, "msgid \"hud.world\"\nmsgstr \"ﾜｰﾙﾄﾞ\"\nmsgid \"hud.stage\"\nmsgstr \"ｽﾃｰｼﾞ\n");
  const CatalogueLoad load = LoadCatalogue(root, Language::kJapanese);
  EXPECT_EQ(load.catalogue.Utf8(TextId::kHudWorld), "World ");
  EXPECT_EQ(load.catalogue.Utf8(TextId::kHudStage), "Stage ");
  ASSERT_EQ(load.problems.size(), 1u);
  EXPECT_NE(load.problems[0].find("ja.po: line 4: the string has no closing quote"), std::string::npos)
      << load.problems[0];
}

TEST_F(CatalogueFiles, MissingCataloguesAreReportedAndKeysShown) {
  const CatalogueLoad load = LoadCatalogue(root, Language::kJapanese);
  EXPECT_EQ(load.problems.size(), 2u);
  EXPECT_EQ(load.catalogue.Utf8(TextId::kLoading), Key(TextId::kLoading));
}

TEST_F(CatalogueFiles, EnglishReadsNoOtherCatalogue) {
  Write(Language::kEnglish, "msgid \"loading\"\nmsgstr \"Loading\"\n");
  Write(Language::kJapanese, "damaged");
  const CatalogueLoad load = LoadCatalogue(root, Language::kEnglish);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_EQ(load.catalogue.Sjis(TextId::kLoading), "Loading");
}

}  // namespace
}  // namespace vh::lang
