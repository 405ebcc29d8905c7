#pragma once
// One complete set of option values kept as an asset: the resources folder holds the set a
// first installation starts with ("OptionDefaultSettings"), which the option save section takes
// when it has no stored file.

#include <optional>
#include <string_view>

#include "tarsk/data/save/OptionSaveData.h"

namespace Lumeva {

struct OptionValueSettings {
  static constexpr std::string_view DefaultSettingsName = "OptionDefaultSettings";

  Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData m_Data;

  // The asset of that name in the resources folder: {"m_Data": {<option key>: value, ...}}; a key
  // the asset lacks keeps the option's construction default. None (logged) when the asset is
  // missing or unreadable.
  static std::optional<OptionValueSettings> LoadResource(std::string_view name);
  // The first installation's option values from the defaults asset become those of a new option
  // save section; without a usable asset the construction defaults stay.
  static void InstallDefaultSettings();
};

}  // namespace Lumeva
