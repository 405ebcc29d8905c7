// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "engine/PlayerPrefs.h"

#include <fstream>
#include <map>
#include "system/Json.h"
#include <optional>
#include <variant>

#include "engine/Application.h"
#include "engine/Log.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct State {
  // Empty optional means not loaded yet; an empty map means loaded with no entries. Values() and
  // Reload() depend on the difference.
  std::optional<std::map<std::string, Value>> values;
};
State& S() {
  static State state;
  return state;
}
System::StaticReset s_playerPrefsReset([] { S() = State{}; });

std::filesystem::path FilePath() { return Application::persistentDataPath() / "prefs.json"; }

// The one way to the map for reads and writes alike, so the file is loaded before the first change
// and a later Save() keeps the entries that were not touched.
std::map<std::string, Value>& Values() {
  auto& s = S();
  if (s.values) return *s.values;
  // Marked as loaded before the file is opened, so a missing or damaged file is not tried again on
  // every call, and the warning below comes once per load.
  s.values.emplace();
  std::ifstream in(FilePath(), std::ios::binary);
  if (!in) return *s.values;
  try {
    const auto doc = nlohmann::json::parse(in);
    for (const auto& [key, entry] : doc.items()) {
      // at() throws when the field is absent, which sends the whole file to the handler below; an
      // entry with an unknown type name is merely skipped.
      const std::string type = entry.at("type").get<std::string>();
      if (type == "int") (*s.values)[key] = entry.at("value").get<int>();
      else if (type == "float") (*s.values)[key] = entry.at("value").get<float>();
      else if (type == "string") (*s.values)[key] = entry.at("value").get<std::string>();
    }
  } catch (const std::exception& e) {
    // One line naming the file and the fault, none of the file's bytes: it can hold anything,
    // and the parser's message quotes what it last read.
    s.values->clear();
    // parse_error derives from json::exception, so it has to be tested first to get the byte
    // position.
    const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e);
    const std::string fault = parse != nullptr ? "not JSON at byte " + std::to_string(parse->byte)
                              : dynamic_cast<const nlohmann::json::exception*>(&e) != nullptr ? "an entry that is no typed value"
                                                                                               : "it cannot be read";
    Log::Warning("PlayerPrefs: the preferences file " + FilePath().string() + " is damaged (" + fault + "); its values are ignored");
  }
  return *s.values;
}

// The stored type must match exactly, with no conversion: after SetInt("volume", 1),
// GetFloat("volume") gives the default value.
template <class T>
T Get(const std::string& key, T defaultValue) {
  auto& v = Values();
  auto it = v.find(key);
  if (it == v.end()) return defaultValue;
  if (const T* p = std::get_if<T>(&it->second)) return *p;
  return defaultValue;
}

}  // namespace

// The setters change memory only, until Save(). Setting a key again replaces both its value and
// its type.
void PlayerPrefs::SetInt(const std::string& key, int value) { Values()[key] = value; }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Values()[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }
void PlayerPrefs::DeleteAll() { Values().clear(); }
// Changes that were not saved are lost, since the next use fills the map from the file.
void PlayerPrefs::Reload() { S().values.reset(); }

// Writes the whole map to a temporary file beside the real one and then renames it, so a throw on
// the way leaves the previous preferences file as it was.
void PlayerPrefs::Save() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : Values()) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // These names must match the ones Values() compares with, or saved entries would be
          // skipped on loading.
          const char* type = std::is_same_v<V, int> ? "int" : std::is_same_v<V, float> ? "float" : "string";
          // SetInt("level", 3) becomes "level": {"type": "int", "value": 3}. The type is kept
          // because a JSON number alone would not tell int from float.
          doc[entry.first] = {{"type", type}, {"value", v}};
        },
        entry.second);
  }
  const auto path = FilePath();
  std::filesystem::create_directories(path.parent_path());
  const auto temp = path.string() + ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw System::IOException("PlayerPrefs: cannot write " + temp);
    out << doc.dump();
    if (!out) throw System::IOException("PlayerPrefs: cannot write " + temp);
  }
  std::filesystem::rename(temp, path);
}

}  // namespace Engine
