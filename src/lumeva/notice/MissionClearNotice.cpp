/*
 * Plays the two mission-clear toasts from lists of cleared mission ids. CreateInput turns ids into
 * a shared, constant mission list; the notice queue carries it inside a std::any to Play, which
 * builds a step task that fills a window, brings it in, holds it and takes it out, batch by batch.
 * A step hands over by calling its continuation, so one that never calls it would hold up the
 * later steps and the final onComplete. m_SkipAction carries what a skip means in the current
 * step. The ordinary channel needs Initialize before Play, because that builds the window list.
 * The observer and the static functions at the end feed the queue.
 */
#include "lumeva/notice/MissionClearNotice.h"

#include <algorithm>
#include <string>
#include <utility>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Tarsk::Notice {

namespace {

void MissionClearPlayAppearSe() { UiSound::PlaySe(std::string(SoundKey::Notice::Se::MissionClearAppear)); }

// A continuation that runs once, however many paths reach it.
System::Action<> MissionClearOnce(System::Action<> next) {
  // The flag lives on the heap because copies of the returned action must share it: a timer and a
  // skip can hold separate copies, and whichever fires first turns the other into a no-op.
  auto done = std::make_shared<bool>(false);
  return System::Action<>([done, next] {
    if (*done) return;
    *done = true;
    // The flag is already set here, so a call that comes back in while next is running returns at
    // once instead of continuing twice.
    next.Call();
  });
}

}  // namespace

// The row plays no animation of its own: its template holds none, and the window's slide and
// fade carry the toast in and out.
void MissionClearNoticeWindowItem::Setup(const MissionMst& mission, System::Action<> onClick) {
  if (m_Event) m_Event->SetOnClick(ButtonEvent::Action([onClick] { onClick.Call(); }));
  if (m_TitleText) m_TitleText->SetText(mission.Title());
  if (m_RewardIcon) {
    const auto rows = NoticeUtils::RewardRows(mission);
    // A mission without a reward row shows its title alone.
    m_RewardIcon->sceneObject()->SetActive(!rows.empty());
    // Only the front row is shown, so a mission with three reward rows still gets one icon.
    if (!rows.empty()) m_RewardIcon->Load(*rows.front(), RewardIcon::Visibility::All, nullptr);
  }
}

// Rows are matched to missions by index between BeginFill and EndFill, and filed under the
// mission's id as text. A mission that gets no row, or whose filing is refused, is passed over
// while the others are still filled. The filled rows share one click action.
void MissionClearNoticeWindow::Setup(const MissionList& batch, System::Action<> onClick) {
  BeginFill();
  for (std::size_t i = 0; i < batch.size(); ++i) {
    auto* row = RowAt(i);
    if (row == nullptr || !File(std::to_string(batch[i]->Id()), row)) continue;
    row->Setup(*batch[i], onClick);
  }
  EndFill();
}

MissionClearNoticeChannel::InputPtr MissionClearNoticeChannel::CreateInput(const std::vector<std::uint32_t>& missionIdList,
                                                                           float windowIdleDurationOffset) {
  MissionList list = NoticeUtils::CreateMissionMasterListNotice(missionIdList);
  // An empty pointer, not an empty list, says that there is nothing to show.
  if (list.empty()) return nullptr;
  return std::make_shared<const MyInput>(MyInput{std::move(list), windowIdleDurationOffset});
}

void MissionClearNoticeChannel::Initialize() {
  m_SkipAction.Clear();
  m_Timer.Dispose();
  sceneObject()->SetActive(false);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(false);
  // Emptied first, so that a second Initialize does not list the window twice. Without a window
  // the list stays empty and Play completes without showing anything.
  m_WindowList.clear();
  if (m_HWindow) m_WindowList.push_back(m_HWindow);
  for (auto& window : m_WindowList) window->sceneObject()->SetActive(false);
}

