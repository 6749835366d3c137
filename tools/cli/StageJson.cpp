/*
 * Writes a loaded stage as the complete dump JSON and reads such a dump back into a LoadedStage. A
 * dump holds the version and format, the settings, the block, character and item placements with
 * their cell coordinates, the replay count and input log, and the palette's name tables and
 * entries. ReadStageDump reads the settings before the map, because map.Reset sizes the grid from
 * widthChips and heightChips and placement coordinates are range-checked against that grid.
 * Readers refuse unknown keys through Finish and apply the game's own record and settings checks,
 * so a dump the game would reject is refused with a JSON path.
 */
#include "StageJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "JsonText.h"
#include "RecordJson.h"
#include "SettingsFields.h"
#include "stage/DefinitionChecks.h"
#include "stage/StageFileParts.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

// Index order 0, 1, 2 matches the which argument ReadPaletteDump passes to NameTableOf.
const char* const kNameTableKeys[] = {"blocks", "characters", "items"};

Json Placed(const StageMap& map, int index, Json record) {
  Json out = Json::object();
  out["x"] = map.Shape().ColumnOf(index);
  out["y"] = map.Shape().RowOf(index);
  out.update(record);
  return out;
}

Json NamesJson(const NameTable& names) {
  Json out = Json::array();
  for (const EntryName& name : names) out.push_back(FixedTextJson(name.data(), name.size()));
  return out;
}

// The array length must equal the table's fixed size, and each name must fit its fixed text
// buffer.
void ReadNames(const Json& value, const std::string& path, NameTable& names) {
  const Json& array = ReadArray(value, path);
  if (array.size() != names.size()) Refuse(path, "expected " + std::to_string(names.size()) + " names");
  for (std::size_t i = 0; i < names.size(); ++i)
    ReadFixedText(array[i], ElementPath(path, i), names[i].data(), names[i].size());
}

void ReadSettingsDump(const Json& value, const std::string& path, StageSettings& settings) {
  ObjectReader in(value, path);
  // Settings are zeroed first, so any byte covered by neither a field nor a reserved range reads
  // as zero. Every field is required.
  settings = StageSettings{};
  for (const SettingField& field : SettingFields())
    ReadSettingValue(in.Required(field.name), in.PathOf(field.name), settings, field);
  ReadSettingsReservedBytes(in, settings);
  in.Finish();
  // A copy is kept before the check, because the check recomputes the derived values in settings.
  // For example, a widthPixels edited away from what widthChips gives is refused below.
  const StageSettings given = settings;
  // Only the error text of this reader is used.
  ByteReader rules({});
  if (!CheckStageSettings(rules, settings)) Refuse(path, rules.Error());
  // The reader computes the derived values itself; a dump that disagrees
  // with them was edited, and the edit would be lost.
  for (const SettingField& field : SettingFields()) {
    const Json stored = SettingValueJson(given, field);
    const Json computed = SettingValueJson(settings, field);
    if (field.derived && stored != computed)
      Refuse(in.PathOf(field.name), stored.dump() + " does not follow from the other settings, which give " +
                                        computed.dump());
  }
}

// The stage reader's range checks of the values later code uses as indexes.
void RefuseFault(const std::string& path, const std::string& fault) {
  // An empty fault string means the record passed.
  if (!fault.empty()) Refuse(path, fault);
}

// Reads "x" and "y" of a placement and checks the cell is free.
int ReadPosition(ObjectReader& in, const StageMap& map, std::vector<bool>& taken, const char* what) {
  const GridShape& grid = map.Shape();
  const int x = static_cast<int>(ReadInteger(in.Required("x"), in.PathOf("x"), 0, grid.Width() - 1));
  const int y = static_cast<int>(ReadInteger(in.Required("y"), in.PathOf("y"), 0, grid.Height() - 1));
  const int index = grid.IndexOf(x, y);
  if (taken[static_cast<std::size_t>(index)])
    Refuse(in.Path(), std::string("a second ") + what + " on cell " + std::to_string(x) + "," + std::to_string(y));
  taken[static_cast<std::size_t>(index)] = true;
  return index;
}

