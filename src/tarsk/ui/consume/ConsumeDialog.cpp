/*
 * Shows one shared dialog that asks before gems, items or points are spent, and routes the answer
 * back to the caller. The static facade finds the registered ConsumeDialogObject, picks the
 * ordinary, shortage or pack layout, and then keeps a fixed order: a Setup method, the button
 * callbacks, Open. The order matters because each Setup method starts with ResetParam, which
 * removes the click handlers. The row held in m_dialogMst supplies texts and decides which button
 * slots are visible. A button press does not call back at once; it stores the callback in
 * OnClosedOnce and closes the dialog.
 */
#include "tarsk/ui/consume/ConsumeDialog.h"

#include "engine/Log.h"
#include "fenlow/text/Format.h"
#include "tarsk/enums/ConsumeTypeExtensions.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/MstDialog.h"
#include "tarsk/text/LumevaFormatExtensions.h"

namespace Tarsk {

namespace {


// The one slot behind the facade. As a function-local static it is built on first use, so
// registering does not depend on the order in which global objects are initialised.
Engine::Ref<ConsumeDialogObject>& ms_Object() {
  static Engine::Ref<ConsumeDialogObject> object;
  return object;
}

void SetLabel(const Engine::Ref<TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Fills one reward row, for example "スタミナドリンク ×5" for an amount of 5. The reward's Value is looked
// up as an item id; if no item is found, the label keeps its text although the icon has been
// requested.
void ConsumeDialogPackItem::SetReward(const IRewardMst& reward) {
  if (m_RewardIcon) m_RewardIcon->Load(reward, nullptr);
  if (const auto item = ItemMstTable::Get(reward.Value()); item && m_TextMeshUI) {
    m_TextMeshUI->SetText(item->Name() + " ×" + std::to_string(reward.Amount()));
  }
}

ConsumeDialogObject::ConsumeDialogObject(const ConsumeDialogObject& other) = default;

// Registers this object with the facade. While none is registered, the facade's Open methods log a
// warning and return without calling back.
void ConsumeDialogObject::Initialize() { ConsumeDialog::SetObject(this); }

void ConsumeDialogObject::DoStart() {}

// Overload for scene objects. Callers pass m_executeRoot and the like through Get() to reach it,
// because the template in the header takes a component and asks it for its scene object. Null is
// ignored.
void ConsumeDialogObject::SetActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The colour comes from the text table: the amount goes in as the argument of the kRedTextId row,
// so the markup can change without touching this code. The caller has already formatted the
// number.
std::string ConsumeDialogObject::ColoredAmount(const std::string& text, bool isRed) {
  return isRed ? TextMstTable::GetText(kRedTextId, text) : text;
}

void ConsumeDialogObject::ResetParam() {
  // A new number marks icon callbacks from earlier setups as stale; SetupPackItemDialog compares
  // against it.
  ++m_Setup;
  SetLabel(m_title, std::string());
  SetLabel(m_mainText, std::string());
  for (const auto& button : m_buttons) {
    if (!button) continue;
    // Both kinds of handler are cleared, since SetButtons uses SetOnClick for slot 0 and
    // SetOnClickOnce for slot 1. A callback from the previous opening must not survive into this
    // one.
    button->SetOnClick(nullptr);
    button->SetOnClickOnce(nullptr);
  }
}

void ConsumeDialogObject::ResetPackItemDialog() {
  for (const auto& parent : {m_PackRunMedalParent, m_ItemListParent}) {
    if (!parent) continue;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(parent->GetChild(i)->sceneObject());
  }
}

// Writes the amount held, the amount left and the name, then loads the icon. With 150 held and a
// price of 120 the labels read 150 and 30. The labels are written before the icon is requested, so
// onIconLoaded finds them filled; without an icon it is called directly.
void ConsumeDialogObject::SetHoldings(CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId,
                                      std::int64_t useValue, const std::string& consumeName,
                                      System::Action<> onIconLoaded) {
  const std::int64_t have = ConsumeTypeExtensions::GetOwnAmount(type, detailId);
  SetLabel(m_beforeValueText, ConsumeTypeExtensions::GetOwnAmountText(type, have));
  SetLabel(m_afterValueText, ConsumeTypeExtensions::GetOwnAmountText(type, have - useValue));
  SetLabel(m_name, consumeName);
  if (m_icon) m_icon->SetIcon(type, pointType, detailId, std::move(onIconLoaded));
  else onIconLoaded.Call();
}

void ConsumeDialogObject::SetupExecute(const std::string& title, const std::string& dialogId, CONSUME_TYPE type,
                                       POINT_TYPE pointType, std::uint32_t detailId, std::int64_t useValue,
                                       std::int32_t runValue) {
  ResetParam();
  ResetPackItemDialog();
  SetActive(m_lossRoot.Get(), false);
  SetActive(m_mainText, true);
  SetActive(m_executeRoot.Get(), true);
  SetActive(m_PackItemUI.Get(), false);
  // Has to be set before SetDialogButton, which reads the button slots from it. If the row is
  // missing, title and message stay blank from ResetParam and every button slot is hidden.
  m_dialogMst = DialogMstTable::Get(dialogId);
  const std::string consumeName = ConsumeUtils::GetConsumeName(type, pointType, detailId);
  if (m_dialogMst) {
    SetLabel(m_title, m_dialogMst->Title());
    // The argument order is a contract with the message rows: name of the currency, price, title
    // of the purchase, run count. Reordering the arguments would change what every row says.
    SetLabel(m_mainText, Fenlow::StringExtensions::AsFormat(m_dialogMst->Message(), consumeName, useValue, title, runValue));
  } else {
    Engine::Log::Warning("Consume dialog: no dialog row " + dialogId);
  }
  SetHoldings(type, pointType, detailId, useValue, consumeName, nullptr);
  SetDialogButton();
  SetGameLibInfo(type);
}

// Fills the shortage layout. It works from gem totals instead of SetHoldings, because a gem price
// is split over free and paid gems. The gem block and the paid block are switched by type, and an
// item or point price shows neither.
void ConsumeDialogObject::SetupLack(const std::string& dialogId, CONSUME_TYPE type, POINT_TYPE pointType,
                                    std::uint32_t detailId, std::int64_t useValue) {
  ResetParam();
  ResetPackItemDialog();
  SetActive(m_executeRoot.Get(), false);
  SetActive(m_lossRoot.Get(), false);
  SetActive(m_mainText, true);
  SetActive(m_PackItemUI.Get(), false);
  SetActive(m_HaveValueObj.Get(), ConsumeTypeExtensions::IsGem(type));
  SetActive(m_ChargeValueObj.Get(), ConsumeTypeExtensions::IsChargeGem(type));
  m_dialogMst = DialogMstTable::Get(dialogId);
  const std::string consumeName = ConsumeUtils::GetConsumeName(type, pointType, detailId);
  if (m_dialogMst) {
    SetLabel(m_title, Fenlow::StringExtensions::AsFormat(m_dialogMst->Title(), consumeName));
    SetLabel(m_mainText, Fenlow::StringExtensions::AsFormat(m_dialogMst->Message(), consumeName));
  } else {
    Engine::Log::Warning("Consume dialog: no dialog row " + dialogId);
  }
  const IHeldAmounts* held = HeldAmounts::Get();
  const std::int64_t charge = held ? held->ChargeGemAmount() : 0;
  using Lumeva::LumevaFormatExtensions::ToCommaString;
  if (ConsumeTypeExtensions::IsGem(type)) {
    // The total includes the paid gems, so the free part is the difference. If no holdings are
    // installed, both count as zero.
    const std::int64_t free = held ? held->TotalGemAmount() - charge : 0;
    // Free gems go first and carry any shortfall: 100 free and 10 paid against a price of 120 give
    // -10 and 0. Both fell, so both are shown in red.
    const auto [freeAfter, chargeAfter] = ShopUtils::CalculateGemAmount(useValue, free, charge);
    SetLabel(m_FreeHaveBeforeNumText, ToCommaString(free));
    SetLabel(m_FreeHaveAfterNumText, ColoredAmount(ToCommaString(freeAfter), freeAfter < free));
    SetLabel(m_ChargeHaveBeforeNumText, ToCommaString(charge));
    SetLabel(m_ChargHaveAfterNumText, ColoredAmount(ToCommaString(chargeAfter), chargeAfter < charge));
  } else if (ConsumeTypeExtensions::IsChargeGem(type)) {
    // A price in paid gems leaves the free ones out of the sum: 1200 paid against 1500 gives -300.
    // These numbers are written without thousands separators, unlike the branch above.
    SetLabel(m_ChargeHaveBeforeNumText, std::to_string(charge));
    SetLabel(m_ChargHaveAfterNumText, ColoredAmount(std::to_string(charge - useValue), charge - useValue < charge));
  }
  SetDialogButton();
  SetGameLibInfo(type);
}

// Fills the pack layout: the title is the pack's name, the message goes to m_PackItemText, and
// each reward gets a row cloned from m_PackItem. A null reward list leaves the list empty, and
// null entries are skipped.
void ConsumeDialogObject::SetupPackItemDialog(CONSUME_TYPE type, POINT_TYPE pointType, std::uint32_t detailId,
                                              std::int64_t useValue, const ShopItemData& item) {
  ResetParam();
  ResetPackItemDialog();
  SetActive(m_lossRoot.Get(), false);
  SetActive(m_mainText, false);
  SetActive(m_executeRoot.Get(), false);
  SetActive(m_medalText, false);
  SetActive(m_PackItemUI.Get(), true);
  m_dialogMst = DialogMstTable::Get(kPackDialogId);
  const std::string consumeName = ConsumeUtils::GetConsumeName(type, pointType, detailId);
  SetLabel(m_title, item.Name());
  if (m_dialogMst) SetLabel(m_PackItemText, Fenlow::StringExtensions::AsFormat(m_dialogMst->Message(), consumeName, useValue));
  if (m_PackItem && m_ItemListParent) {
    if (const auto& rewards = item.RewardMstList()) {
      for (const auto& reward : *rewards) {
        if (!reward) continue;
        auto* copy = Engine::SceneObject::Instantiate(m_PackItem->sceneObject(), m_ItemListParent.Get());
        copy->GetComponent<ConsumeDialogPackItem>()->SetReward(*reward);
        copy->SetActive(true);
      }
    }
  }
  Engine::Ref<ConsumeDialogObject> self(this);
  const std::uint32_t setup = m_Setup;
  // The holdings appear as a copy of m_executeRoot, which itself stays hidden in this layout.
  // Copying waits for the icon, so the copy contains the labels and the loaded picture.
  SetHoldings(type, pointType, detailId, useValue, consumeName, [self, setup] {
    // The load may finish after the dialog is gone or has been set up again. If this setup was
    // number 1 and a reopening made m_Setup 2, the late call returns instead of adding an outdated
    // copy.
    if (!self || self->m_Setup != setup || !self->m_executeRoot || !self->m_PackRunMedalParent) return;
    auto* copy = Engine::SceneObject::Instantiate(self->m_executeRoot.Get(), self->m_PackRunMedalParent.Get());
    copy->transform()->setLocalPosition(Engine::Vector3());
    copy->SetActive(true);
  });
  SetDialogButton();
  SetGameLibInfo(type);
  // SetGameLibInfo has just switched the notice on for gem prices, so it is hidden again here.
  // This line has to stay after that call.
  SetActive(m_medalText, false);
}

// Matches button slot i with entry i of the dialog row and hides slots without an entry. Image,
// label and click handler of a slot share the same index across the three vectors.
void ConsumeDialogObject::SetDialogButton() {
  int shown = 0;
  Engine::Image* shownImage = nullptr;
  for (std::size_t i = 0; i < m_buttonImages.size(); ++i) {
    const auto& image = m_buttonImages[i];
    if (!image) continue;
    const auto row = m_dialogMst ? m_dialogMst->GetDialogButtonMst(static_cast<int>(i)) : nullptr;
    image->sceneObject()->SetActive(row != nullptr);
    if (!row) continue;
    shownImage = image.Get();
    if (m_memoDialogAtlas) {
      if (Engine::Sprite* look = m_memoDialogAtlas->GetSprite(row->SpriteName())) image->setSprite(look);
    }
    if (i < m_buttonTexts.size()) SetLabel(m_buttonTexts[i], MstDialog::ButtonLabel(*row));
    ++shown;
  }
  if (!m_buttonEventArea) return;
  // With exactly one visible button, a tap on the wider area counts as pressing it. With two
  // buttons the target would be ambiguous, so the area is switched off.
  m_buttonEventArea->sceneObject()->SetActive(shown == 1);
  if (shown == 1) m_buttonEventArea->TargetSlot(shownImage);
}

void ConsumeDialogObject::SetGameLibInfo(CONSUME_TYPE type) {
  const bool gem = ConsumeTypeExtensions::IsGem(type);
  SetActive(m_medalText, gem);
  if (gem) SetLabel(m_medalText, TextMstTable::GetText(kMedalInfoTextId));
  const bool paid = ConsumeTypeExtensions::IsPaid(type);
  for (const auto& caution : m_cautionButtons)
    if (caution) caution->sceneObject()->SetActive(paid);
  ShopUtils::AddCautionWebPageButtonClick(m_WebViewDialog, std::span<const Engine::Ref<ButtonEvent>>(m_cautionButtons));
}

// Shared by all layouts: slot 0 cancels, slot 1 confirms. The handlers hold a Ref and test it
// before touching the dialog.
void ConsumeDialogObject::SetButtons(Action onYes, Action onCancel) {
  Engine::Ref<ConsumeDialogObject> self(this);
  if (!m_buttons.empty() && m_buttons[0]) {
    m_buttons[0]->SetOnClick([self, onCancel] {
      if (!self) return;
      // Assigned before Close so that it is in place when closing ends. It replaces a callback the
      // caller set through ConsumeDialog::OnClosedOnce, which therefore runs only if the dialog is
      // closed some other way, such as the back key.
      self->OnClosedOnce = [onCancel](DialogResultCode) { onCancel.Call(); };
      self->Close();
    });
  }
  if (m_buttons.size() > 1 && m_buttons[1]) {
    // Registered as a one-time click, so a quick second press while the dialog is closing cannot
    // confirm the purchase twice.
    m_buttons[1]->SetOnClickOnce([self, onYes] {
      if (!self) return;
      self->OnClosedOnce = [onYes](DialogResultCode) { onYes.Call(); };
      self->Close();
    });
  }
}

void ConsumeDialogObject::SetExecuteButton(Action onExecute, Action onCancel) {
  SetButtons(std::move(onExecute), std::move(onCancel));
}

void ConsumeDialogObject::SetLackButton(Action onYes, Action onCancel) { SetButtons(std::move(onYes), std::move(onCancel)); }

void ConsumeDialog::SetObject(ConsumeDialogObject* gemDialogObject) { ms_Object() = gemDialogObject; }

ConsumeDialogObject* ConsumeDialog::Object() { return ms_Object().Get(); }

void ConsumeDialog::OnOpen(Action a) {
  // Without a registered object the callback is dropped, not kept for a later one. The setters
  // below behave the same way.
  if (auto* o = Object()) o->OnOpen = std::move(a);
}
void ConsumeDialog::OnOpened(Action a) {
  if (auto* o = Object()) o->OnOpened = std::move(a);
}
void ConsumeDialog::OnClose(ResultAction a) {
  if (auto* o = Object()) o->OnClose = std::move(a);
}
void ConsumeDialog::OnClosed(ResultAction a) {
  if (auto* o = Object()) o->OnClosed = std::move(a);
}
void ConsumeDialog::OnClosedOnce(ResultAction a) {
  if (auto* o = Object()) o->OnClosedOnce = std::move(a);
}

void ConsumeDialog::Open(const std::string& dialogId, const IConsumeData& data, Action onExecute, Action onCancel) {
  auto* o = Object();
  if (!o) {
    Engine::Log::Warning("Consume dialog: no dialog object");
    return;
  }
  // A shortage is checked before anything is filled in. The caller's dialogId is then unused: the
  // shortage row is picked by whether the currency is a paid one.
  if (ConsumeDataExtensions::IsLack(data)) {
    const char* lackId = ConsumeTypeExtensions::IsPaid(data.ConsumeType()) ? ConsumeDialogObject::kLackMedalDialogId
                                                                            : ConsumeDialogObject::kLackItemDialogId;
    OpenFromLackDialog(lackId, data, std::move(onExecute), std::move(onCancel));
    return;
  }
  o->SetupExecute(data.Name(), dialogId, data.ConsumeType(), data.PointType(), data.DetailId(), data.Price(), data.Value());
  o->SetExecuteButton(std::move(onExecute), std::move(onCancel));
  o->Open();
}

void ConsumeDialog::OpenFromLackDialog(const std::string& dialogId, const IConsumeData& data, Action onExecute,
                                       Action onCancel) {
  OpenFromLackDialog(dialogId, data.ConsumeType(), data.PointType(), data.DetailId(), data.Price(),
                     std::move(onExecute), std::move(onCancel));
}

void ConsumeDialog::OpenFromLackDialog(const std::string& dialogId, CONSUME_TYPE consumeType, POINT_TYPE pointType,
                                       std::uint32_t detailId, std::int64_t price, Action onExecute, Action onCancel) {
  auto* o = Object();
  if (!o) {
    Engine::Log::Warning("Consume dialog: no dialog object");
    return;
  }
  o->SetupLack(dialogId, consumeType, pointType, detailId, price);
  // A caller without an action of its own gets the shop scene pushed on top. Like any confirm
  // callback, it runs after the dialog has closed.
  Action onYes = onExecute ? std::move(onExecute)
                           : Action([] { SceneController::PushSceneAdditive(SceneType::ShopScene, {}, nullptr); });
  o->SetLackButton(std::move(onYes), std::move(onCancel));
  o->Open();
}

void ConsumeDialog::OpenFromPackItemDialog(const IConsumeData& data, const ShopItemData& item, Action onExecute,
                                           Action onCancel) {
  auto* o = Object();
  if (!o) {
    Engine::Log::Warning("Consume dialog: no dialog object");
    return;
  }
  o->SetupPackItemDialog(data.ConsumeType(), data.PointType(), data.DetailId(), data.Price(), item);
  o->SetExecuteButton(std::move(onExecute), std::move(onCancel));
  o->Open();
}

void ConsumeDialog::Close() {
  auto* o = Object();
  if (!o) return;
  // Comes before Close, so that closing from code starts with the events already cleared.
  o->ClearEvents();
  o->Close();
}

LUMEVA_COMPONENT_DEFINE(ConsumeDialogPackItem, "Tarsk.ConsumeDialogPackItem", m_RewardIcon, m_TextMeshUI);
// m_dialogMst and m_Setup are left out of this list: they are run-time state that the Setup
// methods write.
LUMEVA_DERIVED_COMPONENT_DEFINE(ConsumeDialogObject, DialogBase, "Tarsk.ConsumeDialogObject", m_title, m_mainText,
                                m_lossRoot, m_executeRoot, m_FreeHaveBeforeNumText, m_FreeHaveAfterNumText,
                                m_HaveValueObj, m_UseValueText, m_UseValueLabelText, m_ChargeHaveBeforeNumText,
                                m_ChargHaveAfterNumText, m_ChargeValueObj, m_icon, m_name, m_beforeValueText,
                                m_afterValueText, m_buttons, m_buttonImages, m_buttonTexts, m_memoDialogAtlas,
                                m_buttonEventArea, m_medalText, m_cautionButtons, m_WebViewDialog, m_PackItemUI,
                                m_PackItemText, m_ItemListParent, m_PackItem, m_PackRunMedalParent);

}  // namespace Tarsk
