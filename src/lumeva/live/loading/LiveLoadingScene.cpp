/*
 * Runs the one loading card shown on the way into a live. The static operations act on a shared
 * instance: Load creates the card or reuses it and fills it, Open and Close show and hide it,
 * PlayPrepare starts a sound, Wait holds until the card may go, and Release destroys it. Wait
 * watches two flags, the sound still playing and the movie's end, which the skip button, the
 * staging's end and a timer can set. A fill reports its completion through FinishSetup, whether
 * its pictures arrived, there was no data or the card was destroyed.
 */
#include "lumeva/live/loading/LiveLoadingScene.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

using Tarsk::BAND_CATEGORY;

namespace {

// Unpacks 0xRRGGBB into 0..1 channels: 0xff6fa3 gives 255, 111 and 163, so about (1, 0.435,
// 0.639).
Engine::Color Rgb(int rgb, float a = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, a};
}

// The card's colours per group category: a light wash, the main glow, the accent and the sparkle.
std::vector<LiveLoadingScene::LoadingEffectBg> DefaultColorSet() {
  // The four colours of a row go to BgLayer 0 to 3 in this order.
  return {
      {BAND_CATEGORY::TRUV, Rgb(0xffd6e6), Rgb(0xff6fa3), Rgb(0xff9ec4, 0.8f), Rgb(0xfff2f7, 0.9f)},
      {BAND_CATEGORY::PLOMRE, Rgb(0xfff1cf), Rgb(0xffb43c), Rgb(0xffd27a, 0.8f), Rgb(0xfffaf0, 0.9f)},
      {BAND_CATEGORY::KORVENDA, Rgb(0xd7f0ff), Rgb(0x3fa9f5), Rgb(0x8fd0ff, 0.8f), Rgb(0xf0f9ff, 0.9f)},
      {BAND_CATEGORY::ULVENA, Rgb(0xe6dcff), Rgb(0x8a63e8), Rgb(0xb9a0ff, 0.8f), Rgb(0xf6f2ff, 0.9f)},
      {BAND_CATEGORY::VALDIMOURA, Rgb(0xd9f7e6), Rgb(0x2fbf7a), Rgb(0x8de3b6, 0.8f), Rgb(0xf0fff6, 0.9f)},
      {BAND_CATEGORY::OSKREL, Rgb(0xffdcd6), Rgb(0xe8503a), Rgb(0xff9a85, 0.8f), Rgb(0xfff3f0, 0.9f)},
  };
}

}  // namespace

// Groups named "その他" (other) or "ソロ" (solo) take the logo of their category's group. Any other id,
// including one not in the table, comes back unchanged.
std::uint32_t LiveLoadingScene::LogoGroupId(std::uint32_t masterGroupId) {
  for (const auto& row : Tarsk::GroupMstTable::Items()) {
    if (row->Id() != masterGroupId) continue;
    if (row->Name() == "その他" || row->Name() == "ソロ") return Tarsk::GroupUtils::GetGroupId(row->Category());
    break;
  }
  return masterGroupId;
}

Engine::Image* LiveLoadingScene::BgLayer(int index) const {
  switch (index) {
    case 0: return m_BgParticle1.Get();
    case 1: return m_BgParticle2.Get();
    case 2: return m_BgParticle3.Get();
    case 3: return m_BgParticle4.Get();
    default: return nullptr;
  }
}

