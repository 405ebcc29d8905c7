#pragma once
// The factories that turn a load request into an operation, and their container. For each
// request the container picks, among the factories that can load the path, the first of the
// highest priority: bundle assets (2) over the resources folder (1, any path); bundle scenes (2)
// over scenes built into the application (1). A scene path none of them knows is refused.
// The client loads its screens through the engine's scene manager instead (they are registered
// templates, none in a bundle: see tarsk/scene/ScenePorts.h), so the scene factories serve
// the library's own callers.
//
// Each factory makes one AssetLoadOperation that carries the request's steps (download and
// open the bundles) and then performs its own load: the steps and the load run in the same
// order as a download operation wrapping a separate main load would run them.
//
// The resources route reads a text asset, the one kind of asset the engine's resources folder
// builds (anything else it answers only as bytes).
// The game's facade never sends it a path: it reads every path no database holds itself from
// the content root, built as the requested type (Tarsk::Loader), so this route serves the
// library's own callers.

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/downloads/LoadOperations.h"
#include "parvelin/downloads/LoadProcess.h"

namespace Parvelin::Downloads {

class ILoadOperateFactory {
 public:
  virtual ~ILoadOperateFactory() = default;
  virtual int Priority() const = 0;
  virtual bool CanLoad(const std::string& path) const = 0;
};

class IAssetLoadFactory : public ILoadOperateFactory {
 public:
  static constexpr const char* kKindName = "Parvelin.Downloads.IAssetLoadFactory";
  virtual AssetLoadOperationPtr Create(const std::string& path, Bundles::AssetType type, LoadSteps steps) = 0;
};

class ISceneLoadFactory : public ILoadOperateFactory {
 public:
  static constexpr const char* kKindName = "Parvelin.Downloads.ISceneLoadFactory";
  virtual AssetLoadOperationPtr Create(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) = 0;
};

// A factory of a fixed priority; with a database, it loads the paths the database holds.
template <class Kind>
class PriorityLoadFactory : public Kind {
 public:
  explicit PriorityLoadFactory(int priority) : m_Priority(priority) {}
  int Priority() const override { return m_Priority; }

 private:
  int m_Priority;
};

template <class Kind>
class DatabaseLoadFactory : public PriorityLoadFactory<Kind> {
 public:
  DatabaseLoadFactory(ILoadDatabase& database, int priority) : PriorityLoadFactory<Kind>(priority), m_Database(database) {}
  bool CanLoad(const std::string& path) const override { return m_Database.Contains(path); }

 protected:
  ILoadDatabase& m_Database;
};

class AssetBundleLoadFactory final : public DatabaseLoadFactory<IAssetLoadFactory> {
 public:
  using DatabaseLoadFactory::DatabaseLoadFactory;
  AssetLoadOperationPtr Create(const std::string& path, Bundles::AssetType type, LoadSteps steps) override;
};

// Loads by the path's resources key (see ResourcesKey); takes no steps.
class ResourcesLoadFactory final : public PriorityLoadFactory<IAssetLoadFactory> {
 public:
  using PriorityLoadFactory::PriorityLoadFactory;
  bool CanLoad(const std::string&) const override { return true; }
  AssetLoadOperationPtr Create(const std::string& path, Bundles::AssetType type, LoadSteps steps) override;
};

// A scene registered with the scene manager under the path's file stem; takes no steps.
class BuiltInSceneLoadFactory final : public PriorityLoadFactory<ISceneLoadFactory> {
 public:
  using PriorityLoadFactory::PriorityLoadFactory;
  bool CanLoad(const std::string& path) const override;
  AssetLoadOperationPtr Create(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) override;
};

class SceneLoadFactory final : public DatabaseLoadFactory<ISceneLoadFactory> {
 public:
  using DatabaseLoadFactory::DatabaseLoadFactory;
  AssetLoadOperationPtr Create(const std::string& path, Engine::LoadSceneMode mode, LoadSteps steps) override;
};

class FactoryContainer {
 public:
  FactoryContainer(std::vector<std::unique_ptr<IAssetLoadFactory>> assets, std::vector<std::unique_ptr<ISceneLoadFactory>> scenes)
      : m_assets(std::move(assets)), m_scenes(std::move(scenes)) {}
  // The built set over a database: bundle assets (2), resources (1); built-in scenes (1),
  // bundle scenes (2).
  static FactoryContainer Build(ILoadDatabase& database);
  // InvalidOperationException "<path>(<kind>)\nをロード出来る機能がありません" when none can load the path.
  IAssetLoadFactory& GetFromAsset(const std::string& path);
  ISceneLoadFactory& GetFromScene(const std::string& path);

 private:
  template <class Factory>
  Factory& Get(const std::string& path, const std::vector<std::unique_ptr<Factory>>& factories);

  std::vector<std::unique_ptr<IAssetLoadFactory>> m_assets;
  std::vector<std::unique_ptr<ISceneLoadFactory>> m_scenes;
};

}  // namespace Parvelin::Downloads
