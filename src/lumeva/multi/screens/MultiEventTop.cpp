/*
 * Runs the top screen of a multiplayer event, from loading the event's data, through the player's
 * choice of how to play, to the handover to the matching scene and the way back. The selection
 * view only gathers a choice and reports it through callbacks that the scene sets in LoadScene.
 * The scene then checks the deck, opens a waiting dialog, connects, joins a lobby, publishes the
 * player, loads the matching scene and only then asks for a room. An attempt object made for each
 * try carries the cancel flag through these asynchronous steps. Callbacks hold Ref handles and
 * test them, because the scene or view may be gone when they run.
 */
#include "lumeva/multi/screens/MultiEventTop.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/deckedit/EventDeckEditScene.h"
#include "lumeva/event/EventRankingScene.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/event/EventTopScene.h"
#include "lumeva/loginnotice/LoginNotice.h"
#include "lumeva/mission/MissionDialog.h"
#include "tarsk/enums/MissionConditionTypeExtensions.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "engine/render/Material.h"
#include "system/Statics.h"

namespace Lumeva {

using Multi::MultiRoomAccess;
using Tarsk::LIVE_LEVEL;
using Tarsk::TextMstTable;

// ---- selection view ----

void MultiSelectionView::Initilaze(std::uint32_t eventId, std::shared_ptr<const Tarsk::MultieventSettingMst> multiMst) {
  // The id and the setting are stored first because UpdateHelperFlag below reads both.
  m_EventId = eventId;
  m_Setting = std::move(multiMst);
  ShowBoostCost();
  UpdateHelperFlag();
  Engine::Ref<MultiSelectionView> self(this);
  if (lPStaminaBoostButtonButtonEvent)
    lPStaminaBoostButtonButtonEvent->SetOnClick([self] {
      if (self) self->OpenBoostDialog();
    });
  if (joinBottomButtonEvent)
    joinBottomButtonEvent->SetOnClick([self] {
      if (self) self->OpenCreation(MultiJoinType::NORMAL);
    });
  if (helperBottomButtonEvent)
    helperBottomButtonEvent->SetOnClick([self] {
      if (!self) return;
      // The helper button still answers a tap when the player does not qualify: it shows the
      // setting's own explanation, or an empty text when there is no setting. The flag read here
      // is the cached one, so it is as fresh as the last UpdateHelperFlag.
      if (!self->isEnableHelper) {
        self->m_LastMessage = self->m_Setting ? self->m_Setting->NeedHelpableMessage() : std::string();
        return MultiDialogs::OpenShortMessage(self->messageDialog, self->m_LastMessage);
      }
      self->OpenCreation(MultiJoinType::HELPER);
    });
  if (roomCreateBottomButtonEvent)
    roomCreateBottomButtonEvent->SetOnClick([self] {
      if (self) self->OpenCreation(MultiJoinType::PRIVATE);
    });
  if (joinRoomBottomButtonEvent)
    joinRoomBottomButtonEvent->SetOnClick([self] {
      if (self) self->OpenSearch();
    });
  if (bgBlurButtonEvent)
    bgBlurButtonEvent->SetOnClick([self] {
      if (self) self->Close();
    });
}

// The cost comes from the stored boost setting, so this has to run again after each change of it,
// as the boost dialog's OK handler does.
void MultiSelectionView::ShowBoostCost() {
  const auto boost = Tarsk::StaminaUtils::CalcUseLp(Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost, false);
  Tarsk::TrySetText(lpCostText.Get(), TextMstTable::GetText("EventTop_Multi_UseLp", boost.cost));
}

void MultiSelectionView::OpenBoostDialog() {
  // The dialog is initialized with a live, and no song is chosen at this point, so the table's
  // first row is used. With an empty table there would be no lives[0] to read.
  const auto lives = Tarsk::LiveMstTable::Items();
  if (lives.Count() == 0) {
    Engine::Log::Error("MultiSelectionView: no live row for the boost dialog");
    return;
  }
  // The dialog is made on the first use and kept, so its OK handler is attached once; what may
  // change between openings goes through Initialize further down.
  if (!m_UseBoostDialog) {
    m_UseBoostDialog = MultiDialogs::Create<LPBoostDialog>("shop/LPBoostDialog");
    if (!m_UseBoostDialog) return;
    m_UseBoostDialog->sceneObject()->SetActive(false);
    Engine::Ref<MultiSelectionView> self(this);
    m_UseBoostDialog->OnOKButton = System::Action<std::int32_t>([self](std::int32_t value) {
      // The room entries' LP check and the next multi live use this boost.
      Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost = value;
      // The choice is stored and saved before the view is tested, so it holds even when the view
      // is gone by the time OK is pressed.
      Tarsk::MngSaveData::OptionSaveData().Save();
      if (!self) return;
      if (self->m_UseBoostDialog) self->m_UseBoostDialog->Close();
      self->ShowBoostCost();
    });
  }
  const Tarsk::LiveData live(lives[0]);
  const auto event = Tarsk::MngEventData::GetEventData(m_EventId);
  m_UseBoostDialog->Initialize(live, event.get(), Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost, false);
  m_UseBoostDialog->sceneObject()->SetActive(true);
  // Last among its siblings, so that it is drawn over them.
  m_UseBoostDialog->transform()->SetAsLastSibling();
  m_UseBoostDialog->Open();
}

// The object is activated before PlayInOut runs, since that method skips the animation when the
// controller is not active and enabled. The background is captured before the animation starts.
void MultiSelectionView::Open(Action onComplete) {
  m_IsOpen = true;
  sceneObject()->SetActive(true);
  if (auto* blur = bgBlurStaticBluredScreen.Get()) {
    blur->sceneObject()->SetActive(true);
    blur->setTexture(nullptr);
    // The still is blurred by the blur pass, one material the view keeps for its captures.
    if (blur->effectMaterial() == nullptr) {
      // Made on the first open that needs it and reused after that; this view owns it and destroys
      // it in OnDestroy.
      if (!m_BlurMaterial) m_BlurMaterial = Engine::Material::CreateWithShader(StaticBluredScreen::shaderName);
      blur->setEffectMaterial(m_BlurMaterial.Get());
    }
    // Of what the screen's camera draws, or of the screen as last drawn without a camera.
    blur->Capture();
  }
  PlayInOut(true, std::move(onComplete));
}

// m_IsOpen drops at the start of the close, not at its end. OnDisable relies on this to tell a
// close that was cut short, which must hide the view, from an open that was cut short, which must
// not.
void MultiSelectionView::Close(Action onComplete) {
  m_IsOpen = false;
  if (auto* blur = bgBlurStaticBluredScreen.Get()) {
    blur->Release();
    blur->setTexture(nullptr);
    blur->sceneObject()->SetActive(false);
  }
  PlayInOut(false, std::move(onComplete));
}

// Starts one animation and makes sure that only its own end counts. If an open takes generation 5
// and a close starts before it ends, the close takes 6; the open's end then arrives with 5, no
// longer matches and is ignored, so it cannot finish the close early.
void MultiSelectionView::PlayInOut(bool open, Action onComplete) {
  // The play still running ends first: its caller is told now.
  const int generation = ++m_Generation;
  // The field is emptied before the old callback runs, so a callback that starts another play does
  // not find itself pending and get called twice.
  std::exchange(m_Pending, nullptr).Call();
  m_Pending = std::move(onComplete);
  // Overlapping plays share one lock: a second play keeps the one already held, and FinishInOut
  // gives it back once.
  if (!m_Lock) m_Lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<MultiSelectionView> self(this);
  Action ended([self, generation, open] {
    if (self && self->m_Generation == generation) self->FinishInOut(!open);
  });
  auto* controller = multiSelectionInOutAnimatorsController.Get();
  // An absent or inactive controller would never report an end, which would leave the input locked
  // and the caller waiting, so the play is finished on the spot.
  if (controller == nullptr || !controller->isActiveAndEnabled()) return ended.Call();
  open ? controller->PlayOpen(ended) : controller->PlayClose(ended);
}

// The end of the open or close: input back, a closed view put away, its caller told once.
void MultiSelectionView::FinishInOut(bool hide) {
  // Raising the counter here makes a second end report of the same play stale, so the finish runs
  // once for each play.
  ++m_Generation;
  if (m_Lock) Tarsk::InputManager::Unlock(std::exchange(m_Lock, nullptr));
  // The lock and the callback are both taken out of their fields before the view is deactivated.
  // Deactivation can lead into OnDisable, which would finish the play a second time if either were
  // still set. The callback runs last, so it finds the view in its final state and may open it
  // again.
  Action done = std::exchange(m_Pending, nullptr);
  if (hide) sceneObject()->SetActive(false);
  done.Call();
}

// Put away with its screen (the move into the matching) while it plays: the animation stops
// there, so it ends now; a close cut short puts the view away as its end would (else the panel
// stood over the top when the player came back, with the selection button under it).
void MultiSelectionView::OnDisable() {
  // A held lock or a waiting callback means that a play is still running; with neither there is
  // nothing to end. An interrupted open passes false and leaves the view active, so it shows again
  // together with its screen.
  if (m_Lock || m_Pending) FinishInOut(!m_IsOpen);
}

// Unlike OnDisable, this drops the waiting callback without calling it. The input lock is still
// returned, since no animation end will do so after this point.
void MultiSelectionView::OnDestroy() {
  ++m_Generation;
  if (m_Lock) Tarsk::InputManager::Unlock(std::exchange(m_Lock, nullptr));
  m_Pending = nullptr;
  if (m_BlurMaterial) Engine::Object::Destroy(std::exchange(m_BlurMaterial, nullptr).Get());
  FenlowBehaviour::OnDestroy();
}

// Collects the facts and leaves the decision to Multi::IsEnableHelper. Without a setting the
// answer is no, and without a room access the deck power counts as 0. The cleared test asks
// whether at least one live is cleared at a level, and stops at the first hit.
bool MultiSelectionView::IsEnableHelper() const {
  if (!m_Setting) return false;
  auto* room = MultiRoomAccess::Current();
  const std::int64_t power = room ? room->DeckPower(m_EventId) : 0;
  const auto cleared = [](LIVE_LEVEL level) {
    for (const auto& live : Tarsk::MngLiveData::LiveDataList())
      if (live && live->IsClear(level)) return true;
    return false;
  };
  return Multi::IsEnableHelper(*m_Setting, cleared, power, Tarsk::MngUserData::Rank());
}

// Caches the answer for the helper button and matches the disabled mark to it. Deck power, rank
// and cleared lives can change between visits, so ShowSelection calls this again before each
// opening.
void MultiSelectionView::UpdateHelperFlag() {
  isEnableHelper = IsEnableHelper();
  MultiWidgets::SetShown(m_HelperDisableObj.Get(), !isEnableHelper);
}

// This is more than a query: when it answers true it has already opened the charge dialog. Call it
// only in answer to a player's tap, and simply return on true.
bool MultiSelectionView::LpShort() const {
  // A multiplayer ranking event's live costs the LP of the multi boost chosen now.
  const auto event = Tarsk::MngEventData::GetEventData(m_EventId);
  if (!Tarsk::StaminaUtils::UseStaminaValue(Tarsk::LIVE_TYPE::COOP, event.get(), false).lack) return false;
  // Short of LP: the recovery overlay instead of the room dialogs; the player tries again after it.
  StaminaChargeScene::OpenChargeDialog(nullptr, false);
  return true;
}

void MultiSelectionView::OpenCreation(MultiJoinType type) {
  if (LpShort()) return;
  if (!creationDialog) {
    creationDialog = MultiDialogs::Create<MultiEventRoomCreationDialog>("multi/MultiEventRoomCreationDialog");
  }
  if (!creationDialog) return;
  Engine::Ref<MultiSelectionView> self(this);
  // One dialog serves all three join types, so the callback is replaced at each opening. It
  // captures the type; if it were set only at creation, a dialog first opened for a normal join
  // would go on reporting normal joins.
  creationDialog->OnCreateRoom = [self, type](Multi::LevelMap map) {
    if (!self) return;
    switch (type) {
      // Private and helper rooms work with a single level, so the map is reduced to its first
      // selected one. A normal join passes the whole map, because the random search accepts
      // several levels.
      case MultiJoinType::PRIVATE: return self->OnCreatePrivateRoom.Call(Multi::FirstSelected(map));
      case MultiJoinType::HELPER: return self->OnJoinHelperRoom.Call(Multi::FirstSelected(map));
      case MultiJoinType::NORMAL: return self->OnCreateRoom.Call(map);
    }
  };
  // The dialog receives a plain pointer; ownership stays with the view's m_Setting.
  creationDialog->Initialize(type, m_Setting.get());
  creationDialog->Open();
}

void MultiSelectionView::OpenSearch() {
  if (LpShort()) return;
  if (!searchDialog) {
    searchDialog = MultiDialogs::Create<MultiEventRoomSearchDialog>("multi/MultiEventRoomSearchDialog");
    // The callback is handed over once, when the dialog is made, so OnJoinPrivateRoom has to be
    // set before the first search opens. LoadScene does that.
    if (searchDialog) searchDialog->OnSearchStart = OnJoinPrivateRoom;
  }
  if (!searchDialog) return;
  searchDialog->Initialize();
  searchDialog->Open();
}

// ---- top scene ----

void MultiEventTopScene::DoAwake() { ms_Instance = this; }

void MultiEventTopScene::DoOnDestroy() {
  // Cleared only while it still points here: if a newer instance has registered itself before this
  // one is destroyed, its registration stays.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  if (m_PenaltyTimer) m_PenaltyTimer->Cancel();
  // The entry is bound to this object, so it must not outlive it. PreExitScene removes it on an
  // ordinary exit; this covers a scene destroyed by another route.
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &MultiEventTopScene::OnBackKey));
}

