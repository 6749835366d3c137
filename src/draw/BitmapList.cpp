/*
 * Fills the fixed table of bitmap slots with three kinds of entry. Plain file slots come from
 * File. Variant slots reuse a base slot's picture, from system memory and/or mirrored in 32-pixel
 * cells. Empty work surfaces come from Empty. MakeBitmapList writes each of the 33 slots exactly
 * once; fields a helper does not set keep BitmapListEntry's defaults.
 */
#include "draw/BitmapList.h"

namespace vh::draw {
namespace {

// Every other field keeps its default, so the slot is a video-memory render target with no base
// slot and is not optional.
BitmapListEntry File(const char* name, int colorKey) {
  BitmapListEntry e;
  e.fileName = name;
  e.colorKey = colorKey;
  return e;
}

// A second slot showing the picture of `base`: from system memory and/or
// mirrored in 32-pixel cells.
BitmapListEntry Variant(const char* name, int base, int systemMemory, int mirror) {
  // A variant always uses the colour key and carries the base's file name as well as baseSlot;
  // mirrorCellHeight stays 0.
  BitmapListEntry e = File(name, 1);
  e.variant = 1;
  e.baseSlot = base;
  e.systemMemory = systemMemory;
  e.mirrorCellWidth = mirror;
  return e;
}

BitmapListEntry Empty() {
  // "E" marks an empty surface; its width and height stay 0 here.
  BitmapListEntry e = File("E", 1);
  e.memoryType = kMemoryTypeVideoNoRt;
  return e;
}

}  // namespace

BitmapList MakeBitmapList() {
  // Each character file name is given once and shared by its plain, mirror and system slots.
  const char* c1 = "bmp\\Character1.bmp";
  const char* c2 = "bmp\\Character2.bmp";
  const char* c3 = "bmp\\Character3.bmp";
  const char* c4 = "bmp\\Character4.bmp";
  BitmapList list;
  list[kBmpPalette] = File("bmp\\Palette.bmp", 0);  // palette and transmit colour
  list[kBmpDebug] = File("bmp\\Debug.bmp", 1);
  list[kBmpFont32] = File("bmp\\Font32.bmp", 1);
  list[kBmpFont16] = File("bmp\\Font16.bmp", 1);
  list[kBmpFont10] = File("bmp\\Font10.bmp", 1);
  list[kBmpBlock] = File("bmp\\Block.bmp", 1);
  list[kBmpCharacter1] = File(c1, 1);
  // Example: slot 7 shows slot 6's picture mirrored in 32-pixel cells, with systemMemory left at
  // 0.
  list[kBmpCharacter1Mirror] = Variant(c1, kBmpCharacter1, 0, 32);
  list[kBmpCharacter2] = File(c2, 1);
  list[kBmpCharacter2Mirror] = Variant(c2, kBmpCharacter2, 0, 32);
  list[kBmpCharacter3] = File(c3, 1);
  list[kBmpCharacter3Mirror] = Variant(c3, kBmpCharacter3, 0, 32);
  list[kBmpCharacter4] = File(c4, 1);
  list[kBmpCharacter4Mirror] = Variant(c4, kBmpCharacter4, 0, 32);
  list[kBmpShot] = File("bmp\\Shot.bmp", 1);
  // Slot 15 shows slot 6's picture from system memory unmirrored, while slot 16 is both from
  // system memory and mirrored.
  list[kBmpCharacter1System] = Variant(c1, kBmpCharacter1, 1, 0);
  list[kBmpCharacter1MirrorSystem] = Variant(c1, kBmpCharacter1, 1, 32);
  list[kBmpCharacter2System] = Variant(c2, kBmpCharacter2, 1, 0);
  list[kBmpCharacter2MirrorSystem] = Variant(c2, kBmpCharacter2, 1, 32);
  list[kBmpCharacter3System] = Variant(c3, kBmpCharacter3, 1, 0);
  list[kBmpCharacter3MirrorSystem] = Variant(c3, kBmpCharacter3, 1, 32);
  list[kBmpCharacter4System] = Variant(c4, kBmpCharacter4, 1, 0);
  list[kBmpCharacter4MirrorSystem] = Variant(c4, kBmpCharacter4, 1, 32);
  list[kBmpShotSystem] = Variant("bmp\\Shot.bmp", kBmpShot, 1, 0);
  list[kBmpItem] = File("bmp\\Item.bmp", 1);
  list[kBmpItemSystem] = Variant("bmp\\Item.bmp", kBmpItem, 1, 0);
  list[kBmpAccessory] = File("bmp\\Accessory.bmp", 1);
  list[kBmpWindow] = File("bmp\\Window.bmp", 0);
  list[kBmpTitle] = File("bmp\\Title.bmp", 0);
  list[kBmpFontSP] = File("bmp\\FontSP.bmp", 1);
  list[kBmpBackWay] = File("bmp\\Back_Way.bmp", 0);
  // File leaves systemMemory at 0, so this plain slot has it set to 1 afterwards.
  list[kBmpBackWay].systemMemory = 1;
  // The two work slots are empty surfaces whose memory type is video memory that is not a render
  // target.
  list[kBmpWork1] = Empty();
  list[kBmpWork2] = Empty();
  return list;
}

}  // namespace vh::draw
