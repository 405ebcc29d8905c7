#include "lumeva/deckconfirm/DeckConfirmScene.h"

#include "lumeva/cards/LumevaTextDialogUtil.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include <algorithm>

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/Constants.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/cachable/CachableLoaders.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

void DeckConfirmScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &DeckConfirmScene::OnBackKey));
  if (m_AudioRouteDetector) Engine::Object::Destroy(m_AudioRouteDetector.Get());
  m_AudioRouteDetector = nullptr;
  Tarsk::CachableCardIconLoader::ReleaseCache();
}

void DeckConfirmScene::LoadScene(bool isForward, Action onComplete) {
  if (!m_AudioRouteDetector) m_AudioRouteDetector = Tarsk::AudioRouteDetector::Attach(sceneObject());
  const auto* stored = std::any_cast<MySave>(&SaveData());
  if (const auto* input = std::any_cast<MyInput>(&InputData()); isForward && input) {
    m_Input = *input;
    m_HasInput = true;
  } else if (!isForward && stored) {
    m_Input = stored->Input;
    m_HasInput = true;
  }
  if (!m_HasInput) {
    m_Input = DefaultInput();
    m_HasInput = true;
  }
  // Past the first-run tutorial a live carries the event it counts for (the event of the screen;
  // for a free live the event in progress, 0 without one); a limited live keeps its own id.
  if (Tarsk::TutorialController::IsTutorialDone() && m_Input.LiveType != Tarsk::LIVE_TYPE::LIMITED) {
    const auto event = SceneEvent();
    m_Input.LiveTypeValue = event ? event->EventId() : 0;
  }
  m_Live = Tarsk::MngLiveData::GetLiveData(m_Input.LiveId);
  if (!m_Live)
    if (auto row = Tarsk::LiveMstTable::Get(m_Input.LiveId)) m_Live = std::make_shared<Tarsk::LiveData>(row);
  const int mainPage = static_cast<int>(Tarsk::MngUserData::MainDeckSlot()) - 1;
  int focus = mainPage < 0 ? 0 : mainPage;
  // Returned to: the page shown before, with the member select's edits when it was that.
  const Scenes::DeckEdit::DeckEditDataController* edits = nullptr;
  if (!isForward && stored) {
    focus = stored->FocusTab;
    if (ReturnSceneType() == Tarsk::SceneType::DeckCharaSelectScene) edits = &stored->DeckEditDataController;
  }
  if (m_Controller) {
    m_Controller->SetGuest(m_Input.Guest, m_Live ? m_Live->CardType() : Tarsk::CARD_TYPE::NONE);
    m_Controller->OnChangeSceneEnd = Action::Bind(this, &DeckConfirmScene::StartLive);
    m_Controller->OnBack = Action::Bind(this, &DeckConfirmScene::PopScene);
    m_Controller->OnSceneTransition = System::Action<Tarsk::SceneType, std::any>(
        [this](Tarsk::SceneType type, std::any input) { PushSceneAdditive(type, std::move(input)); });
    m_Controller->Initialized(focus, mainPage, m_Live, m_Input.LiveType, m_Input.LiveTypeValue, m_Input.LiveLevel, SceneEvent(),
                              edits, m_Input.RecommendId, m_Input.UseStarAssist);
  }
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  if (m_Controller) m_Controller->SetAnim();
  onComplete.Call();
}

void DeckConfirmScene::EnterScene(bool isForward, Action onComplete) {
  // The song's preview loops while the screen is up, over its group's background movie.
  const std::uint32_t liveId = isForward ? m_Input.LiveId : (SaveData().has_value() ? m_Input.LiveId : 0);
  const auto live = liveId ? Tarsk::MngLiveData::GetLiveData(liveId) : nullptr;
  Tarsk::SoundManager::PlayBgmForceLoop(Tarsk::Sound::SoundId::Create(live ? live->PreviewBgmId() : 0));
  const bool fade = !isForward && !WipeSystem::IsActive();
  const std::string movieKey = LumevaEnumUtil::ToMovieKey(live ? live->BandCategory() : Tarsk::BAND_CATEGORY::NONE);
  Fenlow::ParallelTask parts;
  Engine::Ref<Tarsk::MenuTween> tween = m_MenuTween;
  parts.Push(Fenlow::TaskSequence::Task([tween, isForward](Action done) {
    if (!tween) return done.Call();
    tween->Enter(isForward, done);
  }));
  parts.Push(Fenlow::TaskSequence::Task([movieKey, fade](Action done) { CommonBgMovieScene::PlayKey(movieKey, done, fade); }));
  parts.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::Play(done); }));
  parts.Process(std::move(onComplete));
}

