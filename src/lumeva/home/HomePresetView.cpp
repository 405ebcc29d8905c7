/*
 * Loads a home preset's layers into a hidden view and swaps it with the visible one once all of
 * them have finished, so the player does not see a half-loaded screen. UpdatePresetView clears the
 * back view and runs one task per layer in parallel; a task sets a reserve flag on the view when
 * its layer is ready, and Activate then shows just the flagged layers. PresetLoader turns a
 * picture type and file name into an asset path and refuses names that are not plain. The current
 * preset also decides the home music, looked up from its card.
 */
#include "lumeva/home/HomePresetView.h"

#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::HomePreset {

// The paths end in a slash because PathOf appends the bare file name. A type not listed gives an
// empty string, which callers take as no folder.
std::string PresetLoader::Folder(SpriteType type) {
  switch (type) {
    case SpriteType::Bg: return "BundleObjects/Bg/";
    case SpriteType::BgThumbnail: return "BundleObjects/HomePreset/BgThumbnail/";
    case SpriteType::SpriteChara: return "BundleObjects/Character/Memoria/";
    case SpriteType::SpriteCharaThumbnail: return "BundleObjects/Character/MemoriaThumbnail/";
    case SpriteType::CharaCardIllstCard: return "BundleObjects/Character/Card/";
    case SpriteType::CharaCardIllustThumbnail: return "BundleObjects/Character/Thumbnail/";
    case SpriteType::FrontEffect: return "BundleObjects/HomePreset/FrontEffect/";
    default: return {};
  }
}

std::string PresetLoader::PathOf(SpriteType type, const std::string& fileName) {
  const std::string folder = Folder(type);
  if (folder.empty() || !Tarsk::AssetNames::IsPlainName(fileName)) return {};
  return folder + fileName;
}

