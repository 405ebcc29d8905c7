#pragma once
// The bonus dialog of an offer: the exchange points of the gacha the player holds and what
// they can be exchanged for (a virtualised list, one exchange item per entry), with a button to
// the exchange item list of that gacha.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Scenes::Gacha {

class GachaBonusScrollItem final : public Tarsk::ScrollItemBase {
 public:
  void Init(std::shared_ptr<Tarsk::ExchangeItemData> data) {
    m_data = std::move(data);
    UpdateUI();
  }
  void UpdateUI();
  Tarsk::TextMeshUI* Name() const { return m_itemName.Get(); }
  Engine::SceneObject* RemainingRoot() const { return m_remainingRoot.Get(); }
  // The button's action: the dialog opens the reward detail window of the row's reward.
  System::Action<> OnRequestDetail;

 private:
  Engine::Ref<Tarsk::CardIcon> m_bigCardIcon;
  Engine::Ref<Tarsk::RewardIcon> m_itemImage;
  Engine::Ref<Tarsk::TextMeshUI> m_itemName;
  Engine::Ref<Tarsk::TextMeshUI> m_price;
  Engine::Ref<Engine::SceneObject> m_remainingRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_remainingText;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  std::shared_ptr<Tarsk::ExchangeItemData> m_data;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaBonusScrollItem);
};

class GachaBonusScroll final : public Tarsk::ScrollBase<GachaBonusScrollItem> {
 public:
  LUMEVA_COMPONENT_DECLARE(GachaBonusScroll);
};

class GachaBonusDialog final : public Tarsk::DialogBase {
 public:
  using Items = std::vector<std::shared_ptr<Tarsk::ExchangeItemData>>;
  void Open(Tarsk::MstPtr<Tarsk::ExchangeMst> exchangeMst, Items exhangeItemData, std::int32_t bonusAmount);
  void UpdateUI(Tarsk::MstPtr<Tarsk::ExchangeMst> exchangeMst, Items exhangeItemData, std::int32_t bonusAmount);
  void InitUI();
  Tarsk::TextMeshUI* BonusText() const { return m_LotteryBonusText.Get(); }
  Tarsk::ButtonEvent* ExchangeButton() const { return m_ExchangeButton.Get(); }
  // The entries in sight that show an exchange item.
  int ShownRowCount() const;
  GachaBonusScroll* Scroll() const { return m_Scroll.Get(); }

 protected:
  void DoOnOpen() override { InitUI(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ExchangeButton;
  Engine::Ref<Tarsk::TextMeshUI> m_LotteryBonusText;
  Engine::Ref<GachaBonusScroll> m_Scroll;
  std::int32_t m_bonusAmount = 0;
  Items m_exhangeItemData;
  Tarsk::MstPtr<Tarsk::ExchangeMst> m_exchangeMst;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaBonusDialog);
};

}  // namespace Lumeva::Scenes::Gacha
