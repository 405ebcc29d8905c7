#pragma once
// What the shared result panel after a multiplayer live shows: the room's members ranked by
// their multiplayer score (equal scores keep the room's order and share a placing: 900, 800,
// 800, 700 are placed 0, 1, 1, 3), each with its result and leader card, the room's total, and
// how many members who took part have left. A member without a published result counts with a
// score of 0.

#include <cstdint>
#include <vector>

#include "lumeva/multi/core/MultiPlayManager.h"

namespace Lumeva {

struct MultiResultRanking {
  struct Member {
    MultiPlayManager::Player player;
    Scenes::Live::MultiLiveResultProtocolData data;
    Tarsk::MatchPlayerInfomation::InfoData cardInfo;
    std::int32_t order = 0;  // 0-based placing
    bool hasResult = false;
    std::int32_t Score() const { return data.CalcedScore; }
  };
  std::vector<Member> members;  // in placing order, at most RoomMaxPlyer
  std::int64_t totalScore = 0;
  // Members who entered the live and are gone now (participants minus those present).
  std::int32_t leftCount = 0;

  // The current room's members; `participantUserIds` are those who entered the live.
  static MultiResultRanking Build(const std::vector<std::uint64_t>& participantUserIds);
  static MultiResultRanking Build(const std::vector<MultiPlayManager::Player>& players,
                                  const std::vector<std::uint64_t>& participantUserIds);
};

}  // namespace Lumeva
