#include <cstdio>
#include <string_view>

#include "base/AtomicSave.h"
#include "Generators.h"

namespace vh::assetgen {

// Window mode through the accelerated renderer at automatic depth, V-sync on,
// FPS text off. The reader takes the values by position, not by name.
bool GenerateSystemIni(const std::filesystem::path& root) {
  const auto file = root / "System.ini";
  constexpr std::string_view kText =
      "Direct3D=1\n"
      "Window=1\n"
      "Bpp=0\n"
      "VSyncMode=1\n"
      "Reserved=0\n"
      "ShowFPS=0\n"
      "ObjectCompat=0\n";
  const base::WriteResult written = base::WriteFileAtomically(
      file, {reinterpret_cast<const uint8_t*>(kText.data()), kText.size()});
  if (!written.ok) {
    std::fprintf(stderr, "vh_assetgen: cannot write %s: %s\n", file.c_str(), written.error.c_str());
    return false;
  }
  return true;
}

}  // namespace vh::assetgen
