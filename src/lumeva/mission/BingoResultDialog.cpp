/*
 * Compares two states of a bingo, replays the difference on the bingo view and then announces the
 * rewards it earned. Open stores both states, and SetUp works out the changed cells and rewards
 * and hooks an opening sequence to the dialog's opened event. StartAnimation then runs one pass
 * per sheet: cells, lines, sheet completion. While the target state is on a later sheet, NextSheet
 * advances the stored starting state and begins another pass; the last pass ends in
 * StartRewardDialog. Steps are chained through completion callbacks, so a step that never calls
 * its callback stops everything after it.
 */
#include "lumeva/mission/BingoResultDialog.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva::Bingo {

namespace {

using BingoResultSheet = std::shared_ptr<Tarsk::BingoSheetData>;

BingoResultSheet BingoResultSheetOf(const Tarsk::BingoData& bingo, std::uint32_t level) {
  for (const auto& sheet : bingo.BingoSheetDataList())
    if (sheet && sheet->SheetLevel() == level) return sheet;
  return nullptr;
}

std::set<std::uint32_t> BingoResultCleared(const Tarsk::BingoSheetData& sheet) {
  const auto list = sheet.CreateAccomplishedCellNumberList();
  return {list.begin(), list.end()};
}

// The returned pointer is not owning: it points into the sheet's cell list, so the caller has to
// keep the sheet alive while using it. Null means that no cell has this number.
const Tarsk::BingoCellData* BingoResultCell(const Tarsk::BingoSheetData& sheet, std::uint32_t number) {
  for (const auto& cell : sheet.BingoCellDataList())
    if (cell && cell->CellNumber() == number) return cell.get();
  return nullptr;
}

// One step of a sequence that waits on the component's clock.
Fenlow::TaskSequence::Task BingoResultWait(Engine::Ref<Fenlow::FenlowBehaviour> owner, float seconds) {
  return Fenlow::TaskSequence::Task([owner, seconds](System::Action<> next) {
    // A missing owner or a time of zero or less moves on at once, so setting a duration to 0
    // removes that pause without breaking the sequence.
    if (!owner || seconds <= 0) return next.Call();
    owner->CallWaitForSeconds(seconds, next);
  });
}

// The default branch serves SheetComplete and also any value outside the enum, so the text lookup
// gets a real key in every case. BingoResultInfoKey follows the same pattern, and a new kind needs
// a case in both.
const char* BingoResultTitleKey(BingoRewardType type) {
  switch (type) {
    case BingoRewardType::Cell: return "EventResult_RewardDialogTitleClearCell";
    case BingoRewardType::Bingo: return "EventResult_RewardDialogTitleBingo";
    default: return "EventResult_RewardDialogSheetClear";
  }
}

const char* BingoResultInfoKey(BingoRewardType type) {
  switch (type) {
    case BingoRewardType::Cell: return "EventResult_RewardDialogInfoClearCell";
    case BingoRewardType::Bingo: return "EventResult_RewardDialogInfoBingo";
    default: return "EventResult_RewardDialogInfoSheetClear";
  }
}

}  // namespace

// ---- reward table and announcer ----

std::optional<std::vector<Tarsk::MstPtr<Tarsk::IRewardMst>>> BingoUtils::GetRewardMsts(BINGO_TYPE bingoType) {
  // An empty optional means that this kind of bingo has no table here, which differs from a table
  // that exists but holds no rows.
  if (bingoType != BINGO_TYPE::BEGINNER_MISSION) return std::nullopt;
  std::vector<Tarsk::MstPtr<Tarsk::IRewardMst>> rows;
  for (const auto& row : Tarsk::BeginnerMissionRewardMstTable::Items()) rows.push_back(row);
  return rows;
}

Tarsk::MstPtr<Tarsk::IRewardMst> BingoUtils::FindFirstReward(const Tarsk::IBingoRewardSettingMst& mst) {
  if (mst.BingoType() != BINGO_TYPE::BEGINNER_MISSION) return nullptr;
  // Rows are tried in table order and the first with the wanted id wins. Callers pass the result
  // on to GetRewardData, which accepts null, so a setting without a row simply adds no reward.
  for (const auto& row : Tarsk::BeginnerMissionRewardMstTable::Items())
    if (row && row->Id() == mst.TargetMasterBingoRewardId()) return row;
  return nullptr;
}

