/*
 * Walks the bundle graph to count references and runs the database that owns the records.
 * m_Bundles owns each record, while the ordered list, the asset entries and the dependency lists
 * hold raw pointers to it, so these have to be dropped or replaced before or together with the
 * record. Filling has two steps: AddBundle and AddAsset store records and dependency identifiers
 * in any order, then Link turns the identifiers into pointers. A record leaves through Dispose,
 * which unloads its bundle whatever its count.
 */
#include "parvelin/downloads/BundleRecords.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "parvelin/downloads/AssetManager.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads {

std::vector<RuntimeBundleData*> RuntimeBundleData::Closure() {
  std::vector<RuntimeBundleData*> order;
  std::unordered_set<RuntimeBundleData*> seen;
  std::vector<RuntimeBundleData*> stack{this};
  while (!stack.empty()) {
    auto* record = stack.back();
    stack.pop_back();
    // A record can be on the stack twice: with a on b and c, and b on c, c is pushed by a and
    // again by b before it is taken. The second copy is dropped here, and the order is a, b, c.
    if (!seen.insert(record).second) continue;
    order.push_back(record);
    // Reverse push keeps the stored order of the dependencies.
    for (auto it = record->m_Dependencies.rbegin(); it != record->m_Dependencies.rend(); ++it)
      if (*it != nullptr && !seen.contains(*it)) stack.push_back(*it);
  }
  return order;
}

namespace {

// Applies `step` to the record and its dependencies by the record's reach.
template <class Step>
void WalkDeep(RuntimeBundleData& root, Step step) {
  step(root);
  // Only the root's reach decides the rule; the reach of its dependencies is not looked at.
  // Duplicates are not filtered, so a record that lists itself is stepped twice.
  if (root.Reach() == DeepReach::Listed) {
    for (auto* dep : root.Dependencies())
      if (dep != nullptr) step(*dep);
    return;
  }
  // Every path: depth first, skipping a record already on the current path.
  std::vector<RuntimeBundleData*> path{&root};
  std::vector<std::pair<RuntimeBundleData*, std::size_t>> stack{{&root, 0}};
  while (!stack.empty()) {
    auto& [record, next] = stack.back();
    if (next == record->Dependencies().size()) {
      stack.pop_back();
      path.pop_back();
      continue;
    }
    // The index moves on before the push below, because emplace_back may reallocate the stack and
    // leave record and next dangling; neither may be used after it.
    auto* dep = record->Dependencies()[next++];
    // Only the current path is searched, not everything visited, so d under both b and c is
    // stepped twice. The steps grow with the number of paths: ten such diamonds in a row reach the
    // last record 1024 times.
    if (dep == nullptr || std::find(path.begin(), path.end(), dep) != path.end()) continue;
    step(*dep);
    path.push_back(dep);
    stack.emplace_back(dep, 0);
  }
}

}  // namespace

void RuntimeBundleData::AddDeepRef() {
  WalkDeep(*this, [](RuntimeBundleData& r) { r.AddRef(); });
}

// Repeats the walk of AddDeepRef, so the two cancel out only if the dependencies have not changed
// in between. Counts that reach 0 do not unload anything; that takes a call to Unload.
void RuntimeBundleData::ReleaseDeepRef() {
  WalkDeep(*this, [](RuntimeBundleData& r) { r.ReleaseRef(); });
}

std::string ToDetail(const RuntimeBundleData& record) {
  const auto& b = record.Cachable();
  std::string text;
  const auto line = [&](const std::string& s) { text += s + "\n"; };
  line(b.Identifier);
  // A record without a URL still gets an empty line, which keeps the later lines in place.
  line(record.Url() ? record.Url()->ToString() : std::string());
  line("Hash : " + b.Hash);
  line("Crc : " + std::to_string(b.Crc));
  line("Ref : " + std::to_string(record.RefCount()));
  line(std::string("OnMemory : ") + (record.IsOnMemory() ? "True" : "False"));
  line("FileSize : " + std::to_string(b.PreviewSize));
  line("[Dependencies]");
  for (const auto* dep : record.Dependencies()) {
    if (dep == nullptr) continue;
    line("   -" + dep->Identifier());
    line("         -" + (dep->Url() ? dep->Url()->ToString() : std::string()));
  }
  line("[Label]");
  for (const auto& label : record.Labels()) line("   -" + label);
  return text;
}

void RuntimeBundleData::Unload() {
  if (!IsFree()) return;
  if (auto* bundle = m_Bundle_.Get()) bundle->Unload(true);
  m_Bundle_ = nullptr;
}

// Also false for a scene bundle that is not loaded yet, as the answer comes from the bundle in
// memory.
bool RuntimeBundleData::IsScene() const {
  const auto* bundle = m_Bundle_.Get();
  return bundle != nullptr && bundle->isStreamedSceneAssetBundle();
}

