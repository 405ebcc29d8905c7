/*
 * Builds the confirmation for a gem purchase and connects its buttons. Open computes the view
 * first, picks one of two layouts from it, stores the rewards and the OK callback, wires the
 * buttons and the reward list, and opens the base dialog last, when the content is in place. The
 * handlers and the row callback read the stored members later, so those must stay valid while the
 * dialog is in use.
 */
#include "lumeva/shop/scene/ItemConfirmDialog.h"

#include "engine/SceneObject.h"
#include "lumeva/shop/scene/ShopPages.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "lumeva/shop/scene/ShopRows.h"

namespace Tarsk::UI {

namespace {

void ItemConfirmText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// The item must have its master record, since it is dereferenced at once. OK runs onOk and does
// not close the dialog from here; cancel closes it without running onOk.
void ItemConfirmDialog::Open(const Tarsk::ShopItemData& shopItemData, System::Action<> onOk) {
  const auto& mst = *shopItemData.ShopItemMst();
  m_View = Lumeva::ItemConfirmView::Of(mst, Tarsk::MngCurrencyData::ChargeGemAmount(), Tarsk::MngCurrencyData::FreeGemAmount(),
                                       Tarsk::MngCurrencyData::TotalGemAmount());
  if (m_View.chargeOnly)
    SetChargeOnlyUI();
  else
    SetFreeGemUI();
  auto rewards = Lumeva::ShopPages::RewardsOf(mst);
  // The two lists run in parallel: entry i of the bonus list marks reward i, and the row callback
  // checks the index against the reward list alone.
  m_rewardDataList = std::move(rewards.rewards);
  m_rewardBonusList = std::move(rewards.bonus);
  m_OnOk = std::move(onOk);
  Engine::Ref<ItemConfirmDialog> self(this);
  if (m_OkButton)
    m_OkButton->SetOnClick(System::Action<>([self] {
      if (self) self->m_OnOk.Call();
    }));
  if (m_CancelButton)
    m_CancelButton->SetOnClick(System::Action<>([self] {
      if (self) self->Close();
    }));
  if (m_CautionButton) {
    Engine::Ref<Tarsk::WebViewDialog> web = m_WebViewDialog;
    m_CautionButton->SetOnClick(System::Action<>([web] {
      if (web) web->Open(Tarsk::UrlMstTable::GetUrl(kCautionPageId), Tarsk::TextMstTable::GetText(kCautionPageId));
    }));
  }
  if (m_ShopConfirmItemScroll) {
    // Set before Create, so the callback is in place when rows are built. A negative row index
    // turns into a huge unsigned value and fails the bounds check below.
    m_ShopConfirmItemScroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
      auto* row = dynamic_cast<ShopConfirmItemScrollItem*>(item);
      if (!self || !row) return;
      const auto i = static_cast<std::size_t>(row->Index());
      // The offer names no gem reward of its own: a gem row's name stays empty.
      if (i < self->m_rewardDataList.size()) row->Setup(self->m_rewardDataList[i], std::string(), self->m_rewardBonusList[i]);
    });
    m_ShopConfirmItemScroll->Create(static_cast<int>(m_rewardDataList.size()), 0, nullptr, false);
  }
  DialogBase::Open();
}

// Both layout objects are switched explicitly, here and in SetFreeGemUI, so reopening the dialog
// for an item of the other kind leaves no trace of the previous layout.
void ItemConfirmDialog::SetChargeOnlyUI() {
  ItemConfirmText(m_MessageText, m_View.message);
  if (m_ChargeOnlyObject) m_ChargeOnlyObject->SetActive(true);
  if (m_FreeGemObject) m_FreeGemObject->SetActive(false);
  ItemConfirmText(m_ChargeOnlyChargeGemText, m_View.chargeNow);
  ItemConfirmText(m_ChargeOnlyChargeAfterGemText, m_View.chargeAfter);
  // Graying out and enabling are separate settings and are driven from the same flag, so the
  // button's look and its response to clicks agree.
  if (m_OkButton) {
    m_OkButton->SetGrayout(m_View.okGrayout);
    m_OkButton->SetEnable(!m_View.okGrayout);
  }
}

void ItemConfirmDialog::SetFreeGemUI() {
  ItemConfirmText(m_MessageText, m_View.message);
  if (m_ChargeOnlyObject) m_ChargeOnlyObject->SetActive(false);
  if (m_FreeGemObject) m_FreeGemObject->SetActive(true);
  ItemConfirmText(m_FreeGemTotalGemText, m_View.totalNow);
  ItemConfirmText(m_FreeGemTotalAfterGemText, m_View.totalAfter);
  ItemConfirmText(m_FreeGemFreeNumText, m_View.freeNow);
  ItemConfirmText(m_FreeGemAfterFreeNumText, m_View.freeAfter);
  ItemConfirmText(m_FreeGemChargeNumText, m_View.paidNow);
  ItemConfirmText(m_FreeGemAfterChargeNumText, m_View.paidAfter);
  if (m_OkButton) {
    m_OkButton->SetGrayout(m_View.okGrayout);
    m_OkButton->SetEnable(!m_View.okGrayout);
  }
}

void ItemConfirmDialog::ClearEvents() {
  DialogBase::ClearEvents();
  // Releases the shop's callback together with whatever it captured.
  m_OnOk = nullptr;
}

LUMEVA_COMPONENT_DEFINE(ItemConfirmDialog, "Tarsk.UI.ItemConfirmDialog", m_ChargeOnlyObject, m_FreeGemObject, m_ChargeOnlyChargeGemText,
                        m_ChargeOnlyChargeAfterGemText, m_FreeGemTotalGemText, m_FreeGemTotalAfterGemText, m_FreeGemFreeNumText,
                        m_FreeGemAfterFreeNumText, m_FreeGemChargeNumText, m_FreeGemAfterChargeNumText, m_MessageText, m_OkButton,
                        m_CancelButton, m_CautionButton, m_WebViewDialog, m_ShopConfirmItemScroll);

}  // namespace Tarsk::UI
