#pragma once
// The game's shared sprite caches, one per kind of icon. Each loads its sprites through the
// icon loaders (the asset facade, ".png" added) and keeps, while a key is cached, one
// reference on the facade's record of the key's icon path as the icon path format gives it.
// A format without the ".png" the sprite load adds names no record, so such a cache holds no
// bundle and serves a sprite only while it is alive (a sprite gone with its bundle is loaded
// again).
//
//   auto* loader = CachableCardIconLoader::Create();   // a node's handle on the shared cache
//   loader->Load(this, {cardId, evolved}, onLoaded);
//   loader->Dispose();                                 // when the node is destroyed
//   CachableCardIconLoader::ReleaseCache();            // the owner empties the cache
//
// The shared loader of a class is built at its first use and lives until the process ends;
// its users' disposals alone never dispose it (RecycableLoader's counting). The icon nodes of
// tarsk/ui/nodes keep their own cache, emptied with its last node (see CachableSpriteLoader).

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/render/Sprite.h"
#include "system/Delegate.h"
#include "tarsk/loader/CachableAssetLoader.h"

namespace Tarsk {

using SpriteLoaded = System::Action<Engine::Sprite*>;
using CardIconKey = std::pair<std::uint32_t, bool>;                       // card id, evolved
using CardIconBgKey = std::tuple<std::uint32_t, bool, std::string>;       // card id, evolved, type text

// The shared cache of `Self`, which gives its icon path and its sprite load of a key.
template <class Self, class TKey>
class GameCachableLoader : public Parvelin::CachableAssetLoader<TKey, Engine::Sprite> {
 public:
  using Key = TKey;
  using Shared = Parvelin::RecycableLoader<TKey, Engine::Sprite>;

  // The shared loader with its user count raised; built at the first use of the class.
  static Shared* Create() {
    if (!Parvelin::LoaderCache<Self>::template Cache<TKey, Engine::Sprite>::Instance())
      Parvelin::LoaderCache<Self>::template Construct<TKey, Engine::Sprite>(std::make_shared<Self>());
    return Parvelin::LoaderCache<Self>::template Get<TKey, Engine::Sprite>();
  }
  // Empties the shared cache (it goes on serving).
  static void ReleaseCache() { Parvelin::LoaderCache<Self>::template Release<TKey, Engine::Sprite>(); }
  // The sprite of the key's icon path (none, at once, for an empty path); a class with
  // another load hides it.
  static void LoadSprite(Engine::Component* context, const TKey& key, SpriteLoaded onLoaded);

 protected:
  Parvelin::Downloads::AssetData* DoLoad(Engine::Component* context, const TKey& key, SpriteLoaded onLoaded) override;
};

class CachableGroupIconLoader final : public GameCachableLoader<CachableGroupIconLoader, std::uint32_t> {
 public:
  static std::string IconPath(std::uint32_t groupId);  // "Tarsk/Textures/GroupIcon/group_{0}_icon.png"
};

class CachableGroupIconNameLoader final : public GameCachableLoader<CachableGroupIconNameLoader, std::uint32_t> {
 public:
  static std::string IconPath(std::uint32_t groupId);  // "BundleObjects/UnitLogo/unit_{0}"
};

class CachableCardIconLoader final : public GameCachableLoader<CachableCardIconLoader, CardIconKey> {
 public:
  // "BundleObjects/Character/ThumbnailSmall/p_{0}" with the (evolved) illustration id; empty
  // without a card row.
  static std::string IconPath(const CardIconKey& key);
  static void LoadSprite(Engine::Component* context, const CardIconKey& key, SpriteLoaded onLoaded);
};

class CachableSubDeckCardIconLoader final : public GameCachableLoader<CachableSubDeckCardIconLoader, CardIconKey> {
 public:
  static std::string IconPath(const CardIconKey& key);  // "BundleObjects/Character/Thumbnail/t_{0}"
};

class CachableIconCardName final : public GameCachableLoader<CachableIconCardName, std::uint32_t> {
 public:
  static std::string IconPath(std::uint32_t characterId);  // "BundleObjects/NameIcon/{0}_name"
};

class CachableCardSignLoader final : public GameCachableLoader<CachableCardSignLoader, std::uint32_t> {
 public:
  static std::string IconPath(std::uint32_t characterId);  // "BundleObjects/Character2/Sign/sign_{0:D5}"
};

class CachableCardIconBgLoader final : public GameCachableLoader<CachableCardIconBgLoader, CardIconBgKey> {
 public:
  // "BundleObjects/CardBg/{0}_bg_{1}_0{2}": type text, card type number (0 without a row),
  // evolved digit.
  static std::string IconPath(const CardIconBgKey& key);
};

class CachableTitleLoader final : public GameCachableLoader<CachableTitleLoader, std::uint32_t> {
 public:
  static std::string IconPath(std::uint32_t titleId);  // "BundleObjects/Title/TitleImage/{0}" with the id
  // The title row's image (by its sprite name), or the placeholder.
  static void LoadSprite(Engine::Component* context, std::uint32_t titleId, SpriteLoaded onLoaded);
};

extern template class GameCachableLoader<CachableGroupIconLoader, std::uint32_t>;
extern template class GameCachableLoader<CachableGroupIconNameLoader, std::uint32_t>;
extern template class GameCachableLoader<CachableCardIconLoader, CardIconKey>;
extern template class GameCachableLoader<CachableSubDeckCardIconLoader, CardIconKey>;
extern template class GameCachableLoader<CachableIconCardName, std::uint32_t>;
extern template class GameCachableLoader<CachableCardSignLoader, std::uint32_t>;
extern template class GameCachableLoader<CachableCardIconBgLoader, CardIconBgKey>;
extern template class GameCachableLoader<CachableTitleLoader, std::uint32_t>;

// What the application reset empties: the card icon and group icon caches.
void ReleaseCachableLoadersOnReset();

}  // namespace Tarsk
