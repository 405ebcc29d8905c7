/*
 * Shows the open location campaigns as a list and runs the check-in for the one picked. Loading
 * asks the server for the claimed ids, ListOf turns them into the sorted m_locationDataList, and
 * the scroll view fills its rows from that by index. A row's click opens the confirmation, its
 * start button the waiting dialog and the position fix, and the position goes to the server, whose
 * answer renews ids and list or opens a failure dialog. Callbacks hold the screen as a Ref and
 * test it, since it may be gone when they run.
 */
#include "lumeva/event/LocationInformationScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/event/EventTopScene.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/storereview/StoreReviewManager.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::LocationInformation {

using Action = System::Action<>;

// ---- one campaign ----

void LocationInformationScrollItem::Awake() {
  ScrollItemBase::Awake();
  Engine::Ref<LocationInformationScrollItem> self(this);
  // OnClick is read at the moment of the click, so a row given another campaign only needs a new
  // OnClick, not a new button handler.
  if (m_button) m_button->SetOnClick(Action([self] {
    if (self) self->OnClick.Call();
  }));
}

void LocationInformationScrollItem::Setup(const Tarsk::LocationMst& row, bool isReceived) {
  if (m_titleName) m_titleName->SetText(row.Name());
  if (m_locationName) m_locationName->SetText(row.Description());
  if (m_expireTime) {
    const auto label = Tarsk::ReleaseLabelMstTable::Get(row.MasterReleaseLabelId());
    // The closing date is shown only for a label that exists, is available and has a time limit;
    // otherwise the whole text object is hidden, so no earlier date stays visible.
    const bool limited = label && label->IsAvailable() && label->IsTimeLimited();
    m_expireTime->sceneObject()->SetActive(limited);
    if (limited) m_expireTime->SetText(label->ClosedAt().ToPattern(Fenlow::DateTimePattern::YMD__) + Tarsk::TextMstTable::GetText("Common_Until"));
  }
  if (m_bannerImage) {
    // Hidden until the load answers, since the same item can be set up again for another campaign
    // and would show the former banner meanwhile. A load that gives no sprite leaves it hidden.
    m_bannerImage->sceneObject()->SetActive(false);
    Engine::Ref<Engine::Image> banner = m_bannerImage;
    Tarsk::LocationInformationLoader::LoadBanner(this, &row, Tarsk::SpriteCallback([banner](Engine::Sprite* sprite) {
                                                   if (!banner) return;
                                                   banner->setSprite(sprite);
                                                   banner->sceneObject()->SetActive(sprite != nullptr);
                                                 }));
  }
  if (m_receivedRoot) m_receivedRoot->SetActive(isReceived);
}

void LocationInformationScrollItem::ItemAnimationPrepareEnter() {
  if (!m_animatorPlayer) return;
  m_animatorPlayer->Play(0);
  m_animatorPlayer->Pause();
}

void LocationInformationScrollItem::ItemAnimationEnter(int index) {
  const Engine::Ref<Tarsk::AnimatorPlayerLite> animator = m_animatorPlayer;
  // The fourth row (index 3) resumes after 0.1 + 0.07 * 3 = 0.31 s. It relies on
  // ItemAnimationPrepareEnter having paused the animator on its first frame.
  CallWaitForSeconds(0.1f + AnimWaitTime * static_cast<float>(index), Action([animator] {
                       if (animator) animator->Resume();
                     }));
}

void LocationInformationScrollItem::ItemAnimationEnterSkip() {
  if (m_animatorPlayer) m_animatorPlayer->Skip();
}

