// Starts `vormholt --headless` on a copy of the default data folder and checks
// what a user would see: exit codes, Report.txt, message boxes, screenshots.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/InstanceLock.h"
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte; a file that cannot be opened reads as an empty string, so a
// missing Report.txt or stderr file fails the comparison that uses it.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// exitCode stays -1 when the program did not end through a normal exit, for example when a signal
// killed it, so no test that expects 0, 1 or 2 can pass by accident.
struct RunResult {
  int exitCode = -1;
  std::string stderrText;
};

// What a headless run prints on exit when nothing went wrong.
constexpr const char* kCleanExit = "vormholt: out-of-range list indexes: 0\n";

// Every test runs on its own copy of the data folder, in a scratch folder named after the test and
// the process. Tests can damage or rewrite files freely, and TearDown deletes the copy.
class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* game = VH_GAME_DIR;
    root = vh::test::ScratchFolder("vh_e2e_");
    // Clears whatever an interrupted earlier run left behind. A recursive copy with no overwrite
    // option throws when a target file already exists.
    fs::remove_all(root);
    fs::copy(game, root, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root); }

  // The path is relative to the copy. Binary mode writes the text unchanged, which byte contents
  // such as Boot.dat depend on.
  void WriteFile(const fs::path& relative, const std::string& text) {
    std::ofstream(root / relative, std::ios::binary) << text;
  }

  // Runs the program through the shell with --headless and --root pointing at the copy. Its stderr
  // goes to stderr.txt inside the copy and is read back, while stdout is left alone.
  RunResult Run(const std::string& arguments) {
    const fs::path errors = root / "stderr.txt";
    const std::string command = std::string(VH_VORMHOLT) + " --headless --root " +
                                root.string() + " " + arguments + " 2>" + errors.string();
    const int status = std::system(command.c_str());
    RunResult result;
    // Decodes the wait status that std::system returns on POSIX. A normal exit with code 2 gives
    // 2, and a death by signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.stderrText = ReadAll(errors);
    return result;
  }

  fs::path root;
};

// In a script, a line that starts with "#" is a comment, and "30 Escape" presses Escape on frame
// 30. The clean-exit line must be the whole of stderr, so any message box text or fallback notice
// fails the test.
TEST_F(EndToEnd, EscapeEndsThroughTheNormalShutdown) {
  WriteFile("script.txt", "# wait, then press Escape\n30 Escape\n");
  const RunResult result = Run("--script " + (root / "script.txt").string());
  EXPECT_EQ(result.exitCode, 0) << result.stderrText;
  EXPECT_EQ(result.stderrText, kCleanExit) << "no message box and no fall-back on a normal start";
  const std::string report = ReadAll(root / "Report.txt");
  // rfind with a start position of 0 only tries a match at the very beginning, so this is a
  // starts-with test on the report.
  EXPECT_EQ(report.rfind("App : ver 432\nOS : ", 0), 0u) << report;
  EXPECT_NE(report.find("Mode : Window\nBpp : 32\n"), std::string::npos) << report;
  EXPECT_FALSE(fs::exists(root / "EC_Game.txt"));
}

// Holds the instance lock the way a first running copy would. The child must find it taken, exit
// with 1, and leave the existing Report.txt untouched.
TEST_F(EndToEnd, ASecondCopyLeavesTheFirstCopysReportAlone) {
  WriteFile("Report.txt", "the running copy's report\n");
  vh::platform::InstanceLock firstCopy;
  // The child can only be refused if this root and name lead to the same lock it tries to take.
  ASSERT_EQ(firstCopy.Acquire(root, "ゲーム"), vh::platform::InstanceLock::Result::Acquired);
  const RunResult result = Run("--frames 5");
  EXPECT_EQ(result.exitCode, 1);  // the second copy did not start
  EXPECT_EQ(result.stderrText, "二重起動: 既に起動しています\n");
  EXPECT_EQ(ReadAll(root / "Report.txt"), "the running copy's report\n");
}

