#pragma once
// How a home preset is drawn: the preset pictures by kind and file name (names from master
// rows only as plain file names), the home BGM chosen from the shown preset's card, and the
// view on the home screen that shows the preset's background and rest character, or its card
// illustration alone.

#include <cstdint>
#include <string>
#include <vector>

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

// One layer set of the home's preset: the background, the still card illustration, the parents
// of a front-effect and of an animated illustration template, and the rest character. A layer
// prepared for the next `Activate` is marked reserved.
class HomeScenePresetView final : public Fenlow::FenlowBehaviour {
 public:
  // Shows the set and each reserved layer.
  void Activate();
  // Hides every layer, drops the template instances and the reservations.
  void Deactivate();

  Engine::SceneObject* PresetParent() const { return m_PresetParent.Get(); }
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::Image* CardIllustImage() const { return m_CardIllustImage.Get(); }
  Engine::SceneObject* FrontEffectAnime() const { return m_FrontEffectAnime.Get(); }
  Engine::SceneObject* PhotoAnimeParent() const { return m_PhotoAnimeParent.Get(); }
  Engine::Image* RestChara() const { return m_RestChara.Get(); }

  bool IsReserveBg = false, IsReserveIllust = false, IsReserveFrontEffect = false, IsReservePhotoAnime = false,
       IsReserveRestChara = false;

 private:
  Engine::Ref<Engine::SceneObject> m_PresetParent;
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::Image> m_CardIllustImage;
  Engine::Ref<Engine::SceneObject> m_FrontEffectAnime;
  Engine::Ref<Engine::SceneObject> m_PhotoAnimeParent;
  Engine::Ref<Engine::Image> m_RestChara;

 public:
  LUMEVA_COMPONENT_DECLARE(HomeScenePresetView);
};

// Shows the current preset through two layer sets: the next preset is built in the hidden set
// while the shown one stays, and the two swap once every layer of the new one has answered.
class HomeScenePresetViewManager final : public Fenlow::FenlowBehaviour {
 public:
  void UpdatePresetView(const HomePresetDataPtr& preset, System::Action<> onComplete);
  int CurrentIndex() const { return m_CurrentIndex; }
  int OtherIndex() const { return m_CurrentIndex == 0 ? 1 : 0; }
  HomeScenePresetView* GetCurrentPresetView() const { return ViewAt(m_CurrentIndex); }
  HomeScenePresetView* GetBackPresetView() const { return ViewAt(OtherIndex()); }
  void SwitchPresetView() { m_CurrentIndex = OtherIndex(); }

 private:
  HomeScenePresetView* ViewAt(int index) const;
  void Keep(Tarsk::SpriteLoadHandle handle) { m_Loads.push_back(std::move(handle)); }

  std::vector<Engine::Ref<HomeScenePresetView>> m_PresetViewList;
  int m_CurrentIndex = 0;
  // The pictures asked for by the updates under way.
  std::vector<Tarsk::SpriteLoadHandle> m_Loads;
  int m_Updating = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(HomeScenePresetViewManager);
};

}  // namespace Scripts::HomeScene

}  // namespace Lumeva
