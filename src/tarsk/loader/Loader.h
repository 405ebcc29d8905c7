#pragma once
// Tarsk::Loader: the one static entry through which screens and services reach the asset
// pipeline. Behind it stands the component on the persistent scene object "Loader", which
// owns the game's loader (Tarsk::Downloads::TarskLoader), drives it every frame and hands it
// to the storage queries.
//
// Creation (the first Construct or load): the configuration is the one given by
// SetConfig, else the package's "Config/TarskManifestConfig.json" under the content root,
// else an empty pipeline in which every path loads from the content root. The start-up
// set-up from the built-in group runs at once (IsInit turns true at its end).
//
// Loads: a path a load database holds comes from its bundle (downloaded and opened first);
// any other path from the resources folder, the content root. Sprite atlases and materials are
// built from their description (DecodedAssets.h) and the pictures it names, each loaded the
// same way; a picture that cannot be had leaves its sprite or texture out, a description that
// cannot be read gives nothing. What a load bound to a component built (the asset, its sprites,
// the pictures read from the content root) is destroyed with that component's object; an
// unbound load's asset is the caller's. Callbacks run on the main
// thread in a later frame. A load bound to a component is disposed when that component's
// object is destroyed, and then calls nothing.
//
// Per frame: the component is a behaviour of the engine, so the engine's update and late-update
// passes drive it (the update-routine manager would call the same two passes in the same
// order). The update drives the game's loader unless IsStopUpdate is set; the late update
// runs whatever IsStopUpdate says.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Enumerator.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "parvelin/base/ParvelinUtils.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/media/MediaFwd.h"
#include "system/Delegate.h"

// The pipeline stays out of this header: its users include tarsk/loader/TarskLoader.h.
namespace Tarsk::Downloads {
class TarskLoader;
class TarskManifestConfig;
}  // namespace Tarsk::Downloads

namespace Tarsk {

// The asset type a load of T asks its bundle for.
template <class T>
struct LoaderAssetType;
template <>
struct LoaderAssetType<Engine::TextAsset> {
  static constexpr Parvelin::Bundles::AssetType value = Parvelin::Bundles::AssetType::TextAsset;
};
template <>
struct LoaderAssetType<Engine::Texture2D> {
  static constexpr Parvelin::Bundles::AssetType value = Parvelin::Bundles::AssetType::Texture2D;
};
template <>
struct LoaderAssetType<Engine::Sprite> {
  static constexpr Parvelin::Bundles::AssetType value = Parvelin::Bundles::AssetType::Sprite;
};
template <>
struct LoaderAssetType<Engine::SpriteAtlas> {
  static constexpr Parvelin::Bundles::AssetType value = Parvelin::Bundles::AssetType::SpriteAtlas;
};
template <>
struct LoaderAssetType<Engine::Material> {
  static constexpr Parvelin::Bundles::AssetType value = Parvelin::Bundles::AssetType::Material;
};

// The handle of a load: Dispose lets go of it (its callbacks are not called afterwards).
class LoadAssetHandle {
 public:
  LoadAssetHandle() = default;
  explicit LoadAssetHandle(Parvelin::DisposablePtr disposable) : m_Disposable(std::move(disposable)) {}
  void Dispose() {
    if (auto disposable = std::move(m_Disposable)) disposable->Dispose();
  }
  const Parvelin::DisposablePtr& Disposable() const { return m_Disposable; }

 private:
  Parvelin::DisposablePtr m_Disposable;
};

class Loader {
 public:
  enum class AccessMode { Local = 0, Server = 1 };
  enum class LoginStatus { None = 0, Loading = 1, Completed = 2 };
  using Action = System::Action<>;
  using LabelList = std::vector<std::string>;

  // The configuration used at creation (tests, the client); replaces any set before.
  static void SetConfig(Downloads::TarskManifestConfig config);
  static void Construct(Parvelin::ParvelinLog::LogLevel level = Parvelin::ParvelinLog::LogLevel::Simple);
  static bool IsInit();
  static bool Exists();
  static bool IsStopUpdate();
  static void SetIsStopUpdate(bool stop);
  static AccessMode AccessType();
  static void SetAccessType(AccessMode mode);
  static LoginStatus State();

  // The folder of the assets no load database holds; by default the engine's data folder.
  static std::filesystem::path ContentRoot();
  // An empty path puts the default back.
  static void SetContentRoot(std::filesystem::path root);

