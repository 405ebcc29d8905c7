#pragma once
// The one ranking of a shared result after a multiplayer live: members ranked by their
// multiplayer score, highest first (equal scores keep the room's order and share a placing:
// 900, 800, 800, 700 are placed 0, 1, 1, 3), the room's total, and how many members who took
// part have left. A member without a published result counts with a score of 0. The live-end
// request, the shared result panel and the screens' member lists all rank through Rank().

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lumeva/multi/core/MultiPlayManager.h"

namespace Lumeva {

struct MultiResultRanking {
  // One ranked entry of any member record.
  template <class T>
  struct Placed {
    T member;
    std::int64_t score = 0;
    std::int32_t order = 0;  // 0-based placing
  };
  // `members` in the room's order; `scoreOf(member)` its multiplayer score.
  template <class T, class ScoreOf>
  static std::vector<Placed<T>> Rank(const std::vector<T>& members, ScoreOf scoreOf) {
    std::vector<Placed<T>> ranked;
    ranked.reserve(members.size());
    for (const auto& m : members) ranked.push_back({m, static_cast<std::int64_t>(scoreOf(m)), 0});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Placed<T>& a, const Placed<T>& b) { return a.score > b.score; });
    for (auto& r : ranked)
      r.order = static_cast<std::int32_t>(
          std::count_if(ranked.begin(), ranked.end(), [&r](const Placed<T>& o) { return o.score > r.score; }));
    return ranked;
  }
  template <class T>
  static std::int64_t Total(const std::vector<Placed<T>>& ranked) {
    std::int64_t total = 0;
    for (const auto& r : ranked) total += r.score;
    return total;
  }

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