void LiveLoadingScene::Awake() {
  // m_Discarded tells Load's callback not to adopt this copy as the instance. Returning here also
  // keeps the copy from binding the button or the staging.
  if (Instance() != nullptr && Instance() != this) {
    // Only one card: a second one goes away at once.
    m_Discarded = true;
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  if (m_BgColorSet.empty()) m_BgColorSet = DefaultColorSet();
  // The card stays hidden until Open, so it can be filled before it is seen.
  sceneObject()->SetActive(false);
  Engine::Object::DontDestroyOnLoad(sceneObject());
  if (m_SkipButton) m_SkipButton->SetOnClick(Action::Bind(this, &LiveLoadingScene::Skip));
  // The staging's end goes on to the live: the wait for the card ends as by the skip button.
  if (m_TimeLineData) {
    // The callback holds a Ref and tests it, so that a staging ending after the card has gone does
    // nothing.
    Engine::Ref<LiveLoadingScene> self(this);
    m_TimeLineData->setOnSceneEnd(System::Action<std::string>([self](const std::string& next) {
      if (next != "LiveScene") Engine::Log::Warning("LiveLoadingScene: the staging ends towards " + next + ", the card goes on to the live");
      if (self) self->Skip();
    }));
  }
}

void LiveLoadingScene::OnEnable() {
  if (Engine::PlayableDirector* director = m_TimeLineData ? m_TimeLineData->Director() : nullptr) {
    // Runs each time the card is shown; stopping first makes a staging that is still running start
    // again.
    director->Stop();
    director->Play();
  }
}

void LiveLoadingScene::OnDestroy() {
  // A discarded second card gets here too and must not clear the instance that belongs to the
  // first. After Release the instance is already null or a newer card.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  m_WaitTimer.Dispose();
  // A fill still waiting for its pictures ends now.
  FinishSetup();
}

// Clears the sound flag as well, so Wait ends without hearing the prepare sound out. The timer in
// SetUiAndMovie sets only the movie's end and leaves Wait to the sound.
void LiveLoadingScene::Skip() {
  if (m_IsMovieEnd) return;
  m_IsPlayingPrepareSe = false;
  m_IsMovieEnd = true;
}

// --- static operations -----------------------------------------------------------------------

void LiveLoadingScene::Load(Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData,
                            Tarsk::LIVE_LEVEL liveLevel, Action onComplete) {
  // A card that already exists is filled again, with no scene load and no input lock.
  if (LiveLoadingScene* instance = Instance())
    return instance->SetUiAndMovie(liveType, std::move(liveData), liveLevel, std::move(onComplete));
  // Input stays locked while the scene loads; both ways through the callback must release it. It
  // is released once the fill has started, not when the pictures have arrived.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<LiveLoadingScene>(
      Tarsk::SceneType::LiveLoadingScene,
      System::Action<Tarsk::SceneController::SceneHandle, LiveLoadingScene*>(
          [=](Tarsk::SceneController::SceneHandle handle, LiveLoadingScene* loaded) {
            // Awake normally registers the card. This takes in a loaded card that is not
            // registered yet, unless Awake turned it away as a second one.
            if (Instance() == nullptr && Engine::IsAlive(loaded) && !loaded->m_Discarded) ms_Instance = loaded;
            if (LiveLoadingScene* instance = Instance()) {
              Tarsk::SceneController::TieHandle(handle, instance->sceneObject());
              instance->SetUiAndMovie(liveType, liveData, liveLevel, onComplete);
              Tarsk::InputManager::Unlock(lock);
              return;
            }
            // No card could be had: the handle is given back and the caller is still told, so its
            // sequence goes on. Open and Close then do nothing, and Wait completes at once.
            if (handle) handle->Dispose();
            Tarsk::InputManager::Unlock(lock);
            onComplete.Call();
          }));
}

void LiveLoadingScene::Open() {
  if (LiveLoadingScene* instance = Instance()) instance->sceneObject()->SetActive(true);
}

void LiveLoadingScene::PlayPrepare(Action onComplete) {
  if (LiveLoadingScene* instance = Instance()) {
    // Set before the sound starts, so that a callback arriving during PlaySe is not overwritten
    // and Wait left hanging.
    instance->m_IsPlayingPrepareSe = true;
    Engine::Ref<LiveLoadingScene> card = instance;
    Tarsk::SoundManager::PlaySe(kPrepareSe, Action([card] {
                                  if (card) card->m_IsPlayingPrepareSe = false;
                                }));
  }
  // Called at once, with or without a card; it is Wait that holds for the end of the sound.
  onComplete.Call();
}

