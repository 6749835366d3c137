// Helpers for the stage build tests: build a JSON text, read the result back
// with the game's stage reader.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "StageBuild.h"
#include "StageJson.h"
#include "stage/StageFile.h"

namespace vh::cli::test {

inline std::unique_ptr<stage::LoadedStage> ReadBack(const std::vector<uint8_t>& bytes) {
  auto loaded = std::make_unique<stage::LoadedStage>();
  std::string error;
  EXPECT_TRUE(stage::ParseStageImage(bytes, false, *loaded, error)) << error;
  return loaded;
}

// Builds text that must be accepted and returns the stage as the reader sees it.
inline std::unique_ptr<stage::LoadedStage> BuildOk(std::string_view text, const CompactContext& context = {}) {
  const StageBuildResult result = BuildStageImage(text, context);
  EXPECT_TRUE(result.ok) << result.error;
  return ReadBack(result.bytes);
}

inline std::string BuildError(std::string_view text, const CompactContext& context = {}) {
  const StageBuildResult result = BuildStageImage(text, context);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.bytes.empty());
  return result.error;
}

}  // namespace vh::cli::test
