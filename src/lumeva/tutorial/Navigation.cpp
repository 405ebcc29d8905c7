/*
 * Shows tutorial guides, tips and sub-tutorials on one persistent overlay, and lifts screen parts
 * onto it as spotlights or balloons. Static calls gather the content, load the overlay when needed
 * and hand over to the instance. Spotlights and balloons run as a StepTask: save the target's
 * place, reparent it, show it, wait, then put it back. All of them share one task, one focus
 * record, one input lock and one back-key handler, so the earlier focus is released before a new
 * spotlight, while balloons and dialogs wait for or yield to a running sequence.
 */
#include "lumeva/tutorial/Navigation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "fenlow/tween/TweenColors.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/events/EventTipsTables.h"
#include "tarsk/mst/home/NoticeGeneralMstTable.h"
#include "tarsk/mst/home/NoticeGeneralNavigationMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

namespace {

using Action = Navigation::Action;

// Names from master data become path parts only as plain file names; any other name gives
// an empty path, which loads no picture (as AssetNames::FormatPath does for one name).
std::string FormatPath(const char* format, const std::string& a, const std::string& b) {
  if (!AssetNames::IsPlainName(a) || !AssetNames::IsPlainName(b)) return {};
  return Fenlow::StringExtensions::AsFormat(format, a, b);
}

// Two parallel lists: entry i of one belongs to entry i of the other. A page without a usable
// picture still adds its empty path, which keeps them in step.
struct Pages {
  std::vector<std::string> sprites, messages;
};

// Pages keep the order of the table. An id without pages gives two empty lists.
Pages GuidePages(const std::string& navigationId) {
  Pages pages;
  for (const auto& page : NavigationDialogPageMstTable::Items()) {
    if (page->MasterNavigationId() != navigationId) continue;
    pages.sprites.push_back(AssetNames::FormatPath(Navigation::kSpritePathFormat, page->SpriteName()));
    pages.messages.push_back(page->Message());
  }
  return pages;
}

// `known` tells a real amount of zero from a condition type this client does not handle.
std::int64_t PlayerValue(const NavigationConditionMst& condition, bool& known) {
  known = true;
  switch (condition.ConditionType()) {
    case NAVIGATION_CONDITION_TYPE::HAS_POINT:
      return MngCurrencyData::GetPointAmount(static_cast<POINT_TYPE>(condition.ConditionValue()));
    case NAVIGATION_CONDITION_TYPE::HAS_ITEM: return MngItemData::GetItemAmount(condition.ConditionValue());
    case NAVIGATION_CONDITION_TYPE::LIVE_CLEAR_COUNT: {
      std::int64_t total = 0;
      // Clears are added up over the whole live list; an empty entry counts as none.
      for (const auto& live : MngLiveData::LiveDataList())
        if (live) total += live->GetTotalClearCount();
      return total;
    }
    case NAVIGATION_CONDITION_TYPE::USER_RANK: return MngUserData::Rank();
    default: known = false; return 0;
  }
}

}  // namespace

// ---- guides ----

bool Navigation::CheckCondition(const NavigationMst& navigationMst) {
  for (const auto& condition : NavigationConditionMstTable::Items()) {
    if (condition->MasterNavigationId() != navigationMst.Id()) continue;
    bool known = false;
    const std::int64_t value = PlayerValue(*condition, known);
    if (known && value < condition->ConditionNumber()) return false;
  }
  return true;
}

