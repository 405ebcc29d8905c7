// Login bonuses and the rewards of general notices.
//
// A bonus is received once per game day: the day of the game's calendar (UTC+9, from 00:00),
// the day the client counts in as well. The daily call gives every bonus whose release window
// holds, except the events' bonuses (asked for by event) and birthday bonuses, which come only on
// the birthday of their voice's character when that character is the player's favourite. A
// looping bonus starts again at day 1 after its last day, a birthday's the next year; another
// one ends there.
#include <ctime>
#include <optional>
#include <string>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Testing::Game {
namespace {

constexpr std::int64_t Day = 86400;
constexpr std::int64_t LoginBonusDayOffset = 9 * 3600;  // the game's calendar
constexpr std::int32_t EventBonusAmount = 20;          // the event's extra on its item days

std::int64_t GameDay(std::int64_t now) {
  const std::int64_t local = now + LoginBonusDayOffset;
  return local >= 0 ? local / Day : (local - Day + 1) / Day;
}

// "M/D" of the game day `now` falls on.
std::string GameMonthDay(std::int64_t now) {
  const std::time_t local = static_cast<std::time_t>(now + LoginBonusDayOffset);
  std::tm tm{};
  gmtime_r(&local, &tm);
  return std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday);
}

bool InWindow(const LoginBonusRow& row, std::int64_t now) {
  return (row.openedAt == 0 || now >= row.openedAt) && (row.closedAt == 0 || now < row.closedAt);
}

bool IsBirthdayBonus(const LoginBonusRow& row) { return row.voiceId != 0; }

bool IsBirthdayToday(const Context& c, const LoginBonusRow& row) {
  const auto voice = c.master().voiceCharacters.find(row.voiceId);
  if (voice == c.master().voiceCharacters.end() || voice->second != c.me.favoriteCharacterId) return false;
  const auto birthday = c.master().characterBirthdays.find(voice->second);
  return birthday != c.master().characterBirthdays.end() && birthday->second == GameMonthDay(c.now);
}

// Gives the bonus's next day when it was not received today; the record of the day reached
// (day_counts: one entry per day, so its length is the day), or none.
std::optional<PD::LoginBonus> Receive(Context& c, const LoginBonusRow& row) {
  if (row.dayRewardIds.empty()) return std::nullopt;
  auto& progress = c.me.loginBonusProgress[row.id];
  const std::int64_t today = GameDay(c.now);
  if (progress.lastDay == today) return std::nullopt;
  const auto total = static_cast<std::int32_t>(row.dayRewardIds.size());
  if (progress.days >= total) {
    // A birthday's bonus starts again the next year; another one that does not loop has ended.
    if (!row.loop && !IsBirthdayBonus(row)) return std::nullopt;
    progress.days = 0;
  }
  progress.lastDay = today;
  ++progress.days;
  GrantAll(c, c.master().loginBonusRewards, row.dayRewardIds[static_cast<std::size_t>(progress.days - 1)], "Login bonus");
  PD::LoginBonus out;
  out.master_login_bonus_id = row.id;
  for (std::int32_t d = 1; d <= progress.days; ++d) out.day_counts.push_back(d);
  return out;
}

// The rewards of the general notices, by notice reward id.
const std::map<std::uint32_t, std::vector<RewardRow>>& NoticeRewards() {
  constexpr auto gift = static_cast<std::int32_t>(Tarsk::GIVE_TYPE::GIFT);
  using T = Tarsk::REWARD_TYPE;
  static const std::map<std::uint32_t, std::vector<RewardRow>> rows = {
      {1, {{static_cast<std::int32_t>(T::GEM), gift, 0, 0, 100}, {static_cast<std::int32_t>(T::ITEM), gift, 1, 0, 3}}},
      {2, {{static_cast<std::int32_t>(T::GEM), gift, 0, 0, 50}}},
  };
  return rows;
}

}  // namespace

void AddLoginBonusCalls(Handlers& h) {
  ON(LoginBonus) {
    Tarsk::RecvLoginBonusRData out;
    out.login_bonus_list.emplace();
    out.clear_mission_ids.emplace();
    for (const auto& row : c.master().loginBonuses) {
      if (row.type == "EVENT" || !InWindow(row, c.now)) continue;
      if (IsBirthdayBonus(row) && !IsBirthdayToday(c, row)) continue;
      if (auto bonus = Receive(c, row)) out.login_bonus_list->push_back(std::move(*bonus));
    }
    if (!out.login_bonus_list->empty()) {
      // The first bonus of the day is a login of the day.
      out.clear_mission_ids = Count(c, "LOGIN_COUNT", 1);
      if (const auto it = c.me.loginBonusProgress.find(1); it != c.me.loginBonusProgress.end()) {
        c.me.loginBonusDays = it->second.days;
        c.me.lastLoginBonusDay = c.now / Day;
      }
    }
    return out;
  });
  ON(LoginBonusEvent) {
    Tarsk::RecvLoginBonusEventRData out;
    out.login_bonus_list.emplace();
    out.event_bonus_list.emplace();
    for (const auto& row : c.master().loginBonuses) {
      if (row.type != "EVENT" || row.eventId != in.master_event_id || !InWindow(row, c.now)) continue;
      if (auto bonus = Receive(c, row)) {
        bonus->event_bonus_list.push_back({row.eventId, EventBonusAmount});
        out.login_bonus_list->push_back(std::move(*bonus));
        out.event_bonus_list->push_back({row.eventId, EventBonusAmount});
      }
    }
    return out;
  });
  // A notice's rewards once per player; a notice without a reward, or one received already, gives
  // none.
  ON(NoticeReward) {
    Tarsk::RecvNoticeRewardRData out;
    out.reward_list.emplace();
    for (const std::uint32_t id : in.master_notice_general_ids) {
      const auto notice = c.master().noticeRewardIds.find(id);
      if (notice == c.master().noticeRewardIds.end()) throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no notice " + std::to_string(id));
      const auto rewards = NoticeRewards().find(notice->second);
      if (rewards == NoticeRewards().end() || !c.me.noticeRewardsTaken.insert(id).second) continue;
      for (const auto& reward : rewards->second) out.reward_list->push_back(Grant(c, reward, "Notice reward"));
    }
    return out;
  });
  ON(NoticeRewardGet) {
    Tarsk::RecvNoticeRewardGetRData out;
    out.reward_list.emplace();
    return out;
  });
}

}  // namespace Testing::Game
