// midi/: the title, editor and stage tunes as standard MIDI files.
#include <cstdio>

#include "base/AtomicSave.h"
#include "Generators.h"
#include "Songs.h"

namespace vh::assetgen {

bool GenerateMusic(const std::filesystem::path& root) {
  const auto folder = root / "midi";
  std::error_code ec;
  // A folder that cannot be created is not reported here; it shows up as the write failure below.
  std::filesystem::create_directories(folder, ec);
  for (const SongFile& file : DefaultSongs()) {
    const auto bytes = ComposeSong(file.song);
    const auto path = folder / file.fileName;
    const base::WriteResult written = base::WriteFileAtomically(path, bytes);
    // The first song that cannot be written ends the run, so later songs are not written.
    if (!written.ok) {
      std::fprintf(stderr, "vh_assetgen: cannot write %s: %s\n", path.c_str(), written.error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace vh::assetgen
