/*
 * Decides by comparing with the members how an event type is treated and which scores it shows.
 */
#pragma once
// Groupings of event types.

#include "tarsk/enums/EVENT_TYPE.h"

namespace Tarsk::EventTypeExtensions {

// Unknown values count as main events too, since only NONE is excluded.
constexpr bool IsMainEvent(EVENT_TYPE type) noexcept { return type != EVENT_TYPE::NONE; }

constexpr bool IsMulti(EVENT_TYPE type) noexcept { return type == EVENT_TYPE::MULTI_RANKING; }

constexpr bool IsEventScoreShown(EVENT_TYPE) noexcept { return false; }

constexpr bool IsPointScoreShown(EVENT_TYPE type) noexcept {
  return type == EVENT_TYPE::ICON_COLLECTION || type == EVENT_TYPE::SOLO_POINT || type == EVENT_TYPE::MULTI_RANKING ||
         type == EVENT_TYPE::STAR;
}

// SOLO_POINT is the one member with a point score but no bonus.
constexpr bool IsEventBonusShown(EVENT_TYPE type) noexcept {
  return type == EVENT_TYPE::ICON_COLLECTION || type == EVENT_TYPE::MULTI_RANKING || type == EVENT_TYPE::STAR;
}

}  // namespace Tarsk::EventTypeExtensions