void MultiEventTopScene::LoadScene(bool isForward, Action onComplete) {
  // A forward entry takes the input record or a plain event id (as the home's banners hand it over).
  std::uint32_t id = isForward ? EventIdOf<MyInput>(InputData()) : 0;
  // A backward entry comes here with 0 and takes the saved id; a forward entry does so only when
  // its input holds no id. The result goes into m_MySave, which the other methods read. If it is
  // still 0, no event is confirmed below.
  if (id == 0) id = EventIdOf<MySave>(SaveData());
  m_MySave.EventId = id;
  // The visit confirms the event (the footer's event badge no longer counts it) and drops the
  // first-visit marks of events that have gone, as the other event tops do.
  if (id != 0) EventTopViewController::ConfirmEvent(id);
  EventTopFlow::RemoveClosedFirstTransitions();
  if (m_SelectionView) {
    // Each load starts with the selection view closed, whatever state the last visit left it in.
    m_SelectionView->Close();
    Engine::Ref<MultiEventTopScene> self(this);
    m_SelectionView->OnCreateRoom = [self](Multi::LevelMap m) {
      if (self) self->OnJoinRandomRoom(std::move(m));
    };
    m_SelectionView->OnCreatePrivateRoom = [self](LIVE_LEVEL l) {
      if (self) self->OnCreatePrivateRoom(l);
    };
    m_SelectionView->OnJoinHelperRoom = [self](LIVE_LEVEL l) {
      if (self) self->OnJoinHelperRoom(l);
    };
    m_SelectionView->OnJoinPrivateRoom = [self](std::string id) {
      if (self) self->OnJoinPrivateRoom(std::move(id));
    };
  }
  BindTopView();
  ReloadScene(isForward, std::move(onComplete));
}

