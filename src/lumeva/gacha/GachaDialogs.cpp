/*
 * Fills and opens the dialogs between choosing a price and drawing, and hands the player's choice
 * back through delegates; the code here neither draws nor spends anything itself. Opening a dialog
 * writes its texts and binds the buttons that depend on the offer before DialogBase::Open is
 * called, and the price list waits for its scroll to report that the rows are built. Held amounts
 * are read while a dialog or row is being filled, so they stay a snapshot until the next Open or
 * Reload. Callbacks that reach back into a dialog hold an Engine::Ref and test it first, since the
 * dialog may be gone by then.
 */
#include "lumeva/gacha/GachaDialogs.h"

#include <algorithm>
#include <span>

#include "engine/SceneObject.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::CONSUME_TYPE;
using Tarsk::TextMstTable;

namespace {
// An unset reference is skipped, so a layout may leave a part out. A scene object is switched
// directly, any other component through the scene object it sits on.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, Engine::SceneObject>) ref->SetActive(active);
  else ref->sceneObject()->SetActive(active);
}
void SetText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// One formatter for the gem amounts of the confirmation, so the before and after figures read
// alike.
std::string Gem(std::int64_t value) { return Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(value, true); }
}  // namespace

// ---- GachaConfirmDialog ----

std::string GachaConfirmDialog::GetRedText(bool isRed, const std::string& text) {
  return isRed ? TextMstTable::GetText("Common_RedText", text) : text;
}

// A null gacha or price leaves the dialog as it is and unopened. The button handler holds shared
// pointers to both, so they live as long as the handler does, and a later Open replaces it with
// one for the new price.
void GachaConfirmDialog::Open(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId) {
  if (!gacha || !price) return;
  SetUp(*gacha, *price);
  Engine::Ref<GachaConfirmDialog> self(this);
  if (m_MeetButton)
    m_MeetButton->SetOnClick([self, gacha, price, itemId] {
      if (!self) return;
      // Raised while the dialog still counts as open: the owner checks again and then draws
      // or leads to the shop.
      self->OnGachaRun.Call(gacha, price, itemId);
      // Tested again because the owner's handler has just run and may have destroyed the dialog.
      if (self) self->Close();
    });
  if (m_CanncelButton)
    m_CanncelButton->SetOnClick([self] {
      if (self) self->Close();
    });
  DialogBase::Open();
}

