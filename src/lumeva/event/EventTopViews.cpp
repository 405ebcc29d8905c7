/*
 * Builds and drives the contents of an event top screen. The controller picks a view for the
 * event's type; the view fills its panels, loads artwork and banners in parallel, and binds the
 * buttons when those loads are done. After entry, PostEnter plays the first-visit tips and the
 * member choice, relying on the event and the first-visit flag that Open stored, so Open must run
 * first. The button panel handles simple jumps itself and passes the other clicks to actions the
 * view supplies. Asynchronous callbacks check their references again and still report completion,
 * since the scene's flow waits on them.
 */
#include "lumeva/event/EventTopViews.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/event/EventRankingScene.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/event/EventUtil.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "lumeva/musicselect/LiveSelectSceneUtility.h"
#include "lumeva/story/StoryChapterListScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventCardBonusTables.h"
#include "tarsk/mst/events/EventRankingTables.h"
#include "tarsk/mst/events/StarEventTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

namespace {

// A layout may leave a button out; it then simply gets no handler, and callers need no check of
// their own.
void TopViewButton(Tarsk::ButtonEvent* button, System::Action<> onClick) {
  if (button) button->SetOnClick(std::move(onClick));
}

// Sets the grey look and the input state together, so a button cannot look usable while it ignores
// presses, or the reverse.
void TopViewUsable(Tarsk::ButtonEvent* button, bool usable) {
  if (!button) return;
  button->SetGrayout(!usable);
  button->SetEnable(usable);
}

}  // namespace

// ---- button panel ----

bool EventTopButtons::HasCardBonus(const Tarsk::EventData& eventData) {
  const std::uint32_t id = eventData.EventId();
  // Star events keep their bonus rows in a table of their own; every other type is looked up in
  // the common one. One row with the event's id is enough.
  if (eventData.EventType() == Tarsk::EVENT_TYPE::STAR) {
    const auto& rows = Tarsk::StarEventCardBonusMstTable::Items();
    return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r->MasterEventId() == id; });
  }
  const auto& rows = Tarsk::EventCardBonusMstTable::Items();
  return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r->MasterEventId() == id; });
}

void EventTopButtons::OpenEventStory(const Tarsk::EventData& eventData) {
  const auto story = Tarsk::StoryMstTable::Get(eventData.MasterStoryId());
  // The chapter list opens on the event's own group and tab, focused on its story.
  if (story && Tarsk::IGameMstExtensions::IsAvailable(*story))
    return Event::PushEventScreen(Tarsk::SceneType::StoryChapterListScene,
                                  StoryChapterListScene::CreateInput(story->MasterGroupId(), Tarsk::ChapterType::Story, story->Id(), 0));
  // Reached when the event has no story row or its story is not available yet; the story top then
  // opens with an empty input.
  Event::PushEventScreen(Tarsk::SceneType::StoryTopScene, {});
}