// Without System.ini the run still exits with 0. The read error appears on stderr, and the report
// shows the defaults in use.
TEST_F(EndToEnd, AMissingSystemIniIsReportedAndDefaultsApply) {
  fs::remove(root / "System.ini");
  const RunResult result = Run("--frames 3");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.stderrText.find("エラー: System.ini の読み込みに失敗しました！"),
            std::string::npos);
  EXPECT_NE(ReadAll(root / "Report.txt").find("Mode : Fullscreen\nBpp : 8\n"), std::string::npos)
      << "the defaults ask for full screen at 8 bits";
}

// With no Boot.dat, the launch dialog runs and its text appears on stderr in headless mode. It
// then writes an eight-byte Boot.dat. The second run writes its own Boot.dat first.
TEST_F(EndToEnd, TheLaunchDialogChoosesTheRendererAndRemembersIt) {
  WriteFile("System.ini", "Direct3D=2\nWindow=1\nBpp=32\nVSync=0\nR=0\nShowFPS=0\nO=0\n");
  fs::create_directories(root / "user_data");
  fs::remove(root / "user_data" / "Boot.dat");
  RunResult result = Run("--frames 2");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.stderrText.find("描画モード: 詳細な設定は環境設定ファイル「System.ini」で行って下さい。"),
            std::string::npos)
      << result.stderrText;
  EXPECT_NE(ReadAll(root / "Report.txt").find("Draw : Direct3D\n"), std::string::npos)
      << "a first start preselects Direct3D";
  const std::string boot = ReadAll(root / "user_data" / "Boot.dat");
  EXPECT_EQ(boot, std::string("\x01\0\0\0\0\0\0\0", 8)) << "draw mode 1, ask again next time";

  // Hidden dialog: the stored choice is used without asking.
  WriteFile("user_data/Boot.dat", std::string("\0\0\0\0\x01\0\0\0", 8));
  result = Run("--frames 2");
  // Comparing for equality, not using find, proves the dialog text did not appear, so the stored
  // choice was used without asking.
  EXPECT_EQ(result.stderrText, kCleanExit);
  EXPECT_NE(ReadAll(root / "Report.txt").find("Draw : DirectDraw\n"), std::string::npos);
}

// --play: a hand-written stage built by vormholt-cli, played to its goal. The
// clear keeps the best score in the stage's side file; the decide press on
// the clear show goes on to the select screen.
TEST_F(EndToEnd, PlayingAStageToItsGoalKeepsItsBestScoreBesideIt) {
  // The command-line tool builds the stage from JSON into user_data/stg3, which is where the
  // best-score side file goal.erc is then expected.
  const fs::path stage = root / "user_data" / "stg3" / "goal.stg3p432";
  const std::string build = std::string(VH_CLI) + " stage build " + VH_TEST_DATA +
                            "/stages/reach-goal.json -o " + stage.string();
  ASSERT_EQ(std::system(build.c_str()), 0);
  // A frame number on its own releases the keys, as in the editor tests' scripts. So Right is held
  // from frame 100 to frame 200, and Z is pressed only on frame 400.
  WriteFile("script.txt",
            "0\n"
            "100 Right  # after the fade-in and the banner: walk over the item to the goal\n"
            "200\n"
            "400 Z      # the clear show has shown the rate: go on\n"
            "401\n");
  const RunResult result =
      Run("--play " + stage.string() + " --script " + (root / "script.txt").string() + " --frames 480");
  EXPECT_EQ(result.exitCode, 0) << result.stderrText;
  EXPECT_EQ(result.stderrText, kCleanExit);
  const std::string best = ReadAll(root / "user_data" / "stg3" / "goal.erc");
  ASSERT_EQ(best.size(), 4u);
  EXPECT_EQ(best, std::string("\x64\0\0\0", 4)) << "the clear rate of 100 is the score";
}

