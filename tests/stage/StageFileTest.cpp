/*
 * Checks the stage and palette file formats and how saving and loading behave. Each test builds a
 * stage in memory, writes it with SaveStageFile or SerializeStage, then reads it back through the
 * Load helper or ParseStageImage. It compares the result field by field and, in several tests,
 * checks that serializing the loaded stage gives the exact same bytes. Other tests check byte
 * offsets inside the image, renumbering of groups from older versions, and saves that fail without
 * harming the file already on disk.
 */
#include "stage/StageFile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "SampleStage.h"
#include "StageTestSupport.h"
#include "stage/PaletteFile.h"

namespace vh::stage {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Compares settings byte for byte with memcmp, so padding and fixed text buffers such as the BGM
// path must match too, not just the named fields.
bool SameSettings(const StageSettings& a, const StageSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A serialized palette is four bytes longer than the palette block it contributes to a stage
// image, so those four bytes are dropped here.
std::size_t PaletteBlockSize(const Palette& palette) { return SerializePalette(palette).size() - 4; }

// Records a failed load as a test failure carrying the loader's message, but still returns
// whatever was filled in, so the caller's later checks report what differs.
LoadedStage Load(const std::filesystem::path& path, bool forEditor = false) {
  LoadedStage loaded;
  StageLoadRequest request;
  request.path = path;
  request.forEditor = forEditor;
  const LoadResult result = LoadStageFile(request, loaded);
  EXPECT_TRUE(result.ok()) << result.message;
  return loaded;
}

TEST(StageFile, NewStageHasTheDocumentedSizeAndRoundTripsExactly) {
  TempDir dir;
  Palette palette;
  BuildDefaultPalette(palette);
  Stage stage;
  NewStage(stage, palette);
  const auto path = dir / "new.stg3p432";
  ASSERT_TRUE(SaveStageFile(path, stage, palette).ok);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  // Names, blocks, 65 characters and items without slots or messages.
  const std::size_t paletteBlock = 3 * 65 * 32 + 65 * 16 + 65 * (33 + 4) + 65 * (34 + 4 + 4);
  EXPECT_EQ(PaletteBlockSize(palette), paletteBlock);
  // The file is: a 4-byte version, the palette block, 456 bytes, 32×15 cells of 16 bytes each, a
  // character section with one record (count, position, 33-byte fixed part, slot count) for the
  // player, and an item section holding only its zero count.
  EXPECT_EQ(bytes.size(), 4 + paletteBlock + 456 + 32 * 15 * 16 + 4 + (4 + 33 + 4) + 4);
  // Four bytes are compared, so the version text must be "432" followed by its NUL.
  EXPECT_EQ(std::memcmp(bytes.data(), "432", 4), 0);

  // Loaded for the editor so the undo map is sized; a game load leaves it empty.
  LoadedStage loaded = Load(path, true);
  EXPECT_FALSE(loaded.inputLog.has_value());
  EXPECT_TRUE(SameSettings(loaded.stage.settings, stage.settings));
  EXPECT_TRUE(loaded.stage.map == stage.map);
  EXPECT_TRUE(loaded.palette == palette);
  EXPECT_EQ(loaded.stage.undoMap.Shape().CellCount(), 32 * 15);
  // Serializing the loaded copy must give back the same bytes, which proves nothing was dropped or
  // normalized when loading.
  EXPECT_EQ(SerializeStage(loaded.stage, loaded.palette, nullptr), bytes);
}

TEST(StageFile, MessagesActionsAndReplayTailRoundTripExactly) {
  TempDir dir;
  Palette palette;
  Stage stage;
  test::BuildSampleStage(stage, palette);
  // The log mixes zero, a value packed into both halves, a negative and the largest int32, so sign
  // and width errors in the replay tail show up.
  const std::vector<int32_t> log = {0, 1 | 4 << 16, 8, -1, 0x7fffffff};
  const auto path = dir / "sample.rpl3p432";
  ASSERT_TRUE(SaveStageFile(path, stage, palette, &log).ok);
  const std::vector<uint8_t> bytes = ReadBytes(path);

  LoadedStage loaded = Load(path);
  ASSERT_TRUE(loaded.inputLog.has_value());
  EXPECT_EQ(*loaded.inputLog, log);
  EXPECT_TRUE(loaded.stage.map == stage.map);
  EXPECT_TRUE(loaded.palette == palette);
  EXPECT_TRUE(SameSettings(loaded.stage.settings, stage.settings));
  EXPECT_EQ(SerializeStage(loaded.stage, loaded.palette, &*loaded.inputLog), bytes);

  const StageMap& map = loaded.stage.map;
  const CharDef& enemy = map.Characters().At(map.Shape().IndexOf(5, 5));
  EXPECT_EQ(enemy.actions[3].speed, -5);
  EXPECT_EQ(enemy.actions[7].useKey, 2);
  EXPECT_EQ(enemy.actions[0].useKey, -1);  // absent slot, enemy default
  EXPECT_EQ(map.Items().Message(map.Shape().IndexOf(6, 5)), std::string_view("ABC\0", 4));
  EXPECT_EQ(map.Items().At(map.Shape().IndexOf(6, 5)).messageLength, 4);
  EXPECT_EQ(map.Items().At(map.Shape().IndexOf(7, 7)).messageLength, 0);
  EXPECT_TRUE(map.Characters().Has(map.Shape().IndexOf(10, 10)));
  EXPECT_EQ(map.Items().Message(map.Shape().IndexOf(10, 10)), std::string_view("x\0", 2));
  // The palette message keeps its trailing NUL: 10 digits plus the NUL make 11 bytes.
  EXPECT_EQ(loaded.palette.messages[5].size(), 11u);
}

TEST(StageFile, ItemRecordsCarryTheirMessageLengthTwice) {
  Palette palette;
  BuildDefaultPalette(palette);
  Stage stage;
  NewStage(stage, palette);
  stage.map.Items().Set(stage.map.Shape().IndexOf(2, 2), palette.entries[3].item, std::string_view("ABC\0", 4));
  const std::vector<uint8_t> bytes = SerializeStage(stage, palette, nullptr);
  // Items are the last section: count, x, y, fixed part, length, text, slots.
  const std::size_t itemSection = bytes.size() - (4 + 4 + 34 + 4 + 4 + 4);
  int32_t count = 0;
  int32_t fixedLength = 0;
  int32_t length = 0;
  std::memcpy(&count, &bytes[itemSection], 4);
  // The fixed part starts 8 bytes into the section, and its own message length field sits 16 bytes
  // into it.
  std::memcpy(&fixedLength, &bytes[itemSection + 8 + 16], 4);
  // The second copy of the length follows the 34-byte fixed part, and the text comes right after
  // it, at 8 + 38.
  std::memcpy(&length, &bytes[itemSection + 8 + 34], 4);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(fixedLength, 4);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(std::memcmp(&bytes[itemSection + 8 + 38], "ABC", 4), 0);
}

TEST(StageFile, PlainStageLoadsWithAnEmptyReplay) {
  TempDir dir;
  Palette palette;
  Stage stage;
  test::BuildSampleStage(stage, palette);
  const auto path = dir / "plain.stg3p432";
  ASSERT_TRUE(SaveStageFile(path, stage, palette).ok);
  StageLoadRequest request;
  request.path = path;
  LoadedStage loaded;
  ASSERT_TRUE(LoadStageFile(request, loaded).ok());
  Stage current;
  Palette currentPalette;
  // The log is non-empty beforehand, so the test can tell that applying a plain stage clears it
  // rather than leaving it alone.
  std::vector<int32_t> log = {1, 2, 3};
  // The undo map is given an unrelated size first, so emptying it is a real change the test can
  // see.
  current.undoMap.Reset(64, 20);
  ApplyLoadedStage(std::move(loaded), false, current, currentPalette, &log);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(current.map == stage.map);
  EXPECT_EQ(current.undoMap.Shape().CellCount(), 0);  // every load empties it; only the editor's sizes it
}

TEST(StageFile, OlderVersionsRenumberCharacterGroups) {
  Palette palette;
  BuildDefaultPalette(palette);
  Stage stage;
  NewStage(stage, palette);
  const int groups[] = {0, 1, 2, 32, 33, 40, 63, 64, 70, -5};
  // Expected groups after loading version 95, pairwise with the list above. For example 40 becomes
  // 73, and 64, 70 and the negative -5 all end at 126.
  const int converted[] = {0, 3, 6, 36, 66, 73, 96, 126, 126, 126};
  for (int i = 0; i < 10; ++i) {
    CharDef enemy = palette.entries[2].chara;
    enemy.group = static_cast<int8_t>(groups[i]);
    stage.map.Characters().Set(stage.map.Shape().IndexOf(3 + i, 2), enemy);
  }
  palette.entries[6].chara.group = 40;
  std::vector<uint8_t> bytes = SerializeStage(stage, palette, nullptr);
  // Overwriting the first four bytes with "095" makes the same image parse as an older version,
  // which triggers the renumbering.
  std::memcpy(bytes.data(), "095", 4);
  LoadedStage loaded;
  std::string error;
  ASSERT_TRUE(ParseStageImage(bytes, false, loaded, error)) << error;
  EXPECT_EQ(loaded.fileVersion, 95);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(loaded.stage.map.Characters().At(loaded.stage.map.Shape().IndexOf(3 + i, 2)).group, converted[i]) << groups[i];
  // Palette characters are renumbered as well as placed ones, so 40 becomes 73 here too.
  EXPECT_EQ(loaded.palette.entries[6].chara.group, 73);

  // Under today's numbering the same bytes stay as they are, and a negative
  // group is no group at all.
  std::memcpy(bytes.data(), "432", 4);
  EXPECT_FALSE(ParseStageImage(bytes, false, loaded, error));
  // The error names the cell: case i = 9 was placed at x = 3 + 9 = 12, row 2.
  EXPECT_EQ(error, "character at 12,2: group -5 is outside 0..126");
  // Removing the bad character and re-serializing leaves the nine valid groups, which must load
  // unchanged.
  stage.map.Characters().Clear(stage.map.Shape().IndexOf(12, 2));
  bytes = SerializeStage(stage, palette, nullptr);
  ASSERT_TRUE(ParseStageImage(bytes, false, loaded, error)) << error;
  EXPECT_EQ(loaded.fileVersion, 432);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(loaded.stage.map.Characters().At(loaded.stage.map.Shape().IndexOf(3 + i, 2)).group, groups[i]) << groups[i];
  EXPECT_EQ(loaded.palette.entries[6].chara.group, 40);
}

TEST(StageFile, SavingNeverDestroysThePreviousFile) {
  TempDir dir;
  Palette palette;
  Stage stage;
  test::BuildSampleStage(stage, palette);
  const auto path = dir / "kept.stg3p432";
  // The junk content must be replaced entirely, not merged with or appended to.
  WriteBytes(path, {1, 2, 3});
  ASSERT_TRUE(SaveStageFile(path, stage, palette).ok);
  EXPECT_EQ(ReadBytes(path), SerializeStage(stage, palette, nullptr));

  const SaveResult missingFolder = SaveStageFile(dir / "no/such/folder/x.stg3p432", stage, palette);
  EXPECT_FALSE(missingFolder.ok);
  // The failure message must contain the path that was asked for.
  EXPECT_NE(missingFolder.message.find("no/such/folder/x.stg3p432"), std::string::npos);

  // A target that cannot be replaced: the temporary file goes, the target stays.
  std::filesystem::create_directory(dir / "busy.stg3p432");
  // A non-empty directory at the target path cannot be replaced by a file, so the final replace
  // step fails.
  std::filesystem::create_directory(dir / "busy.stg3p432" / "inside");
  const SaveResult blocked = SaveStageFile(dir / "busy.stg3p432", stage, palette);
  EXPECT_FALSE(blocked.ok);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "busy.stg3p432" / "inside"));
  int files = 0;
  // Counting regular files shows that no temporary file from the blocked save is left in the
  // folder.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);  // only kept.stg3p432

