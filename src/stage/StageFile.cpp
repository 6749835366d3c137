/*
 * Reads and writes current-format stage and replay files, and sends files that IsOlderStageFile
 * flags by extension to the legacy reader. Parsing follows the file order: the version, the
 * palette block, the raw settings checked by CheckStageSettings, the map sized from those
 * settings, the raw blocks, the character and item placements with position, count and duplicate
 * checks, the optional input log, and finally a MapFault check. Loading fills a LoadedStage only;
 * ApplyLoadedStage then moves it into the live stage and palette. SerializeStage writes the same
 * order, and a non-null input log adds the replay tail.
 */
#include "stage/StageFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "stage/ByteIo.h"
#include "stage/DefinitionChecks.h"
#include "stage/FileVersion.h"
#include "stage/LegacyStageFile.h"
#include "stage/Messages.h"
#include "stage/PaletteFile.h"
#include "stage/RecordIo.h"
#include "stage/StageFileParts.h"

namespace vh::stage {

namespace {

// Cancellation is polled when i % 256 == 0, that is at placements 0, 256, 512 and so on, instead
// of on every record.
constexpr int kCancelCheckInterval = 256;
// Position, fixed part, counts: the least bytes one placement takes in a file.
constexpr int64_t kSmallestCharPlacement = 4 + kCharFixedBytes + 4;
constexpr int64_t kSmallestItemPlacement = 4 + kItemFixedBytes + 4 + 4;

// A null pointer means the load cannot be cancelled; a relaxed load is enough for a stop flag.
bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// Reads a cell position and checks it lies inside the map.
bool ReadPosition(ByteReader& in, const StageMap& map, int& index, const char* what) {
  // Coordinates are unsigned 16-bit, so only the upper bounds can be out of range, and Contains
  // checks them.
  uint16_t x = 0;
  uint16_t y = 0;
  if (!in.U16(x, what) || !in.U16(y, what)) return false;
  if (!map.Shape().Contains(x, y))
    return in.Fail(std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y) +
                   " lies outside the map");
  index = map.Shape().IndexOf(x, y);
  return true;
}

bool ReadCount(ByteReader& in, const StageMap& map, int32_t& count, const char* what) {
  if (!in.I32(count, what)) return false;
  // At most one placement fits per cell, so a count above the cell count, or below zero, cannot be
  // valid.
  if (count < 0 || count > map.Shape().CellCount())
    return in.Fail(std::string(what) + " " + std::to_string(count) + " does not fit the map");
  return true;
}

bool ReadPlacements(ByteReader& in, LoadedStage& out, const std::atomic<bool>* cancel) {
  StageMap& map = out.stage.map;
  int32_t count = 0;
  if (!ReadCount(in, map, count, "character count")) return false;
  // The reservation is capped by what the remaining bytes could hold: a claimed count of 1,000,000
  // with 10,000 bytes left reserves only 10,000 / kSmallestCharPlacement slots.
  map.Characters().Reserve(static_cast<std::size_t>(std::min<int64_t>(count, in.Remaining() / kSmallestCharPlacement)));
  CharDef chara;
  for (int32_t i = 0; i < count; ++i) {
    if (i % kCancelCheckInterval == 0 && Cancelled(cancel)) return in.Fail("cancelled");
    int index = 0;
    if (!ReadPosition(in, map, index, "a character")) return false;
    // A cell counts as taken when At returns anything other than an all-zero record, so a second
    // placement on it fails.
    if (map.Characters().At(index) != CharDef{}) return in.Fail("two characters on one cell");
    if (!ReadCharRecord(in, chara, out.fileVersion)) return false;
    map.Characters().Set(index, chara);
  }
  if (!ReadCount(in, map, count, "item count")) return false;
  map.Items().Reserve(static_cast<std::size_t>(std::min<int64_t>(count, in.Remaining() / kSmallestItemPlacement)));
  ItemDef item;
  // One record and one message buffer are reused across iterations; each read overwrites them.
  std::string message;
  for (int32_t i = 0; i < count; ++i) {
    if (i % kCancelCheckInterval == 0 && Cancelled(cancel)) return in.Fail("cancelled");
    int index = 0;
    if (!ReadPosition(in, map, index, "an item")) return false;
    if (map.Items().At(index) != ItemDef{}) return in.Fail("two items on one cell");
    if (!ReadItemRecord(in, item, message)) return false;
    map.Items().Set(index, item, message);
  }
  return true;
}

void WritePlacements(ByteWriter& out, const StageMap& map) {
  int32_t count = 0;
  // Both passes skip graphic 0, so the count written equals the number of records that follow, and
  // graphic-0 placements are dropped on save.
  map.Characters().ForEach([&](int, const CharDef& c) { count += c.graphic != 0 ? 1 : 0; });
  out.I32(count);
  map.Characters().ForEach([&](int index, const CharDef& c) {
    if (c.graphic == 0) return;
    // Column then row as 16-bit values, the order ReadPosition reads them in.
    out.U16(static_cast<uint16_t>(map.Shape().ColumnOf(index)));
    out.U16(static_cast<uint16_t>(map.Shape().RowOf(index)));
    WriteCharRecord(out, c);
  });
  count = 0;
  map.Items().ForEach([&](int, const ItemDef& item, std::string_view) { count += item.graphic != 0 ? 1 : 0; });
  out.I32(count);
  map.Items().ForEach([&](int index, const ItemDef& item, std::string_view message) {
    if (item.graphic == 0) return;
    out.U16(static_cast<uint16_t>(map.Shape().ColumnOf(index)));
    out.U16(static_cast<uint16_t>(map.Shape().RowOf(index)));
    WriteItemRecord(out, item, message);
  });
}

}  // namespace