// Plays a guide until it has been recorded as played. The result says whether the sequence was
// started, not whether it has finished; `onComplete` is also called when nothing is played.
bool Navigation::PlayNavigation(const std::string& navigationId, Action onComplete) {
  auto& saved = MngSaveData::NavigationSaveData();
  if (saved.NavigationIdHash().count(navigationId) != 0) {
    onComplete.Call();
    return false;
  }
  const auto row = NavigationMstTable::Get(navigationId);
  // A guide refused here is not recorded, so a later call tries it again once the player meets its
  // conditions.
  if (!row || !CheckCondition(*row)) {
    onComplete.Call();
    return false;
  }
  // The values are copied out, so the later steps do not need the table row.
  const std::uint32_t scenarioId = row->MasterScenarioId();
  const std::string title = row->DialogTitle();
  auto steps = std::make_shared<Fenlow::StepTask>();
  // Scenario 0 means the guide has no talk before its pages.
  if (scenarioId != 0)
    steps->Push(Fenlow::TaskSequence::Task([scenarioId](Action next) {
      // The guide's talk plays over the screen under an input lock of its own while it starts.
      auto lock = InputManager::Lock();
      TutorialStory::Get().PlayTalk(scenarioId, Action([lock, next] {
        InputManager::Unlock(lock);
        next.Call();
      }));
    }));
  steps->Push(Fenlow::TaskSequence::Task([](Action next) { LoadScene(next); }));
  steps->Push(Fenlow::TaskSequence::Task([navigationId, title](Action next) {
    if (!Instance()) return next.Call();
    auto pages = GuidePages(navigationId);
    Instance()->OpenNavigationDialogImpl(title, std::move(pages.sprites), std::move(pages.messages), next);
  }));
  // Recorded after the dialog step has called `next`, so a guide broken off earlier is shown
  // again. A failed save is logged, and the id still counts as played in memory.
  steps->Push(Action([navigationId] {
    auto& saved = MngSaveData::NavigationSaveData();
    saved.NavigationIdHash().insert(navigationId);
    if (!saved.Save()) Engine::Log::Warning("navigation: the played guides were not saved");
  }));
  // The completion callback holds the task that holds it, which keeps the sequence alive after
  // this method returns. The reset breaks that circle at the end.
  steps->Process(Action([steps, onComplete]() mutable {
    onComplete.Call();
    steps.reset();
  }));
  return true;
}

// Asks whether the guide has a row and at least one page. Conditions and earlier plays are not
// looked at.
bool Navigation::IsEnableNavigation(const std::string& navigationId) {
  if (!NavigationMstTable::Has(navigationId)) return false;
  const auto pages = NavigationDialogPageMstTable::Items();
  return std::any_of(pages.begin(), pages.end(), [&](const auto& page) { return page->MasterNavigationId() == navigationId; });
}

// Opens the guide on request: unlike PlayNavigation it ignores conditions, plays no talk and
// records nothing. Without a row or pages `onClosed` runs at once.
void Navigation::OpenNavigationDialog(const std::string& navigationId, Action onClosed) {
  const auto row = NavigationMstTable::Get(navigationId);
  auto pages = GuidePages(navigationId);
  if (!row || pages.messages.empty()) return onClosed.Call();
  OpenNavigationSceneDialog(row->DialogTitle(), std::move(pages.sprites), std::move(pages.messages), std::move(onClosed));
}

void Navigation::OpenNoticeGeneralNavigationDialog(std::uint32_t noticeGeneralId, Action onClosed) {
  const auto notice = NoticeGeneralMstTable::Get(noticeGeneralId);
  auto rows = NoticeGeneralNavigationMstTable::GetNoticeGeneralNavigationMstList(noticeGeneralId);
  if (!notice || rows.empty()) return onClosed.Call();
  // Stable, so rows with the same order value stay as the table has them.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  Pages pages;
  for (const auto& row : rows) {
    pages.sprites.push_back(AssetNames::FormatPath(kSpritePathFormat, row->SpriteName()));
    pages.messages.push_back(row->Message());
  }
  OpenNavigationSceneDialog(notice->NavigationTitle(), std::move(pages.sprites), std::move(pages.messages), std::move(onClosed));
}

void Navigation::OpenEventTipsDialog(std::uint32_t eventId, Action onClosed) {
  const auto tips = EventTipsMstTable::Get(eventId);
  if (!tips) return onClosed.Call();
  std::string folder = tips->RootPath();
  // An event without its own folder uses its id padded to eight digits: 123 gives "00000123".
  if (folder.empty()) folder = Fenlow::StringExtensions::AsFormat("{0:D8}", eventId);
  Pages pages;
  for (const auto& page : EventTipsPageMstTable::Items()) {
    if (page->MasterEventId() != eventId) continue;
    pages.sprites.push_back(FormatPath(kEventTipsSpritePathFormat, folder, page->SpriteName()));
    pages.messages.push_back(page->Message());
  }
  OpenNavigationSceneDialog(tips->Title(), std::move(pages.sprites), std::move(pages.messages), std::move(onClosed));
}

void Navigation::OpenNavigationSceneDialog(const std::string& title, std::vector<std::string> spritePathList,
                                           std::vector<std::string> messageList, Action onClosed) {
  // The lists are shared so that the callback can move them out when it runs, even after a wait
  // for the scene. They can be moved once, which fits a callback called once.
  auto sprites = std::make_shared<std::vector<std::string>>(std::move(spritePathList));
  auto messages = std::make_shared<std::vector<std::string>>(std::move(messageList));
  LoadScene(Action([title, sprites, messages, onClosed] {
    if (!Instance()) return onClosed.Call();
    Instance()->OpenNavigationDialogImpl(title, std::move(*sprites), std::move(*messages), onClosed);
  }));
}