// Works from the price's consume type: gems, paid gems and item tickets each have their own
// amounts and info text. It has to run again for every price shown, because the texts are not
// updated later.
void GachaConfirmDialog::SetUp(const Tarsk::IGachaData& gacha, const Tarsk::IGachaPriceData& price) {
  const CONSUME_TYPE c = price.ConsumeType();
  const std::int64_t p = price.Price();
  const std::int32_t n = price.PlayCount();
  const bool gem = c == CONSUME_TYPE::GEM, charge = c == CONSUME_TYPE::CHARGE_GEM, ticket = c == CONSUME_TYPE::ITEM;
  // Every part is set to on or off, never just switched on, so a second set-up for another kind of
  // price leaves nothing behind. GEM shows the free and paid rows, CHARGE_GEM the paid row without
  // the free one, ITEM the ticket row alone.
  SetActive(m_FreeHaveObject, gem);
  SetActive(m_ChargeHaveObject, !ticket);
  SetActive(m_TicketHaveObject, ticket);
  SetActive(m_NoticeText, gem);
  SetActive(m_SpecialCommercialButton, gem || charge);
  SetActive(m_FundButton, gem || charge);
  if (m_GachaBanner) {
    Engine::Ref<GachaConfirmDialog> self(this);
    // The sprite may arrive after the dialog has gone, so both the dialog and its image are
    // tested. A null sprite keeps the picture already shown.
    Tarsk::GachaBannerLoader::LoadIcon(this, gacha.MasterLotteryId(), Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
                                         if (self && self->m_GachaBanner && sprite) self->m_GachaBanner->setSprite(sprite);
                                       }));
  }
  // Decides three things for gem prices: the red amounts of a GEM price, the extra lack text and
  // the label of the draw button. The button's handler stays the same; it is the owner of
  // OnGachaRun that tells a draw from a purchase.
  const bool lack = Tarsk::GachaPriceDataExtensions::IsLack(price);
  std::string info, period;
  const Tarsk::GachaInfoData* offer = gacha.Info();
  if (gem || charge) {
    const std::int64_t f = Tarsk::MngCurrencyData::FreeGemAmount(), g = Tarsk::MngCurrencyData::ChargeGemAmount();
    std::string currency;
    if (gem) {
      // A GEM price is taken from the free and paid amounts together, so the split comes from the
      // shared helper. Both results turn red only when the price cannot be met.
      const auto [freeAfter, paidAfter] = Tarsk::ShopUtils::CalculateGemAmount(p, f, g);
      SetText(m_FreeHaveBeforeNumText, Gem(f));
      SetText(m_FreeHaveAfterNumText, GetRedText(lack, Gem(freeAfter)));
      SetText(m_ChargeHaveBeforeNumText, Gem(g));
      SetText(m_ChargHaveAfterNumText, GetRedText(lack, Gem(paidAfter)));
      currency = TextMstTable::GetText("GachaConfirm_Gem");
    } else {
      SetText(m_ChargeHaveBeforeNumText, Gem(g));
      // Here red marks a decrease, not a lack: 500 held at a price of 300 gives a red 200, while a
      // price of 0 leaves 500 in the normal colour.
      SetText(m_ChargHaveAfterNumText, GetRedText(g - p < g, Gem(g - p)));
      currency = TextMstTable::GetText("GachaConfirm_ChargeGem");
    }
    info = TextMstTable::GetText("GachaConfirm_InfoText", currency, p, n) + "\n";
    if (lack)
      info += GetRedText(true, TextMstTable::GetText("GachaConfirm_ConsumeLackText", currency)) +
              TextMstTable::GetText("GachaConfirm_Buy");
    SetText(m_MeetButtonText, TextMstTable::GetText(lack ? "GachaConfirm_BuyButton" : "GachaConfirm_GachaButton"));
  } else if (ticket) {
    std::shared_ptr<Tarsk::ItemData> held;
    // Takes the first held record with the ticket's item id; held stays null when there is none,
    // which counts as an amount of 0 below.
    for (const auto& item : Tarsk::MngItemData::ItemDataList())
      if (item->ItemId() == price.DetailId()) {
        held = item;
        break;
      }
    if (m_Ticketicon) {
      Engine::Ref<GachaConfirmDialog> self(this);
      Tarsk::MiniIconLoader::Load(this, price.DetailId(), Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
                                    if (self && self->m_Ticketicon && sprite) self->m_Ticketicon->setSprite(sprite);
                                  }));
    }
    const auto ticketRow = price.TicketMst();
    const std::string ticketName = ticketRow ? ticketRow->Name() : std::string();
    info = TextMstTable::GetText("GachaConfirm_TicketText", ticketName, p, offer ? offer->Name() : std::string(), n);
    const std::int64_t before = held ? held->Amount() : 0, after = before - p;
    SetText(m_TicketHaveBeforeNumText, std::to_string(before));
    // Red for any decrease, as with paid gems. With no ticket held and a price of 1 this shows 0
    // before and a red -1 after.
    SetText(m_TicketHaveAfterNumText, GetRedText(after < before, std::to_string(after)));
    if (held) {
      const Fenlow::GameTime expire = held->ExpireDate();
      const bool hasExpire = expire.UnixTime() > 0;
      // The ticket's own expiry matters only if it comes before the offer's end. For an offer
      // ending at time 2000, a ticket expiring at 1000 shows its own date, and one expiring at
      // 2000 or 3000 leaves the offer's period to be shown. Without a limited offer, an expiry
      // date needs no comparison.
      const bool beforeOfferEnd = !offer || !offer->IsLimited() || expire.UnixTime() < offer->EndTime().UnixTime();
      if (hasExpire && held->CheckExpireDate() && beforeOfferEnd)
        period = expire.ToPattern(Fenlow::DateTimePattern::YMD_HMS) + TextMstTable::GetText("Common_Until");
    }
  }
  SetText(m_InfoText, info);
  // Fallback when no ticket expiry was chosen above, so the ticket's date has precedence. If the
  // offer is not limited either, the text stays empty and the label is hidden.
  if (period.empty() && offer && offer->IsLimited())
    period = TextMstTable::GetText("Common_Period", offer->StartTime().ToPattern(Fenlow::DateTimePattern::YMD_HM),
                                   offer->EndTime().ToPattern(Fenlow::DateTimePattern::YMD_HM));
  SetActive(m_PeriodText, !period.empty());
  if (!period.empty()) SetText(m_PeriodText, TextMstTable::GetText("GachaConfirm_Period") + period);
  // Ticket prices skip this, since their notice buttons are hidden. A view made for an earlier
  // price is kept.
  if (!m_WebViewDialog && (gem || charge)) {
    // The legal notices' web view, from the dialog templates by its type name, kept closed
    // until a notice button opens it.
    m_WebViewDialog = Tarsk::UIController::OpenUI<Tarsk::WebViewDialog>("", false);
  }
  const Engine::Ref<Tarsk::ButtonEvent> cautions[] = {m_SpecialCommercialButton, m_FundButton};
  Tarsk::ShopUtils::AddCautionWebPageButtonClick(m_WebViewDialog, std::span<const Engine::Ref<Tarsk::ButtonEvent>>(cautions));
}

