/*
 * Runs the stamina recovery overlay from loading to the report its opener receives.
 * OpenChargeDialog parks the callback in a file-wide slot and loads the scene; Begin wires the
 * selection's events and opens it. A row's use button sends its list entry through the selection
 * to OnConfirmRecoverStamina and, once confirmed, to OnStaminaRecover, which adds to m_Restored
 * and rebuilds the list. The rows point into the selection's vector, so they must be released
 * before it is replaced. Whichever ending comes first takes the callback out of the slot, so no
 * opener hears twice.
 */
#include "lumeva/shop/scene/StaminaChargeScene.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/shop/StaminaCharge.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

namespace {

using StaminaOverlay = Tarsk::MicroSceneOverlay<StaminaChargeScene>;
using Action = System::Action<>;

constexpr float kStaminaChargeMessageTime = 1.8f;

// The one waiting opener. It lives outside the scene because the callback exists before the
// overlay is loaded and must still be reachable when loading fails.
StaminaChargeScene::OnComplete s_StaminaChargeOnComplete;
// A reset drops a waiting callback without calling it: that opener gets no report.
System::StaticReset s_staminaChargeSceneReset([] { s_StaminaChargeOnComplete = nullptr; });

// Labels may be unset in a template. An empty Ref is skipped here, so the dialogs can fill their
// texts without testing each one.
void StaminaChargeText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void StaminaChargeShow(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::int32_t StaminaChargeExcess() { return Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::EXCESS_STAMINA, 0); }

// The slot is emptied before the call. A callback that opens the overlay again stores its
// successor there while this call is still running, and clearing afterwards would wipe that one.
void StaminaChargeReport(StaminaChargeScene::Result result, std::int32_t restored) {
  auto onComplete = std::exchange(s_StaminaChargeOnComplete, nullptr);
  onComplete.Call(StaminaChargeScene::Report{result, restored});
}

}  // namespace

// ---- list row ----

void StaminaChargeItemScrollItem::Setup(ConsumeItemData& data, std::int32_t missing) {
  // A pointer, not a copy: the picker writes the chosen count straight into the list's entry, and
  // that entry is what the use button hands on.
  m_Data = &data;
  // For a gem row ItemId is a shop offer's id (OnConfirmRecoverStamina looks it up in the shop
  // item table), so the icon is asked for id 1 instead.
  if (m_Icon) m_Icon->Load(data.RewardType, data.IsGEM() ? 1u : data.ItemId, nullptr);
  StaminaChargeText(m_NameText, data.Name);
  StaminaChargeText(m_RecoveryText, Tarsk::TextMstTable::GetText("StaminaCharge_RecoveryAmount", data.EffectValue));
  StaminaChargeText(m_OwnedText, Tarsk::TextMstTable::GetText("Common_PossessionNumber",
                                                              Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(data.HasAmount, false)));
  StaminaChargeShow(m_GemNotice, data.IsGEM());
  // Unix time 0 stands for no expiry. A gem row shows none whatever its date holds.
  const bool expires = !data.IsGEM() && data.ExpireDate.UnixTime() != 0;
  StaminaChargeShow(m_ExpireObject, expires);
  if (expires) StaminaChargeText(m_ExpireText, data.ExpireDate.ToPattern(Fenlow::DateTimePattern::YMD_HM));
  // Stamina above the maximum gives a negative gap, such as 100 - 120 = -20, and counts as nothing
  // missing.
  m_CanUse = missing >= 1;
  m_Watching = false;
  m_Scrolling = false;
  SetUseEnabled(m_CanUse);
  // The grey look is set here only. Update toggles the enabled state while the picker glides and
  // leaves the look alone.
  if (m_UseButton) m_UseButton->SetGrayout(!m_CanUse);
  // A gem row has no count to pick: its ConsumptionAmount is the price in gems, which the clamp
  // below must not touch.
  const bool picker = !data.IsGEM() && m_CanUse;
  StaminaChargeShow(m_CountObject, picker);
  // The gap divided by the effect, rounded up and capped by what is owned: 60 missing at 50 each
  // with 10 owned gives 2.
  m_MaxCount = picker ? StaminaCharge::MaxUseCount(missing, data.EffectValue, data.HasAmount) : 0;
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the upper
  // bound lies below the lower one. With a maximum of 0 the range is 1 to 1.
  if (picker) data.ConsumptionAmount = static_cast<std::int32_t>(std::clamp<std::int64_t>(data.ConsumptionAmount, 1, std::max<std::int64_t>(1, m_MaxCount)));
  Engine::Ref<StaminaChargeItemScrollItem> self(this);
  if (m_UseButton)
    m_UseButton->SetOnClick(Action([self] {
      // OnClick is read at the click, not copied here, because the selection assigns it only after
      // Setup has returned.
      if (self) self->OnClick.Call();
    }));
  // Last, because the picker starts from m_Data, m_MaxCount and the clamped count set above.
  if (picker) BuildPicker();
}