// A stage that cannot be read shows an error, but the run still exits with 0. The clean-exit line
// is searched for rather than compared, because the error text comes before it.
TEST_F(EndToEnd, AStageThatDoesNotLoadIsShownAndTheTitleComesInstead) {
  WriteFile("broken.stg3p432", "not a stage");
  const RunResult result = Run("--play " + (root / "broken.stg3p432").string() + " --frames 5");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.stderrText.find("エラー: "), std::string::npos) << result.stderrText;
  EXPECT_NE(result.stderrText.find(kCleanExit), std::string::npos) << result.stderrText;
}

// Every start that fails after telling the user why ends with status 1, so a
// launcher can tell it from a played game; a start that works ends with 0.
TEST_F(EndToEnd, EveryFailedStartExitsWithOne) {
  // Each case calls SetUp again, which recopies the data folder over a cleared root. It then
  // rebuilds the stage, so the damage from one case never carries into the next.
  const fs::path stage = root / "user_data" / "stg3" / "goal.stg3p432";
  struct Case {
    const char* what;
    std::function<void(const fs::path& root)> damage;
    std::string arguments;
    int exitCode;
  };
  const std::string play = "--play " + stage.string() + " --frames 60";
  // The first case uses the same play arguments with nothing damaged. A status of 1 in the later
  // cases therefore comes from the damage, not from the arguments.
  const Case cases[] = {
      {"nothing wrong", [](const fs::path&) {}, play, 0},
      {"no bmp folder", [](const fs::path& r) { fs::remove_all(r / "bmp"); }, "--frames 60", 1},
      {"a damaged picture of the title",
       [](const fs::path& r) { std::ofstream(r / "bmp" / "Accessory.bmp", std::ios::binary) << "BM broken"; },
       "--frames 60", 1},
      {"a stage background that does not load",
       [](const fs::path& r) {
         // Both background files are removed, so the background can be loaded under neither name.
         fs::remove(r / "bmp" / "背景＿草原.bmp");
         fs::remove(r / "bmp" / "Back_Grass.bmp");
       },
       play, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    const std::string build = std::string(VH_CLI) + " stage build " + VH_TEST_DATA +
                              "/stages/reach-goal.json -o " + stage.string();
    ASSERT_EQ(std::system(build.c_str()), 0);
    c.damage(root);
    const RunResult result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what << "\n" << result.stderrText;
  }
}

// A stage named relative to the data folder is found from any folder; a name
// found nowhere is refused with both places it was looked for.
TEST_F(EndToEnd, APlayedFileIsFoundInTheDataFolderToo) {
  // The file is not a valid stage, so the error message proves it was found under the data folder
  // and read. A name found nowhere exits with 2 and lists the current folder's path first and the
  // root's path second.
  WriteFile("user_data/stg3/mine.stg3p432", "not a stage");
  RunResult result = Run("--play user_data/stg3/mine.stg3p432 --frames 5");
  EXPECT_EQ(result.exitCode, 0) << result.stderrText;
  EXPECT_NE(result.stderrText.find("エラー: "), std::string::npos) << "the file was found and read";
  result = Run("--play user_data/stg3/none.stg3p432 --frames 5");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.stderrText.find("vormholt: --play: user_data/stg3/none.stg3p432 does not exist (looked for " +
                                   (fs::current_path() / "user_data/stg3/none.stg3p432").string() + " and " +
                                   (root / "user_data/stg3/none.stg3p432").string() + ")"),
            std::string::npos)
      << result.stderrText;
}

// Decodes a screenshot into XRGB pixels (alpha dropped).
std::vector<uint32_t> LoadPicture(const fs::path& file) {
  // Asking stbi_load for 3 channels gives RGB bytes, which are packed as 0xRRGGBB. For example,
  // bytes 0x12, 0x34, 0x56 become 0x123456. An undecodable file returns an empty vector, which the
  // callers' size assertions catch.
  int width = 0, height = 0, channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
  std::vector<uint32_t> pixels;
  if (data == nullptr) return pixels;
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(uint32_t{data[i * 3]} << 16 | uint32_t{data[i * 3 + 1]} << 8 | data[i * 3 + 2]);
  }
  stbi_image_free(data);
  return pixels;
}