// ---- price list ----

void GachaBuyButtonListScrollItem::Initialize(const std::shared_ptr<Tarsk::IGachaPriceData>& price,
                                              System::Action<std::shared_ptr<Tarsk::IGachaPriceData>, std::uint64_t> onRun) {
  // Rows are re-bound while scrolling, so the old click handler is removed before the null check;
  // otherwise a row given no price could still run its previous one.
  m_priceData = price;
  if (m_runButton) m_runButton->SetOnClick(nullptr);
  if (!price) return;
  const CONSUME_TYPE c = price->ConsumeType();
  const std::int64_t p = price->Price();
  const std::int64_t h = Tarsk::ConsumeTypeExtensions::GetOwnAmount(c, price->DetailId());
  // The icon and name come from the reward helpers, so the consume type is translated first. Both
  // gem kinds become the same GEM reward, and a type not listed becomes NONE.
  const Tarsk::REWARD_TYPE type = c == CONSUME_TYPE::GEM || c == CONSUME_TYPE::CHARGE_GEM ? Tarsk::REWARD_TYPE::GEM
                                  : c == CONSUME_TYPE::CARD                                ? Tarsk::REWARD_TYPE::CARD
                                  : c == CONSUME_TYPE::ITEM                                ? Tarsk::REWARD_TYPE::ITEM
                                  : c == CONSUME_TYPE::POINT                               ? Tarsk::REWARD_TYPE::POINT
                                  : c == CONSUME_TYPE::EVENT_POINT ? Tarsk::REWARD_TYPE::EVENT_POINT_PICK
                                                                   : Tarsk::REWARD_TYPE::NONE;
  const Tarsk::RewardData reward(type, price->DetailId(), 0, 0, Tarsk::GIVE_TYPE::DIRECT);
  if (m_icon) m_icon->Load(reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
  SetText(m_nameText, Tarsk::RewardUtils::GetRewardName(type, price->DetailId()));
  SetText(m_priceText, std::to_string(p));
  SetText(m_amountText, std::to_string(h));
  // Stays 0 unless the price takes an item and a usable stack is found; this id travels with the
  // price to the run handler.
  std::uint64_t itemId = 0;
  bool expire = false;
  if (c == CONSUME_TYPE::ITEM) {
    Tarsk::MngItemData::ItemDataPtr stack;
    if (Tarsk::MngItemData::TryGetEnableItemData(price->DetailId(), stack) && stack) {
      itemId = stack->UniqueId();
      // A unique expiry date of 0 means the stack has none, and the expiry part is then hidden.
      expire = stack->UniqueExpireDate() != 0;
      if (expire) SetText(m_expireDateTime, Tarsk::MngItemData::ToExpireDateString(*stack));
    }
  }
  // Set in both cases, because the row may have shown an expiry for its previous price.
  SetActive(m_expireRoot, expire);
  if (m_runButton) {
    // Holding exactly the price is enough: at a price of 10, 9 held greys and disables the button,
    // 10 enables it. A price of 0 is open to someone who holds nothing.
    m_runButton->SetGrayout(h < p);
    m_runButton->SetEnable(h >= p);
    // The price and stack id are those of this binding, so a changed stack is picked up only when
    // the row is initialised again.
    m_runButton->SetOnClick([onRun, price, itemId] { onRun.Call(price, itemId); });
  }
  SetText(m_runButtonText, std::to_string(price->PlayCount()));
  // The zero price is tested first, so a free draw paid in CHARGE_GEM still gets ZERO_PRICE. All
  // other non-zero prices, tickets included, use GEM_FREE.
  m_spriteIndex = p == 0 ? ButtonIndex::ZERO_PRICE : c == CONSUME_TYPE::CHARGE_GEM ? ButtonIndex::GEM_CHARGE : ButtonIndex::GEM_FREE;
  const auto at = static_cast<std::size_t>(m_spriteIndex);
  // The index is checked against the sprites supplied: with two sprites, ZERO_PRICE (2) is out of
  // range and the image keeps its present sprite.
  if (m_runButtonImage && at < m_buttonSprites.size() && m_buttonSprites[at]) m_runButtonImage->setSprite(m_buttonSprites[at].Get());
}

// The list is stored before the scroll is built, because InitializeItem looks prices up in it by
// index. Without a scroll the dialog opens at once.
void GachaBuyButtonListDialog::Open(Tarsk::GachaPriceList priceList) {
  m_priceList = std::move(priceList);
  if (!m_scroll) return DialogBase::Open();
  Engine::Ref<GachaBuyButtonListDialog> self(this);
  // Must be set before Create, so that the rows Create binds are already filled from the list.
  m_scroll->OnInitializeItem = System::Action<GachaBuyButtonListScrollItem*>([self](GachaBuyButtonListScrollItem* item) {
    if (self) self->InitializeItem(item);
  });
  m_scroll->Create(static_cast<int>(m_priceList.size()), System::Action<>([self] {
    // The base is named explicitly, since the Open of this class hides the base's method of that
    // name.
    if (self) self->DialogBase::Open();
  }));
}

// The price list itself is unchanged; each row reads its held amount and item stack again, which
// updates the grey-out after amounts have changed.
void GachaBuyButtonListDialog::Reload() {
  if (m_scroll) m_scroll->InitializeScrollItem();
}

void GachaBuyButtonListDialog::InitializeItem(GachaBuyButtonListScrollItem* item) {
  if (!item) return;
  const int index = item->Index();
  // An index outside the list leaves the row untouched.
  if (index < 0 || static_cast<std::size_t>(index) >= m_priceList.size()) return;
  const auto& price = m_priceList[static_cast<std::size_t>(index)];
  // Only prices of the concrete GachaPriceData type are bound. A null entry fails the cast too, so
  // it is skipped in the same way.
  if (dynamic_cast<Tarsk::GachaPriceData*>(price.get()) == nullptr) return;
  Engine::Ref<GachaBuyButtonListDialog> self(this);
  item->Initialize(price, System::Action<std::shared_ptr<Tarsk::IGachaPriceData>, std::uint64_t>(
                              [self](std::shared_ptr<Tarsk::IGachaPriceData> chosen, std::uint64_t itemId) {
                                // OnReleased is read at the tap, so a handler assigned after the
                                // rows were built is still reached.
                                if (self) self->OnReleased.Call(std::move(chosen), itemId);
                              }));
}

std::vector<Engine::Ref<GachaBuyButtonListScrollItem>> GachaBuyButtonListDialog::Rows() const {
  std::vector<GachaBuyButtonListScrollItem*> rows;
  if (m_scroll)
    m_scroll->ForEachScrollItem([&rows](GachaBuyButtonListScrollItem* item) {
      if (item->Index() >= 0 && item->sceneObject()->activeInHierarchy()) rows.push_back(item);
    });
  // Reused rows need not be visited in list order, so they are sorted by index.
  std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Index() < b->Index(); });
  return {rows.begin(), rows.end()};
}