void MissionClearNoticeChannel::Play(const std::any& arg, System::Action<> onClick, System::Action<> onComplete) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the match
  // is exact: the any must hold this channel's own InputPtr. A wrong type, an empty pointer, an
  // empty list and a missing window all end in onComplete, so the caller is not left waiting.
  const auto* input = std::any_cast<InputPtr>(&arg);
  if (input == nullptr || !*input || (*input)->MissionList.empty() || m_WindowList.empty()) {
    onComplete.Call();
    return;
  }
  m_MyInput = *input;
  sceneObject()->SetActive(true);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(true);
  int batchSize = 5;
  for (auto& window : m_WindowList) {
    window->sceneObject()->SetActive(true);
    // The same batch goes to each window, so the smallest limit counts, held between 1 and 5. With
    // a limit of 3, seven missions make batches of 3, 3 and 1. A limit of 0 becomes 1; with a
    // batch size of 0 the loop below would never advance.
    batchSize = std::min(batchSize, std::max(1, window->ItemCountLimit()));
  }
  Engine::Ref<MissionClearNoticeChannel> self(this);
  // The offset is added to the window's own idle time: with the default of 2 seconds, an offset of
  // 0.5 holds each batch for 2.5 seconds.
  const float wait = m_WindowIdleDuration + m_MyInput->WindowIdleDurationOffset;
  const auto& missions = m_MyInput->MissionList;
  Fenlow::StepTask task;
  for (std::size_t start = 0; start < missions.size(); start += static_cast<std::size_t>(batchSize)) {
    // The batch is a copy owned by its step, which may run long after this loop. The end is cut to
    // the list's size: with 7 missions and a batch size of 3, the last batch starts at 6 and ends
    // at 7, not 9.
    auto batch = std::make_shared<MissionList>(missions.begin() + static_cast<std::ptrdiff_t>(start),
                                               missions.begin() + static_cast<std::ptrdiff_t>(
                                                                      std::min(missions.size(), start + static_cast<std::size_t>(batchSize))));
    task.Push(System::Action<>([self, batch, onClick] {
      if (!self) return;
      for (auto& window : self->m_WindowList)
        if (window) window->Setup(*batch, onClick);
    }));
    task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (!self) return next.Call();
      // Set before the animation starts, so that an appear that finishes at once clears this
      // action instead of having it installed after its end. The skip does not call next itself;
      // the step moves on only through the completion of the parallel task.
      self->m_SkipAction.Set(System::Action<>([self] {
        if (!self) return;
        for (auto& window : self->m_WindowList)
          if (window) window->SkipAppear();
      }));
      Fenlow::ParallelTask appear;
      for (auto& window : self->m_WindowList) {
        Engine::Ref<MissionClearNoticeWindow> w = window;
        appear.Push(Fenlow::TaskSequence::Task([w](System::Action<> done) {
          // A window destroyed in the meantime still reports done, otherwise its branch would stay
          // open and the toast would never go on.
          if (w) w->Appear(done);
          else done.Call();
        }));
      }
      appear.Process(System::Action<>([self, next] {
        if (self) self->m_SkipAction.Clear();
        next.Call();
      }));
      MissionClearPlayAppearSe();
    }));
    task.Push(Fenlow::TaskSequence::Task([self, wait](System::Action<> next) {
      if (!self) return next.Call();
      // The wait can end by the timer or by a skip. Both get the same guarded continuation, so the
      // vanish step cannot be started twice.
      System::Action<> once = MissionClearOnce(next);
      self->m_SkipAction.Set(System::Action<>([self, once] {
        if (self) self->m_Timer.Dispose();
        once.Call();
      }));
      // Kept in m_Timer so that a skip, Initialize or OnDestroy can stop it.
      self->m_Timer = Fenlow::CoroutineManager::CallWaitForSeconds(self.Get(), wait, Fenlow::CoroutineManager::Action([self, once] {
        if (self) self->m_SkipAction.Clear();
        once.Call();
      }));
    }));
    task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (!self) return next.Call();
      // From here on a skip hurries the way out instead of ending the wait.
      self->m_SkipAction.Set(System::Action<>([self] {
        if (!self) return;
        for (auto& window : self->m_WindowList)
          if (window) window->SkipVanish();
      }));
      Fenlow::ParallelTask vanish;
      for (auto& window : self->m_WindowList) {
        Engine::Ref<MissionClearNoticeWindow> w = window;
        vanish.Push(Fenlow::TaskSequence::Task([w](System::Action<> done) {
          if (w) w->Vanish(done);
          else done.Call();
        }));
      }
      vanish.Process(System::Action<>([self, next] {
        if (self) self->m_SkipAction.Clear();
        next.Call();
      }));
    }));
  }
  task.Process(System::Action<>([self, onComplete] {
    if (self) {
      self->m_MyInput.reset();
      if (self->m_FieldRect) self->m_FieldRect->sceneObject()->SetActive(false);
      // Deactivated before onComplete is called, because IsIdle reads the active state: a caller
      // that reacts to the completion must already find this channel idle. The completion is
      // reported even when the channel itself is gone.
      self->sceneObject()->SetActive(false);
    }
    onComplete.Call();
  }));
}

