/*
 * Keeps a single hidden card alive across scene changes and drives it through static calls that
 * look it up by its shared instance reference. The expected order is Load to fill it, Open to show
 * it, PlayPrepare to start the sound and the hold timer, Wait for both to finish, then Close. Two
 * flags carry the progress from PlayPrepare's callbacks to Wait, and a generation number ties
 * those callbacks to the latest PlayPrepare.
 */
#include "lumeva/multi/screens/MultiLiveLoading.h"

#include <string>

#include "engine/Object.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

void MultiLiveLoading::Awake() {
  if (Instance() != nullptr && Instance() != this) {
    // One card only: a second one goes away at once.
    m_Discarded = true;
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  sceneObject()->SetActive(false);
  Engine::Object::DontDestroyOnLoad(sceneObject());
}

void MultiLiveLoading::OnDestroy() {
  // A discarded second card also comes through here, so the reference is cleared only by the card
  // that owns it.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  m_WaitTimer.Dispose();
}

void MultiLiveLoading::Load(std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel, Action onComplete) {
  if (MultiLiveLoading* card = Instance()) {
    card->sceneObject()->SetActive(false);
    card->Setup(std::move(liveData), liveLevel, nullptr);
    return onComplete.Call();
  }
  // Input stays locked while the micro scene loads; both outcomes below unlock it before the
  // caller continues.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<MultiLiveLoading>(
      Tarsk::SceneType::MultiLiveLoadingScene,
      System::Action<Tarsk::SceneController::SceneHandle, MultiLiveLoading*>(
          [liveData, liveLevel, onComplete, lock](Tarsk::SceneController::SceneHandle handle, MultiLiveLoading* loaded) {
            // Fallback for a loaded card that has not registered itself. A discarded one is
            // refused because its object is already being destroyed.
            if (Instance() == nullptr && Engine::IsAlive(loaded) && !loaded->m_Discarded) ms_Instance = loaded;
            if (MultiLiveLoading* card = Instance()) {
              // The micro scene goes with the card.
              Tarsk::SceneController::TieHandle(handle, card->sceneObject());
              card->sceneObject()->SetActive(false);
              card->Setup(liveData, liveLevel, nullptr);
            } else if (handle) {
              handle->Dispose();
            }
            Tarsk::InputManager::Unlock(lock);
            onComplete.Call();
          }));
}

void MultiLiveLoading::Open() {
  if (MultiLiveLoading* card = Instance()) card->sceneObject()->SetActive(true);
}

void MultiLiveLoading::Close() {
  MultiLiveLoading* card = Instance();
  if (card == nullptr) return;
  // Dropped before the destruction, so a Load that follows at once brings in a new card instead of
  // filling this one.
  ms_Instance = nullptr;
  card->sceneObject()->SetActive(false);
  Engine::Object::Destroy(card->sceneObject());
}

void MultiLiveLoading::PlayPrepare(Action onComplete) {
  if (MultiLiveLoading* card = Instance()) {
    // Both flags are reset before the sound and the timer start, so a callback that came at once
    // would not be overwritten.
    card->m_IsPlayingPrepareSe = true;
    card->m_IsMovieEnd = false;
    // Callbacks of an earlier run are ignored: after a second call the generation is 2, and a
    // sound end still carrying 1 changes nothing.
    const int generation = ++card->m_PrepareGeneration;
    Engine::Ref<MultiLiveLoading> self(card);
    Tarsk::SoundManager::PlaySe(kPrepareSe, Action([self, generation] {
                                  if (self && self->m_PrepareGeneration == generation) self->m_IsPlayingPrepareSe = false;
                                }));
    card->m_WaitTimer.Dispose();
    card->m_WaitTimer = Fenlow::CoroutineManager::CallWaitForSecondsRealtime(card->m_WaitTime, Action([self, generation] {
                                                                               if (self && self->m_PrepareGeneration == generation)
                                                                                 self->m_IsMovieEnd = true;
                                                                             }));
  }
  onComplete.Call();
}

void MultiLiveLoading::Wait(Action onComplete) {
  MultiLiveLoading* card = Instance();
  if (card == nullptr) return onComplete.Call();
  // A card closed while it is waited on ends the wait.
  Engine::Ref<MultiLiveLoading> self(card);
  // With the default hold of 4.5 seconds and a sound of 3, this ends at the first check after 4.5.
  // Without a PlayPrepare before it m_IsMovieEnd stays false, and only the card's end completes
  // the wait.
  Fenlow::CoroutineManager::CallWaitForCondition(
      Fenlow::CoroutineManager::Condition([self] { return !self || (!self->m_IsPlayingPrepareSe && self->m_IsMovieEnd); }),
      std::move(onComplete));
}

void MultiLiveLoading::Setup(std::shared_ptr<const Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL level, Action) {
  // Without live data the card keeps whatever it showed before.
  if (!liveData) return;
  const auto levelRow = liveData->GetMusicLevelMst(level);
  // A level the song has no row for shows a full combo of 0.
  Tarsk::TrySetText(comboTextMeshUI.Get(), std::to_string(levelRow ? levelRow->FullCombo() : 0));
  Tarsk::TrySetText(musicTitleTextMeshUI.Get(), liveData->MusicName());
  Tarsk::TrySetText(musicInfoTextMeshUI.Get(), liveData->DetailInfo() + "<br>" + liveData->MusicMst().Artist());
  // Each icon is switched on or off, so a refilled card does not keep the previous song's
  // attribute.
  for (const auto& entry : icons)
    if (entry.icon) entry.icon->sceneObject()->SetActive(entry.cardType == liveData->CardType());
  if (!jacketImage) return;
  Engine::Ref<Engine::Image> jacket = jacketImage;
  m_JacketLoad = Tarsk::SpriteLoader::TryLoadSprite(jacket.Get(), Tarsk::AssetNames::FormatPath(kJacketPath, liveData->JacketImageName()),
                                                    Tarsk::SpriteCallback([jacket](Engine::Sprite* sprite) {
                                                      // The image may be gone by the time the sprite
                                                      // arrives, and a null sprite leaves the current
                                                      // picture in place.
                                                      if (jacket && sprite) jacket->setSprite(sprite);
                                                    }));
}

LUMEVA_COMPONENT_DEFINE(MultiLiveLoadingScene, "Lumeva.MultiLiveLoadingScene");
LUMEVA_COMPONENT_DEFINE(MultiLiveLoading, "Lumeva.MultiLiveLoading", musicTitleTextMeshUI, musicInfoTextMeshUI, jacketImage,
                        comboTextMeshUI, m_WaitTime, icons);

}  // namespace Lumeva
