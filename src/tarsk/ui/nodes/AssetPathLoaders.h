#pragma once
// More of the game's picture loaders: each fills its asset path format from an id or a name
// and loads the sprite for the lifetime of a component (SpriteLoader: ".png" appended unless
// present, names confined to plain file names). "Pass" loaders hand over the result, none
// included; "found" loaders call back only when a sprite was found.

#include <cstdint>
#include <string>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk {

class ItemData;
struct BillingSubscriptionMst;
struct CharacterMst;
struct EventTopBannerMst;
struct ExchangeMst;
struct HomeBannerMst;
struct LimitedLiveMst;
struct LocationMst;
struct LoginBonusMst;
struct LotteryMst;
struct MembershipWallpaperMst;

using TemplateCallback = System::Action<Engine::SceneTemplate*>;

// Object templates by asset path for the lifetime of a component, from the same source as the
// animated illustrations (MemoriaLoader::SetPrefabSource). ".prefab" is appended unless present;
// the engine's templates are named without it.
namespace PrefabLoader {
inline constexpr const char* PREFAB_EXT = ".prefab";
// The template, or none when there is none, while `owner` lives.
void TryLoadPrefab(const Engine::Component* owner, const std::string& path, TemplateCallback onLoaded);
// onLoaded only with a template; otherwise onFailure, or without one the error entry
// "LoadAsset Error:" with the path.
void LoadPrefab(const Engine::Component* owner, const std::string& assetPath, TemplateCallback onLoaded,
                System::Action<> onFailure);
void LoadPrefab(const Engine::Component* owner, const std::string& assetPathFormat, const std::string& prefabFileName,
                TemplateCallback onLoaded);
}  // namespace PrefabLoader