void MissionClearNoticeChannel::OnDestroy() {
  m_SkipAction.Clear();
  m_Timer.Dispose();
  m_MyInput.reset();
  m_WindowList.clear();
}

// The card's In and Out are one scale tween, played forward and backward; the card itself is
// the reward icon of the card with its name (the card detail's large view belongs to the card
// screens).
void MissionClearSpecialNoticeWindowItem::Awake() {
  // A tween that is already assigned is kept. The one made here starts disabled, so the card does
  // not scale until Play begins it.
  if (!m_Animator) {
    m_Animator = sceneObject()->AddComponent<Fenlow::TweenScale>();
    m_Animator->setFrom({0.6f, 0.6f, 1});
    m_Animator->setTo({1, 1, 1});
    m_Animator->setDurationBase(0.3f);
    m_Animator->setMethod(Fenlow::Tween::Method::EaseOut);
    m_Animator->setEnabled(false);
  }
}

void MissionClearSpecialNoticeWindowItem::Setup(const CardData& card) {
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(nullptr);
  if (m_CardIcon) m_CardIcon->Load(REWARD_TYPE::CARD, card.CardId(), 1, RewardIcon::Visibility::Core, nullptr);
  if (m_CardName) {
    // A card id without a master row clears the name, so that a reused row does not keep the
    // previous card's.
    const auto row = CardMstTable::Get(card.CardId());
    m_CardName->SetText(row ? row->Name() : std::string());
  }
}

// One tween serves both ways: in runs the scale from 0.6 up to 1, out runs it back. The click
// action is removed first, so a tap during the movement does nothing; only Wait installs one.
// Without a tween the step completes at once.
void MissionClearSpecialNoticeWindowItem::Play(bool in, System::Action<> onComplete) {
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(nullptr);
  if (!m_Animator) return onComplete.Call();
  m_Animator->Begin(in, MissionClearOnce(std::move(onComplete)));
  m_Animator->ResetToBeginning();
}

void MissionClearSpecialNoticeWindowItem::Appear(System::Action<> onComplete) { Play(true, std::move(onComplete)); }
void MissionClearSpecialNoticeWindowItem::Vanish(System::Action<> onComplete) { Play(false, std::move(onComplete)); }

// The tap is what completes the wait, and repeated taps count once. A row without a button
// completes immediately, since no tap could ever end it.
void MissionClearSpecialNoticeWindowItem::Wait(System::Action<> onComplete) {
  System::Action<> once = MissionClearOnce(std::move(onComplete));
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(ButtonEvent::Action([once] { once.Call(); }));
  else once.Call();
}

// The first card row decides. If its id has no master row the result is null, even when a later
// row names a known card; rows of other types before it are skipped.
std::shared_ptr<CardData> MissionClearSpecialNoticeWindow::MakeRewardCard(const MissionMst& mst) {
  for (const auto& row : NoticeUtils::RewardRows(mst)) {
    if (row->Type() != REWARD_TYPE::CARD) continue;
    if (!CardMstTable::Get(row->Value())) return nullptr;
    return std::shared_ptr<CardData>(CardData::CreateSampleCard(row->Value(), row->Level(), false, 0));
  }
  return nullptr;
}

void MissionClearSpecialNoticeWindow::Start() {
  SetItemCountLimit(1);
  if (m_ItemCloneBase) m_ItemCloneBase->sceneObject()->SetActive(false);
}

// The channel passes one mission at a time, so the index stays at 0. A mission whose card cannot
// be made gets no row, but the fill is still closed.
void MissionClearSpecialNoticeWindow::Setup(const MissionList& batch) {
  BeginFill();
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const auto card = MakeRewardCard(*batch[i]);
    if (!card) continue;
    auto* row = RowAt(i);
    if (row == nullptr || !File(std::to_string(batch[i]->Id()), row)) continue;
    row->Setup(*card);
  }
  EndFill();
}

// The window's slide and the scaling of its cards run side by side, and onComplete waits for both.
void MissionClearSpecialNoticeWindow::Appear(System::Action<> onComplete) {
  Fenlow::ParallelTask group;
  Engine::Ref<MissionClearSpecialNoticeWindow> self(this);
  group.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
    // The qualified name calls the base version. A plain Appear would dispatch back to this
    // override and recurse without end.
    if (self) self->NoticeWindowCore::Appear(done);
    else done.Call();
  }));
  ForEachItem([&group](MissionClearSpecialNoticeWindowItem* row) {
    Engine::Ref<MissionClearSpecialNoticeWindowItem> r(row);
    group.Push(Fenlow::TaskSequence::Task([r](System::Action<> done) {
      if (r) r->Appear(done);
      else done.Call();
    }));
  });
  group.Process(std::move(onComplete));
}

