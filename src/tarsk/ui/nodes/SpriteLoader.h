#pragma once
// Sprites by asset path for the lifetime of a component, through a replaceable source (the
// asset facade by default), and the process-wide caching loaders that icon nodes share.
//
// Names taken from master data are filled into path formats only through AssetNames: a name
// with "..", a separator, a scheme or a control character is refused, and the load then
// hands over no sprite at once, as a missing asset does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "system/Delegate.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {

namespace AssetNames {
// A plain file name: not empty, no "..", no '/', '\\' or ':', no control characters.
bool IsPlainName(std::string_view name);
// A relative path of plain names joined by '/'.
bool IsConfinedPath(std::string_view path);
// `format` with {0}.. filled in; empty when a text argument is not a plain name.
std::string FormatPath(std::string_view format, std::string_view name);
std::string FormatPath(std::string_view format, std::uint64_t number);
}  // namespace AssetNames

// Where sprites come from. Load calls onLoaded exactly once, possibly later, with the sprite
// or none when there is no such asset.
class ISpriteSource {
 public:
  virtual ~ISpriteSource() = default;
  virtual void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) = 0;
  // The load made for `owner`: what it holds (the sprite's bundle) is given back when the
  // owner is destroyed or the returned release is called; onLoaded may be dropped once the
  // owner is gone. By default the plain load, which holds nothing.
  virtual std::function<void()> LoadFor(const Engine::Component* owner, const std::string& assetPath,
                                        System::Action<Engine::Sprite*> onLoaded) {
    (void)owner;
    Load(assetPath, std::move(onLoaded));
    return nullptr;
  }
  // Keeps the bundle of a loaded sprite's path in use until the returned hold is dropped; by
  // default nothing is held.
  virtual std::shared_ptr<void> Hold(const std::string& assetPath) {
    (void)assetPath;
    return nullptr;
  }
};

class SpriteLoader {
 public:
  // Appends ".png" unless present and loads; onLoaded gets the sprite (none when missing or
  // refused) only while `owner` lives and the handle has not been disposed. A refused path
  // calls back at once. The load holds the sprite's bundle until the owner is destroyed or the
  // handle is disposed.
  static SpriteLoadHandle TryLoadSprite(const Engine::Component* owner, std::string path,
                                       System::Action<Engine::Sprite*> onLoaded);
  // The asset path a sprite load of `path` asks for: ".png" appended unless present.
  static std::string AssetPath(std::string path);
  // Null puts the asset facade back.
  static void SetSource(std::shared_ptr<ISpriteSource> source);
  static ISpriteSource& Source();
};

// A shared loader of one kind of icon: sprites by key, kept while alive and handed out again
// at once to every later request of the key. Nodes count as users from their first load
// until they are destroyed; the cache is emptied when the last user leaves. A sprite it loaded
// keeps its bundle in use while cached, for the nodes it is handed to.
//
// The icon nodes (card pictures, sub-deck pictures, card backgrounds, name pictures, group
// logos, title images) use this cache, by kind, rather than the shared loaders of
// tarsk/ui/cachable, which live until their owner releases them: tied to the nodes, the
// pictures and the bundles they keep go with the last list that shows them, instead of
// staying loaded until a reset or a deck screen's end releases them, and no release can take
// a bundle from under a picture still on screen. The releases of the shared loaders (the
// application reset, the deck confirmation and deck editing screens) end screens whose nodes
// go with them, and with the last of those nodes this cache empties too. The shared loaders
// serve screens that hold a loader of their own (the recommended deck's group logos).
class CachableSpriteLoader {
 public:
  static CachableSpriteLoader& Get(std::string_view kind);

  void AddUser() { ++m_Users; }
  void RemoveUser();
  int Users() const { return m_Users; }
  SpriteLoadHandle Load(const Engine::Component* owner, const std::string& key, std::string path,
                       System::Action<Engine::Sprite*> onLoaded);
  bool IsCached(const std::string& key) const;
  // Keeps a sprite loaded elsewhere under the key (while there are users).
  void Store(const std::string& key, Engine::Sprite* sprite) {
    if (sprite != nullptr && m_Users > 0) m_Cache[key] = {sprite, nullptr};
  }

 private:
  struct Entry {
    Engine::Ref<Engine::Sprite> Sprite;
    std::shared_ptr<void> Hold;  // the source's hold on the sprite's bundle, if any
  };
  std::string m_Kind;
  int m_Users = 0;
  std::unordered_map<std::string, Entry> m_Cache;
};

// A node's use of a shared loader: taken on first use, given back by Release.
class CachableLoaderHandle {
 public:
  explicit CachableLoaderHandle(std::string_view kind) : m_Kind(kind) {}
  CachableSpriteLoader& Use();
  void Release();
  bool InUse() const { return m_InUse; }

 private:
  std::string_view m_Kind;
  bool m_InUse = false;
};

}  // namespace Tarsk
