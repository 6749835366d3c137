// How the editor answers the user beyond its picture: sound effects, and a
// failure told by the error sound and the application's message box.
#pragma once

#include <functional>
#include <string>

#include "base/SoundId.h"

namespace vh::sound {
class SoundSystem;
}

namespace vh::editor {

class Feedback {
 public:
  // `showError` may be null: failures are then only heard.
  Feedback(sound::SoundSystem& sound, const std::function<void(const std::string& utf8)>& showError)
      : sound_(sound), showError_(showError) {}

  void Play(base::SoundId soundId) const;
  void Failure(const std::string& utf8) const;

 private:
  sound::SoundSystem& sound_;
  const std::function<void(const std::string& utf8)>& showError_;
};

}  // namespace vh::editor