// Handlers capture the event id by value and the panel or event by a reference that is tested on
// the click, so a late press on a closed screen does nothing.
void EventTopButtons::Setup(const std::shared_ptr<Tarsk::EventData>& eventData) {
  if (!eventData) return;
  const std::uint32_t eventId = eventData->EventId();
  const bool aggregating = eventData->IsAgreegating();
  const bool resultPeriod = eventData->IsInResultSession();
  Engine::Ref<EventTopButtons> self(this);
  TopViewButton(m_RuleTipsButton.Get(), System::Action<>([eventId] { Tarsk::Navigation::OpenEventTipsDialog(eventId, nullptr); }));
  TopViewButton(m_RewardDetailButton.Get(), System::Action<>([eventId] { Event::OpenEventRewards(eventId); }));
  TopViewButton(m_PointRankingButton.Get(), System::Action<>([eventId] {
                  Event::PushEventScreen(Tarsk::SceneType::EventRankingScene, EventRankingScene::MyInput(eventId, Tarsk::RANKING_TYPE::POINT));
                }));
  TopViewButton(m_FavoriteRankingButton.Get(), System::Action<>([eventId] {
                  Event::PushEventScreen(Tarsk::SceneType::EventRankingScene, EventRankingScene::MyInput(eventId, Tarsk::RANKING_TYPE::MEMBER));
                }));
  // The member ranking exists only for events that rank members.
  if (m_FavoriteRankingButton) m_FavoriteRankingButton->sceneObject()->SetActive(eventData->IsInEmotionalRanking());
  // While results are being aggregated both rankings are greyed out and disabled; rules and
  // rewards stay open.
  TopViewUsable(m_PointRankingButton.Get(), !aggregating);
  TopViewUsable(m_FavoriteRankingButton.Get(), !aggregating);
  if (m_BonusDetailButton) {
    // The button disappears for events without a bonus row, rather than being greyed out.
    m_BonusDetailButton->sceneObject()->SetActive(HasCardBonus(*eventData));
    // The action is read at the time of the click, not copied now. That is why the view can assign
    // it after Setup has returned.
    m_BonusDetailButton->SetOnClick(System::Action<>([self] {
      if (self) self->OnClickBonusDetailButton.Call();
    }));
  }
  // Held weakly so that the button does not keep the event alive; once the event object has been
  // dropped, the click is ignored.
  std::weak_ptr<Tarsk::EventData> weak = eventData;
  TopViewButton(m_StoryButton.Get(), System::Action<>([weak] {
                  if (auto e = weak.lock()) OpenEventStory(*e);
                }));
  TopViewButton(m_ToEventLiveButton.Get(), System::Action<>([self] {
                  if (self) self->OnClickToEventLiveButton.Call();
                }));
  // In the result period the event can no longer be played: both live buttons are disabled and the
  // effects around them are hidden.
  TopViewUsable(m_ToEventLiveButton.Get(), !resultPeriod);
  for (auto& effect : m_EffectObject)
    if (effect) effect->SetActive(!resultPeriod);
  TopViewButton(m_ToGeneralLiveButton.Get(), System::Action<>([self] {
                  if (self) self->OnClickToGeneralLiveButton.Call();
                }));
  TopViewUsable(m_ToGeneralLiveButton.Get(), !resultPeriod);
  TopViewButton(m_MissionButton.Get(), System::Action<>([self] {
                  if (self) self->OnClickMissionButton.Call();
                }));
  // The first state of the badge comes from the same check that runs after the mission screen
  // closes, so the two cannot differ.
  OnClosedMission(*eventData);
}

// Works out the badge anew from the event passed in, so it also goes out once no completed mission
// is left.
void EventTopButtons::OnClosedMission(const Tarsk::EventData& eventData) {
  if (m_MissionBadge) m_MissionBadge->SetActive(Scripts::Event::EventUtil::IsExistMissionComplete(eventData));
}

// ---- background ----

void EventTopBackground::SetBg(const Tarsk::EventData& eventData, System::Action<> onComplete) {
  Engine::Ref<EventTopBackground> self(this);
  // Completion is reported even when the component or its image has gone, because the view's setup
  // waits for it.
  Tarsk::EventLoader::LoadTopBackground(this, eventData.EventId(), Tarsk::SpriteCallback([self, onComplete](Engine::Sprite* sprite) {
                                          if (self && self->m_BgImage) self->m_BgImage->setSprite(sprite);
                                          onComplete.Call();
                                        }));
}

// Prefers the event's effect template and falls back to the plain background when there is none or
// the root has gone. Every path through the callback ends in onComplete, directly or through
// SetBg.
void EventTopBackground::MakeBackdrop(const Engine::Component* owner, const std::shared_ptr<Tarsk::EventData>& eventData,
                                      EventTopBackground* plain, Engine::Transform* root, System::Action<Engine::SceneObject*> onMade,
                                      System::Action<> onComplete) {
  if (!owner || !eventData) return onComplete.Call();
  // Hidden before the load starts, so that the plain picture does not show first and then give way
  // to the effect.
  if (plain) plain->sceneObject()->SetActive(false);
  Engine::Ref<EventTopBackground> plainRef(plain);
  Engine::Ref<Engine::Transform> rootRef(root);
  // The callback holds its own share of the event, since SetBg needs it after a load of unknown
  // length.
  const std::shared_ptr<Tarsk::EventData> event = eventData;
  Tarsk::EventLoader::LoadTopBgEffect(owner, eventData->EventId(),
                                      Tarsk::TemplateCallback([plainRef, rootRef, event, onMade, onComplete](Engine::SceneTemplate* effect) {
                                        if (effect && rootRef) {
                                          auto* made = effect->Instantiate(rootRef.Get());
                                          // Handed over before the picture is loaded, so the
                                          // caller already holds the object when onComplete
                                          // arrives.
                                          onMade.Call(made);
                                          // The effect may carry a background component of its
                                          // own, which then receives the event's picture. Without
                                          // one the effect is complete as it stands.
                                          auto* bg = made ? made->GetComponent<EventTopBackground>() : nullptr;
                                          if (bg) return bg->SetBg(*event, onComplete);
                                          return onComplete.Call();
                                        }
                                        if (!plainRef) return onComplete.Call();
                                        plainRef->sceneObject()->SetActive(true);
                                        plainRef->SetBg(*event, onComplete);
                                      }));
}

