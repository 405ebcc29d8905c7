#pragma once
// The dialogs between a pressed price and the draw: the confirmation of a paid draw with the
// amounts before and after (its lack form leads to the shop through the owner), the list of
// the further prices (numbers 5 and up) each with its own run button, and the notice that the
// held amount of the common lottery exchange item changed; and a plain consumption dialog
// (what a draw takes, the held amount before and after) that reports its execute button.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "system/Delegate.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/ConsumeIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva::Scenes::Gacha {

class GachaConfirmDialog final : public Tarsk::DialogBase {
 public:
  using GachaPtr = std::shared_ptr<Tarsk::IGachaData>;
  using PricePtr = std::shared_ptr<Tarsk::IGachaPriceData>;

  // Fills the dialog for (gacha, price), binds the draw button to OnGachaRun and then close,
  // and opens it.
  void Open(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId);
  void SetUp(const Tarsk::IGachaData& gacha, const Tarsk::IGachaPriceData& price);
  static std::string GetRedText(bool isRed, const std::string& text);

  System::Action<GachaPtr, PricePtr, std::uint64_t> OnGachaRun;

  Tarsk::ButtonEvent* MeetButton() const { return m_MeetButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CanncelButton.Get(); }
  Tarsk::TextMeshUI* MeetButtonText() const { return m_MeetButtonText.Get(); }
  Tarsk::TextMeshUI* InfoText() const { return m_InfoText.Get(); }
  Tarsk::TextMeshUI* PeriodText() const { return m_PeriodText.Get(); }
  Tarsk::TextMeshUI* FreeBefore() const { return m_FreeHaveBeforeNumText.Get(); }
  Tarsk::TextMeshUI* FreeAfter() const { return m_FreeHaveAfterNumText.Get(); }
  Tarsk::TextMeshUI* ChargeBefore() const { return m_ChargeHaveBeforeNumText.Get(); }
  Tarsk::TextMeshUI* ChargeAfter() const { return m_ChargHaveAfterNumText.Get(); }
  Tarsk::TextMeshUI* TicketBefore() const { return m_TicketHaveBeforeNumText.Get(); }
  Tarsk::TextMeshUI* TicketAfter() const { return m_TicketHaveAfterNumText.Get(); }
  Engine::SceneObject* FreeHave() const { return m_FreeHaveObject.Get(); }
  Engine::SceneObject* ChargeHave() const { return m_ChargeHaveObject.Get(); }
  Engine::SceneObject* TicketHave() const { return m_TicketHaveObject.Get(); }
  Tarsk::ButtonEvent* SpecialCommercialButton() const { return m_SpecialCommercialButton.Get(); }
  Tarsk::ButtonEvent* FundButton() const { return m_FundButton.Get(); }
  Tarsk::WebViewDialog* WebView() const { return m_WebViewDialog.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_CanncelButton;
  Engine::Ref<Tarsk::ButtonEvent> m_MeetButton;
  Engine::Ref<Tarsk::TextMeshUI> m_MeetButtonText;
  Engine::Ref<Engine::SceneObject> m_FreeHaveObject;
  Engine::Ref<Engine::SceneObject> m_ChargeHaveObject;
  Engine::Ref<Engine::SceneObject> m_TicketHaveObject;
  Engine::Ref<Tarsk::TextMeshUI> m_FreeHaveBeforeNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_FreeHaveAfterNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_ChargeHaveBeforeNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_ChargHaveAfterNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_TicketHaveBeforeNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_TicketHaveAfterNumText;
  Engine::Ref<Engine::Image> m_Ticketicon;
  Engine::Ref<Tarsk::TextMeshUI> m_InfoText;
  Engine::Ref<Tarsk::TextMeshUI> m_PeriodText;
  Engine::Ref<Tarsk::TextMeshUI> m_NoticeText;
  Engine::Ref<Engine::Image> m_GachaBanner;
  Engine::Ref<Tarsk::ButtonEvent> m_SpecialCommercialButton;
  Engine::Ref<Tarsk::ButtonEvent> m_FundButton;
  // Opened through the UI controller on first use, then reused.
  Engine::Ref<Tarsk::WebViewDialog> m_WebViewDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaConfirmDialog);
};

