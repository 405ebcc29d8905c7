#pragma once
// Caches of loaded assets by key. A key's asset stays in the table once loaded, and a keeper
// holds one reference on the load-database record of its asset (so the bundle stays loaded)
// from the start of its load until a newer load of the key replaces it or the cache is
// released. RecycableLoader counts its users; LoaderCache holds one shared loader per loader
// type, key and asset.

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "parvelin/downloads/BundleRecords.h"
#include "system/Delegate.h"
#include "system/Statics.h"

namespace Parvelin {

class ICachableLoader {
 public:
  virtual ~ICachableLoader() = default;
  virtual void Release() = 0;
  virtual void Dispose() = 0;
};

template <class TKey, class TAsset>
class ICachableAssetLoader : public ICachableLoader {
 public:
  virtual void Load(Engine::Component* context, const TKey& key, System::Action<TAsset*> onLoaded) = 0;
};

// One reference on an asset record: on its bundle and each bundle that one depends on, taken
// at construction and given back at most once (ClearRef or destruction), to exactly the
// records taken, skipping any record its database has destroyed meanwhile.
class RefKeeper {
 public:
  explicit RefKeeper(Downloads::AssetData* record) {
    if (record == nullptr || record->BundleData == nullptr) return;
    for (auto* bundle : record->BundleData->Closure()) {
      bundle->AddRef();
      m_counter.push_back({bundle, bundle->Lifetime()});
    }
  }
  ~RefKeeper() { GiveBack(); }
  RefKeeper(const RefKeeper&) = delete;
  RefKeeper& operator=(const RefKeeper&) = delete;

  int RefCount() const { return m_RefCount; }
  // Whether the keeper holds a reference on a record still there.
  bool HoldsRecord() const { return !m_counter.empty() && !m_counter.front().Life.expired(); }
  bool IsFree() const { return m_RefCount == 0 || !HoldsRecord() || m_counter.front().Record->IsFree(); }
  void AddRef() { ++m_RefCount; }
  void ReleaseRef() { m_RefCount = m_RefCount > 0 ? m_RefCount - 1 : 0; }
  void ClearRef() {
    m_RefCount = 0;
    GiveBack();
  }

 private:
  struct Taken {
    Downloads::RuntimeBundleData* Record;
    std::weak_ptr<const void> Life;
  };
  void GiveBack() {
    for (auto& taken : m_counter)
      if (!taken.Life.expired()) taken.Record->ReleaseRef();
    m_counter.clear();
  }
  std::vector<Taken> m_counter;
  int m_RefCount = 1;
};

template <class TKey, class TAsset>
class CachableAssetLoader : public ICachableAssetLoader<TKey, TAsset> {
 public:
  ~CachableAssetLoader() override = default;

  void Load(Engine::Component* context, const TKey& key, System::Action<TAsset*> onLoaded) override {
    if (auto it = m_table.find(key); it != m_table.end()) {
      auto keeper = m_refKeepTable.find(key);
      if (Engine::IsAlive(it->second.Get()) && Engine::IsAlive(context)) {
        if (keeper != m_refKeepTable.end()) keeper->second->AddRef();
        onLoaded.Call(it->second.Get());
        return;
      }
      if (keeper != m_refKeepTable.end()) keeper->second->ReleaseRef();
    }
    Engine::Ref<Engine::Component> life(context);
    std::weak_ptr<bool> alive = m_alive;
    auto* record = DoLoad(context, key, System::Action<TAsset*>([this, alive, life, key, onLoaded](TAsset* asset) {
                            if (alive.expired() || !life) return;
                            m_table[key] = Engine::Ref<TAsset>(asset);
                            onLoaded.Call(asset);
                          }));
    if (auto keeper = m_refKeepTable.find(key); keeper != m_refKeepTable.end()) keeper->second->ClearRef();
    m_refKeepTable.insert_or_assign(key, std::make_unique<RefKeeper>(record));
  }

  // Empties the table and gives every keeper's reference back; the keepers stay.
  void Release() override {
    m_table.clear();
    for (auto& [key, keeper] : m_refKeepTable) keeper->ClearRef();
  }
  void Dispose() override { Release(); }

  std::size_t CachedCount() const { return m_table.size(); }
  const RefKeeper* Keeper(const TKey& key) const {
    auto it = m_refKeepTable.find(key);
    return it == m_refKeepTable.end() ? nullptr : it->second.get();
  }

 protected:
  // Starts the real load, bound to `context`; returns the record to keep, or null.
  virtual Downloads::AssetData* DoLoad(Engine::Component* context, const TKey& key, System::Action<TAsset*> onLoaded) = 0;

 private:
  std::map<TKey, Engine::Ref<TAsset>> m_table;
  std::map<TKey, std::unique_ptr<RefKeeper>> m_refKeepTable;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Counts its users. Dispose only disposes the inner loader when called once more than Get.
template <class TKey, class TAsset>
class RecycableLoader final : public ICachableAssetLoader<TKey, TAsset> {
 public:
  explicit RecycableLoader(std::shared_ptr<ICachableAssetLoader<TKey, TAsset>> loader) : m_loader(std::move(loader)) {}
  RecycableLoader* Get() {
    ++m_refCount;
    return this;
  }
  int RefCount() const { return m_refCount; }
  void Load(Engine::Component* context, const TKey& key, System::Action<TAsset*> onLoaded) override {
    if (m_loader) m_loader->Load(context, key, std::move(onLoaded));
  }
  void Release() override {
    if (m_loader) m_loader->Release();
  }
  void Dispose() override {
    const int before = m_refCount--;
    if (before <= 0 && m_loader) m_loader->Dispose();
  }

 private:
  std::shared_ptr<ICachableAssetLoader<TKey, TAsset>> m_loader;
  int m_refCount = 0;
};

template <class TLoader>
class LoaderCache {
 public:
  template <class TKey, class TAsset>
  struct Cache {
    static std::shared_ptr<RecycableLoader<TKey, TAsset>>& Instance() {
      static std::shared_ptr<RecycableLoader<TKey, TAsset>> instance;
      static System::StaticReset reset([] { instance.reset(); });
      return instance;
    }
  };

  template <class TKey, class TAsset>
  static void Construct(std::shared_ptr<ICachableAssetLoader<TKey, TAsset>> loader) {
    Cache<TKey, TAsset>::Instance() = std::make_shared<RecycableLoader<TKey, TAsset>>(std::move(loader));
  }
  // The shared loader with its count raised, or null when none was constructed.
  template <class TKey, class TAsset>
  static RecycableLoader<TKey, TAsset>* Get() {
    auto& instance = Cache<TKey, TAsset>::Instance();
    return instance ? instance->Get() : nullptr;
  }
  template <class TKey, class TAsset>
  static void Release() {
    if (auto& instance = Cache<TKey, TAsset>::Instance()) instance->Release();
  }
};

}  // namespace Parvelin
