/*
 * Drives the present box: an overlay scene builds one dialog, which lists the manager's presents
 * for the selected tab, filters them, and receives one or many through a chain of steps. The
 * manager holds the presents; the dialog rebuilds its list from there after a tab, filter or
 * receive change and hands it to the scroll, whose cells pass a pressed present back up through
 * callbacks. The filter dialog keeps the current selection and a snapshot of it, so that a cancel
 * can undo changes. A receive runs in order: server call, home refresh, list redraw, reward
 * announcement, then the dialogs for presents that gave nothing. A step that does not call its
 * continuation ends the run there.
 */
#include "lumeva/presentbox/PresentBoxDialog.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/presentbox/PresentBoxRewardAnnouncer.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/DateTimePattern.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/ITEM_CATEGORY.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/records/recv/RecvGiftReceiveR.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ToggleBits.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace Lumeva::Scenes::PresentBox {

namespace {

using Kind = PresentBoxNarrowDownDialog::NarrowDownType;
using Expire = PresentBoxNarrowDownDialog::ExpireTimeType;

// Accepts null, so callers can pass optional references without testing them first.
void Show(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

std::string Time(const Fenlow::GameTime& time) { return time.ToPattern(Fenlow::DateTimePattern::YMD_HM); }

}  // namespace

// ---- filter ----

PresentBoxNarrowDownDialog::NarrowDownType PresentBoxNarrowDownDialog::ToNarrowDownType(const Tarsk::RewardData& rewardData) {
  // The result is a single bit of the filter mask, so it can be tested with a bitwise and against
  // the ticked kinds. Whatever has no kind of its own becomes Other, which means each present
  // belongs to some box.
  switch (rewardData.RewardType) {
    case Tarsk::REWARD_TYPE::GEM: return Kind::Gem;
    case Tarsk::REWARD_TYPE::CARD: return Kind::Card;
    // Points are split by their value: value 1 is Gold, while value 2, for example, falls under
    // Other.
    case Tarsk::REWARD_TYPE::POINT: return rewardData.RewardValue == 1 ? Kind::Gold : Kind::Other;
    case Tarsk::REWARD_TYPE::ITEM: {
      // An item id without a master row gives null here and ends as Other instead of failing.
      const auto item = Tarsk::ItemMstTable::Get(rewardData.RewardValue);
      if (item && item->Category() == Tarsk::ITEM_CATEGORY::STAMINA_RECOVER) return Kind::StaminaRecover;
      if (item && item->Category() == Tarsk::ITEM_CATEGORY::LOTTERY_TICKET) return Kind::LotteryTicket;
      return Kind::Other;
    }
    default: return Kind::Other;
  }
}

void PresentBoxNarrowDownDialog::ResetType() {
  // The snapshot is cleared together with the selection; otherwise a later restore could bring the
  // old filter back. The check boxes are not touched here, since DoOnOpen draws them from these
  // fields.
  m_NarrowDownTypes = m_PrevNarrowDownTypes = Kind::None;
  m_ExpireTimeTypes = m_PrevExpireTimeTypes = Expire::None;
}

void PresentBoxNarrowDownDialog::DoAwake() {
  Tarsk::ToggleBits::Bind(m_NarrowDownCheckBox.Get(), this, &PresentBoxNarrowDownDialog::m_NarrowDownTypes);
  Tarsk::ToggleBits::Bind(m_ExpireTimeCheckBox.Get(), this, &PresentBoxNarrowDownDialog::m_ExpireTimeTypes);
  // The callbacks hold a reference that they test before use, because they can run after the
  // dialog is gone.
  Engine::Ref<PresentBoxNarrowDownDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (!self) return;
    // Confirming makes the snapshot equal to the selection before closing, so a restore from the
    // snapshot after this point keeps the confirmed choice.
    self->m_PrevNarrowDownTypes = self->m_NarrowDownTypes;
    self->m_PrevExpireTimeTypes = self->m_ExpireTimeTypes;
    self->Close();
  }));
}

