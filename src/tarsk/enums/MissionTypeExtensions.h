#pragma once
// Groupings of mission types.

#include "tarsk/enums/MISSION_TYPE.h"

namespace Tarsk::MissionTypeExtensions {

// Missions of icon-collection and solo-point events (multiplayer and star events excluded).
constexpr bool IsEvent(MISSION_TYPE type) noexcept {
  switch (type) {
    case MISSION_TYPE::EVENT:
    case MISSION_TYPE::EVENT_DAILY:
    case MISSION_TYPE::EVENT_ICON_COLLECTION:
    case MISSION_TYPE::EVENT_ICON_COLLECTION_DAILY:
    case MISSION_TYPE::EVENT_SOLO_POINT:
    case MISSION_TYPE::EVENT_SOLO_POINT_DAILY:
      return true;
    default:
      return false;
  }
}

constexpr bool IsMulti(MISSION_TYPE type) noexcept {
  return type == MISSION_TYPE::EVENT_MULTI || type == MISSION_TYPE::EVENT_MULTI_DAILY;
}

constexpr bool IsChat(MISSION_TYPE type) noexcept {
  return type == MISSION_TYPE::CHAT || type == MISSION_TYPE::USER_BIRTHDAY_CHAT;
}

}  // namespace Tarsk::MissionTypeExtensions
