/*
 * Reads the compact form's settings object into StageSettings in two passes. ReadCompactSettings
 * refuses derived fields, reads the bounded integers, time limit, gravity, flags and music path,
 * and returns the requested size. Once the map has settled the size, FinishCompactSettings stores
 * it, reads the scroll limits against it, recomputes the derived physics and calls Finish on the
 * reader.
 */
#include "CompactSettings.h"

#include <cmath>

#include "SettingsFields.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

struct Bounds {
  std::string_view name;
  int min;
  int max;
};

constexpr Bounds kIntBounds[] = {
    {"backgroundIndex", 0, kBackgroundCount - 1},
    {"autoScrollX", -120, kFixedScroll},
    {"autoScrollY", -120, kFixedScroll},
    {"frameRate", 30, 120},
    {"hitTestLevel", 1, 19},
};

constexpr std::string_view kScrollLimits[] = {"scrollMinX", "scrollMaxX", "scrollMinY", "scrollMaxY"};

// Writes through the byte offset that the SettingFields table gives, so the named field must be an
// int32_t in StageSettings.
int32_t& IntField(StageSettings& settings, const SettingField& field) {
  return *reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(&settings) + field.offset);
}

void ReadTimeLimit(ObjectReader& in, StageSettings& settings) {
  const Json* value = in.Optional("timeLimit");
  if (value == nullptr) return;
  const auto time = static_cast<int>(ReadInteger(*value, in.PathOf("timeLimit"), 10, kUnlimitedTime));
  // After the 10..kUnlimitedTime range check, only multiples of 10 or kUnlimitedTime itself pass;
  // 35 is refused.
  if (time % 10 != 0 && time != kUnlimitedTime)
    Refuse(in.PathOf("timeLimit"), std::to_string(time) + " is not 10..600 in steps of 10, or 601 (no limit)");
  settings.timeLimit = time;
}

void ReadGravity(ObjectReader& in, StageSettings& settings) {
  const Json* value = in.Optional("gravity");
  if (value == nullptr) return;
  const double gravity = ReadNumber(*value, in.PathOf("gravity"));
  const double tenths = gravity * 10.0;
  // Checked in tenths with a small tolerance for binary fractions: 0.3 gives 3.0000000000000004
  // and passes, while 0.25 gives 2.5 and 0.9 gives 9, and both are refused. The value stored is
  // the one given, not a rounded one.
  if (!(tenths > 0.999999 && tenths < 8.000001) || std::fabs(tenths - std::round(tenths)) > 1e-6)
    Refuse(in.PathOf("gravity"), value->dump() + " is not 0.1..0.8 in steps of 0.1");
  settings.gravity = gravity;
}

int ReadSize(ObjectReader& in, std::string_view key, int min, int max) {
  const Json* value = in.Optional(key);
  return value == nullptr ? 0 : static_cast<int>(ReadInteger(*value, in.PathOf(key), min, max));
}

}  // namespace

RequestedSize ReadCompactSettings(ObjectReader& in, StageSettings& settings) {
  for (const SettingField& field : SettingFields())
    if (field.derived && in.Has(field.name))
      Refuse(in.PathOf(field.name), "follows from the other settings; leave it out");
  for (const Bounds& bounds : kIntBounds)
    if (const Json* value = in.Optional(bounds.name))
      IntField(settings, *FindSetting(bounds.name)) =
          static_cast<int32_t>(ReadInteger(*value, in.PathOf(bounds.name), bounds.min, bounds.max));
  ReadTimeLimit(in, settings);
  ReadGravity(in, settings);
  for (std::string_view name : {std::string_view("initialFlags"), std::string_view("bgmPath")})
    if (const Json* value = in.Optional(name)) ReadSettingValue(*value, in.PathOf(name), settings, *FindSetting(name));
  RequestedSize size;
  size.widthChips = ReadSize(in, "widthChips", kMinWidthChips, kMaxWidthChips);
  // ShiftOfWidth is negative for a width that is not a power of two, so such a width is refused
  // here, before the map is read.
  if (size.widthChips != 0 && ShiftOfWidth(size.widthChips) < 0)
    Refuse(in.PathOf("widthChips"), std::to_string(size.widthChips) + " is not 32, 64, 128, 256 or 512");
  size.heightChips = ReadSize(in, "heightChips", kMinHeightChips, kMaxHeightChips);
  return size;
}

void FinishCompactSettings(ObjectReader& in, int widthChips, int heightChips, StageSettings& settings) {
  settings.widthChips = widthChips;
  settings.widthShift = ShiftOfWidth(widthChips);
  settings.widthPixels = widthChips * kChipPixels;
  settings.heightChips = heightChips;
  settings.heightPixels = heightChips * kChipPixels;
  for (std::string_view name : kScrollLimits) {
    const Json* value = in.Optional(name);
    if (value == nullptr) continue;
    // X limits run from -1 up to widthChips - 20, and Y limits from -1 up to heightChips - 15; a
    // 64-chip width allows scrollMaxX from -1 to 44.
    const int last = name.back() == 'X' ? widthChips - 20 : heightChips - 15;
    IntField(settings, *FindSetting(name)) = static_cast<int32_t>(ReadInteger(*value, in.PathOf(name), -1, last));
  }
  UpdateDerivedPhysics(settings, settings.hitTestLevel);
  in.Finish();
}

}  // namespace vh::cli