namespace AdventureBgLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete);  // "BundleObjects/Bg/{0}"
}
namespace AdventureStillLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete);  // "BundleObjects/Adventure/Still/{0}"
}
namespace AdventureCharaLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& name, SpriteCallback onComplete);  // "BundleObjects/Adventure/Chara/{0}"
}
namespace AdventureCharacterLoader {
// "Tarsk/Textures/Adventure/Character/{0}/{1}": a character's picture by its id and sprite name.
SpriteLoadHandle LoadSprite(const Engine::Component* owner, std::uint32_t characterId, const std::string& spriteName,
                            SpriteCallback onComplete);
inline constexpr const char* SKELETON_ASSET_PATH = "BundleObjects/Adventure/Character/{0:D5}/{1}/model.prefab";
// The skeletal model's object template of a character's costume (a plain file name), or none:
// onComplete is called once either way, also when `owner` is gone (the load is the facade's own).
void LoadSkeleton(const Engine::Component* owner, std::uint32_t characterId, const std::string& costumeName, TemplateCallback onComplete);
void LoadSkeleton(const std::string& path, TemplateCallback onComplete);
}  // namespace AdventureCharacterLoader
namespace BalloonLoader {
// Found only: "Tarsk/Textures/Balloon/{0}".
SpriteLoadHandle Load(const Engine::Component* owner, const std::string& name, SpriteCallback onComplete);
SpriteLoadHandle LoadGachaDefault(const Engine::Component* owner, SpriteCallback onComplete);
}  // namespace BalloonLoader
namespace BandLogoLoader {
SpriteLoadHandle Load(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete);  // found only
}
namespace BillingPackLoader {
// "Tarsk/Textures/BillingPack/{0}.png", without a second ".png".
SpriteLoadHandle LoadPack(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
}
namespace BirthdayLoader {
// "Tarsk/Textures/Birthday/{0}/{0}_title", "_bg" and "_main" with the character id.
SpriteLoadHandle LoadTitle(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
SpriteLoadHandle LoadBg(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
SpriteLoadHandle LoadMainImage(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
// "Tarsk/BirthdayScene/Prefabs/Parts/{0}/parts"; none when missing.
void LoadPartsPrefab(const Engine::Component* owner, std::uint32_t characterId, TemplateCallback onComplete);
}  // namespace BirthdayLoader
namespace CardSignLoader {
std::string GetIconPath(std::uint32_t characterId);  // "BundleObjects/Character2/Sign/sign_{0:D5}"
SpriteLoadHandle LoadSign(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
// "BundleObjects/GachaPlay/Prefab/SignAnimation/SignAnimation_{0:D5}"; none when missing.
void LoadSignPrefab(const Engine::Component* owner, std::uint32_t characterId, TemplateCallback onLoaded);
}  // namespace CardSignLoader
namespace CharacterLoader {
// These two load nothing and never call back: the standing pictures and character icons are
// shown by the member and card screens through their own paths (MemberIconLoader, the profile
// carousel), so no screen asks a character row for them.
SpriteLoadHandle LoadStandingPicture(const Engine::Component* owner, const CharacterMst* character, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const CharacterMst* character, SpriteCallback onComplete);
// "BundleObjects/Character2/SD/Character/sd_{0:D5}_01_01.spriteatlas": the small figure's atlas,
// loaded through the asset facade for the lifetime of `owner` (it goes with the owner's
// object); none when it cannot be loaded, at once for id 0. Nothing is called once the
// owner is gone.
std::string SDCharaPath(std::uint32_t charaId);
void LoadSDChara(Engine::Component* owner, std::uint32_t charaId, System::Action<Engine::SpriteAtlas*> onComplete);
}  // namespace CharacterLoader
namespace EventLoader {
// "BundleObjects/Event/{0:D8}/logo", ".../top_image" and ".../back" with the event id.
SpriteLoadHandle LoadLogo(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete);
SpriteLoadHandle LoadTopImage(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete);
SpriteLoadHandle LoadTopBackground(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete);
// The first home banner of kind EVENT whose value is the event id; none at once without one.
SpriteLoadHandle LoadHomeBanner(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete);
// The logo of the banner's gacha; none at once without the banner or its gacha row.
SpriteLoadHandle LoadEventTopBanner(const Engine::Component* owner, const EventTopBannerMst* data, SpriteCallback onComplete);
// These pictures do not exist: none at once.
SpriteLoadHandle LoadDeckConfirmBanner(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete);
SpriteLoadHandle LoadStoryThumbnail(const Engine::Component* owner, std::uint32_t eventId, SpriteCallback onComplete);
SpriteLoadHandle LoadStoryTopThumbnail(const Engine::Component* owner, std::uint32_t season, SpriteCallback onComplete);
// "BundleObjects/Event/{0:D8}/BgEffect.prefab"; none when missing.
void LoadTopBgEffect(const Engine::Component* owner, std::uint32_t eventId, TemplateCallback onComplete);
}  // namespace EventLoader
namespace ExchangeLoader {
// "BundleObjects/Exchange/Banner/{0}" with the banner sprite name; an event exchange shows the
// event's home banner. None at once without a row.
SpriteLoadHandle LoadBanner(const Engine::Component* owner, const ExchangeMst* exchange, SpriteCallback onComplete);
}  // namespace ExchangeLoader
namespace GachaBannerLoader {
// "BundleObjects/Gacha/GachaLogo/{0}" with the lottery id; none at once without a row.
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const LotteryMst* lottery, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t lotteryId, SpriteCallback onComplete);
}  // namespace GachaBannerLoader
namespace GachaLoader {
SpriteLoadHandle LoadLogo(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded);
SpriteLoadHandle LoadInfoSprite(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded);
SpriteLoadHandle LoadBgSprite(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded);
SpriteLoadHandle LoadStepupInfoSprite(const Engine::Component* owner, const std::string& fileName, SpriteCallback onLoaded);
// "BundleObjects/GachaPlay/UI/Group/gacha_play_base_{0}" with the category's name in lower case.
SpriteLoadHandle LoadUIGroup(const Engine::Component* owner, BAND_CATEGORY bandCategory, SpriteCallback onLoaded);
// "BundleObjects/GachaPlay/UnitLogo/gacha_play_unit_{0}" with the group id (of the category).
SpriteLoadHandle LoadGroupLogo(const Engine::Component* owner, BAND_CATEGORY category, SpriteCallback onLoaded);
SpriteLoadHandle LoadGroupLogoByGroupId(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onLoaded);
// "BundleObjects/Gacha/Prefab/Bg/{0}" and "BundleObjects/GachaPlay/Prefab/Bg/GachaPlayBg_{0:D3}"; none when missing.
void LoadBgPrefab(const Engine::Component* owner, const std::string& fileName, TemplateCallback onLoaded);
void LoadEffBgPrefab(const Engine::Component* owner, BAND_CATEGORY category, TemplateCallback onLoaded);
}  // namespace GachaLoader
namespace GroupLoader {
// "Tarsk/CommonScene/Prefabs/GroupRankUp/{0}/{0}.prefab"; none when missing.
void LoadRankUpPrefab(const Engine::Component* owner, std::uint32_t groupId, TemplateCallback onComplete);
}
namespace GachaPlayLoader {
SpriteLoadHandle LoadPlaySignSprite(const Engine::Component* owner, const std::string& signId, SpriteCallback onLoaded);
}
namespace HomeBannerLoader {
SpriteLoadHandle LoadHomeBanner(const Engine::Component* owner, const std::string& bannerSpriteName, SpriteCallback onComplete);
// By the banner's kind: a gacha's logo, a shop's banner, a location's banner, else the row's
// own sprite. None at once when the row or the row it names is missing.
SpriteLoadHandle LoadHomeBanner(const Engine::Component* owner, const HomeBannerMst* banner, SpriteCallback onComplete);
}  // namespace HomeBannerLoader
namespace LocationInformationLoader {
// "BundleObjects/Location/LocationBanner/{0}" with the banner name; none at once without a row.
SpriteLoadHandle LoadBanner(const Engine::Component* owner, const LocationMst* location, SpriteCallback onComplete);
}
namespace ItemLoader {
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const ItemData& item, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t itemId, SpriteCallback onComplete);
}  // namespace ItemLoader
namespace LoginBonusLoader {
// "BundleObjects/LoginBonus/Textures/LoginBonusBoard/{0}" with the board sprite name.
SpriteLoadHandle LoadBoard(const Engine::Component* owner, const LoginBonusMst* loginBonus, SpriteCallback onComplete);
}
namespace NoticeGachaLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onLoaded);
SpriteLoadHandle LoadFeatureSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onLoaded);
}  // namespace NoticeGachaLoader
namespace NoticeKeyVisualLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onLoaded);
}
namespace ShopMembershipLoader {
// "BundleObjects/Shop/Membership/Wallpaper/w_{0:D8}" with the row's id.
SpriteLoadHandle LoadWallpaperSprite(const Engine::Component* owner, const MembershipWallpaperMst* wallpaper,
                                     SpriteCallback onComplete);
// "BundleObjects/Shop/Membership/InfoBanner/{0}" with the subscription's label.
SpriteLoadHandle LoadInfoBannerSprite(const Engine::Component* owner, const BillingSubscriptionMst* subscription,
                                      SpriteCallback onComplete);
}  // namespace ShopMembershipLoader
namespace SpPhotoLoader {
// Found only: "Tarsk/Textures/SpPhotoThumbnail/{0}" and "Tarsk/Textures/SpPhoto/{0}".
SpriteLoadHandle LoadThumbnail(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
SpriteLoadHandle Load(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
}  // namespace SpPhotoLoader
namespace HomeBgLoader {
SpriteLoadHandle LoadHomeBg(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
}
namespace LiveLoadingSpriteLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);  // "Tarsk/Textures/LiveLoading/Bg/{0}"
}
namespace LiveBGBandImageLoader {
// Found only: "Tarsk/Textures/LiveBGBandImage/live_bg_10{0}" with the band category number.
SpriteLoadHandle Load(const Engine::Component* owner, int bandCategory, SpriteCallback onComplete);
}
namespace MemberIconLoader {
SpriteLoadHandle LoadLibrary(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);  // found only
SpriteLoadHandle Load(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);         // found only
}  // namespace MemberIconLoader
namespace ShopBannerLoader {
SpriteLoadHandle LoadBanner(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
}
namespace ShopItemLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
// "BundleObjects/Shop/ShopItem/{0}_s", falling back to the normal picture.
SpriteLoadHandle LoadSmallSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
}  // namespace ShopItemLoader
namespace ConsumeItemLoader {
// Gems and points by LoadCurrency; an item by its row's icon (ItemLoader); an event point by
// the point icon of the event `detailId` (none at once without the event or its point
// settings). Cards and the other kinds load nothing and never call back.
SpriteLoadHandle Load(const Engine::Component* owner, CONSUME_TYPE consumeType, POINT_TYPE pointType, std::uint32_t detailId,
                      SpriteCallback onComplete);
// Gems: "Tarsk/Textures/CurrencyIcon/icon_medal"; the others as CurrencyLoader.
SpriteLoadHandle LoadCurrency(const Engine::Component* owner, CONSUME_TYPE consumeType, POINT_TYPE pointType,
                              SpriteCallback onComplete);
// A lottery ticket: "Tarsk/Textures/CurrencyIcon/{0}" with its sprite name; the others as ItemLoader.
SpriteLoadHandle LoadItem(const Engine::Component* owner, const ItemMst* item, SpriteCallback onComplete);
}  // namespace ConsumeItemLoader
namespace LimitedLiveLoader {
// "Tarsk/Textures/LimitedLiveBanner/limited_live_banner_{0}" with the row's id; none at once without a row.
SpriteLoadHandle LoadBanner(const Engine::Component* owner, const LimitedLiveMst* limitedLive, SpriteCallback onComplete);
}
namespace MovieThumbnailLoader {
// Found only: "Tarsk/Textures/MovieThumbnailIcon/{0}" with the sprite name.
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
}
namespace StampLoader {
// "Tarsk/Textures/Stamp/{0}" with the sprite name, or with the sprite name of the stamp row
// (none at once without the row or its name).
SpriteLoadHandle LoadIcon(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t stampId, SpriteCallback onComplete);
// "Tarsk/Textures/StampWithFrame/{0}" with the sprite name of the stamp row.
SpriteLoadHandle LoadRewardIcon(const Engine::Component* owner, std::uint32_t stampId, SpriteCallback onComplete);
}  // namespace StampLoader
namespace StaminaIconLoader {
// "Tarsk/Textures/StaminaIcon/{0}", falling back to "Tarsk/Textures/StaminaIcon/default".
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t value, SpriteCallback onComplete);
}
namespace StoryLoader {
SpriteLoadHandle LoadStoryIconSprite(const Engine::Component* owner, std::uint32_t storyId, SpriteCallback onComplete);
}

}  // namespace Tarsk
