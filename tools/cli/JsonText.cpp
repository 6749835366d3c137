/*
 * Converts fixed-size Shift-JIS text fields, item messages and raw byte runs to and from JSON. On
 * output, FixedTextJson and MessageJson give a UTF-8 string only when ExactUtf8 proves the round
 * trip and the NULs sit where expected, otherwise {"bytes": hex}. On input, ReadFixedText and
 * ReadMessage accept either form: ExactShiftJis refuses text that would not convert back
 * unchanged, and ReadBytesObject with ReadHexBytes parses the hex. ReadFixedText zero-fills its
 * field first so trailing zeros trimmed by a dump come back.
 */
#include "JsonText.h"

#include <algorithm>
#include <cstring>

#include "platform/TextEncoding.h"

namespace vh::cli {

namespace {

constexpr std::string_view kBytesKey = "bytes";

// The UTF-8 form of sjis, when it converts back to the same bytes.
bool ExactUtf8(std::string_view sjis, std::string& utf8) {
  // A NUL inside would cut the string short, so such bytes keep the bytes form.
  if (sjis.find('\0') != std::string_view::npos) return false;
  utf8 = platform::ShiftJisToUtf8(sjis);
  // The text form is used only if converting back gives identical bytes.
  return platform::Utf8ToShiftJis(utf8) == sjis;
}

std::string ExactShiftJis(const std::string& utf8, const std::string& path) {
  if (utf8.find('\0') != std::string::npos) Refuse(path, "a text cannot hold a NUL character");
  std::string sjis = platform::Utf8ToShiftJis(utf8);
  // Text that changes on the way through Shift-JIS is refused rather than written altered.
  if (platform::ShiftJisToUtf8(sjis) != utf8) Refuse(path, "\"" + utf8 + "\" cannot be written in Shift-JIS");
  return sjis;
}

Json BytesJson(const uint8_t* bytes, std::size_t size) { return Json{{kBytesKey, HexBytes(bytes, size)}}; }

// {"bytes": "<hex>"} of any length.
std::vector<uint8_t> ReadBytesObject(const Json& value, const std::string& path) {
  ObjectReader object(value, path);
  const std::string& hex = ReadString(object.Required(kBytesKey), object.PathOf(kBytesKey));
  object.Finish();
  // An odd count is refused here with its own message; passing hex.size() / 2 on makes the length
  // check in ReadHexBytes pass. "0a1b" gives two bytes.
  if (hex.size() % 2 != 0) Refuse(object.PathOf(kBytesKey), "hex digits come in pairs");
  return ReadHexBytes(Json(hex), object.PathOf(kBytesKey), hex.size() / 2);
}

// -1 marks a character that is no hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Json FixedTextJson(const char* field, std::size_t size) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(field);
  // length is the byte count before the first NUL, size when there is none.
  const std::size_t length = static_cast<std::size_t>(std::find(field, field + size, '\0') - field);
  // Every byte after the text must be zero. Example, size 4: "AB\0\0" passes; "AB\0C" fails and is
  // dumped as bytes.
  const bool zeroTail = std::all_of(bytes + std::min(length, size), bytes + size, [](uint8_t b) { return b == 0; });
  std::string utf8;
  // length < size demands a terminator inside the field.
  if (length < size && zeroTail && ExactUtf8(std::string_view(field, length), utf8)) return utf8;
  std::size_t used = size;
  while (used > 0 && bytes[used - 1] == 0) --used;
  return BytesJson(bytes, used);
}

void ReadFixedText(const Json& value, const std::string& path, char* field, std::size_t size) {
  // Zeroed first so shorter contents leave the rest of the field NUL.
  std::memset(field, 0, size);
  if (value.is_string()) {
    const std::string sjis = ExactShiftJis(value.get<std::string>(), path);
    // One byte stays for the NUL: a field of 32 takes at most 31 text bytes.
    if (sjis.size() >= size)
      Refuse(path, "is " + std::to_string(sjis.size()) + " bytes in Shift-JIS; at most " + std::to_string(size - 1) +
                       " fit");
    std::memcpy(field, sjis.data(), sjis.size());
    return;
  }
  if (!value.is_object()) Refuse(path, "expected a text or {\"bytes\": hex}, found " + std::string(value.type_name()));
  const std::vector<uint8_t> bytes = ReadBytesObject(value, path);
  if (bytes.size() > size) Refuse(path, "holds " + std::to_string(bytes.size()) + " bytes; the field has " +
                                            std::to_string(size));
  // A byte string filling the whole field must hold a NUL somewhere in it.
  if (bytes.size() == size && std::find(bytes.begin(), bytes.end(), 0) == bytes.end())
    Refuse(path, "has no terminating NUL");
  std::memcpy(field, bytes.data(), bytes.size());
}

Json MessageJson(std::string_view message) {
  // No message becomes null, which ReadMessage turns back into an empty string.
  if (message.empty()) return nullptr;
  std::string utf8;
  // The text form needs a final NUL and exact conversion of the rest; an inner NUL makes ExactUtf8
  // fail, so the bytes form is used.
  if (message.back() == '\0' && ExactUtf8(message.substr(0, message.size() - 1), utf8)) return utf8;
  return BytesJson(reinterpret_cast<const uint8_t*>(message.data()), message.size());
}

std::string ReadMessage(const Json& value, const std::string& path) {
  if (value.is_null()) return {};
  // The NUL that MessageJson stripped is put back.
  if (value.is_string()) return ExactShiftJis(value.get<std::string>(), path) + '\0';
  if (!value.is_object())
    Refuse(path, "expected a text, null or {\"bytes\": hex}, found " + std::string(value.type_name()));
  const std::vector<uint8_t> bytes = ReadBytesObject(value, path);
  // The bytes form is kept exactly, including any NUL it gives.
  return std::string(bytes.begin(), bytes.end());
}

std::string HexBytes(const uint8_t* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High nibble first: 0xA5 becomes "a5".
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

std::vector<uint8_t> ReadHexBytes(const Json& value, const std::string& path, std::size_t size) {
  const std::string& hex = ReadString(value, path);
  if (hex.size() != size * 2) Refuse(path, "expected " + std::to_string(size * 2) + " hex digits");
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) Refuse(path, "\"" + hex.substr(2 * i, 2) + "\" is not a hex byte");
    // Two digits per byte: "a5" gives 10 * 16 + 5 = 165.
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace vh::cli