void PresentBoxNarrowDownDialog::DoStart() {
  Engine::Ref<PresentBoxNarrowDownDialog> self(this);
  // Shared by both buttons. The fields and the boxes are set together so that they agree. All and
  // None both count as "no filter", so either button ends up listing every present of the tab;
  // they differ in what the player can untick or tick next.
  const auto all = [self](bool on) {
    if (!self) return;
    self->m_NarrowDownTypes = on ? Kind::All : Kind::None;
    self->m_ExpireTimeTypes = on ? Expire::All : Expire::None;
    if (self->m_NarrowDownCheckBox) self->m_NarrowDownCheckBox->CheckToggleAll(on);
    if (self->m_ExpireTimeCheckBox) self->m_ExpireTimeCheckBox->CheckToggleAll(on);
  };
  if (m_AllSelectButton) m_AllSelectButton->SetOnClick(Action([all] { all(true); }));
  if (m_AllReleaseButton) m_AllReleaseButton->SetOnClick(Action([all] { all(false); }));
}

void PresentBoxNarrowDownDialog::SetScrollAdjust() {
  Engine::Ref<PresentBoxNarrowDownDialog> self(this);
  Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>([self] {
    Tarsk::ScrollRectUI* view = self ? self->m_ScrollRect.Get() : nullptr;
    if (!view) return;
    const Engine::RectTransform* content = view->content();
    const Engine::RectTransform* area = view->viewRect();
    // With content 900 high in an area of 600 the boxes scroll; at 500, or at exactly 600, they
    // stay fixed. A missing rect also turns scrolling off.
    view->setVertical(content && area && content->rect().height > area->rect().height);
    view->StopMovement();
    view->setVerticalNormalizedPosition(1);
  }));
}

void PresentBoxNarrowDownDialog::DoOnOpen() {
  SetScrollAdjust();
  // The snapshot is taken at each opening and is what the escape button returns to. The boxes are
  // then redrawn from the fields, because a cancel or ResetType changes the fields without
  // updating the boxes.
  m_PrevNarrowDownTypes = m_NarrowDownTypes;
  m_PrevExpireTimeTypes = m_ExpireTimeTypes;
  Tarsk::ToggleBits::Show(m_NarrowDownCheckBox.Get(), m_NarrowDownTypes);
  Tarsk::ToggleBits::Show(m_ExpireTimeCheckBox.Get(), m_ExpireTimeTypes);
}

void PresentBoxNarrowDownDialog::DoOnClickEscapeButton() {
  // The selection is put back before the base handler runs. The closing callback set in
  // PresentBoxDialog::OpenNarrowDownDialog compares the selection with the one at opening, so
  // after a cancel it finds no difference and leaves the list alone.
  m_NarrowDownTypes = m_PrevNarrowDownTypes;
  m_ExpireTimeTypes = m_PrevExpireTimeTypes;
  DialogBase::DoOnClickEscapeButton();
}

// ---- list ----

void PresentBoxListScrollCell::UpdateContent(const PresentPtr& present, System::Action<PresentPtr> onReceive) {
  if (!present) return;
  // An eponym, when the reward has one, takes the place of the present's own title in the title
  // line.
  const auto [charaName, eponym] = Tarsk::RewardUtils::GetCharaNameAndEponym(present.get());
  if (m_TitleText) m_TitleText->SetText(eponym.empty() ? present->Title() : eponym);
  if (m_CharacterNameText) m_CharacterNameText->SetText(charaName);
  if (m_DetailText) m_DetailText->SetText(present->Detail());
  // A cell can be filled again for another present, so each part is switched explicitly on or off.
  // Setting only the visible ones would leave parts of the previous row showing.
  const bool received = present->IsReceived();
  Show(m_ReceiveButton ? m_ReceiveButton->sceneObject() : nullptr, !received);
  Show(m_DateTime.Get(), !received);
  // An expiry with Unix time 0 means the present has no time limit, so the expiry part is hidden
  // and its text is left unset.
  Show(m_ExpireTime.Get(), !received && present->ExpireDateTime().UnixTime() != 0);
  Show(m_ReceivedTime.Get(), received);
  if (received && m_ReceivedTimeText) m_ReceivedTimeText->SetText(Time(present->ReceivedDateTime()));
  if (!received && m_DateTimeValueText) m_DateTimeValueText->SetText(Time(present->AcquiredDateTime()));
  if (!received && m_ExpireTimeText && present->ExpireDateTime().UnixTime() != 0) m_ExpireTimeText->SetText(Time(present->ExpireDateTime()));
  // The click handler keeps the present itself, not the row index, so it still refers to the right
  // present if the list has been replaced in the meantime.
  if (m_ReceiveButton) m_ReceiveButton->SetOnClick(Action([onReceive, present] { onReceive.Call(present); }));
  if (m_RewardIcon) {
    m_RewardIcon->Load(present->RewardType(), present->RewardValue(), present->Amount(), Tarsk::RewardIcon::Visibility::All, nullptr);
    if (!received) m_RewardIcon->SetCardExchangeItem(present->RewardType(), present->RewardValue(), present->Amount());
  }
}