// Queues up to three groups in a fixed order: direct rewards, gifts, then rewards put into the
// present box. The title and message depend on the kind given to PushBingoRewardType, so that call
// has to come before Process; otherwise the texts for a cell are used.
void BingoRewardAnnouncer::AppendTask_Reward_General(Fenlow::TaskSequence& task, const ISettings* settings) {
  if (settings == nullptr) return;
  const Tarsk::REWARD_SCENE scene = settings->RewardScene();
  SingleRewardDialog::Settings single(SingleRewardDialog::Type::Custom);
  single.RewardNamePosition = SingleRewardDialog::RewardNamePosition::Message;
  single.RewardScene = scene;
  single.TitleText = Tarsk::TextMstTable::GetText(BingoResultTitleKey(m_BingRewardType));
  single.MessageText = Tarsk::TextMstTable::GetText(BingoResultInfoKey(m_BingRewardType));
  MultiRewardDialog::Settings multi(MultiRewardDialog::Type::Custom);
  multi.RewardScene = scene;
  multi.TitleText = single.TitleText;
  multi.MessageText = single.MessageText;
  // Direct rewards keep their chat chapters, whose toasts start as the dialog opens.
  auto direct = CreateGiveTypeRewardListWithChat(Tarsk::GIVE_TYPE::DIRECT);
  // The callback holds its own copy of the list because it runs when the dialog opens, after this
  // method has returned. The settings are passed as copies here since the gift group below uses
  // them again.
  AppendRewardDialogTask(task, direct, single, multi, System::Action<>([direct] {
                           Tarsk::UiSound::PlaySe("HomeBeginnerMission_Se_BingoRewardDialogOpen");
                           ShowChatNotification(direct);
                         }));
  AppendRewardDialogTask(task, CreateGiveTypeRewardList(Tarsk::GIVE_TYPE::GIFT), single, multi);
  // The present-box group gets fresh settings with their own dialog ids and no title or message,
  // so the texts for a cell, line or sheet do not appear on it.
  SingleRewardDialog::Settings intoSingle(SingleRewardDialog::Type::Custom);
  intoSingle.RewardScene = scene;
  intoSingle.DialogId = "SingleReward_IntoPresentBox";
  intoSingle.RewardNamePosition = SingleRewardDialog::RewardNamePosition::Message;
  MultiRewardDialog::Settings intoMulti(MultiRewardDialog::Type::Custom);
  intoMulti.RewardScene = scene;
  intoMulti.DialogId = "MultiReward_IntoPresentBox";
  AppendRewardDialogTask(task, CreateGiveTypeRewardList(Tarsk::GIVE_TYPE::INTO_GIFT), std::move(intoSingle), std::move(intoMulti));
}

// ---- displays ----

void BingoDispClearAnimation::SetNumber(std::uint32_t number) {
  m_Shown = static_cast<int>(number);
  // Entry i stands for the number i + 1: with number 3, the entry at index 2 is turned on and the
  // others off. Zero, or a number above the list size, turns them all off.
  for (std::size_t i = 0; i < m_NumberList.size(); ++i)
    if (m_NumberList[i]) m_NumberList[i]->sceneObject()->SetActive(i + 1 == number);
}

namespace {

// The display must already be active when this is called, because an animator on an inactive
// object fails the first check. Both exits hide the display before reporting completion, so the
// next step does not start with it still on screen.
void PlayDisplayIn(Fenlow::FenlowBehaviour* display, Engine::Animator* animator, System::Action<> onComplete) {
  static constexpr const char* kState = "In";
  if (!animator || !animator->isActiveAndEnabled() || !animator->HasState(0, kState)) {
    display->sceneObject()->SetActive(false);
    return onComplete.Call();
  }
  animator->Play(kState, 0, 0.0f);
  // The wait spans later frames, in which either object may be destroyed, so the callbacks hold
  // references they can test instead of raw pointers. A lost animator makes the condition true,
  // which still lets the sequence go on.
  Engine::Ref<Fenlow::FenlowBehaviour> self(display);
  Engine::Ref<Engine::Animator> played(animator);
  Fenlow::CoroutineManager::CallWaitForCondition(
      [played] {
        if (!played) return true;
        const auto info = played->GetCurrentAnimatorStateInfo(0);
        // A normalized time of 1 is one full run of the state. Having left the state also counts
        // as finished, so a transition to another state cannot leave the wait hanging.
        return !info.IsName(kState) || info.normalizedTime >= 1.0f;
      },
      System::Action<>([self, onComplete] {
        if (self) self->sceneObject()->SetActive(false);
        onComplete.Call();
      }));
}

}  // namespace