// The pointer goes first: should stopping the picker raise a fit event, OnFitCount finds no entry
// and writes nothing.
void StaminaChargeItemScrollItem::Release() {
  m_Data = nullptr;
  m_Watching = false;
  if (m_CountScroll) {
    m_CountScroll->StopMovement();
    m_CountScroll->OnFitItem = nullptr;
    m_CountScroll->OnInitializeItem = nullptr;
  }
}

// The values 1 to the maximum with an empty filler at each end, starting on the current count.
void StaminaChargeItemScrollItem::BuildPicker() {
  auto* scroll = m_CountScroll.Get();
  // With no picker or entry m_Watching stays false, so Update leaves the button as Setup set it.
  if (!scroll || !m_Data) return;
  Engine::Ref<StaminaChargeItemScrollItem> self(this);
  scroll->OnInitializeItem = System::Action<SelectAmountScrollItem*>([self](SelectAmountScrollItem* item) {
    if (!self || !self->m_Data || !item) return;
    // An item's index is its value. With a maximum of 2 the indexes run from 0 to 3: 1 and 2 are
    // counts, 0 and 3 the fillers.
    item->Setup(static_cast<float>(item->Index()), 0.0f, static_cast<float>(self->m_MaxCount));
    // An item initialized during a glide starts unfitted, the same rule Update applies through
    // ShowCount to those already there.
    item->OnFit(!self->m_Scrolling && item->Index() == self->m_Data->ConsumptionAmount);
  });
  scroll->OnFitItem = System::Action<int>([self](int index) {
    if (self) self->OnFitCount(index);
  });
  // The picker is placed by the item at its head, one before the chosen one: count 1 starts at
  // index 0, count 2 at index 1. OnFitCount adds the 1 back.
  const int start = m_Data->ConsumptionAmount - 1;
  Engine::Ref<SelectAmountScroll> list(scroll);
  // The 2 extra items are the fillers. Motion is followed only from the completion callback on, so
  // Update ignores what moves while the picker is being built.
  scroll->Create(static_cast<int>(m_MaxCount) + 2, start, Action([self] {
                   if (!self) return;
                   self->ShowCount(true);
                   self->m_Watching = true;
                 }),
                 true);
  // The start index is set once more after the wait. The list may be gone by then, hence the Ref.
  Fenlow::CoroutineManager::CallWaitForSeconds(this, 0.15f, Action([list, start] {
                                                  if (list) list->SetIndexPosition(start);
                                                }));
}

// The result is held between 1 and the maximum. With a maximum of 2, index 1 gives 2, and index 7
// gives 8, which is cut to 2. After Release the event is dropped.
void StaminaChargeItemScrollItem::OnFitCount(int index) {
  if (!m_Data) return;
  m_Data->ConsumptionAmount = static_cast<std::int32_t>(std::clamp<std::int64_t>(index + 1, 1, std::max<std::int64_t>(1, m_MaxCount)));
  ShowCount(true);
}

