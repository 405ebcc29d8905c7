/*
 * Turns game rows, ids and names into asset paths and starts the sprite or template load for them.
 * Most loaders take one route: check the row, build a path with FormatPath or Padded, and pass it
 * to Load, which reports null at once for an empty path and otherwise asks SpriteLoader. Found is
 * the variant that stays silent on a miss, and LoadWithFallback chains two loads behind one
 * handle. Reward, consume and home banner loaders first pick another loader by type. Templates go
 * through FindTemplate and the replaceable source in PrefabSlot, and their callbacks run before
 * the load function returns.
 */
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/AssetFileLoaders.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/templates/SceneTemplate.h"
#include "fenlow/debug/DebugUtils.h"
#include "system/PrintableText.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/enums/PointTypeExtensions.h"
#include "fenlow/general/EnumUtils.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/events/EventTipsTables.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/home/ResourceDownloadMstTable.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/music/LimitedLiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

namespace {

using AssetNames::FormatPath;

// No sprite, at once, while the owner lives.
SpriteLoadHandle None(const Engine::Component* owner, SpriteCallback& onComplete) {
  // The callback runs inside the load function, before the caller has received its handle, so a
  // callback must not count on that handle being stored already. A dead owner gets no call at all.
  if (Engine::IsAlive(owner)) onComplete.Call(nullptr);
  return {};
}

// The common route of the sprite loaders. An empty path means that no asset could be named, as
// when GetCurrencyPath knows no icon for a currency; it is answered with null here and does not
// reach SpriteLoader.
SpriteLoadHandle Load(const Engine::Component* owner, std::string path, SpriteCallback onComplete) {
  if (path.empty()) return None(owner, onComplete);
  return SpriteLoader::TryLoadSprite(owner, std::move(path), std::move(onComplete));
}

// Calls back only with a sprite; a missing or refused one leaves the callback uncalled.
SpriteLoadHandle Found(const Engine::Component* owner, std::string path, SpriteCallback onComplete) {
  // An empty path is silent too, where Load would report null. A caller that wants a blank image
  // on a miss has to clear it before it calls.
  if (path.empty()) return {};
  return SpriteLoader::TryLoadSprite(owner, std::move(path), SpriteCallback([onComplete](Engine::Sprite* sprite) {
    if (sprite != nullptr) onComplete.Call(sprite);
  }));
}

// For formats with a padded number slot: {0:D5} turns 42 into 00042, and {0:D8} turns it into
// 00000042. A number with more digits than the slot is written in full.
std::string Padded(const char* format, std::uint32_t value) { return Fenlow::StringExtensions::AsFormat(format, value); }

// An id written in a text column: only a whole decimal number counts.
std::optional<std::uint32_t> ReadId(const std::string& text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // For an unsigned value from_chars takes no sign and no leading blank, and it reports overflow
  // through ec. So "42" gives 42 and "007" gives 7, while "-1" and "4294967296" fail through ec.
  // "42a" stops at the letter, which leaves ptr short of end and is refused below.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <typename Table>
auto RowOf(const std::string& idText) {
  const auto id = ReadId(idText);
  // The empty value has the type that Get returns, so text that is no number and an id without a
  // row look the same to the caller: one null test covers both.
  return id ? Table::Get(*id) : decltype(Table::Get(0)){};
}

// The first path; when it gives none, the fallback. Disposing the handle disposes both loads.
SpriteLoadHandle LoadWithFallback(const Engine::Component* owner, std::string path, std::string fallback,
                                 SpriteCallback onComplete) {
  // Shared by both callbacks and the returned handle. The callbacks test it before they report, so
  // a result that arrives after the handle was disposed is dropped.
  auto cancelled = std::make_shared<bool>(false);
  auto loads = std::make_shared<std::vector<SpriteLoadHandle>>();
  const Engine::Ref<const Engine::Component> life(owner);
  // The first callback holds the list weakly because the list owns that load's handle. A strong
  // reference could make the two keep each other alive after the caller has let go.
  std::weak_ptr<std::vector<SpriteLoadHandle>> later = loads;
  // Load can call back at once, for instance for an empty path. The callback then runs before this
  // push_back does, so the second handle lands in the list ahead of the first. The order does not
  // matter, since disposing goes through the whole list.
  loads->push_back(Load(owner, std::move(path), [life, cancelled, later, fallback, onComplete](Engine::Sprite* sprite) {
    if (*cancelled) return;
    // Ends here with a sprite, or when the owner is gone and there is no component left to start
    // the second load for.
    if (sprite != nullptr || !life) {
      onComplete.Call(sprite);
      return;
    }
    // A null from this load is final and reaches the caller as null; there is no third try.
    SpriteLoadHandle second = Load(life.Get(), fallback, [cancelled, onComplete](Engine::Sprite* s) {
      if (!*cancelled) onComplete.Call(s);
    });
    if (auto list = later.lock()) list->push_back(std::move(second));
  }));
  // The handle's lambda takes over the strong reference to the list, which would otherwise end
  // with this function. The list has to outlive the call so that a second load started later can
  // still be added and disposed.
  return SpriteLoadHandle(std::move(cancelled), [loads] {
    for (auto& load : *loads) load.Dispose();
  });
}

// The static is built on first use, so the slot is ready whoever asks first, whatever the order in
// which the program's other statics are set up.
MemoriaLoader::PrefabSource& PrefabSlot() {
  static MemoriaLoader::PrefabSource source;
  return source;
}
// The reset empties the slot, after which FindTemplate loads through SceneTemplate::Load again.
const System::StaticReset s_Reset([] { PrefabSlot() = nullptr; });

// The template at an asset path (".prefab" or not), or none.
Engine::SceneTemplate* FindTemplate(std::string path) {
  // The extension is cut before the checks, so "a/parts.prefab" and "a/parts" name the same
  // template, and a path that is nothing but the extension counts as empty and gives none.
  if (path.ends_with(PrefabLoader::PREFAB_EXT)) path.resize(path.size() - std::string_view(PrefabLoader::PREFAB_EXT).size());
  if (path.empty() || !AssetNames::IsConfinedPath(path)) return nullptr;
  // A set source replaces the normal loading completely: when it returns null, SceneTemplate::Load
  // is not tried as well. A standard exception from either one becomes null, so the callers have
  // just one kind of miss to handle.
  try {
    return PrefabSlot() ? PrefabSlot().Invoke(path) : Engine::SceneTemplate::Load(path);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

namespace CardLoader {

// subDeck changes both the folder and the file prefix: illustration 1001 is Thumbnail/t_1001 for a
// sub-deck and ThumbnailSmall/p_1001 otherwise. The rarity is not looked at here, so evolve alone
// selects the evolved illustration, unlike in GetVisualPath.
std::string GetIconPath(const CardMst& card, bool evolve, bool subDeck) {
  return FormatPath(subDeck ? "BundleObjects/Character/Thumbnail/t_{0}" : "BundleObjects/Character/ThumbnailSmall/p_{0}",
                    evolve ? card.EvolveIllustId() : card.IllustId());
}
std::string GetCardImagePath(const CardMst& card, bool evolve) {
  return FormatPath("BundleObjects/Character/Card/c_{0}", evolve ? card.EvolveIllustId() : card.IllustId());
}
std::string GetVisualPath(const CardMst& card, bool evolve) {
  // The evolved illustration is used only above rarity R: an evolved R card keeps IllustId. The
  // test compares the numbers behind RARITY, so the order of its values matters.
  const bool evolved = evolve && static_cast<int>(card.Rarity()) > static_cast<int>(RARITY::R);
  return FormatPath("Tarsk/Textures/Card/{0}", evolved ? card.EvolveIllustId() : card.IllustId());
}
std::string GetIconBgPath(const CardMst* card, bool isEvolved, const std::string& typeStr) {
  // typeStr becomes part of a file name, so text that is not a plain name gives an empty path, for
  // which LoadBg reports null.
  if (!AssetNames::IsPlainName(typeStr)) return {};
  // With typeStr "card", a type numbered 2 and isEvolved set, the file is card_bg_2_01. Without a
  // card the type number is 0, so an empty slot with the same typeStr asks for card_bg_0_00 or
  // card_bg_0_01.
  return Fenlow::StringExtensions::AsFormat("BundleObjects/CardBg/{0}_bg_{1}_0{2}", typeStr,
                                            card != nullptr ? static_cast<int>(card->Type()) : 0, isEvolved ? 1 : 0);
}
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete) {
  if (card == nullptr) return None(owner, onComplete);
  return Load(owner, GetIconPath(*card, evolve, false), std::move(onComplete));
}
SpriteLoadHandle LoadVisual(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete) {
  if (card == nullptr) return None(owner, onComplete);
  return Load(owner, GetVisualPath(*card, evolve), std::move(onComplete));
}

SpriteLoadHandle LoadSubDeckIcon(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete) {
  if (card == nullptr) return None(owner, onComplete);
  return Load(owner, GetIconPath(*card, evolve, true), std::move(onComplete));
}
// SR and UR cards use the full picture from the folder that GetVisualPath also names; other
// rarities use a separate cut-in file. With illustration 1001 an R card gives CardCutIn/1001_ch,
// evolved or not, because the evolved id needs a rarity above R. An unevolved UR card with that
// illustration gives Card/1001.
std::string GetCutInPath(const CardMst& card, bool evolve) {
  const bool evolved = evolve && static_cast<int>(card.Rarity()) > static_cast<int>(RARITY::R);
  const std::string& illust = evolved ? card.EvolveIllustId() : card.IllustId();
  const bool full = card.Rarity() == RARITY::SR || card.Rarity() == RARITY::UR;
  return FormatPath(full ? "Tarsk/Textures/Card/{0}" : "Tarsk/Textures/CardCutIn/{0}_ch", illust);
}
SpriteLoadHandle LoadCutInSprite(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete) {
  if (card == nullptr) return None(owner, onComplete);
  return Load(owner, GetCutInPath(*card, evolve), std::move(onComplete));
}
SpriteLoadHandle LoadBg(const Engine::Component* owner, const CardMst* card, bool isEvolved, SpriteCallback onComplete,
                        const std::string& typeStr) {
  // A null card is not turned away here as in the neighbouring loaders, because GetIconBgPath
  // names a background for it as well.
  return Load(owner, GetIconBgPath(card, isEvolved, typeStr), std::move(onComplete));
}
SpriteLoadHandle LoadUniqueBg(const Engine::Component* owner, const CardMst* card, bool isEvolved, SpriteCallback onComplete) {
  if (card == nullptr) return None(owner, onComplete);
  // The folder is the one AdventureBgLoader reads from, so the card's background names and the
  // adventure's background ids share one set of files.
  return Load(owner, FormatPath("BundleObjects/Bg/{0}", isEvolved ? card->EvolveUniqueBackgroundFileName() : card->UniqueBackgroundFileName()),
              std::move(onComplete));
}

}  // namespace CardLoader

namespace MemoriaLoader {

// One path serves both forms of the picture: LoadSprite loads a sprite from it, and LoadPrefab
// looks for a template under the same name.
std::string GetPath(const std::string& illustId) { return FormatPath("BundleObjects/Character/Memoria/h_{0}", illustId); }

SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& illustId, SpriteCallback onLoaded) {
  return Load(owner, GetPath(illustId), std::move(onLoaded));
}

// The source serves every template looked up through FindTemplate, not just the ones of this
// namespace: prefabs, skeletons and backgrounds go through it too. Setting an empty source brings
// back SceneTemplate::Load.
void SetPrefabSource(PrefabSource source) { PrefabSlot() = std::move(source); }

void LoadPrefab(const Engine::Component* owner, const std::string& illustId, System::Action<Engine::SceneTemplate*> onLoaded,
                System::Action<> onFailure) {
  // With a living owner exactly one of the two callbacks is called, and it runs before this
  // function returns. With a dead one neither is, so clean-up must not hang on onFailure alone.
  if (!Engine::IsAlive(owner)) return;
  Engine::SceneTemplate* found = FindTemplate(GetPath(illustId));
  if (found != nullptr) onLoaded.Call(found);
  else onFailure.Call();
}

}  // namespace MemoriaLoader

namespace CharacterNameLoader {
std::string GetIconPath(std::uint32_t characterId) { return FormatPath("BundleObjects/NameIcon/{0}_name", characterId); }
SpriteLoadHandle LoadNameIcon(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Load(owner, GetIconPath(characterId), std::move(onComplete));
}
SpriteLoadHandle LoadIllustrateNameIcon(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/IllustrateCharacterName/{0}", characterId), std::move(onComplete));
}
}  // namespace CharacterNameLoader

namespace GroupLoader {
// The path carries its .png extension, as in LoadIconBig, while the logo path of GetIconNamePath
// is written without one.
std::string GetIconPath(std::uint32_t groupId) { return FormatPath("Tarsk/Textures/GroupIcon/group_{0}_icon.png", groupId); }
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete) {
  return Load(owner, GetIconPath(groupId), std::move(onComplete));
}
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const GroupMst& group, SpriteCallback onComplete) {
  return LoadIcon(owner, group.Id(), std::move(onComplete));
}
SpriteLoadHandle LoadIconBig(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/GroupIcon/group_{0}_big.png", groupId), std::move(onComplete));
}
std::string GetIconNamePath(std::uint32_t groupId) { return FormatPath("BundleObjects/UnitLogo/unit_{0}", groupId); }
SpriteLoadHandle LoadNameIcon(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete) {
  return Load(owner, GetIconNamePath(groupId), std::move(onComplete));
}
SpriteLoadHandle LoadNameIcon(const Engine::Component* owner, const GroupMst& group, SpriteCallback onComplete) {
  return LoadNameIcon(owner, group.Id(), std::move(onComplete));
}
SpriteLoadHandle LoadUnitLogo(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete) {
  return LoadNameIcon(owner, groupId, std::move(onComplete));
}
// The category is mapped to its group id first, so this shows the same unit_ logo as LoadNameIcon
// does for that group. BandLogoLoader reads a different folder.
SpriteLoadHandle LoadBandLogo(const Engine::Component* owner, BAND_CATEGORY category, SpriteCallback onComplete) {
  return LoadNameIcon(owner, GroupUtils::GetGroupId(category), std::move(onComplete));
}
}  // namespace GroupLoader

