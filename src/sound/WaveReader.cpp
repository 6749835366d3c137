/*
 * Parses a WAV file held in memory into WaveData. It takes the first RIFF chunk of form "WAVE",
 * then its "fmt " chunk, then a "data" chunk after that. Only PCM is accepted. Each failure writes
 * a reason to `why`.
 */
#include "sound/WaveReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/ByteReader.h"
#include "sound/RiffChunks.h"

namespace vh::sound {
namespace {

constexpr uint32_t kMinFormatBytes = 16;  // tag, channels, rate, bytes/s, align, bits
// A format chunk must hold 16 to 18 bytes; anything larger is refused.
constexpr uint32_t kMaxFormatBytes = 18;
constexpr uint16_t kFormatPcm = 1;

// The first top-level "RIFF" chunk whose form type is "WAVE".
std::optional<RiffChunk> FindWaveForm(std::span<const uint8_t> file) {
  size_t offset = 0;
  // FindChunk yields nothing once a header no longer fits, which ends the loop.
  while (auto riff = FindChunk(file, offset, file.size(), "RIFF")) {
    // The form type needs a stored size of at least 4 and four bytes actually present after the
    // header.
    if (riff->size >= 4 && file.size() - riff->dataOffset >= 4 &&
        std::memcmp(file.data() + riff->dataOffset, "WAVE", 4) == 0) {
      return riff;
    }
    // End() steps past the body and its pad byte to the next top-level chunk.
    offset = riff->End();
  }
  return std::nullopt;
}

}  // namespace

bool ReadWave(std::span<const uint8_t> file, WaveData& wave, std::string& why) {
  const auto riff = FindWaveForm(file);
  if (!riff) {
    why = "not a RIFF WAVE file";
    return false;
  }
  const size_t formEnd = riff->dataOffset + riff->size;  // may run past the file; reads are checked
  // The search starts past the 4-byte form type.
  const auto fmt = FindChunk(file, riff->dataOffset + 4, formEnd, "fmt ");
  if (!fmt) {
    why = "no \"fmt \" chunk";
    return false;
  }
  if (fmt->size > kMaxFormatBytes) {
    why = "the format chunk is larger than 18 bytes";
    return false;
  }
  // Both the stored size and the bytes left in the file must reach 16.
  if (fmt->size < kMinFormatBytes || file.size() - fmt->dataOffset < kMinFormatBytes) {
    why = "the format chunk is too short";
    return false;
  }
  // The 16 bytes every format chunk holds, checked above to be in the file.
  base::ByteReader format(file.subspan(fmt->dataOffset, kMinFormatBytes));
  uint16_t tag = 0;
  format.U16(tag, "the format tag");
  if (tag != kFormatPcm) {
    why = "not plain PCM (format tag " + std::to_string(tag) + ")";
    return false;
  }
  // Only chunks after the format chunk are searched, so a data chunk placed before it is not
  // found.
  const auto data = FindChunk(file, fmt->End(), formEnd, "data");
  if (!data) {
    why = "no \"data\" chunk after the format chunk";
    return false;
  }
  // This check keeps the copy of the samples below inside the file.
  if (file.size() - data->dataOffset < data->size) {
    why = "the data chunk is truncated";
    return false;
  }

  WaveData result;
  uint16_t channels = 0, blockAlign = 0, bitsPerSample = 0;
  uint32_t rate = 0;
  format.U16(channels, "the channel count");
  format.U32(rate, "the sample rate");
  format.Skip(4, "the byte rate");
  format.U16(blockAlign, "the block alignment");
  format.U16(bitsPerSample, "the sample size");
  result.format.channels = channels;
  // A rate above the largest int is capped at 0x7fffffff.
  result.format.samplesPerSec = static_cast<int>(std::min<uint32_t>(rate, 0x7fffffff));
  result.blockAlign = blockAlign;
  result.format.bitsPerSample = bitsPerSample;
  const auto* first = file.data() + data->dataOffset;
  result.samples.assign(first, first + data->size);
  // The caller's wave is assigned only here, so it is unchanged after any failure.
  wave = std::move(result);
  return true;
}

}  // namespace vh::sound
