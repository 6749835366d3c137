/*
 * Builds the sound context around an audio device chosen for the platform. The platform
 * constructor passes a frame counter only for the headless back end, so only those runs fill the
 * list of plays. NotePlay pairs the current frame with the sound id. ReleaseSound and ReleaseMusic
 * both end with CloseDeviceIfUnused.
 */
#include "sound/SoundSystem.h"

#include <utility>

namespace vh::sound {

SoundSystem::SoundSystem(platform::Platform& platform, platform::Diagnostics& diagnostics,
                         std::filesystem::path root)
    : SoundSystem(platform::CreateAudioDevice(platform), diagnostics, std::move(root),
                  platform.Kind() == platform::BackendKind::Headless
                      ? FrameCounter([&platform] { return platform.FrameCount(); })
                      : FrameCounter()) {}

SoundSystem::SoundSystem(std::unique_ptr<platform::AudioDevice> device,
                         platform::Diagnostics& diagnostics, std::filesystem::path root,
                         FrameCounter frames)
    : device_(std::move(device)),
      diagnostics_(diagnostics),
      root_(std::move(root)),
      frames_(std::move(frames)) {}

// The device is closed here whether or not both releases ran.
SoundSystem::~SoundSystem() { device_->Close(); }

void SoundSystem::NotePlay(base::SoundId soundId) {
  if (frames_) plays_.push_back({frames_(), soundId});
}

void CloseDeviceIfUnused(SoundSystem& sound) {
  if (!sound.deviceReady && sound.music.slots.empty()) sound.Device().Close();
}

}  // namespace vh::sound
