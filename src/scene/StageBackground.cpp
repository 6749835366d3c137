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

bool LoadPicture(SceneContext& ctx, draw::SurfaceDesc& target, const char* file) {
  draw::DDReleaseSurface(target);
  const auto path = ctx.data.root / "bmp" / file;
  return draw::CreateSurfaceFromPath(ctx.draw, target, path, 0, 0, 0) == draw::kCreateOk;
}

}  // namespace

bool LoadStageBackground(SceneContext& ctx, draw::SurfaceDesc& target,
                         const stage::StageSettings& settings) {
  std::span<const BackgroundFiles> table(kBackgroundFiles);
  const BackgroundFiles& files =
      base::ElementOrFirst(table, settings.backgroundIndex, ctx.rangeFallbacks, "the backgrounds");
  if (LoadPicture(ctx, target, files.name) || LoadPicture(ctx, target, files.alternative))
    return true;
  ctx.diagnostics.DebugLog(kBackgroundFailed);
  ctx.requestClose(CloseReason::kFailure);
  return false;
}

}  // namespace vh::scene
