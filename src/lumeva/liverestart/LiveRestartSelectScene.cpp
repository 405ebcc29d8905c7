/*
 * Runs the choices offered after a live's result. ReloadScene copies the incoming or saved record
 * into m_MySave, refreshes the event when the result has one, and lets BuildContent pick a mode
 * and wire the dialog or panel. PostEnterScene and PreExitScene then bring the choices in and out,
 * pairing the back key action between them. The choice handlers read m_MySave, so it has to be
 * filled before they can run. A replay goes from Replay through the server's answer to
 * ChangeToLive, then to the relay scene, which pushes the live itself. m_Lock covers both waits of
 * that path and also marks a replay as under way.
 */
#include "lumeva/liverestart/LiveRestartSelectScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/event/EventRankingScene.h"
#include "lumeva/event/EventSelectScene.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "lumeva/musicselect/MusicSelectScene.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/music/LumevaMusicUtil.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

namespace {

// The player's lives and songs as the live and music managers hold them.
class ManagerLives final : public IPlayerLivesPort {
 public:
  const Tarsk::LiveData* GetLiveData(std::uint32_t liveId) const override {
    const auto live = Tarsk::MngLiveData::GetLiveData(liveId);
    // The local share ends on return, so the raw pointer is good only while another owner keeps
    // the live. An id that yields no live gives null.
    return live.get();
  }
  std::vector<const Tarsk::LiveData*> LiveDataList() const override {
    std::vector<const Tarsk::LiveData*> lives;
    for (const auto& live : Tarsk::MngLiveData::LiveDataList()) lives.push_back(live.get());
    return lives;
  }
  std::shared_ptr<const Tarsk::MusicData> GetMusicData(std::uint32_t musicId) const override {
    return Tarsk::MngMusicData::GetMusicData(musicId);
  }
};

}  // namespace

std::pair<std::shared_ptr<const Tarsk::MusicData>, Tarsk::LIVE_LEVEL> LiveRestartSelectScene::DrawRecommendation(
    std::uint32_t recommendId, Tarsk::LIVE_LEVEL level, const LumevaMusicUtil::Draw& draw) {
  // The adapter holds no state and lives only for this call. The returned song is a shared
  // pointer, so it outlives the adapter.
  const ManagerLives lives;
  return LumevaMusicUtil::RecommendMusic(lives, recommendId, level, draw);
}

// The redirect is tested first, so even a COOP result goes to the event when its song now belongs
// to the running one. Example: live 11 played outside any event, with event 7 now in session and
// listing live 11, gives EventLiveRedirect. The same live played in event 7 while that event has
// not ended gives RestartDialog.
LiveRestartSelectScene::Mode LiveRestartSelectScene::ChooseMode(const LiveResults& result) {
  const auto available = Tarsk::MngEventData::FindAvailableEventData();
  // A result without an event counts as over. The null test comes first because the id is read
  // through the pointer.
  const bool resultEventOver = !result.eventData || Tarsk::MngEventData::IsEnded(result.eventData->EventId());
  if (available && resultEventOver && available->IsInSession() && result.live && LiveRestartDialog::IsEventLiveOf(*available, result.live->LiveId()))
    return Mode::EventLiveRedirect;
  if (result.liveType == Tarsk::LIVE_TYPE::COOP) return Mode::Multi;
  return Mode::RestartDialog;
}

