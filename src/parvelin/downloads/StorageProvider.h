#pragma once
// The asset manager's front to its storage database: saving and deleting cached bundles, the
// bundles of the load database that are not cached, clearing and tidying the cache.

#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/StorageDatabase.h"

namespace Parvelin::Downloads {

class IStorageProvider {
 public:
  virtual ~IStorageProvider() = default;
  virtual ResultCode Save(const RuntimeBundleData& bundle, const FileInfo& fileInfo) = 0;
  virtual ResultCode Delete(const RuntimeBundleData& bundle) = 0;
  virtual void DoUpdate() = 0;
  virtual std::vector<RuntimeBundleData*> GetNeedUpdateList() const = 0;
  virtual Engine::Coroutine AllClear() = 0;
  virtual Engine::Coroutine Flush() = 0;
};

class StorageProvider final : public IStorageProvider {
 public:
  StorageProvider(ILoadDatabase& loadDatabase, StorageDatabase& storageDatabase)
      : m_LoadDatabase(loadDatabase), m_StorageDatabase(storageDatabase) {}
  ResultCode Save(const RuntimeBundleData& bundle, const FileInfo& fileInfo) override {
    return m_StorageDatabase.Save(fileInfo, bundle.Cachable());
  }
  ResultCode Delete(const RuntimeBundleData& bundle) override { return m_StorageDatabase.Delete(bundle.Cachable()); }
  void DoUpdate() override {}
  // The load database's bundles that storage does not hold, in its order.
  std::vector<RuntimeBundleData*> GetNeedUpdateList() const override;
  // Deletes the cached bundles one per frame, then empties the cache folder and the table.
  Engine::Coroutine AllClear() override;
  Engine::Coroutine Flush() override { return m_StorageDatabase.Flush(); }
  // Every cached bundle: its name, "[Local]", save location, hash and CRC, then a rule.
  std::string ToString() const;

 private:
  ILoadDatabase& m_LoadDatabase;
  StorageDatabase& m_StorageDatabase;
};

}  // namespace Parvelin::Downloads
