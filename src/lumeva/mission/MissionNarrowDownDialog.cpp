/*
 * Keeps the reward filter as a bit mask that the check boxes edit live, with a saved copy to fall
 * back on. Opening the dialog saves the mask and sets the toggles from it; a toggle or an all
 * button then changes the live mask at once. Append button 0 makes the edited mask the saved one
 * and closes, while escape puts the saved one back.
 */
#include "lumeva/mission/MissionNarrowDownDialog.h"

#include "tarsk/enums/ITEM_CATEGORY.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Lumeva::Scenes::Mission {

using Type = MissionNarrowDownDialog::RewardNarrowDownType;

// Gives exactly one kind bit, never None, so a reward falls under a single check box. Reward types
// and item categories without a case of their own end up in Other, and so does an item id the
// table does not know.
MissionNarrowDownDialog::RewardNarrowDownType MissionNarrowDownDialog::ToRewardNarrowDownType(const Tarsk::RewardData& rewardData) {
  switch (rewardData.RewardType) {
    case Tarsk::REWARD_TYPE::GEM: return Type::Gem;
    case Tarsk::REWARD_TYPE::CARD: return Type::Card;
    case Tarsk::REWARD_TYPE::TITLE: return Type::Title;
    // RewardValue decides here: 1 gives Gold, 2 gives Other.
    case Tarsk::REWARD_TYPE::POINT: return rewardData.RewardValue == 1 ? Type::Gold : Type::Other;
    case Tarsk::REWARD_TYPE::ITEM: {
      const auto item = Tarsk::ItemMstTable::Get(rewardData.RewardValue);
      if (!item) return Type::Other;
      switch (item->Category()) {
        case Tarsk::ITEM_CATEGORY::CARD_EVOLVE: return Type::Evolve;
        case Tarsk::ITEM_CATEGORY::CARD_REINFORCE: return Type::CardExp;
        case Tarsk::ITEM_CATEGORY::CARD_REINFORCE_SKILL: return Type::CardSkillExp;
        case Tarsk::ITEM_CATEGORY::STAMINA_RECOVER: return Type::Stamina;
        case Tarsk::ITEM_CATEGORY::LOTTERY_TICKET: return Type::LotteryTicket;
        default: return Type::Other;
      }
    }
    default: return Type::Other;
  }
}

// Clears the saved mask too, so that escape does not bring the old filter back. The toggles are
// not touched; DoOnOpen sets them from the mask.
void MissionNarrowDownDialog::ResetType() {
  m_RewardNarrowDownTypes = Type::None;
  m_PrevRewardNarrowDownTypes = Type::None;
}

void MissionNarrowDownDialog::SetBit(int index, bool on) {
  if (index < 0 || index >= kKindCount) return;
  // Index 3 gives bit 8, LotteryTicket: switching it on turns mask 1 into 9, switching it off
  // turns 9 back into 1.
  const auto bit = static_cast<std::int32_t>(1) << index;
  auto value = static_cast<std::int32_t>(m_RewardNarrowDownTypes);
  value = on ? (value | bit) : (value & ~bit);
  m_RewardNarrowDownTypes = static_cast<Type>(value);
}

void MissionNarrowDownDialog::DoAwake() {
  Engine::Ref<MissionNarrowDownDialog> self(this);
  if (m_RewardNarrowDownCheckBox) {
    m_RewardNarrowDownCheckBox->OnSelected = System::Action<int>([self](int index) {
      if (self) self->SetBit(index, true);
    });
    m_RewardNarrowDownCheckBox->OnUnselected = System::Action<int>([self](int index) {
      if (self) self->SetBit(index, false);
    });
  }
  SetAppendButtonAction(0, Action([self] {
    if (!self) return;
    self->m_PrevRewardNarrowDownTypes = self->m_RewardNarrowDownTypes;
    self->Close();
  }));
}

void MissionNarrowDownDialog::DoStart() {
  Engine::Ref<MissionNarrowDownDialog> self(this);
  if (m_AllSelectButton)
    m_AllSelectButton->SetOnClick(Action([self] {
      if (!self) return;
      self->m_RewardNarrowDownTypes = Type::All;
      if (self->m_RewardNarrowDownCheckBox) self->m_RewardNarrowDownCheckBox->CheckToggleAll(true);
    }));
  if (m_AllReleaseButton)
    m_AllReleaseButton->SetOnClick(Action([self] {
      if (!self) return;
      self->m_RewardNarrowDownTypes = Type::None;
      if (self->m_RewardNarrowDownCheckBox) self->m_RewardNarrowDownCheckBox->CheckToggleAll(false);
    }));
}

void MissionNarrowDownDialog::DoOnOpen() {
  // Saved before the check box test, so escape has a mask to restore even without a check box.
  m_PrevRewardNarrowDownTypes = m_RewardNarrowDownTypes;
  if (!m_RewardNarrowDownCheckBox) return;
  const auto value = static_cast<std::int32_t>(m_RewardNarrowDownTypes);
  // With mask 5, toggles 0 and 2 (Card and Gold) are selected and the others cleared.
  for (int i = 0; i < m_RewardNarrowDownCheckBox->ToggleCount(); ++i)
    if (auto* toggle = m_RewardNarrowDownCheckBox->GetToggle(i)) toggle->SetSelect((value & (1 << i)) != 0);
}

void MissionNarrowDownDialog::DoOnClickEscapeButton() {
  // The live mask has already taken the edits, so cancelling has to undo them.
  m_RewardNarrowDownTypes = m_PrevRewardNarrowDownTypes;
  DialogBase::DoOnClickEscapeButton();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MissionNarrowDownDialog, Tarsk::DialogBase, "Lumeva.Scenes.Mission.MissionNarrowDownDialog",
                                m_RewardNarrowDownCheckBox, m_AllSelectButton, m_AllReleaseButton);

}  // namespace Lumeva::Scenes::Mission