void PresentBoxListScroll::Awake() {
  ScrollBase::Awake();
  Engine::Ref<PresentBoxListScroll> self(this);
  OnInitializeItem = System::Action<PresentBoxListScrollCell*>([self](PresentBoxListScrollCell* cell) {
    if (!self || cell == nullptr) return;
    // The same cell can come through here more than once, for different rows. It is recorded once,
    // so that CellOf does not walk over duplicates.
    if (std::find(self->m_Cells.begin(), self->m_Cells.end(), Engine::Ref<PresentBoxListScrollCell>(cell)) == self->m_Cells.end())
      self->m_Cells.emplace_back(cell);
    const int index = cell->Index();
    // An index outside the current rows leaves the cell as it was; without this test the lookup
    // below would read past the vector.
    if (index < 0 || index >= static_cast<int>(self->m_Items.size())) return;
    cell->UpdateContent(self->m_Items[static_cast<std::size_t>(index)], System::Action<PresentPtr>([self](PresentPtr present) {
                          // Receive is read when the button is pressed, not copied when the cell
                          // is filled. The dialog may therefore assign it after this Awake has
                          // run.
                          if (self) self->Receive.Call(present);
                        }));
  });
}

void PresentBoxListScroll::UpdateData(std::vector<PresentPtr> items, System::Action<> onComplete) {
  // The rows must be replaced before Create, because the cell callback reads m_Items by index; the
  // other way round, cells could be filled from the old list.
  m_Items = std::move(items);
  Create(static_cast<int>(m_Items.size()), 0, std::move(onComplete), false);
}

PresentBoxListScrollCell* PresentBoxListScroll::CellOf(int index) const {
  // A cell that is switched off may still carry the index of a row it showed earlier, so only
  // active ones count. The result is null when no active cell shows that row.
  for (const auto& cell : m_Cells)
    if (cell && cell->Index() == index && cell->sceneObject()->activeInHierarchy()) return cell.Get();
  return nullptr;
}

// ---- dialog ----

bool PresentBoxDialog::IsReceivableTab() const { return !m_PresentBoxListTab || m_PresentBoxListTab->SelectedIndex() <= 0; }

void PresentBoxDialog::SetSortButton() {
  // The first argument is true when no filter is in effect, which includes the case of all boxes
  // ticked. The ascending state is handed back unchanged; the list itself is always sorted newest
  // first.
  if (m_SortMenu) m_SortMenu->SetSortButton(!m_NarrowDownDialog || !m_NarrowDownDialog->IsNarrowDown(), 0, m_SortMenu->IsAscend());
}

void PresentBoxDialog::DoAwake() {
  Engine::Ref<PresentBoxDialog> self(this);
  if (m_ReceiveAllButton)
    m_ReceiveAllButton->SetOnClick(Action([self] {
      if (self) self->ReceiveAll();
    }));
  if (m_SortMenu)
    m_SortMenu->SetOnFilterButton(Action([self] {
      if (self) self->OpenNarrowDownDialog();
    }));
  if (m_PresentBoxListScroll)
    m_PresentBoxListScroll->Receive = System::Action<PresentPtr>([self](PresentPtr present) {
      if (self) self->Receive({present});
    });
  if (m_PresentBoxListTab)
    m_PresentBoxListTab->OnSelected = System::Action<int>([self](int) {
      if (self) self->UpdateListScroll(nullptr);
    });
  if (m_ReceivableCountBadge) m_ReceivableCountBadge->SetNotice(true);
}

void PresentBoxDialog::DoOnClosed() {
  // The filter lasts for one visit only; the next Open starts with the full list.
  if (m_NarrowDownDialog) m_NarrowDownDialog->ResetType();
}

void PresentBoxDialog::Open() {
  // The filter was reset when the dialog last closed, so the button is brought in line with it
  // before anything is shown.
  SetSortButton();
  Tarsk::MngPresentBoxData::TrimData();
  if (m_PresentBoxListTab) m_PresentBoxListTab->SetSelectTab(static_cast<int>(TabIndex::Receivable));
  sceneObject()->SetActive(true);
  // Input stays locked while the rows are being built, until the completion below runs.
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<PresentBoxDialog> self(this);
  UpdateListScroll(Action([self, lock] {
    // The base version is named explicitly because this class has its own Open, which would start
    // over from the top. The unlock stands outside the test, so input is released even if the
    // dialog has gone away by then.
    if (self) self->DialogBase::Open();
    Tarsk::InputManager::Unlock(lock);
  }));
}

