/*
 * Fills the purchase confirmation for one product and turns the way it closes into onOk or
 * onCancel. The Init that takes a product derives the display data and sets the header, then
 * passes on to the Init that takes ItemData, which sets texts, buttons and either the item list or
 * the subscription summary. SetHeader decides m_IsSubscription and the second Init branches on it,
 * so that order must stay. For a subscription, Update polls the summary's scroll position and
 * enables OK at its end.
 */
#include "lumeva/shop/purchase/PurchaseConfirmDialog.h"

#include <memory>
#include <span>

#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva {

namespace {
constexpr std::int32_t PurchaseConfirmShopTypeGem = 1;
constexpr std::int32_t PurchaseConfirmShopTypePack = 3;
constexpr std::int32_t PurchaseConfirmShopTypeSubscription = 5;
}  // namespace

// Append button 0 is OK; its look and its response to input are changed together so that they
// agree.
void PurchaseConfirmDialog::SetOkEnabled(bool enabled) {
  m_OkEnabled = enabled;
  SetAppendButtonGrayout(0, !enabled);
  SetAppendButtonEnable(0, enabled);
}

// Clears what an earlier product left before choosing anew. A product without a shop row ends with
// these headers hidden and is treated as no subscription.
void PurchaseConfirmDialog::SetHeader(const MirqGameLib::Product& product) {
  m_HeaderPicture.Dispose();
  if (m_gemShopItem) m_gemShopItem->sceneObject()->SetActive(false);
  for (const auto& header : {m_packItem, m_subscriptionItem})
    if (header) header->sceneObject()->SetActive(false);
  m_IsSubscription = false;
  const auto row = Tarsk::BillingProductMstTable::Get(product.getProductId());
  // A missing product row also gives a null shop, so the one test below guards both pointers.
  const auto shop = row ? Tarsk::BillingShopMstTable::Get(row->MasterBillingShopId()) : nullptr;
  if (!shop) return;
  const std::string sprite = row->SpriteName();
  const auto loadSmall = [this, sprite](Engine::Image* header) {
    m_HeaderPicture.Load(header, [this, sprite](Tarsk::SpriteCallback done) {
      return Tarsk::ShopItemLoader::LoadSmallSprite(this, sprite, std::move(done));
    });
  };
  switch (shop->ShopType()) {
    case PurchaseConfirmShopTypeSubscription: {
      const auto membership =
          Tarsk::BillingSubscriptionMstTable::GetMembershipMst(Tarsk::ShopUtils::CheckRejectPurchaseFlag());
      // Without a membership row the text is emptied, so an earlier summary does not stay.
      if (m_summaryText) m_summaryText->SetText(membership ? membership->Summary() : std::string());
      loadSmall(m_subscriptionItem.Get());
      m_IsSubscription = true;
      break;
    }
    case PurchaseConfirmShopTypePack:
      loadSmall(m_packItem.Get());
      break;
    case PurchaseConfirmShopTypeGem:
      // Its deadline and count labels are hidden: the dialog's own period line tells the sale period.
      if (m_gemShopItem) {
        m_gemShopItem->sceneObject()->SetActive(true);
        m_gemShopItem->Setup(ShopGemData(row, product), true);
      }
      break;
    default: break;
  }
}

void PurchaseConfirmDialog::Init(const MirqGameLib::Product& product, System::Action<> onOk, System::Action<> onCancel) {
  const ItemData data = PurchaseConfirm::FromProduct(product);
  SetHeader(product);
  Init(data, std::move(onOk), std::move(onCancel));
}

void PurchaseConfirmDialog::SetUI(const ItemData& data) {
  if (m_MessageText) m_MessageText->SetText(Tarsk::TextMstTable::GetText("GemShop_PurchaseConfirm", data.Name));
  if (m_itemDetailText) m_itemDetailText->SetText(data.Detail);
  if (m_itemPrice) m_itemPrice->SetText(data.PriceText);
  // An empty period text hides the whole period block, not just its label.
  if (m_itemPeriod) m_itemPeriod->SetActive(!data.PeriodText.empty());
  if (m_itemPeriodText) m_itemPeriodText->SetText(data.PeriodText);
}

