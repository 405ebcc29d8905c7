#pragma once
// The stamina boost steps: the steps the boost dialog's slider offers and what one step costs
// and multiplies, and the numbers of the lack window. Only the values of boost rows are steps:
// the slider moves from one row's value to the next, so every step shown has its row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tarsk/mst/music/LiveBoostMstTable.h"

namespace Lumeva {

class StaminaBoostSteps {
 public:
  enum class UseStaminaType { LP = 0, EventIcon = 1 };

  // The values of the boost rows up to the highest step (the value of the row with the
  // greatest LP, or icon, cost; ties keep table order), ascending; {1} for an empty table.
  static std::vector<std::int32_t> Steps(UseStaminaType type);
  static std::int32_t HighestStep(UseStaminaType type);
  // The step at or below `value`, else the lowest step.
  static std::int32_t Snap(const std::vector<std::int32_t>& steps, std::int32_t value);
  // The neighbouring step (`delta` -1 or +1), held at the ends.
  static std::int32_t Move(const std::vector<std::int32_t>& steps, std::int32_t value, int delta);

  struct StepView {
    std::int32_t value = 0;
    std::int32_t cost = 0;
    std::string costText;  // "LpBoost_ValueColor" with the cost
    std::int32_t rewardMultiplier = 0, eventItemMultiplier = 0, eventPointMultiplier = 0;
  };
  // None when `value` has no boost row.
  static std::optional<StepView> ViewOf(std::int32_t value, UseStaminaType type, bool isCampaign);
};

// The lack window's numbers.
struct StaminaBoostLack {
  std::int32_t setting = 0;     // the selected boost row's value
  std::int32_t used = 0;        // what the live will take: the setting or the stamina held
  std::string usedText;         // "LiveSelect_UseStaminaBoost", or "LiveSelect_NoneStaminaBoost" for 0
  bool hasRecoveryItem = false; // a stamina recovery item with an amount above 0 is held

  // `selectIndex` is the stored boost index in table order; out of range, the first row.
  static StaminaBoostLack Of(std::int32_t selectIndex, std::int32_t stamina);
};

}  // namespace Lumeva