std::vector<PresentPtr> PresentBoxDialog::CreateNarrowDownList(std::vector<PresentPtr> list) const {
  if (!m_NarrowDownDialog) return list;
  const bool byKind = m_NarrowDownDialog->IsNarrowDownRewardType();
  const bool byExpire = m_NarrowDownDialog->IsNarrowDownExpireTime();
  const auto kinds = static_cast<std::int32_t>(m_NarrowDownDialog->NarrowDownTypes());
  const auto expires = static_cast<std::int32_t>(m_NarrowDownDialog->ExpireTimeTypes());
  // A present has to pass both filters, and one that is not in effect lets everything through.
  // Entries of the list must not be null, unlike in BuildPresentList, which skips them.
  std::erase_if(list, [&](const PresentPtr& p) {
    if (byKind && (static_cast<std::int32_t>(PresentBoxNarrowDownDialog::ToNarrowDownType(p->ToRewardData())) & kinds) == 0) return true;
    return byExpire && (static_cast<std::int32_t>(PresentBoxNarrowDownDialog::ToExpireTimeType(p->ExpireDateTime())) & expires) == 0;
  });
  return list;
}

std::vector<PresentPtr> PresentBoxDialog::BuildPresentList(std::span<const PresentPtr> all, bool isReceivableList,
                                                           PresentBoxNarrowDownDialog::NarrowDownType kinds,
                                                           PresentBoxNarrowDownDialog::ExpireTimeType expires) {
  using Dialog = PresentBoxNarrowDownDialog;
  const auto kindBits = static_cast<std::int32_t>(kinds), expireBits = static_cast<std::int32_t>(expires);
  // With no box or all boxes ticked the test is skipped altogether, so an untouched filter shows
  // everything rather than nothing.
  const bool byKind = kinds != Dialog::NarrowDownType::None && kinds != Dialog::NarrowDownType::All;
  const bool byExpire = expires != Dialog::ExpireTimeType::None && expires != Dialog::ExpireTimeType::All;
  // Filter first, keeping list order, then sort what is left by a key read once per row: the
  // same rows in the same order as sorting everything and filtering after.
  struct Row {
    std::int64_t key;
    const PresentPtr* present;
  };
  std::vector<Row> rows;
  rows.reserve(all.size());
  for (const auto& p : all) {
    // Drops null entries and the other tab's presents: for the receivable list a received present
    // gives true == true and is skipped; for the history an unreceived one gives false == false.
    if (!p || p->IsReceived() == isReceivableList) continue;
    // Example: Card and Gem ticked give the mask 1 + 2 = 3. A gem present has bit 2, and 2 & 3 is
    // not 0, so it stays; a stamina item has bit 16, and 16 & 3 is 0, so it goes.
    if (byKind && (static_cast<std::int32_t>(Dialog::ToNarrowDownType(p->ToRewardData())) & kindBits) == 0) continue;
    if (byExpire && (static_cast<std::int32_t>(Dialog::ToExpireTimeType(p->ExpireDateTime())) & expireBits) == 0) continue;
    // The row points at the entry in the caller's span, so sorting moves small records and not
    // shared pointers. The span must stay alive and unchanged until the list is copied out below.
    rows.push_back({isReceivableList ? p->AcquiredDateTime().UnixTime() : p->ReceivedDateTime().UnixTime(), &p});
  }
  // Descending by time. The stable sort is what keeps presents with the same second in the
  // manager's order; a plain sort could shuffle them between redraws.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key > b.key; });
  std::vector<PresentPtr> list;
  list.reserve(rows.size());
  for (const auto& row : rows) list.push_back(*row.present);
  return list;
}

std::vector<PresentPtr> PresentBoxDialog::CreatePresentBoxDataList(bool isReceivableList) const {
  using Dialog = PresentBoxNarrowDownDialog;
  // Kept in a local variable because the span below refers to its elements for the whole call.
  const auto all = Tarsk::MngPresentBoxData::PresentBoxDataList();
  return BuildPresentList(std::span<const PresentPtr>(all.begin(), static_cast<std::size_t>(all.Count())), isReceivableList,
                          m_NarrowDownDialog ? m_NarrowDownDialog->NarrowDownTypes() : Dialog::NarrowDownType::None,
                          m_NarrowDownDialog ? m_NarrowDownDialog->ExpireTimeTypes() : Dialog::ExpireTimeType::None);
}

