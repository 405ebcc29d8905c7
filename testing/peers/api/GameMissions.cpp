#include "peers/api/GameMissions.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/MISSION_STATUS.h"

namespace Testing::Game {

namespace {

constexpr std::int64_t GameMissionsDay = 86400;
// Daily missions turn over at 4:00 in the game's time zone (+9 h), 19:00 UTC.
constexpr std::int64_t GameMissionsDailyTurn = 19 * 3600;

bool GameMissionsIsDaily(const std::string& type) { return type == "DAILY" || type.starts_with("CAMPAIGN_DAILY_") || type.ends_with("_DAILY"); }

const MissionRow* GameMissionsRow(const Master& master, std::uint32_t id) {
  for (const auto& row : master.missions)
    if (row.id == id) return &row;
  return nullptr;
}

// Stamps the deadlines on the player's missions as they stand at `now`.
void GameMissionsStamp(Context& c) {
  for (auto& mission : c.me.missions)
    if (const auto* row = GameMissionsRow(c.master(), mission.master_mission_id))
      mission.expire_date_time = MissionDeadline(*row, c.now);
}

}  // namespace

std::int64_t MissionDeadline(const MissionRow& row, std::int64_t now) {
  std::int64_t deadline = row.closesAt;
  if (GameMissionsIsDaily(row.type)) {
    const std::int64_t sinceTurn = ((now - GameMissionsDailyTurn) % GameMissionsDay + GameMissionsDay) % GameMissionsDay;
    const std::int64_t dayEnd = now - sinceTurn + GameMissionsDay;
    deadline = deadline == 0 ? dayEnd : std::min(deadline, dayEnd);
  }
  return deadline;
}

void FillBeginnerMissions(const Context& c, PD::HomeData& home) {
  const auto statusOf = [&](std::uint32_t id) {
    for (const auto& m : c.me.missions)
      if (m.master_mission_id == id) return m.status;
    return static_cast<std::int32_t>(Tarsk::MISSION_STATUS::RECEIVED);
  };
  const auto received = static_cast<std::int32_t>(Tarsk::MISSION_STATUS::RECEIVED);
  // The sheet in play: the lowest with a cell not received.
  std::uint32_t sheet = std::numeric_limits<std::uint32_t>::max();
  for (const auto& [level, id] : c.master().beginnerCells)
    if (statusOf(id) != received) sheet = std::min(sheet, level);
  std::int32_t waiting = 0;
  for (const auto& [level, id] : c.master().beginnerCells)
    if (level <= sheet && statusOf(id) == static_cast<std::int32_t>(Tarsk::MISSION_STATUS::CLEAR)) ++waiting;
  home.clear_beginner_mission_count = waiting;
  home.beginner_mission_complete = !c.master().beginnerCells.empty() && sheet == std::numeric_limits<std::uint32_t>::max() ? 1 : 0;
}

void AddMissionCalls(Handlers& h) {
  ON(MissionGet) {
    GameMissionsStamp(c);
    Tarsk::RecvMissionGetRData out;
    out.mission_list = c.me.missions;
    return out;
  });
  // A mission the client completes itself reads its goal as its progress, as one the counters clear.
  ON(MissionClear) {
    Tarsk::RecvMissionClearRData out;
    out.clear_mission_ids.emplace();
    const auto progress = static_cast<std::int32_t>(Tarsk::MISSION_STATUS::PROGRESS);
    for (const auto id : in.master_mission_ids)
      for (auto& mission : c.me.missions)
        if (mission.master_mission_id == id && mission.status == progress) {
          mission.status = static_cast<std::int32_t>(Tarsk::MISSION_STATUS::CLEAR);
          if (const auto* row = GameMissionsRow(c.master(), id)) mission.progress = std::max(mission.progress, row->conditionNumber);
          out.clear_mission_ids->push_back(id);
        }
    return out;
  });
  ON(MissionReceive) {
    GameMissionsStamp(c);
    const auto cleared = static_cast<std::int32_t>(Tarsk::MISSION_STATUS::CLEAR);
    // Missions not cleared (or received already) pay nothing; a cleared one past its deadline
    // refuses the whole call, so nothing is paid.
    std::vector<PD::Mission*> receiving;
    std::set<std::uint32_t> seen;
    for (const auto id : in.master_mission_ids) {
      if (!seen.insert(id).second) continue;
      auto it = std::find_if(c.me.missions.begin(), c.me.missions.end(), [id](const PD::Mission& m) { return m.master_mission_id == id; });
      if (it == c.me.missions.end() || it->status != cleared) continue;
      if (it->expire_date_time != 0 && c.now >= it->expire_date_time)
        throw GameError(RESULT_CODE::ERROR_MISSION_EXPIRED, "mission " + std::to_string(id) + " is past its deadline");
      receiving.push_back(&*it);
    }
    Tarsk::RecvMissionReceiveRData out;
    out.reward_list.emplace();
    for (auto* mission : receiving) {
      mission->status = static_cast<std::int32_t>(Tarsk::MISSION_STATUS::RECEIVED);
      if (const auto* row = GameMissionsRow(c.master(), mission->master_mission_id))
        for (auto& r : GrantAll(c, c.master().missionRewards, row->rewardId, "Mission reward")) out.reward_list->push_back(r);
    }
    return out;
  });
}

}  // namespace Testing::Game
