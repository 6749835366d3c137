/*
 * Sets up a headless 32-bit drawing device with the game's pictures and message font, loads each
 * stage's background when it is entered, and draws every played frame, saving screenshots on the
 * frames that ask for them. The destructor frees the font set before the background surface and
 * the device.
 */
#include "PlayDrawing.h"

#include <string>

#include "CliSupport.h"
#include "draw/Present.h"
#include "draw/Surfaces.h"
#include "game/view/GamePictures.h"
#include "scene/StageBackground.h"

namespace vh::cli {

namespace {

constexpr int kColorBits = 32;

}  // namespace

PlayDrawing::PlayDrawing(const base::DataFolder& data, game::RunMode mode,
                         std::vector<draw::ScreenshotRequest> screenshots, lang::Language language)
    : data_(data), texts_(LoadTexts(data.root, language)), dd_(diagnostics_, data.root), drawing_(dd_, texts_), screenshots_(std::move(screenshots)) {
  draw::DDInitParams params;
  params.colorBits = kColorBits;
  if (!draw::DDInit(dd_, params) || !game::view::LoadGamePictures(dd_))
    Fail("cannot load the game's pictures from " + (data.root / "bmp").string());
  OpenMessageFont();
  drawing_.context.mode = mode;
  drawing_.context.background = &background_;
  // Without a font set the message font stays null, and messages stay blank.
  drawing_.context.messageFont = fonts_ ? &fonts_->Message() : nullptr;
}

PlayDrawing::~PlayDrawing() {
  // The fonts were created on dd_, so they go before the device is released.
  fonts_.reset();
  draw::DDReleaseSurface(background_);
  draw::DDRelease(dd_);
}

void PlayDrawing::EnterStage(const stage::StageSettings& settings, int32_t bestScore) {
  if (!scene::LoadBackgroundPicture(dd_, data_, rangeFallbacks_, background_, settings))
    Fail("cannot load the stage's background picture from " + (data_.root / "bmp").string());
  drawing_.context.bestScore = bestScore;
}

// Messages stay blank without a Japanese face, as in the game.
void PlayDrawing::OpenMessageFont() {
  std::string error;
  fontLibrary_ = platform::FontLibrary::Create(error);
  // A failure in either step leaves fonts_ null; the error text is not shown.
  if (fontLibrary_) fonts_ = draw::SystemFontSet::Create(dd_, *fontLibrary_, {draw::MessageFontDesc()}, error);
}

void PlayDrawing::Draw(const PlayedFrame& frame) {
  if (!drawing_.Draw(frame.flow, frame.frame)) Fail("out of memory for the darkness");
  // Checked first, so frames without a request skip composing the picture.
  if (!draw::ScreenshotDue(screenshots_, frame.number)) return;
  // Each path returned is a screenshot that could not be saved; the first one ends the command.
  for (const std::filesystem::path& file : draw::SaveScreenshots(screenshots_, frame.number, draw::ComposeFrame(dd_)))
    Fail("cannot write " + file.string());
}

}  // namespace vh::cli
