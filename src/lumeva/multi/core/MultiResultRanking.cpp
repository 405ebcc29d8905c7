#include "lumeva/multi/core/MultiResultRanking.h"

#include <algorithm>

namespace Lumeva {

MultiResultRanking MultiResultRanking::Build(const std::vector<std::uint64_t>& participantUserIds) {
  return Build(MultiPlayManager::AllPlayers(), participantUserIds);
}

MultiResultRanking MultiResultRanking::Build(const std::vector<MultiPlayManager::Player>& players,
                                             const std::vector<std::uint64_t>& participantUserIds) {
  MultiResultRanking r;
  for (const auto& p : players) {
    if (!p) continue;
    Member m;
    m.player = p;
    if (auto data = MultiPlayManager::GetPlayerLiveResult(p)) {
      m.data = data->Bounded();
      m.hasResult = true;
    }
    m.cardInfo = MultiPlayManager::GetPlayerLeaderCardInfo(p);
    r.members.push_back(std::move(m));
  }
  std::stable_sort(r.members.begin(), r.members.end(), [](const Member& a, const Member& b) { return a.Score() > b.Score(); });
  if (r.members.size() > MultiPlayManager::RoomMaxPlyer) r.members.resize(MultiPlayManager::RoomMaxPlyer);
  for (std::size_t i = 0; i < r.members.size(); ++i) {
    r.members[i].order = static_cast<std::int32_t>(
        std::count_if(r.members.begin(), r.members.end(), [&](const Member& o) { return o.Score() > r.members[i].Score(); }));
    r.totalScore += r.members[i].Score();
  }
  const auto participants = static_cast<std::int32_t>(std::min<std::size_t>(participantUserIds.size(), MultiPlayManager::RoomMaxPlyer));
  r.leftCount = std::max(0, participants - static_cast<std::int32_t>(r.members.size()));
  return r;
}

}  // namespace Lumeva