void MissionClearSpecialNoticeWindow::Vanish(System::Action<> onComplete) {
  Fenlow::ParallelTask group;
  Engine::Ref<MissionClearSpecialNoticeWindow> self(this);
  group.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
    // Qualified for the same reason as in Appear.
    if (self) self->NoticeWindowCore::Vanish(done);
    else done.Call();
  }));
  ForEachItem([&group](MissionClearSpecialNoticeWindowItem* row) {
    Engine::Ref<MissionClearSpecialNoticeWindowItem> r(row);
    group.Push(Fenlow::TaskSequence::Task([r](System::Action<> done) {
      if (r) r->Vanish(done);
      else done.Call();
    }));
  });
  group.Process(std::move(onComplete));
}

// Only the rows take part here; the window itself has nothing to wait for. The click actions are
// installed by the rows, after their appear has finished.
void MissionClearSpecialNoticeWindow::Wait(System::Action<> onComplete) {
  Fenlow::ParallelTask group;
  ForEachItem([&group](MissionClearSpecialNoticeWindowItem* row) {
    Engine::Ref<MissionClearSpecialNoticeWindowItem> r(row);
    group.Push(Fenlow::TaskSequence::Task([r](System::Action<> done) {
      if (r) r->Wait(done);
      else done.Call();
    }));
  });
  group.Process(std::move(onComplete));
}

MissionClearSpecialNoticeChannel::InputPtr MissionClearSpecialNoticeChannel::CreateInput(
    const std::vector<std::uint32_t>& missionIdList) {
  MissionList list = NoticeUtils::CreateMissionMasterListSpecial(missionIdList);
  if (list.empty()) return nullptr;
  return std::make_shared<const MyInput>(MyInput{std::move(list)});
}

void MissionClearSpecialNoticeChannel::Initialize() {
  m_SkipAction.Clear();
  sceneObject()->SetActive(false);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(false);
  if (m_HWindow) m_HWindow->sceneObject()->SetActive(false);
}

// The click action of the caller is not used: a tap on the card serves to dismiss it.
void MissionClearSpecialNoticeChannel::Play(const std::any& arg, System::Action<>, System::Action<> onComplete) {
  const auto* input = std::any_cast<InputPtr>(&arg);
  if (input == nullptr || !*input || (*input)->MissionList.empty() || !m_HWindow) {
    onComplete.Call();
    return;
  }
  m_MyInput = *input;
  sceneObject()->SetActive(true);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(true);
  m_HWindow->sceneObject()->SetActive(true);
  // One card per toast (the window's limit is 1 from its start on).
  const std::size_t batchSize = 1;
  Engine::Ref<MissionClearSpecialNoticeChannel> self(this);
  const auto& missions = m_MyInput->MissionList;
  Fenlow::StepTask task;
  for (std::size_t start = 0; start < missions.size(); start += batchSize) {
    // The end needs no cut here, since start is below the size and the step is 1: with 2 missions
    // the ranges are 0 to 1 and 1 to 2.
    auto batch = std::make_shared<MissionList>(missions.begin() + static_cast<std::ptrdiff_t>(start),
                                               missions.begin() + static_cast<std::ptrdiff_t>(start + batchSize));
    task.Push(System::Action<>([self, batch] {
      if (self && self->m_HWindow) self->m_HWindow->Setup(*batch);
    }));
    task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (!self || !self->m_HWindow) return next.Call();
      Engine::Ref<MissionClearSpecialNoticeWindow> w = self->m_HWindow;
      self->m_SkipAction.Set(System::Action<>([w] {
        if (w) w->SkipAppear();
      }));
      w->Appear(System::Action<>([self, next] {
        if (self) self->m_SkipAction.Clear();
        next.Call();
      }));
      MissionClearPlayAppearSe();
    }));
    task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (!self || !self->m_HWindow) return next.Call();
      // This step has no timer, so a row's tap is what leads on to the vanish.
      self->m_HWindow->Wait(next);
      // A skip from the manager leaves the card waiting for its tap.
      self->m_SkipAction.Set(System::Action<>([] {}));
    }));
    task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (!self || !self->m_HWindow) return next.Call();
      Engine::Ref<MissionClearSpecialNoticeWindow> w = self->m_HWindow;
      self->m_SkipAction.Set(System::Action<>([w] {
        if (w) w->SkipVanish();
      }));
      w->Vanish(System::Action<>([self, next] {
        if (self) self->m_SkipAction.Clear();
        next.Call();
      }));
    }));
  }
  task.Process(System::Action<>([self, onComplete] {
    if (self) {
      self->m_MyInput.reset();
      if (self->m_FieldRect) self->m_FieldRect->sceneObject()->SetActive(false);
      self->sceneObject()->SetActive(false);
    }
    onComplete.Call();
  }));
}

