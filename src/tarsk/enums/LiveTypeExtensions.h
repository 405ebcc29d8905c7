#pragma once
// Groupings of live types.

#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk::LiveTypeExtensions {

// Lives played alone: free, event, limited, rehearsal and star lives.
constexpr bool IsSinglePlay(LIVE_TYPE type) noexcept {
  switch (type) {
    case LIVE_TYPE::FREE:
    case LIVE_TYPE::EVENT:
    case LIVE_TYPE::LIMITED:
    case LIVE_TYPE::REHEARSAL:
    case LIVE_TYPE::STAR:
      return true;
    default:
      return false;
  }
}

// Every live that is not played alone, unknown types included.
constexpr bool IsMultiPlay(LIVE_TYPE type) noexcept { return !IsSinglePlay(type); }

constexpr bool IsEventPlay(LIVE_TYPE type) noexcept { return type == LIVE_TYPE::EVENT || type == LIVE_TYPE::EVENT_HOMEWORK; }

constexpr bool IsCooperation(LIVE_TYPE type) noexcept { return type == LIVE_TYPE::EVENT_HOMEWORK; }

}  // namespace Tarsk::LiveTypeExtensions
