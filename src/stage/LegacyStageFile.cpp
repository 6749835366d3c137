/*
 * Reads a stage file in the older format into temporary Older* records, converts them into the
 * current Stage and Palette, and checks the result. ReadOlderFile walks the image strictly in
 * order: the version and name bytes (skipped), the palette blocks, characters and items, the
 * settings, then the map and an input-log tail. Convert copies the fixed bytes into current
 * records laid over the default palette, remaps older field values, bounds them and sizes the undo
 * map. LoadLegacyStageFile wraps this with the file read and with the editor's default palette,
 * which supplies the fields the older records lack.
 */
#include "stage/LegacyStageFile.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/ByteIo.h"
#include "stage/DefinitionChecks.h"
#include "stage/EditorConfig.h"
#include "stage/FileVersion.h"
#include "stage/RecordIo.h"
#include "stage/StageFileParts.h"

namespace vh::stage {

namespace {

using OlderAction = std::array<uint8_t, kOlderActionBytes>;

struct OlderChar {
  std::array<uint8_t, kOlderCharBytes> fixed{};
  OlderAction actions[kActionSlotCount]{};
};

struct OlderItem {
  std::array<uint8_t, kOlderItemBytes> fixed{};
  std::string message;
  OlderAction actions[kActionSlotCount]{};
};

// An older map of width x 21 cells; characters and items only where placed.
struct OlderMap {
  int width = 0;
  std::vector<BlockDef> blocks;
  std::map<int, OlderChar> chars;
  std::map<int, OlderItem> items;
};

struct OlderFile {
  std::array<BlockDef, kPaletteEntryCount> paletteBlocks{};
  std::array<OlderChar, kPaletteEntryCount> paletteChars{};
  std::array<OlderItem, kPaletteEntryCount> paletteItems{};
  OlderSettings settings{};
  OlderMap map;
  std::optional<std::vector<int32_t>> inputLog;
};

// Cancellation is polled on the first placed character or item and then every 256th.
constexpr int kCancelCheckInterval = 256;

bool ReadOlderSlots(ByteReader& in, OlderAction (&actions)[kActionSlotCount]) {
  std::bitset<kActionSlotCount> present;
  // present is filled by ReadActionSlots but then discarded; only success matters to the older
  // readers.
  return ReadActionSlots(in, actions, kOlderActionBytes, present);
}

bool ReadOlderChar(ByteReader& in, OlderChar& out) {
  // The record is reset first, so a failed read never leaves values from an earlier use.
  out = OlderChar{};
  return in.Bytes(out.fixed.data(), out.fixed.size(), "a character") && ReadOlderSlots(in, out.actions);
}

bool ReadOlderItem(ByteReader& in, OlderItem& out) {
  out = OlderItem{};
  int32_t length = 0;
  if (!in.Bytes(out.fixed.data(), out.fixed.size(), "an item") || !in.I32(length, "a message length"))
    return false;
  // A negative length, or one longer than the bytes left, is rejected before the resize, so a
  // damaged length cannot request a huge allocation.
  if (length < 0 || static_cast<std::size_t>(length) > in.Remaining())
    return in.Fail("message length " + std::to_string(length) + " does not fit in the file");
  out.message.resize(static_cast<std::size_t>(length));
  return in.Bytes(out.message.data(), out.message.size(), "a message") && ReadOlderSlots(in, out.actions);
}

bool CheckOlderSettings(ByteReader& in, OlderSettings& s) {
  // A negative shift marks a width that is not a power of two, and the same test also rejects
  // widths below 1 or above kMaxWidthChips.
  const int shift = ShiftOfWidth(s.widthChips);
  if (s.widthChips < 1 || s.widthChips > kMaxWidthChips || shift < 0)
    return in.Fail("width " + std::to_string(s.widthChips) + " chips is not a power of two up to 512");
  // The redundant width fields must agree: a width of 64 chips needs shift 6 and 64 * kChipPixels
  // pixels.
  if (s.widthShift != shift || s.widthPixels != s.widthChips * kChipPixels)
    return in.Fail("the width's shift or pixels do not match the width in chips");
  if (s.backgroundIndex < 0 || s.backgroundIndex >= kBackgroundCount)
    return in.Fail("background " + std::to_string(s.backgroundIndex) + " is outside 0..9");
  // Older editors may have offered other rates; any rate plays once bounded.
  s.frameRate = s.frameRate == 0 ? 60 : std::clamp<int32_t>(s.frameRate, kMinFrameRate, kMaxFrameRate);
  TerminateText(s.bgmPath, sizeof s.bgmPath);
  return true;
}

bool ReadPosition(ByteReader& in, int width, int& index, const char* what) {
  uint16_t x = 0;
  uint16_t y = 0;
  if (!in.U16(x, what) || !in.U16(y, what)) return false;
  // x and y are unsigned, so only the upper bounds need testing.
  if (x >= width || y >= kOlderRows)
    return in.Fail(std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y) +
                   " lies outside the map");
  // Worked example: x 3, y 2 on a 64-wide map gives index 131.
  index = x + y * width;
  return true;
}

bool ReadOlderMap(ByteReader& in, OlderMap& map, const std::atomic<bool>* cancel) {
  const int cells = map.width * kOlderRows;
  // The block array is sized to width times kOlderRows and then read directly from the image as
  // raw BlockDef bytes.
  map.blocks.assign(static_cast<std::size_t>(cells), BlockDef{});
  if (!in.Bytes(map.blocks.data(), map.blocks.size() * sizeof(BlockDef), "the map blocks")) return false;
  int32_t count = 0;
  if (!in.I32(count, "the character count")) return false;
  // Each cell holds at most one character, which the duplicate test below enforces, so a count
  // above the cell total cannot be valid.
  if (count < 0 || count > cells) return in.Fail("character count " + std::to_string(count) + " does not fit the map");
  for (int32_t i = 0; i < count; ++i) {
    if (i % kCancelCheckInterval == 0 && cancel != nullptr && cancel->load()) return in.Fail("cancelled");
    int index = 0;
    if (!ReadPosition(in, map.width, index, "a character")) return false;
    // The duplicate test must run before map.chars[index] creates the entry.
    if (map.chars.contains(index)) return in.Fail("two characters on one cell");
    if (!ReadOlderChar(in, map.chars[index])) return false;
  }
  if (!in.I32(count, "the item count")) return false;
  if (count < 0 || count > cells) return in.Fail("item count " + std::to_string(count) + " does not fit the map");
  for (int32_t i = 0; i < count; ++i) {
    if (i % kCancelCheckInterval == 0 && cancel != nullptr && cancel->load()) return in.Fail("cancelled");
    int index = 0;
    if (!ReadPosition(in, map.width, index, "an item")) return false;
    if (map.items.contains(index)) return in.Fail("two items on one cell");
    if (!ReadOlderItem(in, map.items[index])) return false;
  }
  return true;
}

bool ReadOlderFile(ByteReader& in, OlderFile& file, const std::atomic<bool>* cancel) {
  // The version and the three palette name tables are read only to move past them; the version is
  // parsed later from the raw image.
  uint8_t skipped[kFileVersionBytes + 3 * kPaletteEntryCount * sizeof(EntryName)];
  if (!in.Bytes(skipped, sizeof skipped, "the names")) return false;
  for (BlockDef& block : file.paletteBlocks)
    if (!in.Bytes(&block, sizeof block, "the palette blocks")) return false;
  for (OlderChar& chara : file.paletteChars)
    if (!ReadOlderChar(in, chara)) return false;
  for (OlderItem& item : file.paletteItems)
    if (!ReadOlderItem(in, item)) return false;
  if (!in.Bytes(&file.settings, sizeof file.settings, "the stage settings") ||
      !CheckOlderSettings(in, file.settings))
    return false;
  // The settings must be read and checked first, because the map reader depends on the validated
  // width.
  file.map.width = file.settings.widthChips;
  return ReadOlderMap(in, file.map, cancel) && ReadInputLogTail(in, file.inputLog);
}

// 24 -> 30 bytes: 0..6 stay, 7..18 move to 10..21, 19 to 22; the rest of the
// target keeps its value.
void ConvertAction(const OlderAction& older, ActionDef& action) {
  auto* bytes = reinterpret_cast<uint8_t*>(&action);
  std::memcpy(bytes, older.data(), 7);
  // Worked example: older byte 12 lands at byte 15, and target bytes 7..9 and from 23 on are not
  // written.
  std::memcpy(bytes + 10, older.data() + 7, 12);
  bytes[22] = older[19];
}

void ConvertChar(const OlderChar& older, CharDef& chara) {
  // Only the first kOlderCharBytes of CharDef are overwritten; later fields keep whatever the map
  // or palette record already holds.
  std::memcpy(&chara, older.fixed.data(), kOlderCharBytes);
  for (int k = 0; k < kActionSlotCount; ++k) ConvertAction(older.actions[k], chara.actions[k]);
}

// Converts the item's fixed bytes and actions; the message is the caller's.
void ConvertItem(const OlderItem& older, ItemDef& item) {
  // The first 16 bytes copy as they are, older bytes 16..23 are dropped, and older bytes 24 and 25
  // become messagePause and effectSound.
  std::memcpy(&item, older.fixed.data(), 16);
  item.messageLength = static_cast<int32_t>(older.message.size());
  item.messagePause = static_cast<int8_t>(older.fixed[24]);
  item.effectSound = static_cast<int8_t>(older.fixed[25]);
  for (int k = 0; k < kActionSlotCount; ++k) ConvertAction(older.actions[k], item.actions[k]);
}

// Only the first 12 bytes of a block carry over; the remaining fields keep their prior values.
void ConvertBlock(const BlockDef& older, BlockDef& block) { std::memcpy(&block, &older, 12); }

void ConvertMapCells(const OlderMap& older, StageMap& map) {
  // The width is a power of two, so the older index x + y * width equals the grid's x + (y <<
  // shift), and indices pass across unchanged.
  for (int i = 0; i < map.Shape().CellCount(); ++i) ConvertBlock(older.blocks[i], map.Block(i));
  // Mutable creates the cell's record when it has none, so every placed older character gets one.
  for (const auto& [index, chara] : older.chars) ConvertChar(chara, map.Characters().Mutable(index));
  for (const auto& [index, item] : older.items) {
    ConvertItem(item, map.Items().Mutable(index));
    map.Items().SetMessage(index, item.message);
  }
}

// Graphic 0 means no character, 1 means the player, and any other graphic means an enemy.
int8_t KindOfGraphic(int8_t graphic) {
  if (graphic == 0) return kCharNone;
  return graphic == 1 ? kCharPlayer : kCharEnemy;
}

void RemapAction(ActionDef& action) {
  int type = action.actionType;
  // Worked example: types 0..3 stay, 4 and 5 become 5 and 6, and 6 or above rise by 2, so 6
  // becomes 8 and type 7 is never produced.
  if (type > 3) type = type + 1 > 6 ? type + 2 : type + 1;
  action.actionType = static_cast<int8_t>(type);
  // The impact cap is applied to the remapped type, so only the new type 5 keeps an impact above
  // 10.
  if (action.actionType != 5 && action.impact > 10) action.impact = 10;
  action.faction = kOwnerFaction;
}

void RemapBlock(BlockDef& block) {
  // Older 0 becomes -1, older 2 becomes 0, and any other value stays as it is.
  if (block.ignoreFaction == 0)
    block.ignoreFaction = -1;
  else if (block.ignoreFaction == 2)
    block.ignoreFaction = 0;
}

void RemapChar(CharDef& chara) {
  chara.kind = KindOfGraphic(chara.graphic);
  // Faction 0 goes to no character and to the player, and faction 1 to enemies.
  chara.faction = static_cast<int8_t>(chara.graphic == 0 || chara.graphic == 1 ? 0 : 1);
  const int group = chara.group;
  // Worked example: 0 becomes 1, 32 becomes 126, 21..31 and above 32 become 1, and any other
  // value, negatives included, becomes 3 * g + 4, so 5 becomes 19.
  if (group == 0)
    chara.group = 1;
  else if (group == 32)
    chara.group = 126;
  else if (group > 20)
    chara.group = 1;
  else
    chara.group = static_cast<int8_t>(3 * group + 4);
  for (ActionDef& action : chara.actions) RemapAction(action);
}

void RemapItem(ItemDef& item) {
  for (ActionDef& action : item.actions) RemapAction(action);
}

void Convert(const OlderFile& file, const Palette& defaultPalette, bool forEditor, LoadedStage& out) {
  Palette& palette = out.palette;
  // The current default palette is the base, and the older palette entries are converted over it
  // further down.
  palette = defaultPalette;
  Stage& stage = out.stage;
  NewStage(stage, palette);

  StageSettings& s = stage.settings;
  const OlderSettings& older = file.settings;
  s.backgroundIndex = older.backgroundIndex;
  s.widthPixels = older.widthPixels;
  s.widthChips = older.widthChips;
  s.widthShift = older.widthShift;
  s.timeLimit = older.timeLimit;
  s.initialFlags = older.initialFlags;
  s.autoScrollX = older.autoScrollX;
  std::memcpy(s.bgmPath, older.bgmPath, sizeof s.bgmPath);
  s.frameRate = older.frameRate;
  // Older maps are always kOlderRows tall, so the height fields are derived rather than read.
  s.heightChips = kOlderRows;
  s.heightPixels = kOlderRows * kChipPixels;

  StageMap& map = stage.map;
  map.Reset(s.widthChips, kOlderRows);
  ConvertMapCells(file.map, map);
  CharacterCells& characters = map.Characters();
  characters.ForEach([&](int index, const CharDef&) {
    CharDef& chara = characters.Mutable(index);
    chara.kind = KindOfGraphic(chara.graphic);
  });
  // Fields the older records lack get their defaults; converting again puts
  // the older values back over them.
  ApplyPaletteDefaults(map, true);
  ApplyPaletteDefaults(palette, true);
  ConvertMapCells(file.map, map);
  for (int i = 0; i < kPaletteEntryCount; ++i) {
    CellRecord& entry = palette.entries[i];
    ConvertBlock(file.paletteBlocks[i], entry.block);
    ConvertChar(file.paletteChars[i], entry.chara);
    ConvertItem(file.paletteItems[i], entry.item);
    // The message goes through SetEntryMessage because ConvertItem sets only the length and leaves
    // the message bytes to the caller.
    SetEntryMessage(palette, i, file.paletteItems[i].message);
  }

  // Remapping comes after the second conversion, since that conversion would overwrite any values
  // remapped earlier.
  for (BlockDef& block : map.Blocks()) RemapBlock(block);
  characters.ForEach([&](int index, const CharDef&) { RemapChar(characters.Mutable(index)); });
  map.Items().ForEach([&](int index, const ItemDef&, std::string_view) { RemapItem(map.Items().Mutable(index)); });
  for (CellRecord& entry : palette.entries) {
    RemapBlock(entry.block);
    RemapChar(entry.chara);
    RemapItem(entry.item);
  }
  // Bounding runs last, so it sees the remapped values of both the map and the palette.
  BoundDefinitions(map);
  BoundDefinitions(palette);

  // Only the editor keeps an undo map sized like the stage; playback releases it.
  if (forEditor)
    stage.undoMap.Reset(s.widthChips, kOlderRows);
  else
    stage.undoMap.Release();
  if (s.widthChips < kMinWidthChips)
    ResizeStageWidth(stage, palette, kMinWidthChips, std::numeric_limits<uint64_t>::max());
  // The scroll bounds are set after any widening, so scrollMaxX uses the final width: a 64-chip
  // map gives 44.
  s.scrollMinY = s.scrollMaxY = 3;
  s.scrollMinX = 0;
  s.scrollMaxX = s.widthChips - 20;
  out.inputLog = file.inputLog;
  out.olderFormat = true;
}

}  // namespace