void PresentBoxDialog::UpdateListScroll(System::Action<> onComplete) {
  const bool receivable = IsReceivableTab();
  m_CurrentDataList = CreatePresentBoxDataList(receivable);
  int unreceived = 0;
  // Counted over the manager's whole list, not the filtered rows. With 12 unreceived presents and
  // a filter that leaves 3, the count text and the badge still go by 12.
  for (const auto& p : Tarsk::MngPresentBoxData::PresentBoxDataList()) unreceived += p && !p->IsReceived() ? 1 : 0;
  using Tarsk::TextMstTable;
  if (m_EmptyDataText) m_EmptyDataText->SetText(TextMstTable::GetText(receivable ? "PresentBox_EmptyReceivable" : "PresentBox_EmptyReceived"));
  if (m_AttentionText) m_AttentionText->SetText(TextMstTable::GetText(receivable ? "PresentBox_Attention" : "PresentBox_History_Attention"));
  if (receivable && m_ReceivableItemCountText)
    m_ReceivableItemCountText->SetText(
        TextMstTable::GetText("PresentBox_ReceivableItemCount", unreceived, Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MAX_GIFT, 0)));
  // From here the shown rows decide: a filter that matches nothing disables the button and shows
  // the empty text, even when unreceived presents exist.
  const bool any = !m_CurrentDataList.empty();
  if (m_ReceiveAllButton) {
    m_ReceiveAllButton->SetEnable(any);
    m_ReceiveAllButton->SetGrayout(!any);
    m_ReceiveAllButton->sceneObject()->SetActive(receivable);
  }
  Show(m_ReceivableItemCountText ? m_ReceivableItemCountText->sceneObject() : nullptr, receivable);
  if (m_ReceivableCountBadge) m_ReceivableCountBadge->SetNotice(unreceived > 0);
  Show(EmptyText(), !any);
  // The completion is called even without a scroll, because callers wait for it: Open releases the
  // input lock there, and Receive continues with its next step.
  if (!m_PresentBoxListScroll) return onComplete.Call();
  m_PresentBoxListScroll->sceneObject()->SetActive(any);
  // The scroll gets its own copy of the row pointers, and m_CurrentDataList stays with the dialog.
  m_PresentBoxListScroll->UpdateData(m_CurrentDataList, std::move(onComplete));
}

void PresentBoxDialog::OpenNarrowDownDialog() {
  if (!m_NarrowDownDialog) return;
  // The selection at opening is remembered by value. Ticking a box and unticking it again gives
  // the same mask, so closing then causes no rebuild and the scroll position is not reset.
  const auto kinds = m_NarrowDownDialog->NarrowDownTypes();
  const auto expires = m_NarrowDownDialog->ExpireTimeTypes();
  Engine::Ref<PresentBoxDialog> self(this);
  m_NarrowDownDialog->OnClosedOnce = ResultAction([self, kinds, expires](Tarsk::DialogResultCode) {
    if (!self || !self->m_NarrowDownDialog) return;
    if (self->m_NarrowDownDialog->NarrowDownTypes() == kinds && self->m_NarrowDownDialog->ExpireTimeTypes() == expires) return;
    self->SetSortButton();
    self->UpdateListScroll(nullptr);
  });
  m_NarrowDownDialog->sceneObject()->SetActive(true);
  m_NarrowDownDialog->DialogBase::Open();
}

void PresentBoxDialog::ReceiveAll() {
  // The shown list as the manager holds it now.
  std::vector<PresentPtr> sent;
  for (const auto& p : CreatePresentBoxDataList(IsReceivableTab())) {
    // The list is sorted newest first, so the cap keeps the newest ones: with the default of 100
    // and 250 rows shown, the first 100 are sent and the rest wait for another press. The tab's
    // filter applies too, as the list is built through it.
    if (static_cast<int>(sent.size()) >= m_AllReciveCount) break;
    if (!p->IsReceived()) sent.push_back(p);
  }
  Receive(sent);
}

