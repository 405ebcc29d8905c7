#pragma once
// The confirmation of one shop item bought with gems: the message with price and name, the gems
// before and after (paid gems only for an offer priced in paid gems) and the rewards. Its OK
// hands back to the shop, which sends the purchase; closing it otherwise runs nothing. The
// caution button shows the legal notice of commercial transactions and fund settlement in the
// web view dialog.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/shop/scene/ItemConfirmView.h"
#include "system/Delegate.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Tarsk::UI {

class ItemConfirmDialog : public Tarsk::DialogBase {
 public:
  void Open(const Tarsk::ShopItemData& shopItemData, System::Action<> onOk);
  const Lumeva::ItemConfirmView& View() const { return m_View; }
  const std::vector<Tarsk::RewardData>& Rewards() const { return m_rewardDataList; }
  Tarsk::ButtonEvent* OkButton() const { return m_OkButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }
  Tarsk::ButtonEvent* CautionButton() const { return m_CautionButton.Get(); }
  Tarsk::WebViewDialog* WebViewDialog() const { return m_WebViewDialog.Get(); }
  // The legal notice's URL id, also the text id of its title.
  static constexpr const char* kCautionPageId = "GemShop_SpecifiedCommercialTransactions_FundSettlement";
  void ClearEvents() override;

 private:
  void SetChargeOnlyUI();
  void SetFreeGemUI();

  Engine::Ref<Engine::SceneObject> m_ChargeOnlyObject, m_FreeGemObject;
  Engine::Ref<Tarsk::TextMeshUI> m_ChargeOnlyChargeGemText, m_ChargeOnlyChargeAfterGemText;
  Engine::Ref<Tarsk::TextMeshUI> m_FreeGemTotalGemText, m_FreeGemTotalAfterGemText, m_FreeGemFreeNumText,
      m_FreeGemAfterFreeNumText, m_FreeGemChargeNumText, m_FreeGemAfterChargeNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_MessageText;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton, m_CancelButton, m_CautionButton;
  Engine::Ref<Tarsk::WebViewDialog> m_WebViewDialog;
  Engine::Ref<Tarsk::SimpleScroll> m_ShopConfirmItemScroll;

  Lumeva::ItemConfirmView m_View;
  std::vector<Tarsk::RewardData> m_rewardDataList;
  std::vector<bool> m_rewardBonusList;
  System::Action<> m_OnOk;

 public:
  LUMEVA_COMPONENT_DECLARE(ItemConfirmDialog);
};

}  // namespace Tarsk::UI
