/*
 * Keeps one program-wide table from button sound kind to sound key. It stays unset until Load or
 * Set fills it, and both replace the whole table. GetSoundKey answers an unset table and a missing
 * kind alike with an empty string; IsLoaded tells the two apart.
 */
#include "tarsk/ui/controls/ButtonSeSettings.h"

#include "system/Json.h"
#include <optional>

#include "engine/Log.h"
#include "fenlow/general/EnumUtils.h"
#include "engine/Resources.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {

std::optional<std::map<ButtonSeKey, std::string>>& Instance() {
  static std::optional<std::map<ButtonSeKey, std::string>> table;
  return table;
}
// Goes back to unset, not to an empty table, so IsLoaded is false again.
System::StaticReset s_buttonSeSettingsReset([] { Instance().reset(); });

std::map<ButtonSeKey, std::string> BuiltIn() {
  return {{ButtonSeKey::Decide00, "Button_Se_Decide00"},
          {ButtonSeKey::Cancel00, "Button_Se_Cancel00"},
          {ButtonSeKey::Select00, "Button_Se_Select00"},
          {ButtonSeKey::Select01, "Button_Se_Select01"},
          {ButtonSeKey::Back00, "Button_Se_Back00"}};
}

}  // namespace

void ButtonSeSettings::Load() {
  const auto bytes = Engine::Resources::LoadBytes("ButtonSeSettings");
  if (!bytes) {
    Instance() = BuiltIn();
    return;
  }
  std::map<ButtonSeKey, std::string> table;
  try {
    const auto json = nlohmann::json::parse(bytes->begin(), bytes->end());
    for (const auto& [name, value] : json.items()) {
      const auto key = Fenlow::EnumUtils::TryParse<ButtonSeKey>(name, false);
      // Unknown kind names and non-string values are skipped, and the built-in table fills no
      // gaps: a file with just Decide00 leaves Cancel00 without a key.
      if (key && value.is_string()) table[*key] = value.get<std::string>();
    }
  } catch (const nlohmann::json::exception& e) {
    Engine::Log::Error(std::string("ButtonSeSettings: ") + e.what());
    table = BuiltIn();
  }
  Instance() = std::move(table);
}

void ButtonSeSettings::Set(std::map<ButtonSeKey, std::string> table) { Instance() = std::move(table); }

std::string ButtonSeSettings::GetSoundKey(ButtonSeKey key) {
  const auto& table = Instance();
  if (!table) return {};
  const auto it = table->find(key);
  return it == table->end() ? std::string() : it->second;
}

bool ButtonSeSettings::IsLoaded() { return Instance().has_value(); }

}  // namespace Tarsk