// Marks the item whose index equals the count, or none when `fitted` is false.
void StaminaChargeItemScrollItem::ShowCount(bool fitted) {
  if (!m_CountScroll || !m_Data) return;
  const int count = m_Data->ConsumptionAmount;
  m_CountScroll->ForEachScrollItem([&](SelectAmountScrollItem* item) { item->OnFit(fitted && item->Index() == count); });
}

void StaminaChargeItemScrollItem::SetUseEnabled(bool enabled) {
  if (m_UseButton) m_UseButton->SetEnable(enabled);
}

// Polls the picker but acts only when its motion starts or stops. Disabling the button during a
// glide keeps the player from confirming a count the picker is just leaving.
void StaminaChargeItemScrollItem::Update() {
  if (!m_Watching || !m_CountScroll || !m_Data) return;
  const bool moving = m_CountScroll->IsMoving();
  if (moving == m_Scrolling) return;
  m_Scrolling = moving;
  ShowCount(!moving);
  SetUseEnabled(m_CanUse && !moving);
}

// ---- selection ----

void StaminaChargeSelectItemDialog::Open(bool timerMode) {
  // Runs on every opening, so one without timer mode also hides what an earlier one with it
  // showed.
  m_RoomTimer.Start(m_TimerTransform.Get(), m_CountText.Get(), timerMode);
  Engine::Ref<StaminaChargeSelectItemDialog> self(this);
  if (m_CloseButton)
    m_CloseButton->SetOnClick(Action([self] {
      if (self) self->OnClickClose.Call();
    }));
  UpdateUI();
  DialogBase::Open();
}

// Also called while the dialog is open, after a recovery or a failed one. It ends the life of
// every entry handed out before, so code that outlasts a rebuild must hold a copy of its entry.
void StaminaChargeSelectItemDialog::UpdateUI() {
  // The rows hold entries of the list: they let go before it is rebuilt (a gliding picker
  // would otherwise write into the old one).
  if (m_Scroll)
    m_Scroll->ForEachScrollItem([](Tarsk::ScrollItemBase* item) {
      if (auto* row = dynamic_cast<StaminaChargeItemScrollItem*>(item)) row->Release();
    });
  m_ConsumeItemList = StaminaChargeList::Build(Fenlow::GameTime::NowUnixTime());
  // Gem offers do not count: with offers alone in the list the notice still shows.
  const bool anyItem = std::any_of(m_ConsumeItemList.begin(), m_ConsumeItemList.end(), [](const auto& d) { return !d.IsGEM(); });
  StaminaChargeShow(m_NoItemText, !anyItem);
  // Every stamina shop is seen once the overlay listed it.
  auto& save = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData();
  // A reference into the save data: push_back below changes the save itself.
  auto& seen = save.ConfirmedShopIDList();
  bool added = false;
  // Known ids are skipped, so the stored list gains no duplicates and the save is written only
  // when something is new.
  for (const auto id : StaminaChargeList::ShopIdsSeen())
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
      seen.push_back(id);
      added = true;
    }
  if (added && !save.Save()) Engine::Log::Warning("stamina recovery: the seen shops were not saved");
  if (m_Scroll) {
    Engine::Ref<StaminaChargeSelectItemDialog> self(this);
    m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
      auto* row = dynamic_cast<StaminaChargeItemScrollItem*>(item);
      if (!self || !row) return;
      // A negative index becomes a huge unsigned number, so the one bound check below rejects it
      // too.
      const auto i = static_cast<std::size_t>(row->Index());
      if (i >= self->m_ConsumeItemList.size()) return;
      // The gap is taken now, for example 100 - 40 = 60, and the row keeps it until it is set up
      // again. Stamina that fills up meanwhile is caught by the recovery's AlreadyFull outcome.
      row->Setup(self->m_ConsumeItemList[i], Tarsk::MngStaminaData::MaxStamina() - Tarsk::MngStaminaData::Stamina());
      row->OnClick = Action([self, i] {
        // The index is captured, not the entry's address, and tested against the present size,
        // because the vector may have been replaced since.
        if (self && i < self->m_ConsumeItemList.size()) self->ConfirmRecoverStamina.Call(self->m_ConsumeItemList[i]);
      });
    });
    m_Scroll->Create(static_cast<int>(m_ConsumeItemList.size()), 0, nullptr, false);
  }
  RefreshStamina();
}

