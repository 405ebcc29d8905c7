/*
 * Works out what a skip costs, decides whether the skip dialog may open, and runs the dialog in
 * which the ticket count is chosen. CostOf is the shared source of the cost: LacksStaminaFor
 * checks it and OnValueChanged displays it, so both follow the same rule. Initialize wires the
 * buttons to the slider, whose changes arrive in OnValueChanged, which refreshes the texts, the
 * stamina parts and the state of OK. Initialize has to run before the dialog is used, since it
 * supplies the live and the held count.
 */
#include "lumeva/deckconfirm/LiveSkipDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/enums/ITEM_EFFECT_TYPE.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"

namespace Lumeva {

namespace {

std::vector<Tarsk::MstPtr<Tarsk::ItemMst>> SkipTicketRows() {
  std::vector<Tarsk::MstPtr<Tarsk::ItemMst>> rows;
  for (const auto& row : Tarsk::ItemMstTable::Items())
    if (row->EffectType() == Tarsk::ITEM_EFFECT_TYPE::SKIP_TICKET) rows.push_back(row);
  return rows;
}

void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
  for (const auto& o : objects)
    if (o) o->SetActive(shown);
}

}  // namespace

LiveSkipDialog::SkipCost LiveSkipDialog::CostOf(const Tarsk::LiveData& live, std::int32_t tickets) {
  SkipCost c;
  // The ticket count is the key of the boost row, so three tickets cost what row 3 says.
  const auto row = Tarsk::LiveBoostMstTable::Get(tickets);
  if (!row) {
    c.payable = false;
    return c;
  }
  // A song of an event is skipped for the event's stamina, whatever kind of event it is; an
  // event the player has no record of holds none.
  if (live.IsEventSong()) {
    const auto event = live.EventMst() ? Tarsk::MngEventData::GetEventData(live.EventMst()->Id()) : nullptr;
    c.eventStamina = true;
    c.cost = row->Icon();
    // Spending the last of it is allowed: 5 held against a cost of 5 leaves 0 and is payable, 4
    // held is not. Without an event record the skip is not payable, though the cost is still
    // filled in for display.
    c.payable = event && event->EventStaminaAmount() - row->Icon() >= 0;
    return c;
  }
  // Here payable stays true whatever LP the player has; LacksStaminaFor makes that comparison.
  c.cost = live.IsCampaign() ? Tarsk::StaminaUtils::GetCampaignStaminaValue(row->Lp()) : row->Lp();
  return c;
}

bool LiveSkipDialog::CanOpenForSkip(Engine::Component* lifecycle, const Tarsk::LiveData& live, Tarsk::LIVE_LEVEL level,
                                    std::int32_t heldTickets, const System::Action<std::string>& shortMessage) {
  if (live.GetTotalClearCount() < 1) {
    shortMessage.Call(Tarsk::TextMstTable::GetText("Skip_Lock_Message"));
    return false;
  }
  if (heldTickets < 1) {
    shortMessage.Call(Tarsk::TextMstTable::GetText("Skip_Not_Enough_Ticket"));
    return false;
  }
  // The confirmation is passed over when this level is cleared or the notice was seen before. The
  // saved flag is one for all lives, so it is asked once, not once per live.
  if (live.IsClear(level) || Tarsk::MngSaveData::LiveSaveData().IsCheckedSkipConfirm) return true;
  Tarsk::TextDialog::Create(lifecycle, "LiveSkipConfirm", {});
  // Any way of closing counts as seen, as the result code is ignored. The handler is set before
  // Open so that it is in place when the dialog closes.
  Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([](Tarsk::DialogResultCode) {
    // Seen once; the player taps skip again.
    auto& save = Tarsk::MngSaveData::LiveSaveData();
    save.IsCheckedSkipConfirm = true;
    save.Save();
  }));
  Tarsk::TextDialog::Open();
  return false;
}

