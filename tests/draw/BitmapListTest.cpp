/*
 * Checks the slot table that MakeBitmapList returns. Each slot has a file name. A variant slot
 * points at a plain base slot with the same file, and each character sheet has four slots with the
 * expected mirror and memory flags. Some pictures are drawn without a colour key, and the two work
 * surfaces are set up alike. Each test builds its own list, so the tests do not depend on each
 * other.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "draw/BitmapList.h"

namespace vh::draw::test {
namespace {

TEST(BitmapList, EverySlotIsFilledAndVariantsShowTheirBase) {
  const BitmapList list = MakeBitmapList();
  // Walks every id from 0 to kSlotCount - 1. SCOPED_TRACE shows which slot failed.
  for (int id = 0; id < kSlotCount; ++id) {
    SCOPED_TRACE(id);
    const BitmapListEntry& e = list[id];
    ASSERT_FALSE(e.fileName.empty());
    EXPECT_EQ(e.transmitTable, 0);
    EXPECT_EQ(e.optional, 0);
    // A slot that is not a variant must have no base, marked by -1.
    if (!e.variant) {
      EXPECT_EQ(e.baseSlot, -1);
      continue;
    }
    ASSERT_GE(e.baseSlot, 0);
    ASSERT_LT(e.baseSlot, kSlotCount);
    const BitmapListEntry& base = list[e.baseSlot];
    // The base must itself be plain, so a variant is always one step from the slot that owns the
    // file.
    EXPECT_EQ(base.variant, 0);
    EXPECT_EQ(base.fileName, e.fileName);
    EXPECT_EQ(e.colorKey, 1);
    // A variant is either a system-memory copy or a mirrored copy with 32-pixel cells.
    EXPECT_TRUE(e.systemMemory == 1 || e.mirrorCellWidth == 32);
  }
}

// Each character sheet has four slots: plain, mirrored, and both again from
// system memory.
TEST(BitmapList, CharacterSlotsShareTheirSheet) {
  const BitmapList list = MakeBitmapList();
  struct Family {
    int plain, mirror, system, mirrorSystem;
  } families[] = {
      {kBmpCharacter1, kBmpCharacter1Mirror, kBmpCharacter1System, kBmpCharacter1MirrorSystem},
      {kBmpCharacter2, kBmpCharacter2Mirror, kBmpCharacter2System, kBmpCharacter2MirrorSystem},
      {kBmpCharacter3, kBmpCharacter3Mirror, kBmpCharacter3System, kBmpCharacter3MirrorSystem},
      {kBmpCharacter4, kBmpCharacter4Mirror, kBmpCharacter4System, kBmpCharacter4MirrorSystem},
  };
  for (size_t i = 0; i < std::size(families); ++i) {
    const Family& f = families[i];
    SCOPED_TRACE(f.plain);
    // The sheets are numbered from 1, hence i + 1, and the path is written with a backslash.
    EXPECT_EQ(list[f.plain].fileName, "bmp\\Character" + std::to_string(i + 1) + ".bmp");
    // The mirror, system and mirror-system slots all name the plain slot as their base.
    for (const int id : {f.mirror, f.system, f.mirrorSystem}) EXPECT_EQ(list[id].baseSlot, f.plain);
    for (const int id : {f.mirror, f.mirrorSystem}) EXPECT_EQ(list[id].mirrorCellWidth, 32);
    EXPECT_EQ(list[f.system].mirrorCellWidth, 0);
    for (const int id : {f.system, f.mirrorSystem}) EXPECT_EQ(list[id].systemMemory, 1);
    EXPECT_EQ(list[f.mirror].systemMemory, 0);
  }
  EXPECT_EQ(list[kBmpShotSystem].baseSlot, kBmpShot);
  EXPECT_EQ(list[kBmpItemSystem].baseSlot, kBmpItem);
}

TEST(BitmapList, UnkeyedPicturesAndWorkSurfaces) {
  const BitmapList list = MakeBitmapList();
  // These pictures are loaded with no transmit colour.
  for (const int id : {kBmpPalette, kBmpWindow, kBmpTitle, kBmpBackWay}) EXPECT_EQ(list[id].colorKey, 0) << id;
  EXPECT_EQ(list[kBmpBackWay].systemMemory, 1);
  for (const int id : {kBmpWork1, kBmpWork2}) {
    EXPECT_EQ(list[id].fileName, "E");
    EXPECT_EQ(list[id].colorKey, 1);
    EXPECT_EQ(list[id].memoryType, kMemoryTypeVideoNoRt);
  }
}

}  // namespace
}  // namespace vh::draw::test