namespace ItemLoader {
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const ItemMst* item, SpriteCallback onComplete) {
  if (item == nullptr) return None(owner, onComplete);
  return Load(owner, FormatPath("BundleObjects/Item/Textures/{0}", item->SpriteName()), std::move(onComplete));
}
}  // namespace ItemLoader

namespace MiniIconLoader {
namespace {
// Keeps an empty name empty, so that Load reports null and does not ask for the bare folder.
std::string InFolder(const std::string& name) {
  return name.empty() ? std::string() : FormatPath("BundleObjects/MiniIcon/Textures/{0}", name);
}
}  // namespace
// pointType counts only when type is POINT. Point types other than COIN and SEAL have no mini icon
// and give an empty path, as do the remaining consume types, and the loaders report null for it.
std::string GetCurrencyPath(CONSUME_TYPE type, POINT_TYPE pointType) {
  if (type == CONSUME_TYPE::GEM || type == CONSUME_TYPE::CHARGE_GEM) return InFolder(GemImgName);
  if (type == CONSUME_TYPE::POINT && pointType == POINT_TYPE::COIN) return InFolder(GoldImgName);
  if (type == CONSUME_TYPE::POINT && pointType == POINT_TYPE::SEAL) return InFolder(FragmentImgName);
  return {};
}
std::string GetItemPath(std::uint32_t itemId) {
  const auto item = ItemMstTable::Get(itemId);
  // The check is made on the bare sprite name, before the ItemName pattern is wrapped around it.
  // An unknown item and an unusable name both end as an empty path.
  if (!item || !AssetNames::IsPlainName(item->SpriteName())) return {};
  return InFolder(FormatPath(ItemName, item->SpriteName()));
}
std::string GetBurstPath(BURST_TYPE type) {
  // There is no default case, so a compiler can warn when BURST_TYPE gains a value that is not
  // handled here. The return after the switch covers numbers outside the listed values.
  switch (type) {
    case BURST_TYPE::LiveBurst: return InFolder(LiveBurstName);
    case BURST_TYPE::AutoBurst: return InFolder(AutoBurstName);
    case BURST_TYPE::Spirit: return InFolder(SpiritName);
  }
  return {};
}
SpriteLoadHandle Load(const Engine::Component* owner, std::uint32_t itemId, SpriteCallback onComplete) {
  // The qualification is needed: inside this namespace a plain Load finds the overloads declared
  // here, which hide the path helper of the same name.
  return Tarsk::Load(owner, GetItemPath(itemId), std::move(onComplete));
}
SpriteLoadHandle Load(const Engine::Component* owner, BURST_TYPE type, SpriteCallback onComplete) {
  return Tarsk::Load(owner, GetBurstPath(type), std::move(onComplete));
}
SpriteLoadHandle Load(const Engine::Component* owner, CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId,
                     SpriteCallback onComplete) {
  // Gems and points are found by kind, items by id; a type outside these reports null at once.
  switch (type) {
    case CONSUME_TYPE::GEM:
    case CONSUME_TYPE::CHARGE_GEM:
    case CONSUME_TYPE::POINT:
      return Tarsk::Load(owner, GetCurrencyPath(type, pointType), std::move(onComplete));
    case CONSUME_TYPE::ITEM:
      // detailId is an item id in this case and is ignored in the others. Its unsigned type
      // selects the item overload above.
      return Load(owner, detailId, std::move(onComplete));
    default:
      return None(owner, onComplete);
  }
}
}  // namespace MiniIconLoader

