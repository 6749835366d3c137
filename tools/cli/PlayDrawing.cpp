#include "PlayDrawing.h"

#include <string>
#include <string_view>

#include "CliSupport.h"
#include "draw/Present.h"
#include "draw/Surfaces.h"
#include "game/view/GamePictures.h"
#include "platform/PngWriter.h"
#include "scene/StageBackground.h"

namespace vh::cli {

namespace {

constexpr int kColorBits = 32;

}  // namespace

PlayDrawing::PlayDrawing(const base::DataFolder& data, const stage::StageSettings& settings, game::RunMode mode,
                         std::vector<Screenshot> screenshots)
    : dd_(diagnostics_, data.root), drawing_(dd_), screenshots_(std::move(screenshots)) {
  draw::DDInitParams params;
  params.colorBits = kColorBits;
  if (!draw::DDInit(dd_, params) || !game::view::LoadGamePictures(dd_))
    Fail("cannot load the game's pictures from " + (data.root / "bmp").string());
  LoadBackground(data, settings);
  OpenMessageFont();
  drawing_.context.mode = mode;
  drawing_.context.background = &background_;
  drawing_.context.messageFont = fonts_ ? &fonts_->Message() : nullptr;
}

PlayDrawing::~PlayDrawing() {
  fonts_.reset();
  draw::DDReleaseSurface(background_);
  draw::DDRelease(dd_);
}

// The picture by its name, then by its alternative, as the game loads it.
void PlayDrawing::LoadBackground(const base::DataFolder& data, const stage::StageSettings& settings) {
  const std::size_t count = std::size(scene::kBackgroundFiles);
  const auto index = static_cast<std::size_t>(settings.backgroundIndex);
  const scene::BackgroundFiles& files = scene::kBackgroundFiles[index < count ? index : 0];
  for (const char* name : {files.name, files.alternative}) {
    if (draw::CreateSurfaceFromPath(dd_, background_, data.root / "bmp" / name, 0, 0, 0) == draw::kCreateOk) return;
  }
  Fail(std::string("cannot load the background picture ") + files.name);
}

// Messages stay blank without a Japanese face, as in the game.
void PlayDrawing::OpenMessageFont() {
  std::string error;
  fontLibrary_ = platform::FontLibrary::Create(error);
  if (fontLibrary_) fonts_ = draw::SystemFontSet::Create(dd_, *fontLibrary_, {draw::MessageFontDesc()}, error);
}

void PlayDrawing::Draw(const PlayedFrame& frame) {
  if (!drawing_.Draw(frame.flow, frame.frame)) Fail("out of memory for the darkness");
  for (const Screenshot& shot : screenshots_) {
    if (shot.frame != frame.number) continue;
    const std::vector<uint32_t> picture = draw::ComposeFrame(dd_);
    if (!platform::WritePng(shot.file, picture.data(), draw::kScreenWidth, draw::kScreenHeight, draw::kScreenWidth))
      Fail("cannot write " + shot.file.string());
  }
}

}  // namespace vh::cli
