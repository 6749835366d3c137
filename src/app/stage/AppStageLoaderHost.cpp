#include "app/stage/AppStageLoaderHost.h"

#include "app/FrameStep.h"
#include "app/WindowEvents.h"
#include "draw/BitmapList.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/Primitives.h"
#include "lang/Catalogue.h"

namespace vh::app {

// Seven 32-pixel glyphs fill the 224 x 32 window exactly.
void AppStageLoaderHost::ShowLoadingNotice() {
  draw::DrawDevice& dd = *app_.display.draw;
  draw::DDClear(dd, dd.BackBuffer, draw::kPalBlack);
  draw::DDDrawWindowText(dd, dd.BackBuffer, {208, 224, 224, 32}, dd.SurfaceTable[draw::kBmpWindow], 1,
                         draw::kPalFrame, dd.SurfaceTable[draw::kBmpFont32], {32, 32},
                         app_.texts.Sjis(lang::TextId::kLoading), 0);
  PresentFrame(app_);
}

// A quit taken here ends the wait; it is posted again so that the main loop
// ends on it too.
bool AppStageLoaderHost::PumpEvent() {
  platform::Event event;
  if (!app_.platform->PollEvent(event)) return true;
  if (const auto exitCode = HandleEvent(app_, event)) {
    app_.platform->PostEvent({platform::EventType::Quit, *exitCode});
    return false;
  }
  return true;
}

void CreateStageLoader(AppState& app) {
  app.run.loaderHost = std::make_unique<AppStageLoaderHost>(app);
  app.run.loader = std::make_unique<stage::StageLoader>(*app.run.loaderHost);
}

}  // namespace vh::app