Tarsk::RewardData PresentBoxDialog::RewardDataForFailure(const Tarsk::PresentBoxData& present) {
  // A card the player already has is exchanged for items. If those items would not fit under the
  // cap, the failure is reported with the items, since they are what could not be taken; otherwise
  // the present's own reward is reported.
  if (present.RewardType() == Tarsk::REWARD_TYPE::CARD && Tarsk::MngCardData::GetCardDataById(present.RewardValue())) {
    const auto card = Tarsk::CardMstTable::Get(present.RewardValue());
    const auto rarity = card ? Tarsk::CardRarityMstTable::Get(card->Rarity()) : nullptr;
    if (rarity) {
      // Computed in 64 bits so that neither the product nor the sum below can overflow. Example
      // with a cap of 9999: 10 items per card times 3 cards is 30; owning 9980 gives 10010, over
      // the cap, so 30 items are reported. Owning 9969 gives exactly 9999, which still fits.
      const std::int64_t amount = static_cast<std::int64_t>(rarity->ExchangeItemAmount()) * present.Amount();
      const std::int64_t owned = Tarsk::MngItemData::GetItemAmount(rarity->ExchangeMasterItemId());
      if (Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::MAX_ITEM_AMOUNT, 0) < owned + amount)
        return Tarsk::RewardData(Tarsk::REWARD_TYPE::ITEM, rarity->ExchangeMasterItemId(), static_cast<std::int32_t>(amount), 0,
                                 Tarsk::GIVE_TYPE::DIRECT);
    }
  }
  return present.ToRewardData();
}

std::vector<Tarsk::RewardData> PresentBoxDialog::MergeGems(const std::vector<Tarsk::RewardData>& rewards) {
  std::int64_t gems = 0;
  std::vector<Tarsk::RewardData> rest;
  for (const auto& r : rewards) {
    // Gems marked INTO_GIFT are not summed and keep their own row. Example: 50 direct gems, a card
    // and 30 direct gems become 80 gems followed by the card; the other rewards keep their order.
    if (r.RewardType == Tarsk::REWARD_TYPE::GEM && r.GiveType != Tarsk::GIVE_TYPE::INTO_GIFT) gems += r.RewardAmount;
    else rest.push_back(r);
  }
  std::vector<Tarsk::RewardData> list;
  // Without any direct gems no row is added, so the announcement does not show a gem reward of 0.
  if (gems > 0) list.emplace_back(Tarsk::REWARD_TYPE::GEM, 0, static_cast<std::int32_t>(gems), 0, Tarsk::GIVE_TYPE::DIRECT);
  list.insert(list.end(), rest.begin(), rest.end());
  return list;
}

