#include "sound/RiffChunks.h"

#include <algorithm>

#include "base/ByteReader.h"

namespace vh::sound {

std::optional<RiffChunk> FindChunk(std::span<const uint8_t> bytes, size_t begin, size_t end,
                                   std::string_view id) {
  base::ByteReader in(bytes.first(std::min(end, bytes.size())));
  if (!in.Seek(begin, "the chunk")) return std::nullopt;
  while (in.Remaining() >= 8) {
    RiffChunk chunk;
    chunk.headerOffset = in.Offset();
    const bool match = in.NextIs(id);
    in.Skip(4, "the chunk id");
    in.U32(chunk.size, "the chunk size");
    chunk.dataOffset = in.Offset();
    if (match) return chunk;
    // size_t holds any 32-bit size past a small offset; a body past the end stops the walk.
    if (!in.Seek(chunk.End(), "the next chunk")) break;
  }
  return std::nullopt;
}

}  // namespace vh::sound
