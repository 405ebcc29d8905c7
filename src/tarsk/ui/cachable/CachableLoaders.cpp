/*
 * Turns the keys of cached icons into asset paths, starts the sprite loads and hands back the
 * asset reference that goes with each path. DoLoad is the common way in: it calls LoadSprite and
 * IconPath through Self, so a loader supplies its path and may replace the loading step with its
 * own. Unless replaced, that step goes through LoadPath. The template bodies live here, which is
 * why the loaders are instantiated at the end.
 */
#include "tarsk/ui/cachable/CachableLoaders.h"

#include "fenlow/text/Format.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

namespace {

using AssetNames::FormatPath;

// The sprite of a path (none, at once, for an empty path) while the context lives.
void LoadPath(Engine::Component* context, std::string path, SpriteLoaded onLoaded) {
  // With an empty path the callback runs before this function returns, and not at all if the
  // context is already gone.
  if (path.empty()) {
    if (Engine::IsAlive(context)) onLoaded.Call(nullptr);
    return;
  }
  SpriteLoader::TryLoadSprite(context, std::move(path), std::move(onLoaded));
}

// The bare pointer owns nothing and is good only while the table keeps the row; it is null for an
// unknown card.
const CardMst* CardOf(std::uint32_t cardId) { return CardMstTable::Get(cardId).get(); }

std::string CardIconPath(const CardIconKey& key, bool subDeck) {
  // An unknown card gives an empty path, which DoLoad turns into a null reference.
  const CardMst* card = CardOf(key.first);
  return card != nullptr ? CardLoader::GetIconPath(*card, key.second, subDeck) : std::string();
}

}  // namespace

// The load is started before the reference is looked up, so onLoaded may run before the caller has
// the return value. A loader with its own LoadSprite must load the asset its IconPath names, or
// the reference would belong to another one.
template <class Self, class TKey>
Parvelin::Downloads::AssetData* GameCachableLoader<Self, TKey>::DoLoad(Engine::Component* context, const TKey& key,
                                                                         SpriteLoaded onLoaded) {
  Self::LoadSprite(context, key, std::move(onLoaded));
  const std::string path = Self::IconPath(key);
  return path.empty() ? nullptr : Loader::GetReference(path);
}

// Self's own LoadSprite hides this one by name; nothing here is virtual.
template <class Self, class TKey>
void GameCachableLoader<Self, TKey>::LoadSprite(Engine::Component* context, const TKey& key, SpriteLoaded onLoaded) {
  LoadPath(context, Self::IconPath(key), std::move(onLoaded));
}

std::string CachableGroupIconLoader::IconPath(std::uint32_t groupId) { return GroupLoader::GetIconPath(groupId); }

std::string CachableGroupIconNameLoader::IconPath(std::uint32_t groupId) { return GroupLoader::GetIconNamePath(groupId); }

std::string CachableCardIconLoader::IconPath(const CardIconKey& key) { return CardIconPath(key, false); }
void CachableCardIconLoader::LoadSprite(Engine::Component* context, const CardIconKey& key, SpriteLoaded onLoaded) {
  CardLoader::LoadIcon(context, CardOf(key.first), key.second, std::move(onLoaded));
}

std::string CachableSubDeckCardIconLoader::IconPath(const CardIconKey& key) { return CardIconPath(key, true); }

std::string CachableIconCardName::IconPath(std::uint32_t characterId) { return CharacterNameLoader::GetIconPath(characterId); }

std::string CachableCardSignLoader::IconPath(std::uint32_t characterId) {
  // D5 pads the id with zeros to five digits: 123 gives sign_00123, and a longer id keeps all its
  // digits.
  return Fenlow::StringExtensions::AsFormat("BundleObjects/Character2/Sign/sign_{0:D5}", characterId);
}

std::string CachableCardIconBgLoader::IconPath(const CardIconBgKey& key) {
  return CardLoader::GetIconBgPath(CardOf(std::get<0>(key)), std::get<1>(key), std::get<2>(key));
}

std::string CachableTitleLoader::IconPath(std::uint32_t titleId) { return TitleLoader::GetIconPath(titleId); }
void CachableTitleLoader::LoadSprite(Engine::Component* context, std::uint32_t titleId, SpriteLoaded onLoaded) {
  TitleLoader::LoadImage(context, titleId, std::move(onLoaded));
}

// Only these two caches are dropped; the other loaders keep theirs through this call.
void ReleaseCachableLoadersOnReset() {
  CachableCardIconLoader::ReleaseCache();
  CachableGroupIconLoader::ReleaseCache();
}

// A new loader needs its own line here, since other sources cannot see the template bodies and
// would fail to link.
template class GameCachableLoader<CachableGroupIconLoader, std::uint32_t>;
template class GameCachableLoader<CachableGroupIconNameLoader, std::uint32_t>;
template class GameCachableLoader<CachableCardIconLoader, CardIconKey>;
template class GameCachableLoader<CachableSubDeckCardIconLoader, CardIconKey>;
template class GameCachableLoader<CachableIconCardName, std::uint32_t>;
template class GameCachableLoader<CachableCardSignLoader, std::uint32_t>;
template class GameCachableLoader<CachableCardIconBgLoader, CardIconBgKey>;
template class GameCachableLoader<CachableTitleLoader, std::uint32_t>;

}  // namespace Tarsk