void StaminaChargeSelectItemDialog::RefreshStamina() {
  const auto stamina = Tarsk::MngStaminaData::Stamina();
  const auto max = Tarsk::MngStaminaData::MaxStamina();
  StaminaChargeText(m_CurrentStaminaText, StaminaCharge::StaminaText(stamina, StaminaChargeExcess()));
  StaminaChargeText(m_MaxStaminaText, std::to_string(max));
  StaminaChargeText(m_StaminaTimerText, StaminaCharge::TimeToNextText(stamina, max, Tarsk::MngStaminaData::TimeToRecoverStamina()));
}

void StaminaChargeSelectItemDialog::Update() {
  DialogBase::Update();
  m_RoomTimer.Update();
  // The countdown moves without any stamina update, so the texts are also renewed about once a
  // second. The remainder is dropped: frames of 0.4 s refresh at 1.2 s and count from 0 again.
  m_Refresh += Engine::Time::deltaTime();
  if (m_Refresh < 1.0f) return;
  m_Refresh = 0;
  RefreshStamina();
}

// ConfirmRecoverStamina and OnClickClose are left in place on purpose of reuse: OpenTextThenReopen
// opens the dialog again without passing through Begin, which is where they are set.
void StaminaChargeSelectItemDialog::ClearEvents() { DialogBase::ClearEvents(); }

void StaminaChargeSelectItemDialog::DoStart() {
  // The flag allows one subscription however often this runs. DoOnDestroy removes just one, so a
  // second would stay behind.
  if (std::exchange(m_Subscribed, true)) return;
  Tarsk::MngStaminaData::OnUpdateStaminaData() += System::Action<>::Bind(this, &StaminaChargeSelectItemDialog::RefreshStamina);
}

void StaminaChargeSelectItemDialog::DoOnDestroy() {
  // A dialog that never started has nothing to remove. The removal names the same object and
  // method as the subscription.
  if (!std::exchange(m_Subscribed, false)) return;
  Tarsk::MngStaminaData::OnUpdateStaminaData() -= System::Action<>::Bind(this, &StaminaChargeSelectItemDialog::RefreshStamina);
}

// ---- confirmation ----

