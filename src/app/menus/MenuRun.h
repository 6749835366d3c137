// What the title and select menus reach beyond the scene context: the
// construction and record files, the rows they remember, and the ways into
// the game, which load a stage and set up the run.
#pragma once

#include <filesystem>
#include <functional>

#include "app/menus/MenuMemory.h"
#include "scene/dialogs/FileChooser.h"
#include "stage/ConstructionConfig.h"
#include "stage/RecordTable.h"

namespace vh::app {

struct MenuRun {
  const stage::ConstructionConfig& construction;
  const stage::RecordTable& record;
  MenuMemory& memory;
  bool& testPlay;  // the editor's test play; the select screen ends it
  // Each loads its stage as the current one and sets up the run; false (with
  // the reason already shown where there is one) when it did not load.
  std::function<bool(int world)> startWorld;
  std::function<bool(int stage)> startHellStage;
  std::function<bool(const std::filesystem::path& file)> startUserFile;
  std::function<bool(const std::filesystem::path& file)> startReplay;
  std::function<void()> prepareEditor;
  scene::FileChooser chooseFile;  // null: no dialog, a choice counts as cancelled
};

}  // namespace vh::app
