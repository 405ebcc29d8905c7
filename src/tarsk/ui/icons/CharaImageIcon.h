#pragma once
// The character image icon: a frame and a background by card type and rarity from one atlas,
// a rarity mark, a level label and the character picture loaded from the asset store.

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteTables.h"

namespace Lumeva::UI {

struct CharacterIconPath {
  static constexpr const char* IconRootPath = "BundleObjects/Character/Icon/";
  static constexpr const char* FrameFormat = "f_{0}_{1}";
  static constexpr const char* BackgroundFormat = "b_{0}_{1}_{2}";
  static constexpr const char* IconFormat = "r_{0}";
  static std::string FrameImageName(const Tarsk::CardData& data);
  static std::string BackgroundImageName(const Tarsk::CardData& data);
  static std::string IconImageName(const Tarsk::CardData& data);
  static std::string IconImagePath(const Tarsk::CardData& data);
};

class CharaImageIcon : public Fenlow::RectTransformBehaviour {
 public:
  enum Parts : std::int32_t { NONE = 0, ICON = 1, FRAME = 2, BG = 4, LEVEL = 8, RARITY = 16 };
  struct Visibility {
    static constexpr Parts All = static_cast<Parts>(31);
    static constexpr Parts IconOnly = static_cast<Parts>(7);
    static constexpr Parts NoLevel = static_cast<Parts>(23);
    static constexpr Parts NoRarity = static_cast<Parts>(15);
  };
  static constexpr float DEFAULT_SIZE = 256.0f;

  // Calls back once the picture has arrived (none when missing); a cancelled or superseded
  // load never calls back.
  void Initialize(const Tarsk::CardData& data, System::Action<> onComplete);
  void CancelLoad();
  void SetVisibility(Parts visibility);
  void ApplyScale();
  void SetGrayout(bool value);
  bool IsLoading() const { return m_IsLoading; }

 private:
  Engine::Ref<Engine::SpriteAtlas> m_CharacterIconAtlas;
  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Engine::Image> m_Icon;
  Engine::Ref<Engine::Image> m_Rarity;
  Engine::Ref<Engine::Image> m_Frame;
  Engine::Ref<Engine::Image> m_LevelBg;
  Engine::Ref<Tarsk::TextMeshUI> m_Level;
  Engine::Ref<Engine::SceneObject> m_NonStretchItemRoot;
  Engine::Ref<Tarsk::GrayoutUI> m_GrayoutUI;
  Engine::Ref<Engine::SceneObject> m_Loading;
  Engine::Ref<Tarsk::RarityToSpriteTable> m_RaritySprites;
  // Sprites of the atlas by path prefix, for templates: "<prefix>/<sprite name>.png".
  std::string m_AtlasFolder;
  Parts visibility = NONE;
  Tarsk::SpriteLoadHandle disposable;
  bool m_IsLoading = false;

 public:
  LUMEVA_COMPONENT_DECLARE(CharaImageIcon);
};

}  // namespace Lumeva::UI
