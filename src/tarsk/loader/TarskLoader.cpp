/*
 * Chains coroutines that load a group's manifest, log its bundles into the asset manager and then
 * bring the sound and movie managers to the same manifest. A sequence yields each inner routine
 * and goes on when that has ended, so LoginAssetBundle can read from the loader that was filled
 * just before. Manifest failures are passed to ErrorDialog and do not end a login or set-up. The
 * sequences skip a manager that is null, but the forwarding calls at the end use the asset manager
 * unchecked and must not be made after Dispose.
 */
#include "tarsk/loader/TarskLoader.h"

#include "parvelin/downloads/AssetManager.h"
#include "parvelin/manifest/ManifestLoader.h"
#include "tarsk/loader/MediaManagers.h"
#include "tarsk/loader/TarskLoadDatabase.h"

namespace Tarsk::Downloads {

using namespace Parvelin;
using namespace Parvelin::Downloads;

namespace {

// The failure of a manifest loader that did not deliver its bundle.
std::optional<ResultCode> ManifestError(const IManifestLoader& loader) {
  // Only a RuntimeManifestLoader carries an error; with another kind of loader the callers see no
  // failure here.
  if (auto* runtime = dynamic_cast<const RuntimeManifestLoader*>(&loader)) return runtime->Error();
  return std::nullopt;
}

}  // namespace

// The parameter is moved from, so everything below reads m_config. The asset manager gets the
// bundle settings out of the member for the same reason.
TarskLoader::TarskLoader(ConfigGroup config, Platform platform) : m_config(std::move(config)) {
  m_manifest = m_config.Manifest.BuildLoader(platform);
  m_asset = std::make_unique<AssetManager>(*m_config.Bundle, platform, m_config.Extension);
  // An empty factory leaves the pointer null, and every later step skips that manager.
  if (m_config.Sound) m_sound = m_config.Sound(platform);
  if (m_config.Movie) m_movie = m_config.Movie(platform);
  // The managers may report after the loader is gone (a worker's late hand-back).
  auto report = [alive = std::weak_ptr<bool>(m_alive), this](const ResultList& list) {
    // `this` may be touched only after this check. The loader holds the one shared owner of
    // m_alive, so a single reset expires the weak pointer in every copy of the handler.
    if (!alive.expired()) ErrorDialog(list);
  };
  if (m_sound) m_sound->SetOnError(report);
  if (m_movie) m_movie->SetOnError(report);
  m_asset->SetOnError(report);
}

TarskLoader::~TarskLoader() { Dispose(); }

// Can run twice, as an explicit call is followed by the destructor's; the second finds null
// pointers and does nothing.
void TarskLoader::Dispose() {
  // Reset first, so that reports made while the managers are being destroyed are dropped.
  m_alive.reset();
  m_asset.reset();
  m_sound.reset();
  m_movie.reset();
}

// `manifest` and `group` are references used across a suspension, so both must live until the
// routine ends. Callers keep them in a member, in their own frame or with their own caller.
Engine::Coroutine TarskLoader::LoginAssetBundle(Platform platform, IManifestLoader& manifest, const ConfigGroup& group) {
  // A group without a manifest has no bundles: every path loads from the resources folder.
  if (!m_asset || !group.Manifest.Build) co_return;
  auto bundleManifest = manifest.GetManifest(group.Bundle->BuildMapName());
  // Without the game database the asset manager reads the map itself. It takes a pointer, so an
  // absent manifest (null) stays distinct from an empty one.
  if (!group.UseGameDatabase) {
    if (bundleManifest) {
      const auto& raw = bundleManifest->RawData();
      const std::string map(raw.begin(), raw.end());
      m_asset->Login(&map);
    } else {
      m_asset->Login(nullptr);
    }
    co_return;
  }
  // The database keeps a reference to *group.Bundle, which must therefore live as long as the
  // database is registered.
  auto database = std::make_shared<TarskLoadDatabase>(platform, *group.Bundle, group.Extension, group.BundleManifestForm,
                                                      group.Priority, m_asset.get());
  // An absent manifest is passed on as null; Create answers it with an error result, which is
  // reported below.
  co_yield database->Create(bundleManifest);
  // Checked again because Dispose may have run while Create was suspended.
  if (!m_asset) co_return;
  // A failed database is never registered: it goes away with this routine, and the databases
  // already there stay as they were.
  if (!database->CreateResult().IsSuccess()) {
    ErrorDialog({database->CreateResult()});
    co_return;
  }
  m_asset->Databases().Add(group.Bundle->Identifier(), std::move(database));
}

Engine::Coroutine TarskLoader::Setup(Platform platform, const ConfigGroup& group) {
  // A loader of its own, so m_manifest stays untouched for the login. It is built even for a group
  // without a manifest, because the media managers below need one to be passed.
  auto loader = group.Manifest.BuildLoader(platform);
  if (group.Manifest.Build) {
    co_yield loader->LoadWait(platform, *group.Manifest.Entry, true);
    // Reported, not fatal: the steps below run with whatever the loader can give.
    if (auto error = ManifestError(*loader)) ErrorDialog({*error});
  }
  if (m_asset) co_yield m_asset->Setup();
  co_yield LoginAssetBundle(platform, *loader, group);
  if (m_sound) co_yield m_sound->Setup(platform, *loader);
  if (m_movie) co_yield m_movie->Setup(platform, *loader);
  if (m_sound) m_sound->DeleteUnusedSplitCache();
  if (m_movie) m_movie->DeleteUnusedSplitCache();
}

Engine::Coroutine TarskLoader::GetManifest(Platform platform) {
  TimingScope scope("Manifest.Get");
  // Forced, unlike the public Unload, and done before the new manifest is loaded, even when the
  // group turns out to have none.
  if (m_asset) co_yield m_asset->Unload(true);
  if (!m_config.Manifest.Build) co_return;
  co_yield m_manifest->LoadWait(platform, *m_config.Manifest.Entry, false);
  if (auto error = ManifestError(*m_manifest)) ErrorDialog({*error});
}

Engine::Coroutine TarskLoader::Login(Platform platform) {
  TimingScope outer("Loader.Login");
  co_yield GetManifest(platform);
  {
    // The inner blocks end each step's scope before the next begins, so the step times do not
    // overlap, while the outer scope spans them all, waits included.
    TimingScope scope("Login.AssetBundle");
    co_yield LoginAssetBundle(platform, *m_manifest, m_config);
  }
  if (m_sound) {
    TimingScope scope("Login.Sound");
    co_yield m_sound->Login(platform, *m_manifest);
  }
  if (m_movie) {
    TimingScope scope("Login.Movie");
    co_yield m_movie->Login(platform, *m_manifest);
  }
  // Cleaning waits until both media managers have logged in.
  if (m_sound) {
    TimingScope scope("Login.SoundClean");
    m_sound->DeleteUnusedSplitCache();
  }
  if (m_movie) {
    TimingScope scope("Login.MovieClean");
    m_movie->DeleteUnusedSplitCache();
  }
}

// Replaces m_manifest and so destroys the old loader: no other sequence may be suspended with a
// reference to it. The new one is built with a default platform; the real one arrives with the
// next LoadWait.
Engine::Coroutine TarskLoader::Logout() {
  // The same loader is loaded again by the next login or pre-login.
  m_manifest = m_config.Manifest.BuildLoader(Platform());
  if (m_sound) m_sound->Logout();
  if (m_movie) m_movie->Logout();
  if (m_asset) co_yield m_asset->Logout();
}

// Sound and movie stay logged out afterwards; a later Login brings in all three managers.
Engine::Coroutine TarskLoader::PreLoginManifest(Platform platform) {
  co_yield Logout();
  // Opened after the logout, whose time is thus not counted.
  TimingScope outer("Loader.PreLogin");
  co_yield GetManifest(platform);
  TimingScope scope("PreLogin.AssetBundle");
  co_yield LoginAssetBundle(platform, *m_manifest, m_config);
}

Engine::Coroutine TarskLoader::ReSetupManifest(Platform platform, ConfigGroup const& group) {
  co_yield Logout();
  TimingScope outer("Loader.ReSetupManifest");
  TimingScope scope("Manifest.Get");
  // Lives only as long as this routine. No bundle login follows the load, so only a failure is
  // passed on from here.
  auto loader = group.Manifest.BuildLoader(platform);
  if (m_asset) co_yield m_asset->Unload(true);
  if (!group.Manifest.Build) co_return;
  co_yield loader->LoadWait(platform, *group.Manifest.Entry, true);
  if (auto error = ManifestError(*loader)) ErrorDialog({*error});
}

// The labels are taken by value, so the routine's own frame holds them and the caller's list may
// go away meanwhile.
Engine::Coroutine TarskLoader::Unload(std::vector<std::string> labels) {
  if (!m_asset) co_return;
  if (labels.empty()) co_yield m_asset->Unload(false);
  else co_yield m_asset->Unload(std::move(labels), false);
}

Engine::Coroutine TarskLoader::CacheClear() {
  if (m_asset) co_yield m_asset->StorageClear();
  if (m_sound) co_yield m_sound->ClearStorage();
  if (m_movie) co_yield m_movie->ClearStorage();
}

void TarskLoader::Update() {
  if (m_asset) m_asset->DoUpdate();
  if (m_sound) m_sound->DoUpdate();
  if (m_movie) m_movie->DoUpdate();
}

void TarskLoader::LateUpdate() {
  if (m_asset) m_asset->DoLateUpdate();
}

void TarskLoader::Stop() {
  if (m_asset) m_asset->Stop();
  if (m_sound) m_sound->Stop();
  if (m_movie) m_movie->Stop();
}

// Null both without a sound manager, since a dynamic_cast of null gives null, and for a manager
// that is not a SoundManagerPort. The result belongs to the manager and is gone after Dispose.
Parvelin::Downloads::Media::ISoundFileManager* TarskLoader::SoundFiles() {
  auto* port = dynamic_cast<SoundManagerPort*>(m_sound.get());
  return port != nullptr ? &port->Get() : nullptr;
}

Parvelin::Downloads::Media::IMovieFileManager* TarskLoader::MovieFiles() {
  auto* port = dynamic_cast<MovieManagerPort*>(m_movie.get());
  return port != nullptr ? &port->Get() : nullptr;
}

void TarskLoader::ErrorDialog(const ResultList& list) { OnError.Call(list); }

AssetLoadOperationPtr TarskLoader::LoadAsset(const std::string& path, Bundles::AssetType type) {
  // Lookups may ignore letter case; the bundle is asked for the path as stored.
  auto* asset = m_asset->GetAsset(path);
  // For a stored "A/one.txt", a request for "a/ONE.txt" is passed on as "A/one.txt". An unknown
  // path goes on unchanged and is left to the asset manager.
  return m_asset->LoadAsset(asset != nullptr ? asset->Path : path, type);
}
// Unlike LoadAsset, the scene path is passed on as given, without a lookup of its stored spelling.
AssetLoadOperationPtr TarskLoader::LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode) {
  return m_asset->LoadLevel(scenePath, mode);
}
LoadProcessPtr TarskLoader::SingleBundleDL(const std::string& identifier) { return m_asset->SingleDownload(identifier); }
LoadProcessPtr TarskLoader::DeepBundleDL(const std::string& assetPath) { return m_asset->DeepDownload(assetPath); }
AssetData* TarskLoader::GetBundleAsset(const std::string& assetPath) { return m_asset->GetAsset(assetPath); }
AssetLoadOperationPtr TarskLoader::Keep(const std::string& assetPath, std::shared_ptr<ILifeCycle> cycle) {
  return m_asset->AddLifeCycle(assetPath, std::move(cycle));
}
PreloadOperationPtr TarskLoader::Keep(RuntimeBundleData& bundle, std::shared_ptr<ILifeCycle> cycle) {
  return m_asset->AddLifeCycle(bundle, std::move(cycle));
}
std::vector<RuntimeBundleData*> TarskLoader::GetBundleList() const { return m_asset->GetList(); }
bool TarskLoader::HasBundle(const std::string& identifier) { return m_asset->HasCachedBundle(identifier); }
bool TarskLoader::HasAsset(const std::string& assetPath) const { return m_asset->HasAsset(assetPath); }
std::vector<std::string> TarskLoader::SearchAssets(const std::string& searchKey) const {
  return m_asset->SearchFileList(searchKey);
}
AccessLocationPtr TarskLoader::GetBundleLocation(const RuntimeBundleData& data) const { return m_asset->GetSaveLocation(data); }
void TarskLoader::SetAssetDownloadSuppression(bool suppression) { m_asset->SetDownloadSuppression(suppression); }

}  // namespace Tarsk::Downloads
