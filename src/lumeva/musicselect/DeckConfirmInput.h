#pragma once
// The input with which a chosen song opens the deck confirmation: the live, its level and
// kind of play, the event (or limited live) of the play, the guest, the recommended list it
// was chosen from, whether it was a random pick, and the star assist.

#include <cstdint>
#include <memory>

#include "tarsk/data/model/FriendData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Lumeva {

struct DeckConfirmInput {
  Tarsk::LIVE_TYPE LiveType = Tarsk::LIVE_TYPE::FREE;
  // The event id, or for LIMITED the limited-live id.
  std::uint32_t LiveTypeValue = 0;
  std::uint32_t LiveId = 0;
  Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
  // None: no guest was chosen.
  std::shared_ptr<const Tarsk::FriendData> Guest;
  std::uint32_t RecommendId = 0;
  bool IsAutoSort = false;
  bool UseStarAssist = false;

  std::uint32_t EventId() const { return LiveTypeValue; }
  std::uint32_t LimitedLiveId() const { return LiveTypeValue; }

  static DeckConfirmInput CreateInput(Tarsk::LIVE_TYPE liveType, std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel,
                                      std::uint32_t liveTypeValue, std::shared_ptr<const Tarsk::FriendData> guest,
                                      std::uint32_t recommendId, bool isAutoSort, bool useStarAssist) {
    return {liveType, liveTypeValue, liveId, liveLevel, std::move(guest), recommendId, isAutoSort, useStarAssist};
  }
};

}  // namespace Lumeva