// Finds the first point row strictly above the points held; a row equal to them counts as reached.
// With 3000 held and rows of 1000, 3000 and 6000, the row of 6000 is taken and 3000 remain. The
// loop stops at the first match, so that row is the nearest reward only if the list runs in
// ascending amounts.
MultiRestart::Progress LiveRestartSelectScene::MultiProgress(const LiveResults& result) {
  MultiRestart::Progress progress;
  progress.eventId = result.eventData ? result.eventData->EventId() : result.liveTypeValue;
  progress.rank = static_cast<std::int32_t>(result.result.EventPointRank);
  progress.nextRankPoint = static_cast<std::int64_t>(result.result.NextEventRewardRankPoint);
  // Stays -1 when there is no event or no row above the points held. The loop stores at least 1,
  // so the two cases cannot be confused.
  progress.nextRewardRemain = -1;
  if (!result.eventData) return progress;
  const auto points = result.eventData->IsInSession() ? result.eventData->CreateAvailableEventPointMstList()
                                                      : result.eventData->EventPointMstList();
  const auto have = static_cast<std::int64_t>(result.eventData->EventPointAmount());
  for (const auto& row : points)
    if (row && static_cast<std::int64_t>(row->Amount()) > have) {
      progress.nextRewardRemain = std::max<std::int64_t>(0, static_cast<std::int64_t>(row->Amount()) - have);
      progress.nextRewardId = row->MasterEventPointRewardId();
      break;
    }
  return progress;
}

// The server and fade callbacks do nothing to a screen that is gone, so a lock still held has to
// be given back here.
void LiveRestartSelectScene::DoOnDestroy() {
  ReleaseLock();
  // PreExitScene clears the flag when it pops the action, so this pops only for a screen destroyed
  // without that exit.
  if (m_BackKeyPushed) Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveRestartSelectScene::OnClickBackKey));
  // A newer screen may already have set itself as the instance in DoAwake; its entry must not be
  // wiped by the older one's end.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

// May be called repeatedly: the reset turns a second call into a no-op, and it also lets Replay
// run again, since Replay refuses while m_Lock is set.
void LiveRestartSelectScene::ReleaseLock() {
  if (!m_Lock) return;
  Tarsk::InputManager::Unlock(m_Lock);
  m_Lock.reset();
}

void LiveRestartSelectScene::OpenShortMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
}

// LoadScene forwards here too, so first entry and return share this path. onComplete is called on
// every branch, including a failed event request and a screen destroyed while waiting.
void LiveRestartSelectScene::ReloadScene(bool isForward, Action onComplete) {
  // The choices come in with the header once the screen has entered.
  if (canvasGroup) canvasGroup->setAlpha(0.0f);
  if (blur) blur->sceneObject()->SetActive(true);
  const std::any& record = isForward ? InputData() : SaveData();
  // The pointer form of any_cast gives null for an empty or foreign record, in which case m_MySave
  // keeps what it had.
  if (const auto* r = std::any_cast<MyInput>(&record)) m_MySave = *r;
  const auto& result = m_MySave.Result;
  Engine::Ref<LiveRestartSelectScene> self(this);
  Action build([self, isForward, onComplete] {
    if (!self) return onComplete.Call();
    // A still capture of the result below: the frame of the canvas's camera, or the screen as
    // last drawn where the canvases have none (the client's camera carries no main tag).
    if (isForward && self->blur) self->blur->Capture();
    self->BuildContent();
    onComplete.Call();
  });
  const bool refreshEvent = (Tarsk::LiveTypeExtensions::IsEventPlay(result.liveType) ||
                             Tarsk::LiveTypeExtensions::IsMultiPlay(result.liveType)) &&
                            result.eventData;
  if (!refreshEvent) return build.Call();
  // The event's standing as the server has it now; the screen is built either way.
  Tarsk::MngEventData::SendGetEvent(
      result.eventData->EventId(), Action([self, build] {
        // Replaced only when the manager knows the event, so the result never loses the data it
        // came with. This runs before build because ChooseMode and the standing read it.
        if (self && self->m_MySave.Result.eventData)
          if (auto now = Tarsk::MngEventData::GetEventData(self->m_MySave.Result.eventData->EventId())) self->m_MySave.Result.eventData = now;
        build.Call();
      }),
      System::Action<Tarsk::RESULT_CODE>([build](Tarsk::RESULT_CODE) { build.Call(); }));
}