void MissionClearSpecialNoticeChannel::OnDestroy() {
  m_SkipAction.Clear();
  m_MyInput.reset();
}

// A second call does nothing while a handler is held, so a clear is not reported twice. The
// handler captures this as a raw pointer and must be removed before the observer dies, which the
// destructor does through Dispose.
void MissionClearNoticeObserver::Subscribe() {
  if (m_Handler) return;
  m_Handler = System::Action<>([this] { OnClearMission(); });
  MngMissionData::OnClearMission() += m_Handler;
}

void MissionClearNoticeObserver::Dispose() {
  if (!m_Handler) return;
  // Removal uses the stored action that was added; resetting it afterwards lets Subscribe work
  // again.
  MngMissionData::OnClearMission() -= m_Handler;
  m_Handler = nullptr;
}

void MissionClearNoticeObserver::OnClearMission() {
  if (m_IsActive) MissionClearNoticeUtils::InvokeMissionClearNotice(MngMissionData::LatestClearMissionIdList());
  // Emptied even while inactive, so that old clears do not turn up when the observer is switched
  // on again. It comes after the notice call, which still reads the list.
  MngMissionData::ClearLatestClearMissionIdList();
}

void MissionClearNoticeUtils::InvokeMissionClearNotice(const std::vector<std::uint32_t>& list) {
  if (list.empty()) return;
  const std::vector<std::uint32_t> ids = list;  // the list may be the manager's own
  NoticeManager::ClearAutoNoticeQueue();
  auto mission = MissionClearNoticeChannel::CreateInput(ids, 0);
  auto chat = ChatNoticeChannel::CreateInput(ids, 0.0f);
  auto special = MissionClearSpecialNoticeChannel::CreateInput(ids);
  // The automatic queue has already been dropped at this point, even if none of the ids gives a
  // notice. One input is enough to go on, and the others are then queued as empty pointers; both
  // mission-clear channels complete at once on those.
  if (!mission && !chat && !special) return;
  NoticeManager::Push(NoticeChannelName::MissionClear, std::any(mission));
  NoticeManager::Push(NoticeChannelName::ChatNotice, std::any(chat));
  NoticeManager::Insert(NoticeChannelName::MissionClearSpecial, std::any(special));
}

void MissionClearNoticeUtils::InvokeMissionClearNotice(float windowIdleDurationOffset) {
  // Copied, because the manager's list is cleared before the notice is queued. Unlike the overload
  // above, this one leaves the automatic queue alone and makes neither a chat nor a special
  // notice.
  const std::vector<std::uint32_t> ids = MngMissionData::LatestClearMissionIdList();
  if (ids.empty()) return;
  auto input = MissionClearNoticeChannel::CreateInput(ids, windowIdleDurationOffset);
  MngMissionData::ClearLatestClearMissionIdList();
  NoticeManager::Push(NoticeChannelName::MissionClear, std::any(input));
}

LUMEVA_COMPONENT_DEFINE(MissionClearNoticeWindowItem, "Tarsk.Notice.MissionClearNoticeWindowItem", m_TitleText,
                        m_RewardIcon, m_Event);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionClearNoticeWindow, NoticeWindowBase<MissionClearNoticeWindowItem>,
                                "Tarsk.Notice.MissionClearNoticeWindow");
LUMEVA_COMPONENT_DEFINE(MissionClearNoticeChannel, "Tarsk.Notice.MissionClearNoticeChannel", m_FieldRect, m_HWindow,
                        m_WindowIdleDuration);
// m_Animator is not in this field list; Awake supplies one where it is missing.
LUMEVA_COMPONENT_DEFINE(MissionClearSpecialNoticeWindowItem, "Tarsk.Notice.MissionClearSpecialNoticeWindowItem",
                        m_CardIcon, m_CardName, m_ButtonEvent);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionClearSpecialNoticeWindow, NoticeWindowBase<MissionClearSpecialNoticeWindowItem>,
                                "Tarsk.Notice.MissionClearSpecialNoticeWindow");
LUMEVA_COMPONENT_DEFINE(MissionClearSpecialNoticeChannel, "Tarsk.Notice.MissionClearSpecialNoticeChannel", m_FieldRect,
                        m_HWindow);

}  // namespace Tarsk::Notice
