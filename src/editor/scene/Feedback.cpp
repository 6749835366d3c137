/*
 * Plays the editor's sounds, and reports a failure with the error sound plus the message callback
 * when one is set.
 */
#include "editor/scene/Feedback.h"

#include "sound/SoundEffects.h"

namespace vh::editor {

void Feedback::Play(base::SoundId soundId) const { sound::PlaySound(sound_, soundId); }

void Feedback::Failure(const std::string& utf8) const {
  Play(base::SoundId::kError);
  if (showError_) showError_(utf8);
}

}  // namespace vh::editor
