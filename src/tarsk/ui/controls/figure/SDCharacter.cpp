/*
 * Setup turns a character id into a visible figure: it chooses which id to load, queues a
 * PendingSetup, and LoadFigure asks the replaceable static loader for the atlas. The answer either
 * retries with the default id or ends the setup by showing or hiding the scene object and
 * reporting. The queue and the load callback share the pending record, so whichever comes first,
 * the answer or the figure's end, makes the report and the other finds it finished. SetParts must
 * come before the answer, because Show fills only the images held at that moment.
 */
#include "tarsk/ui/controls/figure/SDCharacter.h"

#include <algorithm>
#include <random>
#include <utility>

#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/controls/ImageUtilities.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

namespace {
SDCharacter::AtlasLoader& Loader() {
  static SDCharacter::AtlasLoader loader;
  return loader;
}
// Drops the loader on a static reset, so one set earlier does not carry over with whatever it
// captured.
System::StaticReset s_sDCharacterReset([] { Loader() = nullptr; });

void Load(std::uint32_t charaId, Engine::Behaviour* owner, System::Action<Engine::SpriteAtlas*> onLoaded) {
  // Works on a copy, so a loader that calls SetAtlasLoader while it runs does not replace the
  // object being invoked.
  const SDCharacter::AtlasLoader loader = Loader();
  if (loader) {
    loader.Invoke(charaId, owner, std::move(onLoaded));
    return;
  }
  Tarsk::CharacterLoader::LoadSDChara(owner, charaId, std::move(onLoaded));
}
}  // namespace

// One Setup's completion: called once, by the load or by the figure's end.
struct SDCharacter::PendingSetup {
  explicit PendingSetup(System::Action<bool> done) : onComplete(std::move(done)) {}
  void Finish(bool shown) {
    // The flag is set before the callback runs, so a callback that leads back here cannot report
    // twice.
    if (std::exchange(finished, true)) return;
    onComplete.Call(shown);
  }
  System::Action<bool> onComplete;
  bool finished = false;
};

void SDCharacter::SetAtlasLoader(AtlasLoader loader) { Loader() = std::move(loader); }

std::string SDCharacter::AtlasPath(std::uint32_t charaId) { return Tarsk::CharacterLoader::SDCharaPath(charaId); }

std::string SDCharacter::SpriteName(std::uint32_t charaId, int id, int id2) {
  // Zero-padded: character 101 with 1 and 3 gives "sd_00101_01_03".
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
  // Without a master row the character keeps its own id.
  if (const auto row = Tarsk::CharacterMstTable::Get(charaId); row && row->Category() == Tarsk::BAND_CATEGORY::OTHER) {
    id = DefaultCharaId;
  }
  auto pending = std::make_shared<PendingSetup>(std::move(onComplete));
  // Queued before the load starts, because a loader may answer inside the call and Forget has to
  // find the entry.
  m_Pending.push_back(pending);
  LoadFigure(id, pending);
}

void SDCharacter::LoadFigure(std::uint32_t id, const std::shared_ptr<PendingSetup>& pending) {
  Engine::Ref<SDCharacter> self(this);
  Load(id, this, System::Action<Engine::SpriteAtlas*>([self, id, pending](Engine::SpriteAtlas* atlas) {
         if (pending->finished) return;
         if (!self) {
           pending->Finish(false);  // the figure is gone
           return;
         }
         // The id check ends the retry: 555 without an atlas asks for 99999, and a second null
         // hides the figure.
         if (atlas == nullptr && id != DefaultCharaId) {
           self->LoadFigure(DefaultCharaId, pending);
           return;
         }
         // Forget and Show come before Finish, since the caller's callback may destroy the figure;
         // self is not touched afterwards.
         self->Forget(pending);
         if (atlas != nullptr) {
           self->Show(id, atlas);
         } else {
           self->sceneObject()->SetActive(false);
         }
         pending->Finish(atlas != nullptr);
       }));
}

void SDCharacter::Forget(const std::shared_ptr<PendingSetup>& pending) { std::erase(m_Pending, pending); }

// A figure that goes while it loads reports false: its bound load calls nothing any more.
void SDCharacter::FinishPending() {
  // Moved out first, so a callback that changes m_Pending does not disturb the loop.
  const auto pending = std::move(m_Pending);
  m_Pending.clear();
  for (const auto& p : pending) p->Finish(false);
}
void SDCharacter::OnDestroy() { FinishPending(); }
SDCharacter::~SDCharacter() { FinishPending(); }

void SDCharacter::Show(std::uint32_t id, Engine::SpriteAtlas* atlas) {
  for (std::size_t i = 0; i < m_faceImages.size(); ++i) {
    Engine::Image* image = m_faceImages[i].Get();
    if (image == nullptr) continue;
    // Image i takes part i + 1, so faces[0] shows part 1.
    Engine::Sprite* sprite = GetSprite(id, atlas, 1, static_cast<int>(i) + 1);
    Tarsk::ImageExtensions::SetSprite(image, sprite);
    image->setEnabled(sprite != nullptr);
  }
  Tarsk::ImageExtensions::TrySetSprite(m_shadow, GetSprite(id, atlas, 1, 1));
  m_ShownCharaId = id;
  sceneObject()->SetActive(true);
}

void SDCharacter::PlayAnime(int index) {
  if (m_animatorPlayerLite) m_animatorPlayerLite->Play(index);
}

void SDCharacter::PlayAnimeRandom() {
  const int count = m_animatorPlayerLite ? m_animatorPlayerLite->StateCount() : 0;
  // One generator serves all figures. With four entries, random() % 3 gives 0 to 2, so entry 1, 2
  // or 3 plays.
  static std::minstd_rand random{std::random_device{}()};
  // Entry 0 is never picked; with one entry or none, entry 1 is asked for and plays nothing.
  PlayAnime(count >= 2 ? 1 + static_cast<int>(random() % static_cast<unsigned>(count - 1)) : 1);
}

void SDCharacter::ResetImage() {
  // Switches the images' scene objects, which is separate from the enabled flag that Show sets.
  for (std::size_t i = 0; i < m_faceImages.size(); ++i) {
    if (m_faceImages[i]) m_faceImages[i]->sceneObject()->SetActive(i == 0);
  }
}

LUMEVA_COMPONENT_DEFINE(SDCharacter, "Lumeva.SDCharacter", m_faceImages, m_shadow, m_animatorPlayerLite);

}  // namespace Lumeva