void BingoDispClearAnimation::Play(System::Action<> onComplete) {
  sceneObject()->SetActive(true);
  // Activating this object is not enough when a parent is inactive. In that case the step
  // completes without sound and without raising the play count.
  if (!sceneObject()->activeInHierarchy()) return onComplete.Call();
  ++m_PlayCount;
  Tarsk::UiSound::PlaySe("HomeBeginnerMission_Se_LineBingo");
  PlayDisplayIn(this, m_Animator.Get(), std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(BingoDispClearAnimation, "Lumeva.Bingo.BingoDispClearAnimation", m_Animator, m_NumberList);

void BingoDispCompleteAnimation::Play(System::Action<> onComplete) {
  sceneObject()->SetActive(true);
  if (!sceneObject()->activeInHierarchy()) return onComplete.Call();
  ++m_PlayCount;
  Tarsk::UiSound::PlaySe("HomeBeginnerMission_Se_Complete");
  PlayDisplayIn(this, m_Animator.Get(), std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(BingoDispCompleteAnimation, "Lumeva.Bingo.BingoDispCompleteAnimation", m_Animator);

// ---- animations ----

void BingoAnimation::Initialized(BingoItemList* rewardScroll, const std::vector<Engine::Ref<BingoCellItem>>& cellItems,
                                 BingoItemList* sheetScroll, BingoCompleteItem* completeItem) {
  // These are items of the current view, so SetUp calls this again for each sheet, after the
  // dialog has been initialized with that sheet's data.
  m_BingoRewardScroll = rewardScroll;
  m_BingoItemList = cellItems;
  m_BingoSheetScroll = sheetScroll;
  m_BingoCompleteItem = completeItem;
}

void BingoAnimation::SetTimes(float animationPlayTime, float imageDisplayTime, float bingoRewardAnimationPlayTime,
                              float completeAnimationApperTime) {
  // The durations are read when a sequence is built, so a change made while one is running takes
  // effect from the next sequence built.
  m_AnimationPlayTime = animationPlayTime;
  m_ImageDisplayTime = imageDisplayTime;
  m_BingoRewardAnimationPlayTime = bingoRewardAnimationPlayTime;
  m_CompleteAnimationApperTime = completeAnimationApperTime;
}

// Plays the cells one after another in the order of clearNumbers. With the default times each
// takes 0.8 s before the exchange item is hidden and 1.0 s after it, so three cells last 5.4 s.
void BingoAnimation::StartClearAnimation(std::shared_ptr<Tarsk::BingoSheetData> beforeNowSheet, std::vector<std::uint32_t> clearNumbers,
                                         System::Action<> onComplete) {
  Engine::Ref<Fenlow::FenlowBehaviour> owner(this);
  Fenlow::StepTask steps;
  for (const auto number : clearNumbers) {
    const auto* cell = beforeNowSheet ? BingoResultCell(*beforeNowSheet, number) : nullptr;
    // Cells missing from the sheet or already cleared before are left out, together with their
    // waits, so they cost no time.
    if (cell == nullptr || cell->IsCleared()) continue;
    Engine::Ref<BingoCellItem> item;
    for (const auto& candidate : m_BingoItemList)
      if (candidate && candidate->CellNumber == number) item = candidate;
    if (!item) continue;
    steps.Push(System::Action<>([item] {
      if (!item) return;
      item->DisplayClear(true);
      item->PlayClearCellAnimation();
    }));
    steps.Push(BingoResultWait(owner, m_ImageDisplayTime));
    steps.Push(System::Action<>([item] {
      if (item) item->DisableCardExchangeItem();
    }));
    steps.Push(BingoResultWait(owner, m_AnimationPlayTime));
  }
  steps.Process(std::move(onComplete));
}

std::vector<std::size_t> BingoAnimation::NewLines(const Tarsk::BingoSheetData& before, const Tarsk::BingoSheetData& after) {
  const auto was = BingoResultCleared(before);
  const auto now = BingoResultCleared(after);
  std::vector<std::size_t> lines;
  for (std::size_t i = 0; i < Tarsk::BingoSheetData::BingoLineTable.size(); ++i) {
    const auto& line = Tarsk::BingoSheetData::BingoLineTable[i];
    // Both tests are needed. For a line of cells 1, 2 and 3, going from {1, 2} to {1, 2, 3} is
    // full and fresh, so it is reported. If all three were cleared before, the line is full but
    // not fresh, and if 3 is still open it is fresh at most.
    const bool full = std::all_of(line.begin(), line.end(), [&](std::uint32_t n) { return now.contains(n); });
    const bool fresh = std::any_of(line.begin(), line.end(), [&](std::uint32_t n) { return now.contains(n) && !was.contains(n); });
    if (full && fresh) lines.push_back(i);
  }
  return lines;
}

void BingoAnimation::StartBingoAnimation(std::shared_ptr<Tarsk::BingoSheetData> beforeNowSheet,
                                         std::shared_ptr<Tarsk::BingoSheetData> afterNowSheet, System::Action<> onComplete) {
  // Nothing plays when a sheet is missing, when the starting sheet was already cleared or when its
  // line-reward number did not move. These exits must still call onComplete, since the
  // sheet-completion step waits for it.
  if (!beforeNowSheet || !afterNowSheet || beforeNowSheet->IsCleared ||
      beforeNowSheet->InProcessEventBingoRewardNumber == afterNowSheet->InProcessEventBingoRewardNumber)
    return onComplete.Call();
  const auto lines = NewLines(*beforeNowSheet, *afterNowSheet);
  if (lines.empty()) return onComplete.Call();
  Engine::Ref<BingoAnimation> self(this);
  Engine::Ref<Fenlow::FenlowBehaviour> owner(this);
  Fenlow::StepTask steps;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int p = beforeNowSheet->InProcessEventBingoRewardNumber + static_cast<int>(i) - 1;
    steps.Push(System::Action<>([self, p] {
      // Scrolling comes a full step before the animation, so the list has the display time to
      // bring the item into view; the next step skips an item that is still off screen.
      if (self && self->m_BingoRewardScroll) self->m_BingoRewardScroll->ScrollItemToTail(p);
    }));
    steps.Push(BingoResultWait(owner, m_ImageDisplayTime));
    steps.Push(System::Action<>([self, p] {
      if (!self || !self->m_BingoRewardScroll || !self->m_BingoRewardScroll->IsItemOnScreen(p)) return;
      if (auto* item = self->m_BingoRewardScroll->Item<BingoScrollItem>(p)) {
        item->PlayClearAnimation();
        item->DisableCardExchangeItem();
        self->m_PlayedLineItems.push_back(p);
      }
    }));
    steps.Push(BingoResultWait(owner, m_AnimationPlayTime));
  }
  // The sheet reward animates after the line rewards, and the final pause and the line-count
  // display follow it.
  if (afterNowSheet->IsCleared) {
    steps.Push(BingoResultWait(owner, m_ImageDisplayTime));
    steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (!self || !self->m_BingoCompleteItem) return next.Call();
      self->m_BingoCompleteItem->PlayClearAnimation(next);
    }));
    steps.Push(BingoResultWait(owner, m_AnimationPlayTime));
  }
  steps.Push(BingoResultWait(owner, m_BingoRewardAnimationPlayTime));
  // This is the total number of lines on the sheet afterwards, not the number gained: going from 3
  // to 5 lines plays the display once, with 5. When every line is complete it is skipped, and the
  // completion display of the next step marks the moment instead.
  const int count = afterNowSheet->CountBingo();
  if (count < static_cast<int>(Tarsk::BingoSheetData::BingoLineTable.size()))
    steps.Push(Fenlow::TaskSequence::Task([self, count](System::Action<> next) {
      if (!self || !self->m_DispLineClearAnim) return next.Call();
      self->m_DispLineClearAnim->SetNumber(static_cast<std::uint32_t>(count));
      self->m_DispLineClearAnim->Play(next);
    }));
  steps.Process(std::move(onComplete));
}

