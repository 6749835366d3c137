/*
 * Tests that InstanceLock grants each name in a folder to one holder at a time. Acquire creates
 * "<name>.lock" in the folder, and a second Acquire of the same name gets AlreadyRunning until the
 * holder is destroyed. A moved lock keeps its hold. Each test works in a fresh temporary folder
 * that SetUp creates and TearDown removes.
 */
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <string>

namespace vh::platform {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each case in its own process at the same time, so each needs its own folder.
    dir_ = fs::temp_directory_path() /
           ("vh_lock_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(InstanceLockTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  {
    InstanceLock first;
    ASSERT_EQ(first.Acquire(dir_, "ゲーム"), InstanceLock::Result::Acquired);
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(fs::exists(dir_ / "ゲーム.lock"));

    InstanceLock second;
    EXPECT_EQ(second.Acquire(dir_, "ゲーム"), InstanceLock::Result::AlreadyRunning);
    EXPECT_FALSE(second.Held());

    // Another name is another lock.
    InstanceLock other;
    EXPECT_EQ(other.Acquire(dir_, "other"), InstanceLock::Result::Acquired);
  }
  // first, second and other were destroyed at the closing brace, which released the name, so a new
  // holder gets Acquired.
  InstanceLock again;
  EXPECT_EQ(again.Acquire(dir_, "ゲーム"), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, MovedLockStaysHeld) {
  InstanceLock first;
  ASSERT_EQ(first.Acquire(dir_, "moved"), InstanceLock::Result::Acquired);
  // The probe being refused below shows that moving the lock did not release the hold.
  InstanceLock moved(std::move(first));
  EXPECT_TRUE(moved.Held());
  InstanceLock probe;
  EXPECT_EQ(probe.Acquire(dir_, "moved"), InstanceLock::Result::AlreadyRunning);
}

TEST_F(InstanceLockTest, NameCannotLeaveTheFolder) {
  InstanceLock lock;
  // Each '/' becomes '_' in the file name, so "../escape/x" yields ".._escape_x.lock" inside dir_
  // rather than a path outside it.
  ASSERT_EQ(lock.Acquire(dir_, "../escape/x"), InstanceLock::Result::Acquired);
  EXPECT_TRUE(fs::exists(dir_ / ".._escape_x.lock"));
}

TEST_F(InstanceLockTest, MissingFolderIsAnError) {
  InstanceLock lock;
  // A folder that does not exist gives Error rather than creating it, and nothing is held
  // afterwards.
  EXPECT_EQ(lock.Acquire(dir_ / "missing", "ゲーム"), InstanceLock::Result::Error);
  EXPECT_FALSE(lock.Held());
}

}  // namespace
}  // namespace vh::platform
