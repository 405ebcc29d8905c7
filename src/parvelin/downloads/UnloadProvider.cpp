/*
 * Ties bundle references to lifecycles and unloads bundles by their reference state or label. An
 * added entry waits in m_RunList until Poll finds its preload completed and begins its cycle,
 * which takes the reference that Dispose later gives back. A disposed cycle also counts as
 * finished, and that flag is what the erasing passes over the list look at.
 */
#include "parvelin/downloads/UnloadProvider.h"

#include <algorithm>

#include "engine/Time.h"
#include "parvelin/base/ParvelinUtils.h"
#include "parvelin/bundles/AssetBundle.h"

namespace Parvelin::Downloads {

void LifeCycle::Begin(RuntimeBundleData* data, bool deep) {
  // A disposed cycle must take no reference: a second Dispose returns early, so nothing would give
  // it back.
  if (m_IsFinish || m_IsDisposed || data == nullptr) return;
  m_Data = data;
  m_Deep = deep;
  if (deep) data->AddDeepRef();
  else data->AddRef();
  DoBegin();
}

void LifeCycle::Dispose() {
  if (m_IsDisposed) return;
  if (m_Data != nullptr) {
    // Releases the same kind of reference that Begin took; a cycle that never began has no data
    // and releases nothing.
    if (m_Deep) m_Data->ReleaseDeepRef();
    else m_Data->ReleaseRef();
  }
  m_Data = nullptr;
  DoDispose();
  // Set here as well as in End, so a cycle that never ends by itself still leaves the list once
  // disposed.
  m_IsFinish = true;
  m_IsDisposed = true;
}

void TimerLifeCycle::DoBegin() { m_Start = Engine::Time::realtimeSinceStartup(); }

void TimerLifeCycle::DoUpdate() {
  if (Engine::Time::realtimeSinceStartup() - m_Start > m_Span) End();
}

void AssetUnloadProvider::AddLifeCycle(LoadProcessPtr preload, std::shared_ptr<ILifeCycle> cycle, RuntimeBundleData* data,
                                       bool deep) {
  m_RunList.push_back({std::move(cycle), std::move(preload), data, deep});
  // Polling at once lets a preload that has already completed take its reference before this call
  // returns.
  Poll();
}

void AssetUnloadProvider::Poll() {
  for (auto& entry : m_RunList) {
    if (!entry.preload) continue;
    if (entry.preload->IsCompleted()) {
      entry.cycle->Begin(entry.data, entry.deep);
      // A null preload marks the entry as settled, so later polls cannot begin the cycle twice.
      entry.preload = nullptr;
    } else if (entry.preload->IsError()) {
      entry.preload = nullptr;
    }
  }
}

void AssetUnloadProvider::DoUpdate() {
  // Finished cycles are gathered first and disposed after the loop, so no dispose hook runs while
  // m_RunList is being walked.
  std::vector<std::shared_ptr<ILifeCycle>> finished;
  for (auto& entry : m_RunList) {
    entry.cycle->Update();
    if (entry.cycle->IsFinish()) finished.push_back(entry.cycle);
  }
  for (auto& cycle : finished) cycle->Dispose();
  std::erase_if(m_RunList, [](const Entry& e) { return e.cycle->IsFinish(); });
}

void AssetUnloadProvider::Clear() {
  // The entries are moved out before disposal, so the hooks already see an empty run list.
  auto list = std::move(m_RunList);
  m_RunList.clear();
  for (auto& entry : list) entry.cycle->Dispose();
}

std::vector<RuntimeBundleData*> AssetUnloadProvider::FreeBundles() const {
  std::vector<RuntimeBundleData*> free;
  if (m_Database == nullptr) return free;
  for (auto* record : m_Database->BundleList())
    if (record->IsFree() && record->IsOnMemory()) free.push_back(record);
  return free;
}

Engine::Coroutine AssetUnloadProvider::UnloadUnusedAssets() {
  {
    auto scope = StopWatchScope::Create("UnloadProvider.[UnusedBudle.Unload]");
    for (auto* record : FreeBundles()) record->Unload();
    scope->Dispose();
  }
  co_yield nullptr;
  // Every asset goes with its bundle or with the load that made it, and nothing is left for a
  // collector: the frame of the engine's unused-asset unload is marked and kept, so callers
  // wait the same two frames.
  StopWatchScope::Create("UnloadProvider.[Resources.UnloadUnusedAssets]")->Dispose();
  co_yield nullptr;
}

Engine::Coroutine AssetUnloadProvider::UnloadUnusedAssets(std::vector<std::string> labels) {
  auto bundles = FreeBundles();
  // Each pass drops the bundles lacking one label, so the survivors carry all of them: for labels
  // a and b, a bundle with only a goes in the second pass. With no labels every free bundle stays
  // selected.
  for (const auto& label : labels)
    std::erase_if(bundles, [&](RuntimeBundleData* r) { return std::find(r->Labels().begin(), r->Labels().end(), label) == r->Labels().end(); });
  for (auto* record : bundles) record->Unload();
  co_yield nullptr;
}

Engine::Coroutine AssetUnloadProvider::ForceUnload() {
  // Lifecycles give back their references before the counts are cleared; disposed later, they
  // would release references that no longer exist.
  Clear();
  for (auto* record : m_Database->BundleList()) {
    record->ClearRef();
    record->Unload();
  }
  co_yield nullptr;
  Bundles::AssetBundle::UnloadAllAssetBundles(true);
}

Engine::Coroutine AssetUnloadProvider::ForceUnload(std::vector<std::string> labels) {
  // A bundle with several of the labels is listed once, and an empty label list selects nothing.
  std::vector<RuntimeBundleData*> bundles;
  for (const auto& label : labels)
    for (auto* record : m_Database->BundleList())
      if (std::find(record->Labels().begin(), record->Labels().end(), label) != record->Labels().end() &&
          std::find(bundles.begin(), bundles.end(), record) == bundles.end())
        bundles.push_back(record);
  co_yield nullptr;
  for (auto& entry : m_RunList)
    for (auto* record : bundles)
      if (entry.cycle->Match(record)) entry.cycle->Dispose();
  std::erase_if(m_RunList, [](const Entry& e) { return e.cycle->IsFinish(); });
  for (auto* record : bundles) {
    record->ClearRef();
    record->Unload();
  }
}

}  // namespace Parvelin::Downloads
