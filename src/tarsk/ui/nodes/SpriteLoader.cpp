// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/ui/nodes/SpriteLoader.h"

#include <utility>

#include "engine/Log.h"
#include "tarsk/loader/CachableAssetLoader.h"
#include "tarsk/loader/Loader.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"

namespace Tarsk {

namespace AssetNames {

// Two dots are refused anywhere in the name, so "a..b" fails like ".." itself, while "a.b" passes.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would otherwise
  // be negative, fall under 0x20 and be refused.
  for (const char c : name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

// "a/b.png" is checked as "a" and then "b.png". An empty piece is not a plain name, so a leading,
// trailing or doubled '/' refuses the whole path.
bool IsConfinedPath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('/', start);
    if (!IsPlainName(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)))
      return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// A refused name gives an empty path, which TryLoadSprite refuses in turn.
std::string FormatPath(std::string_view format, std::string_view name) {
  if (!IsPlainName(name)) return {};
  return Fenlow::StringExtensions::AsFormat(format, std::string(name));
}

std::string FormatPath(std::string_view format, std::uint64_t number) {
  return Fenlow::StringExtensions::AsFormat(format, number);
}

}  // namespace AssetNames

namespace {

// Sprites from the asset facade. A load made for an owner is bound to the owner's life, so its
// bundle is given back when the owner goes or the load is released; a plain load gives it back
// as soon as it has delivered.
class FacadeSpriteSource final : public ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    // The callback needs the handle, which TryLoadAsset only returns afterwards, so both share a
    // slot made beforehand.
    auto handle = std::make_shared<LoadAssetHandle>();
    // The operation holds this callback until it ends, which drops the callback and the handle.
    *handle = Loader::TryLoadAsset<Engine::Sprite>(assetPath, System::Action<Engine::Sprite*>([handle, onLoaded](Engine::Sprite* sprite) {
      // The sprite is delivered before the handle is disposed, so that the load is still held
      // while onLoaded runs.
      onLoaded.Call(sprite);
      handle->Dispose();
    }));
  }
  std::function<void()> LoadFor(const Engine::Component* owner, const std::string& assetPath,
                                System::Action<Engine::Sprite*> onLoaded) override {
    if (!Engine::IsAlive(owner)) return nullptr;  // nobody to deliver to
    if (!Loader::Exists()) Loader::Construct();
    // Binding only ties the load to the owner's object; the owner is not changed.
    const LoadAssetHandle handle =
        Loader::TryLoadAsset<Engine::Sprite>(const_cast<Engine::Component*>(owner), assetPath, std::move(onLoaded));
    // Held weakly, so the release does not prolong the load, and calling it after the load has
    // gone does nothing.
    std::weak_ptr<Parvelin::IDisposable> load = handle.Disposable();
    return [load] {
      if (auto disposable = load.lock()) disposable->Dispose();
    };
  }
  std::shared_ptr<void> Hold(const std::string& assetPath) override {
    if (!Loader::Exists()) return nullptr;
    auto* record = Loader::GetReference(assetPath);
    // The shared_ptr<void> remembers how to delete the RefKeeper, so dropping the hold destroys
    // the keeper.
    return record != nullptr ? std::make_shared<Parvelin::RefKeeper>(record) : nullptr;
  }
};

std::shared_ptr<ISpriteSource>& SourceSlot() {
  static std::shared_ptr<ISpriteSource> source;
  return source;
}

// References into an unordered_map survive insertions, so a loader from Get stays valid when other
// kinds are added, but not once the reset below clears the map.
std::unordered_map<std::string, CachableSpriteLoader>& Loaders() {
  static std::unordered_map<std::string, CachableSpriteLoader> loaders;
  return loaders;
}

const System::StaticReset s_Reset([] {
  SourceSlot().reset();
  Loaders().clear();
});

}  // namespace

void SpriteLoader::SetSource(std::shared_ptr<ISpriteSource> source) { SourceSlot() = std::move(source); }

// The facade source is made on first use, and again after a reset or a null SetSource. The
// returned reference is good only while the slot keeps that source.
ISpriteSource& SpriteLoader::Source() {
  if (!SourceSlot()) SourceSlot() = std::make_shared<FacadeSpriteSource>();
  return *SourceSlot();
}