void PresentBoxDialog::Receive(const std::vector<PresentPtr>& presents) {
  // The presents are copied by value because the steps below run later, after the manager's list
  // may have been trimmed or refreshed. The answer is thus matched against the presents as they
  // were at the press.
  std::vector<Tarsk::PresentBoxData> copies;
  for (const auto& p : presents)
    if (p) copies.emplace_back(*p);
  if (copies.empty()) return;
  // Chat chapters the player already reads: the server gives them nothing, the last dialog names them.
  std::vector<Tarsk::PresentBoxData> ownedChat;
  for (const auto& p : copies) {
    if (p.RewardType() != Tarsk::REWARD_TYPE::CHAT_CHAPTER) continue;
    const auto& progress = Lumeva::Chat::MngChatData::ProgressList();
    if (std::any_of(progress.begin(), progress.end(), [&](const auto& c) { return c.chapter_id == p.RewardValue(); }))
      ownedChat.push_back(p);
  }
  // This concerns the reward itself having expired, and it is judged before sending. The present's
  // own term is a separate matter, checked when the answer arrives.
  std::vector<Tarsk::PresentBoxData> expiredReward;
  for (const auto& p : copies)
    if (Tarsk::RewardUtils::IsRewardExpiredDate(p.RewardType(), p.RewardValue())) expiredReward.push_back(p);
  std::vector<std::uint64_t> ids;
  for (const auto& p : copies) ids.push_back(p.UniqueId());

  // The result lists are shared because the steps are set up now, while the lists are still empty,
  // and read later. The server answer fills them, and the announcing steps see the contents
  // through the same pointers. The excluded list alone is known in advance.
  auto announced = std::make_shared<std::vector<Tarsk::RewardData>>();
  auto excluded = std::make_shared<std::vector<Tarsk::RewardData>>();
  for (const auto& p : ownedChat) excluded->push_back(p.ToRewardData());
  auto failed = std::make_shared<std::vector<Tarsk::RewardData>>();
  auto outOfTerm = std::make_shared<std::vector<Tarsk::RewardData>>();
  auto expired = std::make_shared<std::vector<Tarsk::RewardData>>();
  Engine::Ref<PresentBoxDialog> self(this);
  // Used where a request fails: the list is redrawn, and since the step's continuation is not
  // called, the later announcements do not run.
  const Action refresh([self] {
    Tarsk::MngPresentBoxData::TrimData();
    if (self) self->UpdateListScroll(nullptr);
  });
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([=](System::Action<> next) {
    Tarsk::MngPresentBoxData::SendReceivePresent(
        ids,
        System::Action<const Tarsk::RecvGiftReceiveR&>([=](const Tarsk::RecvGiftReceiveR& answer) mutable {
          const auto& data = answer.data;
          std::vector<Tarsk::RewardData> rewards;
          if (data && data->reward_list)
            for (const auto& r : *data->reward_list) {
              // Rewards are matched by type and value, not by present id. Each answered row with
              // the same pair as an expired reward is held back from the announcement, because the
              // expired dialog names it.
              const bool expiredOne = std::any_of(expiredReward.begin(), expiredReward.end(), [&](const auto& p) {
                return p.RewardType() == r.Type() && p.RewardValue() == r.value;
              });
              const bool ownedOne = r.Type() == Tarsk::REWARD_TYPE::CHAT_CHAPTER &&
                                    std::any_of(ownedChat.begin(), ownedChat.end(), [&](const auto& p) { return p.RewardValue() == r.value; });
              if (!expiredOne && !ownedOne) rewards.emplace_back(r, r.GiveType());
            }
          *announced = MergeGems(rewards);
          std::set<std::uint64_t> failedIds;
          if (data && data->failed_gift_ids) failedIds.insert(data->failed_gift_ids->begin(), data->failed_gift_ids->end());
          std::vector<Tarsk::PresentBoxData> failedPresents;
          for (const auto& p : copies) {
            if (!failedIds.contains(p.UniqueId())) continue;
            // The server only reports which ids failed. The reason is worked out here: a present
            // past its own term goes to the out-of-term list, any other one to the general
            // failures.
            if (p.IsExpired()) outOfTerm->push_back(p.ToRewardData());
            else {
              failed->push_back(RewardDataForFailure(p));
              failedPresents.push_back(p);
            }
          }
          for (const auto& p : expiredReward) {
            // A reward already listed as a general failure is not listed again as expired, so the
            // player does not see it in two of these dialogs.
            const bool alsoFailed = std::any_of(failedPresents.begin(), failedPresents.end(), [&](const auto& f) {
              return f.RewardType() == p.RewardType() && f.RewardValue() == p.RewardValue();
            });
            if (!alsoFailed) expired->push_back(p.ToRewardData());
          }
          next.Call();
        }),
        // The run ends here: the list shows what the manager holds, nothing is announced.
        System::Action<Tarsk::RESULT_CODE>([refresh](Tarsk::RESULT_CODE) { refresh.Call(); }));
  }));
  // The home refresh brings the server's list; when it fails the run ends after the list is redrawn.
  steps.Push(Fenlow::TaskSequence::Task([refresh](System::Action<> next) {
    Tarsk::MngHomeData::SendGetHomeData(true, next, System::Action<Tarsk::RESULT_CODE>([refresh](Tarsk::RESULT_CODE) { refresh.Call(); }));
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    Tarsk::MngPresentBoxData::TrimData();
    // The redraw's completion starts the next step, so the list is up to date behind the dialogs
    // that follow. If the dialog is gone the chain moves on without it.
    if (self) self->UpdateListScroll(next);
    else next.Call();
  }));
  // The rewards received go through the reward announcer (titles and music in their own dialogs).
  steps.Push(Fenlow::TaskSequence::Task([self, announced](System::Action<> next) {
    // With nothing to announce, or no dialog to attach to, the step passes straight on so that the
    // steps after it still get their turn.
    if (announced->empty() || !self) return next.Call();
    PresentBoxRewardAnnouncer announcer(Tarsk::REWARD_SCENE::NONE);
    announcer.PushReward(*announced);
    announcer.Process(self.Get(), next);
  }));
  using NamePosition = Lumeva::SingleRewardDialog::RewardNamePosition;
  const auto none = Tarsk::REWARD_SCENE::NONE;
  // The remaining steps follow in the order pushed: failures, out-of-term presents, expired
  // rewards, then chat chapters already owned. Each has one text for a single reward and one for
  // several.
  PushPresentBoxRewardStep(steps, failed, "PresentBox_ReceiveSingleFailure", NamePosition::Message, "PresentBox_ReceiveMultiFailure",
                           false, none);
  PushPresentBoxRewardStep(steps, outOfTerm, "PresentBox_ReceiveSingleOutOfTerm", NamePosition::Message,
                           "PresentBox_ReceiveMultiOutOfTerm", false, none);
  PushPresentBoxRewardStep(steps, expired, "PresentBox_ReceiveSingleExpireReward", NamePosition::Message,
                           "PresentBox_ReceiveMultiExpireReward", false, none);
  // This step keeps the default name position and effect setting of the single reward dialog,
  // unlike the three above, which place the name in the message and turn the effect off.
  PushPresentBoxRewardStep(steps, excluded, "SerialCcode_ExcludedItem", Lumeva::SingleRewardDialog::Settings().RewardNamePosition,
                           "SerialCcode_ExcludedItem", Lumeva::SingleRewardDialog::Settings().UseRewardEffectEnable, none);
  steps.Process();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(PresentBoxNarrowDownDialog, Tarsk::DialogBase, "Lumeva.Scenes.PresentBox.PresentBoxNarrowDownDialog",
                                m_ScrollRect, m_NarrowDownCheckBox, m_ExpireTimeCheckBox, m_AllSelectButton, m_AllReleaseButton);