void BingoAnimation::StartSheetCompleteAnimation(std::shared_ptr<Tarsk::BingoSheetData> beforeNowSheet,
                                                 std::shared_ptr<Tarsk::BingoSheetData> afterNowSheet, System::Action<> onComplete) {
  (void)beforeNowSheet;
  if (!afterNowSheet || !afterNowSheet->IsCleared) return onComplete.Call();
  // Sheet levels start at 1 and list indices at 0, so level 3 uses entry 2. The selector entry may
  // be absent; the wait and the completion display still run.
  const int index = static_cast<int>(afterNowSheet->SheetLevel()) - 1;
  Engine::Ref<BingoAnimation> self(this);
  auto* entry = m_BingoSheetScroll ? m_BingoSheetScroll->Item<BingoSheetScrollItem>(index) : nullptr;
  if (entry) entry->StartAnimation();
  // The entry can disappear during the wait, so the delayed callback checks a reference to it.
  Engine::Ref<BingoSheetScrollItem> entryRef(entry);
  CallWaitForSeconds(m_CompleteAnimationApperTime, System::Action<>([self, entryRef, onComplete] {
    if (entryRef) entryRef->DisplayClear();
    if (!self || !self->m_DispCompleteAnim) return onComplete.Call();
    self->m_DispCompleteAnim->Play(onComplete);
  }));
}

