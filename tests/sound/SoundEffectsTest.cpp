/*
 * Tests the sound-effect context built over a recording audio device. Each test writes wave files
 * into a temporary data folder and calls DS_Init. It then loads groups with DSCreateBufferGroup or
 * DSCreateBufferGropeFromFile and drives PlaySound, SetSoundVolume and ReleaseSound. Finally it
 * compares the device's recorded calls and the diagnostics lines with exact expected sequences.
 * The fixture gives the device to the SoundSystem but keeps a raw pointer so it can read buffers
 * and calls afterwards, and time moves when a test assigns to frame. Without output, the same
 * calls touch neither the device nor the disk and only record plays with their frame.
 */
#include "sound/SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/RecordingAudioDevice.h"
#include "sound/SoundFiles.h"

namespace vh::sound {
namespace {

using base::SoundId;
using base::SoundIndex;
using platform::AudioCall;
using platform::AudioOp;
using test::Bytes;

// A data folder, a recording device with output, and the sound context over them.
class SoundEffectsTest : public ::testing::Test {
 protected:
  // The device is made before ownership moves so its pointer can be kept; that pointer stays valid
  // only while sound is alive. hasOutput false builds the silent variant used by SilentSoundTest.
  explicit SoundEffectsTest(bool hasOutput = true) {
    auto owned = std::make_unique<platform::RecordingAudioDevice>(hasOutput);
    device = owned.get();
    // The clock lambda reads frame each time it is called, so a later assignment to frame changes
    // the frame stamped on later plays.
    sound = std::make_unique<SoundSystem>(std::move(owned), diagnostics, folder.Path(),
                                          [this] { return frame; });
  }

  std::filesystem::path WavePath(const char* name) {
    // u8path makes the non-ASCII wave names be taken as UTF-8 on every platform.
    return folder.Path() / "wave" / std::filesystem::u8path(name);
  }
  // Every table file, each with different samples so the order can be checked.
  void WriteAllTableFiles() {
    for (int id = 0; id < kSoundGroupCount; ++id) {
      std::string name = kSoundTable[id].fileName;
      // Table names carry a folder prefix before a backslash, and only the part after it names the
      // file on disk. With no backslash, npos + 1 wraps to 0 and the whole name is kept.
      name = name.substr(name.find('\\') + 1);
      // File id holds ten samples all equal to id, so a buffer's contents show which file it came
      // from; group 3 is ten bytes of 3.
      test::WriteFile(WavePath(name.c_str()), test::PcmWave(Bytes(10, static_cast<uint8_t>(id))));
    }
  }
  std::vector<AudioCall> Calls(AudioOp op) const {
    std::vector<AudioCall> out;
    // Keeps the device's recording order, so tests can compare exact call sequences for one
    // operation.
    std::copy_if(device->calls.begin(), device->calls.end(), std::back_inserter(out),
                 [op](const AudioCall& c) { return c.op == op; });
    return out;
  }

