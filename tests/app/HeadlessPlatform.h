// The headless back end the in-process application tests run on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/Platform.h"

namespace vh::app {

inline std::unique_ptr<platform::Platform> HeadlessPlatform(const std::string& scriptPath = {}) {
  platform::PlatformOptions options;
  options.kind = platform::BackendKind::Headless;
  options.scriptPath = scriptPath;
  std::string error;
  return platform::CreatePlatform(options, error);
}

// Options of an in-process run that works in the data folder `root`.
inline AppOptions OptionsAt(const std::filesystem::path& root) {
  AppOptions options;
  options.root = root;
  options.language = lang::Language::kJapanese;  // the reference pictures show the Japanese texts
  return options;
}

}  // namespace vh::app
