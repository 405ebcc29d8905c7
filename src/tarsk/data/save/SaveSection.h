#pragma once
// The two load and save patterns of the save sections.

#include "tarsk/data/save/SaveDataUtil.h"

namespace Tarsk::Data::SaveData {

// Load of a section kept with a backup: the stored record (its backup refreshed), else the
// record restored from a sound backup, else a saved default.
template <class T>
T LoadWithBackup(std::string_view fileName) {
  if (auto record = SaveDataUtil::Load<T>(fileName)) {
    SaveDataUtil::Duplicate(fileName);
    return *record;
  }
  if (auto restored = SaveDataUtil::RecoverFile(fileName))
    if (auto record = SaveDataUtil::LoadPath<T>(*restored)) return *record;
  T record;
  record.Save();
  return record;
}

// Save of a section kept with a backup: the file, then its backup.
template <class T>
bool SaveWithBackup(const T& record, std::string_view fileName) {
  return SaveDataUtil::Save(record, fileName) && SaveDataUtil::Duplicate(fileName);
}

// Load of a plain section: the stored record or a saved default.
template <class T>
T LoadOrDefault(std::string_view fileName) {
  if (auto record = SaveDataUtil::Load<T>(fileName)) return *record;
  T record;
  record.Save();
  return record;
}

}  // namespace Tarsk::Data::SaveData
