/*
 * Works out which boost steps the slider may use, what a step costs and multiplies, and the
 * figures for the lack window, all from the boost master table. Steps builds a sorted list that
 * Snap and Move then navigate, and ViewOf turns one chosen value into display numbers. Nothing is
 * cached, so each call reads the table again.
 */
#include "lumeva/shop/scene/StaminaBoost.h"

#include <algorithm>

#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

namespace {

std::int32_t StaminaBoostCostOf(const Tarsk::LiveBoostMst& row, StaminaBoostSteps::UseStaminaType type) {
  return type == StaminaBoostSteps::UseStaminaType::EventIcon ? row.Icon() : row.Lp();
}

}  // namespace

std::int32_t StaminaBoostSteps::HighestStep(UseStaminaType type) {
  // The strict comparison keeps the first row on a tie: values 1, 2, 3 costing 10, 20, 20 give 2.
  const Tarsk::LiveBoostMst* best = nullptr;
  for (const auto& row : Tarsk::LiveBoostMstTable::Items())
    if (!best || StaminaBoostCostOf(*row, type) > StaminaBoostCostOf(*best, type)) best = row.get();
  return best ? best->Value() : 1;
}

std::vector<std::int32_t> StaminaBoostSteps::Steps(UseStaminaType type) {
  const std::int32_t highest = HighestStep(type);
  std::vector<std::int32_t> steps;
  // The filter compares values, not costs, so with a highest step of 2 a row of value 3 is dropped
  // even if it costs the same.
  for (const auto& row : Tarsk::LiveBoostMstTable::Items())
    if (row->Value() <= highest) steps.push_back(row->Value());
  // unique removes only adjacent duplicates, and Snap's binary search needs ascending order, so
  // the sort must come first.
  std::sort(steps.begin(), steps.end());
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  if (steps.empty()) steps.push_back(1);
  return steps;
}

std::int32_t StaminaBoostSteps::Snap(const std::vector<std::int32_t>& steps, std::int32_t value) {
  if (steps.empty()) return 1;
  // With steps {1, 3, 5}, 4 finds 5 and steps back to 3, while 0 finds the first entry and stays
  // at 1.
  auto it = std::upper_bound(steps.begin(), steps.end(), value);
  return it == steps.begin() ? steps.front() : *std::prev(it);
}

std::int32_t StaminaBoostSteps::Move(const std::vector<std::int32_t>& steps, std::int32_t value, int delta) {
  if (steps.empty()) return 1;
  // Snap returns an element of the list, so find succeeds. From 4 in {1, 3, 5}, +1 starts at 3 and
  // gives 5.
  const auto at = std::find(steps.begin(), steps.end(), Snap(steps, value)) - steps.begin();
  const auto next = std::clamp<std::ptrdiff_t>(at + delta, 0, static_cast<std::ptrdiff_t>(steps.size()) - 1);
  return steps[static_cast<std::size_t>(next)];
}

std::optional<StaminaBoostSteps::StepView> StaminaBoostSteps::ViewOf(std::int32_t value, UseStaminaType type, bool isCampaign) {
  const auto row = Tarsk::LiveBoostMstTable::Get(value);
  if (!row) return std::nullopt;
  StepView v;
  v.value = value;
  // The campaign price applies to LP only; an icon cost ignores isCampaign.
  v.cost = type == UseStaminaType::EventIcon ? row->Icon()
                                             : (isCampaign ? Tarsk::StaminaUtils::GetCampaignStaminaValue(row->Lp()) : row->Lp());
  v.costText = Tarsk::TextMstTable::GetText("LpBoost_ValueColor", v.cost);
  // Ratios are in ten-thousandths and the division is integral, so 20000 becomes 2.
  v.rewardMultiplier = row->RewardRatio() / 10000;
  v.eventItemMultiplier = row->RewardRatio() / 10000;
  v.eventPointMultiplier = row->EventPointRatio() / 10000;
  return v;
}

StaminaBoostLack StaminaBoostLack::Of(std::int32_t selectIndex, std::int32_t stamina) {
  StaminaBoostLack lack;
  // With an empty table the setting stays 0, so used is 0 and the "none" text is chosen.
  const auto rows = Tarsk::LiveBoostMstTable::Items();
  if (rows.Count() > 0) {
    const int index = selectIndex >= 0 && selectIndex < rows.Count() ? selectIndex : 0;
    lack.setting = rows[index]->Value();
  }
  // A setting of 3 with 2 stamina held gives 2; the outer max keeps a negative amount from
  // showing.
  lack.used = std::max(0, std::min(lack.setting, stamina));
  lack.usedText = lack.used == 0 ? Tarsk::TextMstTable::GetText("LiveSelect_NoneStaminaBoost")
                                 : Tarsk::TextMstTable::GetText("LiveSelect_UseStaminaBoost", lack.used);
  for (const auto& item : Tarsk::MngItemData::ItemDataList()) {
    const auto effect = item->ItemEffectType();
    if ((effect == Tarsk::ITEM_EFFECT_TYPE::STAMINA_RECOVER || effect == Tarsk::ITEM_EFFECT_TYPE::STAMINA_RECOVER_MAX) &&
        item->Amount() > 0)
      lack.hasRecoveryItem = true;
  }
  return lack;
}

}  // namespace Lumeva