// Names the live as it was played, with the result's own type and value; live id 0 stands for a
// result without a live.
std::any LiveRestartSelectScene::EventLiveInput(std::uint32_t recommendId) const {
  const auto& r = m_MySave.Result;
  return MusicSelectScene::CreateEventLiveInputData(r.liveType, r.liveTypeValue, r.live ? r.live->LiveId() : 0, r.level, false,
                                                    Tarsk::LIVE_MODE::FREE, recommendId);
}

void LiveRestartSelectScene::BuildContent() {
  const auto& result = m_MySave.Result;
  m_Mode = ChooseMode(result);
  // Both objects are set on every build, so at most one of them shows, and neither does during the
  // redirect.
  if (liveRestart) liveRestart->sceneObject()->SetActive(m_Mode == Mode::RestartDialog);
  if (multiRestart) multiRestart->SetActive(m_Mode == Mode::Multi);
  Engine::Ref<LiveRestartSelectScene> self(this);
  switch (m_Mode) {
    case Mode::EventLiveRedirect: {
      // The song is now a live of the running event: its music selection, for that event. The
      // result's own live type and value name the live as it was played (outside any event, or
      // in an event now ended), which would open a selection of no event; the selection is
      // opened as an event live of the running event instead.
      const auto event = Tarsk::MngEventData::FindAvailableEventData();
      const std::uint32_t eventId = event ? event->EventId() : 0;
      const std::uint32_t liveId = result.live ? result.live->LiveId() : 0;
      const auto level = result.level;
      Tarsk::TextDialog::Create(this, "StartEventLive", {});
      // The ids and level are captured by value because this runs only when the player closes the
      // message, long after BuildContent has returned. The handler is set before Open so that no
      // close can come ahead of it.
      Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self, eventId, liveId, level](Tarsk::DialogResultCode) {
        if (!self) return;
        self->CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene,
                                   MusicSelectScene::CreateEventLiveInputData(Tarsk::LIVE_TYPE::EVENT, eventId, liveId, level, false,
                                                                              Tarsk::LIVE_MODE::FREE, 0));
      }));
      Tarsk::TextDialog::Open();
      return;
    }
    case Mode::Multi: {
      // A panel already made is kept, so building again does not stack a second one.
      if (m_MultiPanel) return;
      auto* parent = multiRestart ? multiRestart->transform() : transform();
      Engine::SceneObject* o = nullptr;
      // An exception, a missing template and a template without the MultiRestart component all end
      // the same way: panel is null and the player is taken to the music selection instead of an
      // empty screen.
      try {
        const auto panelTemplate = Engine::SceneTemplate::Load("multi/MultiRestart");
        o = panelTemplate ? panelTemplate->Instantiate(parent) : nullptr;
      } catch (const std::exception& e) {
        Engine::Log::Error(std::string("LiveRestartSelectScene: the play-again panel: ") + e.what());
      }
      auto* panel = o ? o->GetComponent<MultiRestart>() : nullptr;
      if (!panel) return ToMusicSelect();
      m_MultiPanel = o;
      panel->OnChengeScene = [self] {
        if (self) self->sceneObject()->SetActive(false);
      };
      panel->Initialize(MultiProgress(result));
      return;
    }
    case Mode::RestartDialog:
      break;
  }
  if (!liveRestart) return;
  liveRestart->Initialize(result, m_MySave.RecommendData, m_MySave.RecommendLevel);
  // Each handler holds a Ref instead of a bare this and tests it, since the dialog may call back
  // after the screen has been destroyed.
  liveRestart->OnMusicSelect = Action([self] {
    if (self) self->ToMusicSelect();
  });
  liveRestart->OnReplay = Action([self] {
    if (self) self->Replay();
  });
  liveRestart->OnRecommendPlay = Action([self] {
    if (self) self->PlayRecommend();
  });
  // Hides the still and the choices while the skip is under way. OnSkipFailed has to show exactly
  // the same two objects again, so a change to one handler belongs in the other.
  liveRestart->OnSkip = Action([self] {
    if (!self) return;
    if (self->blur) self->blur->sceneObject()->SetActive(false);
    if (self->liveRestart) self->liveRestart->sceneObject()->SetActive(false);
  });
  liveRestart->OnSkipFailed = Action([self] {
    if (!self) return;
    if (self->blur) self->blur->sceneObject()->SetActive(true);
    if (self->liveRestart) self->liveRestart->sceneObject()->SetActive(true);
  });
  liveRestart->OnSkiped = Action([self] {
    if (self) self->CleanPushSceneSingle(Tarsk::SceneType::LiveResultScene);
  });
  liveRestart->OnEventTop = System::Action<const Tarsk::EventData&>([self](const Tarsk::EventData& event) {
    if (self) self->ToEventTop(event);
  });
  liveRestart->OnEventRanking = System::Action<std::uint32_t>([self](std::uint32_t eventId) {
    if (self) self->ToEventRanking(eventId);
  });
}