// Reads the text component beside the title; empty if either of the two is missing.
std::string LocationInformationScrollItem::TitleText() const {
  const auto* text = m_titleName ? m_titleName->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// ---- the confirmation ----

void GpsConfirmDialog::Setup(const Tarsk::LocationMst& row, bool isReceived, Action onStart) {
  if (m_locationInformationItem) m_locationInformationItem->Setup(row, isReceived);
  std::vector<Tarsk::MstPtr<Tarsk::LocationRewardMst>> rewards;
  // The whole table is searched because several reward rows can carry the same id; each match
  // becomes one icon, in table order.
  for (const auto& reward : Tarsk::LocationRewardMstTable::Items())
    if (reward->Id() == row.MasterLocationRewardId()) rewards.push_back(reward);
  CreateReward(rewards);
  if (m_startButton) {
    m_startButton->SetOnClick(std::move(onStart));
    m_startButton->SetGrayout(isReceived);
    // A claimed campaign can still be opened to look at its rewards, but its check-in cannot be
    // started.
    m_startButton->SetEnable(!isReceived);
  }
}

void GpsConfirmDialog::CreateReward(const std::optional<std::vector<Tarsk::MstPtr<Tarsk::LocationRewardMst>>>& rows) {
  if (!rows) {
    if (m_scrollRectTransform) m_scrollRectTransform->sceneObject()->SetActive(false);
    return;
  }
  if (m_scrollRectTransform) m_scrollRectTransform->sceneObject()->SetActive(true);
  // Off while the width is worked out: an active fitter would set the content's size itself and
  // override the exact width given at the end.
  if (m_contentSizeFitter) m_contentSizeFitter->setEnabled(false);
  const std::size_t n = rows->size();
  // Icons are only added, never removed. With 5 icons from an earlier campaign and 2 rewards now,
  // none is made, all 5 are hidden below and the first 2 are loaded and shown again.
  while (m_rewardIconList.size() < n && m_rewardPrefab && m_gridTransform) {
    auto* icon = Engine::Instantiate(m_rewardPrefab.Get(), m_gridTransform.Get());
    if (!icon) break;
    m_rewardIconList.emplace_back(icon);
  }
  for (const auto& icon : m_rewardIconList)
    if (icon) icon->sceneObject()->SetActive(false);
  // Bounded by both counts, as making icons can stop early when the prefab or the grid is missing
  // or an instance fails.
  for (std::size_t i = 0; i < n && i < m_rewardIconList.size(); ++i) {
    Engine::Ref<Tarsk::RewardIcon> icon = m_rewardIconList[i];
    if (!icon) continue;
    const auto reward = (*rows)[i];
    // An icon appears only once its content has loaded, so the old reward is not seen in a reused
    // icon.
    icon->Load(*reward, Tarsk::RewardIcon::Visibility::All, Action([icon] {
                 if (icon) icon->sceneObject()->SetActive(true);
               }));
    icon->SetButtonAction(nullptr, Action([reward] { OpenRewardDetailDialog(*reward); }));
  }
  if (!m_gridTransform) return;
  const float spacing = m_layoutGroup ? m_layoutGroup->spacing() : 0.0f;
  const float iconWidth = m_rewardRectTransform ? m_rewardRectTransform->rect().width : 0.0f;
  // For example, 4 icons of width 100 with spacing 10 need (10 + 100) * 4 - 10 = 430: a strip 400
  // wide scrolls, one 430 wide does not.
  const float width = ContentWidth(static_cast<int>(n), spacing, iconWidth);
  // Without a strip to measure, the content counts as fitting and takes the exact width.
  const float visible = m_scrollRectTransform ? m_scrollRectTransform->rect().width : width;
  if (visible < width) {
    if (m_contentSizeFitter) m_contentSizeFitter->setEnabled(true);
    Engine::Ref<Engine::ScrollRect> scroll = m_scrollRect;
    // The left end is set after a short delay, so that the fitter switched on above can first give
    // the content its new width.
    Fenlow::CoroutineManager::CallWaitForSeconds(this, 0.1f, Action([scroll] {
                                                   if (scroll) scroll->setHorizontalNormalizedPosition(0.0f);
                                                 }));
    return;
  }
  const auto size = m_gridTransform->sizeDelta();
  m_gridTransform->setSizeDelta({width, size.y});
  // Brings the content back to x = 0, as an earlier campaign with a scrolling strip may have left
  // it shifted.
  m_gridTransform->setAnchoredPosition({0.0f, m_gridTransform->anchoredPosition().y});
}

void GpsConfirmDialog::OpenRewardDetailDialog(const Tarsk::IRewardMst& reward) {
  RewardDetailDialog::Open(reward, RewardDetailDialog::RewardTextType::CanBeAcquired, nullptr);
}

// Counts icons that are active now. Since they are activated as their loads finish, the number can
// be below the campaign's reward count just after Setup.
int GpsConfirmDialog::ShownRewards() const {
  return static_cast<int>(std::count_if(m_rewardIconList.begin(), m_rewardIconList.end(), [](const auto& i) { return i && i->sceneObject()->activeSelf(); }));
}

LUMEVA_DERIVED_COMPONENT_DEFINE(LocationInformationScrollItem, Tarsk::ScrollItemBase, "Lumeva.LocationInformation.LocationInformationScrollItem",
                                m_titleName, m_bannerImage, m_locationName, m_expireTime, m_receivedRoot, m_button, m_animatorPlayer);
LUMEVA_DERIVED_COMPONENT_DEFINE(GpsConfirmDialog, Tarsk::DialogBase, "Lumeva.LocationInformation.GpsConfirmDialog", m_locationInformationItem,
                                m_scrollRectTransform, m_scrollRect, m_gridTransform, m_contentSizeFitter, m_layoutGroup, m_rewardPrefab,
                                m_rewardRectTransform, m_startButton);
}  // namespace Lumeva::LocationInformation