// ---- gacha banners ----

void EventGachaBannerScrollItem::Setup(const Tarsk::EventTopBannerMst& row, bool useCache, Engine::Sprite* cached, CacheAdder addCache) {
  Engine::Ref<EventGachaBannerScrollItem> self(this);
  if (m_BannerButton) m_BannerButton->SetOnClick(System::Action<>([self] {
    if (self) self->OnClick.Call();
  }));
  // A cache hit shows the sprite at once and returns, so neither the loader nor addCache is
  // called.
  if (useCache) {
    if (m_BannerImage) {
      m_BannerImage->setSprite(cached);
      m_BannerImage->sceneObject()->SetActive(true);
    }
    return;
  }
  const std::uint32_t gachaId = row.MasterGachaId();
  Tarsk::EventLoader::LoadEventTopBanner(this, &row, Tarsk::SpriteCallback([self, gachaId, addCache](Engine::Sprite* sprite) {
                                           // With the item gone the sprite is dropped and not
                                           // cached; the next item for this gacha loads it again.
                                           if (!self) return;
                                           if (self->m_BannerImage) {
                                             self->m_BannerImage->setSprite(sprite);
                                             self->m_BannerImage->sceneObject()->SetActive(true);
                                           }
                                           addCache.Call(gachaId, sprite);
                                         }));
}

float EventGachaBannerScroll::MoveSeconds() { return Tarsk::ConstMstTable::GetFloat(Tarsk::ConstId::BANNER_MOVE_SECOND, 0.0f); }

void EventGachaBannerScroll::Setup(std::vector<Tarsk::MstPtr<Tarsk::EventTopBannerMst>> dataList, System::Action<> onComplete) {
  // The list and both handlers are in place before Create is called, because items initialised by
  // it read their row from m_DataList.
  m_DataList = std::move(dataList);
  m_BannerMoveSecend = MoveSeconds();
  if (!m_Scroll) return onComplete.Call();
  Engine::Ref<EventGachaBannerScroll> self(this);
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* base) {
    auto* item = dynamic_cast<EventGachaBannerScrollItem*>(base);
    if (!self || !item) return;
    const int i = item->Index();
    // The scroll's index is checked against the current list, so an item outside it is left as it
    // is instead of reading past the end.
    if (i < 0 || static_cast<std::size_t>(i) >= self->m_DataList.size()) return;
    const auto& row = self->m_DataList[static_cast<std::size_t>(i)];
    const auto found = self->m_HomeBunnerSpritCache.find(row->MasterGachaId());
    // Gacha id 0 never counts as cached. Otherwise all banners with id 0 would show the picture of
    // whichever was loaded first.
    const bool useCache = found != self->m_HomeBunnerSpritCache.end() && found->first != 0;
    item->Setup(*row, useCache, useCache ? found->second.Get() : nullptr,
                EventGachaBannerScrollItem::CacheAdder([self](std::uint32_t gachaId, Engine::Sprite* sprite) {
                  // The first sprite stored for an id stays. Two items of the same gacha may load
                  // at once, and the later result then changes nothing.
                  if (self && !self->m_HomeBunnerSpritCache.contains(gachaId)) self->m_HomeBunnerSpritCache[gachaId] = sprite;
                }));
    // Captures the position rather than the row; OnClickBanner checks it again against the list as
    // it is at the time of the click.
    item->OnClick = System::Action<>([self, i] {
      if (self) self->OnClickBanner(i);
    });
  });
  m_Scroll->OnFitItem = System::Action<int>([self](int index) {
    if (!self || !self->m_Scroll) return;
    self->m_Scroll->Select(index);
    // Restarts the countdown when a banner settles, so it stays for the full interval even if the
    // player moved the scroll by hand.
    self->m_BannerMoveSecend = MoveSeconds();
  });
  m_Scroll->Create(static_cast<int>(m_DataList.size()), 0, std::move(onComplete), false);
}

