// Run-length compressed pixel data of 8-bit (RLE8) and 4-bit (RLE4) BMP
// pictures, as image editors often write palette pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vh::draw {

// Decodes `stream` (the pixel data, rows bottom-up) of a width x height
// picture with 8 or 4 bits per pixel into `indices`, one colour-table index
// per pixel, rows top-down. Pixels the stream skips (line ends, deltas, an
// early end of picture) are index 0. Returns an empty string on success;
// otherwise the reason, and `indices` is left empty.
std::string DecodeRle(std::span<const uint8_t> stream, int bitCount, int width, int height,
                      std::vector<uint8_t>& indices);

}  // namespace vh::draw
