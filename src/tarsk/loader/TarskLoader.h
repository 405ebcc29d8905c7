#pragma once
// The game's asset pipeline: from the download group it builds one manifest loader, one asset
// manager and the sound and movie file managers the group names, runs the whole-pipeline
// step sequences (start-up set-up, login, pre-login, re-set-up of the built-in manifest,
// logout, unload, storage clearing) one step after another, and gathers the failures of the
// managers into one error event.
//
// The bundle manifest of a group becomes a load database of the asset manager, registered
// under the group's identifier: the built-in group's at set-up, the download group's at login.

#include <memory>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "engine/Scenes.h"
#include "parvelin/base/ParvelinUtils.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/downloads/GroupConfig.h"
#include "parvelin/downloads/ResultCode.h"
#include "parvelin/media/MediaFwd.h"
#include "system/Delegate.h"
#include "tarsk/loader/TarskManifestConfig.h"

namespace Tarsk::Downloads {

// A timing scope that closes when a step ends or its sequence is abandoned.
class TimingScope {
 public:
  explicit TimingScope(std::string tag) : m_Scope(Parvelin::StopWatchScope::Create(std::move(tag))) {}
  ~TimingScope() { m_Scope->Dispose(); }
  TimingScope(const TimingScope&) = delete;
  TimingScope& operator=(const TimingScope&) = delete;

 private:
  std::shared_ptr<Parvelin::StopWatchScope> m_Scope;
};

class TarskLoader {
 public:
  using ResultList = std::vector<Parvelin::Downloads::ResultCode>;

  TarskLoader(ConfigGroup config, Parvelin::Platform platform);
  ~TarskLoader();
  TarskLoader(const TarskLoader&) = delete;
  TarskLoader& operator=(const TarskLoader&) = delete;

  // Disposes the asset, sound and movie managers, in this order.
  void Dispose();

  Engine::Coroutine Setup(Parvelin::Platform platform, const ConfigGroup& group);
  Engine::Coroutine Login(Parvelin::Platform platform);
  Engine::Coroutine Logout();
  Engine::Coroutine PreLoginManifest(Parvelin::Platform platform);
  Engine::Coroutine ReSetupManifest(Parvelin::Platform platform, const ConfigGroup& group);
  // Unused bundles: every one without labels, else those carrying one of them; never forced.
  Engine::Coroutine Unload(std::vector<std::string> labels);
  Engine::Coroutine CacheClear();

  void Update();
  void LateUpdate();
  void Stop();
  void ErrorDialog(const ResultList& list);
  System::Action<const ResultList&> OnError;

  // The forwarding operations: one call each, results unchanged.
  Parvelin::Downloads::AssetLoadOperationPtr LoadAsset(const std::string& path, Parvelin::Bundles::AssetType type);
  Parvelin::Downloads::AssetLoadOperationPtr LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode);
  Parvelin::Downloads::LoadProcessPtr SingleBundleDL(const std::string& identifier);
  Parvelin::Downloads::LoadProcessPtr DeepBundleDL(const std::string& assetPath);
  Parvelin::Downloads::AssetData* GetBundleAsset(const std::string& assetPath);
  Parvelin::Downloads::AssetLoadOperationPtr Keep(const std::string& assetPath,
                                                  std::shared_ptr<Parvelin::Downloads::ILifeCycle> cycle);
  Parvelin::Downloads::PreloadOperationPtr Keep(Parvelin::Downloads::RuntimeBundleData& bundle,
                                                std::shared_ptr<Parvelin::Downloads::ILifeCycle> cycle);
  std::vector<Parvelin::Downloads::RuntimeBundleData*> GetBundleList() const;
  bool HasBundle(const std::string& identifier);
  bool HasAsset(const std::string& assetPath) const;
  std::vector<std::string> SearchAssets(const std::string& searchKey) const;
  Parvelin::Downloads::AccessLocationPtr GetBundleLocation(const Parvelin::Downloads::RuntimeBundleData& data) const;
  void SetAssetDownloadSuppression(bool suppression);

  Parvelin::Downloads::AssetManager* Asset() { return m_asset.get(); }
  IMediaFileManager* Sound() { return m_sound.get(); }
  // The sound-bank and movie file managers behind the ports; null for a group without them.
  Parvelin::Downloads::Media::ISoundFileManager* SoundFiles();
  Parvelin::Downloads::Media::IMovieFileManager* MovieFiles();
  IMediaFileManager* Movie() { return m_movie.get(); }
  const ConfigGroup& Config() const { return m_config; }

 private:
  // The asset manager's login into `group`'s bundle manifest from `manifest`.
  Engine::Coroutine LoginAssetBundle(Parvelin::Platform platform, Parvelin::Downloads::IManifestLoader& manifest,
                                     const ConfigGroup& group);
  Engine::Coroutine GetManifest(Parvelin::Platform platform);

  ConfigGroup m_config;
  std::unique_ptr<Parvelin::Downloads::IManifestLoader> m_manifest;
  std::unique_ptr<Parvelin::Downloads::AssetManager> m_asset;
  std::unique_ptr<IMediaFileManager> m_sound;
  std::unique_ptr<IMediaFileManager> m_movie;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Tarsk::Downloads