namespace Lumeva {

using Action = System::Action<>;
using LocationInformation::LocationInformationManager;
using LocationInformation::MngLocationData;

std::vector<LocationInformationScene::LocationData> LocationInformationScene::ListOf(const std::optional<std::vector<std::uint32_t>>& receivedIds) {
  std::vector<LocationData> list;
  for (const auto& row : Tarsk::LocationMstTable::Items()) {
    if (!Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
    // Without any list of claimed ids, every campaign counts as unclaimed.
    const bool received = receivedIds && std::find(receivedIds->begin(), receivedIds->end(), row->Id()) != receivedIds->end();
    list.push_back({row, received});
  }
  // Each key decides only when the ones before it are equal, and the id settles what is left. Take
  // id 3 claimed with priority 1, id 7 unclaimed with priority 2 and label 10, and id 5 unclaimed
  // with priority 2 and label 12: the order is 5, 7, 3.
  std::stable_sort(list.begin(), list.end(), [](const LocationData& a, const LocationData& b) {
    if (a.IsReceived != b.IsReceived) return !a.IsReceived;
    if (a.LocationMst->Priority() != b.LocationMst->Priority()) return a.LocationMst->Priority() < b.LocationMst->Priority();
    if (a.LocationMst->MasterReleaseLabelId() != b.LocationMst->MasterReleaseLabelId())
      return a.LocationMst->MasterReleaseLabelId() > b.LocationMst->MasterReleaseLabelId();
    return a.LocationMst->Id() < b.LocationMst->Id();
  });
  return list;
}

// Step reports Invalid, Timeout or Failed here; Success goes to the other callback and None is not
// produced by a fix. Refused use and a failed service share one dialog.
const char* LocationInformationScene::FixFailureDialogId(LocationResult result) {
  switch (result) {
    case LocationResult::None: return "LocationFailedDialogOutofArea";
    case LocationResult::Invalid: return "LocationFailedDialogNotAllow";
    case LocationResult::Timeout: return "LocationFailedDialogTimeout";
    case LocationResult::Failed: return "LocationFailedDialogNotAllow";
    default: return "Free";
  }
}

// The caller handles the success code before asking, so the default is for codes outside the known
// set. The returned text is a literal and needs no freeing.
const char* LocationInformationScene::CheckInFailureDialogId(std::int32_t resultCode) {
  switch (resultCode) {
    case MngLocationData::LOCATION_RESULT_FAILED: return "LocationFailedDialogNone";
    case MngLocationData::LOCATION_RESULT_DIFFERENT: return "LocationFailedDialogOutofArea";
    case MngLocationData::LOCATION_RESULT_RECEIVED: return "LocationFailedDialogReceived";
    case MngLocationData::LOCATION_RESULT_OUT_OF_TERM: return "LocationFailedDialogOutOfTerm";
    default: return "Free";
  }
}

void LocationInformationScene::SetMainHeader() { EventTopFlow::SetHeader(this, "LocationInformation"); }

void LocationInformationScene::LoadScene(bool isForward, Action onComplete) {
  if (m_scroll) {
    Engine::Ref<LocationInformationScene> self(this);
    // Set before ReloadScene, because creating the scroll is what calls it to fill the rows.
    m_scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* base) {
      auto* item = dynamic_cast<LocationInformation::LocationInformationScrollItem*>(base);
      // The index is checked against the current list, which is replaced each time the scroll is
      // created.
      if (!self || !item || item->Index() < 0 || static_cast<std::size_t>(item->Index()) >= self->m_locationDataList.size()) return;
      // A copy, not a reference: the click can come after m_locationDataList has been replaced.
      const LocationData entry = self->m_locationDataList[static_cast<std::size_t>(item->Index())];
      item->OnClick = Action([self, entry] {
        if (self) self->OpenLocationCampaignDialog(entry);
      });
      item->Setup(*entry.LocationMst, entry.IsReceived);
      // Despite its name, m_NotPrepare is true once the entry has run. Rows made from then on skip
      // their animation, as no later step would resume them.
      if (self->m_NotPrepare) item->ItemAnimationEnterSkip();
      else item->ItemAnimationPrepareEnter();
    });
  }
  ReloadScene(isForward, std::move(onComplete));
}

void LocationInformationScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_menuTween) m_menuTween->PrepareEnter(isForward);
  Engine::Ref<LocationInformationScene> self(this);
  // Both outcomes end in onComplete, even when the screen is gone, since the caller waits for it
  // to go on. If the request fails, the list is still built, from the ids known so far or from
  // none.
  MngLocationData::SendGetLocation(System::Action<const std::vector<std::uint32_t>&>([self, onComplete](const std::vector<std::uint32_t>& ids) {
                                     if (!self) return onComplete.Call();
                                     self->m_recievedIds = ids;
                                     self->CreateScroll(onComplete);
                                   }),
                                   System::Action<Tarsk::RESULT_CODE>([self, onComplete](Tarsk::RESULT_CODE) {
                                     if (self) self->CreateScroll(onComplete);
                                     else onComplete.Call();
                                   }));
}

void LocationInformationScene::CreateScroll(Action onComplete) {
  // The list has to be renewed before Create, which takes its count from it and whose rows read it
  // by index.
  m_locationDataList = ListOf(m_recievedIds);
  if (!m_scroll) return onComplete.Call();
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<Tarsk::SimpleScroll> scroll = m_scroll;
  // Input stays locked until the rows are made. The callback holds the lock itself and not the
  // screen, so the lock is released even if the screen goes in the meantime.
  m_scroll->Create(static_cast<int>(m_locationDataList.size()), 0, Action([lock, scroll, onComplete] {
                     Tarsk::InputManager::Unlock(lock);
                     if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
                     onComplete.Call();
                   }),
                   false);
}

void LocationInformationScene::OpenLocationCampaignDialog(const LocationData& entry) {
  // Checked again at the click, because a campaign can close while the list is on screen.
  // Rebuilding the list then removes its row.
  if (!Tarsk::IGameMstExtensions::IsAvailable(*entry.LocationMst)) {
    FailedDialog("LocationFailedDialogOutOfTerm");
    return CreateScroll(nullptr);
  }
  if (!m_confirmDialog) return Engine::Log::Error("location: the screen has no confirmation dialog");
  Engine::Ref<LocationInformationScene> self(this);
  const auto row = entry.LocationMst;
  m_confirmDialog->Setup(*row, entry.IsReceived, Action([self, row] {
                           if (self) self->OpenLocationWaitingDialog(*row);
                         }));
  m_confirmDialog->Open();
}

