/*
 * Builds a palette from a JSON source that must give every entry from 1 to kPaletteEntryCount - 1,
 * each with a "block", "character" and "item" part. Each part starts from the default palette's
 * record for its entry, takes changes through the Override functions, must show a nonzero picture,
 * and may name it. Names are kept per layer and picture number, so entries sharing a picture must
 * agree; NameRecord remembers where each name was first given. After all entries, every picture in
 * use needs a name. BuildPaletteFromSource reads into a scratch palette, so the caller's palette
 * changes only on success.
 */
#include "PaletteSource.h"

#include <array>
#include <memory>
#include <new>

#include "JsonText.h"
#include "ParamOverrides.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

enum Layer { kBlockLayer, kCharLayer, kItemLayer, kLayerCount };
constexpr std::array<const char*, kLayerCount> kLayerKeys = {"block", "character", "item"};

int GraphicOf(const CellRecord& record, Layer layer) {
  switch (layer) {
    case kBlockLayer: return record.block.graphic;
    case kCharLayer: return record.chara.graphic;
    default: return record.item.graphic;
  }
}

// Names seen so far, and where each was given, to report a clash by both places.
struct NameRecord {
  // An empty string means no name has yet been given for that layer and picture.
  std::array<std::array<std::string, kPaletteEntryCount>, kLayerCount> givenAt;
};

void ReadName(const Json& value, const std::string& path, Layer layer, int graphic, Palette& palette,
              NameRecord& seen) {
  EntryName name{};
  ReadFixedText(value, path, name.data(), name.size());
  // An empty text, or bytes beginning with NUL, is refused.
  if (name[0] == '\0') Refuse(path, "is empty; a picture's name has at least one character");
  EntryName& slot = NameTableOf(palette, layer)[graphic];
  std::string& where = seen.givenAt[layer][graphic];
  // A later entry showing the same picture must give the same name; the refusal cites where the
  // first was given.
  if (!where.empty() && slot != name)
    Refuse(path, "differs from the name " + where + " gives picture " + std::to_string(graphic) +
                     "; a name belongs to the picture");
  slot = name;
  // The first place a name was given is kept for later messages.
  if (where.empty()) where = path;
}

void ReadLayer(ObjectReader& entry, Layer layer, CellRecord& record, std::string& message, Palette& palette,
               NameRecord& seen) {
  const char* key = kLayerKeys[layer];
  ObjectReader part(entry.Required(key), entry.PathOf(key));
  // Fetched before the overrides so it counts as read; its picture is known only after them.
  const Json* name = part.Optional("name");
  switch (layer) {
    case kBlockLayer: OverrideBlock(part, record.block); break;
    case kCharLayer: OverrideChar(part, record.chara); break;
    default: OverrideItem(part, record.item, message); break;
  }
  const int graphic = GraphicOf(record, layer);
  // Every part must show a picture, so a part that ends with graphic 0 is refused.
  if (graphic == 0) Refuse(part.Path(), "has no picture; every entry of this palette shows one");
  if (name != nullptr) ReadName(*name, part.PathOf("name"), layer, graphic, palette, seen);
}

void CheckEveryPictureNamed(const Palette& palette, const NameRecord& seen, const std::string& path) {
  for (int entry = 1; entry < kPaletteEntryCount; ++entry)
    for (int layer = 0; layer < kLayerCount; ++layer) {
      const int graphic = GraphicOf(palette.entries[entry], static_cast<Layer>(layer));
      // A part without "name" passes when another entry names the same picture.
      if (seen.givenAt[layer][graphic].empty())
        Refuse(MemberPath(MemberPath(path, std::to_string(entry)), kLayerKeys[layer]),
               "picture " + std::to_string(graphic) + " has no name; give one with \"name\"");
    }
}

}  // namespace

void ReadPaletteSource(const Json& json, Palette& palette) {
  ObjectReader top(json, "");
  // The defaults supply starting values; the name tables are then cleared so only names from the
  // source count.
  BuildDefaultPalette(palette);
  palette.blockNames = {};
  palette.charNames = {};
  palette.itemNames = {};
  ObjectReader entries(top.Required("entries"), top.PathOf("entries"));
  auto seen = std::make_unique<NameRecord>();
  for (int entry = 1; entry < kPaletteEntryCount; ++entry) {
    const std::string key = std::to_string(entry);
    ObjectReader parts(entries.Required(key), entries.PathOf(key));
    CellRecord& record = palette.entries[entry];
    for (int layer = 0; layer < kLayerCount; ++layer)
      ReadLayer(parts, static_cast<Layer>(layer), record, palette.messages[entry], palette, *seen);
    // Refuses any key of an entry beside the three parts.
    parts.Finish();
  }
  entries.Finish();
  top.Finish();
  // Runs after the Finish calls, so unknown keys are reported before missing names.
  CheckEveryPictureNamed(palette, *seen, top.PathOf("entries"));
}

PaletteBuildResult BuildPaletteFromSource(std::string_view text, Palette& palette) {
  PaletteBuildResult result;
  try {
    auto built = std::make_unique<Palette>();
    ReadPaletteSource(ParseJsonText(text), *built);
    // Copied only after the whole source has been read without a refusal.
    palette = *built;
    result.ok = true;
  } catch (const InputError& error) {
    result.error = error.what();
  } catch (const std::bad_alloc&) {
    // An allocation failure is reported as a result instead of escaping.
    result.error = "not enough memory";
  }
  return result;
}

}  // namespace vh::cli
