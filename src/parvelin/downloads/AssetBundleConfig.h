#pragma once
// The configuration assets of an asset-bundle group: the group's paths (GroupConfig), the
// extension of its bundle files, its database's priority among merged databases, and the
// builders that choose how its manager is composed (download lines, load factories, the
// forms of its storage table and build map).

#include <memory>
#include <string>

#include "parvelin/base/FileBuilder.h"
#include "parvelin/downloads/BuildMapDataTable.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/StorageDatabase.h"

namespace Parvelin {

// Builds the run-time object of a configuration.
template <class Product, class Config>
class ManagerBuilder : public ParvelinAsset {
 public:
  virtual std::unique_ptr<Product> Build(const Platform& platform, const Config& config) const = 0;
};

}  // namespace Parvelin

namespace Parvelin::Downloads {

class AssetBundleConfig;
class FactoryContainer;
class IAssetManager;
class ILoadDatabase;

class BundleName final : public ParvelinAsset {
 public:
  explicit BundleName(std::string extension = {}) : m_extension(std::move(extension)) {}
  const std::string& Extension() const { return m_extension; }

 private:
  std::string m_extension;
};

// The number of download lines of the group's job engine.
class DownloadProviderBuilder final : public ParvelinAsset {
 public:
  explicit DownloadProviderBuilder(int engineNum = 2) : m_engineNum(engineNum) {}
  int EngineNum() const { return m_engineNum; }

 private:
  int m_engineNum;
};

// The factories that choose how a path loads: bundle assets (2) over the resources folder (1);
// bundle scenes (2) over built-in scenes (1).
class AssetProviderBuilder : public ParvelinAsset {
 public:
  virtual std::unique_ptr<FactoryContainer> Factory(ILoadDatabase& database) const;
};

class LoadDatabaseBuilder : public ParvelinAsset {
 public:
  // The form the group's build map is read in.
  virtual std::shared_ptr<const BuildMapDataTableBuilder> TableBuilder() const = 0;
  // Whether the group's database is filled from its build map; a group whose database holds
  // nothing reads no build map.
  virtual bool ReadsBuildMap() const { return true; }
};

// The group's database holds nothing (EmptyDatabase): every lookup of it finds none.
class EmptyDatabaseBuilder final : public LoadDatabaseBuilder {
 public:
  std::shared_ptr<const BuildMapDataTableBuilder> TableBuilder() const override { return nullptr; }
  bool ReadsBuildMap() const override { return false; }
};

class BuildMapLoadDatabaseBuilder final : public LoadDatabaseBuilder {
 public:
  explicit BuildMapLoadDatabaseBuilder(std::shared_ptr<const BuildMapDataTableBuilder> tableBuilder)
      : m_tableBuilder(std::move(tableBuilder)) {}
  std::shared_ptr<const BuildMapDataTableBuilder> TableBuilder() const override { return m_tableBuilder; }

 private:
  std::shared_ptr<const BuildMapDataTableBuilder> m_tableBuilder;
};

using AssetManagerBuilder = ManagerBuilder<IAssetManager, AssetBundleConfig>;

// The asset manager with the given load factories, download lines and storage table form.
class RuntimeAssetManagerBuilder final : public AssetManagerBuilder {
 public:
  RuntimeAssetManagerBuilder(std::shared_ptr<const AssetProviderBuilder> assetProvider,
                             std::shared_ptr<const DownloadProviderBuilder> downloadProvider,
                             std::shared_ptr<const BundleSaveDataBuilder> saveBuilder)
      : m_assetProvider(std::move(assetProvider)), m_downloadProvider(std::move(downloadProvider)),
        m_saveBuilder(std::move(saveBuilder)) {}
  std::unique_ptr<IAssetManager> Build(const Platform& platform, const AssetBundleConfig& config) const override;
  const AssetProviderBuilder& AssetProvider() const { return *m_assetProvider; }
  const DownloadProviderBuilder& DownloadProvider() const { return *m_downloadProvider; }
  const BundleSaveDataBuilder& SaveBuilder() const { return *m_saveBuilder; }

 private:
  std::shared_ptr<const AssetProviderBuilder> m_assetProvider;
  std::shared_ptr<const DownloadProviderBuilder> m_downloadProvider;
  std::shared_ptr<const BundleSaveDataBuilder> m_saveBuilder;
};

class AssetBundleConfig final : public GroupConfig {
 public:
  AssetBundleConfig(GroupConfig group, BundleName bundleName, std::shared_ptr<const AssetManagerBuilder> builder,
                    std::shared_ptr<const LoadDatabaseBuilder> database, int priority = 0)
      : GroupConfig(std::move(group)), m_bundleName(std::move(bundleName)), m_builder(std::move(builder)),
        m_database(std::move(database)), m_priority(priority) {}
  const std::string& Extension() const { return m_bundleName.Extension(); }
  int Priority() const { return m_priority; }
  const LoadDatabaseBuilder& Database() const { return *m_database; }
  // The group's manager, made by its builder; the configuration must outlive it.
  std::unique_ptr<IAssetManager> BuildManager(const Platform& platform) const { return m_builder->Build(platform, *this); }

 private:
  BundleName m_bundleName;
  std::shared_ptr<const AssetManagerBuilder> m_builder;
  std::shared_ptr<const LoadDatabaseBuilder> m_database;
  int m_priority;
};

}  // namespace Parvelin::Downloads