LUMEVA_COMPONENT_DEFINE(BingoAnimation, "Lumeva.Bingo.BingoAnimation", m_AnimationPlayTime, m_ImageDisplayTime,
                        m_BingoRewardAnimationPlayTime, m_CompleteAnimationApperTime, m_DispLineClearAnim, m_DispCompleteAnim);

// ---- the result ----

BingoResultDialog::ClearNumberDict BingoResultDialog::CreateClearNumberDict(const Tarsk::BingoData& before, const Tarsk::BingoData& after) {
  ClearNumberDict dict;
  // Both end levels are included: going from sheet 1 to sheet 3 compares sheets 1, 2 and 3. Levels
  // without a change get no key, so an empty map means that there is nothing to animate.
  for (std::uint32_t level = before.InProcessSheetLevel; level <= after.InProcessSheetLevel; ++level) {
    const auto b = BingoResultSheetOf(before, level);
    const auto a = BingoResultSheetOf(after, level);
    if (!b || !a) continue;
    std::vector<std::uint32_t> numbers;
    for (const auto& cell : b->BingoCellDataList()) {
      if (!cell) continue;
      const auto* other = BingoResultCell(*a, cell->CellNumber());
      // A difference in either direction counts here. SetClearReward later drops cells that were
      // already cleared in the starting state, so those earn nothing.
      if (other && other->IsCleared() != cell->IsCleared()) numbers.push_back(cell->CellNumber());
    }
    if (!numbers.empty()) dict[level] = std::move(numbers);
  }
  return dict;
}

std::vector<std::uint32_t> BingoResultDialog::CreateClearNumberList(const Tarsk::BingoData& before, const Tarsk::BingoData& after) {
  std::vector<std::uint32_t> list;
  const auto& b = before.InProcessSheetData;
  if (!b) return list;
  // When the bingo moved to another sheet, the starting sheet is taken as finished, so each of its
  // open cells is listed without consulting the after state. On the same sheet a cell must be
  // cleared in the after state.
  const bool sameLevel = before.InProcessSheetLevel == after.InProcessSheetLevel;
  const auto& a = after.InProcessSheetData;
  for (const auto& cell : b->BingoCellDataList()) {
    if (!cell || cell->IsCleared()) continue;
    if (sameLevel) {
      const auto* other = a ? BingoResultCell(*a, cell->CellNumber()) : nullptr;
      if (!other || !other->IsCleared()) continue;
    }
    list.push_back(cell->CellNumber());
  }
  return list;
}

std::optional<Tarsk::RewardData> BingoResultDialog::GetRewardData(const Tarsk::IRewardMst* row,
                                                                  const std::optional<std::vector<std::uint32_t>>& autoSaleRewardIds) {
  if (row == nullptr) return std::nullopt;
  // The auto-sale list holds ids of reward rows, not of cards, which is why it is compared with
  // the row's id while the card is looked up by the row's value. If the card is not found, the row
  // is announced unchanged.
  if (row->Type() == Tarsk::REWARD_TYPE::CARD && autoSaleRewardIds &&
      std::find(autoSaleRewardIds->begin(), autoSaleRewardIds->end(), row->Id()) != autoSaleRewardIds->end()) {
    if (const auto card = Tarsk::MngCardData::GetCardDataById(row->Value())) {
      const auto& rarity = card->CardRarityMst();
      // The product in 64 bits, held at the largest amount a reward can carry.
      const std::int64_t amount = static_cast<std::int64_t>(rarity.ExchangeItemAmount()) * row->Amount();
      const auto clamped = static_cast<std::int32_t>(
          std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max()));
      return Tarsk::RewardData(Tarsk::REWARD_TYPE::ITEM, rarity.ExchangeMasterItemId(), clamped, 0, row->GiveType());
    }
  }
  return Tarsk::IRewardMstExtensions::ToRewardData(*row);
}