namespace CurrencyLoader {
SpriteLoadHandle LoadIcon(const Engine::Component* owner, CONSUME_TYPE type, POINT_TYPE pointType, SpriteCallback onComplete) {
  // Stays empty for types other than gems and points, and the blank test below then turns that
  // into a null sprite.
  std::string name;
  if (type == CONSUME_TYPE::GEM || type == CONSUME_TYPE::CHARGE_GEM) name = "shop_gem_icon";
  else if (type == CONSUME_TYPE::POINT) name = PointTypeExtensions::GetIconSpriteName(pointType);
  // A name of nothing but blanks and tabs counts as no name: the search finds no other character
  // and gives npos, as it does for an empty string. Without this the blanks would go into the
  // path.
  if (name.find_first_not_of(" \t") == std::string::npos) return None(owner, onComplete);
  return Load(owner, FormatPath("BundleObjects/Shop/Currency/{0}", name), std::move(onComplete));
}
SpriteLoadHandle LoadIcon(const Engine::Component* owner, REWARD_TYPE type, POINT_TYPE pointType, SpriteCallback onComplete) {
  // Only GEM and POINT rewards have a currency picture. Other rewards become NONE, for which the
  // overload above leaves the name empty and reports null.
  const CONSUME_TYPE consume = type == REWARD_TYPE::GEM     ? CONSUME_TYPE::GEM
                               : type == REWARD_TYPE::POINT ? CONSUME_TYPE::POINT
                                                            : CONSUME_TYPE::NONE;
  return LoadIcon(owner, consume, pointType, std::move(onComplete));
}
}  // namespace CurrencyLoader

namespace EventLoader {
SpriteLoadHandle LoadPointIcon(const Engine::Component* owner, std::uint32_t, SpriteCallback onComplete) {
  // The events share one picture: the number is the constant 1, which the D8 slot writes as
  // ic_00000001.
  return Load(owner, Fenlow::StringExtensions::AsFormat("BundleObjects/Event/Textures/ic_{0:D8}", 1), std::move(onComplete));
}
SpriteLoadHandle LoadPointIcon(const Engine::Component* owner, REWARD_TYPE type, std::uint32_t eventId,
                              SpriteCallback onComplete) {
  const auto event = EventMstTable::Get(eventId);
  // The settings id decides whether there is an icon at all: 0 means the event has none. An
  // unknown event or another reward type also reports null.
  if (!event || type != REWARD_TYPE::EVENT_POINT_ICON || event->MasterEventPointSettingsId() == 0)
    return None(owner, onComplete);
  return LoadPointIcon(owner, event->MasterEventPointSettingsId(), std::move(onComplete));
}
}  // namespace EventLoader

namespace MusicLoader {
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const MusicMst* music, SpriteCallback onComplete) {
  if (music == nullptr) return None(owner, onComplete);
  return LoadIcon(owner, music->JacketImageName(), std::move(onComplete));
}
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const std::string& jacketImageName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/Jacket/{0}", jacketImageName), std::move(onComplete));
}
}  // namespace MusicLoader

