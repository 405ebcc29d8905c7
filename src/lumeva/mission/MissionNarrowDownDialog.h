/*
 * Holds the live and the saved filter mask of the dialog and the tests on them. Other code can map
 * a reward to its kind bit with the static conversion and compare that with the live mask, after
 * checking that the mask narrows anything at all.
 */
#pragma once
// The filter of the mission list by the kind of a mission's first reward: ten independent
// check boxes with buttons that select or release all. None and All both list every mission.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva::Scenes::Mission {

class MissionNarrowDownDialog : public Tarsk::DialogBase {
 public:
  // Bit i belongs to toggle i of the check box, so the order of the kinds must match the order of
  // the toggles. All is the sum of the ten bits, 1 + 2 + 4 up to 512 = 1023; a new kind needs both
  // All and kKindCount raised, as SetBit ignores indexes from kKindCount on.
  enum class RewardNarrowDownType : std::int32_t {
    None = 0,
    Card = 1,
    Gem = 2,
    Gold = 4,
    LotteryTicket = 8,
    Stamina = 16,
    CardExp = 32,
    CardSkillExp = 64,
    Evolve = 128,
    Title = 256,
    Other = 512,
    All = 1023,
  };
  static constexpr int kKindCount = 10;

  RewardNarrowDownType RewardNarrowDownTypes() const { return m_RewardNarrowDownTypes; }
  // Changes the live mask only; the saved mask and the toggles follow at the next DoOnOpen.
  void RewardNarrowDownTypes(RewardNarrowDownType value) { m_RewardNarrowDownTypes = value; }
  static RewardNarrowDownType ToRewardNarrowDownType(const Tarsk::RewardData& rewardData);
  static bool IsDefaultFilter(RewardNarrowDownType types) {
    return types == RewardNarrowDownType::None || types == RewardNarrowDownType::All;
  }
  void ResetType();
  // Reads the live mask, so the answer can change while the dialog is open, before the choice is
  // confirmed.
  bool IsNarrowDown() const { return !IsDefaultFilter(m_RewardNarrowDownTypes); }
  Tarsk::ToggleTextCheckBox* CheckBox() const { return m_RewardNarrowDownCheckBox.Get(); }
  Tarsk::ButtonEvent* AllSelectButton() const { return m_AllSelectButton.Get(); }
  Tarsk::ButtonEvent* AllReleaseButton() const { return m_AllReleaseButton.Get(); }

 protected:
  void DoAwake() override;
  void DoStart() override;
  void DoOnOpen() override;
  void DoOnClickEscapeButton() override;

 private:
  void SetBit(int index, bool on);

  Engine::Ref<Tarsk::ToggleTextCheckBox> m_RewardNarrowDownCheckBox;
  Engine::Ref<Tarsk::ButtonEvent> m_AllSelectButton;
  Engine::Ref<Tarsk::ButtonEvent> m_AllReleaseButton;
  RewardNarrowDownType m_PrevRewardNarrowDownTypes = RewardNarrowDownType::None;
  RewardNarrowDownType m_RewardNarrowDownTypes = RewardNarrowDownType::None;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionNarrowDownDialog);
};

}  // namespace Lumeva::Scenes::Mission