// `onClosed` receives true when the player skipped. It receives false for a plain close and also
// when there is no overlay to show the dialog.
void Navigation::OpenSubtutorialDialog(const std::string& text, System::Action<bool> onClosed, bool isShowSkipButton) {
  LoadScene(Action([text, onClosed, isShowSkipButton] {
    if (!Instance()) return onClosed.Call(false);
    Instance()->OpenSubTutorialDialogImpl(text, onClosed, isShowSkipButton);
  }));
}

// ---- overlay life ----

void Navigation::LoadScene(Action onComplete) {
  if (Instance()) return onComplete.Call();
  // A second request while the overlay loads waits for that load: a second load would make a
  // second overlay, which destroys itself at once, and leave its caller without one.
  static std::vector<Action> waiting;
  // The caller is queued before the count is tested: the first one makes it 1 and starts the load,
  // and each later one finds 2 or more and returns.
  waiting.push_back(std::move(onComplete));
  if (waiting.size() > 1) return;
  auto lock = InputManager::Lock();
  SceneController::LoadMicroScene<Navigation>(SceneType::NavigationScene, System::Action<Navigation*>([lock](Navigation* loaded) {
    InputManager::Unlock(lock);
    // Awake may have registered the overlay already; this covers a loaded root that has not done
    // so yet.
    if (!ms_Instance && loaded) ms_Instance = loaded;
    if (!ms_Instance) Engine::Log::Error("navigation: the navigation scene has no overlay");
    // The list is emptied before the callers run. One that asks for the scene again then starts
    // from a clean queue and does not change the list being walked.
    for (auto callers = std::exchange(waiting, {}); auto& caller : callers) caller.Call();
  }));
}

// Makes the first overlay the single instance and keeps it across scene changes; a second one
// destroys itself before it touches shared state.
void Navigation::Awake() {
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  Engine::Object::DontDestroyOnLoad(sceneObject());
  m_InputLock = InputManager::CreateLockHandle();
  // Bound once and kept, because the same action has to be named when it is pushed and when it is
  // popped.
  m_BackKeyHandler = Action::Bind(this, &Navigation::OnBackKeyClick);
  if (m_NavigationEffect)
    for (auto* particles : m_NavigationEffect->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true))
      particles->setSortingOrder(static_cast<int>(kEffectSortingOrder));
  if (m_NavigationFocusFade) {
    // FadeMask looks this tween up by type on the same object. It stays disabled until a spotlight
    // begins it.
    auto* tween = m_NavigationFocusFade->sceneObject()->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    tween->setFrom(0);
    tween->setTo(1);
    tween->setDurationBase(m_FadeSeconds);
    tween->setEnabled(false);
  }
  Initialize();
}

void Navigation::OnDestroy() {
  // A duplicate that destroyed itself must not clear the live instance. Destroy() also ends here,
  // as it has cleaned up through Clear() and dropped the instance beforehand.
  if (ms_Instance.Get() != this) return;
  ms_Instance = nullptr;
  m_FocusButton = nullptr;
  m_FocusRect = nullptr;
  m_FocusRectList.clear();
  m_FocusTargetPlaceList.clear();
  if (m_CurrentTask) m_CurrentTask->Clear();
  PopBackKey();
  if (m_InputLock && m_InputLock->IsLocked()) m_InputLock->Unlock();
}

// Brings the overlay back to rest. The focus is released first, so a lifted target returns to its
// screen before the task is dropped and the roots are hidden.
void Navigation::Initialize() {
  ReleaseFocus();
  if (m_CurrentTask) m_CurrentTask->Clear();
  m_CurrentTask.reset();
  if (m_RootObj) m_RootObj->SetActive(false);
  if (m_BalloonRoot) m_BalloonRoot->SetActive(false);
  if (m_NavigationFocusFade) m_NavigationFocusFade->sceneObject()->SetActive(false);
}

void Navigation::Clear() {
  if (Instance()) Instance()->Initialize();
}

void Navigation::Destroy() {
  Clear();
  if (Navigation* overlay = Instance()) {
    // Dropped before the object is destroyed, so a request made from now on loads a new overlay.
    ms_Instance = nullptr;
    Engine::Object::Destroy(overlay->sceneObject());
  }
}