namespace ResourceDownloadBgLoader {
SpriteLoadHandle LoadResourceDownLoadBg(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Textures/ResourceDownload/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle LoadResourceDownLoadBg(const Engine::Component* owner, const ResourceDownloadMst& row, SpriteCallback onComplete) {
  return LoadResourceDownLoadBg(owner, row.ImageName(), std::move(onComplete));
}
}  // namespace ResourceDownloadBgLoader

namespace TitleLoader {
std::string GetIconPath(std::uint32_t titleId) { return FormatPath("BundleObjects/Title/TitleImage/{0}", titleId); }
SpriteLoadHandle LoadImage(const Engine::Component* owner, std::uint32_t titleId, SpriteCallback onComplete) {
  const auto title = TitleMstTable::Get(titleId);
  if (!title) return None(owner, onComplete);
  // The dummy stands in for a title whose own picture is missing. An unknown title id has already
  // been answered with null above, so it does not get the dummy.
  return LoadWithFallback(owner, FormatPath("BundleObjects/Title/TitleImage/{0}", title->SpriteName()),
                          "Tarsk/Textures/TitleImage/title_dummy", std::move(onComplete));
}
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const TitleMst* title, SpriteCallback onComplete) {
  // The small icon is the same for every title; the row only decides whether it is shown or null
  // is reported.
  if (title == nullptr) return None(owner, onComplete);
  return Load(owner, "BundleObjects/Title/SmallIcon/icon_common_title", std::move(onComplete));
}
}  // namespace TitleLoader

namespace PresetLoader {
SpriteLoadHandle LoadFrontEffectIcon(const Engine::Component* owner, SpriteCallback onLoaded) {
  return Load(owner, SMALL_ICON_FRONT_EFFECT_PATH, std::move(onLoaded));
}
SpriteLoadHandle LoadBackgroundIcon(const Engine::Component* owner, SpriteCallback onLoaded) {
  return Load(owner, SMALL_ICON_BACKGROUND_PATH, std::move(onLoaded));
}
}  // namespace PresetLoader

namespace ChatLoader {
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, SpriteCallback onComplete) {
  return Load(owner, "BundleObjects/Chat/SmallIcon/icon_common_chat", std::move(onComplete));
}
SpriteLoadHandle LoadStampWithReturnValue(const Engine::Component* owner, const std::string& fileName,
                                         SpriteCallback onLoaded) {
  return Load(owner, FormatPath("BundleObjects/Chat/Stamp/{0}", fileName), std::move(onLoaded));
}
}  // namespace ChatLoader

namespace RewardIconLoader {
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, const RewardData& reward, SpriteCallback onComplete) {
  return LoadRewardIcon(owner, reward.RewardType, reward.RewardValue, std::move(onComplete));
}

// What value means depends on type: a point type for POINT, a row id for cards, items, titles,
// music and stamps, an event id for EVENT_POINT_ICON, and part of the file name for STAMINA and
// MOVIE. The preset and chat chapter icons are fixed and do not use it.
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, REWARD_TYPE type, std::uint32_t value, SpriteCallback onComplete) {
  switch (type) {
    case REWARD_TYPE::GEM:
    case REWARD_TYPE::POINT:
      // For GEM the cast value has no effect, since the gem's file name is fixed in
      // CurrencyLoader.
      return CurrencyLoader::LoadIcon(owner, type, static_cast<POINT_TYPE>(value), std::move(onComplete));
    case REWARD_TYPE::CARD:
      // The row that Get returns is a temporary that lives until this return statement ends. That
      // is long enough, because the loader reads the row while it builds the path and does not
      // keep the raw pointer for its callback. The item, title and music cases below rely on the
      // same thing.
      return CardLoader::LoadIcon(owner, CardMstTable::Get(value).get(), false, std::move(onComplete));
    case REWARD_TYPE::ITEM:
      return ItemLoader::LoadIcon(owner, ItemMstTable::Get(value).get(), std::move(onComplete));
    case REWARD_TYPE::TITLE:
      return TitleLoader::LoadIcon(owner, TitleMstTable::Get(value).get(), std::move(onComplete));
    case REWARD_TYPE::MUSIC:
      return MusicLoader::LoadIcon(owner, MusicMstTable::Get(value).get(), std::move(onComplete));
    case REWARD_TYPE::STAMP:
      return StampLoader::LoadRewardIcon(owner, value, std::move(onComplete));
    case REWARD_TYPE::STAMINA:
      // The same pair of paths as in StaminaIconLoader::LoadIcon; a change to one belongs in the
      // other as well.
      return LoadWithFallback(owner, FormatPath("Tarsk/Textures/StaminaIcon/{0}", value),
                              "Tarsk/Textures/StaminaIcon/default", std::move(onComplete));
    case REWARD_TYPE::EVENT_POINT_ICON:
      return EventLoader::LoadPointIcon(owner, type, value, std::move(onComplete));
    case REWARD_TYPE::MOVIE:
      // This loader goes through Found, so a missing thumbnail leaves the callback uncalled, where
      // the other reward types report null. A caller that waits for the callback has to allow for
      // that.
      return MovieThumbnailLoader::LoadIcon(owner, std::to_string(value), std::move(onComplete));
    case REWARD_TYPE::PRESET_FOREGROUND:
      return PresetLoader::LoadFrontEffectIcon(owner, std::move(onComplete));
    case REWARD_TYPE::PRESET_BACKGROUND:
      return PresetLoader::LoadBackgroundIcon(owner, std::move(onComplete));
    case REWARD_TYPE::CHAT_CHAPTER:
      return ChatLoader::LoadRewardIcon(owner, std::move(onComplete));
    case REWARD_TYPE::CHAT_STAMP: {
      // The reward carries the id of the stamp row; the picture is named by the row's file name,
      // so an unknown id reports null before any path is built.
      const auto stamp = ChatStampMstTable::Get(value);
      if (!stamp) return None(owner, onComplete);
      return ChatLoader::LoadStampWithReturnValue(owner, stamp->Filename(), std::move(onComplete));
    }
    default:
      return None(owner, onComplete);
  }
}
}  // namespace RewardIconLoader