void StaminaChargeConfirmDialog::Initialize(const ConsumeItemData& data, System::Action<const ConsumeItemData&> onStaminaRecover) {
  // A copy, because the entry passed in belongs to the selection's list, which UpdateUI replaces.
  m_Data = data;
  m_OnStaminaRecover = std::move(onStaminaRecover);
  // The figures are worked out once from the stamina and gems held now and do not follow later
  // changes while the dialog is open.
  m_View = StaminaChargeConfirmView::Of(data, Tarsk::MngStaminaData::Stamina(), StaminaChargeExcess(), Tarsk::MngCurrencyData::FreeGemAmount(),
                                        Tarsk::MngCurrencyData::ChargeGemAmount());
  StaminaChargeText(m_TitleText, m_View.title);
  StaminaChargeText(m_StaminaFromText, m_View.staminaFrom);
  StaminaChargeText(m_StaminaToText, m_View.staminaTo);
  StaminaChargeText(m_ItemNameText, m_View.itemName);
  StaminaChargeText(m_WarningText, Tarsk::TextMstTable::GetText("StaminaCharge_RecoveryConfirmDialogWarningOverLimit2"));
  StaminaChargeShow(m_GemLayout, m_View.gemLayout);
  StaminaChargeShow(m_ItemLayout, !m_View.gemLayout);
  StaminaChargeText(m_FreeFromText, m_View.freeFrom);
  StaminaChargeText(m_FreeToText, m_View.freeTo);
  StaminaChargeText(m_PaidFromText, m_View.paidFrom);
  StaminaChargeText(m_PaidToText, m_View.paidTo);
  StaminaChargeText(m_OwnedFromText, m_View.ownedFrom);
  StaminaChargeText(m_OwnedToText, m_View.ownedTo);
  // Made once and kept for later confirmations. If the template cannot be loaded the Ref stays
  // empty and the next Initialize tries again.
  if (!m_webViewDialog && !m_WebViewTemplate.empty()) {
    if (const auto tmpl = Engine::SceneTemplate::Load(m_WebViewTemplate)) {
      auto* root = tmpl->Instantiate(transform()->parent());
      root->SetActive(false);
      m_webViewDialog = root->GetComponent<Tarsk::WebViewDialog>();
    }
  }
  Tarsk::ShopUtils::AddCautionWebPageButtonClick(m_webViewDialog, std::span<const Engine::Ref<Tarsk::ButtonEvent>>(m_CautionButtons));
  for (const auto& button : m_CautionButtons)
    if (button) button->sceneObject()->SetActive(m_View.gemLayout);
  Engine::Ref<StaminaChargeConfirmDialog> self(this);
  if (m_CancelButton)
    m_CancelButton->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
  if (m_OkButton)
    m_OkButton->SetOnClick(Action([self] {
      if (!self) return;
      // The callback and the entry are copied out before Close, because ClearEvents empties the
      // callback and the call must not depend on what closing leaves behind.
      auto recover = self->m_OnStaminaRecover;
      const ConsumeItemData data = self->m_Data;
      self->Close();
      recover.Call(data);
    }));
}

// Unlike the selection this dialog drops its callback, as Initialize brings a new one for each
// confirmation.
void StaminaChargeConfirmDialog::ClearEvents() {
  DialogBase::ClearEvents();
  m_OnStaminaRecover = nullptr;
}

// ---- overlay ----

StaminaChargeScene* StaminaChargeScene::Instance() { return StaminaOverlay::Instance(); }

void StaminaChargeScene::Awake() {
  // A scene that does not get the claim returns at once and leaves its dialogs as they are.
  if (!StaminaOverlay::Claim(this)) return;
  if (m_SelectItemDialog) m_SelectItemDialog->sceneObject()->SetActive(false);
  if (m_ConfirmDialog) m_ConfirmDialog->sceneObject()->SetActive(false);
}

void StaminaChargeScene::OnDestroy() {
  // Covers an overlay destroyed while its opener still waits; what was restored so far goes into
  // the report. The instance check keeps a scene without the claim from answering for the one that
  // has it, so this runs before Release.
  if (StaminaOverlay::Instance() == this && s_StaminaChargeOnComplete) StaminaChargeReport(Result::None, m_Restored);
  StaminaOverlay::Release(this);
}

void StaminaChargeScene::OpenChargeDialog(OnComplete onComplete, bool timerMode) {
  // An earlier opener that was not told yet hears that its overlay ended.
  if (s_StaminaChargeOnComplete) StaminaChargeReport(Result::None, 0);
  // Stored only after the report above, which calls whatever the slot holds and would otherwise
  // reach the new opener.
  s_StaminaChargeOnComplete = std::move(onComplete);
  StaminaOverlay::Load(Tarsk::SceneType::StaminaChargeScene, System::Action<StaminaChargeScene*>([timerMode](StaminaChargeScene* scene) {
                         // The return makes the two lines below the failure path: without a scene
                         // the opener is told at once instead of waiting for good.
                         if (scene) return scene->Begin(timerMode);
                         Engine::Log::Error("stamina recovery: the overlay could not be loaded");
                         StaminaChargeReport(Result::None, 0);
                       }));
}

// Reports nothing itself; a waiting opener hears from OnDestroy.
void StaminaChargeScene::Destroy() {
  if (auto* scene = Instance()) Engine::Object::Destroy(scene->sceneObject());
}

