#pragma once
// The game's picture loaders for nodes and icons: each builds the asset path of one kind of
// picture from master rows and loads it for the lifetime of a component (SpriteLoader).
// Every load calls back exactly once while its owner lives: with the sprite, or with none at
// once when a needed row or id is missing.

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Engine {
class SceneTemplate;
}

namespace Tarsk {

struct CardMst;
struct GroupMst;
struct ItemMst;
struct MusicMst;
class RewardData;
struct ResourceDownloadMst;
struct TitleMst;

using SpriteCallback = System::Action<Engine::Sprite*>;

namespace CardLoader {
// "BundleObjects/Character/Thumbnail/t_{0}" (sub-deck) or ".../ThumbnailSmall/p_{0}" with the
// illustration id, the evolved one when `evolve`.
std::string GetIconPath(const CardMst& card, bool evolve, bool subDeck);
// "BundleObjects/Character/Card/c_{0}".
std::string GetCardImagePath(const CardMst& card, bool evolve);
// "Tarsk/Textures/Card/{0}": the evolved illustration only when `evolve` and above R.
std::string GetVisualPath(const CardMst& card, bool evolve);
// "BundleObjects/CardBg/{0}_bg_{1}_0{2}": size letter, card type number, evolved digit.
std::string GetIconBgPath(const CardMst* card, bool isEvolved, const std::string& typeStr);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete);
SpriteLoadHandle LoadVisual(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete);
// The sub-deck icon: GetIconPath with `subDeck`.
SpriteLoadHandle LoadSubDeckIcon(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete);
// The cut-in: the full picture "Tarsk/Textures/Card/{0}" for SR and UR, else
// "Tarsk/Textures/CardCutIn/{0}_ch"; the illustration as for the visual.
std::string GetCutInPath(const CardMst& card, bool evolve);
SpriteLoadHandle LoadCutInSprite(const Engine::Component* owner, const CardMst* card, bool evolve, SpriteCallback onComplete);
// The frame background of GetIconBgPath, and the unique background "BundleObjects/Bg/{0}".
SpriteLoadHandle LoadBg(const Engine::Component* owner, const CardMst* card, bool isEvolved, SpriteCallback onComplete,
                        const std::string& typeStr);
SpriteLoadHandle LoadUniqueBg(const Engine::Component* owner, const CardMst* card, bool isEvolved, SpriteCallback onComplete);
}  // namespace CardLoader

namespace MemoriaLoader {
std::string GetPath(const std::string& illustId);  // "BundleObjects/Character/Memoria/h_{0}"
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& illustId, SpriteCallback onLoaded);
// The template object of the animated illustration; onFailure when there is none.
using PrefabSource = System::Func<Engine::SceneTemplate*, const std::string&>;
void SetPrefabSource(PrefabSource source);  // null: the scene templates under the content root
void LoadPrefab(const Engine::Component* owner, const std::string& illustId,
                System::Action<Engine::SceneTemplate*> onLoaded, System::Action<> onFailure);
}  // namespace MemoriaLoader

namespace CharacterNameLoader {
std::string GetIconPath(std::uint32_t characterId);  // "BundleObjects/NameIcon/{0}_name"
SpriteLoadHandle LoadNameIcon(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
// "BundleObjects/IllustrateCharacterName/{0}" with the character id.
SpriteLoadHandle LoadIllustrateNameIcon(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
}  // namespace CharacterNameLoader

namespace GroupLoader {
std::string GetIconPath(std::uint32_t groupId);  // "Tarsk/Textures/GroupIcon/group_{0}_icon.png"
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const GroupMst& group, SpriteCallback onComplete);
// "Tarsk/Textures/GroupIcon/group_{0}_big.png".
SpriteLoadHandle LoadIconBig(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete);
std::string GetIconNamePath(std::uint32_t groupId);  // "BundleObjects/UnitLogo/unit_{0}"
SpriteLoadHandle LoadNameIcon(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete);
SpriteLoadHandle LoadNameIcon(const Engine::Component* owner, const GroupMst& group, SpriteCallback onComplete);
SpriteLoadHandle LoadUnitLogo(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete);
// The unit logo of the band's group.
SpriteLoadHandle LoadBandLogo(const Engine::Component* owner, BAND_CATEGORY category, SpriteCallback onComplete);
}  // namespace GroupLoader

namespace ItemLoader {
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const ItemMst* item, SpriteCallback onComplete);
}