void EventGachaBannerScroll::Update() { Tick(Engine::Time::deltaTime()); }

// Counts down and moves one banner on when the time is up. With an interval of 3 seconds, 0.2 left
// and a frame of 0.5, the timer falls to -0.3, the scroll moves and the timer returns to 3; the
// 0.3 is not carried over.
void EventGachaBannerScroll::Tick(float deltaTime) {
  // With no banners there is nothing to move, and the countdown stands still.
  if (m_DataList.empty()) return;
  m_BannerMoveSecend -= deltaTime;
  if (m_BannerMoveSecend > 0) return;
  if (m_Scroll) m_Scroll->Move(1);
  m_BannerMoveSecend = MoveSeconds();
}

void EventGachaBannerScroll::OnClickBanner(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_DataList.size()) return;
  const std::uint32_t gachaId = m_DataList[static_cast<std::size_t>(index)]->MasterGachaId();
  // The lock covers the time until the wipe is ready, so a double tap pushes one gacha screen.
  // Only the id is captured, so the banner list may change meanwhile.
  auto lock = Tarsk::InputManager::Lock();
  WipeSystem::PreparePlay(System::Action<>([lock, gachaId] {
    Tarsk::InputManager::Unlock(lock);
    // The gacha top reads its lottery from its own input record; a bare id would open it on its
    // first offer.
    Event::PushEventScreen(Tarsk::SceneType::GachaScene, GachaSceneData::CreateMyInput(gachaId));
  }));
}

// ---- the web-view dialog ----

void EventTopWebViewDialog::Open(const std::string& url, const std::string& title) {
  // The dialog starts on its own window with the web view hidden; the page appears when the policy
  // button is pressed. The flag is reset here as well, so a reopened dialog does not take the page
  // for shown.
  SetActiveWebView(false);
  m_PageShown = false;
  if (m_WindowParts) m_WindowParts->SetActive(true);
  Engine::Ref<EventTopWebViewDialog> self(this);
  // Buttons 0 and 1 both just close the dialog, whichever of them the layout shows.
  for (int i = 0; i < 2; ++i)
    SetAppendButtonAction(i, Action([self] {
      if (self) self->Close();
    }));
  WebViewDialog::Open(url, title);
}

void EventTopWebViewDialog::DoStart() {
  WebViewDialog::DoStart();
  Engine::Ref<EventTopWebViewDialog> self(this);
  if (m_PolicyButton) m_PolicyButton->SetOnClick(Action([self] {
    if (self) self->ShowPage();
  }));
}

// Swaps the window for the web page and puts one step on the back-key stack. The flag makes a
// repeated press return early, so no second step is pushed.
void EventTopWebViewDialog::ShowPage() {
  if (m_PageShown) return;
  m_PageShown = true;
  SetActiveWebView(true);
  if (m_WindowParts) m_WindowParts->SetActive(false);
  OpenWebView();
  Engine::Ref<EventTopWebViewDialog> self(this);
  // Kept in a member because the same action has to be handed to PopAction later.
  m_BackKeyAction = Action([self] {
    if (self) self->ClosePage();
  });
  Tarsk::BackKeyManager::PushAction(m_BackKeyAction, IsSystemUI());
}

// Undoes ShowPage: window back, web view closed, back-key step removed. Calling it with no page
// shown does nothing.
void EventTopWebViewDialog::ClosePage() {
  if (!m_PageShown) return;
  m_PageShown = false;
  if (m_WindowParts) m_WindowParts->SetActive(true);
  CloseWebView();
  Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
  // Emptied after the pop, so DoOnDestroy does not try to remove the step again.
  m_BackKeyAction = nullptr;
}

