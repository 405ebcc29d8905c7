#pragma once
// Several load databases answering as one, one per group of bundles under the group's
// identifier, in the order first registered. A lookup held by several groups prefers by
// priority and bundle hash: starting from the lowest priority, a higher one wins only where its
// bundle's hash differs. The lists are those of the main database, the registered one of
// highest priority (the latest among equals).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/BundleRecords.h"

namespace Parvelin::Downloads {

class MultiLoadDatabase final : public ILoadDatabase {
 public:
  using Creation = std::function<Engine::Coroutine(ILoadDatabase&)>;

  // Runs `create` on `database` to its end (a nested routine), then registers the database
  // under `groupId`: a database registered under it before is cleared (its bundles unloaded)
  // and replaced in its place. A creation that throws registers nothing and ends the routine
  // with the failure.
  Engine::Coroutine Create(std::string groupId, std::shared_ptr<ILoadDatabase> database, Creation create);
  // Registers a database filled already (as Create does after the creation).
  void Add(const std::string& groupId, std::shared_ptr<ILoadDatabase> database);

  bool Contains(const std::string& assetPath) const override;
  AssetData* GetAssetData(const std::string& assetPath) override;
  RuntimeBundleData* GetBundleData(const std::string& identifier) override;
  const std::vector<RuntimeBundleData*>& BundleList() const override;
  std::vector<std::string> AssetPaths() const override;
  // Clears every registered database; they stay registered.
  void Clear() override;

  ILoadDatabase* Get(const std::string& groupId) const;
  const std::string& MainIdentifier() const { return m_MainIdentifier; }
  std::size_t Count() const { return m_Table.size(); }

 private:
  template <class Record, class Lookup, class HashOf>
  Record* Pick(Lookup lookup, HashOf hashOf);
  ILoadDatabase* Main() const;

  std::string m_MainIdentifier;
  std::vector<std::pair<std::string, std::shared_ptr<ILoadDatabase>>> m_Table;
  std::map<int, ILoadDatabase*> m_TableTmp;  // scratch of every lookup
};

}  // namespace Parvelin::Downloads