// The handlers do not capture an event id. They read m_MySave when tapped and look the event data
// up at that moment, so they follow both a new id and freshly fetched data.
void MultiEventTopScene::BindTopView() {
  if (!m_TopView) return;
  Engine::Ref<MultiEventTopScene> self(this);
  m_TopView->SetOnClickToBonusDetails([self] {
    if (!self || !self->m_BonusDetailDialog) return;
    if (const auto e = Tarsk::MngEventData::GetEventData(self->m_MySave.EventId)) self->m_BonusDetailDialog->Open(e);
  });
  m_TopView->SetOnClickToTips([self] {
    if (self) Tarsk::Navigation::OpenEventTipsDialog(self->m_MySave.EventId, nullptr);
  });
  m_TopView->SetOnClickToMission([self](const std::shared_ptr<Tarsk::EventData>& e, Action onClosed) {
    if (self) self->OnClickMission(e, std::move(onClosed));
  });
  m_TopView->SetOnClickToRankingDetail([self] {
    if (self) Event::PushEventScreen(Tarsk::SceneType::EventRankingScene, EventRankingScene::MyInput(self->m_MySave.EventId, Tarsk::RANKING_TYPE::POINT));
  });
  m_TopView->SetOnClickToRewardDetail([self] {
    if (self) Event::OpenEventRewards(self->m_MySave.EventId);
  });
  m_TopView->SetOnClickToHelperRewardDetail([self](const std::shared_ptr<Tarsk::EventData>& e, Action onClosed) {
    if (self) self->OnClickToHelperReward(e, std::move(onClosed));
  });
  m_TopView->SetOnClickToSelection([self] {
    if (self) self->OpenSelection();
  });
  m_TopView->SetOnClickToDeckEdit([self] {
    if (self) self->PushDeckEditScene();
  });
}