// The small icons of currencies, items and bursts, all in "BundleObjects/MiniIcon/Textures/".
// Every load calls back once, also without a sprite (a missing icon, or none at once for a kind
// without one): the icon nodes and consumption icons end their own completions in that callback,
// so a callback left uncalled would leave them waiting.
namespace MiniIconLoader {
inline constexpr const char* GemImgName = "common_icon_header_stone";
inline constexpr const char* GoldImgName = "cmd_icon_coin";
inline constexpr const char* FragmentImgName = "cmn_icon_fragment";
inline constexpr const char* ItemName = "cmn_icon_{0}";
inline constexpr const char* LiveBurstName = "cmn_icon_live_burst";
inline constexpr const char* AutoBurstName = "cmn_icon_auto_burst";
inline constexpr const char* SpiritName = "cmn_icon_spiritburst";
enum class BURST_TYPE { LiveBurst = 0, AutoBurst = 1, Spirit = 2 };
// Gems and paid gems, coins and seals; the empty text for anything else.
std::string GetCurrencyPath(CONSUME_TYPE type, POINT_TYPE pointType);
// "cmn_icon_{sprite name}" of the first item row of the id; the empty text without one.
std::string GetItemPath(std::uint32_t itemId);
std::string GetBurstPath(BURST_TYPE type);
SpriteLoadHandle Load(const Engine::Component* owner, std::uint32_t itemId, SpriteCallback onComplete);
SpriteLoadHandle Load(const Engine::Component* owner, BURST_TYPE type, SpriteCallback onComplete);
// Currencies and points by GetCurrencyPath, items by GetItemPath of `detailId`; nothing else.
SpriteLoadHandle Load(const Engine::Component* owner, CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId,
                     SpriteCallback onComplete);
}  // namespace MiniIconLoader

namespace CurrencyLoader {
// "BundleObjects/Shop/Currency/{0}": "shop_gem_icon" for gems, the point type's icon name for
// points; none at once for the others.
SpriteLoadHandle LoadIcon(const Engine::Component* owner, CONSUME_TYPE type, POINT_TYPE pointType, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, REWARD_TYPE type, POINT_TYPE pointType, SpriteCallback onComplete);
}  // namespace CurrencyLoader

namespace EventLoader {
// "BundleObjects/Event/Textures/ic_{0:D8}" with 1, whatever settings id is given.
SpriteLoadHandle LoadPointIcon(const Engine::Component* owner, std::uint32_t eventPointSettingsId, SpriteCallback onComplete);
// Only for the event-point icon reward of an event with point settings.
SpriteLoadHandle LoadPointIcon(const Engine::Component* owner, REWARD_TYPE type, std::uint32_t eventId,
                              SpriteCallback onComplete);
}  // namespace EventLoader

namespace MusicLoader {
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const MusicMst* music, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const std::string& jacketImageName, SpriteCallback onComplete);
}  // namespace MusicLoader

namespace TitleLoader {
std::string GetIconPath(std::uint32_t titleId);  // "BundleObjects/Title/TitleImage/{0}" with the id
// The title row's picture, falling back to "Tarsk/Textures/TitleImage/title_dummy".
SpriteLoadHandle LoadImage(const Engine::Component* owner, std::uint32_t titleId, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const TitleMst* title, SpriteCallback onComplete);
}  // namespace TitleLoader

namespace PresetLoader {
// The fixed small icons of home preset front effects and backgrounds.
inline constexpr const char* SMALL_ICON_FRONT_EFFECT_PATH = "BundleObjects/HomePreset/SmallIcon/icon_common_effect";
inline constexpr const char* SMALL_ICON_BACKGROUND_PATH = "BundleObjects/HomePreset/SmallIcon/icon_common_background";
SpriteLoadHandle LoadFrontEffectIcon(const Engine::Component* owner, SpriteCallback onLoaded);
SpriteLoadHandle LoadBackgroundIcon(const Engine::Component* owner, SpriteCallback onLoaded);
}  // namespace PresetLoader

namespace ChatLoader {
// The fixed icon of chat rewards.
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, SpriteCallback onComplete);
// The chat stamp of a file name ("BundleObjects/Chat/Stamp/{name}"); a name that is not a plain
// file name gives none at once.
SpriteLoadHandle LoadStampWithReturnValue(const Engine::Component* owner, const std::string& fileName,
                                         SpriteCallback onLoaded);
}  // namespace ChatLoader

namespace ResourceDownloadBgLoader {
// "Textures/ResourceDownload/{0}" with the image name; the sprite, or none, to the callback.
SpriteLoadHandle LoadResourceDownLoadBg(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
SpriteLoadHandle LoadResourceDownLoadBg(const Engine::Component* owner, const ResourceDownloadMst& row, SpriteCallback onComplete);
}  // namespace ResourceDownloadBgLoader

namespace RewardIconLoader {
// The icon of a reward's kind and value; none at once for kinds without an icon.
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, const RewardData& reward, SpriteCallback onComplete);
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, REWARD_TYPE type, std::uint32_t value, SpriteCallback onComplete);
}

}  // namespace Tarsk