bool RuntimeBundleData::IsCached() const { return m_Manager != nullptr && m_Manager->HasCachedBundle(Identifier()); }

std::shared_ptr<Bundles::AssetBundleRequest> RuntimeBundleData::LoadAsync(const std::string& path, Bundles::AssetType type) const {
  auto* bundle = m_Bundle_.Get();
  if (bundle == nullptr) return nullptr;
  // The library's not-null assertion is empty in every build, so a missing request is only
  // answered as none; the load operation reports it.
  return bundle->LoadAssetAsync(path, type);
}

void RuntimeBundleData::Dispose() {
  // The count has to be cleared first, since Unload returns early while there are users.
  // References that deep calls put on the dependencies stay with them.
  ClearRef();
  Unload();
  m_Dependencies.clear();
  m_Manager = nullptr;
}

LoadDatabase::~LoadDatabase() { Clear(); }

RuntimeBundleData& LoadDatabase::AddBundle(CachableBundle bundle, AccessLocationPtr url, std::vector<std::string> assets,
                                           std::vector<std::string> dependencies, std::vector<std::string> labels) {
  // A record made here takes the database's reach; one handed in ready-made keeps its own.
  return AddBundle(std::make_unique<RuntimeBundleData>(std::move(bundle), std::move(url), std::move(labels), m_Reach), assets,
                   std::move(dependencies));
}

RuntimeBundleData& LoadDatabase::AddBundle(std::unique_ptr<RuntimeBundleData> record, const std::vector<std::string>& assets,
                                           std::vector<std::string> dependencies) {
  if (!record) throw System::ArgumentNullException("record");
  const auto id = record->Identifier();
  // Replacing: the old record is still alive here so that its pointer can be matched in the list
  // and the asset entries. The assignment to m_Bundles[id] below destroys it, so this cleanup
  // cannot move after that.
  if (auto old = m_Bundles.find(id); old != m_Bundles.end()) {
    old->second->Dispose();
    std::erase(m_List, old->second.get());
    std::erase_if(m_Assets, [&](const auto& entry) { return entry.second.BundleData == old->second.get(); });
  }
  auto* raw = record.get();
  m_Bundles[id] = std::move(record);
  m_List.push_back(raw);
  m_DependencyIds[id] = std::move(dependencies);
  for (const auto& path : assets) {
    // Creates the entry only for a new path; an existing one keeps its id and is just connected,
    // so when two bundles list one path, the later one gets it.
    auto [entry, added] = m_Assets.try_emplace(path, path, nullptr, std::string());
    if (added) m_AssetOrder.push_back(path);
    entry->second.Connect(raw);  // an asset of the asset list keeps its id
  }
  return *raw;
}

AssetData& LoadDatabase::AddAsset(const std::string& path, std::string guid) {
  auto [entry, added] = m_Assets.try_emplace(path, path, nullptr, std::string());
  if (added) m_AssetOrder.push_back(path);
  // Only the id is overwritten, so an asset that a bundle has already listed stays connected to
  // it.
  entry->second.Guid = std::move(guid);
  return entry->second;
}

void LoadDatabase::Link() {
  // Each dependency list is replaced as a whole, so Link can run again after more bundles are
  // added. If an identifier is unknown, the records before the failing one are already linked.
  for (auto* record : m_List) {
    std::vector<RuntimeBundleData*> deps;
    for (const auto& id : m_DependencyIds[record->Identifier()]) {
      auto* dep = GetBundleData(id);
      if (dep == nullptr)
        throw System::InvalidDataException("unknown dependency " + id + " of bundle " + record->Identifier());
      deps.push_back(dep);
    }
    record->SetDependencies(std::move(deps));
  }
}

AssetData* LoadDatabase::GetAssetData(const std::string& assetPath) {
  auto it = m_Assets.find(assetPath);
  // The address stays valid while other entries are added, since an unordered_map does not move
  // its elements; it ends when the entry is erased.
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

std::string LoadDatabase::ToString() const {
  std::string text;
  for (const auto* record : m_List) text += record->ToString() + "\n";
  return text;
}

void LoadDatabase::Clear() {
  // Every record is disposed while all of them still exist, and m_Bundles, the owner, is emptied
  // last. Pointers handed out earlier are invalid afterwards; priority and reach are kept.
  for (auto& [id, record] : m_Bundles) record->Dispose();
  for (auto& [path, asset] : m_Assets) asset.Dispose();
  m_Assets.clear();
  m_AssetOrder.clear();
  m_List.clear();
  m_DependencyIds.clear();
  m_Bundles.clear();
  m_CreateResult = ParvelinResult::Invalid();
}

}  // namespace Parvelin::Downloads
