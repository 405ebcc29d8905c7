/*
 * Fills the dialog that lists an exchange's rewards, and the rows in it. Open and UpdateUI store
 * the exchange, the entries and the bonus count; InitUI then writes the count, installs the
 * callback that hands each row its entry by index, and has the scroll create its rows. The
 * callback reads the stored entries when it runs, so they must be in place before the list is
 * built. A tap on a row goes through OnRequestDetail to the reward's detail dialog, while the
 * exchange button pushes the exchange item list.
 */
#include "lumeva/gacha/GachaBonusDialog.h"

#include "lumeva/gacha/ExchangeSceneData.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::TextMstTable;

// Draws the row from its entry. Each widget is tested before use, so a layout may leave some out;
// without an entry or a reward the row is left as it stands.
void GachaBonusScrollItem::UpdateUI() {
  if (!m_data) return;
  const auto& reward = m_data->ExchangeItemRewardMst();
  if (!reward) return;
  const bool card = reward->Type() == Tarsk::REWARD_TYPE::CARD;
  // Both views are set each time, so a row that showed an item before changes over completely to a
  // card, and the other way round.
  if (m_bigCardIcon) m_bigCardIcon->sceneObject()->SetActive(card);
  if (m_itemImage) m_itemImage->sceneObject()->SetActive(!card);
  std::string name = Tarsk::RewardUtils::GetRewardName(reward->Type(), reward->Value());
  if (card) {
    const auto cardMst = Tarsk::CardMstTable::Get(reward->Value());
    if (!cardMst) {
      // A card this client's master does not know: the row is not shown.
      Engine::Log::Warning("GachaBonusDialog: no card row " + std::to_string(reward->Value()) + "; its row is hidden");
      sceneObject()->SetActive(false);
      return;
    }
    // A reward level of 0 or less is shown as level 1.
    if (m_bigCardIcon) {
      std::shared_ptr<const Tarsk::CardData> data =
          Tarsk::CardData::CreateSampleCardWithLevel(reward->Value(), reward->Level() > 0 ? reward->Level() : 1, 0, false, 1);
      m_bigCardIcon->Load(data, Tarsk::CardIcon::Visibility::NoParam, nullptr);
    }
    // Without a character row the plain reward name stays.
    if (const auto chara = Tarsk::CharacterMstTable::Get(cardMst->MasterCharacterId()))
      name = TextMstTable::GetText("Common_CardFullName2Line", name, chara->Name());
  } else if (m_itemImage) {
    m_itemImage->Load(reward->Type(), reward->Value(), reward->Amount(), nullptr);
    // An amount is added to the name from 2 upwards; a single item shows its name alone.
    if (reward->Amount() >= 2) name = TextMstTable::GetText("Common_Amount", name, reward->Amount());
  }
  if (m_itemName) m_itemName->SetText(name);
  if (m_price) m_price->SetText(std::to_string(m_data->PointAmount()));
  // The handler tests this reference and reads OnRequestDetail only when tapped, so the detail
  // action may be assigned before or after this point.
  Engine::Ref<GachaBonusScrollItem> self(this);
  if (m_button)
    m_button->SetOnClick([self] {
      if (self) self->OnRequestDetail.Call();
    });
  // A limit of 0 or less means unlimited and hides the remaining count. With a limit of 5 and a
  // count of 2 the text shows 3.
  const bool limited = m_data->ExchangeLimit() > 0;
  if (m_remainingRoot) m_remainingRoot->SetActive(limited);
  if (limited && m_remainingText)
    m_remainingText->SetText(TextMstTable::GetText("GemShopItem_LimitBuyAmount", m_data->ExchangeLimit() - m_data->ExchangeCount));
}

// The fields are stored before the base class opens the dialog, so InitUI finds the new values
// whenever it runs.
void GachaBonusDialog::Open(Tarsk::MstPtr<Tarsk::ExchangeMst> exchangeMst, Items exhangeItemData, std::int32_t bonusAmount) {
  m_exchangeMst = std::move(exchangeMst);
  m_exhangeItemData = std::move(exhangeItemData);
  m_bonusAmount = bonusAmount;
  DialogBase::Open();
}