// Calls place(index, reader) for each placement of the array at key.
template <class Place>
void ReadPlacements(ObjectReader& top, const char* key, const char* what, const StageMap& map, Place place) {
  const Json& array = ReadArray(top.Required(key), top.PathOf(key));
  // taken is fresh for each array.
  std::vector<bool> taken(static_cast<std::size_t>(map.Shape().CellCount()), false);
  for (std::size_t i = 0; i < array.size(); ++i) {
    ObjectReader in(array[i], ElementPath(top.PathOf(key), i));
    place(ReadPosition(in, map, taken, what), in);
  }
}

void ReadMapDump(ObjectReader& top, StageMap& map) {
  ReadPlacements(top, "blocks", "block", map, [&](int index, ObjectReader& in) {
    map.Block(index) = ReadBlockJson(in);
    RefuseFault(in.Path(), BlockFault(map.Block(index)));
  });
  ReadPlacements(top, "characters", "character", map, [&](int index, ObjectReader& in) {
    const CharDef chara = ReadCharJson(in);
    // The writer skips graphic 0, so accepting one here could not round trip.
    if (chara.graphic == 0) Refuse(in.PathOf("graphic"), "0 places no character");
    RefuseFault(in.Path(), CharFault(chara));
    map.Characters().Set(index, chara);
  });
  ReadPlacements(top, "items", "item", map, [&](int index, ObjectReader& in) {
    std::string message;
    const ItemDef item = ReadItemJson(in, message);
    if (item.graphic == 0) Refuse(in.PathOf("graphic"), "0 places no item");
    RefuseFault(in.Path(), ItemFault(item));
    map.Items().Set(index, item, message);
  });
}

// "replay" is required. Null means no log; a stray "inputLog" is then left for the caller's Finish
// to refuse. Otherwise the count must match the array, so replay 3 with two values is refused.
void ReadReplayDump(ObjectReader& top, std::optional<std::vector<int32_t>>& log) {
  const Json& count = top.Required("replay");
  log.reset();
  if (count.is_null()) return;
  const auto expected = ReadInteger(count, top.PathOf("replay"), 0, std::numeric_limits<int32_t>::max());
  const Json& values = ReadArray(top.Required("inputLog"), top.PathOf("inputLog"));
  if (values.size() != static_cast<std::size_t>(expected))
    Refuse(top.PathOf("inputLog"), "holds " + std::to_string(values.size()) + " records; replay says " +
                                       std::to_string(expected));
  log.emplace();
  log->reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    log->push_back(static_cast<int32_t>(ReadInteger(values[i], ElementPath(top.PathOf("inputLog"), i),
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max())));
}

}  // namespace

Json SettingsJson(const StageSettings& s) {
  Json out = Json::object();
  for (const SettingField& field : SettingFields()) out[std::string(field.name)] = SettingValueJson(s, field);
  // The reserved bytes come after the named fields.
  AddSettingsReservedBytes(out, s);
  return out;
}

Json PaletteJson(const Palette& palette) {
  Json out = Json::object();
  out["names"] = {{kNameTableKeys[0], NamesJson(palette.blockNames)},
                  {kNameTableKeys[1], NamesJson(palette.charNames)},
                  {kNameTableKeys[2], NamesJson(palette.itemNames)}};
  Json entries = Json::array();
  for (int i = 0; i < kPaletteEntryCount; ++i) {
    const CellRecord& entry = palette.entries[i];
    entries.push_back({{"index", i},
                       {"block", BlockJson(entry.block)},
                       {"character", CharJson(entry.chara)},
                       {"item", ItemJson(entry.item, palette.messages[i])}});
  }
  out["entries"] = std::move(entries);
  return out;
}

