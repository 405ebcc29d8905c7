// Events as the event screens see them: the event state with the player's standings, rankings
// of every event over a field of 1200 rival producers plus the real players (any window of
// ranks, around a player or from a start rank, for the point, score and member rankings), the
// favourite member, the star event's targets with their change and the star-level update, and
// the check-in of the location campaigns at their places.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/RANKING_TYPE.h"

namespace Testing::Game {
namespace {

constexpr std::uint32_t kEventRivalCount = 1200;
constexpr std::uint64_t kEventRivalIdBase = 900000;
constexpr std::int32_t kStarTargetCount = 3;
constexpr std::int32_t kStarChangePrice = 500;  // the sample constant MUSIC_CHANGE_PRICE
constexpr std::uint32_t kStarMusicCount = 5;
constexpr std::uint32_t kSampleStarEventId = 1;  // the sample star event: its rows carry star levels

// One entry of a ranking: a rival (no user state) or a real player.
struct EventStanding {
  std::uint64_t userId = 0;
  std::int32_t points = 0;
  const UserState* user = nullptr;
  std::uint32_t rival = 0;  // 1.. for rivals
};

std::int32_t EventPointsOf(const UserState& user, std::uint32_t eventId) {
  for (const auto& p : user.eventPoints)
    if (p.master_event_id == eventId && p.type == 1) return p.amount;
  return 0;
}

std::uint32_t EventMemberOf(const UserState& user, std::uint32_t eventId) {
  for (const auto& m : user.eventMembers)
    if (m.master_event_id == eventId) return m.master_character_id;
  return 0;
}

// A rival's points: falling with the rank, with a little noise of the event and the ranking.
std::int32_t EventRivalPoints(std::uint32_t seed, std::uint32_t rival) {
  return static_cast<std::int32_t>(2400000 / rival + (seed * 31 + rival * 17) % 89);
}

void RequireEventId(const Context& c, std::uint32_t eventId) {
  const auto& ids = c.master().eventIds;
  if (std::find(ids.begin(), ids.end(), eventId) == ids.end())
    throw GameError(RESULT_CODE::ERROR_EVENT_CLOSED, "no event " + std::to_string(eventId));
}

// The ranking of `type` of the event (of the member `groupId` for MEMBER), highest first, ties
// by user id.
std::vector<EventStanding> EventRanking(const World& world, std::uint32_t eventId, Tarsk::RANKING_TYPE type, std::uint32_t groupId) {
  const std::uint32_t seed = eventId * 10 + static_cast<std::uint32_t>(type) + groupId * 100;
  std::vector<EventStanding> all;
  all.reserve(kEventRivalCount + world.users.size());
  for (std::uint32_t k = 1; k <= kEventRivalCount; ++k)
    all.push_back({kEventRivalIdBase + k, EventRivalPoints(seed, k) * (type == Tarsk::RANKING_TYPE::SCORE ? 10 : 1), nullptr, k});
  for (const auto& [id, user] : world.users) {
    if (type == Tarsk::RANKING_TYPE::MEMBER && EventMemberOf(user, eventId) != groupId) continue;
    const std::int32_t points = EventPointsOf(user, eventId) * (type == Tarsk::RANKING_TYPE::SCORE ? 10 : 1);
    if (points <= 0) continue;  // a player without points is not ranked yet
    all.push_back({id, points, &user, 0});
  }
  std::stable_sort(all.begin(), all.end(), [](const EventStanding& a, const EventStanding& b) {
    return a.points != b.points ? a.points > b.points : a.userId < b.userId;
  });
  return all;
}

std::uint32_t EventRankOf(const std::vector<EventStanding>& ranking, std::uint64_t userId) {
  for (std::size_t i = 0; i < ranking.size(); ++i)
    if (ranking[i].userId == userId) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

PD::UserDetail EventRivalDetail(std::uint32_t rival) {
  static constexpr std::array<const char*, 12> kNames = {"Aoi", "Hinata", "Ren", "Sora", "Mio", "Kaito",
                                                        "Yuna", "Haru", "Rin", "Sakura", "Itsuki", "Nagi"};
  PD::UserDetail d;
  d.user.id = kEventRivalIdBase + rival;
  d.user.name = std::string(kNames[rival % kNames.size()]) + " P" + std::to_string(rival);
  d.user.level = static_cast<std::int32_t>(1 + (kEventRivalCount - rival) % 30);
  d.user.exp = 50 * d.user.level * (d.user.level - 1);  // the sample rank curve
  d.user.favorite_master_card_id = 1001 + rival % 20;
  d.favorite_card.id = rival;
  d.favorite_card.master_card_id = d.user.favorite_master_card_id;
  return d;
}

std::int32_t EventStarLevelOf(const EventStanding& s, const UserState& me) {
  if (s.user) return static_cast<std::int32_t>(s.user == &me ? me.starLevel : s.user->starLevel);
  return static_cast<std::int32_t>(1 + (kEventRivalCount - s.rival) / 120);
}

// ---- star targets ----

std::string StarTargetKey(std::uint32_t eventId, std::uint32_t position) {
  return "event:star_target:" + std::to_string(eventId) + ":" + std::to_string(position);
}

std::uint32_t StarTargetMusic(const UserState& me, std::uint32_t eventId, std::uint32_t position) {
  const auto it = me.counters.find(StarTargetKey(eventId, position));
  const std::uint32_t turns = it == me.counters.end() ? 0 : static_cast<std::uint32_t>(it->second);
  return (position - 1 + turns) % kStarMusicCount + 1;
}

std::uint32_t StarGoal(std::uint32_t position) { return 30000 + 10000 * position; }

bool StarTargetCleared(const Context& c, std::uint32_t musicId, std::uint32_t goal) {
  for (const auto& live : c.me.lives) {
    const auto row = c.master().lives.find(live.master_live_id);
    if (row != c.master().lives.end() && row->second.musicId == musicId && live.high_score >= static_cast<std::int32_t>(goal)) return true;
  }
  return false;
}

PD::StarEventData StarState(const Context& c, std::uint32_t eventId) {
  PD::StarEventData star;
  star.star_level = c.me.starLevel;
  star.last_event_star_level = 0;
  star.music_change_count = c.me.starMusicChanges;
  const auto seen = c.me.counters.find("event:star_seen_level:" + std::to_string(eventId));
  star.is_star_event_update = seen == c.me.counters.end() || seen->second != static_cast<std::int32_t>(c.me.starLevel) ? 1 : 0;
  star.star_event_bonus_count = c.me.starLevel > 1 ? c.me.starLevel - 1 : 0;
  star.star_event_bonus_daily_count = 0;
  star.star_event_play_times_bonus_count = 0;
  for (std::uint32_t p = 1; p <= static_cast<std::uint32_t>(kStarTargetCount); ++p) {
    const std::uint32_t music = StarTargetMusic(c.me, eventId, p);
    star.star_music_list.push_back({music, p, StarTargetCleared(c, music, StarGoal(p)) ? 1u : 0u, StarGoal(p)});
  }
  return star;
}

// The places of the sample campaigns (location id -> latitude, longitude); a check-in counts
// within about a kilometre of its place.
struct CampaignPlace {
  std::uint32_t id;
  double lat, lng;
};
constexpr CampaignPlace kCampaignPlaces[] = {{1, 35.4437, 139.6380}, {2, 35.6852, 139.7528}};
constexpr double kCampaignReach = 0.01;  // degrees

bool AtCampaignPlace(std::uint32_t id, float lat, float lng) {
  for (const auto& place : kCampaignPlaces)
    if (place.id == id) return std::abs(place.lat - lat) <= kCampaignReach && std::abs(place.lng - lng) <= kCampaignReach;
  return false;
}

}  // namespace

void AddEventCalls(Handlers& h) {
  // Location campaigns: 0 claimed now, 2 not at the place, 3 claimed before.
  ON(LocationReceive) {
    const std::uint32_t rewardId = RowOf(c.master().locationRewardIds, in.master_location_id, RESULT_CODE::ERROR_NOT_FOUND, "location");
    Tarsk::RecvLocationReceiveRData out;
    out.reward_list.emplace();
    const bool claimed = std::find(c.me.locationIds.begin(), c.me.locationIds.end(), in.master_location_id) != c.me.locationIds.end();
    if (claimed) {
      out.result_code = 3;
    } else if (!AtCampaignPlace(in.master_location_id, in.location_lat, in.location_lng)) {
      out.result_code = 2;
    } else {
      out.result_code = 0;
      c.me.locationIds.push_back(in.master_location_id);
      out.reward_list = GrantAll(c, c.master().locationRewards, rewardId, "Location check-in");
    }
    out.master_location_ids = c.me.locationIds;
    return out;
  });
  ON(EventGet) {
    RequireEventId(c, in.master_event_id);
    const std::uint32_t id = in.master_event_id;
    const auto points = EventRanking(c.world, id, Tarsk::RANKING_TYPE::POINT, 0);
    const auto scores = EventRanking(c.world, id, Tarsk::RANKING_TYPE::SCORE, 0);
    Tarsk::RecvEventGetRData out;
    out.point_ranking = PD::PointRanking{EventRankOf(points, c.me.user.id), EventPointsOf(c.me, id)};
    out.score_ranking = PD::ScoreRanking{EventRankOf(scores, c.me.user.id), EventRankOf(scores, c.me.user.id), EventPointsOf(c.me, id) * 10};
    const std::uint32_t member = EventMemberOf(c.me, id);
    out.member_ranking = PD::MemberRanking{member, member == 0 ? 0 : EventRankOf(EventRanking(c.world, id, Tarsk::RANKING_TYPE::MEMBER, member), c.me.user.id),
                                           member == 0 ? 0 : EventPointsOf(c.me, id)};
    out.lottery_box = PD::LotteryBox{id, 0, {}};
    out.policy_agreement = 1;
    out.incentive_lottery = 0;
    out.is_disconnected = 0;
    out.help_count = 0;
    out.penalty_remaining_time = 0;
    out.star_event = StarState(c, id);
    return out;
  });
  ON(EventRankingGet) {
    RequireEventId(c, in.master_event_id);
    // A request without a type asks for the point ranking.
    const auto type = in.ranking_type == 0 ? Tarsk::RANKING_TYPE::POINT : static_cast<Tarsk::RANKING_TYPE>(in.ranking_type);
    if (type != Tarsk::RANKING_TYPE::POINT && type != Tarsk::RANKING_TYPE::SCORE && type != Tarsk::RANKING_TYPE::MEMBER)
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no ranking of type " + std::to_string(in.ranking_type));
    const auto ranking = EventRanking(c.world, in.master_event_id, type, type == Tarsk::RANKING_TYPE::MEMBER ? in.group_id : 0);
    const std::uint32_t count = in.count == 0 ? 100 : std::min<std::uint32_t>(in.count, 1000);
    std::uint32_t start = std::max<std::uint32_t>(in.start_rank, 1);
    if (in.user_id != 0) {
      // Around the player: the page that holds the player's row in its middle.
      const std::uint32_t rank = EventRankOf(ranking, in.user_id);
      if (rank != 0) start = rank > count / 2 ? rank - count / 2 : 1;
    }
    Tarsk::RecvEventRankingGetRData out;
    out.ranking_detail_list.emplace();
    for (std::size_t i = start - 1; i < ranking.size() && i < start - 1 + count; ++i) {
      const auto& s = ranking[i];
      PD::RankingDetail row;
      row.rank = static_cast<std::uint32_t>(i + 1);
      row.user_detail = s.user ? DetailOf(*s.user) : EventRivalDetail(s.rival);
      row.score = s.points;
      row.star_level = in.master_event_id == kSampleStarEventId ? EventStarLevelOf(s, c.me) : 0;
      out.ranking_detail_list->push_back(std::move(row));
    }
    return out;
  });
  ON(EventSetMember) {
    RequireEventId(c, in.master_event_id);
    std::erase_if(c.me.eventMembers, [&](const PD::EventMember& m) { return m.master_event_id == in.master_event_id; });
    c.me.eventMembers.push_back({in.master_event_id, in.master_character_id, EventPointsOf(c.me, in.master_event_id)});
    Tarsk::RecvEventSetMemberRData out;
    out.event_member = c.me.eventMembers.back();
    return out;
  });
  ON(StarEvent) {
    RequireEventId(c, in.master_event_id);
    Tarsk::RecvStarEventRData out;
    out.reward_list.emplace();
    out.star_event = StarState(c, in.master_event_id);
    out.is_star_event_update = out.star_event->is_star_event_update;
    c.me.counters["event:star_seen_level:" + std::to_string(in.master_event_id)] = static_cast<std::int32_t>(c.me.starLevel);
    out.star_event->is_star_event_update = 0;
    return out;
  });
  ON(StarEventChangeTargetMusic) {
    RequireEventId(c, in.master_event_id);
    if (in.position < 1 || in.position > static_cast<std::uint32_t>(kStarTargetCount))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no target at " + std::to_string(in.position));
    const std::int32_t price = c.me.starMusicChanges == 0 ? 0 : kStarChangePrice;
    std::int32_t& coins = PointAmount(c.me, static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN));
    if (coins < price) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "not enough coins for a target change");
    coins -= price;
    ++c.me.starMusicChanges;
    ++c.me.counters[StarTargetKey(in.master_event_id, in.position)];
    const PD::StarEventData star = StarState(c, in.master_event_id);
    Tarsk::RecvStarEventChangeTargetMusicRData out;
    out.star_level = star.star_level;
    out.star_music_list = star.star_music_list;
    out.music_change_count = star.music_change_count;
    out.point_list = c.me.points;
    return out;
  });
}

}  // namespace Testing::Game