// Gives the dialog new contents without opening it again: InitUI runs directly and rebuilds the
// list.
void GachaBonusDialog::UpdateUI(Tarsk::MstPtr<Tarsk::ExchangeMst> exchangeMst, Items exhangeItemData, std::int32_t bonusAmount) {
  m_exchangeMst = std::move(exchangeMst);
  m_exhangeItemData = std::move(exhangeItemData);
  m_bonusAmount = bonusAmount;
  InitUI();
}

void GachaBonusDialog::InitUI() {
  if (m_LotteryBonusText) m_LotteryBonusText->SetText(TextMstTable::GetText("GachaTop_BonusCount_Dialog", m_bonusAmount));
  Engine::Ref<GachaBonusDialog> self(this);
  if (m_Scroll) {
    m_Scroll->OnInitializeItem = System::Action<GachaBonusScrollItem*>([self](GachaBonusScrollItem* item) {
      if (!self || !item) return;
      const int index = item->Index();
      // A row whose index lies outside the entries is left untouched.
      if (index < 0 || static_cast<std::size_t>(index) >= self->m_exhangeItemData.size()) return;
      const auto& data = self->m_exhangeItemData[static_cast<std::size_t>(index)];
      // The reward's detail, worded as one the exchange can give.
      item->OnRequestDetail = [reward = data ? data->ExchangeItemRewardMst() : nullptr] {
        // The reward was captured when the row was filled, so a tap shows that reward even if the
        // dialog's entries have been replaced since. An entry without a reward makes the tap do
        // nothing.
        if (reward) RewardDetailDialog::Open(*reward, RewardDetailDialog::RewardTextType::CanBeAcquired, nullptr);
      };
      // A null entry is passed on too; the row's UpdateUI returns early for it.
      item->Init(data);
    });
    // The list is built a frame later, from the first entry at the top; input waits for it, so
    // no tap lands on the dialog before its entries stand.
    Engine::Ref<GachaBonusScroll> scroll = m_Scroll;
    auto lock = Tarsk::InputManager::Lock(this);
    m_Scroll->Create(static_cast<int>(m_exhangeItemData.size()), Action([scroll, lock] {
      // Unlocking comes before the test of the scroll, so input is released even if the scroll is
      // gone by then.
      Tarsk::InputManager::Unlock(lock);
      if (scroll) scroll->SetIndexPosition(0);
    }));
  }
  if (m_ExchangeButton) {
    // Without an exchange there is nothing to open, so the button is hidden.
    m_ExchangeButton->sceneObject()->SetActive(m_exchangeMst != nullptr);
    // The exchange item list of the gacha's exchange, pushed over the gacha top.
    m_ExchangeButton->SetOnClick([self] {
      // The exchange is read at the tap, not captured, so the button opens the one stored last.
      if (self && self->m_exchangeMst) ExchangeSceneData::OpenScene(self->m_exchangeMst);
    });
  }
}

// Counts the rows that are really visible, which can be fewer than the entries.
int GachaBonusDialog::ShownRowCount() const {
  int n = 0;
  if (m_Scroll)
    m_Scroll->ForEachScrollItem([&n](const GachaBonusScrollItem* item) {
      // A row hidden because its card is unknown keeps its index but is inactive, so it does not
      // count.
      n += item->Index() >= 0 && item->sceneObject()->activeInHierarchy() ? 1 : 0;
    });
  return n;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(GachaBonusScrollItem, Tarsk::ScrollItemBase, "Lumeva.Scenes.Gacha.GachaBonusScrollItem", m_bigCardIcon,
                                m_itemImage, m_itemName, m_price, m_remainingRoot, m_remainingText, m_button);
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaBonusScroll, Tarsk::ScrollBase<GachaBonusScrollItem>, "Lumeva.Scenes.Gacha.GachaBonusScroll");
LUMEVA_DERIVED_COMPONENT_DEFINE(GachaBonusDialog, Tarsk::DialogBase, "Lumeva.Scenes.Gacha.GachaBonusDialog", m_ExchangeButton,
                                m_LotteryBonusText, m_Scroll);

}  // namespace Lumeva::Scenes::Gacha
