// The PO reader on any bytes: it never crashes, and it is all or nothing, so
// a refused catalogue has no entries and a read one has an error-free result.
// A catalogue built from what was read always answers every text non-empty.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lang/Catalogue.h"
#include "lang/PoReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vh::lang::PoResult result = vh::lang::ReadPo({reinterpret_cast<const char*>(data), size});
  if (!result.ok() && !result.entries.empty()) __builtin_trap();
  const vh::lang::Catalogue texts(vh::lang::Language::kJapanese, result.entries, result.entries);
  for (const vh::lang::TextKey& key : vh::lang::kTextKeys)
    if (texts.Utf8(key.id).empty() || texts.Sjis(key.id).empty()) __builtin_trap();
  return 0;
}
