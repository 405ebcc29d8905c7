#pragma once
// Asset bundles of our own format (docs/asset-bundles.md): one zip file holding an index
// entry and the assets by path with their types, or the scene paths of a scene bundle.
//
// A bundle is an engine object: Unload destroys it, and every Ref to it reads as missing.
// Unload(true) also destroys the objects loaded from it. Opening and loading run off the main
// thread and complete on it, at the start of a later frame; each request completes once.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"

namespace Parvelin::Bundles {

// Asset types a bundle may hold. Texture2D and Sprite are PNG bytes and load as an
// Engine::Texture2D and an Engine::Sprite over the whole texture; text, binary, atlas,
// template, material, audio-clip and chart assets load as an Engine::TextAsset of their bytes.
enum class AssetType { TextAsset, Binary, Texture2D, Sprite, SpriteAtlas, Template, Material, AudioClip, Chart };
const char* AssetTypeName(AssetType type);
bool ParseAssetType(std::string_view name, AssetType& type);

class BundleArchive;

class AssetBundleRequest;
class AssetBundleCreateRequest;

class AssetBundle final : public Engine::EngineObject {
 public:
  // Opens a bundle file. A non-zero `crc` is compared with the CRC-32 of the whole file.
  // Null, with an error in the log, for a missing, damaged or mismatching file, or when a
  // bundle of the same name is loaded already. A bundle whose asynchronous open began before
  // the latest UnloadAllAssetBundles and ended after it gives way: the next load of its name
  // unloads it (its loaded objects stay) and takes its place.
  static AssetBundle* LoadFromFile(const std::filesystem::path& path, std::uint32_t crc = 0);
  // `cachedCopy`: the file is a copy a cache keeps of what a server or the package holds. With a
  // zero `crc` every entry is read against its zip CRC before the bundle is trusted, and a
  // failure is the caller's to report (it fetches the file again), not an error in the log.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path,
                                                                     std::uint32_t crc = 0, bool cachedCopy = false);
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);
  // The CRC-32 of a file's bytes (what LoadFromFile compares); 0 when it cannot be read.
  static std::uint32_t FileCrc(const std::filesystem::path& path);

  bool isStreamedSceneAssetBundle() const;
  bool Contains(const std::string& assetPath) const;
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  // The stored type of an asset; false when the bundle does not hold the path.
  bool TryGetAssetType(const std::string& assetPath, AssetType& type) const;

  // The asset at `assetPath` whose type is `type`; a second load gives the same object while
  // it lives. Null when missing, of another type, or unreadable (an error is logged).
  Engine::EngineObject* LoadAsset(const std::string& assetPath, AssetType type);
  template <class T>
  T* LoadAsset(const std::string& assetPath, AssetType type) {
    return dynamic_cast<T*>(LoadAsset(assetPath, type));
  }
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetPath, AssetType type);

  // Destroys the bundle; with `unloadAllLoadedObjects` also every object loaded from it.
  void Unload(bool unloadAllLoadedObjects);

  ~AssetBundle() override;

 protected:
  void DoDestroy() override;

 private:
  AssetBundle() = default;
  static AssetBundle* Adopt(std::shared_ptr<BundleArchive> archive);
  Engine::EngineObject* Make(const std::string& assetPath, AssetType type, std::vector<std::uint8_t> bytes);
  Engine::EngineObject* Cached(const std::string& assetPath) const;

  std::shared_ptr<BundleArchive> m_Archive;
  std::unordered_map<std::string, Engine::ObjectId> m_Loaded;
  std::vector<Engine::ObjectId> m_Owned;  // textures under loaded sprites
  bool m_GivesWay = false;                 // opened across an UnloadAllAssetBundles
};

class AssetBundleCreateRequest final : public Engine::AsyncOperation {
 public:
  // The opened bundle (null after a failure or once it was unloaded).
  AssetBundle* assetBundle() const { return m_Bundle.Get(); }
  const std::string& error() const { return m_Error; }
  // The file itself failed (missing, not a bundle, damaged, another CRC), not the adoption.
  bool fileFailed() const { return m_FileFailed; }

 private:
  friend class AssetBundle;
  Engine::Ref<AssetBundle> m_Bundle;
  std::string m_Error;
  bool m_FileFailed = false;
};

class AssetBundleRequest final : public Engine::AsyncOperation {
 public:
  Engine::EngineObject* asset() const { return Engine::ObjectDB::Resolve(m_Asset); }
  template <class T>
  T* GetAsset() const {
    return dynamic_cast<T*>(asset());
  }

 private:
  friend class AssetBundle;
  Engine::ObjectId m_Asset;
};

}  // namespace Parvelin::Bundles
