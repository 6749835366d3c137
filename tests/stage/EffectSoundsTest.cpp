#include "stage/EffectSounds.h"

#include <gtest/gtest.h>

namespace vh::stage {
namespace {

TEST(EffectSoundId, MapsSettingsAndRefusesOthers) {
  // Setting 0 previews the cursor tick; the others play an item's sound.
  const int expected[] = {0, 4, 24, 25, 26, 19, 20, 21, 22, 23, 9, 30, 27, 28, 29, 18, 3};
  for (int setting = 0; setting <= 16; ++setting) {
    const auto id = EffectSoundId(setting);
    ASSERT_TRUE(id.has_value()) << setting;
    EXPECT_EQ(base::SoundIndex(*id), expected[setting]) << setting;
  }
  EXPECT_FALSE(EffectSoundId(-1).has_value());
  EXPECT_FALSE(EffectSoundId(17).has_value());
}

}  // namespace
}  // namespace vh::stage
