// Lives (single, multi and star) and music purchase (the event screens' calls: GameEvent.cpp).
#include <algorithm>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/EVENT_POINT_TYPE.h"

namespace Testing::Game {
namespace {

constexpr std::int32_t StaminaPerLive = 10;
constexpr std::int32_t ExpPerLevel = 10;  // a clear gives this times the level number
constexpr std::int64_t ContinueGems = 50;
constexpr std::int32_t ScorePerEventPoint = 1000;
constexpr std::size_t GuestCount = 10;

const LiveRow& LiveOf(const Context& c, std::uint32_t liveId) {
  return RowOf(c.master().lives, liveId, RESULT_CODE::ERROR_NOT_FOUND, "live");
}

void RequireLevel(std::int32_t level) {
  if (level < 1 || level > 4) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no live level " + std::to_string(level));
}

std::uint32_t StartLive(Context& c, std::uint32_t liveId, std::int32_t level, std::uint32_t eventId, std::uint32_t deckSlot,
                        std::int32_t liveBoost) {
  LiveOf(c, liveId);
  RequireLevel(level);
  if (c.me.stamina.stamina < StaminaPerLive) throw GameError(RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE, "not enough stamina");
  c.me.stamina.stamina -= StaminaPerLive;
  c.me.stamina.last_updated_time = c.now;
  c.me.playing = PlayingLive{liveId, level, eventId, deckSlot, liveBoost};
  return StaminaPerLive;
}

// A cleared live's bond points: every member of the deck's main cards gains the base points
// times the live boost's multiplier (the base alone without a boost row), up to the maximum.
// Answers the members whose points changed, with their points before and after.
std::vector<PD::Character> GrantBond(Context& c, std::uint32_t deckSlot, std::int32_t liveBoost) {
  const Master& m = c.master();
  const auto ratio = m.boostExpRatios.find(liveBoost);
  const std::int64_t gain = ratio == m.boostExpRatios.end() ? m.bondPerLive : m.bondPerLive * (ratio->second / 10000);
  std::vector<PD::Character> changed;
  const auto deck = std::find_if(c.me.decks.begin(), c.me.decks.end(), [&](const PD::Deck& d) { return d.slot == deckSlot; });
  if (gain <= 0 || deck == c.me.decks.end()) return changed;
  for (const std::uint64_t cardId : deck->main_card_ids) {
    const auto card = std::find_if(c.me.cards.begin(), c.me.cards.end(), [&](const PD::Card& held) { return held.id == cardId; });
    if (card == c.me.cards.end() || !m.cards.contains(card->master_card_id)) continue;
    const std::uint32_t characterId = m.cards.at(card->master_card_id).characterId;
    if (std::any_of(changed.begin(), changed.end(), [&](const PD::Character& ch) { return ch.master_character_id == characterId; }))
      continue;
    auto member = std::find_if(c.me.characters.begin(), c.me.characters.end(),
                               [&](const PD::Character& ch) { return ch.master_character_id == characterId; });
    if (member == c.me.characters.end()) member = c.me.characters.insert(c.me.characters.end(), {characterId, 0, 0});
    std::uint64_t points = member->exp + static_cast<std::uint64_t>(gain);
    if (m.bondMax > 0) points = std::min(points, static_cast<std::uint64_t>(m.bondMax));
    if (points == member->exp) continue;
    member->before_exp = member->exp;
    member->exp = points;
    changed.push_back(*member);
  }
  return changed;
}

PD::Live& LiveRecord(UserState& me, std::uint32_t liveId, std::int32_t level) {
  for (auto& live : me.lives)
    if (live.master_live_id == liveId && live.level == level) return live;
  me.lives.push_back({liveId, level, 0, 0, 0, 0, 0});
  return me.lives.back();
}

PD::StarEventData StarEvent(const UserState& me) {
  PD::StarEventData star;
  star.star_level = me.starLevel;
  star.music_change_count = me.starMusicChanges;
  star.star_music_list = {{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}};
  return star;
}

std::vector<std::uint32_t> Append(std::vector<std::uint32_t> a, const std::vector<std::uint32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Records a clear (or a failed play) of the live and fills what every live-end answer
// carries: the live record, rewards, achieved missions, bond points and the event points.
template <class Out>
void RecordPlay(Context& c, const PlayingLive& play, const PD::LiveScore& score, Out& out) {
  const std::uint32_t liveId = play.liveId, eventId = play.eventId;
  const std::int32_t level = play.level;
  if (score.score < 0 || score.max_combo < 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a negative score");
  PD::Live& live = LiveRecord(c.me, liveId, level);
  live.high_score = std::max(live.high_score, score.score);
  live.max_combo = std::max(live.max_combo, score.max_combo);
  live.updated_time = c.now;
  out.reward_list.emplace();
  out.clear_mission_ids.emplace();
  out.clear_master_live_mission_ids.emplace();
  out.event_point_reward_list.emplace();
  out.music_mission_reward_list.emplace();
  out.ranking_change.emplace();
  out.event_ranking_data.emplace();
  if constexpr (requires { out.character_list; }) out.character_list.emplace();  // a live lost gives no bond points
  if (score.hp > 0) {
    ++live.clear_count;
    AddExp(c, ExpPerLevel * level);
    for (const auto& row : c.master().clearRewards) {
      if (row.liveId != liveId) continue;
      auto& taken = c.me.clearRewardsTaken[row.id];
      if (row.getableCount != 0 && taken >= row.getableCount) continue;
      ++taken;
      out.reward_list->push_back(Grant(c, row.reward, "Live clear"));
    }
    *out.clear_mission_ids = Append(Count(c, "LIVE_CLEAR_COUNT", 1), Count(c, "USER_RANK", 0));
    if constexpr (requires { out.character_list; }) out.character_list = GrantBond(c, play.deckSlot, play.liveBoost);
  }
  if (eventId != 0) {
    const std::int32_t points = score.score / ScorePerEventPoint;
    auto it = std::find_if(c.me.eventPoints.begin(), c.me.eventPoints.end(),
                           [&](const PD::EventPoint& p) { return p.master_event_id == eventId; });
    if (it == c.me.eventPoints.end())
      it = c.me.eventPoints.insert(c.me.eventPoints.end(), {eventId, static_cast<std::int32_t>(Tarsk::EVENT_POINT_TYPE::EVENT_POINT), 0, {}});
    it->amount += points;
  }
  out.live = live;
  if constexpr (requires { out.total_score; }) out.total_score = static_cast<std::uint32_t>(score.score);
  if constexpr (requires { out.star_event; }) {
    out.star_event_bonus_list.emplace();
    out.star_event = StarEvent(c.me);
  }
}

template <class Out>
void EndLive(Context& c, std::uint32_t liveId, std::int32_t level, const PD::LiveScore& score, Out& out) {
  if (!c.me.playing || c.me.playing->liveId != liveId || c.me.playing->level != level)
    throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "live " + std::to_string(liveId) + " at that level was not started");
  const PlayingLive play = *c.me.playing;
  c.me.playing.reset();
  RecordPlay(c, play, score, out);
}

// A skip plays a cleared live again at its highest cleared level, with its high score.
template <class Out>
void SkipLive(Context& c, std::uint32_t liveId, std::uint32_t eventId, std::uint32_t deckSlot, std::int32_t liveBoost, Out& out) {
  LiveOf(c, liveId);
  const PD::Live* best = nullptr;
  for (const auto& live : c.me.lives)
    if (live.master_live_id == liveId && live.clear_count > 0 && (!best || live.level > best->level)) best = &live;
  if (!best) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "live " + std::to_string(liveId) + " was never cleared");
  if (c.me.stamina.stamina < StaminaPerLive) throw GameError(RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE, "not enough stamina");
  c.me.stamina.stamina -= StaminaPerLive;
  PD::LiveScore score;
  score.hp = 1;
  score.score = best->high_score;
  score.max_combo = best->max_combo;
  RecordPlay(c, PlayingLive{liveId, best->level, eventId, deckSlot, liveBoost}, score, out);
}

void RequireEvent(const Context& c, std::uint32_t eventId) {
  const auto& ids = c.master().eventIds;
  if (std::find(ids.begin(), ids.end(), eventId) == ids.end())
    throw GameError(RESULT_CODE::ERROR_EVENT_CLOSED, "no event " + std::to_string(eventId));
}

std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", whole == 0 ? 0.0 : 100.0 * part / whole);
  return text;
}

}  // namespace