// ---- exchange item notice ----

void LotteryExchangeItemConfirmDialog::Open(const std::shared_ptr<const Tarsk::ItemData>& itemData, std::int32_t beforeItemAmount) {
  // The record carries the amount as it is now; the earlier amount cannot be read from it and has
  // to be passed in by the caller.
  if (m_ItemDataNode) m_ItemDataNode->Broadcast(itemData, nullptr);
  SetText(m_BeforeAmountText, std::to_string(beforeItemAmount));
  DialogBase::Open();
}

// ---- consumption dialog ----

void GachaExecDialog::DoAwake() {
  Engine::Ref<GachaExecDialog> self(this);
  // Shared by both buttons: they react only while the dialog counts as opened, so a tap during
  // opening or closing does nothing.
  const Tarsk::ButtonEvent::Condition whileOpen([self] { return self && self->IsOpened(); });
  if (m_closeButton) {
    m_closeButton->SetConditions({whileOpen});
    m_closeButton->OnReleased = System::Action<>([self] {
      if (!self) return;
      // Cleared before closing, so that no execute action left waiting for the close is raised by
      // the close button.
      self->OnClosedOnce = nullptr;
      self->Close();
    });
  }
  // Only the condition is set here; the handler depends on the offer and price and is bound by
  // each Open.
  if (m_execButton) m_execButton->SetConditions({whileOpen});
}

