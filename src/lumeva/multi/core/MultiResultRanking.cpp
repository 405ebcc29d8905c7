/*
 * Turns the players of a room into a ranked result: each player's properties are read into a
 * Member, the members are sorted and placed by Rank, and the total and the number of leavers are
 * taken from those kept.
 */
#include "lumeva/multi/core/MultiResultRanking.h"

namespace Lumeva {

MultiResultRanking MultiResultRanking::Build(const std::vector<std::uint64_t>& participantUserIds) {
  return Build(MultiPlayManager::AllPlayers(), participantUserIds);
}

MultiResultRanking MultiResultRanking::Build(const std::vector<MultiPlayManager::Player>& players,
                                             const std::vector<std::uint64_t>& participantUserIds) {
  std::vector<Member> present;
  for (const auto& p : players) {
    if (!p) continue;
    Member m;
    m.player = p;
    if (auto data = MultiPlayManager::GetPlayerLiveResult(p)) {
      m.data = data->Bounded();
      m.hasResult = true;
    }
    m.cardInfo = MultiPlayManager::GetPlayerLeaderCardInfo(p);
    present.push_back(std::move(m));
  }
  auto ranked = Rank(present, [](const Member& m) { return m.Score(); });
  // Cut after ranking, so that the lowest scores are the ones to go.
  if (ranked.size() > MultiPlayManager::RoomMaxPlyer) ranked.resize(MultiPlayManager::RoomMaxPlyer);
  MultiResultRanking r;
  for (auto& placed : ranked) {
    placed.member.order = placed.order;
    r.members.push_back(std::move(placed.member));
  }
  // The members were moved out above, but Total reads only the scores, which are still in place.
  r.totalScore = Total(ranked);
  const auto participants = static_cast<std::int32_t>(std::min<std::size_t>(participantUserIds.size(), MultiPlayManager::RoomMaxPlyer));
  // Compares counts, not ids: four participants with three members present give 1.
  r.leftCount = std::max(0, participants - static_cast<std::int32_t>(r.members.size()));
  return r;
}

}  // namespace Lumeva
