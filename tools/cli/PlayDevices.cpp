/*
 * Forwards stage entry to the drawing pass when there is one, prints failures that let the run go
 * on to stderr, and ends the command on stopping failures.
 */
#include "PlayDevices.h"

#include <cstdio>

#include "CliSupport.h"

namespace vh::cli {

void PlayDevices::EnterStage(const stage::StageSettings& settings, int32_t bestScore) {
  if (drawing_ != nullptr) drawing_->EnterStage(settings, bestScore);
}

void PlayDevices::ShowFailure(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

void PlayDevices::StopOnFailure(const std::string& message) { Fail(message); }

}  // namespace vh::cli
