#pragma once
// Event rankings by member fans, by event points and by live score: rank bands per event and
// ranking group, each naming a reward set of its ranking's reward table. A band runs from
// HighRank to LowRank; LowRank 0 leaves it open downwards. Bands show in file order.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

// A band row `Name`Mst keyed by (master_event_id, group column, number) and its table; the
// three differ in the group column and the reward-set column.
#define TARSK_RANKING_BAND_MST(Name, AssetPathText, Group, groupMember, RewardId, rewardIdMember)                \
  struct Name##Mst final : IGameMst {                                                                           \
    LUMEVA_MST_ROW(Name##Mst, "Tarsk." #Name "Mst",                                                             \
                   (std::uint32_t, MasterEventId, _masterEventId),                                              \
                   (std::uint32_t, Group, groupMember),                                                         \
                   (std::uint32_t, Number, _number),                                                            \
                   (std::uint32_t, HighRank, _highRank),                                                        \
                   (std::uint32_t, LowRank, _lowRank),                                                          \
                   (std::uint32_t, RewardId, rewardIdMember),                                                   \
                   (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));                               \
  };                                                                                                            \
  class Name##MstTable final                                                                                    \
      : public GameMstTableBase<Name##MstTable, Name##Mst, std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> { \
    LUMEVA_MST_TABLE(Name##MstTable, AssetPathText);                                                            \
    static auto KeyOf(const Name##Mst& row) { return std::make_tuple(row.MasterEventId(), row.Group(), row.Number()); } \
  }

// A reward row `Name`Mst keyed by (id, number) and its table.
#define TARSK_RANKING_REWARD_MST(Name, AssetPathText)                                                            \
  struct Name##Mst final : IRewardMst {                                                                         \
    LUMEVA_MST_ROW(Name##Mst, "Tarsk." #Name "Mst", TARSK_REWARD_MST_MEMBERS);                                   \
  };                                                                                                            \
  class Name##MstTable final                                                                                    \
      : public GameMstTableBase<Name##MstTable, Name##Mst, std::tuple<std::uint32_t, std::uint32_t>> {           \
    LUMEVA_MST_TABLE(Name##MstTable, AssetPathText);                                                            \
    static auto KeyOf(const Name##Mst& row) { return std::make_tuple(row.Id(), row.Number()); }                 \
  }

// EventMemberRankingMst(Table): member ranking bands; GroupId is the character id of the
// ranked member.
TARSK_RANKING_BAND_MST(EventMemberRanking, "Mst/event_member_ranking", GroupId, _groupId,
                       MasterEventMemberRankingRewardId, _masterEventMemberRankingRewardId);
// EventPointRankingMst(Table): point ranking bands; group 0 is the event's point ranking (in
// star events the star-level ranking).
TARSK_RANKING_BAND_MST(EventPointRanking, "Mst/event_point_ranking", GroupId, _groupId,
                       MasterEventPointRankingRewardId, _masterEventPointRankingRewardId);
// EventScoreRankingMst(Table): score ranking bands; GroupCount 0 marks the ranking of all
// players, any other value the group ranking.
TARSK_RANKING_BAND_MST(EventScoreRanking, "Mst/event_score_ranking", GroupCount, _groupCount,
                       MasterEventScoreRankingRewardId, _masterEventScoreRankingRewardId);

// EventMemberRankingRewardMst(Table), EventPointRankingRewardMst(Table),
// EventScoreRankingRewardMst(Table): the reward sets of the bands.
TARSK_RANKING_REWARD_MST(EventMemberRankingReward, "Mst/event_member_ranking_reward");
TARSK_RANKING_REWARD_MST(EventPointRankingReward, "Mst/event_point_ranking_reward");
TARSK_RANKING_REWARD_MST(EventScoreRankingReward, "Mst/event_score_ranking_reward");

#undef TARSK_RANKING_BAND_MST
#undef TARSK_RANKING_REWARD_MST

}  // namespace Tarsk