  // Queued while a login runs, called at once once logged in. A logout drops the queued
  // callbacks, and a login still running from before it then ends without effect.
  static void Login(Action onComplete);
  static void LoginCurrent(Action onLoaded) { Login(std::move(onLoaded)); }
  static void Logout(Action onComplete);
  static void LogoutCurrent(Action onComplete) { Logout(std::move(onComplete)); }
  static void PreLoginManifest(Action onComplete);
  static void PreLoginCurrentManifest(Action onComplete) { PreLoginManifest(std::move(onComplete)); }
  static void ReSetupBuiltIn(Action onComplete);

  // onLoaded gets a live asset; a missing one goes to onFailure, or without one writes the
  // error entry "LoadAsset Error:" with the path. An asset from the resources folder lives
  // during the callback only; one from a bundle as long as its bundle.
  template <class T>
  static LoadAssetHandle LoadAsset(Engine::Component* lifeCycle, const std::string& path, System::Action<T*> onLoaded,
                                   Action onFailure = nullptr) {
    return LoadAssetCore(lifeCycle, path, LoaderAssetType<T>::value, Adapt(std::move(onLoaded)), std::move(onFailure), true);
  }
  template <class T>
  static LoadAssetHandle LoadAsset(const std::string& path, System::Action<T*> onLoaded, Action onFailure = nullptr) {
    return LoadAsset<T>(nullptr, path, std::move(onLoaded), std::move(onFailure));
  }
  // Text and binary files (master data, templates, pictures read as bytes).
  static LoadAssetHandle LoadAsset(const std::string& path, System::Action<Engine::TextAsset*> onLoaded,
                                   Action onFailure = nullptr) {
    return LoadAsset<Engine::TextAsset>(nullptr, path, std::move(onLoaded), std::move(onFailure));
  }
  // onLoaded gets the asset, or null when there is none.
  template <class T>
  static LoadAssetHandle TryLoadAsset(Engine::Component* lifeCycle, const std::string& path, System::Action<T*> onLoaded) {
    return LoadAssetCore(lifeCycle, path, LoaderAssetType<T>::value, Adapt(std::move(onLoaded)), nullptr, false);
  }
  template <class T>
  static LoadAssetHandle TryLoadAsset(const std::string& path, System::Action<T*> onLoaded) {
    return TryLoadAsset<T>(nullptr, path, std::move(onLoaded));
  }
  // Untyped forms: the asset type given.
  static LoadAssetHandle LoadAssetCore(Engine::Component* lifeCycle, const std::string& path,
                                       Parvelin::Bundles::AssetType type, System::Action<Engine::EngineObject*> onLoaded,
                                       Action onFailure, bool checking);

  // The bytes of a text or binary asset turned by `decode` on a worker thread (decryption,
  // inflation), handed to onDecoded on the main thread in a later frame. A missing asset or a
  // failing decode goes to onFailure, or without one writes "LoadAsset Error:" with the path
  // (and the fault).
  using Decoder = std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)>;
  static LoadAssetHandle LoadDecoded(const std::string& path, Decoder decode,
                                     System::Action<std::vector<std::uint8_t>&> onDecoded, Action onFailure = nullptr);
  // The same, with the outcome of `decode` handed to onResult: the decoded bytes, or null and
  // the failure of `decode`. A missing asset goes to onFailure (or the error entry) as above.
  using DecodeResult = System::Action<std::vector<std::uint8_t>*, std::exception_ptr>;
  static LoadAssetHandle LoadDecodedResult(const std::string& path, Decoder decode, DecodeResult onResult,
                                           Action onFailure = nullptr);