bool ParseLegacyStageImage(std::span<const uint8_t> bytes, const Palette& defaultPalette, bool forEditor,
                           LoadedStage& out, std::string& error, const std::atomic<bool>* cancel) {
  ByteReader in(bytes);
  // make_unique puts the large OlderFile, with its three palette arrays, on the heap rather than
  // the stack.
  auto file = std::make_unique<OlderFile>();
  if (!ReadOlderFile(in, *file, cancel)) {
    error = in.Error();
    return false;
  }
  // ReadOlderFile only skipped the version bytes; its success shows the image is at least that
  // long, so first() is in range.
  out.fileVersion = ParseFileVersion(bytes.first(kFileVersionBytes));
  Convert(*file, defaultPalette, forEditor, out);
  // The converted stage must be one the current reader would accept.
  error = SettingsFault(out.stage.settings);
  return error.empty();
}

LoadResult LoadLegacyStageFile(const StageLoadRequest& request, LoadedStage& out,
                               const std::atomic<bool>* cancel) {
  std::optional<std::string> missingPalette;
  // The config is read with writeMissingConfig false, so loading an older stage never creates it;
  // a palette that could not be loaded is remembered by its path.
  LoadResult result =
      ReadAndParse(request.path, kMaxStageFileBytes, cancel, [&](std::span<const uint8_t> bytes, std::string& error) {
        auto defaultPalette = std::make_unique<Palette>();
        const DefaultPaletteOutcome palette = LoadEditorDefaultPalette(request.data, *defaultPalette, false);
        if (!palette.fromFile) missingPalette = palette.palettePath;
        return ParseLegacyStageImage(bytes, *defaultPalette, request.forEditor, out, error, cancel);
      });
  // The missing default palette is reported only when the whole load succeeds.
  if (result.ok()) result.missingDefaultPalette = std::move(missingPalette);
  return result;
}

}  // namespace vh::stage