Json LoadedStageJson(const LoadedStage& loaded) {
  const StageMap& map = loaded.stage.map;
  Json out = Json::object();
  out["version"] = loaded.fileVersion;
  out["format"] = loaded.olderFormat ? "older" : "current";
  out["settings"] = SettingsJson(loaded.stage.settings);
  Json blocks = Json::array();
  for (int i = 0; i < map.Shape().CellCount(); ++i)
    if (map.Block(i) != BlockDef{}) blocks.push_back(Placed(map, i, BlockJson(map.Block(i))));
  out["blocks"] = std::move(blocks);
  Json characters = Json::array();
  map.Characters().ForEach([&](int index, const CharDef& chara) {
    if (chara.graphic != 0) characters.push_back(Placed(map, index, CharJson(chara)));
  });
  out["characters"] = std::move(characters);
  Json items = Json::array();
  map.Items().ForEach([&](int index, const ItemDef& item, std::string_view message) {
    if (item.graphic != 0) items.push_back(Placed(map, index, ItemJson(item, message)));
  });
  out["items"] = std::move(items);
  // null marks a plain stage; a replay gets its record count.
  out["replay"] = loaded.inputLog ? Json(loaded.inputLog->size()) : Json(nullptr);
  if (loaded.inputLog) out["inputLog"] = *loaded.inputLog;
  out["palette"] = PaletteJson(loaded.palette);
  return out;
}

void ReadPaletteDump(const Json& json, const std::string& path, Palette& out) {
  ObjectReader in(json, path);
  // out is reset so that nothing from a previous palette survives.
  out = Palette{};
  ObjectReader names(in.Required("names"), in.PathOf("names"));
  for (int which = 0; which < 3; ++which)
    ReadNames(names.Required(kNameTableKeys[which]), names.PathOf(kNameTableKeys[which]), NameTableOf(out, which));
  names.Finish();
  const Json& entries = ReadArray(in.Required("entries"), in.PathOf("entries"));
  if (entries.size() != kPaletteEntryCount)
    Refuse(in.PathOf("entries"), "expected " + std::to_string(kPaletteEntryCount) + " entries");
  for (int i = 0; i < kPaletteEntryCount; ++i) {
    ObjectReader entry(entries[static_cast<std::size_t>(i)], ElementPath(in.PathOf("entries"), static_cast<std::size_t>(i)));
    // Minimum and maximum are both i, so each entry's index must equal its position.
    ReadInteger(entry.Required("index"), entry.PathOf("index"), i, i);
    ObjectReader block(entry.Required("block"), entry.PathOf("block"));
    out.entries[i].block = ReadBlockJson(block);
    ObjectReader chara(entry.Required("character"), entry.PathOf("character"));
    out.entries[i].chara = ReadCharJson(chara);
    ObjectReader item(entry.Required("item"), entry.PathOf("item"));
    out.entries[i].item = ReadItemJson(item, out.messages[i]);
    entry.Finish();
    if (i == 0) continue;  // the eraser is never placed
    RefuseFault(block.Path(), BlockFault(out.entries[i].block));
    RefuseFault(chara.Path(), CharFault(out.entries[i].chara));
    RefuseFault(item.Path(), ItemFault(out.entries[i].item));
  }
  in.Finish();
}

void ReadStageDump(const Json& json, LoadedStage& out) {
  ObjectReader in(json, "");
  // version must be in 0..9999.
  out.fileVersion = static_cast<int>(ReadInteger(in.Required("version"), in.PathOf("version"), 0, 9999));
  const std::string& format = ReadString(in.Required("format"), in.PathOf("format"));
  if (format != "current" && format != "older") Refuse(in.PathOf("format"), "expected \"current\" or \"older\"");
  // Either format name is accepted, but the stage is always written in the current format.
  out.olderFormat = false;  // whatever it was read from, it is written in the current format
  ReadPaletteDump(in.Required("palette"), in.PathOf("palette"), out.palette);
  StageSettings& settings = out.stage.settings;
  ReadSettingsDump(in.Required("settings"), in.PathOf("settings"), settings);
  // Reset comes after the settings so the grid has the dumped size before placements are checked
  // against it.
  out.stage.map.Reset(settings.widthChips, settings.heightChips);
  ReadMapDump(in, out.stage.map);
  ReadReplayDump(in, out.inputLog);
  in.Finish();
}

}  // namespace vh::cli
