// The catalogues of the source tree's po/ folder, for tests that draw or
// compare the program's own texts without a generated data folder.
#pragma once

#include "lang/Catalogue.h"

namespace vh::test {

inline lang::Catalogue SourceCatalogue(lang::Language language) {
  return lang::LoadCatalogue(VH_SOURCE_DIR, language).catalogue;
}

}  // namespace vh::test