bool LiveSkipDialog::LacksStaminaFor(const Tarsk::LiveData& live, std::int32_t tickets) {
  // What the dialog shows is what is checked: the event's stamina for an event song, else LP.
  const auto cost = CostOf(live, tickets);
  // For an event song payable is the whole answer. For LP a missing row counts as lacking, and the
  // cost itself is enough: 20 LP covers a cost of 20, 19 does not.
  return cost.eventStamina ? !cost.payable : !cost.payable || Tarsk::StaminaUtils::Settings::Stamina() < cost.cost;
}

LiveResults LiveSkipDialog::SkipRecord(std::shared_ptr<Tarsk::LiveData> live, Tarsk::LIVE_TYPE liveType,
                                       std::uint32_t liveTypeValue, Tarsk::LIVE_LEVEL level, std::uint32_t deckSlot,
                                       std::shared_ptr<Tarsk::FriendData> guest, std::uint32_t recommendId,
                                       const Tarsk::EventData* event) {
  LiveResults next;
  next.live = std::move(live);
  next.liveTypeValue = liveTypeValue;
  next.liveType = liveType;
  next.level = level;
  next.deck_slot = deckSlot;
  next.recommendId = recommendId;
  next.guest = std::move(guest);
  next.beforeUserData = Tarsk::MngUserData::UserData();
  // Tests next.live because the parameter was moved from above. The mission ids come from the
  // manager's current record, not from the live passed in; with no live or no record the list
  // stays as constructed.
  if (next.live)
    if (const auto current = Tarsk::MngLiveData::GetLiveData(next.live->LiveId())) {
      const auto& ids = current->ClearLiveMissionIdList();
      next.beforeClearLiveMissionIds.assign(ids.begin(), ids.end());
      std::sort(next.beforeClearLiveMissionIds.begin(), next.beforeClearLiveMissionIds.end());
    }
  // A copy of its own, so later changes to the event leave the values from before the skip intact.
  if (event) next.beforeEventData = std::make_shared<Tarsk::EventData>(*event);
  next.isSkip = true;
  return next;
}

std::int32_t LiveSkipDialog::GetSkipTicketAmount() {
  std::int32_t held = 0;
  // A negative amount counts as 0, so it cannot reduce the tickets held of other kinds.
  for (const auto& row : SkipTicketRows()) held += std::max(0, Tarsk::MngItemData::GetItemAmount(row->Id()));
  return held;
}

Tarsk::MstPtr<Tarsk::ItemMst> LiveSkipDialog::FirstOrDefaultConsumedSkipTicket() {
  const auto rows = SkipTicketRows();
  std::vector<Tarsk::MstPtr<Tarsk::ItemMst>> usable;
  for (const auto& row : rows) {
    Tarsk::MngItemData::ItemDataPtr held;
    if (Tarsk::MngItemData::TryGetEnableItemData(row->Id(), held)) usable.push_back(row);
  }
  // Kinds with an expiry first, the earliest of them first; the order of the table otherwise.
  std::stable_sort(usable.begin(), usable.end(), [](const auto& a, const auto& b) {
    const std::int64_t ea = a->ExpireDate().UnixTime(), eb = b->ExpireDate().UnixTime();
    if ((ea == 0) != (eb == 0)) return ea != 0;
    return ea < eb;
  });
  if (!usable.empty()) return usable.front();
  // Nothing usable is held, so the result names a kind without the player having it. Callers must
  // also expect null, when every kind has an expiry.
  for (const auto& row : rows)
    if (row->ExpireDate().UnixTime() == 0) return row;
  return nullptr;
}

