#pragma once
// Groupings of reward types.

#include "tarsk/enums/REWARD_TYPE.h"

namespace Tarsk::RewardTypeExtensions {

constexpr bool IsCard(REWARD_TYPE type) noexcept { return type == REWARD_TYPE::CARD; }

// Rewards held as an amount.
constexpr bool IsCountable(REWARD_TYPE type) noexcept {
  switch (type) {
    case REWARD_TYPE::GEM:
    case REWARD_TYPE::CARD:
    case REWARD_TYPE::ITEM:
    case REWARD_TYPE::POINT:
    case REWARD_TYPE::EVENT_POINT_ICON:
    case REWARD_TYPE::EVENT_POINT_SPIRIT:
    case REWARD_TYPE::EVENT_POINT_PICK:
    case REWARD_TYPE::EVENT_POINT_COIN:
      return true;
    default:
      return false;
  }
}

// The opposite of IsCountable, unknown types included.
constexpr bool IsUncountable(REWARD_TYPE type) noexcept { return !IsCountable(type); }

constexpr bool IsChatRoom(REWARD_TYPE type) noexcept { return type == REWARD_TYPE::CHAT_ROOM; }

constexpr bool IsChat(REWARD_TYPE type) noexcept { return type == REWARD_TYPE::CHAT_ROOM || type == REWARD_TYPE::CHAT_CHAPTER; }

// Chat rooms and chapters are announced by the chat screens instead of the reward view.
constexpr bool IsRewardView(REWARD_TYPE type) noexcept { return !IsChat(type); }

constexpr bool HasDetail(REWARD_TYPE type) noexcept { return type != REWARD_TYPE::POINT && type != REWARD_TYPE::STAMP; }

constexpr bool IsLoginBonusAddAmount(REWARD_TYPE type) noexcept {
  return type == REWARD_TYPE::ITEM || type == REWARD_TYPE::EVENT_POINT_ICON;
}

}  // namespace Tarsk::RewardTypeExtensions
