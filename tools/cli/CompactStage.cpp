/*
 * Turns a compact stage description into a LoadedStage. ReadCompactStage reads the palette first,
 * because the legend names its entries, then the settings, the legend and the map rows. The map's
 * size decides the stage size, which FinishCompactSettings needs for the scroll limits. The map is
 * then reset to that size, laid bottom-aligned from the legend and checked for exactly one player
 * start. Every problem goes through Refuse with the JSON path of the value.
 */
#include "CompactStage.h"

#include <vector>

#include "CompactSettings.h"
#include "Legend.h"
#include "ParamOverrides.h"
#include "stage/FileVersion.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

// The map rows split into characters, all of one length.
using MapRows = std::vector<std::vector<std::string_view>>;

// "entries": {"<1..64>": {"block": {...}, "character": {...}, "item": {...}}}
void ReadEntryChanges(const Json& value, const std::string& path, Palette& palette) {
  ObjectReader list(value, path);
  // Only keys 1 to kPaletteEntryCount - 1 are read here; entry 0 and any other key stay unread for
  // list.Finish.
  for (int entry = 1; entry < kPaletteEntryCount; ++entry) {
    const Json* changes = list.Optional(std::to_string(entry));
    if (changes == nullptr) continue;
    ObjectReader parts(*changes, list.PathOf(std::to_string(entry)));
    CellRecord& record = palette.entries[entry];
    if (const Json* part = parts.Optional("block")) {
      ObjectReader block(*part, parts.PathOf("block"));
      OverrideBlock(block, record.block);
    }
    if (const Json* part = parts.Optional("character")) {
      ObjectReader chara(*part, parts.PathOf("character"));
      OverrideChar(chara, record.chara);
    }
    if (const Json* part = parts.Optional("item")) {
      ObjectReader item(*part, parts.PathOf("item"));
      // An item override also gets the entry's message, which the palette keeps beside the
      // records.
      OverrideItem(item, record.item, palette.messages[entry]);
    }
    parts.Finish();
  }
  list.Finish();
}

void ReadPalette(ObjectReader& top, const CompactContext& context, Palette& palette) {
  // Starts from the caller's palette when one is given, else from the built-in default; a palette
  // file then replaces it, and entry changes apply last, on top of both.
  if (context.basePalette != nullptr)
    palette = *context.basePalette;
  else
    BuildDefaultPalette(palette);
  const Json* value = top.Optional("palette");
  if (value == nullptr) return;
  ObjectReader in(*value, top.PathOf("palette"));
  if (const Json* file = in.Optional("file")) {
    const std::filesystem::path path = context.baseDir / ReadString(*file, in.PathOf("file"));
    // This message is kept when no loader is set, or when the loader fails and leaves it
    // unchanged.
    std::string error = "no palette files can be read here";
    if (!context.loadPalette || !context.loadPalette(path, palette, error)) Refuse(in.PathOf("file"), error);
  }
  if (const Json* entries = in.Optional("entries")) ReadEntryChanges(*entries, in.PathOf("entries"), palette);
  in.Finish();
}

MapRows ReadMapRows(const Json& value, const std::string& path, const Legend& legend) {
  const Json& array = ReadArray(value, path);
  if (array.empty() || array.size() > static_cast<std::size_t>(kMaxHeightChips))
    Refuse(path, "expected 1.." + std::to_string(kMaxHeightChips) + " rows, found " + std::to_string(array.size()));
  MapRows rows;
  for (std::size_t y = 0; y < array.size(); ++y) {
    const std::string rowPath = ElementPath(path, y);
    rows.push_back(SplitCharacters(ReadString(array[y], rowPath)));
    const std::size_t width = rows.back().size();
    // Every row must have the first row's chip count; after that, a row that splits into no chips
    // or is wider than kMaxWidthChips is refused.
    if (width != rows.front().size())
      Refuse(rowPath, "has " + std::to_string(width) + " chips; " + ElementPath(path, 0) + " has " +
                          std::to_string(rows.front().size()));
    if (width == 0 || width > static_cast<std::size_t>(kMaxWidthChips))
      Refuse(rowPath, "has " + std::to_string(width) + " chips; a row has 1.." + std::to_string(kMaxWidthChips));
    for (std::size_t x = 0; x < width; ++x) {
      const std::string_view mark = rows.back()[x];
      // Empty marks need no legend entry; the column in the message counts from 1.
      if (!IsEmptyMark(mark) && !legend.contains(mark))
        Refuse(rowPath, "column " + std::to_string(x + 1) + ": \"" + std::string(mark) + "\" is not in the legend");
    }
  }
  return rows;
}

