/*
 * Describes every StageSettings field the JSON forms expose as a table row of name, byte offset,
 * type and derived flag. Offsets come from offsetof, so the table follows the struct layout.
 * Values are loaded and stored by memcpy at those offsets, which lets one table drive both the
 * dump writer and the reader without per-field code. The Text type always refers to bgmPath, whose
 * fixed buffer is passed directly instead of going through the offset.
 */
#include "SettingsFields.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "JsonText.h"

namespace vh::cli {

namespace {

using stage::StageSettings;
using T = SettingType;

// #name turns the member name into the JSON key, so renaming a struct member also renames the key
// in dumps.
#define VH_SETTING(name, type, derived) {#name, offsetof(StageSettings, name), type, derived}
// Rows marked derived are the ones ReadSettingsDump compares after the settings check. Adding a
// field means adding a row here, otherwise dumps neither show nor accept it.
constexpr SettingField kFields[] = {
    VH_SETTING(backgroundIndex, T::Int32, false),   VH_SETTING(widthPixels, T::Int32, true),
    VH_SETTING(widthChips, T::Int32, false),        VH_SETTING(widthShift, T::Int32, true),
    VH_SETTING(heightPixels, T::Int32, true),       VH_SETTING(heightChips, T::Int32, false),
    VH_SETTING(timeLimit, T::Int32, false),         VH_SETTING(initialFlags, T::UInt32, false),
    VH_SETTING(autoScrollX, T::Int32, false),       VH_SETTING(autoScrollY, T::Int32, false),
    VH_SETTING(bgmPath, T::Text, false),            VH_SETTING(gravity, T::Double, false),
    VH_SETTING(frameRate, T::Int32, false),         VH_SETTING(hitTestLevel, T::Int32, false),
    VH_SETTING(subSteps, T::Int32, true),           VH_SETTING(subStepsAsDouble, T::Double, true),
    VH_SETTING(subStepsSquared, T::Double, true),   VH_SETTING(speedCap, T::Double, true),
    VH_SETTING(gravityPerSubStep, T::Double, true), VH_SETTING(speedCapPerSubStep, T::Double, true),
    VH_SETTING(subStepsTimes6, T::Int32, true),     VH_SETTING(subStepsTimes30, T::Int32, true),
    VH_SETTING(scrollMinX, T::Int32, false),        VH_SETTING(scrollMaxX, T::Int32, false),
    VH_SETTING(scrollMinY, T::Int32, false),        VH_SETTING(scrollMaxY, T::Int32, false),
};
#undef VH_SETTING

uint8_t* At(StageSettings& settings, const SettingField& field) {
  return reinterpret_cast<uint8_t*>(&settings) + field.offset;
}
const uint8_t* At(const StageSettings& settings, const SettingField& field) {
  return reinterpret_cast<const uint8_t*>(&settings) + field.offset;
}

// memcpy reads the value's bytes at a raw offset without relying on that address being aligned or
// typed as Value.
template <class Value>
Value Load(const StageSettings& settings, const SettingField& field) {
  Value value;
  std::memcpy(&value, At(settings, field), sizeof value);
  return value;
}

template <class Value>
void Store(StageSettings& settings, const SettingField& field, Value value) {
  std::memcpy(At(settings, field), &value, sizeof value);
}

}  // namespace

// Spans the static table, so the fields keep the order in which they are listed above.
std::span<const SettingField> SettingFields() { return kFields; }

// Linear search by exact name; returns null when no row matches.
const SettingField* FindSetting(std::string_view name) {
  for (const SettingField& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

Json SettingValueJson(const StageSettings& settings, const SettingField& field) {
  switch (field.type) {
    case T::Int32: return Load<int32_t>(settings, field);
    case T::UInt32: return Load<uint32_t>(settings, field);
    case T::Double: return Load<double>(settings, field);
    // Text reads bgmPath directly as fixed-length text. The null below is reached only for a type
    // value outside the enum.
    case T::Text: return FixedTextJson(settings.bgmPath, sizeof settings.bgmPath);
  }
  return nullptr;
}

// Int32 accepts the full int32 range, UInt32 accepts 0..4294967295, and Double accepts any number
// ReadNumber takes. Text must fit bgmPath's buffer.
void ReadSettingValue(const Json& value, const std::string& path, StageSettings& settings,
                      const SettingField& field) {
  switch (field.type) {
    case T::Int32:
      Store(settings, field, static_cast<int32_t>(ReadInteger(value, path, std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max())));
      return;
    case T::UInt32:
      Store(settings, field, static_cast<uint32_t>(ReadInteger(value, path, 0, std::numeric_limits<uint32_t>::max())));
      return;
    case T::Double: Store(settings, field, ReadNumber(value, path)); return;
    case T::Text: ReadFixedText(value, path, settings.bgmPath, sizeof settings.bgmPath); return;
  }
}

}  // namespace vh::cli