// Works in two groups, one after the other: first the requests, then the views that show their
// results. onComplete runs when both view tasks have reported done. The setting is looked up
// before either group because both views take it.
void MultiEventTopScene::ReloadScene(bool isForward, Action onComplete) {
  multieventSettingMst = Multi::SettingFor(m_MySave.EventId);
  const std::uint32_t eventId = m_MySave.EventId;
  // Read only on the way in. A backward reload keeps the current value, which ProductionTask sets
  // to false once the first visit's tips have been started.
  if (isForward) isFirstTransition = Tarsk::MngSaveData::EventSaveData().IsFirstTransition(eventId);
  // The event (and on the way in the missions) as every event top fetches it, beside the
  // stamps on the way in; a failed call still completes the group.
  Fenlow::ParallelTask requests;
  requests.Push(Fenlow::TaskSequence::Task([eventId, isForward](Action done) { EventTopFlow::FetchEvent(eventId, isForward, done); }));
  if (isForward)
    requests.Push(Fenlow::TaskSequence::Task([](Action done) {
      Chat::MngChatData::GetStamp(done, System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
    }));
  Engine::Ref<MultiEventTopScene> self(this);
  requests.Process(Action([self, eventId, onComplete] {
    // The caller is told even when the scene has gone, so a scene change waiting for this load
    // does not hang.
    if (!self) return onComplete.Call();
    Fenlow::ParallelTask views;
    views.Push(Fenlow::TaskSequence::Task([self, eventId](Action done) {
      const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
      // Each early exit has to call done, since the group waits for both tasks. On the normal path
      // the top view calls done itself when it has finished; the selection view below is filled
      // synchronously, so its task reports directly.
      if (!self || !self->m_TopView || !eventData) return done.Call();
      self->m_TopView->Initialize(eventData, self->multieventSettingMst.get(), done);
    }));
    views.Push(Fenlow::TaskSequence::Task([self, eventId](Action done) {
      if (self && self->m_SelectionView) self->m_SelectionView->Initilaze(eventId, self->multieventSettingMst);
      done.Call();
    }));
    views.Process(onComplete);
  }));
}

void MultiEventTopScene::OnClickMission(const std::shared_ptr<Tarsk::EventData>& eventData, Action onClosed) {
  // Without an event no mission screen opens that could close again, so the waiting callback is
  // called at once.
  if (!eventData) return onClosed.Call();
  MissionScene::Open(MissionSceneUtil::ConvertMissionTabType(eventData->EventType()), MissionTabPeriodType::Invalid, std::move(onClosed));
}

// Picks the mission tab that holds the helper rewards, with daily missions taking precedence. With
// an open EVENT_MULTI_DAILY and an open EVENT_MULTI mission the answer is Daily; once the daily
// one has expired it is Main; with neither it is Invalid.
MissionTabPeriodType MultiEventTopScene::HelperRewardPeriod(const std::vector<std::shared_ptr<Tarsk::MissionData>>& missions,
                                                            std::int64_t nowUnixTime) {
  bool daily = false, whole = false;
  for (const auto& m : missions) {
    if (!m || !MissionSceneUtil::IsVisibleMission(m.get())) continue;
    // The limit itself already counts as expired: with a limit of 1000, a time of 999 keeps the
    // mission and 1000 skips it.
    if (m->ExistsReceiveTimeLimit() && m->ReceiveExpireTime.UnixTime() <= nowUnixTime) continue;
    if (m->ConditionType() != Tarsk::MISSION_CONDITION_TYPE::MULTI_EVENT_HELP_TIMES) continue;
    if (Tarsk::MissionConditionTypeExtensions::IsStealth(m->ConditionType())) continue;
    daily = daily || m->Type() == Tarsk::MISSION_TYPE::EVENT_MULTI_DAILY;
    whole = whole || m->Type() == Tarsk::MISSION_TYPE::EVENT_MULTI;
  }
  if (daily) return MissionTabPeriodType::Daily;
  if (whole) return MissionTabPeriodType::Main;
  return MissionTabPeriodType::Invalid;
}

void MultiEventTopScene::OnClickToHelperReward(const std::shared_ptr<Tarsk::EventData>& eventData, Action onClosed) {
  if (!eventData) return onClosed.Call();
  const auto period = HelperRewardPeriod(MissionSceneUtil::GetMissionDataList(), Fenlow::GameTime::NowUnixTime());
  MissionScene::Open(MissionSceneUtil::ConvertMissionTabType(eventData->EventType()), period, std::move(onClosed));
}

void MultiEventTopScene::PushDeckEditScene() {
  EventDeckEditScene::MyInput input;
  input.NextSceneType = Tarsk::SceneType::MultiEventTopScene;
  input.EventId = m_MySave.EventId;
  Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::EventDeckEditScene, input);
}

// The top stands on its own background: the shared movie the screen before it played (the
// home's, the event deck edit's) stops.
void MultiEventTopScene::EnterScene(bool, Action onComplete) {
  // IsPrivateRoom returns a reference to state shared beyond this scene, so it is assigned through
  // the call. Clearing it on entry also covers the return from a private room, since
  // OnReturnFromMatching comes through here.
  MultiUtilScreens::IsPrivateRoom() = false;
  CommonBgMovieScene::Stop(std::move(onComplete));
}

void MultiEventTopScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "EventTop", true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Tarsk::MainHeader::SetBackButtonAction(this, Action::Bind(this, &MultiEventTopScene::OnBackKey));
}

void MultiEventTopScene::PostEnterScene(bool, Action onComplete) {
  // The pop comes first because this can run twice without a PreExitScene between: going to the
  // matching only deactivates this scene, and coming back enters it again. Without the pop the
  // same handler would be stacked twice.
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &MultiEventTopScene::OnBackKey));
  Tarsk::BackKeyManager::PushAction(Action::Bind(this, &MultiEventTopScene::OnBackKey), false);
  SetMainHeader();
  // BGM, the header's entry, the wipe with the day's opening effect, and the fade-in; then
  // the productions, which report the scene entered before their dialogs show.
  Engine::Ref<MultiEventTopScene> self(this);
  EventTopFlow::Transition(this, m_MySave.EventId, m_OpeningRootTransform.Get(), Action([self, onComplete] {
                             if (!self) return onComplete.Call();
                             self->ProductionTask(onComplete);
                           }));
}

// Queues what happens after the fade-in, one step at a time: the selection view, the first visit's
// tips, the disconnect warning, the login notice. A step that opens a dialog passes next to its
// closing, so two of them do not overlap.
void MultiEventTopScene::ProductionTask(Action onComplete) {
  // The input's selection view opens once; a later post-enter of this scene does not.
  bool open = false;
  // The pointer form of any_cast gives null when the input has another type, such as a plain event
  // id, and the selection view then stays closed.
  if (const auto* in = std::any_cast<MyInput>(&InputData())) open = in->OpenSelectionView;
  SetInputData({});
  Engine::Ref<MultiEventTopScene> self(this);
  const std::uint32_t eventId = m_MySave.EventId;
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self, open](Action next) {
    const auto lock = Tarsk::InputManager::Lock();
    if (self && open) self->ShowSelection();
    Tarsk::InputManager::Unlock(lock);
    next.Call();
  }));
  // onComplete is called on just one of the two branches. On a first visit it runs inside the
  // second step, after the selection view; otherwise it runs right here, before the steps are
  // started.
  if (isFirstTransition) {
    // The scene counts as entered before the first visit's tips show.
    steps.Push(Fenlow::TaskSequence::Task([self, eventId, onComplete](Action next) {
      onComplete.Call();
      if (self) self->isFirstTransition = false;
      // The visit is recorded before the tips open, so leaving while they are still on screen
      // counts as having seen them.
      Tarsk::MngSaveData::EventSaveData().SaveFirstTransition(eventId);
      Tarsk::Navigation::OpenEventTipsDialog(eventId, next);
    }));
  } else {
    onComplete.Call();
  }
  // The player dropped out of an earlier multiplayer live: told once.
  steps.Push(Fenlow::TaskSequence::Task([eventId](Action next) {
    const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
    if (!eventData || !eventData->MultiIsDisconnected) return next.Call();
    // The flag is updated before the dialog is tried, so this does not depend on whether a dialog
    // can be shown.
    eventData->UpdateMultiDisconnectedFlag();
    // Without a dialog nothing would ever close and call next, and the login notice step would
    // never be reached.
    if (!Tarsk::TextDialog::Object()) return next.Call();
    Tarsk::TextDialog::Open(nullptr, "MultiPenaltyWarning", {});
    Tarsk::TextDialog::SetOnClosedOnce([next](Tarsk::DialogResultCode) { next.Call(); });
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (!self) return next.Call();
    self->CheckLoginNotice([next](bool) { next.Call(); });
  }));
  steps.Process();
}

