/*
 * Builds one AssetLoadOperation for a load request. Build fills one factory list for assets and
 * one for scenes; GetFromAsset and GetFromScene search their own list through Get, and the caller
 * then calls Create on the factory returned. The database is held by reference in the bundle
 * factories, so it must outlive the container.
 */
#include "parvelin/downloads/LoadFactories.h"

#include <filesystem>

#include "parvelin/downloads/AssetLoadOperation.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads {

AssetLoadOperationPtr AssetBundleLoadFactory::Create(const std::string& path, Bundles::AssetType type, LoadSteps steps) {
  return std::make_shared<AssetLoadOperation>(path, type, m_Database.GetAssetData(path), std::move(steps));
}

AssetLoadOperationPtr ResourcesLoadFactory::Create(const std::string& path, Bundles::AssetType type, LoadSteps) {
  // The caller's steps are dropped and the asset data is null, since this route has no database
  // record to draw on.
  return std::make_shared<AssetLoadOperation>(path, type, nullptr, LoadSteps{});
}

bool BuiltInSceneLoadFactory::CanLoad(const std::string& path) const {
  // Only the stem is looked up: "Assets/Scenes/Title.scene" asks for "Title", so the folder and
  // extension play no part.
  return Engine::SceneManager::IsRegistered(std::filesystem::path(path).stem().string());
}

AssetLoadOperationPtr BuiltInSceneLoadFactory::Create(const std::string& path, Engine::LoadSceneMode mode, LoadSteps) {
  auto op = std::make_shared<AssetLoadOperation>(path, Bundles::AssetType::Binary, nullptr, LoadSteps{});
  op->SetScene(mode);
  return op;
}

AssetLoadOperationPtr SceneLoadFactory::Create(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) {
  auto op = std::make_shared<AssetLoadOperation>(path, Bundles::AssetType::Binary, m_Database.GetAssetData(path), std::move(steps));
  op->SetScene(mode);
  return op;
}

FactoryContainer FactoryContainer::Build(ILoadDatabase& database) {
  std::vector<std::unique_ptr<IAssetLoadFactory>> assets;
  assets.push_back(std::make_unique<AssetBundleLoadFactory>(database, 2));
  assets.push_back(std::make_unique<ResourcesLoadFactory>(1));
  std::vector<std::unique_ptr<ISceneLoadFactory>> scenes;
  scenes.push_back(std::make_unique<BuiltInSceneLoadFactory>(1));
  scenes.push_back(std::make_unique<SceneLoadFactory>(database, 2));
  return FactoryContainer(std::move(assets), std::move(scenes));
}

template <class Factory>
Factory& FactoryContainer::Get(const std::string& path, const std::vector<std::unique_ptr<Factory>>& factories) {
  Factory* pick = nullptr;
  // Null entries are skipped, and the strict comparison keeps the earlier factory on a tie. For a
  // scene both factories can load, the built-in one (1) is picked first and then replaced by the
  // bundle one (2).
  for (const auto& factory : factories)
    if (factory && factory->CanLoad(path) && (pick == nullptr || factory->Priority() > pick->Priority())) pick = factory.get();
  if (pick == nullptr)
    throw System::InvalidOperationException(path + "(" + Factory::kKindName + ")\nをロード出来る機能がありません");
  // The container keeps ownership, so the reference is good only while the container lives.
  return *pick;
}

IAssetLoadFactory& FactoryContainer::GetFromAsset(const std::string& path) { return Get(path, m_assets); }
ISceneLoadFactory& FactoryContainer::GetFromScene(const std::string& path) { return Get(path, m_scenes); }

}  // namespace Parvelin::Downloads