// The screen's template carries its own song and stamina panels where the main header would
// stand, so the header is left as the screen below set it; the device's back key, which would
// press the header's back button, goes back to the guest selection here while the screen is up
// (a dialog over it takes the key first). After the battery check the first-run tutorial's
// step runs, or past the tutorial the once-only guide to getting a live ready.
void DeckConfirmScene::PostEnterScene(bool, Action onComplete) {
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &DeckConfirmScene::OnBackKey));
  Tarsk::BackKeyManager::PushAction(Action::Bind(this, &DeckConfirmScene::OnBackKey), false);
  if (m_Controller) m_Controller->EnterAnim();
  onComplete.Call();
  Engine::Ref<DeckConfirmScene> self(this);
  const Action tutorial([self] {
    if (!self) return;
    auto* live = self->m_Controller ? self->m_Controller->LiveButton() : nullptr;
    if (!Tarsk::TutorialScreenSteps::DeckConfirm(self.Get(), live ? live->rectTransform() : nullptr))
      Tarsk::Navigation::PlayNavigation(Tarsk::NavigationId::SubTutorial_LiveReady, nullptr);
  });
  if (!m_Controller) return tutorial.Call();
  m_Controller->BatteryCheck(tutorial);
}

void DeckConfirmScene::OnBackKey() {
  // Once the live start has begun the screen goes on to the live.
  if (m_Controller && m_Controller->IsLiveStart()) return;
  PopScene();
}

void DeckConfirmScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &DeckConfirmScene::OnBackKey));
  Fenlow::ParallelTask parts;
  // Edits are kept on the server whichever way the screen is left; the exit goes on either way.
  Engine::Ref<Tarsk::Scenes::DeckConfirm::DeckConfirmController> controller = m_Controller;
  parts.Push(Fenlow::TaskSequence::Task([controller](Action done) {
    if (!controller) return done.Call();
    controller->SendUpdateDeck(done, System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
  }));
  // Going back to the guest list brings the first wipe along.
  if (!isForward && !(m_Controller && m_Controller->IsLiveStart()) && !WipeSystem::IsReady())
    parts.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::PreparePlay(1, done); }));
  parts.Process(std::move(onComplete));
}

// The controller stops its boost timer, then the screen's tween leaves.
void DeckConfirmScene::ExitScene(bool isForward, Action onComplete) {
  if (m_Controller) m_Controller->Exit();
  if (!m_MenuTween) return onComplete.Call();
  m_MenuTween->Exit(isForward, std::move(onComplete));
}

std::any DeckConfirmScene::CreateSceneSaveData() {
  MySave save;
  save.Input = m_Input;
  if (m_Controller) {
    save.FocusTab = m_Controller->FocusTab();
    save.DeckEditDataController.Init(m_Controller->EditDataController());
  }
  return save;
}

std::shared_ptr<Tarsk::EventData> DeckConfirmScene::SceneEvent() const {
  // An event-play live's own event; any other live shows the event now open.
  if (Tarsk::LiveTypeExtensions::IsEventPlay(m_Input.LiveType)) return Tarsk::MngEventData::GetEventData(m_Input.LiveTypeValue);
  return Tarsk::MngEventData::FindInSessionEventData();
}

LiveScene::MyInput DeckConfirmScene::CreateLiveInput() const {
  LiveScene::MyInput input;
  input.LiveType = m_Input.LiveType;
  input.LiveTypeValue = m_Input.LiveTypeValue;
  input.LiveId = m_Input.LiveId;
  input.LiveLevel = m_Input.LiveLevel;
  input.Stamina = m_Controller ? m_Controller->UseStamina() : 1;
  input.DeckSlot = m_Controller ? m_Controller->DeckSlotNo() : 0;
  // The screen's auto-play button (on only for a cleared live) decides, and the start tells the
  // server so: always off would leave the button shown on the screen without effect.
  input.AutoPlay = m_Controller && m_Controller->IsAutoPlay();
  input.BluetoothAudio = false;
  if (m_Input.Guest) input.Guest = std::make_shared<Tarsk::FriendData>(*m_Input.Guest);
  input.RecommendId = m_Input.RecommendId;
  input.UseStarAssist = m_Input.UseStarAssist;
  return input;
}

