#pragma once
// Keeps bundles loaded while they have users and frees them on request. Lifecycles hold a
// reference from the moment their preload completed until they are disposed; the unloads
// free the bundles without users (optionally only those with every given label) or drop all
// users first (every bundle, or those with any given label).
//
// The unload of unused bundles with no label filter unloads the free bundles, waits a frame
// and then another. The engine keeps no asset apart from its bundle or the load that made it
// (each is destroyed with its bundle or with its owner), so there is no engine-wide unload of
// unreferenced assets to ask for between the two frames, and no garbage collection after
// them; both timing scopes of the unload stay as markers.
//
// The provider has no configuration of its own: the asset manager makes it over its merged
// database, as a builder without fields would. A lifecycle's preload is polled by the asset
// manager's update each frame, so the lifecycle begins in the frame its preload is found
// completed (at most one frame after that completion); those of one frame begin in the order
// they were added.

#include <memory>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/LoadStatus.h"

namespace Parvelin::Downloads {

class ILifeCycle {
 public:
  virtual ~ILifeCycle() = default;
  virtual bool IsFinish() const = 0;
  // Holds a reference on `data` (deep: the bundle and what it depends on).
  virtual void Begin(RuntimeBundleData* data, bool deep) = 0;
  virtual void Update() = 0;
  virtual void End() = 0;
  virtual bool Match(const RuntimeBundleData* data) const = 0;
  virtual void Dispose() = 0;
};

class LifeCycle : public ILifeCycle {
 public:
  bool IsFinish() const override { return m_IsFinish; }
  bool IsDisposed() const { return m_IsDisposed; }
  void Begin(RuntimeBundleData* data, bool deep) override;
  void Update() override { DoUpdate(); }
  void End() override { m_IsFinish = true; }
  bool Match(const RuntimeBundleData* data) const override { return m_Data != nullptr && m_Data == data && !m_Deep; }
  void Dispose() override;

 protected:
  virtual void DoBegin() {}
  virtual void DoUpdate() {}
  virtual void DoDispose() {}

 private:
  RuntimeBundleData* m_Data = nullptr;
  bool m_Deep = false;
  bool m_IsFinish = false;
  bool m_IsDisposed = false;
};

// Ends only when disposed.
class EternalLifeCycle final : public LifeCycle {};

// Ends at the first update more than `span` seconds of real time after it began.
class TimerLifeCycle final : public LifeCycle {
 public:
  explicit TimerLifeCycle(float span) : m_Span(span) {}

 protected:
  void DoBegin() override;
  void DoUpdate() override;

 private:
  float m_Start = 0.0f;
  float m_Span;
};

class AssetUnloadProvider {
 public:
  explicit AssetUnloadProvider(ILoadDatabase& database) : m_Database(&database) {}

  // The lifecycle begins with `data` once `preload` has completed (see Poll).
  void AddLifeCycle(LoadProcessPtr preload, std::shared_ptr<ILifeCycle> cycle, RuntimeBundleData* data, bool deep);
  // Begins the lifecycles whose preload completed (a failed preload begins nothing).
  void Poll();
  // Updates the lifecycles and disposes the finished ones.
  void DoUpdate();
  Engine::Coroutine UnloadUnusedAssets();
  Engine::Coroutine UnloadUnusedAssets(std::vector<std::string> labels);
  Engine::Coroutine ForceUnload();
  Engine::Coroutine ForceUnload(std::vector<std::string> labels);
  void Clear();
  std::size_t LifeCycleCount() const { return m_RunList.size(); }

 private:
  struct Entry {
    std::shared_ptr<ILifeCycle> cycle;
    LoadProcessPtr preload;
    RuntimeBundleData* data;
    bool deep;
  };
  std::vector<RuntimeBundleData*> FreeBundles() const;

  ILoadDatabase* m_Database;
  std::vector<Entry> m_RunList;
};

}  // namespace Parvelin::Downloads