void BingoResultDialog::Open(BINGO_TYPE bingoType, std::shared_ptr<Tarsk::BingoData> bingoDataFrom,
                             std::shared_ptr<Tarsk::BingoData> bingoDataTo, std::optional<std::vector<std::uint32_t>> autoSaleRewardIds,
                             std::vector<Tarsk::ProtocolData::Reward> rewardList, System::Action<> onClosedOnce) {
  m_BingoType = bingoType;
  if (m_EventBingoDialog) {
    m_EventBingoDialog->ClearEvents();
    m_EventBingoDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([onClosedOnce](Tarsk::DialogResultCode) { onClosedOnce.Call(); });
  }
  m_BingoDataFrom = std::move(bingoDataFrom);
  m_BingoDataTo = std::move(bingoDataTo);
  m_AutoSaleRewardIds = std::move(autoSaleRewardIds);
  m_ReceiveRewardList = std::move(rewardList);
  // SetUp fills the rewards only when some cell changed, so without this reset a result with no
  // change would keep the rewards of the previous Open.
  m_ClearReward.clear();
  m_AllClearReward.clear();
  if (!m_EventBingoDialog || !SetUp(true)) {
    // Opening failed, so the caller is answered directly. The events are cleared first so that the
    // close handler registered above does not stay behind and answer a second time.
    if (m_EventBingoDialog) m_EventBingoDialog->ClearEvents();
    return onClosedOnce.Call();
  }
  // At this point the rewards cover all sheets from start to end. Later passes recompute
  // m_ClearReward for the remaining sheets, so the full set is kept apart for the announcement.
  // The copy shares its lists, which holds because SetClearReward creates new lists instead of
  // changing old ones.
  m_AllClearReward = m_ClearReward;
  m_EventBingoDialog->sceneObject()->SetActive(true);
  m_EventBingoDialog->DialogBase::Open();
}

// Prepares one pass and returns false when there is nothing to show: missing data, a bingo or
// sheet already cleared, or a dialog that refuses the data. It uses the dialog without a null
// check, so the caller has to have checked it, as Open does.
bool BingoResultDialog::SetUp(bool isFirst) {
  const auto& before = m_BingoDataFrom;
  if (!before || !m_BingoDataTo || before->IsCleared) return false;
  auto current = before->InProcessSheetData;
  if (!current && !before->BingoSheetDataList().empty()) current = before->BingoSheetDataList().front();
  if (!current || current->IsCleared) return false;
  if (!m_EventBingoDialog->Initialized(m_BingoType, before)) return false;
  m_ClearNumberDict = CreateClearNumberDict(*before, *m_BingoDataTo);
  m_ClearNumberList = CreateClearNumberList(*before, *m_BingoDataTo);
  m_IsChangeSheet = before->InProcessSheetLevel != m_BingoDataTo->InProcessSheetLevel;
  if (m_EventBingoAnimation)
    m_EventBingoAnimation->Initialized(m_EventBingoDialog->BingoRewardScroll(), m_EventBingoDialog->BingoItemList(),
                                       m_EventBingoDialog->BingoSheetScroll(), m_EventBingoDialog->GetBingoCompleteItem());
  // Later passes run while the dialog is already open, so the opened event cannot start them;
  // NextSheet starts the animation itself.
  if (!isFirst) {
    SetClearReward();
    return true;
  }
  Engine::Ref<BingoResultDialog> self(this);
  Fenlow::StepTask sequence;
  sequence.Push(Fenlow::TaskSequence::Task(
      [](System::Action<> next) { ::Tarsk::Navigation::PlayNavigation("SubTutorial_BeginnerMission", next); }));
  // With no changed cell the view shows the after state straight away, and the opening sequence
  // holds just the navigation, without an animation or reward step.
  if (m_ClearNumberDict.empty()) {
    m_EventBingoDialog->ChangeAfterData(m_BingoDataTo);
  } else {
    sequence.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (self) self->StartAnimation(next);
      else next.Call();
    }));
    SetClearReward();
  }
  // Kept in a member because the sequence has to outlive this call until the dialog reports that
  // it has opened.
  m_OpeningSequence = sequence;
  m_EventBingoDialog->OnOpenedOnce = System::Action<>([self] {
    if (self) self->m_OpeningSequence.Process();
  });
  return true;
}

