// A default palette and a small map for property-page tests.
#pragma once

#include <memory>

#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"
#include "stage/Palette.h"
#include "stage/StageMap.h"

namespace vh::editor {

// Owns a default palette on the heap and a 32 x 15 map. Target bundles both for the page
// functions. EntryPage fails the test if the entry does not open, then steps to the requested
// action page.
struct PageFixture {
  PageFixture() {
    stage::BuildDefaultPalette(*palette);
    map.Reset(32, 15);
  }
  PageTarget Target() { return {*palette, map}; }
  stage::CellRecord& Entry(int entry) { return palette->entries[static_cast<std::size_t>(entry)]; }
  PropertyPage EntryPage(int entry, Layer layer, int actionPage = 0) {
    PropertyPage page;
    EXPECT_TRUE(page.OpenEntry(entry, layer));
    page.StepActionPage(actionPage);
    return page;
  }

  std::unique_ptr<stage::Palette> palette = std::make_unique<stage::Palette>();
  stage::StageMap map;
};

}  // namespace vh::editor
