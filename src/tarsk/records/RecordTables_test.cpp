// Values read from concrete JSON inputs, per record kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "tarsk/records/ProtocolData.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"

namespace Tarsk {
namespace {

using namespace ProtocolData;

template <class T>
struct ReadCase {
  const char* json;
  T expected;
  friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.json; }
};

template <class T>
void ExpectReads(const std::vector<ReadCase<T>>& cases) {
  for (const auto& c : cases) EXPECT_EQ(ReadJson<T>(c.json), c.expected) << c.json;
}

struct ErrorCase {
  const char* json;
  const char* path;
};

template <class T>
void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const auto& c : cases) {
    try {
      ReadJson<T>(c.json);
      ADD_FAILURE() << "read " << c.json;
    } catch (const RecordReadError& e) {
      EXPECT_EQ(e.Path(), c.path) << c.json << ": " << e.what();
    }
  }
}

TEST(RecordTables, Gem) {
  ExpectReads<Gem>({{"{}", {-1, -1, -1}},
                    {R"({"total":0,"charge":null})", {0, -1, -1}},
                    {R"({"total":9223372036854775807,"charge":-9223372036854775808,"free":3,"x":1})",
                     {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), 3}}});
  ExpectErrors<Gem>({{R"({"total":9223372036854775808})", "total"}, {R"({"free":"1"})", "free"}, {"[]", ""}});
}

TEST(RecordTables, Stamina) {
  ExpectReads<Stamina>({{"{}", {0, 0}}, {R"({"stamina":50,"last_updated_time":4102444800})", {50, 4102444800}}});
  ExpectErrors<Stamina>({{R"({"stamina":2147483648})", "stamina"}, {R"({"stamina":1e3})", "stamina"}});
}

TEST(RecordTables, Card) {
  Card card{.id = std::numeric_limits<std::uint64_t>::max(),
            .master_card_id = 4294967295u,
            .exp = -3,
            .skill_exp = 0,
            .evolve = {{.type = 2, .count = 255}, {}},
            .episode = {3},
            .created_date_time = 0};
  ExpectReads<Card>({{"{}", Card{}},
                     {R"({"id":18446744073709551615,"master_card_id":4294967295,"exp":-3,
                          "evolve":[{"type":2,"count":255},{}],"episode":[3]})",
                      card}});
  EXPECT_EQ(ReadJson<Card>(R"({"evolve":[{"type":2}]})").evolve[0].Type(), EVOLVE_TYPE::ITEM);
  ExpectErrors<Card>({{R"({"id":-1})", "id"},
                      {R"({"master_card_id":4294967296})", "master_card_id"},
                      {R"({"evolve":[{"count":256}]})", "evolve[0].count"},
                      {R"({"evolve":[{},null]})", "evolve[1]"},
                      {R"({"episode":[1,"2"]})", "episode[1]"},
                      {R"({"evolve":{}})", "evolve"}});
}

TEST(RecordTables, Deck) {
  ExpectReads<Deck>({{R"({"slot":255,"main_card_ids":[1,18446744073709551615]})", {255, {1, 18446744073709551615ull}}}});
  ExpectErrors<Deck>({{R"({"slot":256})", "slot"}, {R"({"slot":true})", "slot"}, {R"({"main_card_ids":[1,-2]})", "main_card_ids[1]"}});
}

TEST(RecordTables, LiveTimesAreSixtyFourBit) {
  const auto live = ReadJson<Live>(R"({"master_live_id":1,"level":4,"auto_enable":1,"updated_time":4102444800})");
  EXPECT_EQ(live.updated_time, 4102444800);
  EXPECT_EQ(live.Level(), LIVE_LEVEL::MASTER);
  EXPECT_EQ(ReadJson<ChatProgress>(R"({"created_at":4102444800})").created_at, 4102444800u);
}

TEST(RecordTables, LiveScoreTakesFractionalPlayTime) {
  ExpectReads<LiveScore>({{R"({"play_time":95.5,"skill_log_list":[{"notes_num_range":[3,9]}]})",
                           {.play_time = 95.5f, .skill_log_list = {{.notes_num_range = {3, 9}}}}},
                          {R"({"play_time":3})", {.play_time = 3.0f}}});
  ExpectErrors<LiveScore>({{R"({"play_time":1e39})", "play_time"}, {R"({"play_time":"1"})", "play_time"}});
}