void BingoResultDialog::SetClearReward() {
  const auto cells = std::make_shared<std::vector<Tarsk::RewardData>>();
  const auto lines = std::make_shared<std::vector<Tarsk::RewardData>>();
  const auto sheets = std::make_shared<std::vector<Tarsk::RewardData>>();
  // The order of these pairs is the order of announcement, as StartRewardDialog walks the list
  // from front to back.
  m_ClearReward = {{BingoRewardType::Cell, cells}, {BingoRewardType::Bingo, lines}, {BingoRewardType::SheetComplete, sheets}};
  for (const auto& [level, numbers] : m_ClearNumberDict) {
    const auto b = BingoResultSheetOf(*m_BingoDataFrom, level);
    const auto a = BingoResultSheetOf(*m_BingoDataTo, level);
    if (!b || !a) continue;
    for (const auto number : numbers) {
      const auto* cell = BingoResultCell(*b, number);
      if (cell == nullptr || cell->IsCleared()) continue;
      for (const auto& row : cell->RewardMstListOnAccomplish())
        if (auto reward = GetRewardData(row.get(), m_AutoSaleRewardIds)) cells->push_back(std::move(*reward));
    }
    const auto& settings = a->BingoRewardSettingMstList();
    // The range excludes its end: a number going from 1 to 3 reads settings 1 and 2. Indices
    // outside the list and empty entries are skipped.
    for (int k = b->InProcessEventBingoRewardNumber; k < a->InProcessEventBingoRewardNumber; ++k) {
      if (k < 0 || static_cast<std::size_t>(k) >= settings.size() || !settings[static_cast<std::size_t>(k)]) continue;
      const auto row = BingoUtils::FindFirstReward(*settings[static_cast<std::size_t>(k)]);
      if (auto reward = GetRewardData(row.get(), m_AutoSaleRewardIds)) lines->push_back(std::move(*reward));
    }
    if (a->IsCleared && a->BingoRewardSettingMstOnAccomplish) {
      const auto row = BingoUtils::FindFirstReward(*a->BingoRewardSettingMstOnAccomplish);
      if (auto reward = GetRewardData(row.get(), m_AutoSaleRewardIds)) sheets->push_back(std::move(*reward));
    }
  }
}

// Runs one pass for the sheet in progress under its own input lock. SetUp must have succeeded
// before, since the stored states are used without a null check.
void BingoResultDialog::StartAnimation(System::Action<> onComplete) {
  auto lock = Tarsk::InputManager::Lock(this);
  m_IsAnimating = true;
  Engine::Ref<BingoResultDialog> self(this);
  const auto before = m_BingoDataFrom->InProcessSheetData;
  const auto after = BingoResultSheetOf(*m_BingoDataTo, before ? before->SheetLevel() : 1);
  // Copied because NextSheet replaces m_ClearNumberList through SetUp while steps of this pass may
  // still exist.
  const auto numbers = m_ClearNumberList;
  // The end of this pass: the lock goes, the rewards are announced, then the pass completes.
  const System::Action<> finish([self, lock, onComplete] {
    // The lock is released before the check of the dialog, so input comes back even if the dialog
    // was destroyed during the animation.
    Tarsk::InputManager::Unlock(lock);
    if (!self) return onComplete.Call();
    self->m_IsAnimating = false;
    self->StartRewardDialog(onComplete);
  });
  // Set when a next-sheet step hands over to a new pass: this pass then ends without finishing.
  const auto dropped = std::make_shared<bool>(false);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self, before, numbers](System::Action<> next) {
    if (!self || !self->m_EventBingoAnimation) return next.Call();
    self->m_EventBingoAnimation->StartClearAnimation(before, numbers, next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, before, after](System::Action<> next) {
    if (!self || !self->m_EventBingoAnimation) return next.Call();
    self->m_EventBingoAnimation->StartBingoAnimation(before, after, next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, before, after](System::Action<> next) {
    if (!self || !self->m_EventBingoAnimation) return next.Call();
    self->m_EventBingoAnimation->StartSheetCompleteAnimation(before, after, next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, dropped, lock, finish, onComplete](System::Action<> next) {
    if (!self) return next.Call();
    // On the last sheet the view takes over the complete after state before the rewards are
    // announced.
    if (!self->m_IsChangeSheet) {
      if (self->m_EventBingoDialog) self->m_EventBingoDialog->ChangeAfterData(self->m_BingoDataTo);
      return next.Call();
    }
    // Either the new pass receives onComplete, or this one continues to finish; the flag keeps
    // both from completing the same sequence.
    self->NextSheet(dropped, System::Action<>([lock] { Tarsk::InputManager::Unlock(lock); }), onComplete);
    if (!*dropped) next.Call();
  }));
  steps.Process(System::Action<>([dropped, finish] {
    if (!*dropped) finish.Call();
  }));
}