void GachaExecDialog::Open(const GachaPtr& gacha, const PricePtr& price) {
  if (!gacha || !price) return;
  namespace Ext = Tarsk::GachaPriceDataExtensions;
  const Tarsk::GachaInfoData* offer = gacha->Info();
  if (const auto row = Tarsk::DialogMstTable::Get("GachaExec")) {
    SetText(m_titleText, row->Title());
    // The message row receives the price with its name as the first value and the offer's name,
    // empty without an offer, as the second.
    SetText(m_messageText,
            Fenlow::StringExtensions::AsFormat(row->Message(), Ext::ToConsumeNameWithValue(*price), offer ? offer->Name() : std::string()));
  } else {
    // Emptied so that the texts of an earlier opening do not remain.
    SetText(m_titleText, "");
    SetText(m_messageText, "");
  }
  const auto ticket = price->TicketMst();
  if (m_consumeIcon) m_consumeIcon->SetIcon(price->ConsumeType(), price->PointType(), ticket.get(), nullptr);
  SetText(m_consumeName, Ext::ToConsumeName(*price));
  const std::int64_t held = Ext::ToCurretHasCount(*price);
  SetText(m_beforeText, Ext::ToCurretHasCountText(*price, held));
  // The amount is not checked against the price, so the difference can be negative: 3 held at a
  // price of 5 passes -2 to the formatter.
  SetText(m_afterText, Ext::ToCurretHasCountText(*price, held - price->Price()));
  if (m_execButton) {
    Engine::Ref<GachaExecDialog> self(this);
    m_execButton->OnReleased = System::Action<>([self, gacha, price] {
      if (!self) return;
      // Stored before Close, because closing is what raises it. OnExec therefore runs after this
      // dialog has closed, whatever the result code, and the owner can open another dialog from
      // it.
      self->OnClosedOnce = Tarsk::DialogBase::ResultAction([self, gacha, price](Tarsk::DialogResultCode) {
        if (self) self->OnExec.Call(gacha, price);
      });
      self->Close();
    });
  }
  DialogBase::Open();
}

// m_WebViewDialog is not among the listed fields, as SetUp obtains it at run time.
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaConfirmDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.GachaConfirmDialog", m_CanncelButton,
                                m_MeetButton, m_MeetButtonText, m_FreeHaveObject, m_ChargeHaveObject, m_TicketHaveObject,
                                m_FreeHaveBeforeNumText, m_FreeHaveAfterNumText, m_ChargeHaveBeforeNumText,
                                m_ChargHaveAfterNumText, m_TicketHaveBeforeNumText, m_TicketHaveAfterNumText, m_Ticketicon,
                                m_InfoText, m_PeriodText, m_NoticeText, m_GachaBanner, m_SpecialCommercialButton, m_FundButton);
// The bound price and the sprite index are left out of the list: Initialize sets them for each
// binding.
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaBuyButtonListScrollItem, Tarsk::ScrollItemBase, "Lumeva.GachaBuyButtonListScrollItem", m_icon, m_nameText, m_priceText,
                        m_amountText, m_expireRoot, m_expireDateTime, m_runButton, m_runButtonText, m_runButtonImage,
                        m_buttonSprites);
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaBuyButtonListScroll, Tarsk::ScrollBase<GachaBuyButtonListScrollItem>, "Lumeva.GachaBuyButtonListScroll");
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaBuyButtonListDialog, Tarsk::DialogBase, "Lumeva.GachaBuyButtonListDialog", m_scroll);
LUMEVA_DERIVED_COMPONENT_DEFINE(LotteryExchangeItemConfirmDialog, Tarsk::DialogBase,
                                "Lumeva.Scenes.Gacha.LotteryExchangeItemConfirmDialog", m_ItemDataNode, m_BeforeAmountText);
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaExecDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.GachaExecDialog", m_titleText,
                                m_messageText, m_beforeText, m_afterText, m_consumeIcon, m_consumeName, m_closeButton,
                                m_execButton);

}  // namespace Lumeva::Scenes::Gacha
