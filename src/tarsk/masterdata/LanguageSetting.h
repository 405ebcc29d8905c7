#pragma once
// The display language of the UI texts: one per process, Japanese at start.

#include <string>

#include "tarsk/enums/LANGUAGE.h"

class LanguageSetting {
 public:
  // Key of the player preference the language is written to.
  const std::string SaveKey = "LanguageSetting";

  static LanguageSetting& Instance();
  static Tarsk::LANGUAGE GetCurrent();
  // Sets the language and writes it as an integer to the player preferences.
  static void Set(Tarsk::LANGUAGE lang);

 private:
  LanguageSetting() = default;
  void Save(Tarsk::LANGUAGE lang);

  Tarsk::LANGUAGE selecting = Tarsk::LANGUAGE::JA;
};