void LiveLoadingScene::Wait(Action onComplete) {
  LiveLoadingScene* instance = Instance();
  if (instance == nullptr) return onComplete.Call();
  // A card released while it is waited on ends the wait.
  Engine::Ref<LiveLoadingScene> card = instance;
  // Both flags must agree: the sound is over and the movie has ended. If the timer fires while the
  // sound still plays, the wait lasts until the sound's callback.
  Fenlow::CoroutineManager::CallWaitForCondition(
      Fenlow::CoroutineManager::Condition([card] { return !card || (!card->m_IsPlayingPrepareSe && card->m_IsMovieEnd); }),
      std::move(onComplete));
}

// Only hides the card; the instance is kept, and a later Load fills it again.
void LiveLoadingScene::Close() {
  if (LiveLoadingScene* instance = Instance()) instance->sceneObject()->SetActive(false);
}

void LiveLoadingScene::Release() {
  LiveLoadingScene* instance = Instance();
  if (instance == nullptr) return;
  // Cleared before the destruction, so that a Load coming right after makes a new card instead of
  // filling the one on its way out. A fill still open is completed by OnDestroy.
  ms_Instance = nullptr;
  Engine::Object::Destroy(instance->sceneObject());
}

// --- filling the card ------------------------------------------------------------------------