void EventTopWebViewDialog::DoOnClose() {
  // A page still shown goes with the dialog, and so does its back-key step.
  if (m_PageShown) ClosePage();
  WebViewDialog::DoOnClose();
}

void EventTopWebViewDialog::DoOnDestroy() {
  // Covers a dialog destroyed while its page is still up. After a normal ClosePage the action is
  // empty and this is skipped.
  if (m_BackKeyAction) Tarsk::BackKeyManager::PopAction(m_BackKeyAction);
  m_BackKeyAction = nullptr;
  WebViewDialog::DoOnDestroy();
}

// ---- the common view ----

std::string EventTopViewBase::TermText(const Tarsk::EventData& eventData) {
  // The closing date is shown only during the session; in any other state the text says that the
  // event is closed.
  if (!eventData.IsInSession()) return Tarsk::TextMstTable::GetText("EventTop_EventClose");
  return Tarsk::TextMstTable::GetText("EventTop_Term_Title", eventData.ClosedAt().ToPattern(Fenlow::DateTimePattern::MD_HM));
}

// Two conditions must hold: the type is icon collection and the ranking table has a row for the
// event. A solo-point event is false whatever the table holds.
bool EventTopViewBase::ShowsPointRanking(const Tarsk::EventData& eventData) {
  if (eventData.EventType() != Tarsk::EVENT_TYPE::ICON_COLLECTION) return false;
  const std::uint32_t id = eventData.EventId();
  const auto& rows = Tarsk::EventPointRankingMstTable::Items();
  return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r->MasterEventId() == id; });
}

// Fills the panels directly, then runs the view's own setup and the banners in parallel. Without
// an event the view stays active but unfilled, and BindButtons and PostEnter do nothing because
// m_EventData is empty.
void EventTopViewBase::Open(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete) {
  sceneObject()->SetActive(true);
  m_EventData = eventData;
  if (!eventData) return onComplete.Call();
  const bool isEventOpend = eventData->IsInSession();
  if (m_EventTermText) m_EventTermText->SetText(TermText(*eventData));
  if (m_TotalPointTopView) m_TotalPointTopView->Setup(*eventData);
  if (m_PointRankingTopView) m_PointRankingTopView->Setup(*eventData);
  // Needs both an event that ranks members and a panel in this layout. The result decides the
  // setup and the visibility, so an unfilled panel is not shown.
  const bool favourite = eventData->IsInEmotionalRanking() && m_FavoriteTopView;
  if (favourite) m_FavoriteTopView->Setup(*eventData);
  if (m_TotalPointTopView) m_TotalPointTopView->sceneObject()->SetActive(true);
  if (m_PointRankingTopView) m_PointRankingTopView->sceneObject()->SetActive(ShowsPointRanking(*eventData));
  if (m_FavoriteTopView) m_FavoriteTopView->sceneObject()->SetActive(favourite);
  if (m_NextRewardTopView) m_NextRewardTopView->Setup(*eventData);
  if (m_NextStoryTopView) {
    const auto parts = Tarsk::StoryPartMstTable::GetStoryPartMstList(eventData->MasterStoryId());
    // A missing list and an empty one are treated alike: the story panel is hidden and not set up.
    const bool hasParts = parts && !parts->empty();
    m_NextStoryTopView->sceneObject()->SetActive(hasParts);
    if (hasParts) m_NextStoryTopView->Setup(*eventData);
  }
  auto& save = Tarsk::MngSaveData::EventSaveData();
  // Read before it is saved: after the save the store no longer reports a first visit. PostEnter
  // runs later and so relies on the member.
  m_IsFirstTransition = save.IsFirstTransition(eventData->EventId());
  if (m_IsFirstTransition) save.SaveFirstTransition(eventData->EventId());

  Engine::Ref<EventTopViewBase> self(this);
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, eventData, isEventOpend](Action next) {
    if (!self) return next.Call();
    self->DoSetup(eventData, isEventOpend, next);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, eventData](Action next) {
    if (!self || !self->m_EventGachaBanner) return next.Call();
    const auto& banners = eventData->EventTopBannerList();
    // An empty banner list hides the scroll and ends the task without creating items.
    self->m_EventGachaBanner->sceneObject()->SetActive(!banners.empty());
    if (banners.empty()) return next.Call();
    self->m_EventGachaBanner->Setup(banners, next);
  }));
  // The buttons are bound after both tasks have ended, so none of them leads away while the view
  // is still loading.
  tasks.Process(Action([self, onComplete] {
    if (self) self->BindButtons();
    onComplete.Call();
  }));
}

