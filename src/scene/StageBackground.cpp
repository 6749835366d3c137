/*
 * Loads a stage's background picture from bmp/ under the data root, choosing the file pair from
 * kBackgroundFiles by the stage's index. LoadStageBackground is the scenes' form, which turns a
 * failure into a debug log line and a failure close request.
 */
#include "scene/StageBackground.h"

#include <span>

#include "base/DataFolder.h"
#include "base/RangeFallbacks.h"
#include "draw/DrawDevice.h"
#include "draw/Surfaces.h"
#include "platform/Diagnostics.h"
#include "stage/StageSettings.h"

namespace vh::scene {

namespace {

bool LoadPicture(draw::DrawDevice& dd, const base::DataFolder& data, draw::SurfaceDesc& target, const char* file) {
  // The target is released before every attempt, so a failed first try leaves it released when the
  // alternative is tried.
  draw::DDReleaseSurface(target);
  return draw::CreateSurfaceFromPath(dd, target, data.root / "bmp" / file, 0, 0, 0) == draw::kCreateOk;
}

}  // namespace

bool LoadBackgroundPicture(draw::DrawDevice& dd, const base::DataFolder& data, base::RangeFallbacks& fallbacks,
                           draw::SurfaceDesc& target, const stage::StageSettings& settings) {
  std::span<const BackgroundFiles> table(kBackgroundFiles);
  // An index outside the table gives the first entry, and the fallback is counted under "the
  // backgrounds".
  const BackgroundFiles& files = base::ElementOrFirst(table, settings.backgroundIndex, fallbacks, "the backgrounds");
  // The alternative file is tried only when the first name fails to load.
  return LoadPicture(dd, data, target, files.name) || LoadPicture(dd, data, target, files.alternative);
}

bool LoadStageBackground(SceneContext& ctx, draw::SurfaceDesc& target,
                         const stage::StageSettings& settings) {
  if (LoadBackgroundPicture(ctx.draw, ctx.data, ctx.rangeFallbacks, target, settings)) return true;
  ctx.diagnostics.DebugLog(kBackgroundFailed);
  ctx.requestClose(CloseReason::kFailure);
  return false;
}

}  // namespace vh::scene
