// The stage settings by the names the JSON forms use, in record order: their
// offsets and types, and which ones follow from others (the sizes in pixels,
// the width shift and the physics values UpdateDerivedPhysics computes).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "JsonInput.h"
#include "stage/StageSettings.h"

namespace vh::cli {

enum class SettingType { Int32, UInt32, Double, Text };

struct SettingField {
  std::string_view name;
  std::size_t offset;
  SettingType type;
  bool derived;
};

std::span<const SettingField> SettingFields();
const SettingField* FindSetting(std::string_view name);

Json SettingValueJson(const stage::StageSettings& settings, const SettingField& field);
// Stores any value the field's type can hold (a text must fit with its NUL).
void ReadSettingValue(const Json& value, const std::string& path, stage::StageSettings& settings,
                      const SettingField& field);

}  // namespace vh::cli