// Works in two stages. If the check pushed another screen, the second stage is skipped and
// onComplete gets true; otherwise FinishUpdateEventLogin runs and onComplete gets false
// afterwards.
void MultiEventTopScene::CheckLoginNotice(System::Action<bool> onComplete) {
  const std::uint32_t eventId = m_MySave.EventId;
  Engine::Ref<MultiEventTopScene> self(this);
  Tarsk::LoginNotice::CheckUpdateEventLogin(SceneType(), eventId, MyInput{eventId, false}, System::Action<bool>([self, onComplete](bool pushed) {
                                              if (pushed || !self) return onComplete.Call(pushed);
                                              Tarsk::LoginNotice::FinishUpdateEventLogin(self.Get(), [onComplete] { onComplete.Call(false); });
                                            }));
}

// Takes back what PostEnterScene installed. Both back actions are bound to this scene and must not
// fire once it is on its way out.
void MultiEventTopScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::BackKeyManager::PopAction(Action::Bind(this, &MultiEventTopScene::OnBackKey));
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

// The header's back button and the back key: an open selection view closes and the scene
// stays; otherwise the scene pops once the wipe is ready. Input waits meanwhile.
void MultiEventTopScene::OnBackKey() {
  const auto lock = Tarsk::InputManager::Lock();
  if (m_SelectionView && m_SelectionView->IsOpen()) {
    if (m_TopView) m_TopView->SetActiveEffect(true);
    m_SelectionView->Close();
    return Tarsk::InputManager::Unlock(lock);
  }
  Engine::Ref<MultiEventTopScene> self(this);
  WipeSystem::PreparePlay(Action([self, lock] {
    // The lock is captured by itself and released before the scene is tested, so input comes back
    // even if the scene is gone when the wipe is ready.
    Tarsk::InputManager::Unlock(lock);
    if (self) self->PopScene();
  }));
}

void MultiEventTopScene::OpenSelection() {
  // While a penalty for an earlier drop-out runs, the penalty dialog shows instead.
  const auto eventData = Tarsk::MngEventData::GetEventData(m_MySave.EventId);
  if (eventData && eventData->IsMultiPenalty()) return OpenPenaltyDialog();
  ShowSelection();
}

void MultiEventTopScene::ShowSelection() {
  if (!m_SelectionView) return;
  // The top's effects are switched off while the selection view lies over them; OnBackKey switches
  // them on again when it closes the view.
  if (m_TopView) m_TopView->SetActiveEffect(false);
  m_SelectionView->UpdateHelperFlag();
  m_SelectionView->Open();
}

void MultiEventTopScene::OpenPenaltyDialog() {
  const auto eventData = Tarsk::MngEventData::GetEventData(m_MySave.EventId);
  if (!eventData) return;
  // The earlier timer is cancelled before its handle is overwritten, because afterwards nothing
  // here could stop it.
  if (m_PenaltyTimer) m_PenaltyTimer->Cancel();
  m_PenaltyTimer = MultiUtil::OpenPenaltyDialog(*eventData);
}

void MultiEventTopScene::OpenShortMessage(const std::string& message) {
  m_LastMessage = message;
  MultiDialogs::OpenShortMessage(shortMessage, message);
}

// False means that the player has already been told: the error dialog is open and its button leads
// to the deck editor. Callers therefore just return. A missing deck is treated like an empty one.
bool MultiEventTopScene::DeckCheck() {
  // The main deck, or the multi event's own deck when no main slot is known.
  auto deck = Tarsk::MngDeckData::GetMainDeckData();
  if (!deck) deck = Tarsk::MngDeckData::MultiEventDeckData();
  if (deck && !deck->IsEmpty()) return true;
  Engine::Ref<MultiEventTopScene> self(this);
  Tarsk::TextDialog::Open(this, "MultiDeckErrorUnorganized", {[self] {
    Tarsk::TextDialog::Close();
    if (self) self->PushDeckEditScene();
  }});
  return false;
}

// Opens the waiting dialog and returns a new attempt, which is never null, even when the dialog
// could not be made. Each try has its own object, so cancelling one does not mark a later one as
// cancelled.
MultiEventTopScene::AttemptPtr MultiEventTopScene::OpenMatingDialog() {
  if (!matchinDialog) {
    matchinDialog = MultiDialogs::Create<MultiEventMatchingDialog>("multi/MultiEventMatchingDialog");
  }
  auto attempt = std::make_shared<Attempt>();
  if (!matchinDialog) return attempt;
  m_MatchingDialogWanted = true;
  Engine::Ref<MultiEventTopScene> owner(this);
  // An attempt that ends before the dialog has finished opening closes it once it has.
  matchinDialog->OnOpenedOnce = [owner] {
    if (owner && !owner->m_MatchingDialogWanted && owner->matchinDialog) owner->matchinDialog->Close();
  };
  matchinDialog->OpenDialog();
  Engine::Ref<MultiEventTopScene> self(this);
  // The dialog is reused, so the cancel handler is replaced each time and marks the attempt that
  // is running now.
  matchinDialog->OnCancel = [self, attempt] {
    if (self) self->OnCancelAttempt(attempt);
  };
  return attempt;
}