void LocationInformationScene::OpenLocationWaitingDialog(const Tarsk::LocationMst& row) {
  // The campaign can also close while the confirmation is open, so the check is repeated before
  // any position is taken.
  if (!Tarsk::IGameMstExtensions::IsAvailable(row)) {
    FailedDialog("LocationFailedDialogOutOfTerm");
    if (m_confirmDialog) m_confirmDialog->Close();
    return CreateScroll(nullptr);
  }
  Engine::Ref<LocationInformationScene> self(this);
  // Made once and used again for later check-ins. If it cannot be made, the check-in goes on
  // without it.
  if (!m_waitingDialog) {
    m_waitingDialog = MultiDialogs::Create<MultiEventMatchingDialog>("multi/MultiEventMatchingDialog");
    if (!m_waitingDialog) Engine::Log::Error("location: the waiting dialog cannot be made");
  }
  if (m_waitingDialog) {
    Engine::Ref<MultiEventMatchingDialog> waiting = m_waitingDialog;
    // Closing is enough here: OnClosedOnce below then drops the fix and stops the service.
    m_waitingDialog->OnCancel = Action([waiting] {
      if (waiting) waiting->Close();
    });
    // However the wait ends (an answer, a failure or the cancel button), the fix and the
    // location service stop.
    m_waitingDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
      if (self) self->Stop();
      else LocationInformationManager::StopGetLocation();
    });
    m_waitingDialog->OpenDialog(kWaitingDialogId);
  }
  // Ends an earlier fix so that two never share the service. It has to come before
  // StartGetLocation, or it would stop the service just started.
  Stop();
  // Copied out because the callbacks run later and must not depend on the row reference.
  const std::uint32_t locationId = row.Id();
  const auto closeWaiting = [self] {
    if (self && self->m_waitingDialog) self->m_waitingDialog->Close();
  };
  // The callbacks can run inside this call when the service already has a result; m_coroutine then
  // receives a fix that is already done, and IsFixRunning gives false.
  m_coroutine = LocationInformationManager::StartGetLocation(
      System::Action<LocationInformationManager::Position>([self, locationId, closeWaiting](LocationInformationManager::Position position) {
        if (!self) return;
        // The confirmation closes only when a position was obtained. After a failed fix it stays
        // open, so the player can start again from it.
        if (self->m_confirmDialog) self->m_confirmDialog->Close();
        MngLocationData::SendReceiveLocation(position.first, position.second, locationId,
                                             System::Action<const Tarsk::RecvLocationReceiveRData&>([self, closeWaiting](const Tarsk::RecvLocationReceiveRData& data) {
                                               closeWaiting();
                                               if (!self) return;
                                               // An answer without a result code counts as a failed
                                               // check-in, not as a success.
                                               const auto code = static_cast<std::int32_t>(data.result_code.value_or(MngLocationData::LOCATION_RESULT_FAILED));
                                               if (code == MngLocationData::LOCATION_RESULT_SUCCESS)
                                                 return self->Success(data.master_location_ids.value_or(std::vector<std::uint32_t>{}));
                                               self->FailedDialog(CheckInFailureDialogId(code));
                                             }),
                                             System::Action<Tarsk::RESULT_CODE>([self, closeWaiting](Tarsk::RESULT_CODE) {
                                               // The waiting dialog is closed before the failure is
                                               // shown, so the two do not stand on top of each
                                               // other.
                                               closeWaiting();
                                               if (self) self->FailedDialog(CheckInFailureDialogId(MngLocationData::LOCATION_RESULT_FAILED));
                                             }));
      }),
      System::Action<LocationResult>([self, closeWaiting](LocationResult result) {
        closeWaiting();
        if (self) self->FailedDialog(FixFailureDialogId(result));
      }));
}

