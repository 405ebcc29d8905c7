#include "lumeva/home/HomePresetView.h"

#include <memory>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::HomePreset {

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
  const auto preset = HomePresetManager::Exists() ? HomePresetManager::Instance()->GetPrest() : nullptr;
  if (!preset || preset->GetCardMasterID() == 0) return fallback;
  const auto card = Tarsk::CardMstTable::Get(preset->GetCardMasterID());
  const auto character = card ? Tarsk::CharacterMstTable::Get(card->MasterCharacterId()) : nullptr;
  if (!character) return fallback;
  if (const auto group = Tarsk::GroupMstTable::Get(character->MasterGroupId()); group && !group->HomeBgmSoundKey().empty())
    return group->HomeBgmSoundKey();
  if (const auto band = Tarsk::GroupUtils::GetGroupMst(character->Category()); band && !band->HomeBgmSoundKey().empty())
    return band->HomeBgmSoundKey();
  return fallback;
}

namespace Scripts::HomeScene {

using HomePreset::PresetLoader;
using HomePreset::SpriteType;

void HomeScenePresetViewManager::UpdatePresetView(const HomePresetDataPtr& preset, System::Action<> onComplete) {
  m_BgLoad.Dispose();
  m_CharaLoad.Dispose();
  m_IllustLoad.Dispose();
  const std::uint64_t serial = ++m_Serial;
  const HomePresetData shown = preset ? *preset : HomePresetData();
  // The pictures asked for, counted down as they answer; the last one ends the update.
  auto pending = std::make_shared<int>(1);
  Engine::Ref<HomeScenePresetViewManager> self(this);
  const auto done = [pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  };
  const auto show = [self, serial, done](Engine::Ref<Engine::Image> image) {
    return System::Action<Engine::Sprite*>([self, serial, done, image](Engine::Sprite* sprite) {
      if (self && self->m_Serial == serial && image) {
        image->setSprite(sprite);
        image->sceneObject()->SetActive(sprite != nullptr);
      }
      done();
    });
  };
  const auto load = [&](Engine::Ref<Engine::Image>& image, Tarsk::SpriteLoadHandle& handle, bool enabled, SpriteType type,
                        const std::string& name) {
    if (!image) return;
    image->sceneObject()->SetActive(false);
    if (!enabled) return;
    ++*pending;
    handle = PresetLoader::LoadSprite(type, this, name, show(image));
  };
  const std::string evolvedIllust = [&] {
    const auto card = Tarsk::CardMstTable::Get(shown.IsEnableIllustUI() ? shown.CardIllustration().Id : shown.Chara().Id);
    return card && shown.IsEvolveCard && !card->EvolveIllustId().empty() ? card->EvolveIllustId() : std::string();
  }();
  const std::string charaName = evolvedIllust.empty() ? shown.Chara().FileName : evolvedIllust;
  const std::string illustName = evolvedIllust.empty() ? shown.CardIllustration().FileName : evolvedIllust;
  load(m_BgImage, m_BgLoad, shown.IsEnableBgUI(), SpriteType::Bg, shown.Bg().FileName);
  load(m_CharaImage, m_CharaLoad, shown.IsEnableRestChara(), SpriteType::SpriteChara, "h_" + charaName);
  load(m_IllustImage, m_IllustLoad, shown.IsEnableIllustUI(), SpriteType::CharaCardIllstCard, "c_" + illustName);
  done();
}

LUMEVA_COMPONENT_DEFINE(HomeScenePresetViewManager, "Lumeva.Scripts.HomeScene.HomeScenePresetViewManager", m_BgImage,
                        m_CharaImage, m_IllustImage);

}  // namespace Scripts::HomeScene

}  // namespace Lumeva