bool IsOlderStageFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // The leading dot is dropped and the rest lowercased, so a name ending in ".XyZ" is compared as
  // "xyz".
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension.starts_with(kOlderStagePrefix) || extension.starts_with(kOlderReplayPrefix);
}

bool ParseStageImage(std::span<const uint8_t> bytes, bool forEditor, LoadedStage& out, std::string& error,
                     const std::atomic<bool>* cancel) {
  ByteReader in(bytes);
  uint8_t version[kFileVersionBytes];
  out.olderFormat = false;
  // If the version cannot be read, in is already failed and the condition below skips every later
  // section.
  if (in.Bytes(version, sizeof version, "the version")) out.fileVersion = ParseFileVersion(version);
  StageSettings& settings = out.stage.settings;
  // The settings are checked before their sizes are used to reset the map.
  if (!in.Failed() && ReadPaletteBlock(in, out.palette, out.fileVersion) &&
      in.Bytes(&settings, sizeof settings, "the stage settings") && CheckStageSettings(in, settings)) {
    out.stage.map.Reset(settings.widthChips, settings.heightChips);
    // The undo map is sized only for the editor; otherwise it stays as constructed.
    if (forEditor) out.stage.undoMap.Reset(settings.widthChips, settings.heightChips);
    std::span<BlockDef> blocks = out.stage.map.Blocks();
    // The blocks are read straight into the map's storage, so the block section must be exactly as
    // large as the grid the settings describe.
    if (in.Bytes(blocks.data(), blocks.size_bytes(), "the map blocks") && ReadPlacements(in, out, cancel) &&
        ReadInputLogTail(in, out.inputLog))
      if (const std::string fault = MapFault(out.stage.map); !fault.empty()) in.Fail(fault);
  }
  error = in.Error();
  return !in.Failed();
}

LoadResult LoadStageFile(const StageLoadRequest& request, LoadedStage& out, const std::atomic<bool>* cancel) {
  // Older files are chosen by file name alone, before any bytes are read.
  if (IsOlderStageFile(request.path)) return LoadLegacyStageFile(request, out, cancel);
  return ReadAndParse(request.path, kMaxStageFileBytes, cancel, [&](std::span<const uint8_t> bytes, std::string& error) {
    return ParseStageImage(bytes, request.forEditor, out, error, cancel);
  });
}

void ApplyLoadedStage(LoadedStage&& loaded, bool forEditor, Stage& stage, Palette& palette,
                      std::vector<int32_t>* inputLog) {
  stage.settings = loaded.stage.settings;
  // Cells are moved out of the loaded stage, which leaves loaded unusable afterwards.
  stage.map.ReplaceCells(std::move(loaded.stage.map));
  // The undo map never outlives the stage it was taken from.
  if (forEditor)
    stage.undoMap.ReplaceCells(std::move(loaded.stage.undoMap));
  else
    stage.undoMap.Release();
  palette = std::move(loaded.palette);
  // A missing replay tail clears the caller's log; a null pointer leaves it untouched.
  if (inputLog != nullptr) *inputLog = loaded.inputLog ? std::move(*loaded.inputLog) : std::vector<int32_t>{};
}

std::vector<uint8_t> SerializeStage(const Stage& stage, const Palette& palette,
                                    const std::vector<int32_t>* inputLog) {
  ByteWriter out;
  const std::span<const BlockDef> blocks = stage.map.Blocks();
  // The reservation is 64 KiB for the fixed sections plus the block bytes, so most writes do not
  // reallocate.
  out.Reserve(64 * 1024 + blocks.size_bytes());
  out.Bytes(kFileVersionImage, kFileVersionBytes);
  WritePaletteBlock(out, palette);
  out.Bytes(&stage.settings, sizeof stage.settings);
  out.Bytes(blocks.data(), blocks.size_bytes());
  WritePlacements(out, stage.map);
  // Only a non-null log adds the tail: an int32 count followed by the raw int32 records.
  if (inputLog != nullptr) {
    out.I32(static_cast<int32_t>(inputLog->size()));
    out.Bytes(inputLog->data(), inputLog->size() * sizeof(int32_t));
  }
  return std::move(out.Data());
}

SaveResult SaveStageFile(const std::filesystem::path& path, const Stage& stage, const Palette& palette,
                         const std::vector<int32_t>* inputLog, const WriteOptions& options) {
  std::vector<uint8_t> bytes;
  // Only allocation failure while building the image is caught, and it becomes a save failure
  // message.
  try {
    bytes = SerializeStage(stage, palette, inputLog);
  } catch (const std::bad_alloc&) {
    return {false, SaveFailedMessage(path.string(), "not enough memory")};
  }
  // Nothing is written unless the whole image was built.
  return WriteFileReplacing(path, bytes, options);
}

}  // namespace vh::stage
