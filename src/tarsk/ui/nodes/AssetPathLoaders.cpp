/*
 * Turns ids and names into asset paths and loads the sprite behind each for an owning component.
 * The public loaders build a path and pick one of three policies for a missing sprite: Pass
 * reports it as null, Found keeps silent, and PassWithFallback tries a second path before
 * reporting. The caller gets a handle, and with a fallback that one handle covers both loads.
 */
#include "tarsk/ui/nodes/AssetPathLoaders.h"

#include <memory>

#include "fenlow/text/Format.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

namespace {

using AssetNames::FormatPath;

// An empty path asks for nothing: the callback gets null before this function returns, provided
// the owner is alive, and the handle is empty.
SpriteLoadHandle Pass(const Engine::Component* owner, std::string path, SpriteCallback onComplete) {
  if (path.empty()) {
    if (Engine::IsAlive(owner)) onComplete.Call(nullptr);
    return {};
  }
  return SpriteLoader::TryLoadSprite(owner, std::move(path), std::move(onComplete));
}

// Calls back only with a sprite; a missing or refused one leaves the callback uncalled.
SpriteLoadHandle Found(const Engine::Component* owner, std::string path, SpriteCallback onComplete) {
  // An empty path counts as missing too, so here not even null is reported.
  if (path.empty()) return {};
  return SpriteLoader::TryLoadSprite(owner, std::move(path), SpriteCallback([onComplete](Engine::Sprite* sprite) {
    if (sprite != nullptr) onComplete.Call(sprite);
  }));
}

// Tries the fallback only when the first load yields null. With both sprites missing, onComplete
// gets its null from the second load.
SpriteLoadHandle PassWithFallback(const Engine::Component* owner, std::string path, std::string fallback, SpriteCallback onComplete) {
  // Shared between the callback, which fills it when the fallback starts, and the returned handle.
  // It must exist before the first load begins, as the callback may run at once.
  auto second = std::make_shared<SpriteLoadHandle>();
  const Engine::Ref<const Engine::Component> life(owner);
  SpriteLoadHandle first = Pass(owner, std::move(path), SpriteCallback([life, fallback, second, onComplete](Engine::Sprite* sprite) {
    // Reports right away when a sprite came or the owner has gone; a fallback load would then have
    // no owner to belong to.
    if (sprite != nullptr || !life) return onComplete.Call(sprite);
    *second = Pass(life.Get(), fallback, onComplete);
  }));
  auto firstHandle = std::make_shared<SpriteLoadHandle>(std::move(first));
  // Disposing this one handle reaches both loads; second is still empty if the fallback never
  // started.
  return SpriteLoadHandle(std::make_shared<bool>(false), [firstHandle, second] {
    firstHandle->Dispose();
    second->Dispose();
  });
}

std::string Padded(const char* format, std::uint32_t value) { return Fenlow::StringExtensions::AsFormat(format, value); }

}  // namespace

SpriteLoadHandle AdventureBgLoader::LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("BundleObjects/Bg/{0}", id), std::move(onComplete));
}
SpriteLoadHandle AdventureStillLoader::LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("BundleObjects/Adventure/Still/{0}", id), std::move(onComplete));
}
SpriteLoadHandle BalloonLoader::Load(const Engine::Component* owner, const std::string& name, SpriteCallback onComplete) {
  return Found(owner, FormatPath("Tarsk/Textures/Balloon/{0}", name), std::move(onComplete));
}
// Unlike Load, a missing default is reported, with null.
SpriteLoadHandle BalloonLoader::LoadGachaDefault(const Engine::Component* owner, SpriteCallback onComplete) {
  return Pass(owner, "Tarsk/Textures/Balloon/gacha_default", std::move(onComplete));
}
SpriteLoadHandle BandLogoLoader::Load(const Engine::Component* owner, std::uint32_t groupId, SpriteCallback onComplete) {
  return Found(owner, FormatPath("BundleObjects/BandLogo/logo_{0}", groupId), std::move(onComplete));
}
SpriteLoadHandle BillingPackLoader::LoadPack(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("Tarsk/Textures/BillingPack/{0}.png", spriteName), std::move(onComplete));
}
// D5 pads with zeros to five digits: character 42 gives sign_00042.
std::string CardSignLoader::GetIconPath(std::uint32_t characterId) { return Padded("BundleObjects/Character2/Sign/sign_{0:D5}", characterId); }
SpriteLoadHandle CardSignLoader::LoadSign(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Pass(owner, GetIconPath(characterId), std::move(onComplete));
}
SpriteLoadHandle HomeBgLoader::LoadHomeBg(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("Tarsk/Textures/HomeBg/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle LiveBGBandImageLoader::Load(const Engine::Component* owner, int bandCategory, SpriteCallback onComplete) {
  // A negative category would become a huge number in the cast below, so it ends here with an
  // empty handle and no callback. Category 3 gives live_bg_103.
  if (bandCategory < 0) return {};
  return Found(owner, FormatPath("Tarsk/Textures/LiveBGBandImage/live_bg_10{0}", static_cast<std::uint64_t>(bandCategory)),
               std::move(onComplete));
}
SpriteLoadHandle MemberIconLoader::LoadLibrary(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Found(owner, Padded("BundleObjects/Character2/Character/character_{0:D5}", characterId), std::move(onComplete));
}
// No padding here, unlike LoadLibrary: character 7 gives icon_member_7, not icon_member_00007.
SpriteLoadHandle MemberIconLoader::Load(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete) {
  return Found(owner, FormatPath("BundleObjects/MemberIcon/icon_member_{0}", characterId), std::move(onComplete));
}
SpriteLoadHandle ShopBannerLoader::LoadBanner(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("BundleObjects/Shop/ShopBanner/{0}", spriteName), std::move(onComplete));
}
SpriteLoadHandle ShopItemLoader::LoadSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("BundleObjects/Shop/ShopItem/{0}", spriteName), std::move(onComplete));
}
// Tries the small variant first: for the name gem that is gem_s, and gem itself is loaded when
// gem_s is missing.
SpriteLoadHandle ShopItemLoader::LoadSmallSprite(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete) {
  return PassWithFallback(owner, FormatPath("BundleObjects/Shop/ShopItem/{0}_s", spriteName),
                          FormatPath("BundleObjects/Shop/ShopItem/{0}", spriteName), std::move(onComplete));
}
// Values without a picture of their own share the default icon.
SpriteLoadHandle StaminaIconLoader::LoadIcon(const Engine::Component* owner, std::uint32_t value, SpriteCallback onComplete) {
  return PassWithFallback(owner, FormatPath("Tarsk/Textures/StaminaIcon/{0}", value), "Tarsk/Textures/StaminaIcon/default",
                          std::move(onComplete));
}
SpriteLoadHandle StoryLoader::LoadStoryIconSprite(const Engine::Component* owner, std::uint32_t storyId, SpriteCallback onComplete) {
  return Pass(owner, FormatPath("Tarsk/Textures/StoryIcon/{0}", storyId), std::move(onComplete));
}

}  // namespace Tarsk
