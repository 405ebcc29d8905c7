#pragma once
// More of the game's picture loaders: each fills its asset path format from an id or a name
// and loads the sprite for the lifetime of a component (SpriteLoader: ".png" appended unless
// present, names confined to plain file names). "Pass" loaders hand over the result, none
// included; "found" loaders call back only when a sprite was found.

#include <cstdint>
#include <string>

#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk {

namespace AdventureBgLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete);  // "BundleObjects/Bg/{0}"
}
namespace AdventureStillLoader {
SpriteLoadHandle LoadSprite(const Engine::Component* owner, const std::string& id, SpriteCallback onComplete);  // "BundleObjects/Adventure/Still/{0}"
}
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
namespace CardSignLoader {
std::string GetIconPath(std::uint32_t characterId);  // "BundleObjects/Character2/Sign/sign_{0:D5}"
SpriteLoadHandle LoadSign(const Engine::Component* owner, std::uint32_t characterId, SpriteCallback onComplete);
}  // namespace CardSignLoader
namespace HomeBgLoader {
SpriteLoadHandle LoadHomeBg(const Engine::Component* owner, const std::string& spriteName, SpriteCallback onComplete);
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
namespace StaminaIconLoader {
// "Tarsk/Textures/StaminaIcon/{0}", falling back to "Tarsk/Textures/StaminaIcon/default".
SpriteLoadHandle LoadIcon(const Engine::Component* owner, std::uint32_t value, SpriteCallback onComplete);
}
namespace StoryLoader {
SpriteLoadHandle LoadStoryIconSprite(const Engine::Component* owner, std::uint32_t storyId, SpriteCallback onComplete);
}

}  // namespace Tarsk