bool Navigation::IsRootShown() const { return m_RootObj && m_RootObj->activeSelf(); }

// ---- focus targets ----

Navigation::SavedPlace Navigation::Save(Engine::Transform* t) {
  // `hadParent` is kept beside the reference because the parent may be destroyed later. An empty
  // reference alone could not tell that from a target that had no parent.
  return SavedPlace{Engine::Ref<Engine::Transform>(t->parent()), t->GetSiblingIndex(), t->localPosition(), t->parent() != nullptr};
}

void Navigation::Restore(Engine::Transform* t, const SavedPlace& place) {
  if (!t) return;
  // The target's screen went away while it was lifted (during the fade-out): it goes with its
  // screen instead of staying on the overlay, which outlives every screen.
  if (place.hadParent && !place.parent) return Engine::Object::Destroy(t->sceneObject());
  // The order matters: the sibling index counts among the children of the new parent, and the
  // local position comes last because reparenting with the world position kept rewrites it.
  if (place.parent) t->SetParent(place.parent.Get(), true);
  t->SetSiblingIndex(place.siblingIndex);
  t->setLocalPosition(place.localPosition);
}

// Shifts each renderer by the same amount, so their order among themselves stays. Calling it with
// the negated amount undoes it: with 100, an order of 3 becomes 103 and then 3 again.
void Navigation::RaiseSortingOrder(Engine::Transform* t, int delta) {
  for (auto* renderer : t->sceneObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
    renderer->setSortingOrder(renderer->sortingOrder() + delta);
}

void Navigation::NewSequence() {
  // The old sequence is cleared before it is replaced, so its remaining steps do not act on the
  // new focus.
  if (m_CurrentTask) m_CurrentTask->Clear();
  m_CurrentTask = std::make_shared<Fenlow::StepTask>();
}

// The pop before the push keeps the handler from being stacked twice when one spotlight follows
// another, and puts it on top again.
void Navigation::PushBackKeyOnce() {
  BackKeyManager::PopAction(m_BackKeyHandler);
  BackKeyManager::PushAction(m_BackKeyHandler, false);
  m_BackKeyPushed = true;
}

void Navigation::PopBackKey() {
  // Popped only if this overlay pushed it, so the call can be repeated.
  if (m_BackKeyPushed) BackKeyManager::PopAction(m_BackKeyHandler);
  m_BackKeyPushed = false;
}

void Navigation::FadeMask(bool in, Action onComplete) {
  auto* tween = m_NavigationFocusFade ? m_NavigationFocusFade->sceneObject()->GetComponent<Fenlow::TweenCanvasGroupAlpha>() : nullptr;
  // Without a fade the step ends at once and the sequence goes on unfaded.
  if (!tween) return onComplete.Call();
  tween->setFrom(0);
  tween->setTo(1);
  // `in` gives the direction between the same two ends: 0 to 1 when shown, 1 to 0 when hidden.
  tween->Begin(in, std::move(onComplete));
}

// Adds the step that shows the mask and fades it in. The full mask and the one with the spot
// exclude each other.
void Navigation::PushMaskIn(bool usesSpotLight) {
  Engine::Ref<Navigation> self(this);
  m_CurrentTask->Push(Fenlow::TaskSequence::Task([self, usesSpotLight](Action next) {
    // With the overlay gone `next` is not called, which ends the sequence there.
    if (!self) return;
    if (self->m_NavigationFocusMaskFull) self->m_NavigationFocusMaskFull->SetActive(!usesSpotLight);
    if (self->m_NavigationFocusMaskSpot) self->m_NavigationFocusMaskSpot->SetActive(usesSpotLight);
    if (self->m_NavigationFocusFade) self->m_NavigationFocusFade->sceneObject()->SetActive(true);
    self->FadeMask(true, next);
  }));
}

// The end of a spotlight once its tap came: locked, faded out, the target back, the overlay hidden.
void Navigation::PushMaskOut() {
  Engine::Ref<Navigation> self(this);
  m_CurrentTask->Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (!self) return;
    // Input is blocked during the fade, so the button just tapped cannot be tapped again.
    // ReleaseFocus in the following step unlocks it.
    self->m_InputLock->Lock(self.Get());
    self->FadeMask(false, next);
  }));
  m_CurrentTask->Push(Action([self] {
    if (!self) return;
    if (self->m_NavigationFocusFade) self->m_NavigationFocusFade->sceneObject()->SetActive(false);
    // The target goes back to its screen before the root is hidden; otherwise it would vanish with
    // the overlay.
    self->ReleaseFocus();
    if (self->m_RootObj) self->m_RootObj->SetActive(false);
  }));
}