void MultiEventTopScene::OnCancelAttempt(const AttemptPtr& attempt) {
  // Marked first, so that a connect, lobby or scene load answer still on its way sees the cancel
  // and stops.
  attempt->cancelled = true;
  if (auto* room = MultiRoomAccess::Current()) {
    // From here on, an answer to the cancelled request can no longer start the handover to the
    // matching scene.
    room->ResetHandlers();
    if (room->InRoom()) {
      room->LeaveRoom();
      room->Disconnect(Multi::DisconnectType::Self);
    } else {
      // Whichever answer comes first ends the attempt.
      auto leave = [] {
        // The room access is looked up again, since it may be gone by the time the answer comes. A
        // join that succeeded after the cancel leaves the room before disconnecting; a failed one
        // has no room to leave.
        auto* r = MultiRoomAccess::Current();
        if (r == nullptr) return;
        if (r->InRoom()) r->LeaveRoom();
        r->Disconnect(Multi::DisconnectType::Self);
        r->ResetHandlers();
      };
      room->handlers.joinedRoom = leave;
      room->handlers.createdRoom = leave;
      room->handlers.joinRoomFailed = leave;
      room->handlers.randomJoinFailed = leave;
      room->handlers.createRoomFailed = leave;
      // If the connection is still being made, nothing is cut here: the Connect callback in
      // StartUpMulti finds the attempt cancelled and disconnects then.
      if (room->IsConnected()) room->Disconnect(Multi::DisconnectType::Self);
    }
  }
  CloseMatchingDialog();
}

// Closing works in two ways. An open dialog closes now. One that is still opening is not closed
// here; only the wanted flag drops, and the OnOpenedOnce handler set in OpenMatingDialog reads it
// and closes the dialog as soon as it is open.
void MultiEventTopScene::CloseMatchingDialog() {
  m_MatchingDialogWanted = false;
  if (matchinDialog && matchinDialog->IsOpened()) matchinDialog->Close();
}

void MultiEventTopScene::SetMatchingMessage(const std::string& text) {
  if (matchinDialog) matchinDialog->SetMessage(text);
}

// Common end of a failed try. textId is a key into the text table, not the text itself. The
// handlers are reset before the disconnect, so a late answer cannot carry the failed try on.
void MultiEventTopScene::FailAttempt(const std::string& textId, bool disconnect, bool closeDialog) {
  OpenShortMessage(TextMstTable::GetText(textId));
  if (auto* room = MultiRoomAccess::Current()) {
    room->ResetHandlers();
    if (disconnect) room->Disconnect(Multi::DisconnectType::Self);
  }
  if (closeDialog) CloseMatchingDialog();
}

// Takes an attempt up to the point where a room can be requested: connect, join the lobby, publish
// the player, load the matching scene, then onComplete. Each answer looks the room access up again
// and tests the scene and the attempt, because either may have changed while waiting. onComplete
// does not run for a failed or cancelled try.
void MultiEventTopScene::StartUpMulti(const AttemptPtr& attempt, LIVE_LEVEL selectingLevel, bool isHelper, System::Action<> onComplete) {
  SetMatchingMessage(TextMstTable::GetText("EventLive__Multi_ConnectingToMatchingServer"));
  MultiUtilScreens::IsPrivateRoom() = false;
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr) return FailAttempt("EventLive__Multi_FailedToJoinRoom", false, true);
  room->ResetHandlers();
  const std::uint64_t userId = Tarsk::MngUserData::UserId();
  const std::string region = Tarsk::ConstMstTable::GetString(Tarsk::ConstId::MULTI_REGION, "");
  Engine::Ref<MultiEventTopScene> self(this);
  room->Connect(userId, region, [self, attempt, selectingLevel, isHelper, onComplete](bool connected) {
    auto* r = MultiRoomAccess::Current();
    if (!self || r == nullptr) return;
    // The cancel is tested before the result, so a try the player has given up ends quietly
    // instead of showing a connection error.
    if (attempt->cancelled) return r->Disconnect(Multi::DisconnectType::Self);
    // A refused connection or authentication never leaves "connecting" on screen.
    if (!connected) return self->FailAttempt("EventLive__Multi_FailedToJoinRoom", true, true);
    // Watches for a lost connection while the lobby is being joined; it is taken off again below,
    // once the player is published.
    r->onDisconnectedOnce = [](Multi::DisconnectType) {
      if (auto* rr = MultiRoomAccess::Current()) rr->OpenDisconnectDialog();
    };
    // Each event has a lobby of its own: id 12 gives "MultiEventLobby_12", so players of different
    // events are not matched with each other.
    const std::string lobby = "MultiEventLobby_" + std::to_string(self->m_MySave.EventId);
    r->JoinLobby(lobby, [self, attempt, selectingLevel, isHelper, onComplete](bool joined) {
      auto* r2 = MultiRoomAccess::Current();
      if (!self || r2 == nullptr) return;
      if (attempt->cancelled) return r2->Disconnect(Multi::DisconnectType::Self);
      if (!joined) return self->FailAttempt("EventLive__Multi_FailedToJoinRoom", true, true);
      // Published before a room is asked for. The level is the highest selected one for a random
      // join, and NONE for a join by room id.
      r2->PublishPlayer(selectingLevel, isHelper, r2->EventCardBonusRate(self->m_MySave.EventId));
      r2->ResetHandlers();
      r2->onDisconnectedOnce = nullptr;
      self->LoadMatchingScene([self, attempt, onComplete] {
        if (!self || attempt->cancelled) return;
        onComplete.Call();
      });
    });
  });
}

void MultiEventTopScene::LoadMatchingScene(System::Action<> onComplete) {
  // The matching scene stays loaded after its first use, so later tries go straight on.
  if (matchingScene) return onComplete.Call();
  Engine::Ref<MultiEventTopScene> self(this);
  ++m_MatchingSceneLoads;
  Tarsk::SceneController::LoadMicroScene<MultiEventMatchingScene>(Tarsk::SceneType::MultiEventMatchingScene,
                                                                  [self, onComplete](MultiEventMatchingScene* scene) {
                                                                    if (!self) return;
                                                                    self->matchingScene = scene;
                                                                    if (scene) scene->sceneObject()->SetActive(false);
                                                                    // Called even when the load gave no scene;
                                                                    // OpenMatchingScene tests for that and fails the
                                                                    // attempt with a message.
                                                                    onComplete.Call();
                                                                  });
}