void LiveSkipDialog::Initialize(std::shared_ptr<const Tarsk::LiveData> data, std::int32_t skipTicketValue) {
  m_Live = std::move(data);
  m_Held = skipTicketValue;
  Engine::Ref<LiveSkipDialog> self(this);
  // Wraps a rule for the target count into a tap handler. The rule runs at the tap, so it sees the
  // slider's range and value of that moment, and a dialog that is gone by then is left alone.
  const auto step = [self](std::int32_t (*to)(const LiveSkipDialog&)) {
    return Action([self, to] {
      if (self) self->SetValue(to(*self));
    });
  };
  if (maxButton) maxButton->SetOnClick(step([](const LiveSkipDialog& d) { return static_cast<std::int32_t>(d.slider ? d.slider->maxValue() : 1); }));
  if (minButton) minButton->SetOnClick(step([](const LiveSkipDialog& d) { return static_cast<std::int32_t>(d.slider ? d.slider->minValue() : 1); }));
  // One step past either end is handed to the slider as it is; SetValue does no clamping of its
  // own.
  if (plusButton) plusButton->SetOnClick(step([](const LiveSkipDialog& d) { return d.Value() + 1; }));
  if (minusButton) minusButton->SetOnClick(step([](const LiveSkipDialog& d) { return d.Value() - 1; }));
  if (cancelButton) cancelButton->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
  if (skipTicketUseBeforeValueText) skipTicketUseBeforeValueText->SetText(m_Held);
  if (skipTicketUseAfterValueText) skipTicketUseAfterValueText->SetText(m_Held - 1);
  if (slider) {
    // The handler is added to the event, so a second Initialize without this flag would make every
    // change run OnValueChanged twice.
    if (!m_Hooked) {
      m_Hooked = true;
      slider->onValueChanged += [self](float v) {
        if (self) self->OnValueChanged(v);
      };
    }
    slider->setWholeNumbers(true);
    slider->SetValueWithoutNotify(1);
    // At least 1, so the range stays valid with no ticket held: 0 held gives 1, 4 gives 4, 25
    // gives 10.
    slider->setMaxValue(static_cast<float>(std::clamp(m_Held, 1, kMaxTickets)));
    slider->setMinValue(1);
  }
  // The texts of the first count, whether or not the slider moved.
  OnValueChanged(1);
  // The count is read at the tap, and m_OkEnabled is tested again there rather than relying on the
  // button's look alone.
  if (OnOK) OnOK->SetOnClick(Action([self] {
      if (self && self->m_OkEnabled) self->OnOKButton.Call(self->Value());
    }));
}

bool LiveSkipDialog::AllShown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
  // An empty list answers false; all_of alone would call it shown.
  return !objects.empty() && std::all_of(objects.begin(), objects.end(), [](const auto& o) { return o && o->activeSelf(); });
}

std::int32_t LiveSkipDialog::Value() const {
  // Rounds to the nearest whole number, as a cast alone would turn 2.9999 into 2.
  return slider ? static_cast<std::int32_t>(std::lround(slider->value())) : 1;
}

void LiveSkipDialog::SetValue(std::int32_t v) {
  if (slider) slider->setValue(static_cast<float>(v));
}

void LiveSkipDialog::OnValueChanged(float v) {
  const auto n = static_cast<std::int32_t>(std::lround(v));
  // Without a live the default cost applies: 0 LP and payable, which leaves OK enabled.
  m_Shown = m_Live ? CostOf(*m_Live, n) : SkipCost{};
  // LP is checked after OK; a missing boost row or short event stamina cannot be chosen.
  m_OkEnabled = m_Shown.payable;
  if (OnOK) {
    OnOK->SetEnable(m_OkEnabled);
    OnOK->SetGrayout(!m_OkEnabled);
  }
  if (useSkipTicketText) useSkipTicketText->SetText(n);
  if (useStaminaText) useStaminaText->SetText(m_Shown.cost);
  // The two groups get opposite states, so the cost text stands beside one kind of stamina.
  ShowAll(lpObjects, !m_Shown.eventStamina);
  ShowAll(eventObjects, m_Shown.eventStamina);
  // What would be left after the skip: 7 held and 3 chosen shows 4.
  if (skipTicketUseAfterValueText) skipTicketUseAfterValueText->SetText(m_Held - n);
}

LUMEVA_COMPONENT_DEFINE(LiveSkipDialog, "Lumeva.LiveSkipDialog", minButton, maxButton, minusButton, plusButton, slider,
                        skipTicketUseBeforeValueText, skipTicketUseAfterValueText, useSkipTicketText, useStaminaText, OnOK,
                        cancelButton, lpObjects, eventObjects);

}  // namespace Lumeva