// Reads the live type from m_MySave, so it gives the right header only after ReloadScene has taken
// over the record.
void LiveRestartSelectScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(false, "GuestSelect", false, Tarsk::LiveTypeExtensions::IsSinglePlay(m_MySave.Result.liveType),
                                    false, false, Tarsk::SceneType::SizeOf);
  // The title row is set up but not shown: the choices stand under the header alone.
  Tarsk::MainHeader::SetTitleActive(false);
}

// In: the wipe opens, then the header and the choices come in together.
void LiveRestartSelectScene::PostEnterScene(bool isForward, Action onComplete) {
  // The flag keeps the action from being pushed twice if the screen enters again without having
  // left.
  if (!m_BackKeyPushed) {
    m_BackKeyPushed = true;
    Tarsk::BackKeyManager::PushAction(Action::Bind(this, &LiveRestartSelectScene::OnClickBackKey), false);
  }
  WipeSystem::Play(nullptr);
  // Two ends are awaited, the header's and the animator's; the wipe is not counted. The counter is
  // shared because both copies of the callback must lower the same number after this function has
  // returned.
  auto pending = std::make_shared<int>(2);
  Action one([pending, onComplete] {
    if (--*pending == 0) onComplete.Call();
  });
  SetMainHeader();
  Tarsk::MainHeader::PlayEnter(isForward, one);
  // Undoes the zero alpha of ReloadScene right before the entry animation starts, so the choices
  // are not seen standing still beforehand.
  if (canvasGroup) canvasGroup->setAlpha(1.0f);
  if (animator) animator->Play(0, one);
  else one.Call();
}

// Out: the header leaves while (going forward) the wipe closes over the screen.
void LiveRestartSelectScene::PreExitScene(bool isForward, Action onComplete) {
  if (m_BackKeyPushed) {
    m_BackKeyPushed = false;
    Tarsk::BackKeyManager::PopAction(Action::Bind(this, &LiveRestartSelectScene::OnClickBackKey));
  }
  Engine::Ref<LiveRestartSelectScene> self(this);
  // Going forward waits for the header and the wipe, going back for the header alone. A count of 2
  // on the way back would never reach zero, as no wipe is started then.
  auto pending = std::make_shared<int>(isForward ? 2 : 1);
  Action one([self, pending, onComplete] {
    if (--*pending != 0) return;
    // The still goes only after the last awaited animation, so the screen below is not uncovered
    // early. onComplete follows even if this screen is gone.
    if (self && self->blur) self->blur->sceneObject()->SetActive(false);
    onComplete.Call();
  });
  Tarsk::MainHeader::PlayExit(isForward, one);
  if (isForward) WipeSystem::PreparePlay(1, one);
}

void LiveRestartSelectScene::PlayLeave() {
  if (animator) animator->Play(1);
}

// --- the choices -----------------------------------------------------------------------------

void LiveRestartSelectScene::OnClickBackKey() { CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene); }

void LiveRestartSelectScene::ToMusicSelect() {
  Tarsk::NoticeManager::Clear();
  PlayLeave();
  CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene, EventLiveInput(Tarsk::MngLiveData::RecommendId()));
}

