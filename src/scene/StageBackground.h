// The stage's background picture, chosen by its backgroundIndex.
#pragma once

#include "scene/SceneContext.h"

namespace vh::draw {
struct SurfaceDesc;
}
namespace vh::base {
struct DataFolder;
class RangeFallbacks;
}  // namespace vh::base
namespace vh::stage {
struct StageSettings;
}

namespace vh::scene {

// The picture's file name and its alternative, below bmp/.
struct BackgroundFiles {
  const char* name;
  const char* alternative;
};

inline constexpr BackgroundFiles kBackgroundFiles[] = {
    {"背景＿草原.bmp", "Back_Grass.bmp"},   {"背景＿森.bmp", "Back_Forest.bmp"},
    {"背景＿水中.bmp", "Back_Underwater.bmp"}, {"背景＿廃墟.bmp", "Back_Ruin.bmp"},
    {"背景＿宇宙.bmp", "Back_Space.bmp"},   {"背景＿洞窟.bmp", "Back_Cave.bmp"},
    {"背景＿城.bmp", "Back_Castle.bmp"},    {"背景＿闇.bmp", "Back_Dark.bmp"},
    {"背景＿光.bmp", "Back_Light.bmp"},     {"背景＿パズル.bmp", "Back_Puzzle.bmp"},
};

inline constexpr const char* kBackgroundFailed = "背景生成失敗！";

// Loads the stage's background into `target` (released first) from the data
// folder's bmp/, trying the file name and then its alternative; false when
// neither loads. An index outside the table takes the first picture and is
// counted. The game scene, the editor and the command line all load it so.
bool LoadBackgroundPicture(draw::DrawDevice& dd, const base::DataFolder& data, base::RangeFallbacks& fallbacks,
                           draw::SurfaceDesc& target, const stage::StageSettings& settings);

// The scenes' loading: when neither file loads it logs "背景生成失敗！",
// asks the application to close and returns false.
bool LoadStageBackground(SceneContext& ctx, draw::SurfaceDesc& target,
                         const stage::StageSettings& settings);

}  // namespace vh::scene