int WidthFor(int mapWidth, int requested, const std::string& path) {
  if (requested != 0) {
    if (requested < mapWidth)
      Refuse(path, "widthChips " + std::to_string(requested) + " is less than the map's " + std::to_string(mapWidth));
    return requested;
  }
  // With no width requested, doubles from kMinWidthChips until the map fits: starting at 32, a
  // 70-chip map gets 64, then 128. A requested width was checked as a power of two when it was
  // read.
  int width = kMinWidthChips;
  while (width < mapWidth) width *= 2;
  return width;
}

int HeightFor(int mapHeight, int requested, const std::string& path) {
  if (requested != 0 && requested < mapHeight)
    Refuse(path, "heightChips " + std::to_string(requested) + " is less than the map's " + std::to_string(mapHeight));
  // The height need not be a power of two: the requested height, else the map's, raised to
  // kMinHeightChips.
  return requested != 0 ? requested : std::max(mapHeight, kMinHeightChips);
}

// The map's last row is the stage's bottom row; its first column the left one.
void LayMap(const MapRows& rows, const Legend& legend, StageMap& map) {
  // Rows are bottom-aligned: with a 30-row stage and 12 map rows, top is 18, so map row 0 lands on
  // stage row 18 and the last on row 29.
  const int top = map.Shape().Height() - static_cast<int>(rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const auto found = legend.find(rows[y][x]);
      // Empty marks have no legend entry and leave the cell as Reset left it; one legend cell may
      // set a block, a character and an item together.
      if (found == legend.end()) continue;
      const LegendCell& cell = found->second;
      const int index = map.Shape().IndexOf(static_cast<int>(x), top + static_cast<int>(y));
      if (cell.block) map.Block(index) = *cell.block;
      if (cell.chara) map.Characters().Set(index, *cell.chara);
      if (cell.item) map.Items().Set(index, *cell.item, cell.message);
    }
}

void CheckPlayerStart(const StageMap& map, const std::string& path) {
  std::vector<std::string> starts;
  map.Characters().ForEach([&](int index, const CharDef& chara) {
    // Only a shown character (graphic not 0) of the player kind counts; each start is listed as
    // column,row for the message.
    if (chara.graphic != 0 && chara.kind == kCharPlayer)
      starts.push_back(std::to_string(map.Shape().ColumnOf(index)) + "," + std::to_string(map.Shape().RowOf(index)));
  });
  if (starts.empty()) Refuse(path, "no player start; give one cell a legend entry with \"player\": true");
  if (starts.size() > 1) {
    std::string list;
    for (const std::string& at : starts) list += (list.empty() ? "" : ", ") + at;
    Refuse(path, std::to_string(starts.size()) + " player starts (column,row: " + list + "); a stage has exactly one");
  }
}

}  // namespace

void ReadCompactStage(const Json& json, const CompactContext& context, LoadedStage& out) {
  ObjectReader in(json, "");
  out.fileVersion = kFileVersionNumber;
  out.olderFormat = false;
  // The result is marked as a current-version stage with no recorded input.
  out.inputLog.reset();
  ReadPalette(in, context, out.palette);

  StageSettings& settings = out.stage.settings;
  settings = NewStageSettings();
  const Json* settingsValue = in.Optional("settings");
  // A missing settings object reads as an empty one, so the defaults apply and error paths still
  // name settings.
  const Json noSettings = Json::object();
  ObjectReader settingsIn(settingsValue != nullptr ? *settingsValue : noSettings, in.PathOf("settings"));
  const RequestedSize requested = ReadCompactSettings(settingsIn, settings);

  const Legend legend = ReadLegend(in.Required("legend"), in.PathOf("legend"), out.palette);
  const MapRows rows = ReadMapRows(in.Required("map"), in.PathOf("map"), legend);
  const int width = WidthFor(static_cast<int>(rows.front().size()), requested.widthChips, settingsIn.PathOf("widthChips"));
  const int height = HeightFor(static_cast<int>(rows.size()), requested.heightChips, settingsIn.PathOf("heightChips"));
  // Runs only now that the map has fixed the size, since the scroll limit ranges depend on it.
  FinishCompactSettings(settingsIn, width, height, settings);
  in.Finish();

  out.stage.map.Reset(width, height);
  LayMap(rows, legend, out.stage.map);
  CheckPlayerStart(out.stage.map, in.PathOf("map"));
}

}  // namespace vh::cli