  test::TempFolder folder{"effects"};
  platform::RecordingDiagnostics diagnostics;
  platform::RecordingAudioDevice* device = nullptr;
  std::unique_ptr<SoundSystem> sound;
  // Value the clock lambda returns; tests assign it to set the frame of the plays that follow.
  uint64_t frame = 0;
};

// Each group must hold one buffer whose samples equal its own index, so a crossed mapping between
// table and files fails here; a clean load writes no debug line.
TEST_F(SoundEffectsTest, LoadsEveryGroupInTableOrder) {
  WriteAllTableFiles();
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  ASSERT_TRUE(DSCreateBufferGroup(*sound));
  for (int id = 0; id < kSoundGroupCount; ++id) {
    const SoundGroup& group = sound->groups[id];
    ASSERT_EQ(group.buffers.size(), 1u) << id;
    EXPECT_EQ(group.name, kSoundTable[id].fileName);
    EXPECT_EQ(device->buffers[group.buffers[0]], Bytes(10, static_cast<uint8_t>(id))) << id;
  }
  EXPECT_TRUE(diagnostics.debugLines.empty());
}

TEST_F(SoundEffectsTest, StopsAtFirstBrokenFileAndSkipsLoadedGroups) {
  WriteAllTableFiles();
  // An empty data chunk makes the jump file fail at buffer creation. Loading stops there, so
  // sword, which comes before jump, is loaded and scream, which comes after, stays empty. Two
  // lines are logged: the file's line first, then the group-level one.
  test::WriteFile(WavePath("ジャンプ.wav"), test::PcmWave({}) /* no samples */);
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  EXPECT_FALSE(DSCreateBufferGroup(*sound));
  EXPECT_EQ(sound->groups[SoundIndex(SoundId::kSword)].buffers.size(), 1u);
  EXPECT_TRUE(sound->groups[SoundIndex(SoundId::kJump)].buffers.empty());
  EXPECT_TRUE(sound->groups[SoundIndex(SoundId::kScream)].buffers.empty());
  EXPECT_EQ(diagnostics.debugLines,
            (std::vector<std::string>{"wave\\ジャンプ.wav生成失敗！", "DSCreateBufferGropeFromFile失敗！"}));

  // Mended, a second pass loads only what is missing.
  test::WriteFile(WavePath("ジャンプ.wav"), test::PcmWave({1, 2}));
  const size_t buffersBefore = device->buffers.size();
  ASSERT_TRUE(DSCreateBufferGroup(*sound));
  // Only jump and the groups after it get new buffers, one each: kSoundGroupCount minus jump's
  // index. Groups that already hold buffers are skipped, not loaded again.
  EXPECT_EQ(device->buffers.size(), buffersBefore + (kSoundGroupCount - SoundIndex(SoundId::kJump)));
}

// One way a single-file load can fail: the bytes written, the buffers requested, how many device
// creates and duplicates to refuse, the debug-line suffix, and a fragment the last report must
// contain.
struct LoadFailure {
  const char* name;
  Bytes file;  // empty = no file at all
  int bufferCount;
  int failCreates, failDuplicates;
  const char* line;    // the error line, after the file name
  const char* reason;  // part of the report line that explains it
};

class LoadFailures : public SoundEffectsTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailures, ReportTheFileAndLeaveTheGroupEmpty) {
  const LoadFailure& c = GetParam();
  // An empty file field means nothing is written, which gives the missing-file case.
  if (!c.file.empty()) test::WriteFile(WavePath("決定.wav"), c.file);
  device->failCreates = c.failCreates;
  device->failDuplicates = c.failDuplicates;
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  SoundGroup& group = sound->groups[SoundIndex(SoundId::kDecide)];
  // The group is loaded directly with volume 0. Every case must return false, leave the group
  // empty and log exactly one line naming the file.
  EXPECT_FALSE(DSCreateBufferGropeFromFile(*sound, group, "wave\\決定.wav", c.bufferCount, 0));
  EXPECT_TRUE(group.buffers.empty());
  EXPECT_EQ(diagnostics.debugLines, std::vector<std::string>{std::string("wave\\決定.wav") + c.line});
  ASSERT_FALSE(diagnostics.reports.empty());
  EXPECT_NE(diagnostics.reports.back().find(c.reason), std::string::npos) << diagnostics.reports.back();
  // Nothing half-made is left behind.
  EXPECT_TRUE(std::all_of(device->buffers.begin(), device->buffers.end(),
                          [](const Bytes& b) { return b.empty(); }));
}

// Fifty samples in a plain PCM file, used where the failure must come from the device or the
// buffer count rather than from the file.
const Bytes kGood = test::PcmWave(Bytes(50, 0x90));

// The first four cases fail while reading the file and share one suffix, and the next three fail
// at creation and share another. The last two fail on a refused duplicate and on a buffer count of
// 0. The name lambda turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailures,
    ::testing::Values(
        LoadFailure{"Missing", {}, 1, 0, 0, "読み込み失敗！", "cannot open"},
        LoadFailure{"Junk", Bytes(300, 0x33), 1, 0, 0, "読み込み失敗！", "not a RIFF WAVE"},
        LoadFailure{"NotPcm",
                    test::RiffWave(test::Concat({test::Chunk("fmt ", test::FormatBody(0x55, 1, 22050, 0)),
                                                 test::Chunk("data", Bytes(8, 1))})),
                    1, 0, 0, "読み込み失敗！", "not plain PCM"},
        LoadFailure{"LargeFormat",
                    test::RiffWave(test::Concat({test::Chunk("fmt ", test::FormatBody(1, 1, 22050, 8, 22)),
                                                 test::Chunk("data", Bytes(8, 1))})),
                    1, 0, 0, "読み込み失敗！", "larger than 18"},
        LoadFailure{"UnplayableBits", test::PcmWave(Bytes(12, 1), 22050, 1, 24), 1, 0, 0, "生成失敗！",
                    "unplayable"},
        LoadFailure{"ZeroRate", test::PcmWave(Bytes(12, 1), 0), 1, 0, 0, "生成失敗！", "unplayable"},
        LoadFailure{"DeviceRefuses", kGood, 1, 1, 0, "生成失敗！", "refused"},
        LoadFailure{"DuplicateRefused", kGood, 3, 0, 1, "のメモリ共用バッファの生成失敗！", "refused"},
        LoadFailure{"NoBuffers", kGood, 0, 0, 0, "のメモリ確保失敗！", "buffer count 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundEffectsTest, GroupsRotateThroughBuffersAndRestartEachOne) {
  test::WriteFile(WavePath("決定.wav"), kGood);
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  SoundGroup& rotating = sound->groups[SoundIndex(SoundId::kDecide)];
  // Three buffers: the first is created from the file and the other two are duplicates of it.
  ASSERT_TRUE(DSCreateBufferGropeFromFile(*sound, rotating, "wave\\決定.wav", 3, 0));
  SoundGroup& single = sound->groups[SoundIndex(SoundId::kCursor)];
  ASSERT_TRUE(DSCreateBufferGropeFromFile(*sound, single, "wave\\決定.wav", 1, 0));
  // Duplicates share the first buffer's samples.
  EXPECT_EQ(device->buffers[rotating.buffers[2]], device->buffers[rotating.buffers[0]]);

  // Four plays on three buffers cycle b0, b1, b2, then wrap back to b0.
  for (int i = 0; i < 4; ++i) PlaySound(*sound, SoundId::kDecide);
  PlaySound(*sound, SoundId::kCursor);
  // A one-buffer group always plays that buffer. The looping flag shows up as 1 in the recorded
  // call, while the default play records 0.
  PlaySound(*sound, SoundId::kCursor, platform::kPlayLooping);
  const auto& b = rotating.buffers;
  const auto s = single.buffers[0];
  EXPECT_EQ(Calls(AudioOp::PlayBuffer),
            (std::vector<AudioCall>{{AudioOp::PlayBuffer, b[0], 0},
                                    {AudioOp::PlayBuffer, b[1], 0},
                                    {AudioOp::PlayBuffer, b[2], 0},
                                    {AudioOp::PlayBuffer, b[0], 0},
                                    {AudioOp::PlayBuffer, s, 0},
                                    {AudioOp::PlayBuffer, s, 1}}));
}

TEST_F(SoundEffectsTest, VolumesAreSetAddedAndClamped) {
  test::WriteFile(WavePath("決定.wav"), kGood);
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  SoundGroup& group = sound->groups[SoundIndex(SoundId::kDecide)];
  // Creation already sets -300 on both buffers, and these two calls head the expected list.
  ASSERT_TRUE(DSCreateBufferGropeFromFile(*sound, group, "wave\\決定.wav", 2, -300));
  const auto b0 = group.buffers[0];
  const auto b1 = group.buffers[1];
  SetSoundVolume(*sound, SoundId::kDecide, 1, -500, true);    // -300 - 500
  SetSoundVolume(*sound, SoundId::kDecide, 0, -9000, true);   // -9300
  // -9300 - 2000 = -11300, which is clamped to the floor of -10000.
  SetSoundVolume(*sound, SoundId::kDecide, 0, -2000, true);   // below -10000
  // With false the value replaces the old one, and 4000 is clamped to 0.
  SetSoundVolume(*sound, SoundId::kDecide, 1, 4000, false);   // above 0
  SetSoundVolume(*sound, SoundId::kDecide, 1, -1200, false);
  // The group has only buffers 0 and 1, so this makes no device call and logs the single
  // out-of-range line.
  SetSoundVolume(*sound, SoundId::kDecide, 2, 0, false);      // no buffer 2
  EXPECT_EQ(Calls(AudioOp::SetVolume),
            (std::vector<AudioCall>{{AudioOp::SetVolume, b0, -300},
                                    {AudioOp::SetVolume, b1, -300},
                                    {AudioOp::SetVolume, b1, -800},
                                    {AudioOp::SetVolume, b0, -9300},
                                    {AudioOp::SetVolume, b0, -10000},
                                    {AudioOp::SetVolume, b1, 0},
                                    {AudioOp::SetVolume, b1, -1200}}));
  EXPECT_EQ(diagnostics.debugLines, std::vector<std::string>{kOutOfRangeLine});
}

TEST(MixerVolume, FollowsTheDecibelLawWithinItsRange) {
  // The pairs map hundredths of a decibel to a 0..128 mixer level. -600 gives 128·10^(-0.3) ≈
  // 64.2, so 64. -2000 gives 12.8, which rounds to 13. -100 gives ≈ 114.1, so 114. Values above 0
  // clamp to 128, and -10000 or lower gives 0.
  const std::pair<int, int> cases[] = {{0, 128},      {-600, 64},  {-2000, 13}, {-4000, 1},
                                       {-10000, 0},   {-20000, 0}, {500, 128},  {-100, 114}};
  for (const auto& [hundredths, expected] : cases) {
    EXPECT_EQ(platform::MixerVolume(hundredths), expected) << hundredths;
  }
}

TEST_F(SoundEffectsTest, OutOfRangeIdsPlayNothing) {
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  // -1 and kSoundGroupCount fall outside the table and each log the out-of-range line. Jump is in
  // range but has no buffers, so it plays nothing and logs nothing.
  PlaySound(*sound, static_cast<SoundId>(-1));
  PlaySound(*sound, static_cast<SoundId>(kSoundGroupCount));
  PlaySound(*sound, SoundId::kJump);  // loaded nothing
  EXPECT_TRUE(Calls(AudioOp::PlayBuffer).empty());
  EXPECT_EQ(diagnostics.debugLines, (std::vector<std::string>{kOutOfRangeLine, kOutOfRangeLine}));
}

TEST_F(SoundEffectsTest, ReleaseFreesEveryBufferAndClosesTheDevice) {
  WriteAllTableFiles();
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  ASSERT_TRUE(DSCreateBufferGroup(*sound));
  ReleaseSound(*sound);
  // Each table group loaded one buffer, so one release per group means every buffer was freed
  // once.
  EXPECT_EQ(Calls(AudioOp::ReleaseBuffer).size(), static_cast<size_t>(kSoundGroupCount));
  EXPECT_FALSE(device->IsOpen());
  // After release the device is closed, and a play makes no call.
  PlaySound(*sound, SoundId::kDecide);
  EXPECT_TRUE(Calls(AudioOp::PlayBuffer).empty());
}

class SilentSoundTest : public SoundEffectsTest {
 protected:
  // Builds the fixture with a device that has no output.
  SilentSoundTest() : SoundEffectsTest(false) {}
};

TEST_F(SilentSoundTest, WithoutOutputEverythingIsANoOpAndPlaysAreRecorded) {
  ASSERT_TRUE(DS_Init(*sound, 22050, 8, 1));
  // DS_Init still reports success but leaves deviceReady false, with one report explaining why.
  EXPECT_FALSE(sound->deviceReady);
  ASSERT_EQ(diagnostics.reports.size(), 1u);
  EXPECT_NE(diagnostics.reports[0].find("no audio output"), std::string::npos);
  // No file exists, yet loading succeeds without touching the disk.
  EXPECT_TRUE(DSCreateBufferGroup(*sound));
  frame = 12;
  PlaySound(*sound, SoundId::kDecide);
  PlaySound(*sound, SoundId::kJump);
  frame = 40;
  PlaySound(*sound, SoundId::kDecide);
  SetSoundVolume(*sound, SoundId::kDecide, 0, -100, false);
  ReleaseSound(*sound);
  EXPECT_TRUE(device->calls.empty());
  EXPECT_TRUE(diagnostics.debugLines.empty());
  // Only plays are recorded, each with the frame current at the call: 12, 12, then 40. The volume
  // change and the release leave no record.
  EXPECT_EQ(sound->Plays(),
            (std::vector<SoundPlay>{{12, SoundId::kDecide}, {12, SoundId::kJump}, {40, SoundId::kDecide}}));
}

// The application's way: the context built on a headless platform.
TEST(HeadlessSound, RecordsEachPlayWithTheFrameItBelongsTo) {
  std::string error;
  platform::PlatformOptions options;
  options.kind = platform::BackendKind::Headless;
  auto platform = platform::CreatePlatform(options, error);
  ASSERT_TRUE(platform) << error;
  platform::RecordingDiagnostics diagnostics;
  test::TempFolder folder("headless");
  // Here the context is built from a platform instead of a device, and the frame for each play
  // comes from that platform.
  SoundSystem sound(*platform, diagnostics, folder.Path());
  ASSERT_TRUE(DS_Init(sound, 22050, 8, 1));
  EXPECT_FALSE(sound.deviceReady);
  ASSERT_TRUE(DSCreateBufferGroup(sound));

  // A blank full-size picture. The expectations show each Present advancing the play frame by one,
  // from 0 to 2.
  const std::vector<uint32_t> picture(platform::kPictureWidth * platform::kPictureHeight);
  PlaySound(sound, SoundId::kCursor);
  platform->Present(picture.data());
  platform->Present(picture.data());
  PlaySound(sound, SoundId::kDecide);
  PlaySound(sound, SoundId::kJump);
  EXPECT_EQ(sound.Plays(), (std::vector<SoundPlay>{{0, SoundId::kCursor}, {2, SoundId::kDecide}, {2, SoundId::kJump}}));
}

}  // namespace
}  // namespace vh::sound