void EventTopViewBase::BindButtons() {
  if (!m_EventTopButtons || !m_EventData) return;
  m_EventTopButtons->Setup(m_EventData);
  std::weak_ptr<Tarsk::EventData> weak = m_EventData;
  // The closures below hold the panel, the dialog and the event separately and not the whole view,
  // as that is all they use.
  Engine::Ref<EventTopButtons> buttons = m_EventTopButtons;
  Engine::Ref<EventBonusDetailDialog> bonus = m_BonusDetailDialog;
  m_EventTopButtons->OnClickBonusDetailButton = Action([weak, bonus] { Event::OpenEventBonus(bonus.Get(), weak.lock()); });
  // A live for the event needs the event itself, so the click is ignored when it is gone. The
  // general live below needs just the view.
  m_EventTopButtons->OnClickToEventLiveButton = Action([weak] {
    if (auto e = weak.lock()) Tarsk::LiveSelectSceneUtility::SelectEventLive(e, Tarsk::LIVE_LEVEL::NONE, false);
  });
  Engine::Ref<EventTopViewBase> self(this);
  m_EventTopButtons->OnClickToGeneralLiveButton = Action([self] {
    if (self) Tarsk::LiveSelectSceneUtility::SelectFreeLive(self->m_LackWindow.Under(self->transform()), 0, Tarsk::LIVE_LEVEL::NONE, false);
  });
  m_EventTopButtons->OnClickMissionButton = Action([weak, buttons] {
    auto e = weak.lock();
    if (!e) return;
    // The badge is refreshed when the mission screen closes, as rewards may have been collected
    // there. Event and panel are tested again because time has passed.
    MissionScene::Open(MissionSceneUtil::ConvertMissionTabType(e->EventType()), System::Action<>([weak, buttons] {
                         if (auto again = weak.lock(); again && buttons) buttons->OnClosedMission(*again);
                       }));
  });
}

// Queues only what applies. A first visit to a running member-ranking event with group id 0 gives
// tips, navigation and the member dialog; a later visit with a group set queues nothing.
void EventTopViewBase::PostEnter(Action onComplete) {
  if (!m_EventData) return onComplete.Call();
  const std::uint32_t eventId = m_EventData->EventId();
  Fenlow::StepTask steps;
  if (m_IsFirstTransition)
    steps.Push(Fenlow::TaskSequence::Task([eventId](Action next) { Tarsk::Navigation::OpenEventTipsDialog(eventId, next); }));
  const auto& e = *m_EventData;
  // Group id 0 leads to the member choice, and only while the session runs. Any other id means
  // that the choice is not offered again here.
  if (e.IsInEmotionalRanking() && e.IsInSession() && e.EmotionalGroupID == 0) {
    steps.Push(Fenlow::TaskSequence::Task([](Action next) { Tarsk::Navigation::PlayNavigation("Event_EmotionalRanking", next); }));
    Engine::Ref<EventTopViewBase> self(this);
    // Escaped, the screen leaves for home; this is the last production, so the sequence still
    // ends once.
    steps.Push(Fenlow::TaskSequence::Task([self, eventId](Action next) {
      if (!self || !self->m_EmotionalMemberDialog) return next.Call();
      auto* dialog = self->m_EmotionalMemberDialog.Get();
      dialog->Open(self->m_EventData);
      dialog->SetViewOnly(false);
      dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([self, eventId, next](Tarsk::DialogResultCode code) {
        if (code == Tarsk::DialogResultCode::Escape) {
          // Must be set before next is called: the step that follows the view's productions asks
          // for this flag to decide whether to check the login bonus.
          if (self) self->m_IsLeavingForHome = true;
          auto lock = Tarsk::InputManager::Lock();
          WipeSystem::PreparePlay(Action([lock] {
            Tarsk::InputManager::Unlock(lock);
            Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
          }));
          // Called without waiting for the wipe. The return also keeps the ranking panel from
          // being refreshed on a screen that is being left.
          return next.Call();
        }
        // Fetched again by id, so the panel shows the client's current copy, including whatever
        // the choice has changed in it.
        if (const auto again = Tarsk::MngEventData::GetEventData(eventId); again && self && self->m_FavoriteTopView)
          self->m_FavoriteTopView->Setup(*again);
        next.Call();
      });
    }));
  }
  steps.Process(std::move(onComplete));
}