  // The first member of WriteOptions is a sync callback; making it return false makes the save
  // fail after the data is written.
  const WriteOptions failingSync{[](const std::filesystem::path&) { return false; }};
  EXPECT_FALSE(SaveStageFile(path, stage, palette, nullptr, failingSync).ok);
  // The earlier good file must still read back in full after the failed sync.
  EXPECT_EQ(ReadBytes(path), SerializeStage(stage, palette, nullptr));
}

TEST(PaletteFile, RoundTripsNamesAndMessagesExactly) {
  TempDir dir;
  Palette palette;
  Stage stage;
  test::BuildSampleStage(stage, palette);
  const auto path = dir / "p.plt3p";
  ASSERT_TRUE(SavePaletteFile(path, palette).ok);
  const std::vector<uint8_t> bytes = ReadBytes(path);
  Palette loaded;
  // Loads into a fresh palette so equality proves every field came from the file.
  ASSERT_TRUE(LoadPaletteFile(path, loaded).ok());
  EXPECT_TRUE(loaded == palette);
  EXPECT_EQ(SerializePalette(loaded), bytes);
  EXPECT_EQ(loaded.entries[5].item.messageLength, 11);
  for (int i = 0; i < kPaletteEntryCount; ++i) {
    if (i != 5) {
      // Only entry 5 was given a message, so every other item entry must come back with length
      // zero.
      EXPECT_EQ(loaded.entries[i].item.messageLength, 0) << i;
    }
  }
  EXPECT_EQ(loaded.entries[9].chara.actions[2].speed, 8);
}

TEST(PaletteFile, MissingFileLeavesThePaletteAlone) {
  TempDir dir;
  Palette palette;
  BuildDefaultPalette(palette);
  palette.entries[3].block.hitType = 1;
  const Palette before = palette;
  // A file that cannot be opened reports CannotOpen before anything is touched, and the palette
  // compares equal to the copy made before the call.
  EXPECT_EQ(LoadPaletteFile(dir / "none.plt3p", palette).status, LoadStatus::CannotOpen);
  EXPECT_TRUE(palette == before);
}

}  // namespace
}  // namespace vh::stage