// Undoes whatever a spotlight or balloon has changed: place, sorting order, text colour, effect,
// lock and back key. With nothing lifted it just resets the state, so it can precede each new
// spotlight.
void Navigation::ReleaseFocus() {
  if (m_FocusButton) {
    m_FocusButton->SetEnableAppealAnimation(false);
    Restore(m_FocusButton->transform(), m_FocusTarget);
  }
  m_FocusButton = nullptr;
  if (m_FocusRect) {
    // A balloon lifts its target without raising it, so the flag decides whether there is anything
    // to lower.
    if (m_FocusTargetRaised) RaiseSortingOrder(m_FocusRect.Get(), -m_SortingOrder);
    // Labels get this fixed dark grey (0x49 is 73, about 0.29 per channel), not a remembered
    // colour. White text therefore suits targets whose labels are normally this grey.
    if (m_FocusTargetTextWhite)
      for (auto* label : m_FocusRect->sceneObject()->GetComponentsInChildren<Engine::Text>(true))
        label->setColor(Engine::Color(0x49 / 255.0f, 0x49 / 255.0f, 0x49 / 255.0f, 1));
    Restore(m_FocusRect.Get(), m_FocusTarget);
    if (m_NavigationEffect) m_NavigationEffect->SetActive(false);
  }
  // The two lists are filled together, so index i gives a target and its saved place. Targets
  // destroyed meanwhile are skipped.
  for (std::size_t i = 0; i < m_FocusRectList.size(); ++i) {
    if (!m_FocusRectList[i]) continue;
    RaiseSortingOrder(m_FocusRectList[i].Get(), -m_SortingOrder);
    Restore(m_FocusRectList[i].Get(), m_FocusTargetPlaceList[i]);
  }
  m_FocusTargetTextWhite = false;
  m_FocusTargetRaised = false;
  m_FocusRectList.clear();
  m_FocusTargetPlaceList.clear();
  m_FocusRect = nullptr;
  m_FocusTarget = SavedPlace{};
  // A sequence may be cut off while it holds the lock, so the lock is given back here whatever
  // step was reached.
  if (m_InputLock && m_InputLock->IsLocked()) m_InputLock->Unlock();
  PopBackKey();
  m_BackKeyAction = nullptr;
}

// ---- spotlights ----

void Navigation::FocusButtonsInRect(Engine::RectTransform* rt, bool isWhiteText, std::vector<Engine::RectTransform*> rtList) {
  // The short form uses the full mask, with the effect and the back key on.
  FocusButtonsInRect(rt, false, true, true, isWhiteText, std::move(rtList));
}

void Navigation::FocusButtonsInRect(Engine::RectTransform* rt, bool usesSpotLight, bool isEffect, bool enableBackKey,
                                    bool isWhiteText, std::vector<Engine::RectTransform*> rtList) {
  // Screen objects may be destroyed while the overlay loads, so references that turn empty are
  // carried through the wait in place of plain pointers.
  Engine::Ref<Engine::RectTransform> target(rt);
  std::vector<Engine::Ref<Engine::RectTransform>> extra(rtList.begin(), rtList.end());
  LoadScene(Action([=] {
    std::vector<Engine::RectTransform*> list;
    for (const auto& r : extra) list.push_back(r.Get());
    if (Instance()) Instance()->PlayFocusButtonsInRect(target.Get(), usesSpotLight, isEffect, enableBackKey, isWhiteText, list);
  }));
}

void Navigation::FocusButton(ButtonEvent* button) {
  Engine::Ref<ButtonEvent> target(button);
  LoadScene(Action([target] {
    if (Instance()) Instance()->PlayFocusButton(target.Get());
  }));
}

void Navigation::FocusBalloon(Engine::RectTransform* rt, BalloonAnchor anchor, const std::string& text) {
  Engine::Ref<Engine::RectTransform> target(rt);
  LoadScene(Action([target, anchor, text] {
    if (Instance()) Instance()->PlayFocusBalloon(target.Get(), anchor, text);
  }));
}

