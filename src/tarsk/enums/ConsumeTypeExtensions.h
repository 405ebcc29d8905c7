/*
 * Sorts consumption types with constexpr tests that compare values and keep no state.
 */
#pragma once
// Groupings of consumption types.

#include "tarsk/enums/CONSUME_TYPE.h"

namespace Tarsk::ConsumeTypeExtensions {

// True for both gem kinds, whereas IsGem below is false for CHARGE_GEM.
constexpr bool IsPaid(CONSUME_TYPE type) noexcept { return type == CONSUME_TYPE::GEM || type == CONSUME_TYPE::CHARGE_GEM; }

constexpr bool IsGem(CONSUME_TYPE type) noexcept { return type == CONSUME_TYPE::GEM; }

constexpr bool IsChargeGem(CONSUME_TYPE type) noexcept { return type == CONSUME_TYPE::CHARGE_GEM; }

constexpr bool IsItem(CONSUME_TYPE type) noexcept { return type == CONSUME_TYPE::ITEM; }

}  // namespace Tarsk::ConsumeTypeExtensions