void LiveRestartSelectScene::PlayRecommend() {
  const auto& r = m_MySave.Result;
  // A default live id of 0 means the song has no live to start, so the press is ignored.
  if (!m_MySave.RecommendData || m_MySave.RecommendData->DefaultLiveId() == 0) return;
  Tarsk::NoticeManager::Clear();
  // The recommended live is played under the type and value of the live just finished, at the
  // level drawn with the recommendation.
  PushSceneAdditive(Tarsk::SceneType::LiveGuestSelectScene,
                    DeckConfirmScene::CreateInput(r.liveType, m_MySave.RecommendData->DefaultLiveId(), m_MySave.RecommendLevel,
                                                  r.liveTypeValue, nullptr, r.recommendId, false, false));
}

void LiveRestartSelectScene::ToEventTop(const Tarsk::EventData& event) {
  Tarsk::NoticeManager::Clear();
  // The whole screen waits under black until the event top takes over.
  auto lock = Tarsk::InputManager::Lock();
  // The event is the caller's reference and may be gone when the fade ends, so the callback keeps
  // its own copy.
  auto chosen = std::make_shared<Tarsk::EventData>(event);
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([lock, chosen] {
    Tarsk::InputManager::Unlock(lock);
    EventSelectScene::ChangeScene(*chosen);
  }));
}

void LiveRestartSelectScene::ToEventRanking(std::uint32_t eventId) {
  PushSceneAdditive(Tarsk::SceneType::EventRankingScene, EventRankingScene::MyInput(eventId, Tarsk::RANKING_TYPE::POINT));
}

// Checks the cost, picks the live row, sends the start and leaves the rest to the answer. Each
// early return comes before the lock is taken, so none of them can leave input blocked.
void LiveRestartSelectScene::Replay() {
  const auto& r = m_MySave.Result;
  // A held lock means a start or a loading is already under way; a second press is dropped instead
  // of sending another start.
  if (!r.live || m_Lock) return;
  Tarsk::NoticeManager::Clear();
  std::int32_t stamina = 1;
  if (LiveRestartDialog::UsesEventBoost(r)) {
    // The row's Icon is the price in event stamina, while the chosen boost is what gets sent.
    // Holding 1 against a price of 2 shows the shortage message, and a boost without a row is
    // treated the same way.
    const auto row = Tarsk::LiveBoostMstTable::Get(LiveUtils::SelectEventStaminaBoost);
    if (!row || r.eventData->EventStaminaAmount() < row->Icon())
      return OpenShortMessage(Tarsk::TextMstTable::GetText("Common_ContinueSpiritShortageShortMessage"));
    stamina = LiveUtils::SelectEventStaminaBoost;
  } else {
    const auto use = Tarsk::StaminaUtils::UseStaminaValue(r.liveType, r.eventData.get(), r.live->IsCampaign());
    if (use.lack) return StaminaChargeScene::OpenChargeDialog(nullptr, false);
    // This is the multiplier, not the stamina spent: a live costing 10 at boost 3 takes 30, yet 3
    // is sent.
    stamina = use.boost;
  }
  // The first live row of the played song.
  std::shared_ptr<Tarsk::LiveData> live;
  // The match is by song, so the live started can have another id than the one played, for
  // instance when the played one was an event's row.
  for (const auto& row : Tarsk::LiveMstTable::Items())
    if (row->MasterMusicId() == r.live->MusicId()) {
      live = Tarsk::MngLiveData::GetLiveData(row->Id());
      break;
    }
  // Covers both a song without a row and a row the live manager has no data for.
  if (!live) live = r.live;
  LiveScene::MyInput input;
  input.LiveType = r.liveType;
  input.LiveTypeValue = r.liveTypeValue;
  input.LiveId = live->LiveId();
  input.LiveLevel = r.level;
  input.Stamina = stamina;
  input.DeckSlot = r.deck_slot;
  input.AutoPlay = false;
  input.BluetoothAudio = r.bluetoothAudio;
  input.Guest = r.guest;
  input.RecommendId = r.recommendId;
  input.UseStarAssist = false;
  Tarsk::Loader::SetIsStopUpdate(false);
  m_Lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<LiveRestartSelectScene> self(this);
  // The guest id is 0 without a guest, and the recommend id travels only as a yes or no; its value
  // stays in the input for the live.
  Tarsk::MngLiveData::SendLiveStart(
      input.LiveId, input.LiveLevel, input.Stamina, input.DeckSlot, input.AutoPlay, input.LiveTypeValue,
      input.Guest ? input.Guest->UserId() : 0, input.RecommendId != 0,
      Action([self, input, live] {
        if (!self) return;
        self->ReleaseLock();
        // The event can end while the request is on its way, so an accepted start is still checked
        // against the session before any loading begins.
        if (Tarsk::LiveTypeExtensions::IsEventPlay(input.LiveType) && !Tarsk::MngEventData::IsInSession(input.LiveTypeValue)) {
          Tarsk::TextDialog::Create(self.Get(), "Event_ErrorNotSession", {});
          Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
            if (self) self->PopToHomeSceneSingle();
          }));
          Tarsk::TextDialog::Open();
          return;
        }
        self->ChangeToLive(input);
      }),
      System::Action<Tarsk::RESULT_CODE>([self](Tarsk::RESULT_CODE code) {
        if (!self) return;
        // The screen stays usable; the transport has told the player about other codes.
        self->ReleaseLock();
        // Only a closed event sends the player home; after other codes this screen stays the
        // current one.
        if (code != Tarsk::RESULT_CODE::ERROR_EVENT_CLOSED) return;
        Tarsk::TextDialog::Create(self.Get(), "Event_ErrorEnded", {});
        Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
          if (self) self->PopToHomeSceneSingle();
        }));
        Tarsk::TextDialog::Open();
      }));
  PlayLeave();
}