// Lifts a rectangle and any extra ones above the mask and waits for a click on a button inside the
// main one. Input stays locked from here until the buttons are armed. Extra rectangles are shown
// but do not end the spotlight.
void Navigation::PlayFocusButtonsInRect(Engine::RectTransform* rt, bool usesSpotLight, bool isEffect, bool enableBackKey,
                                        bool isWhiteText, std::vector<Engine::RectTransform*> rtList) {
  if (!rt) return;
  // Comes first, as it needs the saved place of the previous target and resets the white-text flag
  // that is set next.
  ReleaseFocus();
  m_FocusTargetTextWhite = isWhiteText;
  NewSequence();
  if (m_RootObj) m_RootObj->SetActive(true);
  if (enableBackKey) PushBackKeyOnce();
  m_InputLock->Lock(this);
  Engine::Ref<Navigation> self(this);
  Engine::Ref<Engine::RectTransform> target(rt);
  std::vector<Engine::Ref<Engine::RectTransform>> extra(rtList.begin(), rtList.end());
  auto& task = *m_CurrentTask;
  task.Push(Action([self, target, extra, isEffect] {
    if (!self || !target) return;
    self->RaiseSortingOrder(target.Get(), self->m_SortingOrder);
    if (self->m_FocusTargetTextWhite)
      for (auto* label : target->sceneObject()->GetComponentsInChildren<Engine::Text>(true)) label->setColor(Engine::Color(1, 1, 1, 1));
    // Saved before the reparenting, so the record names the target's own screen and not the
    // overlay.
    self->m_FocusTarget = Save(target.Get());
    self->m_FocusRect = target;
    self->m_FocusTargetRaised = true;
    // The world position is kept, so the target does not jump on the screen.
    if (self->m_NavigationFocusRoot) target->SetParent(self->m_NavigationFocusRoot.Get(), true);
    for (const auto& r : extra) {
      if (!r) continue;
      self->RaiseSortingOrder(r.Get(), self->m_SortingOrder);
      self->m_FocusRectList.push_back(r);
      self->m_FocusTargetPlaceList.push_back(Save(r.Get()));
      if (self->m_NavigationFocusRoot) r->SetParent(self->m_NavigationFocusRoot.Get(), true);
    }
    if (self->m_NavigationEffect) {
      self->m_NavigationEffect->SetActive(isEffect);
      if (isEffect) {
        // Read after the reparenting, so the position is relative to the focus root. The effect
        // moves to that point and in front of its siblings.
        const auto p = target->localPosition();
        self->m_NavigationEffect->transform()->setLocalPosition({p.x, p.y, 0});
        self->m_NavigationEffect->transform()->SetAsLastSibling();
      }
    }
  }));
  PushMaskIn(usesSpotLight);
  task.Push(Fenlow::TaskSequence::Task([self, target, enableBackKey](Action next) {
    if (!self || !target) return;
    // Whichever button is clicked first continues the sequence, once.
    auto once = std::make_shared<Action>(next);
    const Action proceed([once] {
      // The action is taken out before it runs, so a further click, even one raised from inside
      // it, finds nothing to repeat.
      const Action run = std::move(*once);
      *once = nullptr;
      run.Call();
    });
    std::vector<Engine::Ref<ButtonEvent>> buttons;
    for (auto* button : target->sceneObject()->GetComponentsInChildren<ButtonEvent>()) {
      button->AddOnClickOnce(proceed);
      buttons.emplace_back(button);
    }
    // The back key clicks every button under the spotlight, as a finger on each would.
    if (enableBackKey && !buttons.empty())
      self->m_BackKeyAction = Action([buttons] {
        for (const auto& b : buttons)
          if (b) b->ClickFromCode();
      });
    // Unlocked last, once the click handlers and the back-key action are in place; an earlier tap
    // would press a button that does not continue the sequence.
    self->m_InputLock->Unlock();
  }));
  PushMaskOut();
  // Started after all steps are pushed, from lifting the target to putting it back.
  m_CurrentTask->Process();
}