void DeckConfirmScene::StartLive() {
  // An event live whose event has closed meanwhile goes home instead.
  if (Tarsk::LiveTypeExtensions::IsEventPlay(m_Input.LiveType)) {
    const auto event = SceneEvent();
    if (!event || !event->IsInSession()) return LumevaTextDialogUtil::OpenEventEndedToHomeDialog(this);
  }
  LiveScene::MyInput input = CreateLiveInput();
  if (m_Input.LiveType == Tarsk::LIVE_TYPE::REHEARSAL) return OpenLive(input);
  auto lock = Tarsk::InputManager::Lock(this);
  Tarsk::LoadingManager::On();
  auto release = [lock] {
    Tarsk::InputManager::Unlock(lock);
    Tarsk::LoadingManager::Off();
  };
  Engine::Ref<DeckConfirmScene> self(this);
  const System::Action<> started([self, release, input] {
    release();
    if (self) self->OpenLive(input);
  });
  const System::Action<Tarsk::RESULT_CODE> refused([self, release](Tarsk::RESULT_CODE code) {
    // The transport has shown its message; the player stays on the screen, unless the event
    // closed, which returns home.
    release();
    if (self && self->m_Controller) self->m_Controller->CancelLiveStart();
    if (self && code == Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED) LumevaTextDialogUtil::OpenEventEndedToHomeDialog(self.Get());
  });
  const std::uint64_t guestUserId = m_Input.Guest ? m_Input.Guest->UserId() : 0;
  // A star live of a star event starts with the star assist and the position of its star mission.
  const auto event = m_Input.LiveType == Tarsk::LIVE_TYPE::STAR ? Tarsk::MngEventData::GetEventData(input.LiveTypeValue) : nullptr;
  if (event && event->EventType() == Tarsk::EVENT_TYPE::STAR)
    return Tarsk::MngLiveData::SendStarLiveStart(input.LiveId, input.LiveLevel, input.Stamina, input.DeckSlot, input.LiveTypeValue,
                                                 guestUserId, m_Input.IsAutoSort, input.UseStarAssist,
                                                 event->StarMissionPosition(input.LiveId), started, refused);
  Tarsk::MngLiveData::SendLiveStart(input.LiveId, input.LiveLevel, input.Stamina, input.DeckSlot, input.AutoPlay,
                                    input.LiveTypeValue, guestUserId, m_Input.IsAutoSort, started, refused);
}

std::uint32_t DeckConfirmScene::LeaderCardId(std::uint32_t deckSlot) {
  const auto deck = Tarsk::MngDeckData::GetDeckDataByID(deckSlot);
  const auto& ids = deck ? deck->MainCardIds() : std::vector<std::uint64_t>{};
  const auto pos = static_cast<std::size_t>(Tarsk::INIT_VALUE::DECK_MAIN_CARD_LEADER_POS);
  const auto leader = pos < ids.size() ? Tarsk::MngCardData::GetCardDataByUniqueId(ids[pos]) : nullptr;
  return leader ? leader->CardId() : 0;
}

void DeckConfirmScene::OpenLive(LiveScene::MyInput input) {
  // A played song loses its new mark; an event live's song is not on the list.
  if (m_Live && !m_Live->IsEventLive()) {
    auto& save = Tarsk::MngSaveData::LiveSaveData();
    auto& played = save.NewMusicIdList();
    if (std::find(played.begin(), played.end(), m_Live->MusicId()) == played.end()) played.push_back(m_Live->MusicId());
    save.Save();
  }
  // The leader's start line plays while the screen fades to black; input and the loading
  // indicator are held until the live scene has replaced this one.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::LoadingManager::On();
  auto live = m_Live;
  const std::uint32_t leader = LeaderCardId(input.DeckSlot);
  // The line is not awaited: a voice that never reports its end must not hold the live back.
  Tarsk::SysVoice::PlaySysVoice(leader, false, nullptr, nullptr, {}, {Tarsk::SYSTEM_VOICE_TYPE::LIVE_START});
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([lock, live, input] {
    CommonBgMovieScene::Stop(nullptr);
    Tarsk::InputManager::Unlock(lock);
    LiveLoadingScene::Load(input.LiveType, live, input.LiveLevel, Action([input] {
                             Tarsk::SceneController::PushSceneSingle(Tarsk::SceneType::LiveScene, input,
                                                                     Action([] { Tarsk::LoadingManager::Off(); }));
                             Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::Black, Action([] { LiveLoadingScene::PlayPrepare(nullptr); }));
                             LiveLoadingScene::Open();
                             Tarsk::SoundManager::StopBgm();
                           }));
  }));
}

LUMEVA_COMPONENT_DEFINE(DeckConfirmScene, "Lumeva.DeckConfirmScene", m_MenuTween, m_Controller);

}  // namespace Lumeva