// The room is joined or made: behind the prepared wipe the matching scene comes in and this
// scene goes; the matching's entry plays the wipe. Input waits until the wipe is ready.
void MultiEventTopScene::OpenMatchingScene(bool isHelper) {
  if (!matchingScene) return FailAttempt("EventLive__Multi_FailedToJoinRoom", true, true);
  Engine::Ref<MultiEventTopScene> self(this);
  matchingScene->OnPop = [self] {
    if (self) self->OnReturnFromMatching();
  };
  const auto lock = Tarsk::InputManager::Lock();
  WipeSystem::PreparePlay(Action([self, isHelper, lock] {
    Tarsk::InputManager::Unlock(lock);
    if (!self || !self->matchingScene) return;
    self->matchingScene->sceneObject()->SetActive(true);
    self->CloseMatchingDialog();
    // Deactivating this scene two steps below cuts the close animation short; the view's OnDisable
    // then finishes it, returning the input lock and hiding the view.
    if (self->m_SelectionView) self->m_SelectionView->Close();
    self->sceneObject()->SetActive(false);
    self->matchingScene->SetInput({isHelper, self->m_MySave.EventId});
    Engine::Ref<MultiEventMatchingScene> scene(self->matchingScene.Get());
    // This scene drives the matching scene's entry itself: the input is set first, then EnterScene
    // runs, and PostEnterScene follows when that has completed.
    self->matchingScene->EnterScene(true, [scene] {
      if (scene) scene->PostEnterScene(true, nullptr);
    });
  }));
}

// Back from the matching (the room is left): behind the prepared wipe this scene comes back,
// the wipe plays, then this scene enters again backward.
void MultiEventTopScene::OnReturnFromMatching() {
  Engine::Ref<MultiEventTopScene> self(this);
  const auto lock = Tarsk::InputManager::Lock();
  WipeSystem::PreparePlay(Action([self, lock] {
    Tarsk::InputManager::Unlock(lock);
    if (!self) return;
    // The matching scene is only hidden, so the next try finds it loaded.
    if (self->matchingScene) self->matchingScene->sceneObject()->SetActive(false);
    self->sceneObject()->SetActive(true);
    WipeSystem::Play(Action([self] {
      if (!self) return;
      // LoadScene is not repeated here, so the event id stays as it was. PostEnterScene does run
      // the productions again, but the selection view stays closed because its input was cleared
      // the first time.
      self->EnterScene(false, [self] {
        if (self) self->PostEnterScene(false, nullptr);
      });
    }));
  }));
}

System::Action<> MultiEventTopScene::HandOver(bool isHelper) {
  Engine::Ref<MultiEventTopScene> self(this);
  return [self, isHelper] {
    if (!self) return;
    // The handlers this scene set end here; from now on the matching scene deals with the room.
    if (auto* r = MultiRoomAccess::Current()) r->ResetHandlers();
    self->OpenMatchingScene(isHelper);
  };
}

System::Action<> MultiEventTopScene::FailOn(const char* textId, bool closeDialog) {
  Engine::Ref<MultiEventTopScene> self(this);
  // The closure keeps the bare pointer, not a copy of the text, so textId must outlive it. String
  // literals, as used by the callers here, do.
  return [self, textId, closeDialog] {
    if (self) self->FailAttempt(textId, true, closeDialog);
  };
}

// ---- public matching ----

void MultiEventTopScene::OnJoinRandomRoom(Multi::LevelMap dic) {
  // The checks that can refuse come before the waiting dialog opens, so a refused tap leaves no
  // dialog behind.
  if (dic.empty()) return OpenShortMessage(TextMstTable::GetText("EventLive__Multi_NotSelectedLevel"));
  if (!DeckCheck()) return;
  auto* room = MultiRoomAccess::Current();
  // Read once and passed through all the retries, so every range is applied to the same power.
  const std::int32_t power = room ? room->DeckPower(m_MySave.EventId) : 0;
  auto attempt = OpenMatingDialog();
  // A player has one published level but may have selected several. The highest one is published
  // and is also used if this player ends up making the room; the filters use the whole map.
  const LIVE_LEVEL maxLevel = Multi::HighestSelected(dic);
  Engine::Ref<MultiEventTopScene> self(this);
  StartUpMulti(attempt, maxLevel, false, [self, attempt, dic, power, maxLevel] {
    if (!self) return;
    self->retryCount = 0;
    self->RandomAttempt(attempt, dic, power, maxLevel);
  });
}

// Tries one matching range per call, with retryCount as the range's index, and calls itself again
// after each failed random join. With 3 ranges, counts 0, 1 and 2 show tries 1, 2 and 3 of 3; the
// fourth call gets an empty filter and makes a room instead.
void MultiEventTopScene::RandomAttempt(const AttemptPtr& attempt, const Multi::LevelMap& dic, std::int32_t power, LIVE_LEVEL maxLevel) {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || attempt->cancelled) return;
  const int maxCount = static_cast<int>(Tarsk::MultieventMatchingrangeMstTable::Items().Count());
  SetMatchingMessage(TextMstTable::GetText("EventLive__Multi_Matching", retryCount + 1, maxCount));
  const std::string filter = Multi::RandomMatchingFilter(retryCount, dic, power);
  const bool first = retryCount == 0;
  Engine::Ref<MultiEventTopScene> self(this);
  // An empty filter on the very first try does not lead to a new room: the join is still sent with
  // it, and a room is made only after at least one failed join.
  if (filter.empty() && !first) {
    // Every range was tried: this player creates the room.
    SetMatchingMessage(TextMstTable::GetText("EventLive__Multi_CreatingRoom"));
    room->ResetHandlers();
    if (!room->CreatePublicRoom(m_MySave.EventId, maxLevel, power, Multi::WaitSecondFor(m_MySave.EventId)))
      return FailAttempt("EventLive__Multi_FailedToCreateRoom", true, true);
    std::vector<LIVE_LEVEL> levels;
    for (const auto& [level, on] : dic)
      if (on) levels.push_back(level);
    MultiEventRoomCreationDialog::StoreSelection(MultiJoinType::NORMAL, levels);
    room->handlers.createdRoom = self->HandOver(false);
    room->handlers.createRoomFailed = self->FailOn("EventLive__Multi_FailedToCreateRoom", false);
    return;
  }
  if (!room->JoinRandomRoom(filter)) return FailAttempt("EventLive__Multi_FailedToJoinRoom", true, first);
  room->handlers.joinedRoom = self->HandOver(false);
  room->handlers.joinRoomFailed = self->FailOn("EventLive__Multi_FailedToJoinRoom", true);
  // Finding no room is an expected result, not an error: the count goes up and the search
  // continues with the next range.
  room->handlers.randomJoinFailed = [self, attempt, dic, power, maxLevel] {
    if (!self) return;
    ++self->retryCount;
    self->RandomAttempt(attempt, dic, power, maxLevel);
  };
}