void StaminaChargeScene::Begin(bool timerMode) {
  // The scene may be left over from an earlier opening, so the totals start afresh.
  m_Restored = 0;
  m_Failed = false;
  m_TimerMode = timerMode;
  // With the stamina at or above the maximum a notice takes the selection's place, and the opener
  // is told only when the player closes it.
  if (Tarsk::MngStaminaData::Stamina() >= Tarsk::MngStaminaData::MaxStamina() || !m_SelectItemDialog) {
    Tarsk::TextDialog::Open(this, "StaminaChargeOver", {});
    Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([](Tarsk::DialogResultCode) { StaminaChargeReport(Result::None, 0); }));
    return;
  }
  Engine::Ref<StaminaChargeScene> self(this);
  m_SelectItemDialog->ConfirmRecoverStamina = System::Action<const ConsumeItemData&>([self](const ConsumeItemData& data) {
    if (self) self->OnConfirmRecoverStamina(data);
  });
  m_SelectItemDialog->OnClickClose = Action([self] {
    if (!self) return;
    self->m_SelectItemDialog->Close();
    // Restored stamina outranks a failure, so one good use and a later failed one report Success.
    // A failure in turn outranks a plain cancel. The escape button arrives here too.
    self->Finish(self->m_Restored > 0 ? Result::Success : (self->m_Failed ? Result::ServerError : Result::UserCancel));
  });
  m_SelectItemDialog->Open(timerMode);
}

void StaminaChargeScene::Finish(Result result) { StaminaChargeReport(result, m_Restored); }

void StaminaChargeScene::OnConfirmRecoverStamina(const ConsumeItemData& data) {
  // For a gem row these are the price and the gems held, so 50 against 10 ends here. Item rows
  // need no such test: the picker already caps their count.
  if (data.IsGEM() && data.ConsumptionAmount > data.HasAmount) {
    if (Tarsk::ShopUtils::CheckRejectPurchaseFlag()) return ShowMessage(Tarsk::TextMstTable::GetText("GemShop_ClosedGemShopMessage"));
    const auto mst = Tarsk::ShopItemMstTable::Get(data.ItemId);
    if (!mst) return;
    Engine::Ref<StaminaChargeScene> self(this);
    // Runs when the player accepts going to the shop; the report carries what this session had
    // already restored. No cancel action is passed, so cancelling leaves the selection open.
    return Tarsk::ConsumeDialog::OpenFromLackDialog("ShopLackMedal", Tarsk::ConsumeData(mst), Action([self] {
                                                      if (!self) return;
                                                      if (self->m_SelectItemDialog) self->m_SelectItemDialog->Close();
                                                      self->Finish(Result::RequestChargeGem);
                                                      Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::ShopScene);
                                                    }),
                                                    nullptr);
  }
  if (!m_ConfirmDialog) return OnStaminaRecover(data);
  Engine::Ref<StaminaChargeScene> self(this);
  m_ConfirmDialog->Initialize(data, System::Action<const ConsumeItemData&>([self](const ConsumeItemData& chosen) {
                                if (self) self->OnStaminaRecover(chosen);
                              }));
  m_ConfirmDialog->Open();
}

// Puts a notice in the selection's place and brings the selection back once it closes. Open
// rebuilds the list then, in the timer mode kept from Begin.
void StaminaChargeScene::OpenTextThenReopen(const std::string& dialogId, const std::vector<std::string>& args) {
  if (m_SelectItemDialog) m_SelectItemDialog->Close();
  Tarsk::TextDialog::Create(this, dialogId, {});
  if (!args.empty()) Tarsk::TextDialog::SetMessageParameters(args);
  Engine::Ref<StaminaChargeScene> self(this);
  Tarsk::TextDialog::SetOnClosedOnce(Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
    if (self && self->m_SelectItemDialog) self->m_SelectItemDialog->Open(self->m_TimerMode);
  }));
  Tarsk::TextDialog::Open();
}

