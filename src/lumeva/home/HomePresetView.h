#pragma once
// How a home preset is drawn: the preset pictures by kind and file name (names from master
// rows only as plain file names), the home BGM chosen from the shown preset's card, and the
// view on the home screen that shows the preset's background and rest character, or its card
// illustration alone.

#include <cstdint>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/home/HomePreset.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Engine {
class SceneTemplate;
}

namespace Lumeva::HomePreset {

enum class SpriteType {
  None = 0,
  Bg = 1,
  BgThumbnail = 2,
  SpriteChara = 3,
  SpriteCharaThumbnail = 4,
  CharaCardIllstCard = 5,
  CharaCardIllustThumbnail = 6,
  FrontEffect = 7,
};

class PresetLoader {
 public:
  static inline const std::string SMALL_ICON_BACKGROUND_PATH = "BundleObjects/HomePreset/SmallIcon/icon_common_background";
  static inline const std::string SMALL_ICON_FRONT_EFFECT_PATH = "BundleObjects/HomePreset/SmallIcon/icon_common_effect";
  static inline const std::string FRONT_EFFECT_PREFAB_PATH = "BundleObjects/FrontEffectAnime/{0}";
  static inline const std::string SEARCH_FRAME_PATH = "BundleObjects/HomePreset/Search/homePreset_bg_dialog_group_{0}_on.png";

  // Loads the sprite at `path` (".png" appended unless present) while `lifeCycle` lives;
  // onLoaded gets none when it cannot be loaded.
  static Tarsk::SpriteLoadHandle Load(const Engine::Component* lifeCycle, const std::string& path,
                                      System::Action<Engine::Sprite*> onLoaded);
  // The folder of a kind; empty for None and unknown kinds.
  static std::string Folder(SpriteType type);
  // The asset path of a picture: the folder and the file name, or empty when the kind has no
  // folder or the name is not a plain file name.
  static std::string PathOf(SpriteType type, const std::string& fileName);
  // Loads the sprite while `lifeCycle` lives; onLoaded gets none for a refused or missing
  // picture. A kind without folder calls nothing back.
  static Tarsk::SpriteLoadHandle LoadSprite(SpriteType type, const Engine::Component* lifeCycle, const std::string& fileName,
                                            System::Action<Engine::Sprite*> onLoaded);
  // The picture `fileName` under the folder `rootPath`; nothing at all (no call back) when
  // either is empty.
  static Tarsk::SpriteLoadHandle LoadSprite(const std::string& rootPath, const Engine::Component* lifeCycle,
                                            const std::string& fileName, System::Action<Engine::Sprite*> onLoaded);
  // The animated front effect's template object of a foreground row's file name. onLoaded only
  // with a template; a missing one is an asset error entry.
  static void LoadFrontEffect(const Engine::Component* lifeCycle, const std::string& fileName,
                              System::Action<Engine::SceneTemplate*> onLoaded);
  // The chosen-member frame of a band's search panel.
  static Tarsk::SpriteLoadHandle LoadSearchFrame(const Engine::Component* lifeCycle, Tarsk::BAND_CATEGORY category,
                                                 System::Action<Engine::Sprite*> onComplete);
  static Tarsk::SpriteLoadHandle LoadBackgroundIcon(const Engine::Component* lifeCycle, System::Action<Engine::Sprite*> onLoaded);
  static Tarsk::SpriteLoadHandle LoadFrontEffectIcon(const Engine::Component* lifeCycle, System::Action<Engine::Sprite*> onLoaded);
};

}  // namespace Lumeva::HomePreset

namespace Lumeva {

struct LumevaBgmUtil {
  // The BGM of the shown preset's member's group, else of the member's band, else Truv's.
  static std::string GetHomeBgmSoundKey();
};

namespace Scripts::HomeScene {

// Draws one preset: a background and the rest character over it, or the card illustration
// filling the screen. onComplete once, when every picture asked for has answered.
class HomeScenePresetViewManager final : public Fenlow::FenlowBehaviour {
 public:
  void UpdatePresetView(const HomePresetDataPtr& preset, System::Action<> onComplete);
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::Image* CharaImage() const { return m_CharaImage.Get(); }
  Engine::Image* IllustImage() const { return m_IllustImage.Get(); }

 private:
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::Image> m_CharaImage;
  Engine::Ref<Engine::Image> m_IllustImage;
  Tarsk::SpriteLoadHandle m_BgLoad, m_CharaLoad, m_IllustLoad;
  std::uint64_t m_Serial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(HomeScenePresetViewManager);
};

}  // namespace Scripts::HomeScene

}  // namespace Lumeva
