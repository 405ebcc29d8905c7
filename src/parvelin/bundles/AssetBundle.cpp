/*
 * Opens bundle archives, keeps at most one live bundle per name, and turns archive entries into
 * engine objects. Both ways of opening end in Adopt, which registers the bundle in Loaded(); both
 * ways of loading an asset end in Make, which records the object in m_Loaded. The asynchronous
 * versions open or read on a background thread and do everything that touches engine objects or
 * the registry in the callback on the main thread. Objects are held by id, not by pointer, so one
 * destroyed elsewhere simply stops resolving.
 */
#include "parvelin/bundles/AssetBundle.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/BundleArchive.h"
#include "system/Statics.h"

namespace Parvelin::Bundles {

namespace {

// Indexed by the value of AssetType, so the order must match the enum. The writer stores these
// names in the index of a bundle, so changing one affects files already written.
constexpr std::array<const char*, 9> kTypeNames = {"TextAsset", "Binary",   "Texture2D", "Sprite", "SpriteAtlas",
                                                   "Template",  "Material", "AudioClip", "Chart"};

// Loaded bundles by name (main thread).
std::unordered_map<std::string, Engine::ObjectId>& Loaded() {
  static std::unordered_map<std::string, Engine::ObjectId> loaded;
  return loaded;
}
// Counts the calls of UnloadAllAssetBundles (main thread): an open that began before the
// latest one belongs to a session that has gone.
std::uint64_t s_unloadAllCount = 0;
System::StaticReset s_assetBundleReset([] {
  Loaded().clear();
  s_unloadAllCount = 0;
});

}  // namespace

// A value outside the enum makes at() throw std::out_of_range.
const char* AssetTypeName(AssetType type) { return kTypeNames.at(static_cast<std::size_t>(type)); }

// The match is exact and case-sensitive; `type` keeps its old value when nothing matches.
bool ParseAssetType(std::string_view name, AssetType& type) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
    if (name == kTypeNames[i]) {
      type = static_cast<AssetType>(i);
      return true;
    }
  }
  return false;
}

AssetBundle* AssetBundle::Adopt(std::shared_ptr<BundleArchive> archive) {
  auto& loaded = Loaded();
  auto it = loaded.find(archive->name());
  // An entry whose bundle is no longer alive does not block the name; it is overwritten below.
  if (it != loaded.end() && Engine::ObjectDB::IsAlive(it->second)) {
    auto* held = static_cast<AssetBundle*>(Engine::ObjectDB::Resolve(it->second));
    if (!held->m_GivesWay) {
      Engine::Log::Error("The bundle '" + archive->name() + "' (" + archive->path().string() +
                         ") cannot be loaded: a bundle of that name is loaded already");
      return nullptr;
    }
    // Opened for a session that unloaded every bundle while it was opening: nobody holds it.
    Engine::Log::Warning("The bundle '" + archive->name() + "' opened after every bundle was unloaded gives way");
    // Destroying the bundle may erase its entry through DoDestroy, so `it` must not be used after
    // this.
    held->Unload(false);
  }
  auto* bundle = static_cast<AssetBundle*>(Engine::ObjectDB::Adopt(std::unique_ptr<Engine::EngineObject>(new AssetBundle())));
  bundle->setName(archive->name());
  bundle->m_Archive = std::move(archive);
  // The name is set before this line because it is the key here and again in DoDestroy.
  loaded[bundle->name()] = bundle->WeakId();
  return bundle;
}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& path, std::uint32_t crc) {
  std::string error;
  auto archive = BundleArchive::Open(path, crc, error);
  if (!archive) {
    Engine::Log::Error("Failed to open the bundle " + error);
    return nullptr;
  }
  return Adopt(std::move(archive));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path, std::uint32_t crc,
                                                                     bool cachedCopy) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  struct Opened {
    std::shared_ptr<BundleArchive> archive;
    std::string error;
  };
  // Read at the call, on the main thread, and compared in the callback. If the count is 3 here and
  // 4 there, every bundle was unloaded while this one was opening.
  const std::uint64_t begunAfter = s_unloadAllCount;
  Background::Run<Opened>(
      [path, crc, cachedCopy] {
        Opened opened;
        // With a non-zero `crc` the whole file is compared already, so the check of each entry is
        // asked for only without one.
        opened.archive = BundleArchive::Open(path, crc, opened.error, cachedCopy && crc == 0);
        return opened;
      },
      [request, begunAfter, cachedCopy](std::optional<Opened> opened, std::exception_ptr) {
        if (opened && opened->archive) {
          AssetBundle* bundle = Adopt(std::move(opened->archive));
          // Marked only after Adopt, so a late bundle still fails if its name is held by a bundle
          // that does not give way.
          if (bundle != nullptr && begunAfter != s_unloadAllCount) bundle->m_GivesWay = true;
          request->m_Bundle = bundle;
          // The file was good here, so m_FileFailed stays false and the caller can tell a name
          // clash from a bad file.
          if (!request->m_Bundle) request->m_Error = "a bundle of that name is loaded already";
        } else {
          // `opened` is empty when the work threw instead of returning; the exception itself is
          // not passed on.
          request->m_Error = opened ? opened->error : "open failed";
          request->m_FileFailed = true;
          if (!cachedCopy) Engine::Log::Error("Failed to open the bundle " + request->m_Error);
        }
        request->Complete();
      });
  return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> bundles;
  for (const auto& [name, id] : Loaded())
    if (auto* b = static_cast<AssetBundle*>(Engine::ObjectDB::Resolve(id))) bundles.push_back(b);
  return bundles;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Counted even when no bundle is loaded, since opens still under way must be marked when they
  // arrive.
  ++s_unloadAllCount;
  // Goes over a copied list, because each Unload erases from Loaded() and would upset a loop over
  // the map itself.
  for (auto* bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllObjects);
}