void BingoResultDialog::NextSheet(std::shared_ptr<bool> dropped, System::Action<> releaseLock, System::Action<> onComplete) {
  // Advances one sheet at a time, so that each one in between gets its own pass: from 1 to 3 the
  // target is 2, then 3.
  const std::uint32_t n = std::min(m_BingoDataFrom->InProcessSheetLevel + 1, m_BingoDataTo->InProcessSheetLevel);
  std::vector<Tarsk::BingoProgress> progress;
  for (const auto& sheet : m_BingoDataFrom->BingoSheetDataList()) {
    if (!sheet) continue;
    // Cells on sheets below the target are reported with their full progress, and the others keep
    // what they have. With target 2, sheet 1 becomes complete while sheet 2 still shows its
    // starting state, ready to be animated.
    for (const auto& cell : sheet->BingoCellDataList())
      if (cell) progress.emplace_back(cell->BingoId(), sheet->SheetLevel() < n ? cell->TotalProgress() : cell->CurrentProgress);
  }
  // This changes the object passed to Open as the starting state, so a caller that still holds it
  // sees the advanced progress.
  m_BingoDataFrom->SetProgress(progress);
  // On failure the flag stays false, and the calling pass goes on to release its lock and announce
  // the rewards.
  if (!SetUp(false)) return;
  *dropped = true;
  // The old lock goes first, as StartAnimation takes a new one for the next pass.
  releaseLock.Call();
  StartAnimation(std::move(onComplete));
}

void BingoResultDialog::StartRewardDialog(System::Action<> onComplete) {
  // Each kind in turn, under this dialog's life; then what the server put into the present box.
  Engine::Ref<BingoResultDialog> self(this);
  Fenlow::StepTask steps;
  // Each kind gets an announcer of its own because an announcer holds a single kind for its
  // titles. Empty kinds add no step: with two cell rewards, no line reward and one sheet reward,
  // two steps are queued.
  for (const auto& [type, list] : m_AllClearReward) {
    if (!list || list->empty()) continue;
    steps.Push(Fenlow::TaskSequence::Task([self, type, list](System::Action<> next) {
      if (!self) return next.Call();
      BingoRewardAnnouncer announcer(Tarsk::REWARD_SCENE::EVENT_BINGO);
      announcer.PushBingoRewardType(type);
      announcer.PushReward(*list);
      announcer.Process(self.Get(), next);
    }));
  }
  std::vector<Tarsk::RewardData> intoGift;
  // Of the received rewards, just those put into the present box are kept. They go through the
  // base announcer, so they carry no cell, line or sheet title.
  for (const auto& r : m_ReceiveRewardList)
    if (r.GiveType() == Tarsk::GIVE_TYPE::INTO_GIFT) intoGift.emplace_back(r, r.GiveType());
  if (!intoGift.empty())
    steps.Push(Fenlow::TaskSequence::Task([self, intoGift](System::Action<> next) {
      if (!self) return next.Call();
      Lumeva::RewardAnnouncer announcer(Tarsk::REWARD_SCENE::EVENT_BINGO);
      announcer.PushReward(intoGift);
      announcer.Process(self.Get(), next);
    }));
  steps.Process(std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(BingoResultDialog, "Lumeva.Bingo.BingoResultDialog", m_EventBingoDialog, m_EventBingoAnimation);

}  // namespace Lumeva::Bingo
