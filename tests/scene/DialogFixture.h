// A scene context over a temporary data folder for the dialog tests, with
// helpers that fill the frame record and run a file dialog frame from it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "Catalogues.h"
#include "base/DataFolder.h"
#include "base/RangeFallbacks.h"
#include "draw/DrawDevice.h"
#include "input/InputContext.h"
#include "platform/Diagnostics.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "scene/SceneContext.h"
#include "scene/dialogs/FileDialog.h"
#include "sound/SoundSystem.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::scene::test {

// One frame's input. Keys are DirectKey bits held; a press is a frame with
// the key after one without it.
struct Frame {
  uint16_t directions = 0;
  uint16_t buttons = 0;
  uint16_t keys = 0;
  std::string text = {};
  int wheel = 0;
  std::optional<draw::Point> click = {};
};

// The requests the game makes to open a replay and to save one.
inline FileDialogRequest OpenReplay() {
  FileDialogRequest request;
  request.title = "読み込むファイルの選択";
  request.initialFolder = "user_data\\rpl3";
  request.patterns = "rpl3p*;rpl3_*";
  request.filterText = "ReplayFile ( *.rpl3p*;*.rpl3_* )";
  return request;
}

inline FileDialogRequest SaveReplay(std::string proposed = {}) {
  FileDialogRequest request;
  request.kind = FileDialogKind::kSave;
  request.title = "保存先のファイルの選択";
  request.initialFolder = "user_data\\rpl3\\";
  request.patterns = "*.rpl3p432";
  request.filterText = "ReplayFile ( *.rpl3p432 )";
  request.proposedName = std::move(proposed);
  request.defaultExtension = "rpl3p432";
  return request;
}

class DialogFixture : public ::testing::Test {
 protected:
  DialogFixture() {
    std::filesystem::remove_all(data.root);
    std::filesystem::create_directories(data.root / "user_data" / "rpl3");
  }
  ~DialogFixture() override { std::filesystem::remove_all(data.root); }

  void InitDevice(const std::filesystem::path& pictures = {}) {
    dd = std::make_unique<draw::DrawDevice>(diagnostics, pictures.empty() ? data.root : pictures);
    draw::DDInitParams params;
    params.colorBits = 32;
    ASSERT_TRUE(draw::DDInit(*dd, params));
    context = std::make_unique<SceneContext>(SceneContext{*dd, sound, input.frame, input.menuCursor, data, stage,
                                                          palette, globals, frameRate, diagnostics, fallbacks, texts,
                                                          [](CloseReason) {}});
  }

  void SetUp() override { InitDevice(); }
  void TearDown() override { draw::DDRelease(*dd); }

  void Touch(const std::filesystem::path& relative, const std::string& bytes = "x") {
    std::filesystem::create_directories((data.root / relative).parent_path());
    std::ofstream(data.root / relative, std::ios::binary) << bytes;
  }

  // One frame of the dialog with `frame` as the input.
  std::optional<FileDialogResult> Run(FileDialog& dialog, const Frame& frame = {}) {
    Feed(frame);
    return dialog.Update(*context);
  }

  // The frame record as the frame step leaves it before the scene runs.
  void Feed(const Frame& frame) {
    input::FrameInput& in = input.frame;
    in.state.directions = frame.directions;
    in.state.buttons = frame.buttons;
    in.directKeys = frame.keys;
    in.typedText = frame.text;
    in.textInputWanted = false;
    in.dialogOpen = false;
    in.mouse.wheel = frame.wheel;
    in.mouse.leftPressed = frame.click.has_value();
    if (frame.click) {
      in.mouse.x = frame.click->x;
      in.mouse.y = frame.click->y;
    }
  }

  // A key pressed and released: two frames; the answer of the first.
  std::optional<FileDialogResult> Press(FileDialog& dialog, uint16_t key) {
    auto result = Run(dialog, {.keys = key});
    if (!result) Run(dialog);
    return result;
  }

  // Each test and each process its own folder: suites run in parallel.
  base::DataFolder data{std::filesystem::temp_directory_path() /
                            ("vh_file_dialog_" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                             std::to_string(::getpid())),
                        {}};
  platform::RecordingDiagnostics diagnostics;
  std::unique_ptr<draw::DrawDevice> dd;
  sound::SoundSystem sound{std::make_unique<platform::RecordingAudioDevice>(false), diagnostics, data.root};
  input::InputContext input;
  stage::Stage stage;
  stage::Palette palette;
  SceneGlobals globals;
  int frameRate = 60;
  base::RangeFallbacks fallbacks{base::RangeFallbacks::Policy::kCount};
  lang::Catalogue texts = vh::test::SourceCatalogue(lang::Language::kJapanese);
  std::unique_ptr<SceneContext> context;
};

}  // namespace vh::scene::test
