/*
 * Checks Build on hand-made players whose results are published as JSON properties, so reading,
 * ranking and counting run together. Each test connects to the lobby first, since the property
 * readers need it.
 */
#include "lumeva/multi/core/MultiResultRanking.h"

#include <gtest/gtest.h>

#include "lumeva/multi/core/testing/RoomFixture.h"

namespace Lumeva {
namespace {

class MultiResultRankingTest : public Testing::RoomFixture {
 protected:
  // Without `calced` the result property is left unset, which is how a member who has published
  // nothing looks to Build.
  MultiPlayManager::Player Member(std::int32_t actor, std::uint64_t userId, std::optional<std::int32_t> calced) {
    auto p = std::make_shared<Multi::RoomPlayer>();
    p->ActorNumber = actor;
    p->CustomProperties.Set(MultiPlayProtocol::PlayerConst::UserId, std::to_string(userId));
    if (calced) {
      Scenes::Live::MultiLiveResultProtocolData d;
      d.UserId = userId;
      d.CalcedScore = *calced;
      p->CustomProperties.Set(MultiPlayProtocol::PlayerConst::LiveResult, d.ToJson());
    }
    return p;
  }
};

TEST_F(MultiResultRankingTest, EqualScoresShareAPlacingAndKeepTheRoomOrder) {
  ConnectToLobby();  // the readers answer only while connected
  const auto r = MultiResultRanking::Build(
      {Member(1, 1, 800), Member(2, 2, 900), Member(3, 3, 700), Member(4, 4, 800)}, {1, 2, 3, 4});
  std::vector<std::int32_t> actors, orders;
  for (const auto& m : r.members) {
    actors.push_back(m.player->ActorNumber);
    orders.push_back(m.order);
  }
  // Actors 1 and 4 tie at 800 and keep their room order behind actor 2. Both have one higher score
  // above them, hence placing 1 twice, and 700 has three above it, hence 3.
  EXPECT_EQ(actors, (std::vector<std::int32_t>{2, 1, 4, 3}));
  EXPECT_EQ(orders, (std::vector<std::int32_t>{0, 1, 1, 3}));
  EXPECT_EQ(r.totalScore, 3200);
  EXPECT_EQ(r.leftCount, 0);
}

TEST_F(MultiResultRankingTest, AMemberWithoutAResultCountsZeroAndLeaversAreCounted) {
  ConnectToLobby();
  const auto r = MultiResultRanking::Build({Member(1, 1, std::nullopt), Member(2, 2, 500), Member(3, 3, 400)}, {1, 2, 3, 4});
  ASSERT_EQ(r.members.size(), 3u);
  // Actor 1 comes first in the room but scores 0 without a result, so it ranks last.
  EXPECT_EQ(r.members.back().player->ActorNumber, 1);
  EXPECT_FALSE(r.members.back().hasResult);
  EXPECT_EQ(r.totalScore, 900);
  EXPECT_EQ(r.leftCount, 1);
  EXPECT_EQ(MultiResultRanking::Build({Member(1, 1, 1), Member(2, 2, 2)}, {1, 2}).leftCount, 0);
}

}  // namespace
}  // namespace Lumeva
