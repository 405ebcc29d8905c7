/*
 * Keeps the one language setting in a slot that is filled on first use and emptied by the static
 * reset, after which the next call starts again with the default language.
 */
#include "tarsk/masterdata/LanguageSetting.h"

#include <memory>

#include "engine/PlayerPrefs.h"
#include "system/Statics.h"

namespace {
std::unique_ptr<LanguageSetting>& Slot() {
  static std::unique_ptr<LanguageSetting> instance;
  return instance;
}
System::StaticReset s_languageSettingReset([] { Slot().reset(); });
}  // namespace

LanguageSetting& LanguageSetting::Instance() {
  auto& slot = Slot();
  // Plain new, because make_unique cannot reach the private constructor.
  if (!slot) slot.reset(new LanguageSetting());
  return *slot;
}

Tarsk::LANGUAGE LanguageSetting::GetCurrent() { return Instance().selecting; }

void LanguageSetting::Set(Tarsk::LANGUAGE lang) { Instance().Save(lang); }

void LanguageSetting::Save(Tarsk::LANGUAGE lang) {
  selecting = lang;
  Engine::PlayerPrefs::SetInt(SaveKey, static_cast<int>(lang));
}
