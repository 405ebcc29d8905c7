/*
 * Compares the load database with the storage database to list the bundles still to fetch, and
 * walks the cached entries to delete or print them. Storage is addressed by CachableBundle, so
 * both walks rebuild one from the entry's key, path, hash and CRC, with 0 as the last field.
 */
#include "parvelin/downloads/StorageProvider.h"

namespace Parvelin::Downloads {

std::vector<RuntimeBundleData*> StorageProvider::GetNeedUpdateList() const {
  std::vector<RuntimeBundleData*> list;
  for (auto* record : m_LoadDatabase.BundleList())
    if (!m_StorageDatabase.HasStorage(record->Cachable())) list.push_back(record);
  return list;
}

Engine::Coroutine StorageProvider::AllClear() {
  for (const auto& entry : m_StorageDatabase.GetCachedList()) {
    m_StorageDatabase.Delete(CachableBundle{entry.m_key, entry.m_path, entry.m_hash, entry.m_crc, 0});
    // One deletion per step: CleanUp is reached only when the coroutine is run through to its end.
    co_yield nullptr;
  }
  m_StorageDatabase.CleanUp();
}

std::string StorageProvider::ToString() const {
  std::string text;
  for (const auto& entry : m_StorageDatabase.GetCachedList()) {
    // An entry without a save location prints a blank line there, so the layout stays the same.
    const auto location = m_StorageDatabase.GetSaveLocation(CachableBundle{entry.m_key, entry.m_path, entry.m_hash, entry.m_crc, 0});
    text += "\n" + entry.m_path + "\n[Local]\n" + (location ? location->FullPath() : std::string()) + "\n" + entry.m_hash + "\n" +
            std::to_string(entry.m_crc) + "\n\n" + std::string(49, '=') + "\n";
  }
  return text;
}

}  // namespace Parvelin::Downloads
