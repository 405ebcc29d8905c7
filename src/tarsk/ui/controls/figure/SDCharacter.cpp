#include "tarsk/ui/controls/figure/SDCharacter.h"

#include <random>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Lumeva {

namespace {
SDCharacter::AtlasLoader& Loader() {
  static SDCharacter::AtlasLoader loader;
  return loader;
}
System::StaticReset s_sDCharacterReset([] { Loader() = nullptr; });

// Without a loader nothing loads: the answer comes in a later frame, as a load would.
void Load(const std::string& path, Engine::Behaviour* owner, System::Action<Engine::SpriteAtlas*> onLoaded) {
  const SDCharacter::AtlasLoader loader = Loader();
  if (loader) {
    loader.Invoke(path, owner, std::move(onLoaded));
    return;
  }
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([onLoaded] { onLoaded.Call(nullptr); }));
}
}  // namespace

void SDCharacter::SetAtlasLoader(AtlasLoader loader) { Loader() = std::move(loader); }

std::string SDCharacter::AtlasPath(std::uint32_t charaId) {
  return Fenlow::StringExtensions::AsFormat("BundleObjects/Character2/SD/Character/sd_{0:D5}_{1:D2}_{2:D2}.spriteatlas",
                                            charaId, 1, 1);
}

std::string SDCharacter::SpriteName(std::uint32_t charaId, int id, int id2) {
  return Fenlow::StringExtensions::AsFormat("sd_{0:D5}_{1:D2}_{2:D2}", charaId, id, id2);
}

Engine::Sprite* SDCharacter::GetSprite(std::uint32_t charaId, Engine::SpriteAtlas* atlas, int id, int id2) {
  return atlas != nullptr ? atlas->GetSprite(SpriteName(charaId, id, id2)) : nullptr;
}

void SDCharacter::SetParts(std::vector<Engine::Image*> faces, Engine::Image* shadow, Tarsk::AnimatorPlayerLite* player) {
  m_faceImages.assign(faces.begin(), faces.end());
  m_shadow = shadow;
  m_animatorPlayerLite = player;
}

void SDCharacter::Setup(std::uint32_t charaId, System::Action<bool> onComplete) {
  if (charaId == 0) {
    sceneObject()->SetActive(false);
    onComplete.Call(false);
    return;
  }
  std::uint32_t id = charaId;
  if (const auto row = Tarsk::CharacterMstTable::Get(charaId); row && row->Category() == Tarsk::BAND_CATEGORY::OTHER) {
    id = DefaultCharaId;
  }
  Engine::Ref<SDCharacter> self(this);
  Load(AtlasPath(id), this, System::Action<Engine::SpriteAtlas*>([self, id, onComplete](Engine::SpriteAtlas* atlas) {
         if (!self) {
           onComplete.Call(false);  // the figure is gone: report, once
           return;
         }
         if (atlas != nullptr) {
           self->Show(id, atlas, onComplete);
         } else if (id != DefaultCharaId) {
           self->Setup(DefaultCharaId, onComplete);
         } else {
           self->sceneObject()->SetActive(false);
           onComplete.Call(false);
         }
       }));
}

void SDCharacter::Show(std::uint32_t id, Engine::SpriteAtlas* atlas, const System::Action<bool>& onComplete) {
  for (std::size_t i = 0; i < m_faceImages.size(); ++i) {
    Engine::Image* image = m_faceImages[i].Get();
    if (image == nullptr) continue;
    Engine::Sprite* sprite = GetSprite(id, atlas, 1, static_cast<int>(i) + 1);
    image->setSprite(sprite);
    image->setEnabled(sprite != nullptr);
  }
  if (m_shadow) m_shadow->setSprite(GetSprite(id, atlas, 1, 1));
  m_ShownCharaId = id;
  sceneObject()->SetActive(true);
  onComplete.Call(true);
}

void SDCharacter::PlayAnime(int index) {
  if (m_animatorPlayerLite) m_animatorPlayerLite->Play(index);
}

void SDCharacter::PlayAnimeRandom() {
  const int count = m_animatorPlayerLite ? m_animatorPlayerLite->StateCount() : 0;
  static std::minstd_rand random{std::random_device{}()};
  // Entry 0 is never picked; with one entry or none, entry 1 is asked for and plays nothing.
  PlayAnime(count >= 2 ? 1 + static_cast<int>(random() % static_cast<unsigned>(count - 1)) : 1);
}

void SDCharacter::ResetImage() {
  for (std::size_t i = 0; i < m_faceImages.size(); ++i) {
    if (m_faceImages[i]) m_faceImages[i]->sceneObject()->SetActive(i == 0);
  }
}

LUMEVA_COMPONENT_DEFINE(SDCharacter, "Lumeva.SDCharacter", m_faceImages, m_shadow, m_animatorPlayerLite);

}  // namespace Lumeva