// Spotlights a single button with its appeal animation. It always uses the full mask and the back
// key, and has no effect or white text.
void Navigation::PlayFocusButton(ButtonEvent* button) {
  if (!button) return;
  ReleaseFocus();
  NewSequence();
  if (m_RootObj) m_RootObj->SetActive(true);
  PushBackKeyOnce();
  m_InputLock->Lock(this);
  Engine::Ref<Navigation> self(this);
  Engine::Ref<ButtonEvent> target(button);
  auto& task = *m_CurrentTask;
  task.Push(Action([self, target] {
    if (!self || !target) return;
    // The place is saved and the button remembered before it is moved, which is what ReleaseFocus
    // needs to return it.
    self->m_FocusTarget = Save(target->transform());
    self->m_FocusButton = target;
    if (self->m_NavigationFocusRoot) target->transform()->SetParent(self->m_NavigationFocusRoot.Get(), true);
  }));
  PushMaskIn(false);
  task.Push(Fenlow::TaskSequence::Task([self, target](Action next) {
    if (!self || !target) return;
    target->SetEnableAppealAnimation(true);
    Engine::Ref<ButtonEvent> button = target;
    target->AddOnClickOnce(Action([button, next] {
      // The animation stops with the click, before the mask fades out.
      if (button) button->SetEnableAppealAnimation(false);
      next.Call();
    }));
    // The back key goes through the button's own click, so the screen's action and the
    // continuation both run.
    self->m_BackKeyAction = Action([button] {
      if (button) button->ClickFromCode();
    });
    self->m_InputLock->Unlock();
  }));
  PushMaskOut();
  m_CurrentTask->Process();
}

// The balloon's x, moved just enough that the balloon stays within its layer: a button near an
// edge of the screen would otherwise push the balloon's far side past it.
float Navigation::KeptInside(Engine::RectTransform* balloon, float x) {
  auto* layer = dynamic_cast<Engine::RectTransform*>(balloon->parent());
  if (!layer) return x;
  const Engine::Rect bounds = layer->rect();
  const Engine::Rect box = balloon->rect();
  const float scale = balloon->localScale().x;
  const float left = x + box.xMin() * scale, right = x + box.xMax() * scale;
  // A balloon wider than its layer cannot fit, so its x is left alone.
  if (right - left > bounds.width) return x;
  if (left < bounds.xMin()) return x + (bounds.xMin() - left);
  if (right > bounds.xMax()) return x - (right - bounds.xMax());
  return x;
}

// Plays a balloon beside the target: in, a wait, out. It takes no input lock and needs no tap, so
// the player can go on using the screen.
void Navigation::PlayFocusBalloon(Engine::RectTransform* rt, BalloonAnchor anchor, const std::string& text) {
  // A balloon never interrupts a running spotlight or balloon.
  if (!rt || IsSequenceRunning()) return;
  NewSequence();
  Engine::Ref<Navigation> self(this);
  Engine::Ref<Engine::RectTransform> target(rt);
  auto& task = *m_CurrentTask;
  task.Push(Action([self, target, anchor, text] {
    if (!self || !target) return;
    if (self->m_RootObj) self->m_RootObj->SetActive(false);
    if (self->m_BalloonRoot) self->m_BalloonRoot->SetActive(true);
    auto* balloon = self->m_Balloon.Get();
    if (balloon) balloon->sceneObject()->SetActive(true);
    self->m_FocusTarget = Save(target.Get());
    self->m_FocusRect = target;
    // The target is moved without a change of sorting order. Should ReleaseFocus end the balloon
    // early, it must not lower the order.
    self->m_FocusTargetRaised = false;
    if (self->m_BalloonFocusRoot) target->SetParent(self->m_BalloonFocusRoot.Get(), true);
    if (!balloon) return;
    auto* brt = static_cast<Engine::RectTransform*>(balloon->transform());
    // The pivot is the part of the balloon's width that lies left of the target's x: none for
    // LEFT, 30 percent for CENTER, all of it otherwise.
    const float pivotX = anchor == BalloonAnchor::LEFT ? 0.0f : anchor == BalloonAnchor::CENTER ? 0.3f : 1.0f;
    // Set before KeptInside, which reads the balloon's rectangle, and that rectangle depends on
    // the pivot.
    brt->setPivot({pivotX, brt->pivot().y});
    const auto p = target->localPosition();
    // The height is the target's own plus `sabunY`; only x is corrected to stay within the layer.
    brt->setLocalPosition({KeptInside(brt, p.x), p.y + self->sabunY, 0});
    balloon->SetBg(anchor);
    balloon->Text(text);
    brt->SetAsLastSibling();
  }));
  task.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (self && self->m_Balloon) self->m_Balloon->PlayIn(next);
  }));
  task.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (!self || !self->m_Balloon) return;
    const float seconds = static_cast<float>(self->m_BalloonTimer);
    self->m_Balloon->PlayWait(Action([self, seconds, next] {
      // The time of m_BalloonTimer seconds starts when PlayWait calls back, and the balloon leaves
      // after it.
      if (self) self->CallWaitForSeconds(seconds, next);
    }));
  }));
  task.Push(Fenlow::TaskSequence::Task([self](Action next) {
    if (self && self->m_Balloon) self->m_Balloon->PlayOut(next);
  }));
  task.Push(Action([self] {
    if (!self) return;
    // No lock, back key or sorting order was taken, so returning the target and clearing the
    // record is enough.
    if (self->m_FocusRect) Restore(self->m_FocusRect.Get(), self->m_FocusTarget);
    self->m_FocusRect = nullptr;
    self->m_FocusTarget = SavedPlace{};
    if (self->m_Balloon) self->m_Balloon->sceneObject()->SetActive(false);
    if (self->m_RootObj) self->m_RootObj->SetActive(false);
    if (self->m_BalloonRoot) self->m_BalloonRoot->SetActive(false);
  }));
  m_CurrentTask->Process();
}