bool AssetBundle::isStreamedSceneAssetBundle() const { return !m_Archive->scenePaths().empty(); }
bool AssetBundle::Contains(const std::string& assetPath) const { return m_Archive->Find(assetPath) != nullptr; }
std::vector<std::string> AssetBundle::GetAllAssetNames() const { return m_Archive->assetNames(); }
std::vector<std::string> AssetBundle::GetAllScenePaths() const { return m_Archive->scenePaths(); }

bool AssetBundle::TryGetAssetType(const std::string& assetPath, AssetType& type) const {
  const auto* asset = m_Archive->Find(assetPath);
  if (asset == nullptr) return false;
  type = asset->type;
  return true;
}

Engine::EngineObject* AssetBundle::Cached(const std::string& assetPath) const {
  auto it = m_Loaded.find(assetPath);
  // Also null when the object was destroyed since it was loaded; Make then creates a new one and
  // replaces the id.
  return it == m_Loaded.end() ? nullptr : Engine::ObjectDB::Resolve(it->second);
}

Engine::EngineObject* AssetBundle::Make(const std::string& assetPath, AssetType type, std::vector<std::uint8_t> bytes) {
  // Two asynchronous loads of one path may both have read the bytes; the second gets the object
  // made by the first.
  if (auto* cached = Cached(assetPath)) return cached;
  auto slash = assetPath.find_last_of('/');
  auto name = assetPath.substr(slash == std::string::npos ? 0 : slash + 1);
  // "ui/icons/star.png" gives "star" and "a.tar.gz" gives "a.tar"; a name without a dot stays
  // whole, as npos takes everything.
  name = name.substr(0, name.find_last_of('.'));
  Engine::EngineObject* object = nullptr;
  try {
    if (type == AssetType::Texture2D || type == AssetType::Sprite) {
      auto* texture = Engine::Texture2D::FromPng(bytes, name);
      texture->setName(name);
      object = texture;
      if (type == AssetType::Sprite) {
        // m_Loaded records only the sprite for this path, so the texture under it is noted here
        // for Unload(true) to find. It is noted before Create, so it is not lost if that throws.
        m_Owned.push_back(texture->WeakId());
        object = Engine::Sprite::Create(
            texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        object->setName(name);
      }
    } else {
      object = Engine::TextAsset::Create(name, std::move(bytes));
    }
  } catch (const System::Exception& e) {
    Engine::Log::Error("Failed to load " + assetPath + " from " + m_Archive->path().string() + ": " + e.what());
    return nullptr;
  }
  m_Loaded[assetPath] = object->WeakId();
  return object;
}

Engine::EngineObject* AssetBundle::LoadAsset(const std::string& assetPath, AssetType type) {
  const auto* asset = m_Archive->Find(assetPath);
  // The type is checked before the cache, so an object loaded as a Sprite is not returned to a
  // caller asking for a Texture2D.
  if (asset == nullptr || asset->type != type) return nullptr;
  if (auto* cached = Cached(assetPath)) return cached;
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!m_Archive->Read(*asset, bytes, error)) {
    Engine::Log::Error("Failed to load " + assetPath + " from " + error);
    return nullptr;
  }
  return Make(assetPath, type, std::move(bytes));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetPath, AssetType type) {
  auto request = std::make_shared<AssetBundleRequest>();
  const auto* asset = m_Archive->Find(assetPath);
  Engine::Ref<AssetBundle> self(this);
  struct Read {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool ok = false;
  };
  // The worker holds the archive itself, so unloading the bundle during the read does not take it
  // away.
  std::shared_ptr<BundleArchive> archive = m_Archive;
  std::optional<BundleArchive::Asset> found;
  // Empty when there is nothing to read: the path is missing, has another type, or is loaded
  // already. The request still goes through Background, so it completes in a later frame in those
  // cases too.
  if (asset != nullptr && asset->type == type && Cached(assetPath) == nullptr) found = *asset;
  Background::Run<Read>(
      [archive, found] {
        Read read;
        if (found) read.ok = archive->Read(*found, read.bytes, read.error);
        return read;
      },
      [self, request, assetPath, type, found](std::optional<Read> read, std::exception_ptr) {
        // The bundle may have been unloaded meanwhile: the request then gives no asset.
        if (auto* bundle = self.Get()) {
          if (found && read && read->ok) {
            if (auto* made = bundle->Make(assetPath, type, std::move(read->bytes))) request->m_Asset = made->WeakId();
          } else if (found && read) {
            Engine::Log::Error("Failed to load " + assetPath + " from " + read->error);
          } else if (auto* cached = bundle->Cached(assetPath); cached != nullptr) {
            AssetType stored;
            // `found` is also empty for a wrong type, so the type must be checked again before the
            // cached object is given out.
            if (bundle->TryGetAssetType(assetPath, stored) && stored == type) request->m_Asset = cached->WeakId();
          }
        }
        request->Complete();
      });
  return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    // Moved to a local so that nothing run by a destruction can change the map being walked. The
    // clear() after it is needed because a moved-from map has no specified content.
    auto loaded = std::move(m_Loaded);
    m_Loaded.clear();
    for (const auto& [path, id] : loaded)
      if (auto* object = Engine::ObjectDB::Resolve(id)) Engine::Object::DestroyImmediate(object);
    // Textures go after the sprites that use them. Each id is resolved first, as the object may be
    // gone already.
    for (const auto& id : m_Owned)
      if (auto* object = Engine::ObjectDB::Resolve(id)) Engine::Object::DestroyImmediate(object);
    m_Owned.clear();
  }
  // Last, because no member may be touched once the bundle is destroyed.
  Engine::Object::DestroyImmediate(this);
}

void AssetBundle::DoDestroy() {
  auto& loaded = Loaded();
  auto it = loaded.find(name());
  // The id is compared so that a bundle destroyed late does not remove the entry of a newer one
  // with its name.
  if (it != loaded.end() && it->second == WeakId()) loaded.erase(it);
}

AssetBundle::~AssetBundle() = default;

}  // namespace Parvelin::Bundles