void PurchaseConfirmDialog::Init(const ItemData& data, System::Action<> onOk, System::Action<> onCancel) {
  // Kept as a member because the list rows read their items from it by index when they are
  // initialised.
  m_Data = data;
  SetUI(data);
  // Made once, under the same parent as this dialog, and reused by later calls. If the template
  // does not load, the Ref stays empty and the next Init tries again.
  if (!m_webViewDialog && !m_WebViewTemplate.empty()) {
    if (const auto tmpl = Engine::SceneTemplate::Load(m_WebViewTemplate)) {
      auto* root = tmpl->Instantiate(transform()->parent());
      root->SetActive(false);
      m_webViewDialog = root->GetComponent<Tarsk::WebViewDialog>();
    }
  }
  std::vector<Tarsk::ButtonEvent*> buttons;
  for (const auto& button : m_CautionButtons) buttons.push_back(button.Get());
  Engine::Ref<Tarsk::WebViewDialog> web = m_webViewDialog;
  Tarsk::ShopUtils::AddCautionWebPageButtonClick(web, std::span<Tarsk::ButtonEvent* const>(buttons));

  Engine::Ref<PurchaseConfirmDialog> self(this);
  // OK only closes the dialog; the purchase callback runs from the close handler below.
  SetAppendButtonAction(0, Action([self] {
    if (self) self->Close();
  }));
  // Escape alone leads to onCancel. Every other result code runs onOk, so a new way of closing
  // that must not buy has to report Escape.
  OnClosedOnce = ResultAction([onOk, onCancel](Tarsk::DialogResultCode code) {
    if (code != Tarsk::DialogResultCode::Escape)
      onOk.Call();
    else
      onCancel.Call();
  });

  if (m_IsSubscription) {
    // OK waits until the summary has been read to its end.
    SetOkEnabled(false);
    m_WatchSummary = true;
    Engine::Ref<Tarsk::ScrollRectUI> summary = m_SummaryScrollRect;
    // Moves the summary to 1, its start; OnSummaryScrolled waits for 0, the other end. The Ref is
    // tested because the scroll view may be gone after the delay.
    Fenlow::CoroutineManager::CallWaitForSeconds(this, 0.15f, Action([summary] {
                                                    if (summary) summary->setVerticalNormalizedPosition(1);
                                                  }));
  } else {
    // Undoes the state of an earlier subscription, which may have left the watch on and OK
    // disabled.
    m_WatchSummary = false;
    SetOkEnabled(true);
    if (m_ShopConfirmItemScroll) {
      // Set before Create, so that the rows it makes find their handler.
      m_ShopConfirmItemScroll->OnInitializeItem =
          System::Action<Tarsk::UI::ShopConfirmItemScrollItem*>([self](Tarsk::UI::ShopConfirmItemScrollItem* row) {
            if (!self || !row) return;
            const int index = row->Index();
            // With 3 items, indexes 0 to 2 pass; for others the row is left as it is.
            if (index < 0 || index >= static_cast<int>(self->m_Data.items.size())) return;
            const SetItem& item = self->m_Data.items[static_cast<std::size_t>(index)];
            row->Setup(item.Reward, item.Name, false);
          });
      m_ShopConfirmItemScroll->Create(static_cast<int>(m_Data.items.size()), nullptr);
    }
  }
  // Both views are set each time, since the dialog may change from one kind of product to the
  // other.
  if (m_ItemScroll) m_ItemScroll->SetActive(!m_IsSubscription);
  if (m_itemDetailText) m_itemDetailText->sceneObject()->SetActive(!m_IsSubscription);
  if (m_SummaryScroll) m_SummaryScroll->SetActive(m_IsSubscription);
  if (m_summaryText) m_summaryText->sceneObject()->SetActive(m_IsSubscription);
}

void PurchaseConfirmDialog::OnSummaryScrolled(float verticalPosition) {
  // A position of 0.2 keeps OK disabled, while 0 or an overscroll such as -0.01 enables it. The
  // watch then ends, so scrolling back up does not disable OK again.
  if (!m_WatchSummary || verticalPosition > 0) return;
  m_WatchSummary = false;
  SetOkEnabled(true);
}

void PurchaseConfirmDialog::Update() {
  if (m_WatchSummary && m_SummaryScrollRect) OnSummaryScrolled(m_SummaryScrollRect->verticalNormalizedPosition());
}

// The web view dialog is made at run time, so only its template path is listed.
LUMEVA_DERIVED_COMPONENT_DEFINE(PurchaseConfirmDialog, Tarsk::DialogBase, "Lumeva.PurchaseConfirmDialog", m_MessageText,
                                m_CautionButtons, m_ShopConfirmItemScroll, m_ItemScroll, m_SummaryScroll, m_SummaryScrollRect,
                                m_itemDetailText, m_itemPeriod, m_itemPeriodText, m_itemPrice, m_summaryText, m_gemShopItem,
                                m_packItem, m_subscriptionItem, m_WebViewTemplate);

}  // namespace Lumeva