// ---- helper and private rooms ----

void MultiEventTopScene::OnJoinHelperRoom(LIVE_LEVEL level) {
  if (!DeckCheck()) return;
  auto attempt = OpenMatingDialog();
  Engine::Ref<MultiEventTopScene> self(this);
  StartUpMulti(attempt, level, true, [self, attempt, level] {
    if (!self) return;
    MultiEventRoomCreationDialog::StoreSelection(MultiJoinType::HELPER, {level});
    // The search starts at NORMAL and climbs to the level the player chose.
    self->HelperMatch(attempt, LIVE_LEVEL::NORMAL, level);
  });
}

// Asks for one level at a time and moves up by one after each failed join. With a chosen level two
// above NORMAL, three requests go out before the player is told that no room was found. The step
// adds 1 to the enum's number, so the levels must keep consecutive values.
void MultiEventTopScene::HelperMatch(const AttemptPtr& attempt, LIVE_LEVEL current, LIVE_LEVEL maxLevel) {
  auto* room = MultiRoomAccess::Current();
  if (room == nullptr || attempt->cancelled) return;
  SetMatchingMessage(TextMstTable::GetText("EventLive__Multi_Matching", static_cast<int>(current), static_cast<int>(maxLevel)));
  Engine::Ref<MultiEventTopScene> self(this);
  room->handlers.joinedRoom = self->HandOver(true);
  room->handlers.joinRoomFailed = self->FailOn("EventLive__Multi_FailedToJoinRoom", true);
  room->handlers.randomJoinFailed = [self, attempt, current, maxLevel] {
    if (!self) return;
    // The comparison also holds when the chosen level lies below NORMAL, so the search then ends
    // after its first miss instead of climbing without a limit.
    if (static_cast<int>(current) >= static_cast<int>(maxLevel))
      return self->FailAttempt("EventLive__Multi_NotFoundHelperRoom", true, true);
    self->HelperMatch(attempt, static_cast<LIVE_LEVEL>(static_cast<int>(current) + 1), maxLevel);
  };
  if (!room->JoinRandomRoom(Multi::HelperMatchingFilter(current))) OpenShortMessage(TextMstTable::GetText("EventLive__Multi_FailedToJoinRoom"));
}

void MultiEventTopScene::OnJoinPrivateRoom(std::string roomId) {
  if (!DeckCheck()) return;
  auto attempt = OpenMatingDialog();
  Engine::Ref<MultiEventTopScene> self(this);
  // A player who enters by room id picks no level, so NONE is published.
  StartUpMulti(attempt, LIVE_LEVEL::NONE, false, [self, attempt, roomId] {
    auto* room = MultiRoomAccess::Current();
    if (!self || room == nullptr) return;
    // Set only at this point because StartUpMulti clears the flag; set any earlier it would be
    // lost. It is put back when the request cannot be sent.
    MultiUtilScreens::IsPrivateRoom() = true;
    self->SetMatchingMessage(TextMstTable::GetText("EventLive__Multi_JoiningRoom"));
    if (!room->JoinPrivateRoom(roomId)) {
      MultiUtilScreens::IsPrivateRoom() = false;
      return self->OpenShortMessage(TextMstTable::GetText("EventLive__Multi_FailedToJoinRoom"));
    }
    room->handlers.joinedRoom = self->HandOver(false);
    // Here a failed join is reported as a room that was not found, since the player entered a
    // specific id.
    room->handlers.joinRoomFailed = self->FailOn("EventLive__Multi_NotFoundRoom", true);
  });
}

void MultiEventTopScene::OnCreatePrivateRoom(LIVE_LEVEL level) {
  if (!DeckCheck()) return;
  auto attempt = OpenMatingDialog();
  Engine::Ref<MultiEventTopScene> self(this);
  StartUpMulti(attempt, level, false, [self, attempt, level] {
    auto* room = MultiRoomAccess::Current();
    if (!self || room == nullptr) return;
    MultiUtilScreens::IsPrivateRoom() = true;
    self->SetMatchingMessage(TextMstTable::GetText("EventLive__Multi_CreatingRoom"));
    if (!room->CreatePrivateRoom(self->m_MySave.EventId, level)) {
      MultiUtilScreens::IsPrivateRoom() = false;
      return self->OpenShortMessage(TextMstTable::GetText("EventLive__Multi_FailedToCreateRoom"));
    }
    // Remembered only after the request was accepted, so a request that could not be sent leaves
    // the stored selection as it was.
    MultiEventRoomCreationDialog::StoreSelection(MultiJoinType::PRIVATE, {level});
    room->handlers.createdRoom = self->HandOver(false);
    room->handlers.createRoomFailed = self->FailOn("EventLive__Multi_FailedToCreateRoom", true);
  });
}

// The fields listed for both components are ones that no method here assigns. The dialogs, the
// blur material and the matching scene are made or loaded on demand and are not in the lists.
LUMEVA_COMPONENT_DEFINE(MultiSelectionView, "Lumeva.MultiSelectionView", joinBottomButtonEvent, helperBottomButtonEvent,
                        roomCreateBottomButtonEvent, joinRoomBottomButtonEvent, bgBlurButtonEvent, lpCostText, m_HelperDisableObj,
                        lPStaminaBoostButtonButtonEvent, multiSelectionInOutAnimatorsController, bgBlurStaticBluredScreen);
LUMEVA_COMPONENT_DEFINE(MultiEventTopScene, "Lumeva.MultiEventTopScene", m_TopView, m_SelectionView, m_BonusDetailDialog,
                        m_OpeningRootTransform);

}  // namespace Lumeva
