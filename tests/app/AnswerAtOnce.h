// A file dialog for in-process runs: it answers at once with a file chosen
// beforehand, so a scripted run never waits for a choice.
#pragma once

#include <filesystem>
#include <utility>

#include "scene/Modal.h"
#include "scene/dialogs/FileChooser.h"

namespace vh::app::test {

class AnswerAtOnce final : public scene::Modal {
 public:
  AnswerAtOnce(std::filesystem::path file, scene::FileChosen done) : file_(std::move(file)), done_(std::move(done)) {}
  bool Update() override {
    done_(file_);
    return false;
  }

 private:
  std::filesystem::path file_;
  scene::FileChosen done_;
};

}  // namespace vh::app::test
