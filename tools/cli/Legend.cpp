/*
 * Reads the legend object of a compact stage into a map from one map character to a LegendCell.
 * Each cell is an object whose "block", "character", "player" and "item" keys each start from a
 * palette entry's definition, take optional changes through the Override functions, and must end
 * with a nonzero graphic. ReadPart accepts either a bare entry number or an object of "entry" plus
 * changes and passes both to a lambda. SplitCharacters groups UTF-8 bytes so each key can be
 * checked to be exactly one character.
 */
#include "Legend.h"

#include "ParamOverrides.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

// Entry 0 cannot be named; valid numbers run from 1 to kPaletteEntryCount - 1.
constexpr int kFirstEntry = 1;
constexpr int kLastEntry = kPaletteEntryCount - 1;

// A part of a cell: an entry number, or {"entry": n, <changes>}. apply gets
// the entry and the reader of the changes (null for a bare number).
template <class Apply>
void ReadPart(const Json& value, const std::string& path, Apply apply) {
  if (!value.is_object()) {
    // A bare number has no changes, so apply gets null.
    apply(static_cast<int>(ReadInteger(value, path, kFirstEntry, kLastEntry)), nullptr);
    return;
  }
  ObjectReader changes(value, path);
  const int entry = static_cast<int>(ReadInteger(changes.Required("entry"), changes.PathOf("entry"), kFirstEntry, kLastEntry));
  apply(entry, &changes);
}

std::string NoPart(int entry, const char* what) {
  return "palette entry " + std::to_string(entry) + " has no " + what + " (its graphic is 0)";
}

void ReadBlockPart(const Json& value, const std::string& path, const Palette& palette, LegendCell& cell) {
  ReadPart(value, path, [&](int entry, ObjectReader* changes) {
    // Copied, so changes touch only this cell and never the palette.
    BlockDef block = palette.entries[entry].block;
    if (changes != nullptr) OverrideBlock(*changes, block);
    // Checked after the changes, so the result decides: an entry with graphic 0 passes only if the
    // changes give it one.
    if (block.graphic == 0) Refuse(path, NoPart(entry, "block"));
    cell.block = block;
  });
}

void ReadCharPart(const Json& value, const std::string& path, const Palette& palette, LegendCell& cell) {
  ReadPart(value, path, [&](int entry, ObjectReader* changes) {
    CharDef chara = palette.entries[entry].chara;
    if (changes != nullptr) OverrideChar(*changes, chara);
    if (chara.graphic == 0) Refuse(path, NoPart(entry, "character"));
    cell.chara = chara;
  });
}

// The player start: palette entry 1's character facing right, as a new map
// lays it; true, or an object of changes.
void ReadPlayerPart(const Json& value, const std::string& path, const Palette& palette, LegendCell& cell) {
  // The player always starts from kPlayerEntry; kind and facing are set before the changes, so the
  // changes may still alter them.
  CharDef chara = palette.entries[kPlayerEntry].chara;
  chara.kind = kCharPlayer;
  chara.facing = 1;
  if (value.is_object()) {
    ObjectReader changes(value, path);
    OverrideChar(changes, chara);
  } else if (!ReadBool(value, path)) {
    Refuse(path, "false places nothing; leave it out");
  }
  if (chara.graphic == 0) Refuse(path, NoPart(kPlayerEntry, "character"));
  cell.chara = chara;
}

void ReadItemPart(const Json& value, const std::string& path, const Palette& palette, LegendCell& cell) {
  ReadPart(value, path, [&](int entry, ObjectReader* changes) {
    ItemDef item = palette.entries[entry].item;
    // The entry's message is copied too, so OverrideItem can change it for this cell alone.
    std::string message = palette.messages[entry];
    if (changes != nullptr) OverrideItem(*changes, item, message);
    if (item.graphic == 0) Refuse(path, NoPart(entry, "item"));
    cell.item = item;
    cell.message = std::move(message);
  });
}

LegendCell ReadCell(const Json& value, const std::string& path, const Palette& palette) {
  ObjectReader in(value, path);
  LegendCell cell;
  // Refused before any part is read, so one cell never gets both.
  if (in.Has("character") && in.Has("player")) Refuse(path, "a cell holds one character: \"character\" or \"player\"");
  if (const Json* part = in.Optional("block")) ReadBlockPart(*part, in.PathOf("block"), palette, cell);
  if (const Json* part = in.Optional("character")) ReadCharPart(*part, in.PathOf("character"), palette, cell);
  if (const Json* part = in.Optional("player")) ReadPlayerPart(*part, in.PathOf("player"), palette, cell);
  if (const Json* part = in.Optional("item")) ReadItemPart(*part, in.PathOf("item"), palette, cell);
  in.Finish();
  // A cell with none of the four keys, or only unknown ones refused by Finish above, is rejected.
  if (!cell.block && !cell.chara && !cell.item)
    Refuse(path, "names none of \"block\", \"character\", \"player\", \"item\"");
  return cell;
}

}  // namespace

bool IsEmptyMark(std::string_view character) { return character == "." || character == " "; }

std::vector<std::string_view> SplitCharacters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  std::size_t at = 0;
  while (at < utf8.size()) {
    std::size_t length = 1;
    while (at + length < utf8.size() && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) ++length;
    characters.push_back(utf8.substr(at, length));
    at += length;
  }
  return characters;
}

Legend ReadLegend(const Json& value, const std::string& path, const Palette& palette) {
  ObjectReader in(value, path);
  Legend legend;
  // All marks every member read and yields them in document order.
  for (const auto& member : in.All().items()) {
    const std::string& key = member.key();
    const std::string keyPath = in.PathOf(key);
    // "ab" is refused as a key; "é" is accepted.
    if (SplitCharacters(key).size() != 1) Refuse(keyPath, "a legend key is one character");
    if (IsEmptyMark(key)) Refuse(keyPath, "\".\" and \" \" always mark an empty cell");
    legend.emplace(key, ReadCell(member.value(), keyPath, palette));
  }
  return legend;
}

}  // namespace vh::cli
