// Compares part of a drawn frame with a small reference PNG under
// tests/data/view/. With VH_REGOLDEN=1 in the environment the reference is
// written from the frame instead (to be looked at before it is committed).
// On a mismatch the drawn part is written next to the test's temporary files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/Geometry.h"

namespace vh::game::view::test {

::testing::AssertionResult MatchesGolden(const std::vector<uint32_t>& frame, draw::Rect crop,
                                         const std::string& name);

// Writes the whole 640 x 480 frame to `file` (for looking at a run).
bool WriteFrame(const std::vector<uint32_t>& frame, const std::string& file);

}  // namespace vh::game::view::test
