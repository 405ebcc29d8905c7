#pragma once
// Button sound kinds and the settings that map each kind to a sound key.

#include <map>
#include <string>

#include "system/EnumTraits.h"

namespace Tarsk {

FENLOW_ENUM(ButtonSeKey, int, None = 0, Decide00 = 1, Cancel00 = 2, Select00 = 3, Back00 = 4, Decide01 = 5,
            Decide02 = 6, Decide03 = 7, Cancel01 = 8, Cancel02 = 9, Cancel03 = 10, Select01 = 11, Select02 = 12,
            Select03 = 13, Back01 = 14, Back02 = 15, Back03 = 16);

class ButtonSeSettings {
 public:
  // Loads the settings "ButtonSeSettings" (a JSON object of kind name to sound key) from the
  // resources folder; without the file the built-in table of the five button sounds is used.
  static void Load();
  // Replaces the loaded table (tests, tools).
  static void Set(std::map<ButtonSeKey, std::string> table);
  // The sound key of a kind; empty when not loaded or without an entry.
  static std::string GetSoundKey(ButtonSeKey key);
  static bool IsLoaded();
};

}  // namespace Tarsk
