/*
 * Reads and writes the palette section shared by palette files and stage files: the three name
 * tables, then 65 raw block records, 65 character records and 65 item records with their messages.
 * ReadPaletteBlock reads that sequence and then checks the whole palette with PaletteFault.
 * ParsePaletteImage puts the version header in front of it and rejects trailing bytes, while
 * SerializePalette writes the same order. LoadPaletteFile parses into a separate object and copies
 * it into the caller's palette only on success.
 */
#include "stage/PaletteFile.h"

#include <memory>

#include "stage/DefinitionChecks.h"
#include "stage/FileVersion.h"
#include "stage/RecordIo.h"
#include "stage/StageFileParts.h"

namespace vh::stage {

namespace {

// 256 << 20 is 268,435,456 bytes, the largest palette file ReadAndParse is asked to accept.
constexpr std::size_t kMaxPaletteFileBytes = 256u << 20;

// Each of the 65 fixed-size names is read straight from the file; the first short read stops the
// loop and leaves the error in the ByteReader.
bool ReadNames(ByteReader& in, NameTable& names) {
  for (EntryName& name : names) {
    if (!in.Bytes(name.data(), name.size(), "the name tables")) return false;
    TerminateText(name.data(), name.size());  // a name is at most 31 bytes
  }
  return true;
}

}  // namespace

bool ReadPaletteBlock(ByteReader& in, Palette& out, int fileVersion) {
  // out is reset first, so a failed read leaves some sections filled and the rest at their zero
  // values.
  out = Palette{};
  if (!ReadNames(in, out.blockNames) || !ReadNames(in, out.charNames) || !ReadNames(in, out.itemNames))
    return false;
  // Blocks are copied as raw bytes of sizeof(BlockDef), so the file layout of a block is the
  // in-memory layout of the struct.
  for (CellRecord& entry : out.entries)
    if (!in.Bytes(&entry.block, sizeof(BlockDef), "the palette blocks")) return false;
  for (CellRecord& entry : out.entries)
    if (!ReadCharRecord(in, entry.chara, fileVersion)) return false;
  for (int i = 0; i < kPaletteEntryCount; ++i)
    if (!ReadItemRecord(in, out.entries[i].item, out.messages[i])) return false;
  // Validation runs once every section has been read; the result of in.Fail is returned, which
  // makes the fault the reported error.
  if (const std::string fault = PaletteFault(out); !fault.empty()) return in.Fail(fault);
  return true;
}

// The order here must stay the same as in ReadPaletteBlock, because a reader has no markers to
// resynchronize on.
void WritePaletteBlock(ByteWriter& out, const Palette& palette) {
  for (const NameTable* table : {&palette.blockNames, &palette.charNames, &palette.itemNames})
    for (const EntryName& name : *table) out.Bytes(name.data(), name.size());
  for (const CellRecord& entry : palette.entries) out.Bytes(&entry.block, sizeof(BlockDef));
  for (const CellRecord& entry : palette.entries) WriteCharRecord(out, entry.chara);
  for (int i = 0; i < kPaletteEntryCount; ++i)
    WriteItemRecord(out, palette.entries[i].item, palette.messages[i]);
}

bool ParsePaletteImage(std::span<const uint8_t> bytes, Palette& out, std::string& error) {
  ByteReader in(bytes);
  uint8_t version[kFileVersionBytes];
  // A version, then the palette, must be read, and anything left over is an error: a palette
  // followed by 3 extra bytes fails with "3 unexpected bytes after the palette".
  if (in.Bytes(version, sizeof version, "the version") && ReadPaletteBlock(in, out, ParseFileVersion(version)) &&
      in.Remaining() != 0)
    in.Fail(std::to_string(in.Remaining()) + " unexpected bytes after the palette");
  error = in.Error();
  return !in.Failed();
}

std::vector<uint8_t> SerializePalette(const Palette& palette) {
  ByteWriter out;
  // The current version image is always written, so a palette read from an older version is saved
  // in the current format.
  out.Bytes(kFileVersionImage, kFileVersionBytes);
  WritePaletteBlock(out, palette);
  return std::move(out.Data());
}

LoadResult LoadPaletteFile(const std::filesystem::path& path, Palette& palette) {
  auto loaded = std::make_unique<Palette>();
  LoadResult result = ReadAndParse(path, kMaxPaletteFileBytes, nullptr,
                                   [&](std::span<const uint8_t> bytes, std::string& error) {
                                     return ParsePaletteImage(bytes, *loaded, error);
                                   });
  // The caller's palette changes only when the whole read and parse succeeded.
  if (result.ok()) palette = std::move(*loaded);
  return result;
}

SaveResult SavePaletteFile(const std::filesystem::path& path, const Palette& palette, const WriteOptions& options) {
  return WriteFileReplacing(path, SerializePalette(palette), options);
}

}  // namespace vh::stage
