#pragma once
// Player preferences: typed values by key, kept in one file under the persistent data path
// ("prefs.json"). Values are loaded at first use; Save() writes the file (atomically:
// a temporary file moved into place). A damaged file reads as empty and is reported once
// as a warning.

#include <string>

namespace Engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Forgets the loaded values; the next use reads the file again.
  static void Reload();
};

}  // namespace Engine