// One row of the price list (Index: the row's place in the dialog's list).
class GachaBuyButtonListScrollItem final : public Tarsk::ScrollItemBase {
 public:
  enum class ButtonIndex { GEM_FREE = 0, GEM_CHARGE = 1, ZERO_PRICE = 2 };
  void Initialize(const std::shared_ptr<Tarsk::IGachaPriceData>& price,
                  System::Action<std::shared_ptr<Tarsk::IGachaPriceData>, std::uint64_t> onRun);
  Tarsk::ButtonEvent* RunButton() const { return m_runButton.Get(); }
  Tarsk::TextMeshUI* RunButtonText() const { return m_runButtonText.Get(); }
  Engine::SceneObject* ExpireRoot() const { return m_expireRoot.Get(); }
  Tarsk::TextMeshUI* ExpireText() const { return m_expireDateTime.Get(); }
  ButtonIndex SpriteIndex() const { return m_spriteIndex; }
  Tarsk::RewardIcon* Icon() const { return m_icon.Get(); }
  Tarsk::TextMeshUI* NameText() const { return m_nameText.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_icon;
  Engine::Ref<Tarsk::TextMeshUI> m_nameText;
  Engine::Ref<Tarsk::TextMeshUI> m_priceText;
  Engine::Ref<Tarsk::TextMeshUI> m_amountText;
  Engine::Ref<Engine::SceneObject> m_expireRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_expireDateTime;
  Engine::Ref<Tarsk::ButtonEvent> m_runButton;
  Engine::Ref<Tarsk::TextMeshUI> m_runButtonText;
  Engine::Ref<Engine::Image> m_runButtonImage;
  std::vector<Engine::Ref<Engine::Sprite>> m_buttonSprites;
  std::shared_ptr<Tarsk::IGachaPriceData> m_priceData;
  ButtonIndex m_spriteIndex = ButtonIndex::GEM_FREE;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaBuyButtonListScrollItem);
};

// The scrolling list of the prices: a few rows re-bound as they scroll.
class GachaBuyButtonListScroll final : public Tarsk::ScrollBase<GachaBuyButtonListScrollItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(GachaBuyButtonListScroll);
};

// Opens once its list is built; a price that cannot be shown leaves its row as it was.
class GachaBuyButtonListDialog final : public Tarsk::DialogBase {
 public:
  void Open(Tarsk::GachaPriceList priceList);
  // Initialises the visible rows again from the stored list.
  void Reload();
  System::Action<std::shared_ptr<Tarsk::IGachaPriceData>, std::uint64_t> OnReleased;
  // The rows bound to a price, in list order.
  std::vector<Engine::Ref<GachaBuyButtonListScrollItem>> Rows() const;
  GachaBuyButtonListScroll* Scroll() const { return m_scroll.Get(); }

 private:
  void InitializeItem(GachaBuyButtonListScrollItem* item);

  Engine::Ref<GachaBuyButtonListScroll> m_scroll;
  Tarsk::GachaPriceList m_priceList;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaBuyButtonListDialog);
};

// The held amount of the common lottery exchange item changed: the item with its amount now
// and before.
class LotteryExchangeItemConfirmDialog final : public Tarsk::DialogBase {
 public:
  // The held record goes to the item node, whose receivers show its icon, name and amount.
  void Open(const std::shared_ptr<const Tarsk::ItemData>& itemData, std::int32_t beforeItemAmount);
  Tarsk::ItemDataNode* ItemDataNode() const { return m_ItemDataNode.Get(); }
  Tarsk::TextMeshUI* BeforeAmountText() const { return m_BeforeAmountText.Get(); }

 private:
  Engine::Ref<Tarsk::ItemDataNode> m_ItemDataNode;
  Engine::Ref<Tarsk::TextMeshUI> m_BeforeAmountText;

 public:
  LUMEVA_COMPONENT_DECLARE(LotteryExchangeItemConfirmDialog);
};

// What a draw takes: the dialog row "GachaExec" with the price and the offer's name, the
// consumable's icon and name, and the held amount before and after. The execute button raises
// OnExec once the dialog has closed; the close button closes without it.
class GachaExecDialog final : public Tarsk::DialogBase {
 public:
  using GachaPtr = std::shared_ptr<Tarsk::IGachaData>;
  using PricePtr = std::shared_ptr<Tarsk::IGachaPriceData>;
  void Open(const GachaPtr& gacha, const PricePtr& price);
  System::Action<GachaPtr, PricePtr> OnExec;

  Tarsk::TextMeshUI* TitleText() const { return m_titleText.Get(); }
  Tarsk::TextMeshUI* MessageText() const { return m_messageText.Get(); }
  Tarsk::TextMeshUI* BeforeText() const { return m_beforeText.Get(); }
  Tarsk::TextMeshUI* AfterText() const { return m_afterText.Get(); }
  Tarsk::TextMeshUI* ConsumeName() const { return m_consumeName.Get(); }
  Tarsk::TextButton* CloseButton() const { return m_closeButton.Get(); }
  Tarsk::TextButton* ExecButton() const { return m_execButton.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override { OnExec = nullptr; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  Engine::Ref<Tarsk::TextMeshUI> m_messageText;
  Engine::Ref<Tarsk::TextMeshUI> m_beforeText;
  Engine::Ref<Tarsk::TextMeshUI> m_afterText;
  Engine::Ref<Tarsk::ConsumeIcon> m_consumeIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_consumeName;
  Engine::Ref<Tarsk::TextButton> m_closeButton;
  Engine::Ref<Tarsk::TextButton> m_execButton;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaExecDialog);
};

}  // namespace Lumeva::Scenes::Gacha
