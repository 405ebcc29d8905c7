#pragma once
// The game's bundle load database, filled from the game's bundle manifest. For every bundle
// it decides where the file comes from: a bundle the installed package holds (listed in the
// package's "filelist.json" as "<hash>/<name>.<extension>", or, without a list, found at its
// package path) lies in the group's server folder; every other one in the group's remote
// server folder. Lookups ignore letter case (ASCII).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"
#include "parvelin/manifest/ManifestLoader.h"
#include "tarsk/assets/TarskManifestParser.h"

namespace Tarsk::Downloads {

class TarskLoadDatabase final : public Parvelin::Downloads::ILoadDatabase {
 public:
  static constexpr const char* STREAMNING_FILE_LIST = "filelist.json";
  // Largest file list read.
  static constexpr std::size_t kMaxFileListBytes = std::size_t{16} << 20;

  // `manager` answers for every bundle record whether it is cached (none: never cached).
  TarskLoadDatabase(Parvelin::Platform platform, const Parvelin::GroupConfig& config, std::string extension,
                    Tarsk::Downloads::ManifestForm form, int priority = 0, Parvelin::Downloads::IAssetManager* manager = nullptr);
  ~TarskLoadDatabase() override;
  TarskLoadDatabase(const TarskLoadDatabase&) = delete;
  TarskLoadDatabase& operator=(const TarskLoadDatabase&) = delete;

  // Fills the tables from the manifest: the package's file list (only for a server folder
  // on the device, "file" or "jar"), the parse on a worker thread, then one record per
  // bundle, linked. An absent or invalid manifest leaves CreateResult at "Manifest Not
  // Valid"; a manifest that does not parse, a link to no record or an identifier or asset
  // path twice (letter case ignored) leaves the tables empty and CreateResult a client error
  // "Manifest Create Error: <fault>".
  Engine::Coroutine Create(Parvelin::Downloads::VersionManifestPtr manifest);

  const Parvelin::Downloads::ResultCode& CreateResult() const { return m_CreateResult; }
  // The package's file list as read by the last Create; none without one.
  const std::optional<std::vector<std::string>>& FileList() const { return m_FileList; }

  bool Contains(const std::string& assetPath) const override;
  Parvelin::Downloads::AssetData* GetAssetData(const std::string& assetPath) override;
  Parvelin::Downloads::RuntimeBundleData* GetBundleData(const std::string& identifier) override;
  const std::vector<Parvelin::Downloads::RuntimeBundleData*>& BundleList() const override { return m_List; }
  std::vector<std::string> AssetPaths() const override;
  int Priority() const override { return m_Priority; }
  // Users dropped and bundles unloaded; the entries stay.
  void Clear() override;
  // Every record disposed and both tables emptied.
  void Dispose();

  // Whether `entry` ("<hash>/<name>.<ext>") names the bundle at `location` in the list.
  static bool ListHolds(const std::vector<std::string>& list, const std::string& hash, const std::string& name,
                        const std::string& locationPath);

 private:
  Engine::Coroutine ReadFileList();
  void Fill(const TarskBundleSingleManifest& manifest);

  Parvelin::Platform m_platform;
  const Parvelin::GroupConfig& m_config;
  std::string m_extension;
  Tarsk::Downloads::ManifestForm m_form;
  int m_Priority;
  Parvelin::Downloads::IAssetManager* m_manager;
  Parvelin::Downloads::AccessPointPtr m_sever;
  std::unordered_map<std::string, std::unique_ptr<Parvelin::Downloads::RuntimeBundleData>> m_bundleTable;
  std::unordered_map<std::string, Parvelin::Downloads::AssetData> m_assetsTable;
  std::vector<Parvelin::Downloads::RuntimeBundleData*> m_List;
  std::vector<std::string> m_AssetOrder;
  std::optional<std::vector<std::string>> m_FileList;
  Parvelin::Downloads::ResultCode m_CreateResult;
};

}  // namespace Tarsk::Downloads