TEST(RecordTables, UpdatedValueListKeepsItsAbsentValues) {
  const auto list = ReadJson<UpdatedValueList>(R"({"item_list":[{"id":1,"amount":2}]})");
  EXPECT_EQ(list.gem, (Gem{-1, -1, -1}));
  EXPECT_EQ(list.stamina, (Stamina{0, 0}));
  ASSERT_EQ(list.item_list.size(), 1u);
  EXPECT_EQ(list.item_list[0].amount, 2);
  EXPECT_TRUE(list.card_list.empty());
  EXPECT_TRUE(list.master_movie_ids.empty());
}

TEST(RecordTables, NestedRecordErrorsNameTheWholePath) {
  ExpectErrors<UserDetail>({{R"({"main_deck_detail":{"card_list":[{},{"exp":"x"}]}})", "main_deck_detail.card_list[1].exp"},
                            {R"({"live_data_summary":{"high_score_rate":{"detail":[{"level":0.5}]}}})",
                             "live_data_summary.high_score_rate.detail[0].level"},
                            {R"({"user":[]})", "user"}});
  EXPECT_EQ(ReadJson<UserDetail>(R"({"user":{"name":"Mio","profile_settings":[1,3]}})").user.name, "Mio");
}

TEST(RecordTables, EnumerationProperties) {
  EXPECT_EQ(ReadJson<Mission>(R"({"status":3})").Status(), MISSION_STATUS::RECEIVED);
  EXPECT_EQ(ReadJson<FunctionLock>(R"({"function_id":1})").FunctionId(), FUNCTION_ID::LOTTERY);
  EXPECT_EQ(ReadJson<Friend>(R"({"status":4})").Status(), FRIEND_STATUS::FRIEND_SEARCH);
  EXPECT_EQ(ReadJson<Reward>(R"({"give_type":4})").GiveType(), GIVE_TYPE::REJECTED);
  EXPECT_EQ(ReadJson<Gift>(R"({"reward_type":2})").RewardType(), REWARD_TYPE::CARD);
  EXPECT_EQ(ReadJson<Point>(R"({"type":3})").Type(), POINT_TYPE::LIVE_STAMP);
  EXPECT_EQ(ReadJson<EventPoint>(R"({"type":99})").type, 99);
  Point point;
  point.SetType(POINT_TYPE::SEAL);
  EXPECT_EQ(point.type, 2);
}

TEST(RecordTables, CopiesOwnTheirLists) {
  Card source{.evolve = {{.type = 1, .count = 1}}, .episode = {2}};
  Card copy = source;
  copy.evolve[0].count = 5;
  copy.episode.push_back(3);
  EXPECT_EQ(source.evolve[0].count, 1);
  EXPECT_EQ(source.episode.size(), 1u);
  const Reward reward{};
  EXPECT_EQ(reward.exchange_item, ExchangeItem{});
  EXPECT_EQ(LiveRanking{}.user, User{});
}

TEST(RecordTables, PayloadObjectsThatAreNotLists) {
  const auto end = ReadJson<RecvStarLiveEndRData>(R"({"star_event_bonus_list":{"card_bonus":3},"star_level":2})");
  ASSERT_TRUE(end.star_event_bonus_list.has_value());
  EXPECT_EQ(end.star_event_bonus_list->card_bonus, 3u);
  EXPECT_FALSE(end.gem.has_value());
  const auto membership = ReadJson<Membership>(R"({"login_bonus_list":{"day_counts":[1,1,1]}})");
  EXPECT_EQ(membership.login_bonus_list.day_counts.size(), 3u);
  ExpectErrors<RecvStarLiveEndRData>({{R"({"star_event_bonus_list":[]})", "star_event_bonus_list"}});
  ExpectErrors<Membership>({{R"({"login_bonus_list":[{}]})", "login_bonus_list"}});
}

TEST(RecordTables, PayloadFieldsStayAbsentApartFromZero) {
  const auto none = ReadJson<RecvSerialCodeRData>("{}");
  EXPECT_FALSE(none.result_code.has_value());
  EXPECT_FALSE(none.serial_code_event.has_value());
  const auto locked = ReadJson<RecvSerialCodeRData>(R"({"result_code":4,"lock_remain_time":4102444800,"serial_code_event":null})");
  EXPECT_EQ(locked.result_code, 4u);
  EXPECT_EQ(locked.lock_remain_time, 4102444800);
  EXPECT_FALSE(locked.serial_code_event.has_value());
  const auto zero = ReadJson<RecvSerialCodeRData>(R"({"result_code":0,"gift_list":[]})");
  EXPECT_EQ(zero.result_code, 0u);
  ASSERT_TRUE(zero.gift_list.has_value());
  EXPECT_TRUE(zero.gift_list->empty());
}

}  // namespace
}  // namespace Tarsk