void LiveRestartSelectScene::ChangeToLive(const LiveScene::MyInput& input) {
  const auto live = Tarsk::MngLiveData::GetLiveData(input.LiveId);
  Tarsk::Loader::SetIsStopUpdate(false);
  // Any earlier lock is given back before a new one is stored, since overwriting the handle would
  // lose the means to release it.
  ReleaseLock();
  m_Lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<LiveRestartSelectScene> self(this);
  // Under black the loading card comes up; it shows as the black goes.
  Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([self, input, live] {
    // The card is opened before the fade in, so the old screen is not seen between the two. The
    // test of self comes after the fade in, so the black lifts even if this screen is gone.
    LiveLoadingScene::Load(input.LiveType, live, input.LiveLevel, Action([self, input] {
                             LiveLoadingScene::Open();
                             Tarsk::SoundManager::StopBgm();
                             LiveLoadingScene::PlayPrepare(nullptr);
                             Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::Black, nullptr);
                             if (!self) return;
                             self->ReleaseLock();
                             // The clean push drops the finished result and this screen from the
                             // stack; the relay then pushes the live with the same input.
                             self->CleanPushSceneSingle(Tarsk::SceneType::LiveRestartScene, input);
                           }));
  }));
}

LUMEVA_COMPONENT_DEFINE(LiveRestartSelectScene, "Lumeva.LiveRestartSelectScene", animator, blur, canvasGroup, liveRestart,
                        multiRestart);

// --- the relay -------------------------------------------------------------------------------

void LiveRestartScene::PostEnterScene(bool, Action onComplete) {
  // The relay's own entry is reported complete before the next push is asked for.
  onComplete.Call();
  // The cast gives null when the relay was opened without a live input, and the push below then
  // takes over.
  if (const auto* input = std::any_cast<LiveScene::MyInput>(&InputData())) return PushSceneSingle(Tarsk::SceneType::LiveScene, *input);
  // Nothing to play: the music selection.
  CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene);
}

LUMEVA_COMPONENT_DEFINE(LiveRestartScene, "Lumeva.LiveRestartScene");

}  // namespace Lumeva
