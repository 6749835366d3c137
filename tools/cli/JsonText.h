// Texts and raw bytes of the files in JSON. A Shift-JIS text becomes a UTF-8
// string when that string converts back to exactly the same bytes; anything
// else (bytes no code page maps, bytes after the terminating NUL) becomes
// {"bytes": "<hex>"}, so a dump loses nothing and builds back byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "JsonInput.h"

namespace vh::cli {

// A NUL-terminated text field of size bytes (names, the music path).
Json FixedTextJson(const char* field, std::size_t size);
void ReadFixedText(const Json& value, const std::string& path, char* field, std::size_t size);

// An item message: its bytes including the NUL; null when there is none.
Json MessageJson(std::string_view message);
std::string ReadMessage(const Json& value, const std::string& path);

std::string HexBytes(const uint8_t* bytes, std::size_t size);
// A string of exactly size bytes in hex.
std::vector<uint8_t> ReadHexBytes(const Json& value, const std::string& path, std::size_t size);

}  // namespace vh::cli
