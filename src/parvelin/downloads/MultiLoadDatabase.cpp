/*
 * Add keeps one entry per group in m_Table and then works out m_MainIdentifier anew; Create is an
 * Add that waits for a nested routine. Single records go through Pick, which ranks the databases
 * holding the record in m_TableTmp, while the lists come from Main alone. Pick rebuilds that
 * shared map on each call, so record lookups must not overlap on several threads.
 */
#include "parvelin/downloads/MultiLoadDatabase.h"

#include "system/Exceptions.h"

namespace Parvelin::Downloads {

Engine::Coroutine MultiLoadDatabase::Create(std::string groupId, std::shared_ptr<ILoadDatabase> database, Creation create) {
  if (!database) throw System::ArgumentNullException("database");
  if (create) co_yield create(*database);
  Add(groupId, std::move(database));
}

void MultiLoadDatabase::Add(const std::string& groupId, std::shared_ptr<ILoadDatabase> database) {
  if (!database) throw System::ArgumentNullException("database");
  bool replaced = false;
  for (auto& [id, db] : m_Table) {
    if (id != groupId) continue;
    // Registering the same database again must not clear the content being registered.
    if (db != database) db->Clear();
    db = std::move(database);
    replaced = true;
    break;
  }
  if (!replaced) m_Table.emplace_back(groupId, std::move(database));
  // Goes over the whole table, since a replacement may have a lower priority than the database it
  // replaces. A priority changed later counts from the next Add.
  const ILoadDatabase* main = nullptr;
  for (const auto& [id, db] : m_Table) {
    if (main == nullptr || db->Priority() >= main->Priority()) {
      main = db.get();
      m_MainIdentifier = id;
    }
  }
}

ILoadDatabase* MultiLoadDatabase::Get(const std::string& groupId) const {
  for (const auto& [id, db] : m_Table)
    if (id == groupId) return db.get();
  return nullptr;
}

ILoadDatabase* MultiLoadDatabase::Main() const { return m_MainIdentifier.empty() ? nullptr : Get(m_MainIdentifier); }

template <class Record, class Lookup, class HashOf>
Record* MultiLoadDatabase::Pick(Lookup lookup, HashOf hashOf) {
  m_TableTmp.clear();
  // The map sorts by priority, and emplace keeps the database registered first where two share
  // one.
  for (const auto& [id, db] : m_Table)
    if (lookup(*db) != nullptr) m_TableTmp.emplace(db->Priority(), db.get());
  if (m_TableTmp.empty()) return nullptr;
  auto it = m_TableTmp.begin();
  Record* pick = lookup(*it->second);
  // Each hash is compared with the current pick, not with the lowest: h1, h2, h1 at 0, 5, 10 moves
  // the pick to 5 and then to 10.
  for (++it; it != m_TableTmp.end(); ++it) {
    Record* next = lookup(*it->second);
    if (hashOf(next) != hashOf(pick)) pick = next;
  }
  return pick;
}

bool MultiLoadDatabase::Contains(const std::string& assetPath) const {
  for (const auto& [id, db] : m_Table)
    if (db->Contains(assetPath)) return true;
  return false;
}

AssetData* MultiLoadDatabase::GetAssetData(const std::string& assetPath) {
  return Pick<AssetData>([&](ILoadDatabase& db) { return db.GetAssetData(assetPath); },
                         [](const AssetData* a) -> const std::string& {
                           // An asset without a bundle counts as having an empty hash; being
                           // static, it outlives the returned reference.
                           static const std::string none;
                           return a->BundleData ? a->BundleData->Cachable().Hash : none;
                         });
}

RuntimeBundleData* MultiLoadDatabase::GetBundleData(const std::string& identifier) {
  return Pick<RuntimeBundleData>([&](ILoadDatabase& db) { return db.GetBundleData(identifier); },
                                 [](const RuntimeBundleData* b) -> const std::string& { return b->Cachable().Hash; });
}

const std::vector<RuntimeBundleData*>& MultiLoadDatabase::BundleList() const {
  static const std::vector<RuntimeBundleData*> empty;
  auto* main = Main();
  return main != nullptr ? main->BundleList() : empty;
}

std::vector<std::string> MultiLoadDatabase::AssetPaths() const {
  auto* main = Main();
  return main != nullptr ? main->AssetPaths() : std::vector<std::string>{};
}

void MultiLoadDatabase::Clear() {
  for (auto& [id, db] : m_Table) db->Clear();
}

}  // namespace Parvelin::Downloads