void LiveLoadingScene::SetUiAndMovie(Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData,
                                     Tarsk::LIVE_LEVEL, Action onCompleted) {
  // A fill started before this one is overtaken: it ends with this one.
  if (m_SetupCompleted) {
    Action earlier = std::move(m_SetupCompleted);
    // Chaining keeps the order of the requests: after fills A, B and C the single completion calls
    // A, then B, then C, each once.
    m_SetupCompleted = Action([earlier, onCompleted] {
      earlier.Call();
      onCompleted.Call();
    });
  } else {
    m_SetupCompleted = std::move(onCompleted);
  }
  const bool rehearsal = liveType == Tarsk::LIVE_TYPE::REHEARSAL;
  for (auto& o : m_RehearsalObjects)
    if (o) o->SetActive(rehearsal);
  for (auto& o : m_LiveObjects)
    if (o) o->SetActive(!rehearsal);
  if (!liveData) {
    // Nothing to show: the card stays as it is and the fill ends.
    FinishSetup();
    // FinishSetup has raised the fill number, so pictures of an earlier fill that are still on
    // their way are dropped.
    return;
  }
  if (rehearsal && m_RehearsalBackGround) {
    Engine::Ref<Engine::Image> bg = m_RehearsalBackGround;
    // This picture is not counted in m_PendingPictures, so the fill can complete before the
    // background arrives.
    m_RehearsalLoad = Tarsk::AdventureBgLoader::LoadSprite(bg.Get(), liveData->LiveMst().RehearsalImagePath(),
                                                           Tarsk::SpriteCallback([bg](Engine::Sprite* s) {
                                                             if (bg && s) bg->setSprite(s);
                                                           }));
  }
  if (m_Title) m_Title->SetText(liveData->MusicName());
  if (m_MusicDetail) m_MusicDetail->OnReceive(Tarsk::MusicMstTable::Get(liveData->MusicId()), nullptr);

  const Tarsk::MusicMst& music = liveData->MusicMst();
  // The first row of the music's category wins; with no matching row the layers keep their
  // colours.
  for (const auto& entry : m_BgColorSet) {
    if (entry.category != music.BandCategory()) continue;
    const Engine::Color colors[] = {entry.bg1, entry.bg2, entry.bg3, entry.bg4};
    for (int i = 0; i < 4; ++i)
      if (Engine::Image* layer = BgLayer(i)) layer->setColor(colors[i]);
    break;
  }
  const std::string logoPath = Tarsk::AssetNames::FormatPath(kLogoPath, static_cast<std::uint64_t>(LogoGroupId(music.MasterGroupId())));
  const std::string jacketPath = Tarsk::AssetNames::FormatPath(kJacketPath, music.JacketImageName());
  // The particles rest until the logo has answered or the fill finishes.
  if (m_RootParticle) m_RootParticle->Stop(true);

  // Both pictures are bound to the logo image's life; a newer fill makes older answers stale.
  const Engine::Component* owner = m_LogoImage ? static_cast<const Engine::Component*>(m_LogoImage.Get()) : this;
  // Set before either load starts, because an answer may come inside the load call itself, as it
  // does for an empty path.
  m_PendingPictures = 2;
  const int generation = ++m_FillGeneration;
  Engine::Ref<LiveLoadingScene> self = this;
  auto picture = [self, generation](Engine::Ref<Engine::Image> target, bool logo) {
    return Tarsk::SpriteCallback([self, generation, target, logo](Engine::Sprite* sprite) {
      // A stale answer must not count down either, or it would complete the newer fill before its
      // own pictures are there.
      if (!self || self->m_FillGeneration != generation) return;
      if (target && sprite) {
        // A picture slot may stand empty (clear) in the template until its picture arrives.
        target->setSprite(sprite);
        Engine::Color c = target->color();
        c.a = 1.0f;
        target->setColor(c);
      }
      if (logo && self->m_RootParticle) self->m_RootParticle->Play(true);
      // An answer without a sprite counts as well, so a missing picture does not hold up the fill.
      // The second answer, in whichever order they come, finishes it.
      if (--self->m_PendingPictures == 0) self->FinishSetup();
    });
  };
  auto load = [&](const std::string& path, Engine::Ref<Engine::Image> target, bool logo) {
    // A name that is no plain file name shows nothing.
    if (!path.empty()) return Tarsk::SpriteLoader::TryLoadSprite(owner, path, picture(target, logo));
    // Answers with no sprite at once, which keeps the count of two right and, for the logo, still
    // starts the particles.
    picture(target, logo).Call(nullptr);
    return Tarsk::SpriteLoadHandle();
  };
  m_LogoLoad = load(logoPath, m_LogoImage, true);
  // The logo's answer may already have run. The jacket is loaded only while this fill is the
  // current one, so that a newer fill's m_JacketLoad is not replaced.
  if (self && m_FillGeneration == generation && m_PendingPictures > 0) m_JacketLoad = load(jacketPath, m_JacketImage, false);

  // The previous fill's timer is dropped first, or it could end the wait for this fill too early.
  // The new one counts from here, not from Open or from the arrival of the pictures.
  m_WaitTimer.Dispose();
  m_WaitTimer = Fenlow::CoroutineManager::CallWaitForSecondsRealtime(m_WaitTime, Action([self] {
                                                                       if (self) self->m_IsMovieEnd = true;
                                                                     }));
}

void LiveLoadingScene::FinishSetup() {
  m_PendingPictures = 0;
  // Makes picture answers still on their way stale, so none can touch the card or the count after
  // the fill has ended.
  ++m_FillGeneration;
  if (m_RootParticle) {
    m_RootParticle->Clear(true);
    m_RootParticle->Play(true);
  }
  // The completion is taken out and the member cleared before the call, because the caller may
  // start a new fill from inside it and clearing afterwards would lose that fill's completion. It
  // also means a second FinishSetup, such as the one from OnDestroy, calls nothing twice.
  if (Action done = std::move(m_SetupCompleted)) {
    m_SetupCompleted = nullptr;
    done.Call();
  }
}

LUMEVA_COMPONENT_DEFINE(LiveLoadingScene, "Lumeva.LiveLoadingScene", m_SkipButton, m_LogoImage, m_JacketImage, m_Title,
                        m_MusicDetail, m_RootParticle, m_BgParticle1, m_BgParticle2, m_BgParticle3, m_BgParticle4, m_WaitTime,
                        m_RehearsalObjects, m_LiveObjects, m_RehearsalBackGround, m_TimeLineData);

}  // namespace Lumeva
