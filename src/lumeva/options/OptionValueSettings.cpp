/*
 * Reads a set of option values from a JSON asset and registers it as the starting set of the
 * option save section. InstallDefaultSettings passes on what LoadResource gives it; a missing,
 * malformed or wrongly shaped asset ends in a logged warning and nullopt.
 */
#include "lumeva/options/OptionValueSettings.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "system/Json.h"
#include "system/PrintableText.h"

namespace Lumeva {

std::optional<OptionValueSettings> OptionValueSettings::LoadResource(std::string_view name) {
  const std::string path(name);
  const auto bytes = Engine::Resources::LoadBytes(path);
  if (!bytes) {
    Engine::Log::Warning("option settings: no resource " + System::PrintableText(path, 128));
    return std::nullopt;
  }
  try {
    const auto json = Tarsk::Data::SaveData::Json::parse(bytes->begin(), bytes->end());
    // The throw below lands in this function's own catch, so valid JSON of the wrong shape, such
    // as [], is logged and answered like a syntax error.
    if (!json.is_object() || !json.contains("m_Data") || !json["m_Data"].is_object())
      throw std::runtime_error("no option set m_Data");
    OptionValueSettings settings;
    settings.m_Data.FromJson(json["m_Data"]);
    return settings;
  } catch (const std::exception& e) {
    Engine::Log::Warning("option settings " + System::PrintableText(path, 128) + ": " + e.what());
    return std::nullopt;
  }
}

void OptionValueSettings::InstallDefaultSettings() {
  std::optional<OptionValueSettings> settings = LoadResource(DefaultSettingsName);
  Tarsk::Data::SaveData::OptionSaveData::SetDefaultOptionData(
      settings ? std::optional(std::move(settings->m_Data)) : std::nullopt);
}

}  // namespace Lumeva