// The loaders of AssetPathLoaders.h.
SpriteLoadHandle AdventureBgLoader::LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/Bg/{0}", id), std::move(onComplete));
}
SpriteLoadHandle AdventureStillLoader::LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/Adventure/Still/{0}", id), std::move(onComplete));
}
SpriteLoadHandle AdventureCharaLoader::LoadSprite(const Engine::Component* owner, const std::string& name, SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/Adventure/Chara/{0}", name), std::move(onComplete));
}
SpriteLoadHandle AdventureCharacterLoader::LoadSprite(const Engine::Component* owner, std::uint32_t characterId,
                                                      const std::string& spriteName, SpriteCallback onComplete) {
  // The folder is the character's number; the sprite name must be a plain file name.
  const std::string folder = FormatPath("Tarsk/Textures/Adventure/Character/{0}", static_cast<std::uint64_t>(characterId));
  // The finished folder becomes part of the format, and only the sprite name is left to fill in.
  // Character 7 with sprite "smile" gives Tarsk/Textures/Adventure/Character/7/smile; the number
  // is not padded here, unlike in LoadSkeleton.
  return Load(owner, FormatPath(folder + "/{0}", spriteName), std::move(onComplete));
}
void AdventureCharacterLoader::LoadSkeleton(const Engine::Component*, std::uint32_t characterId, const std::string& costumeName,
                                            TemplateCallback onComplete) {
  // The costume name is joined to the path by plain concatenation below, not through FormatPath,
  // so it has to be checked here first.
  if (!AssetNames::IsPlainName(costumeName)) return onComplete.Call(nullptr);
  const std::string folder = Padded("BundleObjects/Adventure/Character/{0:D5}", characterId);
  // Character 7 with costume "stage" gives
  // BundleObjects/Adventure/Character/00007/stage/model.prefab. FindTemplate cuts the extension
  // off again before it looks.
  LoadSkeleton(folder + "/" + costumeName + "/model.prefab", std::move(onComplete));
}
void AdventureCharacterLoader::LoadSkeleton(const std::string& path, TemplateCallback onComplete) {
  // Calls back before returning, with null when there is no such template.
  onComplete.Call(FindTemplate(path));
}
SpriteLoadHandle LiveLoadingSpriteLoader::LoadSprite(const Engine::Component* owner, const std::string& spriteName,
                                                     SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/LiveLoading/Bg/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle BalloonLoader::Load(const Engine::Component* owner, const std::string& name, SpriteCallback onComplete) {
  return Found(owner, FormatPath("Tarsk/Textures/Balloon/{0}", name), std::move(onComplete));
}
SpriteLoadHandle BalloonLoader::LoadGachaDefault(const Engine::Component* owner, SpriteCallback onComplete) {
  // Goes to SpriteLoader directly and not through Found, so here a missing picture reaches the
  // callback as null, while Load above stays silent.
  return SpriteLoader::TryLoadSprite(owner, "Tarsk/Textures/Balloon/gacha_default", std::move(onComplete));
}
SpriteLoadHandle BandLogoLoader::Load(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete) {
  return Found(owner, FormatPath("BundleObjects/BandLogo/logo_{0}", groupId), std::move(onComplete));
}
SpriteLoadHandle BillingPackLoader::LoadPack(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/BillingPack/{0}.png", spriteName), std::move(onComplete));
}
// The id is padded to five digits: character 42 gives sign_00042.
std::string CardSignLoader::GetIconPath(std::uint32_t characterId) { return Padded("BundleObjects/Character2/Sign/sign_{0:D5}", characterId); }
SpriteLoadHandle CardSignLoader::LoadSign(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Load(owner, GetIconPath(characterId), std::move(onComplete));
}
SpriteLoadHandle CharacterLoader::LoadStandingPicture(const Engine::Component*, const CharacterMst*, SpriteCallback) { return {}; }
SpriteLoadHandle CharacterLoader::LoadIcon(const Engine::Component*, const CharacterMst*, SpriteCallback) { return {}; }
std::string CharacterLoader::SDCharaPath(std::uint32_t charaId) {
  // The character id takes five digits and the two numbers after it are fixed at 1, so character
  // 42 gives sd_00042_01_01.spriteatlas.
  return Fenlow::StringExtensions::AsFormat("BundleObjects/Character2/SD/Character/sd_{0:D5}_{1:D2}_{2:D2}.spriteatlas", charaId, 1,
                                            1);
}
void CharacterLoader::LoadSDChara(Engine::Component* owner, std::uint32_t charaId, System::Action<Engine::SpriteAtlas*> onComplete) {
  // The owner is tested before the id, so a dead one hears nothing even for id 0. For a living
  // owner id 0 stands for no character and is answered with null without a load.
  if (!Engine::IsAlive(owner)) return;
  if (charaId == 0) {
    onComplete.Call(nullptr);
    return;
  }
  Loader::TryLoadAsset<Engine::SpriteAtlas>(owner, SDCharaPath(charaId), std::move(onComplete));
}
SpriteLoadHandle HomeBgLoader::LoadHomeBg(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/HomeBg/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle LiveBGBandImageLoader::Load(const Engine::Component* owner, int bandCategory, SpriteCallback onComplete) {
  // Guards the cast below: a negative number would wrap to a huge unsigned one and end up in the
  // file name. The result is the same as a miss in Found: an empty handle and no callback.
  if (bandCategory < 0) return {};
  // The category is written after the digits 10, not added to them: category 3 gives live_bg_103,
  // and category 12 gives live_bg_1012.
  return Found(owner, FormatPath("Tarsk/Textures/LiveBGBandImage/live_bg_10{0}", static_cast<std::uint64_t>(bandCategory)),
               std::move(onComplete));
}
SpriteLoadHandle MemberIconLoader::LoadLibrary(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  // The library picture pads the id to five digits, the member icon below does not: character 42
  // is character_00042 here and icon_member_42 there.
  return Found(owner, Padded("BundleObjects/Character2/Character/character_{0:D5}", characterId), std::move(onComplete));
}
SpriteLoadHandle MemberIconLoader::Load(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Found(owner, FormatPath("BundleObjects/MemberIcon/icon_member_{0}", characterId), std::move(onComplete));
}
SpriteLoadHandle ShopBannerLoader::LoadBanner(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/Shop/ShopBanner/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle ShopItemLoader::LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/Shop/ShopItem/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle ShopItemLoader::LoadSmallSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  // The small picture has the same name with _s added: "bag" tries bag_s first and then the
  // full-size bag, so an item without a small version still shows something.
  return LoadWithFallback(owner, FormatPath("BundleObjects/Shop/ShopItem/{0}_s", spriteName),
                          FormatPath("BundleObjects/Shop/ShopItem/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle StaminaIconLoader::LoadIcon(const Engine::Component* owner, std::uint32_t value, SpriteCallback onComplete) {
  return LoadWithFallback(owner, FormatPath("Tarsk/Textures/StaminaIcon/{0}", value), "Tarsk/Textures/StaminaIcon/default",
                          std::move(onComplete));
}
SpriteLoadHandle ConsumeItemLoader::Load(const Engine::Component* owner, CONSUME_TYPE consumeType, POINT_TYPE pointType,
                                         std::uint32_t detailId, SpriteCallback onComplete) {
  switch (consumeType) {
    case CONSUME_TYPE::GEM:
    case CONSUME_TYPE::CHARGE_GEM:
    case CONSUME_TYPE::POINT:
      return LoadCurrency(owner, consumeType, pointType, std::move(onComplete));
    case CONSUME_TYPE::ITEM:
      return ItemLoader::LoadIcon(owner, detailId, std::move(onComplete));
    case CONSUME_TYPE::EVENT_POINT:
      // The constant reward type is required, because LoadPointIcon reports null for any other.
      // detailId is an event id in this case.
      return EventLoader::LoadPointIcon(owner, REWARD_TYPE::EVENT_POINT_ICON, detailId, std::move(onComplete));
    default:
      // Types without a picture leave the callback uncalled here, where MiniIconLoader::Load
      // reports null for types it does not know.
      return {};
  }
}
SpriteLoadHandle ConsumeItemLoader::LoadCurrency(const Engine::Component* owner, CONSUME_TYPE consumeType, POINT_TYPE pointType,
                                                 SpriteCallback onComplete) {
  // Gems have their own medal picture in this loader, not the shop icon that CurrencyLoader would
  // choose for them. Other types, points among them, are passed on to it.
  if (consumeType == CONSUME_TYPE::GEM || consumeType == CONSUME_TYPE::CHARGE_GEM)
    return Tarsk::Load(owner, "Tarsk/Textures/CurrencyIcon/icon_medal", std::move(onComplete));
  return CurrencyLoader::LoadIcon(owner, consumeType, pointType, std::move(onComplete));
}
SpriteLoadHandle ConsumeItemLoader::LoadItem(const Engine::Component* owner, const ItemMst* item, SpriteCallback onComplete) {
  // Lottery tickets keep their sprite name but take it from the currency folder. The null test is
  // part of this condition, so a null item falls through to ItemLoader::LoadIcon, which reports
  // null for it.
  if (item != nullptr && item->EffectType() == ITEM_EFFECT_TYPE::LOTTERY_TICKET)
    return Tarsk::Load(owner, FormatPath("Tarsk/Textures/CurrencyIcon/{0}", item->SpriteName()), std::move(onComplete));
  return ItemLoader::LoadIcon(owner, item, std::move(onComplete));
}
SpriteLoadHandle LimitedLiveLoader::LoadBanner(const Engine::Component* owner, const LimitedLiveMst* limitedLive,
                                               SpriteCallback onComplete) {
  if (limitedLive == nullptr) return None(owner, onComplete);
  return Load(owner, FormatPath("Tarsk/Textures/LimitedLiveBanner/limited_live_banner_{0}", limitedLive->Id()), std::move(onComplete));
}
SpriteLoadHandle MovieThumbnailLoader::LoadIcon(const Engine::Component* owner, const std::string& spriteName,
                                                SpriteCallback onComplete) {
  return Found(owner, FormatPath("Tarsk/Textures/MovieThumbnailIcon/{0}", spriteName), std::move(onComplete));
}
namespace {
// The sprite name of the stamp row; empty without the row.
std::string StampSpriteName(std::uint32_t stampId) {
  // The name is returned by value because the row handle is released when this function ends.
  const auto stamp = StampMstTable::Get(stampId);
  return stamp ? stamp->SpriteName() : std::string();
}
}  // namespace
SpriteLoadHandle StampLoader::LoadIcon(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/Stamp/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle StampLoader::LoadIcon(const Engine::Component* owner, std::uint32_t stampId, SpriteCallback onComplete) {
  return LoadIcon(owner, StampSpriteName(stampId), std::move(onComplete));
}
SpriteLoadHandle StampLoader::LoadRewardIcon(const Engine::Component* owner, std::uint32_t stampId, SpriteCallback onComplete) {
  // Rewards show the framed version of the stamp: the same sprite name as in LoadIcon, taken from
  // another folder.
  return Load(owner, FormatPath("Tarsk/Textures/StampWithFrame/{0}", StampSpriteName(stampId)), std::move(onComplete));
}
SpriteLoadHandle StoryLoader::LoadStoryIconSprite(const Engine::Component* owner, std::uint32_t storyId, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/StoryIcon/{0}", storyId), std::move(onComplete));
}

SpriteLoadHandle BirthdayLoader::LoadTitle(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  // The id is used twice, as folder and as file prefix: character 42 gives Birthday/42/42_title.
  // The background and the main image lie in the same folder with other endings.
  return Load(owner, FormatPath("Tarsk/Textures/Birthday/{0}/{0}_title", characterId), std::move(onComplete));
}
SpriteLoadHandle BirthdayLoader::LoadBg(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/Birthday/{0}/{0}_bg", characterId), std::move(onComplete));
}
SpriteLoadHandle BirthdayLoader::LoadMainImage(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Load(owner, FormatPath("Tarsk/Textures/Birthday/{0}/{0}_main", characterId), std::move(onComplete));
}

SpriteLoadHandle EventLoader::LoadLogo(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete) {
  // An event's files share one folder named by its id in eight digits: event 123 gives
  // BundleObjects/Event/00000123/logo. The top image, the background and the effect template use
  // the same folder.
  return Load(owner, Padded("BundleObjects/Event/{0:D8}/logo", eventId), std::move(onComplete));
}
SpriteLoadHandle EventLoader::LoadTopImage(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete) {
  return Load(owner, Padded("BundleObjects/Event/{0:D8}/top_image", eventId), std::move(onComplete));
}
SpriteLoadHandle EventLoader::LoadTopBackground(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete) {
  return Load(owner, Padded("BundleObjects/Event/{0:D8}/back", eventId), std::move(onComplete));
}
SpriteLoadHandle EventLoader::LoadHomeBanner(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete) {
  // The first EVENT banner whose Value names this event wins when several do. ReadId gives an
  // empty optional for text that is no number, and that is unequal to every id, so such rows are
  // passed over. The banner loader then uses the row's sprite name, since EVENT falls under its
  // default case.
  for (const auto& row : HomeBannerMstTable::Items())
    if (row->Type() == HOME_BANNER_TYPE::EVENT && ReadId(row->Value()) == eventId)
      return HomeBannerLoader::LoadHomeBanner(owner, row.get(), std::move(onComplete));
  return None(owner, onComplete);
}
SpriteLoadHandle EventLoader::LoadEventTopBanner(const Engine::Component* owner, const EventTopBannerMst* data,
                                                SpriteCallback onComplete) {
  // The banner shows the logo of the gacha it points to: the banner row leads to the lottery, that
  // to its image row, and that to the logo file. A null banner and an unknown gacha both leave
  // lottery empty and report null.
  const auto lottery = data != nullptr ? LotteryMstTable::Get(data->MasterGachaId()) : nullptr;
  if (!lottery) return None(owner, onComplete);
  const auto image = LotteryMstExtensions::ToImageMst(*lottery);
  return GachaLoader::LoadLogo(owner, image ? image->LogoFileName() : std::string(), std::move(onComplete));
}
SpriteLoadHandle EventLoader::LoadDeckConfirmBanner(const Engine::Component* owner, std::uint32_t, SpriteCallback onComplete) {
  return None(owner, onComplete);
}
SpriteLoadHandle EventLoader::LoadStoryThumbnail(const Engine::Component* owner, std::uint32_t, SpriteCallback onComplete) {
  return None(owner, onComplete);
}
SpriteLoadHandle EventLoader::LoadStoryTopThumbnail(const Engine::Component* owner, std::uint32_t, SpriteCallback onComplete) {
  return None(owner, onComplete);
}

SpriteLoadHandle ExchangeLoader::LoadBanner(const Engine::Component* owner, const ExchangeMst* exchange, SpriteCallback onComplete) {
  if (exchange == nullptr) return None(owner, onComplete);
  // For an event exchange Value holds the event id, and the exchange borrows that event's home
  // banner. Other exchanges name their own banner file.
  if (exchange->ExchangeType() == EXCHANGE_TYPE::EVENT)
    return EventLoader::LoadHomeBanner(owner, exchange->Value(), std::move(onComplete));
  return Load(owner, FormatPath("BundleObjects/Exchange/Banner/{0}", exchange->BannerSpriteName()), std::move(onComplete));
}

SpriteLoadHandle GachaBannerLoader::LoadIcon(const Engine::Component* owner, const LotteryMst* lottery, SpriteCallback onComplete) {
  if (lottery == nullptr) return None(owner, onComplete);
  // The lottery id itself is the file name here, while GachaLoader::LoadLogo reads the same folder
  // by a name from the image row.
  return Load(owner, FormatPath("BundleObjects/Gacha/GachaLogo/{0}", lottery->Id()), std::move(onComplete));
}
SpriteLoadHandle GachaBannerLoader::LoadIcon(const Engine::Component* owner, std::uint32_t lotteryId, SpriteCallback onComplete) {
  return LoadIcon(owner, LotteryMstTable::Get(lotteryId).get(), std::move(onComplete));
}

SpriteLoadHandle GachaLoader::LoadLogo(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded) {
  return Load(owner, FormatPath("BundleObjects/Gacha/GachaLogo/{0}", fileName), std::move(onLoaded));
}
SpriteLoadHandle GachaLoader::LoadInfoSprite(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded) {
  return Load(owner, FormatPath("BundleObjects/Gacha/GachaTitle/{0}", fileName), std::move(onLoaded));
}
SpriteLoadHandle GachaLoader::LoadBgSprite(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded) {
  return Load(owner, FormatPath("BundleObjects/Gacha/GachaBg/{0}", fileName), std::move(onLoaded));
}
SpriteLoadHandle GachaLoader::LoadStepupInfoSprite(const Engine::Component* owner, const std::string& fileName,
                                                  SpriteCallback onLoaded) {
  return Load(owner, FormatPath("BundleObjects/Gacha/GachaStepup/{0}", fileName), std::move(onLoaded));
}
SpriteLoadHandle GachaLoader::LoadUIGroup(const Engine::Component* owner, BAND_CATEGORY bandCategory, SpriteCallback onLoaded) {
  // The file is named after the enumerator in lower case, so one spelled ABC would ask for
  // gacha_play_base_abc. Renaming a value of BAND_CATEGORY therefore changes which file is loaded.
  std::string name = Fenlow::EnumUtils::ToString(bandCategory);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Load(owner, FormatPath("BundleObjects/GachaPlay/UI/Group/gacha_play_base_{0}", name), std::move(onLoaded));
}
SpriteLoadHandle GachaLoader::LoadGroupLogo(const Engine::Component* owner, BAND_CATEGORY category, SpriteCallback onLoaded) {
  return LoadGroupLogoByGroupId(owner, GroupUtils::GetGroupId(category), std::move(onLoaded));
}
SpriteLoadHandle GachaLoader::LoadGroupLogoByGroupId(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onLoaded) {
  return Load(owner, FormatPath("BundleObjects/GachaPlay/UnitLogo/gacha_play_unit_{0}", groupId), std::move(onLoaded));
}
SpriteLoadHandle GachaPlayLoader::LoadPlaySignSprite(const Engine::Component* owner, const std::string& signId, SpriteCallback onLoaded) {
  return Load(owner, FormatPath("Tarsk/Textures/GachaPlay/CharcterSign/{0}", signId), std::move(onLoaded));
}

SpriteLoadHandle HomeBannerLoader::LoadHomeBanner(const Engine::Component* owner, const std::string& bannerSpriteName,
                                              SpriteCallback onComplete) {
  return Load(owner, FormatPath("BundleObjects/HomeBanner/{0}", bannerSpriteName), std::move(onComplete));
}
SpriteLoadHandle HomeBannerLoader::LoadHomeBanner(const Engine::Component* owner, const HomeBannerMst* banner,
                                              SpriteCallback onComplete) {
  if (banner == nullptr) return None(owner, onComplete);
  // Value is text whose meaning follows the type: a lottery, shop or location id. The default case
  // ignores it and uses the banner's own sprite name.
  switch (banner->Type()) {
    case HOME_BANNER_TYPE::LOTTERY: {
      const auto lottery = RowOf<LotteryMstTable>(banner->Value());
      const auto image = lottery ? LotteryMstExtensions::ToImageMst(*lottery) : nullptr;
      // A Value that is no number, an unknown lottery and a lottery without an image row all leave
      // image empty, so this one test covers the three.
      if (!image) return None(owner, onComplete);
      return GachaLoader::LoadLogo(owner, image->LogoFileName(), std::move(onComplete));
    }
    case HOME_BANNER_TYPE::SHOP: {
      const auto shop = RowOf<BillingShopMstTable>(banner->Value());
      if (!shop) return None(owner, onComplete);
      return ShopBannerLoader::LoadBanner(owner, shop->SpriteName(), std::move(onComplete));
    }
    case HOME_BANNER_TYPE::GPS:
      // An unknown location is passed on as null, and LoadBanner reports null for it. The
      // temporary row lives until the call has returned, by which time the banner name has been
      // read.
      return LocationInformationLoader::LoadBanner(owner, RowOf<LocationMstTable>(banner->Value()).get(), std::move(onComplete));
    default:
      return LoadHomeBanner(owner, banner->SpriteName(), std::move(onComplete));
  }
}
SpriteLoadHandle LocationInformationLoader::LoadBanner(const Engine::Component* owner, const LocationMst* location,
                                                      SpriteCallback onComplete) {
  if (location == nullptr) return None(owner, onComplete);
  return Load(owner, FormatPath("BundleObjects/Location/LocationBanner/{0}", location->BannerName()), std::move(onComplete));
}

SpriteLoadHandle ItemLoader::LoadIcon(const Engine::Component* owner, const ItemData& item, SpriteCallback onComplete) {
  return LoadIcon(owner, item.ItemMst().get(), std::move(onComplete));
}
SpriteLoadHandle ItemLoader::LoadIcon(const Engine::Component* owner, std::uint32_t itemId, SpriteCallback onComplete) {
  // The overloads for an owned item and for an id both end in the one that takes the row, so an
  // unknown id is answered there with null.
  return LoadIcon(owner, ItemMstTable::Get(itemId).get(), std::move(onComplete));
}
SpriteLoadHandle LoginBonusLoader::LoadBoard(const Engine::Component* owner, const LoginBonusMst* loginBonus, SpriteCallback onComplete) {
  if (loginBonus == nullptr) return None(owner, onComplete);
  return Load(owner, FormatPath("BundleObjects/LoginBonus/Textures/LoginBonusBoard/{0}", loginBonus->BoardSpriteName()),
              std::move(onComplete));
}
SpriteLoadHandle NoticeGachaLoader::LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onLoaded) {
  return Load(owner, FormatPath("Tarsk/Textures/Notice/Gacha/{0}", spriteName), std::move(onLoaded));
}
SpriteLoadHandle NoticeGachaLoader::LoadFeatureSprite(const Engine::Component* owner, const std::string& spriteName,
                                                     SpriteCallback onLoaded) {
  // Feature pictures lie in the same folder as those of LoadSprite, so the names of the two kinds
  // must differ.
  return Load(owner, FormatPath("Tarsk/Textures/Notice/Gacha/{0}", spriteName), std::move(onLoaded));
}
SpriteLoadHandle NoticeKeyVisualLoader::LoadSprite(const Engine::Component* owner, const std::string& spriteName,
                                                  SpriteCallback onLoaded) {
  return Load(owner, FormatPath("Tarsk/Textures/Notice/KeyVisual/{0}", spriteName), std::move(onLoaded));
}
SpriteLoadHandle ShopMembershipLoader::LoadWallpaperSprite(const Engine::Component* owner, const MembershipWallpaperMst* wallpaper,
                                                          SpriteCallback onComplete) {
  if (wallpaper == nullptr) return None(owner, onComplete);
  // The wallpaper id is padded to eight digits: id 7 gives w_00000007.
  return Load(owner, Padded("BundleObjects/Shop/Membership/Wallpaper/w_{0:D8}", wallpaper->Id()), std::move(onComplete));
}
SpriteLoadHandle ShopMembershipLoader::LoadInfoBannerSprite(const Engine::Component* owner,
                                                           const BillingSubscriptionMst* subscription, SpriteCallback onComplete) {
  if (subscription == nullptr) return None(owner, onComplete);
  return Load(owner, FormatPath("BundleObjects/Shop/Membership/InfoBanner/{0}", subscription->Label()), std::move(onComplete));
}
SpriteLoadHandle SpPhotoLoader::LoadThumbnail(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  // Goes through Found, as the full photo below does, so a missing picture leaves the callback
  // uncalled.
  return Found(owner, FormatPath("Tarsk/Textures/SpPhotoThumbnail/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle SpPhotoLoader::Load(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Found(owner, FormatPath("Tarsk/Textures/SpPhoto/{0}", spriteName), std::move(onComplete));
}

void PrefabLoader::TryLoadPrefab(const Engine::Component* owner, const std::string& path, TemplateCallback onLoaded) {
  // With a living owner the callback runs once, before this returns, and gets null for a missing
  // template. The LoadPrefab overloads report a miss in another way.
  if (!Engine::IsAlive(owner)) return;
  onLoaded.Call(FindTemplate(path));
}
void PrefabLoader::LoadPrefab(const Engine::Component* owner, const std::string& assetPath, TemplateCallback onLoaded,
                              System::Action<> onFailure) {
  if (!Engine::IsAlive(owner)) return;
  // FindTemplate cuts the extension off again, so it makes no difference to the lookup; it
  // completes the path in the error text below.
  const std::string path = AssetNames::WithExtension(assetPath, PREFAB_EXT);
  // There are three outcomes: a found template goes to onLoaded, a miss goes to onFailure if one
  // was given, and otherwise the miss is only logged. onLoaded is not called with null here, so a
  // caller without onFailure gets no word of a miss.
  if (Engine::SceneTemplate* found = FindTemplate(path)) onLoaded.Call(found);
  else if (onFailure) onFailure.Call();
  else Fenlow::DebugUtils::Error("LoadAsset Error:" + System::PrintableText(path, 256));
}
void PrefabLoader::LoadPrefab(const Engine::Component* owner, const std::string& assetPathFormat, const std::string& prefabFileName,
                              TemplateCallback onLoaded) {
  // The null onFailure makes a missing template a logged error; onLoaded is then not called.
  LoadPrefab(owner, FormatPath(assetPathFormat, prefabFileName), std::move(onLoaded), nullptr);
}
void BirthdayLoader::LoadPartsPrefab(const Engine::Component* owner, std::uint32_t characterId, TemplateCallback onComplete) {
  PrefabLoader::TryLoadPrefab(owner, FormatPath("Tarsk/BirthdayScene/Prefabs/Parts/{0}/parts", characterId), std::move(onComplete));
}
void CardSignLoader::LoadSignPrefab(const Engine::Component* owner, std::uint32_t characterId, TemplateCallback onLoaded) {
  // The id is padded to five digits: character 42 gives SignAnimation_00042.
  PrefabLoader::TryLoadPrefab(owner, Padded("BundleObjects/GachaPlay/Prefab/SignAnimation/SignAnimation_{0:D5}", characterId),
                              std::move(onLoaded));
}
void EventLoader::LoadTopBgEffect(const Engine::Component* owner, std::uint32_t eventId, TemplateCallback onComplete) {
  // The copy is taken before onComplete is moved into LoadPrefab, because the failure callback
  // needs it too. That callback turns a missing effect into a null result, so an event without one
  // logs no error and its caller is still answered.
  TemplateCallback done = onComplete;
  PrefabLoader::LoadPrefab(owner, Padded("BundleObjects/Event/{0:D8}/BgEffect.prefab", eventId), std::move(onComplete),
                           [done] { done.Call(nullptr); });
}
void GachaLoader::LoadBgPrefab(const Engine::Component* owner, const std::string& fileName, TemplateCallback onLoaded) {
  PrefabLoader::TryLoadPrefab(owner, FormatPath("BundleObjects/Gacha/Prefab/Bg/{0}", fileName), std::move(onLoaded));
}
void GachaLoader::LoadEffBgPrefab(const Engine::Component* owner, BAND_CATEGORY category, TemplateCallback onLoaded) {
  // The category's number names the template, padded to three digits: value 3 gives
  // GachaPlayBg_003. Renumbering BAND_CATEGORY would change which template is found, while
  // LoadUIGroup depends on the enumerator's name.
  PrefabLoader::TryLoadPrefab(owner,
                              Padded("BundleObjects/GachaPlay/Prefab/Bg/GachaPlayBg_{0:D3}", static_cast<std::uint32_t>(category)),
                              std::move(onLoaded));
}
void GroupLoader::LoadRankUpPrefab(const Engine::Component* owner, std::uint32_t groupId, TemplateCallback onComplete) {
  // The group id is both folder and file name: group 5 gives GroupRankUp/5/5.prefab, which
  // FindTemplate looks up without the extension. A missing one reports null.
  PrefabLoader::TryLoadPrefab(owner, FormatPath("Tarsk/CommonScene/Prefabs/GroupRankUp/{0}/{0}.prefab", groupId),
                              std::move(onComplete));
}

}  // namespace Tarsk