// Applying this twice changes nothing, which lets CachableSpriteLoader::Load compute the path that
// TryLoadSprite will arrive at. The test is case-sensitive: "a.PNG" becomes "a.PNG.png".
std::string SpriteLoader::AssetPath(std::string path) {
  if (!path.ends_with(".png")) path += ".png";
  return path;
}

SpriteLoadHandle SpriteLoader::TryLoadSprite(const Engine::Component* owner, std::string path,
                                            System::Action<Engine::Sprite*> onLoaded) {
  const Engine::Ref<const Engine::Component> life(owner);
  // Emptiness is noted first because AssetPath turns "" into ".png", which IsConfinedPath accepts.
  const bool named = !path.empty();
  path = AssetPath(std::move(path));
  if (!named || !AssetNames::IsConfinedPath(path)) {
    Engine::Log::Warning("Sprite path refused: " + path);
    if (life) onLoaded.Call(nullptr);
    return {};
  }
  // The handle and the callback share this flag, so a source that still delivers after Dispose
  // reaches nobody.
  auto cancelled = std::make_shared<bool>(false);
  auto release = Source().LoadFor(owner, path, [cancelled, life, onLoaded = std::move(onLoaded)](Engine::Sprite* sprite) {
    if (*cancelled || !life) return;
    onLoaded.Call(sprite);
  });
  return SpriteLoadHandle(std::move(cancelled), std::move(release));
}

CachableSpriteLoader& CachableSpriteLoader::Get(std::string_view kind) {
  CachableSpriteLoader& loader = Loaders()[std::string(kind)];
  loader.m_Kind = kind;
  return loader;
}

void CachableSpriteLoader::RemoveUser() {
  // The count stops at 0, so a surplus call does nothing. Going from 1 to 0 drops the cached
  // entries with their holds; the loader itself stays in the map.
  if (m_Users > 0 && --m_Users == 0) m_Cache.clear();
}

bool CachableSpriteLoader::IsCached(const std::string& key) const {
  const auto it = m_Cache.find(key);
  return it != m_Cache.end() && it->second.Sprite;
}

SpriteLoadHandle CachableSpriteLoader::Load(const Engine::Component* owner, const std::string& key, std::string path,
                                           System::Action<Engine::Sprite*> onLoaded) {
  // An entry whose sprite has been destroyed counts as a miss and is replaced by the new load. A
  // hit calls back before Load returns, so the empty handle has nothing to cancel.
  if (const auto it = m_Cache.find(key); it != m_Cache.end() && it->second.Sprite) {
    onLoaded.Call(it->second.Sprite.Get());
    return {};
  }
  const std::string assetPath = SpriteLoader::AssetPath(path);
  return SpriteLoader::TryLoadSprite(owner, std::move(path),
                                     [kind = m_Kind, key, assetPath, onLoaded = std::move(onLoaded)](Engine::Sprite* s) {
                                       // The loader is found again by kind instead of being
                                       // captured, because a reset may have removed it while the
                                       // load ran.
                                       const auto it = Loaders().find(kind);
                                       // Without users nothing is stored, since no leaving user
                                       // would empty the cache; the sprite is still passed on.
                                       if (s != nullptr && it != Loaders().end() && it->second.m_Users > 0)
                                         it->second.m_Cache[key] = {s, SpriteLoader::Source().Hold(assetPath)};
                                       onLoaded.Call(s);
                                     });
}

CachableSpriteLoader& CachableLoaderHandle::Use() {
  CachableSpriteLoader& loader = CachableSpriteLoader::Get(m_Kind);
  // A node counts as one user however often it calls Use.
  if (!m_InUse) {
    m_InUse = true;
    loader.AddUser();
  }
  return loader;
}

void CachableLoaderHandle::Release() {
  if (!std::exchange(m_InUse, false)) return;
  // Looked up with find, not Get, so that a release after a reset does not create a loader.
  if (const auto it = Loaders().find(std::string(m_Kind)); it != Loaders().end()) it->second.RemoveUser();
}

}  // namespace Tarsk