Tarsk::SpriteLoadHandle PresetLoader::LoadSprite(SpriteType type, const Engine::Component* lifeCycle, const std::string& fileName,
                                                 System::Action<Engine::Sprite*> onLoaded) {
  // A type without a folder returns an empty handle and does not call onLoaded, whereas a refused
  // name calls it with null; a caller that waits for the callback must pass a type that has a
  // folder.
  if (Folder(type).empty()) return {};
  const std::string path = PathOf(type, fileName);
  if (path.empty()) {
    Engine::Log::Warning("home preset: the picture name \"" + fileName + "\" is not a plain file name");
    onLoaded.Call(nullptr);
    return {};
  }
  return Load(lifeCycle, path, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle PresetLoader::Load(const Engine::Component* lifeCycle, const std::string& path,
                                           System::Action<Engine::Sprite*> onLoaded) {
  return Tarsk::SpriteLoader::TryLoadSprite(lifeCycle, path, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle PresetLoader::LoadSprite(const std::string& rootPath, const Engine::Component* lifeCycle,
                                                 const std::string& fileName, System::Action<Engine::Sprite*> onLoaded) {
  if (rootPath.empty() || fileName.empty()) return {};
  if (!Tarsk::AssetNames::IsPlainName(fileName)) {
    Engine::Log::Warning("home preset: the picture name \"" + fileName + "\" is not a plain file name");
    onLoaded.Call(nullptr);
    return {};
  }
  return Load(lifeCycle, rootPath + fileName, std::move(onLoaded));
}

void PresetLoader::LoadFrontEffect(const Engine::Component* lifeCycle, const std::string& fileName,
                                   System::Action<Engine::SceneTemplate*> onLoaded) {
  Tarsk::PrefabLoader::LoadPrefab(lifeCycle, FRONT_EFFECT_PREFAB_PATH, fileName, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle PresetLoader::LoadSearchFrame(const Engine::Component* lifeCycle, Tarsk::BAND_CATEGORY category,
                                                      System::Action<Engine::Sprite*> onComplete) {
  std::string path = SEARCH_FRAME_PATH;
  // The template must contain {0}: find would otherwise return npos and replace would throw. A
  // category with value 2 puts "2" in its place.
  path.replace(path.find("{0}"), 3, std::to_string(static_cast<int>(category)));
  return Load(lifeCycle, path, std::move(onComplete));
}

Tarsk::SpriteLoadHandle PresetLoader::LoadBackgroundIcon(const Engine::Component* lifeCycle, System::Action<Engine::Sprite*> onLoaded) {
  return Load(lifeCycle, SMALL_ICON_BACKGROUND_PATH, std::move(onLoaded));
}

Tarsk::SpriteLoadHandle PresetLoader::LoadFrontEffectIcon(const Engine::Component* lifeCycle, System::Action<Engine::Sprite*> onLoaded) {
  return Load(lifeCycle, SMALL_ICON_FRONT_EFFECT_PATH, std::move(onLoaded));
}

}  // namespace Lumeva::HomePreset

namespace Lumeva {

std::string LumevaBgmUtil::GetHomeBgmSoundKey() {
  const std::string fallback(Tarsk::SoundKey::HomeScene::Bgm::Truv);
  // Exists is asked first because Instance would create a manager just to answer this.
  const auto preset = HomePresetManager::Exists() ? HomePresetManager::Instance()->GetPrest() : nullptr;
  // The character's card wins over the illustration's; a preset with only a background or effect
  // has card id 0 and gets the default music.
  if (!preset || preset->GetCardMasterID() == 0) return fallback;
  const auto card = Tarsk::CardMstTable::Get(preset->GetCardMasterID());
  const auto character = card ? Tarsk::CharacterMstTable::Get(card->MasterCharacterId()) : nullptr;
  if (!character) return fallback;
  // The character's own group is tried first, then the band of its category. An empty key counts
  // as none, so a group row without music still lets the band supply it.
  if (const auto group = Tarsk::GroupMstTable::Get(character->MasterGroupId()); group && !group->HomeBgmSoundKey().empty())
    return group->HomeBgmSoundKey();
  if (const auto band = Tarsk::GroupUtils::GetGroupMst(character->Category()); band && !band->HomeBgmSoundKey().empty())
    return band->HomeBgmSoundKey();
  return fallback;
}

namespace Scripts::HomeScene {

using HomePreset::PresetLoader;
using HomePreset::SpriteType;

namespace {
void Show(Engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
Engine::SceneObject* ObjectOf(const Engine::Ref<T>& ref) {
  return ref ? ref->sceneObject() : nullptr;
}
// Removes the template instance under `parent` and hides it.
void Clear(Engine::SceneObject* parent) {
  if (!parent) return;
  // Only the first child is destroyed, which relies on Place having put at most one instance here.
  if (parent->transform()->childCount() > 0) Engine::Object::Destroy(parent->transform()->GetChild(0)->sceneObject());
  parent->SetActive(false);
}
void Place(Engine::SceneTemplate* prefab, Engine::SceneObject* parent) {
  Engine::SceneObject* made = prefab->Instantiate(parent->transform());
  made->transform()->setLocalPosition({0, 0, 0});
  made->transform()->setLocalRotation(Engine::Quaternion::identity());
}
}  // namespace

void HomeScenePresetView::Activate() {
  Show(m_PresetParent.Get(), true);
  // A layer without its flag stays hidden: its image may still hold the sprite of an earlier
  // preset, since Deactivate hides images without clearing them.
  if (IsReserveBg) Show(ObjectOf(m_BgImage), true);
  if (IsReserveIllust) Show(ObjectOf(m_CardIllustImage), true);
  if (IsReserveFrontEffect) Show(m_FrontEffectAnime.Get(), true);
  if (IsReservePhotoAnime) Show(m_PhotoAnimeParent.Get(), true);
  if (IsReserveRestChara) Show(ObjectOf(m_RestChara), true);
}

void HomeScenePresetView::Deactivate() {
  Show(ObjectOf(m_BgImage), false);
  Show(ObjectOf(m_CardIllustImage), false);
  Clear(m_FrontEffectAnime.Get());
  Clear(m_PhotoAnimeParent.Get());
  Show(ObjectOf(m_RestChara), false);
  Show(m_PresetParent.Get(), false);
  // Views are reused, so a flag left set would make the next Activate show a layer the new preset
  // lacks.
  IsReserveBg = IsReserveIllust = IsReserveFrontEffect = IsReservePhotoAnime = IsReserveRestChara = false;
}

HomeScenePresetView* HomeScenePresetViewManager::ViewAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_PresetViewList.size()) ? m_PresetViewList[static_cast<std::size_t>(index)].Get()
                                                                         : nullptr;
}

void HomeScenePresetViewManager::UpdatePresetView(const HomePresetDataPtr& preset, System::Action<> onComplete) {
  HomeScenePresetView* back = GetBackPresetView();
  if (!back) return onComplete.Call();
  ++m_Updating;
  back->Deactivate();
  // A copy, because slots can be cleared in place while the loads run; a null preset becomes an
  // empty one whose layers are all skipped.
  const HomePresetData shown = preset ? *preset : HomePresetData();
  // The callbacks hold these references instead of raw pointers and test them, as either object
  // can be gone when a load ends.
  Engine::Ref<HomeScenePresetViewManager> self(this);
  Engine::Ref<HomeScenePresetView> view(back);
  const bool evolved = shown.IsEvolveCard;
  // The picture is chosen from the card row at load time, since the preset stores just the
  // ordinary illustration name.
  const auto illustOf = [evolved](const Tarsk::CardMst& card) { return evolved ? card.EvolveIllustId() : card.IllustId(); };
  // Puts the sprite on the layer's image and reserves the layer; a picture that does not load
  // leaves no sprite.
  enum class Layer { RestChara, Illust, Bg };
  const auto onSprite = [view](Layer layer, System::Action<> done) {
    return System::Action<Engine::Sprite*>([view, layer, done](Engine::Sprite* sprite) {
      if (HomeScenePresetView* v = view.Get()) {
        Engine::Image* target = layer == Layer::Bg ? v->BgImage() : layer == Layer::Illust ? v->CardIllustImage() : v->RestChara();
        if (target) target->setSprite(sprite);
        (layer == Layer::Bg ? v->IsReserveBg : layer == Layer::Illust ? v->IsReserveIllust : v->IsReserveRestChara) = true;
      }
      // Runs even when the view is gone or the sprite is null, since the parallel task waits for
      // each layer.
      done.Call();
    });
  };
  // Each task must call done on every path, skipped layers included, or the swap below would not
  // run. A filled illustration file name switches off the character, background and effect tasks.
  Fenlow::ParallelTask layers;
  layers.Push(Fenlow::TaskSequence::Task([self, view, shown, illustOf, onSprite](System::Action<> done) {
    const auto card = shown.IsEnableRestChara() ? Tarsk::CardMstTable::Get(shown.Chara().Id) : nullptr;
    if (!self || !card) return done.Call();
    self->Keep(PresetLoader::LoadSprite(SpriteType::SpriteChara, self.Get(), "h_" + illustOf(*card), onSprite(Layer::RestChara, done)));
  }));
  layers.Push(Fenlow::TaskSequence::Task([self, view, shown, illustOf, onSprite](System::Action<> done) {
    const auto card = shown.IsEnableIllustUI() ? Tarsk::CardMstTable::Get(shown.CardIllustration().Id) : nullptr;
    if (!self || !card) return done.Call();
    const std::string still = "c_" + illustOf(*card);
    const auto loadStill = [self, still, onSprite, done] {
      if (!self) return done.Call();
      self->Keep(PresetLoader::LoadSprite(SpriteType::CharaCardIllstCard, self.Get(), still, onSprite(Layer::Illust, done)));
    };
    // Only an evolved animation card tries the prefab. The still loader is also handed over as the
    // last callback and leads to done itself, so whichever of the two callbacks runs ends the
    // task.
    if (!card->IsAnimationCard() || !shown.IsEvolveCard) return loadStill();
    Tarsk::MemoriaLoader::LoadPrefab(
        self.Get(), card->EvolveIllustId(),
        System::Action<Engine::SceneTemplate*>([view, done](Engine::SceneTemplate* prefab) {
          // A null prefab leaves the flag unset, so the layer stays hidden while the task still
          // ends.
          if (view && prefab && view->PhotoAnimeParent()) {
            Place(prefab, view->PhotoAnimeParent());
            view->IsReservePhotoAnime = true;
          }
          done.Call();
        }),
        System::Action<>(loadStill));
  }));
  layers.Push(Fenlow::TaskSequence::Task([self, shown, onSprite](System::Action<> done) {
    if (!self || !shown.IsEnableBgUI()) return done.Call();
    self->Keep(PresetLoader::LoadSprite(SpriteType::Bg, self.Get(), shown.Bg().FileName, onSprite(Layer::Bg, done)));
  }));
  layers.Push(Fenlow::TaskSequence::Task([self, view, shown](System::Action<> done) {
    if (!self || !shown.IsEnableFrontEffectUI()) return done.Call();
    PresetLoader::LoadFrontEffect(self.Get(), shown.Fe().FileName, System::Action<Engine::SceneTemplate*>([view, done](Engine::SceneTemplate* prefab) {
                                    if (view && prefab && view->FrontEffectAnime()) {
                                      Place(prefab, view->FrontEffectAnime());
                                      view->IsReserveFrontEffect = true;
                                    }
                                    done.Call();
                                  }));
  }));
  layers.Process(System::Action<>([self, view, onComplete] {
    // Load handles are released once no update is running: with two overlapping, the first to
    // finish lowers the count from 2 to 1 and leaves the list for the other.
    if (self && --self->m_Updating == 0) self->m_Loads.clear();
    if (self && view) {
      // The old view is hidden and the new one shown before SwitchPresetView, because
      // GetCurrentPresetView must still name the old view at this point.
      if (HomeScenePresetView* current = self->GetCurrentPresetView()) current->Deactivate();
      view->Activate();
      self->SwitchPresetView();
    }
    onComplete.Call();
  }));
}

LUMEVA_COMPONENT_DEFINE(HomeScenePresetView, "Lumeva.Scripts.HomeScene.HomeScenePresetView", m_PresetParent, m_BgImage,
                        m_CardIllustImage, m_FrontEffectAnime, m_PhotoAnimeParent, m_RestChara);
LUMEVA_COMPONENT_DEFINE(HomeScenePresetViewManager, "Lumeva.Scripts.HomeScene.HomeScenePresetViewManager", m_PresetViewList);

}  // namespace Scripts::HomeScene

}  // namespace Lumeva