void AddLiveCalls(Handlers& h) {
  ON(LiveStart) {
    StartLive(c, in.master_live_id, in.level, in.master_event_id, in.deck_slot, in.live_boost);
    return Tarsk::RecvLiveStartRData{};
  });
  ON(LiveEnd) {
    Tarsk::RecvLiveEndRData out;
    EndLive(c, in.master_live_id, in.level, in.live_score, out);
    return out;
  });
  ON(LiveRetire) {
    if (!c.me.playing || c.me.playing->liveId != in.master_live_id)
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "live " + std::to_string(in.master_live_id) + " was not started");
    c.me.playing.reset();
    return Tarsk::RecvLiveRetireRData{};
  });
  ON(LiveContinue) {
    if (!c.me.playing || c.me.playing->liveId != in.master_live_id)
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "live " + std::to_string(in.master_live_id) + " is not being played");
    SpendGems(c.me, ContinueGems);
    return Tarsk::RecvLiveContinueRData{};
  });
  ON(LiveReward) {
    LiveOf(c, in.master_live_id);
    Tarsk::RecvLiveRewardRData out;
    out.ensured_list.emplace();
    out.random_list.emplace();
    for (const auto& row : c.master().clearRewards)
      if (row.liveId == in.master_live_id)
        out.ensured_list->push_back({row.id, row.reward.type, row.reward.value, row.reward.amount, row.getableCount,
                                     c.me.clearRewardsTaken[row.id]});
    return out;
  });
  ON(LiveMission) {
    LiveOf(c, in.master_live_id);
    // Each player's best score, best combo and clears of the live, for the standings.
    struct Records {
      std::int32_t score = 0, combo = 0, clears = 0;
    };
    auto recordsOf = [&](const UserState& user) {
      Records r;
      for (const auto& live : user.lives)
        if (live.master_live_id == in.master_live_id) {
          r.score = std::max(r.score, live.high_score);
          r.combo = std::max(r.combo, live.max_combo);
          r.clears += live.clear_count;
        }
      return r;
    };
    const Records mine = recordsOf(c.me);
    std::vector<Records> players;
    for (const auto& [id, user] : c.world.users)
      if (const Records r = recordsOf(user); r.clears > 0 || r.score > 0) players.push_back(r);
    // "Top n%": the share of the players who played the live at or above the player's record;
    // empty for a record the player has not made.
    auto standing = [&](std::int32_t Records::*field) -> std::string {
      if (mine.*field <= 0 || players.empty()) return "";
      const auto above = std::count_if(players.begin(), players.end(), [&](const Records& r) { return r.*field >= mine.*field; });
      return Percent(static_cast<int>(above), static_cast<int>(players.size())) + "%";
    };
    Tarsk::RecvLiveMissionRData out;
    out.score_ranking = standing(&Records::score);
    out.combo_ranking = standing(&Records::combo);
    out.clear_count_ranking = standing(&Records::clears);
    return out;
  });
  ON(LiveRanking) {
    LiveOf(c, in.master_live_id);
    std::vector<std::pair<std::int32_t, const UserState*>> scores;
    for (const auto& [id, user] : c.world.users) {
      std::int32_t best = -1;
      for (const auto& live : user.lives)
        if (live.master_live_id == in.master_live_id) best = std::max(best, live.high_score);
      if (best >= 0) scores.emplace_back(best, &user);
    }
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Tarsk::RecvLiveRankingRData out;
    out.ranking_list.emplace();
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const PD::UserDetail d = DetailOf(*scores[i].second);
      out.ranking_list->push_back({static_cast<std::int32_t>(i + 1), scores[i].first, d.user, d.favorite_card,
                                   d.guest_smile_card, d.guest_cool_card, d.guest_pure_card});
    }
    return out;
  });
  ON(LiveClearrate) {
    Tarsk::RecvLiveClearrateRData out;
    out.all_user_clear_rate.emplace();
    out.event_live_list.emplace();
    const int players = static_cast<int>(c.world.users.size());
    for (const auto& [liveId, row] : c.master().lives) {
      int cleared[5] = {};
      for (const auto& [id, user] : c.world.users)
        for (const auto& live : user.lives)
          if (live.master_live_id == liveId && live.clear_count > 0 && live.level >= 1 && live.level <= 4) ++cleared[live.level];
      out.all_user_clear_rate->push_back({liveId, Percent(cleared[1], players), Percent(cleared[2], players),
                                          Percent(cleared[3], players), Percent(cleared[4], players)});
    }
    return out;
  });
  ON(LiveMv) {
    LiveOf(c, in.master_live_id);
    return Tarsk::RecvLiveMvRData{};
  });
  ON(LiveGuestList) {
    Tarsk::RecvLiveGuestListRData out;
    out.guest_list.emplace();
    for (const int pass : {0, 1})  // friends first
      for (const auto& [id, user] : c.world.users) {
        if (id == c.me.user.id || out.guest_list->size() >= GuestCount || (c.me.friends.contains(id) != (pass == 0))) continue;
        out.guest_list->push_back(FriendOf(user, pass == 0 ? Tarsk::FRIEND_STATUS::FRIEND : Tarsk::FRIEND_STATUS::NONE));
      }
    return out;
  });
  ON(LiveSkip) {
    Tarsk::RecvLiveSkipRData out;
    SkipLive(c, in.master_live_id, in.master_event_id, in.deck_slot, in.live_boost, out);
    return out;
  });
  ON(MusicBuy) {
    if (std::find(c.me.musicIds.begin(), c.me.musicIds.end(), in.master_music_id) != c.me.musicIds.end())
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "music " + std::to_string(in.master_music_id) + " is held");
    const std::int32_t price = RowOf(c.master().musicPrices, in.master_music_id, RESULT_CODE::ERROR_NOT_FOUND, "music for sale");
    TakeItemsByMaster(c.me, c.master().musicPriceItem.at(in.master_music_id), price);
    c.me.musicIds.push_back(in.master_music_id);
    return Tarsk::RecvMusicBuyRData{};
  });

  ON(MultiLiveStart) {
    if (in.token.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a multi live needs its room token");
    Tarsk::RecvMultiLiveStartRData out;
    out.consumed_stamina = StartLive(c, in.master_live_id, in.level, in.master_event_id, in.deck_slot, in.live_boost);
    return out;
  });
  ON(MultiLiveEnd) {
    Tarsk::RecvMultiLiveEndRData out;
    EndLive(c, in.master_live_id, in.level, in.live_score, out);
    out.is_penalty_miss_ratio = 0;
    *out.clear_mission_ids = Append(*out.clear_mission_ids, in.live_score.hp > 0 ? Count(c, "MULTI_LIVE_CLEAR_COUNT", 1)
                                                                                 : std::vector<std::uint32_t>{});
    return out;
  });


  ON(StarLiveStart) {
    RequireEvent(c, in.master_event_id);
    StartLive(c, in.master_live_id, in.level, in.master_event_id, in.deck_slot, in.live_boost);
    return Tarsk::RecvStarLiveStartRData{};
  });
  ON(StarLiveEnd) {
    Tarsk::RecvStarLiveEndRData out;
    EndLive(c, in.master_live_id, in.level, in.live_score, out);
    if (in.live_score.hp > 0) {
      ++c.me.starLevel;  // a cleared star live raises the star level
      out.star_event = StarEvent(c.me);
    }
    out.star_level = c.me.starLevel;
    out.is_star_all_clear = 0;
    return out;
  });
  ON(StarLiveSkip) {
    RequireEvent(c, in.master_event_id);
    Tarsk::RecvStarLiveSkipRData out;
    SkipLive(c, in.master_live_id, in.master_event_id, in.deck_slot, in.live_boost, out);
    out.star_level = c.me.starLevel;
    return out;
  });
}

}  // namespace Testing::Game