  // The scene load; without the loader, a new operation that has already ended failed
  // (ErrorOpertion::Error()).
  static Parvelin::Downloads::LoadOperaterPtr LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode);
  // The asset's record: its references count on its bundle and the bundle's dependencies.
  static Parvelin::Downloads::AssetData* GetReference(const std::string& path);
  // The asset's bundles stay loaded for the rest of the process.
  static Parvelin::Downloads::AssetLoadOperationPtr KeepMemoryEternal(const std::string& path);
  // The bundle (and what it depends on) downloaded, opened and kept for the rest of the process.
  static Parvelin::Downloads::PreloadOperationPtr KeepMemoryEternal(Parvelin::Downloads::RuntimeBundleData& bundle);

  static Parvelin::Downloads::LoadProcessPtr Download(const std::string& identifier);
  // onComplete runs once the bundle's download ended, whatever its outcome.
  static void DownloadAB(const std::string& name, Action onComplete);
  // The asset's bundle and every bundle it depends on, downloaded and opened; without the
  // loader, a new operation that has already ended failed.
  static Parvelin::Downloads::LoadProcessPtr PreLoad(const std::string& path);
  static LoadAssetHandle PreLoad(Engine::Component* lifeCycle, const std::string& path, Action onCompleted);

  // Sound banks (by cue sheet) and movies (by key) made ready for playing (downloaded and
  // joined) or for caching; null without a manager. The lifeCycle forms call onCompleted once
  // the preparation completed (not when it failed) while the component lives.
  using MediaOperation = Parvelin::Downloads::Media::MediaPreloadOperationPtr;
  static MediaOperation PrepareSoundForPlaying(const std::string& cueSheet);
  static MediaOperation PrepareSoundForCaching(const std::string& cueSheet);
  static MediaOperation PrepareMovieForPlaying(const std::string& key);
  static MediaOperation PrepareMovieForCaching(const std::string& key);
  static LoadAssetHandle PrepareSoundForPlaying(Engine::Component* lifeCycle, const std::string& cueSheet, Action onCompleted);
  static LoadAssetHandle PrepareSoundForCaching(Engine::Component* lifeCycle, const std::string& cueSheet, Action onCompleted);
  static LoadAssetHandle PrepareMovieForPlaying(Engine::Component* lifeCycle, const std::string& key, Action onCompleted);
  static LoadAssetHandle PrepareMovieForCaching(Engine::Component* lifeCycle, const std::string& key, Action onCompleted);
  // Bound to the facade, which lives as long as the process: the caller's handle ends them.
  static LoadAssetHandle PrepareSoundForPlaying(const std::string& cueSheet, Action onCompleted) {
    return PrepareSoundForPlaying(nullptr, cueSheet, std::move(onCompleted));
  }
  static LoadAssetHandle PrepareSoundForCaching(const std::string& cueSheet, Action onCompleted) {
    return PrepareSoundForCaching(nullptr, cueSheet, std::move(onCompleted));
  }
  static LoadAssetHandle PrepareMovieForPlaying(const std::string& key, Action onCompleted) {
    return PrepareMovieForPlaying(nullptr, key, std::move(onCompleted));
  }
  static LoadAssetHandle PrepareMovieForCaching(const std::string& key, Action onCompleted) {
    return PrepareMovieForCaching(nullptr, key, std::move(onCompleted));
  }
  static std::vector<Parvelin::Downloads::Media::ISoundFileData*> GetAllSoundList();
  static std::vector<Parvelin::Downloads::Media::IMovieFileData*> GetAllMovieList();
  static void DeleteSoundBundleData(const std::string& cueSheet);
  static void DeleteSoundSplitCache(const std::string& cueSheet);
  static std::vector<std::string> GetSplitFileSoundCacheList();
  static void DeleteMvoieBundleData(const std::string& key);
  static void DeleteMovieSplitCache(const std::string& key);
  static std::vector<std::string> GetSplitFileMovieCacheList();

  static std::vector<std::string> GetAssetFileList(const std::string& searchKey);
  static std::vector<Parvelin::Downloads::RuntimeBundleData*> GetAllABList();
  // The bundles carrying at least one of the labels, in database order.
  static std::vector<Parvelin::Downloads::RuntimeBundleData*> GetAllABList(const LabelList& labels);

  // Unused bundles: every one, or those with the label; a used bundle is never unloaded.
  static Engine::Coroutine UnloadUnusedAssets();
  static void UnloadUnusedAssets(Action onCompleted);
  static void UnloadUnusedAssets(const std::string& label, Action onCompleted);

  static void Cancel();
  static void SetAssetDownloadSuppression(bool suppression);
  // Whether the manifest bundle of the version hash (32 hexadecimal digits) is in the
  // download group's manifest cache; false for a text that is no hash.
  static bool CheckDownloadedManifestFile(const std::string& hash);
  // Makes the manifest cache folder when it is missing. The bundle cache the manifest checks
  // read is one folder read and written directly (Parvelin::Bundles::Caching), ready at once:
  // there is no cache to register for the folder, nor one to wait for.
  static void WaitCachedDownloadManifest();
  // Removes every cached version of the manifest bundle.
  static void ClearAllCachedManifest();
  static void StartRecord() {}
  static void StopRecord() {}
  static void Dump() {}

  // The game's loader; null without the facade.
  static Downloads::TarskLoader* GameLoader();
  // The error route: stops the pipeline, then writes each message as an error entry.
  static void ErrorDialog(const std::vector<Parvelin::Downloads::ResultCode>& list);

 private:
  template <class T>
  static System::Action<Engine::EngineObject*> Adapt(System::Action<T*> onLoaded) {
    if (!onLoaded) return nullptr;
    return System::Action<Engine::EngineObject*>(
        [onLoaded = std::move(onLoaded)](Engine::EngineObject* asset) { onLoaded.Invoke(dynamic_cast<T*>(asset)); });
  }
};

}  // namespace Tarsk