void LocationInformationScene::Success(const std::vector<std::uint32_t>& ids) {
  // The answer's ids replace the known ones instead of being added to them, so the list has to
  // hold every claimed campaign. The rebuilt scroll then shows the new one behind the unclaimed.
  m_recievedIds = ids;
  CreateScroll(nullptr);
  Event::ShowEventMessage(Tarsk::TextMstTable::GetText("LocationInformation_Success"));
  if (StoreReviewManager::CheckLocationRewardReview(true)) StoreReviewManager::OpenReview();
}

void LocationInformationScene::Stop() {
  // The fix is cancelled before the service stops. Left alive, it would see a stopped service, go
  // on waiting and report a failure for a check-in already dropped. Calling this with no fix under
  // way only stops the service, so it can be called repeatedly.
  if (m_coroutine) m_coroutine->Cancel();
  m_coroutine = nullptr;
  LocationInformationManager::StopGetLocation();
}

void LocationInformationScene::DoOnDestroy() {
  Stop();
  // The waiting dialog stands on the dialog canvas and goes with the screen.
  if (m_waitingDialog) Engine::Object::Destroy(m_waitingDialog->sceneObject());
}

void LocationInformationScene::FailedDialog(const char* dialogId) { Tarsk::TextDialog::Open(nullptr, dialogId, {}); }

// The direction is not used: the movie and the music are the same whether the screen is entered
// forward or back.
void LocationInformationScene::EnterScene(bool, Action onComplete) {
  // The screen's background movie, waited for; the home's BGM starts as soon as it is asked for.
  Fenlow::ParallelTask task;
  task.Push(Fenlow::TaskSequence::Task([](Action done) {
    CommonBgMovieScene::PlayKey("Common_Gps", std::move(done), false);
    Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  }));
  task.Process(std::move(onComplete));
}

void LocationInformationScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  Engine::Ref<LocationInformationScene> self(this);
  Fenlow::StepTask steps;
  // The steps run in order: the wipe, then header and content together, then the flag. Each one
  // must call its continuation, or onComplete is never reached.
  steps.Push(Fenlow::TaskSequence::Task([](Action next) { WipeSystem::Play(next); }));
  steps.Push(Fenlow::TaskSequence::Task([self, isForward](Action next) {
    Fenlow::ParallelTask both;
    both.Push(Fenlow::TaskSequence::Task([isForward](Action done) { Tarsk::MainHeader::PlayEnter(isForward, done); }));
    both.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
      if (!self) return done.Call();
      if (self->m_menuTween) self->m_menuTween->Enter(isForward, done);
      else done.Call();
      // The rows there are now come in one after another, not waited for.
      if (!self || !self->m_scroll) return;
      int index = 0;
      self->m_scroll->ForEachScrollItem([&index](Tarsk::ScrollItemBase* base) {
        if (auto* row = dynamic_cast<LocationInformation::LocationInformationScrollItem*>(base)) row->ItemAnimationEnter(index);
        // Counts every item, also one of another type, so the delay follows the position in the
        // list.
        ++index;
      });
    }));
    both.Process(next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](Action next) {
    // Set only after the entry, so that rows made before it are still prepared for the animation.
    if (self) self->m_NotPrepare = true;
    next.Call();
  }));
  steps.Process(std::move(onComplete));
}

void LocationInformationScene::PreExitScene(bool isForward, Action onComplete) {
  // Stopped before the exit animation, so that no fix result opens a dialog over a screen that is
  // leaving.
  Stop();
  // Cleared before the header moves out, so a press during the animation does not run this
  // screen's back action.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void LocationInformationScene::ExitScene(bool isForward, Action onComplete) {
  Stop();
  if (m_menuTween) m_menuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
  // Makes the rows of the next load wait on their first frame for the entry again.
  m_NotPrepare = false;
}

// The waiting dialog is not among the listed fields, as it is made on first use.
LUMEVA_COMPONENT_DEFINE(LocationInformationScene, "Lumeva.LocationInformationScene", m_menuTween, m_scroll, m_confirmDialog);

}  // namespace Lumeva