void StaminaChargeScene::OnStaminaRecover(const ConsumeItemData& data) {
  Engine::Ref<StaminaChargeScene> self(this);
  // The game time is read at the confirmation, so an item that expired since the list was built is
  // refused. The entry is captured as a copy and the scene as a tested Ref, since the list or the
  // overlay may be gone when the outcome arrives.
  StaminaRecovery::Recover(data, Fenlow::GameTime::NowUnixTime(), System::Action<const StaminaRecovery::Report&>([self, data](
                                                                                                                const StaminaRecovery::Report& report) {
                             if (!self) return;
                             switch (report.outcome) {
                               case StaminaRecovery::Outcome::AlreadyFull: return self->OpenTextThenReopen("StaminaChargeOver", {});
                               case StaminaRecovery::Outcome::Expired: return self->OpenTextThenReopen("UseExpiredItem", {data.Name});
                               case StaminaRecovery::Outcome::Failed:
                                 // The transport has told the player; the list shows what is held now.
                                 self->m_Failed = true;
                                 if (self->m_SelectItemDialog) self->m_SelectItemDialog->UpdateUI();
                                 return;
                               case StaminaRecovery::Outcome::Recovered: break;
                             }
                             // Reached through Recovered; the other cases return inside the
                             // switch. Uses add up: 50 and then 20 make 70.
                             self->m_Restored += report.restored;
                             if (self->m_SelectItemDialog) self->m_SelectItemDialog->UpdateUI();
                             const auto row = Tarsk::DialogMstTable::Get("StaminaChargeSuccess");
                             // Without the dialog row the format is a bare "{0}", which shows just
                             // the number.
                             self->ShowMessage(Fenlow::StringExtensions::AsFormat(row ? row->Message() : std::string("{0}"), report.restored));
                           }));
}

void StaminaChargeScene::ShowMessage(const std::string& text) {
  // The Ref is empty until the first message, which goes through the shell port; later ones reuse
  // the dialog it then holds.
  if (!m_MessageDialog) {
    Tarsk::ShellPorts::ShowShortMessage(m_MessageDialog, text);
    return;
  }
  m_MessageDialog->Initialize(text, kStaminaChargeMessageTime);
  m_MessageDialog->Open();
  // The last sibling is drawn on top, so a reused message is not covered by a dialog placed after
  // it.
  m_MessageDialog->transform()->SetAsLastSibling();
}

LUMEVA_COMPONENT_DEFINE(StaminaChargeItemScrollItem, "Lumeva.StaminaChargeItemScrollItem", m_Icon, m_NameText, m_RecoveryText, m_OwnedText,
                        m_ExpireText, m_GemNotice, m_ExpireObject, m_CountObject, m_UseButton, m_CountScroll);
LUMEVA_COMPONENT_DEFINE(StaminaChargeSelectItemDialog, "Lumeva.StaminaChargeSelectItemDialog", m_Scroll, m_NoItemText, m_TimerTransform,
                        m_CountText, m_CurrentStaminaText, m_MaxStaminaText, m_StaminaTimerText, m_CloseButton);
// m_webViewDialog is not listed: Initialize makes it at run time.
LUMEVA_COMPONENT_DEFINE(StaminaChargeConfirmDialog, "Lumeva.StaminaChargeConfirmDialog", m_TitleText, m_StaminaFromText, m_StaminaToText,
                        m_ItemNameText, m_WarningText, m_GemLayout, m_ItemLayout, m_FreeFromText, m_FreeToText, m_PaidFromText, m_PaidToText,
                        m_OwnedFromText, m_OwnedToText, m_OkButton, m_CancelButton, m_CautionButtons);
// m_MessageDialog is not listed either, as ShowMessage obtains it when first needed.
LUMEVA_COMPONENT_DEFINE(StaminaChargeScene, "Lumeva.StaminaChargeScene", m_SelectItemDialog, m_ConfirmDialog);

}  // namespace Lumeva