LUMEVA_DERIVED_COMPONENT_DEFINE(PresentBoxListScrollCell, Tarsk::ScrollItemBase, "Lumeva.Scenes.PresentBox.PresentBoxListScrollCell",
                                m_TitleText, m_CharacterNameText, m_DetailText, m_RewardIcon, m_DateTimeValueText, m_ExpireTimeText,
                                m_ReceivedTimeText, m_DateTime, m_ExpireTime, m_ReceivedTime, m_ReceiveButton);
LUMEVA_DERIVED_COMPONENT_DEFINE(PresentBoxListScroll, Tarsk::ScrollBase<PresentBoxListScrollCell>, "Lumeva.Scenes.PresentBox.PresentBoxListScroll");
LUMEVA_DERIVED_COMPONENT_DEFINE(PresentBoxDialog, Tarsk::DialogBase, "Lumeva.Scenes.PresentBox.PresentBoxDialog", m_PresentBoxListTab,
                                m_PresentBoxListScroll, m_ReceiveAllButton, m_SortMenu, m_AllReciveCount, m_ReceivableItemCountText,
                                m_ReceivableCountBadge, m_EmptyDataText, m_AttentionText, m_NarrowDownDialog);

}  // namespace Lumeva::Scenes::PresentBox

namespace Lumeva {

using Overlay = Tarsk::MicroSceneOverlay<PresentBoxScene>;

PresentBoxScene* PresentBoxScene::Instance() { return Overlay::Instance(); }

void PresentBoxScene::Awake() {
  // An instance that does not get the claim stops here and builds no dialog.
  if (!Overlay::Claim(this)) return;
  // A dialog that is already assigned is used as it is; the template is instantiated only when
  // there is none.
  if (!m_Dialog && m_DialogTemplate) {
    auto* root = m_DialogTemplate->Instantiate(transform());
    m_Dialog = root ? root->GetComponent<Scenes::PresentBox::PresentBoxDialog>() : nullptr;
  }
  // The dialog stays hidden until PresentBoxDialog::Open switches it on.
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
}

void PresentBoxScene::OnDestroy() { Overlay::Release(this); }

void PresentBoxScene::Open(System::Action<> onClosed) {
  Overlay::Load(Tarsk::SceneType::PresentBoxScene, System::Action<PresentBoxScene*>([onClosed](PresentBoxScene* scene) {
                  // onClosed is also called when loading fails, so a caller that waits for the box
                  // to close is not left waiting.
                  if (scene) return scene->OpenDialog(onClosed);
                  Engine::Log::Error("present box: the present box could not be loaded");
                  onClosed.Call();
                }));
}

void PresentBoxScene::OpenDialog(System::Action<> onClosed) {
  if (!m_Dialog) {
    Engine::Log::Error("present box: the present box has no dialog");
    return onClosed.Call();
  }
  // Set before opening, so that the callback is in place however soon the dialog closes. The
  // result code is dropped, as callers learn only that the box has closed.
  m_Dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([onClosed](Tarsk::DialogResultCode) { onClosed.Call(); });
  m_Dialog->Open();
}

LUMEVA_COMPONENT_DEFINE(PresentBoxScene, "Lumeva.PresentBoxScene", m_DialogTemplate, m_Dialog);

}  // namespace Lumeva