// ---- icon collection and solo point ----

void EventTopViewIconCollection::DoSetup(const std::shared_ptr<Tarsk::EventData>& eventData, bool, Action onComplete) {
  // Artwork loads as three parallel tasks, while texts and visibility are set directly below,
  // before the tasks start. The event is used unchecked, since Open returns early on a null one.
  Engine::Ref<EventTopViewIconCollection> self(this);
  const std::uint32_t id = eventData->EventId();
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, id](Action next) {
    if (!self) return next.Call();
    Tarsk::EventLoader::LoadTopImage(self.Get(), id, Tarsk::SpriteCallback([self, next](Engine::Sprite* sprite) {
                                       if (self && self->m_TopImage) self->m_TopImage->setSprite(sprite);
                                       // Called whether or not the image could be set, because one
                                       // load that fails to report would hold up the whole view.
                                       next.Call();
                                     }));
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, id](Action next) {
    if (!self) return next.Call();
    Tarsk::EventLoader::LoadLogo(self.Get(), id, Tarsk::SpriteCallback([self, next](Engine::Sprite* sprite) {
                                   if (self && self->m_LogoImage) self->m_LogoImage->setSprite(sprite);
                                   next.Call();
                                 }));
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, eventData](Action next) {
    // An effect that was already made is kept, so opening the view again does not stack a second
    // one. After a fallback to the plain background the field stays empty and the backdrop is
    // built anew.
    if (!self || self->m_BgEffect) return next.Call();
    // A layout without a backdrop root gets the effect under the view itself.
    auto* root = self->m_BackImageRoot ? self->m_BackImageRoot->transform() : self->transform();
    EventTopBackground::MakeBackdrop(self.Get(), eventData, self->m_Background.Get(), root,
                                     System::Action<Engine::SceneObject*>([self](Engine::SceneObject* made) {
                                       if (self) self->m_BgEffect = made;
                                     }),
                                     next);
  }));
  const Tarsk::EVENT_TYPE type = eventData->EventType();
  // The event live button and the icon count belong to icon collection; solo point hides the
  // button. Any other type leaves the layout as it is.
  if (type == Tarsk::EVENT_TYPE::ICON_COLLECTION) {
    if (m_EventLiveButton) m_EventLiveButton->sceneObject()->SetActive(true);
    if (m_IconNumText) m_IconNumText->SetText(std::to_string(eventData->EventStaminaAmount()));
  } else if (type == Tarsk::EVENT_TYPE::SOLO_POINT) {
    if (m_EventLiveButton) m_EventLiveButton->sceneObject()->SetActive(false);
  }
  const bool icon = type == Tarsk::EVENT_TYPE::ICON_COLLECTION;
  if (icon || type == Tarsk::EVENT_TYPE::SOLO_POINT) {
    // The general live button is worded by type: icon collection takes EventTop_Button_ToGeneral,
    // solo point the variant ending in _2. The description and the two images follow the same
    // flag.
    if (m_LiveButtonTitle) m_LiveButtonTitle->SetText(Tarsk::TextMstTable::GetText(icon ? "EventTop_Button_ToGeneral" : "EventTop_Button_ToGeneral_2"));
    if (m_LiveButtonDesc)
      m_LiveButtonDesc->SetText(Tarsk::TextMstTable::GetText(icon ? "EventTop_Button_ToGeneral_Msg" : "EventTop_Button_ToGeneral_2_Msg"));
    if (m_IconCollectionImage) m_IconCollectionImage->sceneObject()->SetActive(icon);
    if (m_SoloPointImage) m_SoloPointImage->sceneObject()->SetActive(!icon);
  }
  tasks.Process(std::move(onComplete));
}

// ---- controller ----

