/*
 * Writes samples as an 8-bit mono PCM WAV file: a RIFF header, a 16-byte fmt chunk and a data
 * chunk of one byte per sample, with a 0x80 pad byte when the count is odd.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>

#include "base/ByteWriter.h"

namespace vh::assetgen {

std::vector<uint8_t> EncodeWave8(const std::vector<float>& samples, int rate) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size());
  base::ByteWriter out;
  out.Tag("RIFF");
  out.U32(4 + (8 + 16) + (8 + dataSize + (dataSize & 1u)));
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(static_cast<uint32_t>(rate));
  out.U32(static_cast<uint32_t>(rate));  // bytes per second
  out.U16(1);                            // block align
  out.U16(8);
  out.Tag("data");
  out.U32(dataSize);
  for (const float v : samples) {
    // Unsigned 8-bit: -1 maps to 1, 0 to 128, 1 to 255; values outside -1..1 are clipped first.
    const long level = std::lround(128.0 + 127.0 * std::clamp(v, -1.0f, 1.0f));
    out.U8(static_cast<uint8_t>(level));
  }
  if (dataSize & 1u) out.U8(0x80);
  return out.Take();
}

}  // namespace vh::assetgen