// --replay: the attempt that vormholt-cli play --record saved plays back the
// way the game played it: the same picture between the status bar, whose
// texts differ between a played stage and a replay, and the replay's hint
// at the bottom.
TEST_F(EndToEnd, AReplayShowsThePlayItRecorded) {
  // The command-line tool builds the stage, then plays it with the script and no drawing while
  // recording the replay. The program then plays the stage and plays the replay, taking a
  // screenshot at frame 690 in each run.
  const fs::path stage = root / "user_data" / "stg3" / "alive.stg3p432";
  const fs::path replay = root / "user_data" / "rpl3" / "alive_00.rpl3p432";
  const std::string script = std::string(VH_TEST_DATA) + "/golden/characters-alive.script";
  const std::string cli = std::string(VH_CLI);
  ASSERT_EQ(std::system((cli + " stage build " + VH_TEST_DATA + "/golden/characters-alive.json -o " +
                         stage.string()).c_str()), 0);
  ASSERT_EQ(std::system((cli + " play " + stage.string() + " --root " + root.string() + " --script " + script +
                         " --frames 700 --no-draw --record " + replay.string() + " >/dev/null").c_str()), 0);
  const fs::path played = root / "played.png", replayed = root / "replayed.png";
  RunResult result = Run("--play " + stage.string() + " --script " + script + " --frames 700 --screenshot 690:" +
                         played.string());
  ASSERT_EQ(result.exitCode, 0) << result.stderrText;
  result = Run("--replay " + replay.string() + " --frames 700 --screenshot 690:" + replayed.string());
  ASSERT_EQ(result.exitCode, 0) << result.stderrText;
  EXPECT_EQ(result.stderrText, kCleanExit);

  const std::vector<uint32_t> a = LoadPicture(played), b = LoadPicture(replayed);
  ASSERT_EQ(a.size(), 640u * 480u);
  ASSERT_EQ(b.size(), a.size());
  // Pixel offsets are y * 640, so statusBarEnd is 15360 (rows 0 to 23) and hintStart is 286720
  // (rows 448 to 479). Only rows 24 to 447 must match exactly.
  const size_t statusBarEnd = 24 * 640, hintStart = 448 * 640;
  EXPECT_TRUE(std::equal(a.begin() + statusBarEnd, a.begin() + hintStart, b.begin() + statusBarEnd));
  EXPECT_FALSE(std::equal(a.begin(), a.begin() + statusBarEnd, b.begin())) << "the status bars differ";
  EXPECT_FALSE(std::equal(a.begin() + hintStart, a.end(), b.begin() + hintStart)) << "the replay's hint";
}

// Takes a screenshot at frame 30 with ShowFPS=1 and another with ShowFPS=2. They must differ only
// inside x ≥ 584, 460 ≤ y < 476, and by more than 20 pixels there.
TEST_F(EndToEnd, TheFpsTextShowsOnlyWhenShowFpsIsExactlyOne) {
  std::vector<std::vector<uint32_t>> shots;
  for (int showFps : {1, 2}) {
    WriteFile("System.ini", "Direct3D=1\nWindow=1\nBpp=32\nVSync=0\nR=0\nShowFPS=" +
                                std::to_string(showFps) + "\nObjectCompat=0\n");
    const fs::path shot = root / ("fps" + std::to_string(showFps) + ".png");
    const RunResult result = Run("--frames 40 --screenshot 30:" + shot.string());
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;
    shots.push_back(LoadPicture(shot));
    ASSERT_EQ(shots.back().size(), 640u * 480u);
  }
  int differing = 0, differingOutside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (shots[0][y * 640 + x] == shots[1][y * 640 + x]) continue;
      const bool inFpsArea = x >= 584 && y >= 460 && y < 476;
      // The ternary picks which counter to bump from where the differing pixel lies. A pixel
      // outside the box, such as (0, 0), counts against the test.
      ++(inFpsArea ? differing : differingOutside);
    }
  }
  EXPECT_GT(differing, 20) << "the FPS text is drawn at (584, 460)";
  EXPECT_EQ(differingOutside, 0);
}

}  // namespace
