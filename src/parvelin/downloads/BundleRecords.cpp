#include "parvelin/downloads/BundleRecords.h"

#include <algorithm>
#include <unordered_set>

namespace Parvelin::Downloads {

std::vector<RuntimeBundleData*> RuntimeBundleData::Closure() {
  std::vector<RuntimeBundleData*> order;
  std::unordered_set<RuntimeBundleData*> seen;
  std::vector<RuntimeBundleData*> stack{this};
  while (!stack.empty()) {
    auto* record = stack.back();
    stack.pop_back();
    if (!seen.insert(record).second) continue;
    order.push_back(record);
    // Reverse push keeps the stored order of the dependencies.
    for (auto it = record->m_Dependencies.rbegin(); it != record->m_Dependencies.rend(); ++it)
      if (*it != nullptr && !seen.contains(*it)) stack.push_back(*it);
  }
  return order;
}

void RuntimeBundleData::AddDeepRef() {
  for (auto* record : Closure()) record->AddRef();
}

void RuntimeBundleData::ReleaseDeepRef() {
  for (auto* record : Closure()) record->ReleaseRef();
}

void RuntimeBundleData::Unload() {
  if (!IsFree()) return;
  if (auto* bundle = m_Bundle_.Get()) bundle->Unload(true);
  m_Bundle_ = nullptr;
}

void RuntimeBundleData::Dispose() {
  ClearRef();
  Unload();
  m_Dependencies.clear();
}

LoadDatabase::~LoadDatabase() { Clear(); }

RuntimeBundleData& LoadDatabase::AddBundle(CachableBundle bundle, AccessLocationPtr url, std::vector<std::string> assets,
                                           std::vector<std::string> dependencies, std::vector<std::string> labels) {
  const auto id = bundle.Identifier;
  if (auto old = m_Bundles.find(id); old != m_Bundles.end()) {
    old->second->Dispose();
    std::erase(m_List, old->second.get());
    std::erase_if(m_Assets, [&](const auto& entry) { return entry.second.BundleData == old->second.get(); });
  }
  auto record = std::make_unique<RuntimeBundleData>(std::move(bundle), std::move(url), std::move(labels));
  auto* raw = record.get();
  m_Bundles[id] = std::move(record);
  m_List.push_back(raw);
  m_DependencyIds[id] = std::move(dependencies);
  for (auto& path : assets) {
    if (!m_Assets.contains(path)) m_AssetOrder.push_back(path);
    m_Assets[path] = AssetData{path, raw};
  }
  return *raw;
}

void LoadDatabase::Link() {
  for (auto* record : m_List) {
    std::vector<RuntimeBundleData*> deps;
    for (const auto& id : m_DependencyIds[record->Identifier()])
      if (auto* dep = GetBundleData(id); dep != nullptr && dep != record) deps.push_back(dep);
    record->SetDependencies(std::move(deps));
  }
}

AssetData* LoadDatabase::GetAssetData(const std::string& assetPath) {
  auto it = m_Assets.find(assetPath);
  return it == m_Assets.end() ? nullptr : &it->second;
}

RuntimeBundleData* LoadDatabase::GetBundleData(const std::string& identifier) {
  auto it = m_Bundles.find(identifier);
  return it == m_Bundles.end() ? nullptr : it->second.get();
}

std::vector<std::string> LoadDatabase::AssetPaths() const {
  std::vector<std::string> paths;
  for (const auto& path : m_AssetOrder)
    if (m_Assets.contains(path)) paths.push_back(path);
  return paths;
}

void LoadDatabase::Clear() {
  for (auto& [id, record] : m_Bundles) record->Dispose();
  m_Assets.clear();
  m_AssetOrder.clear();
  m_List.clear();
  m_DependencyIds.clear();
  m_Bundles.clear();
}

}  // namespace Parvelin::Downloads