bool EventTopViewController::ConfirmEvent(std::uint32_t eventId) {
  // Returns true the first time an id is seen and false afterwards, so the save is written once
  // per new event. If writing fails, the id still stays in the list in memory.
  auto& save = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData();
  auto& list = save.ConfirmedEventIDList();
  if (std::find(list.begin(), list.end(), eventId) != list.end()) return false;
  list.push_back(eventId);
  if (!save.Save()) Engine::Log::Warning("event top: the confirmed events were not saved");
  return true;
}

void EventTopViewController::Open(const std::shared_ptr<Tarsk::EventData>& eventData, System::Action<> onComplete) {
  // Every view is closed and the current one cleared before the choice, so a null event or an
  // unknown type leaves no view of an earlier event behind.
  for (auto& view : m_EventTopViews)
    if (view) view->Close();
  m_CurrentEventTopView = nullptr;
  if (!eventData) return onComplete.Call();
  const auto type = eventData->EventType();
  // Icon collection and solo point share the first view in the list; other types, or an empty
  // list, end in the error below.
  if ((type == Tarsk::EVENT_TYPE::ICON_COLLECTION || type == Tarsk::EVENT_TYPE::SOLO_POINT) && !m_EventTopViews.empty())
    m_CurrentEventTopView = m_EventTopViews.front();
  // Comes before the check for a view, so the event counts as confirmed even when no view can show
  // it.
  ConfirmEvent(eventData->EventId());
  if (!m_CurrentEventTopView) {
    Engine::Log::Error("event top: no view for event " + std::to_string(eventData->EventId()));
    return onComplete.Call();
  }
  m_CurrentEventTopView->Open(eventData, std::move(onComplete));
}

void EventTopViewController::EnterScene(System::Action<> onComplete) {
  // With no view chosen the step completes at once, so the scene still finishes entering after a
  // failed Open.
  if (m_CurrentEventTopView) m_CurrentEventTopView->Enter(std::move(onComplete));
  else onComplete.Call();
}

void EventTopViewController::PostEnterScene(System::Action<> onComplete) {
  // Runs the tips and the member choice of the view; with no view there are none, and the login
  // check can follow directly.
  if (m_CurrentEventTopView) m_CurrentEventTopView->PostEnter(std::move(onComplete));
  else onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(EventTopButtons, "Lumeva.EventTopButtons", m_RuleTipsButton, m_RewardDetailButton, m_BonusDetailButton,
                        m_StoryButton, m_PointRankingButton, m_FavoriteRankingButton, m_ToEventLiveButton, m_ToGeneralLiveButton,
                        m_MissionButton, m_MissionBadge, m_EffectObject);
LUMEVA_COMPONENT_DEFINE(EventTopBackground, "Lumeva.EventTopBackground", m_BgImage);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventGachaBannerScrollItem, Tarsk::ScrollItemBase, "Lumeva.EventGachaBannerScrollItem", m_BannerImage,
                                m_BannerButton);
LUMEVA_COMPONENT_DEFINE(EventGachaBannerScroll, "Lumeva.EventGachaBannerScroll", m_Scroll);
LUMEVA_COMPONENT_DEFINE(EventTopViewBase, "", m_EventTermText, m_EventTopButtons, m_EventGachaBanner, m_TotalPointTopView,
                        m_PointRankingTopView, m_FavoriteTopView, m_NextRewardTopView, m_NextStoryTopView, m_BonusDetailDialog,
                        m_EmotionalMemberDialog, m_WebViewDialog);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventTopWebViewDialog, Tarsk::WebViewDialog, "Lumeva.EventTopWebViewDialog", m_PolicyButton, m_WindowParts);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventTopViewIconCollection, EventTopViewBase, "Lumeva.EventTopViewIconCollection", m_TopImage,
                                m_LogoImage, m_BackImageRoot, m_Background, m_EventLiveButton, m_IconNumText, m_IconCollectionImage, m_SoloPointImage,
                                m_LiveButtonTitle, m_LiveButtonDesc);
LUMEVA_COMPONENT_DEFINE(EventTopViewController, "Lumeva.EventTopViewController", m_EventTopViews, m_CurrentEventTopView);

}  // namespace Lumeva