// ---- dialogs ----

void Navigation::OpenNavigationDialogImpl(const std::string& title, std::vector<std::string> spritePathList,
                                          std::vector<std::string> messageList, Action onComplete) {
  if (m_RootObj) m_RootObj->SetActive(true);
  Engine::Ref<Navigation> self(this);
  auto sprites = std::make_shared<std::vector<std::string>>(std::move(spritePathList));
  auto messages = std::make_shared<std::vector<std::string>>(std::move(messageList));
  // A destroyed overlay also ends the wait, and the callback then takes the branch for a missing
  // overlay.
  CallWaitForCondition([self] { return !self || !self->IsSequenceRunning(); }, Action([self, title, sprites, messages, onComplete] {
    if (!self || !self->m_NavigationDialog) return onComplete.Call();
    // Shown again because the sequence that was waited for hides the root in its last step.
    if (self->m_RootObj) self->m_RootObj->SetActive(true);
    self->NewSequence();
    // Set before Open, so the close is reported whenever it comes.
    self->m_NavigationDialog->OnClosedOnce = [self, onComplete](DialogResultCode) {
      if (self && self->m_RootObj) self->m_RootObj->SetActive(false);
      onComplete.Call();
    };
    self->m_NavigationDialog->Open(title, std::move(*sprites), std::move(*messages));
  }));
}

// Like the page dialog, but it takes the back key from the start and reports whether the player
// skipped.
void Navigation::OpenSubTutorialDialogImpl(const std::string& text, System::Action<bool> onComplete, bool isShowSkipButton) {
  if (m_RootObj) m_RootObj->SetActive(true);
  PushBackKeyOnce();
  Engine::Ref<Navigation> self(this);
  CallWaitForCondition([self] { return !self || !self->IsSequenceRunning(); }, Action([self, text, onComplete, isShowSkipButton] {
    if (!self || !self->m_SubTutorialDialog) return onComplete.Call(false);
    if (self->m_RootObj) self->m_RootObj->SetActive(true);
    self->NewSequence();
    self->m_SubTutorialDialog->OnClosedOnce = [self, onComplete](DialogResultCode) {
      if (!self) return onComplete.Call(false);
      if (self->m_RootObj) self->m_RootObj->SetActive(false);
      self->PopBackKey();
      // Read before the scene changes. On a skip the home scene is requested first and the caller
      // is told afterwards.
      const bool skipped = self->m_SubTutorialDialog && self->m_SubTutorialDialog->IsSkiped;
      if (skipped) SceneController::CleanPushSceneSingle(SceneType::HomeScene);
      onComplete.Call(skipped);
    };
    self->m_SubTutorialDialog->Open(text, isShowSkipButton);
  }));
}

// A waiting spotlight comes first. Without one, the key closes an open sub-tutorial dialog, and
// otherwise nothing happens.
void Navigation::OnBackKeyClick() {
  if (m_BackKeyAction) {
    // Moved out before it runs: the click may lead to ReleaseFocus, which clears m_BackKeyAction
    // and would destroy the action in the middle of its call. A second press then finds none.
    const Action run = std::move(m_BackKeyAction);
    m_BackKeyAction = nullptr;
    return run.Call();
  }
  if (m_SubTutorialDialog && m_SubTutorialDialog->IsOpen()) m_SubTutorialDialog->Close();
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(Navigation, "Tarsk.Navigation", m_RootObj, m_NavigationFocusFade, m_NavigationFocusMaskFull,
                        m_NavigationFocusMaskSpot, m_NavigationFocusRoot, m_NavigationEffect, m_NavigationDialog,
                        m_SubTutorialDialog, m_BalloonRoot, m_BalloonFocusRoot, m_Balloon, m_SortingOrder,
                        m_BalloonTimer, sabunY, m_FadeSeconds);

}  // namespace Tarsk
