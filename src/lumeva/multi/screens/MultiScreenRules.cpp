/*
 * Turns the players' choices and the master tables into the decisions of a multi live: whom to
 * match with, who may help, which level and live to play, and which stamps to offer. The functions
 * keep no state of their own; results depend on the arguments, the tables and, for the live pick,
 * the caller's random engine. Level choices gathered in a LevelMap feed the matching filter, while
 * member lists feed the status and level checks.
 */
#include "lumeva/multi/screens/MultiScreenRules.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/mst/story/ChatItemTables.h"

namespace Lumeva::Multi {

using Tarsk::LIVE_LEVEL;

// Updates an existing entry in place, so it keeps its position; FirstSelected goes by that order,
// not by difficulty.
void SetLevel(LevelMap& map, LIVE_LEVEL level, bool value) {
  for (auto& [key, on] : map)
    if (key == level) {
      on = value;
      return;
    }
  map.emplace_back(level, value);
}

void RemoveLevel(LevelMap& map, LIVE_LEVEL level) {
  std::erase_if(map, [level](const auto& entry) { return entry.first == level; });
}

bool AnySelected(const LevelMap& map) {
  return std::any_of(map.begin(), map.end(), [](const auto& entry) { return entry.second; });
}

LIVE_LEVEL FirstSelected(const LevelMap& map) {
  for (const auto& [level, on] : map)
    if (on) return level;
  return LIVE_LEVEL::NONE;
}

LIVE_LEVEL HighestSelected(const LevelMap& map) {
  LIVE_LEVEL best = LIVE_LEVEL::NONE;
  for (const auto& [level, on] : map)
    if (on && static_cast<int>(level) > static_cast<int>(best)) best = level;
  return best;
}

// Retry 0 reads table row 1, and a retry without a row gives an empty filter. The rate is in
// ten-thousandths: 1000 with power 50000 gives a range of 5000, so master powers strictly between
// 45000 and 55000 match. At least one level must be on, or the last group has no condition.
std::string RandomMatchingFilter(int retryCount, const LevelMap& levels, std::int32_t power) {
  const auto row = Tarsk::MultieventMatchingrangeMstTable::Get(static_cast<std::uint32_t>(retryCount + 1));
  if (row == nullptr) return {};
  const auto range = static_cast<std::int32_t>(static_cast<float>(row->MatchingDiffPer()) / 10000.0f * static_cast<float>(power));
  std::string sql = "( " + std::to_string(static_cast<std::int64_t>(power) + range) + " > " + kRoomMasterPowerKey + " AND " +
                    std::to_string(static_cast<std::int64_t>(power) - range) + " < " + kRoomMasterPowerKey + " )" + " AND ( ";
  bool first = true;
  for (const auto& [level, on] : levels) {
    if (!on) continue;
    if (!first) sql += " OR ";
    first = false;
    sql += std::string(kLiveLevelKey) + " = " + std::to_string(static_cast<int>(level));
  }
  return sql + " )";
}

std::string HelperMatchingFilter(LIVE_LEVEL level) {
  return std::string(kLiveLevelKey) + " = " + std::to_string(static_cast<int>(level));
}

bool IsEnableHelper(const Tarsk::MultieventSettingMst& row, const std::function<bool(LIVE_LEVEL)>& cleared,
                    std::int64_t deckPower, std::int32_t rank) {
  // A required level outside NORMAL to MASTER skips the clear check. Otherwise each level from it
  // up to MASTER must be cleared, and a missing callback counts as not cleared.
  const int need = static_cast<int>(row.NeedHelperLevel());
  if (need >= static_cast<int>(LIVE_LEVEL::NORMAL) && need <= static_cast<int>(LIVE_LEVEL::MASTER))
    for (int level = need; level <= static_cast<int>(LIVE_LEVEL::MASTER); ++level)
      if (!cleared || !cleared(static_cast<LIVE_LEVEL>(level))) return false;
  return deckPower >= row.NeedHelperPower() && rank >= row.NeedHelperRank();
}

std::shared_ptr<const Tarsk::MultieventSettingMst> SettingFor(std::uint32_t eventId) {
  if (auto row = Tarsk::MultieventSettingMstTable::Get(eventId)) return row;
  const auto& rows = Tarsk::MultieventSettingMstTable::Items();
  // An event without its own row borrows the first one; null comes back only if there is none.
  return rows.Count() > 0 ? rows[0] : nullptr;
}

std::int32_t WaitSecondFor(std::uint32_t eventId) {
  const auto row = Tarsk::MultieventSettingMstTable::Get(eventId);
  return row ? row->RoomWaitSec() : kDefaultWaitSecond;
}

std::vector<std::uint32_t> MultiStampIds(const std::vector<std::string>& ownedFileNames) {
  std::set<std::uint32_t> ids;
  const std::set<std::string> owned(ownedFileNames.begin(), ownedFileNames.end());
  for (const auto& name : owned) {
    for (const auto& row : Tarsk::ChatStampMstTable::Items()) {
      if (row->Filename() != name) continue;
      if (row->IsUsableMulti() == 1) ids.insert(row->Id());
      // The first row with this file name decides, even when it is not usable in multi.
      break;
    }
  }
  return {ids.begin(), ids.end()};
}

// Zero-based index of the last page. Subtracting one keeps an exactly full page from opening an
// empty one after it.
int StampMaxPage(std::size_t count) { return count == 0 ? 0 : static_cast<int>((count - 1) / kStampPageCount); }

int TurnPage(int current, int maxPage, bool right) {
  if (right) return current >= maxPage ? 0 : current + 1;
  return current <= 0 ? maxPage : current - 1;
}

bool AllStatus(const std::vector<RoomMember>& players, PlayerStatus status) {
  // An empty member list counts as true here, and in AllWaiting as well.
  return std::all_of(players.begin(), players.end(), [status](const RoomMember& p) { return p.status == status; });
}

bool AllWaiting(const std::vector<RoomMember>& players) {
  return std::all_of(players.begin(), players.end(), [](const RoomMember& p) {
    return p.status == PlayerStatus::Waiting || p.status == PlayerStatus::MatchWaiting;
  });
}

bool IsFullMemberAndNotPrivate(const std::vector<RoomMember>& players, bool isPrivateRoom) {
  if (isPrivateRoom) return false;
  return static_cast<int>(players.size()) >= kFullPlayerCount && AllWaiting(players);
}

bool AnyStatus(const std::vector<RoomMember>& players, PlayerStatus status) {
  return std::any_of(players.begin(), players.end(), [status](const RoomMember& p) { return p.status == status; });
}

// Once a helper is present, the highest level chosen by any member, helpers included, replaces the
// room's level.
LIVE_LEVEL FilterLevel(const std::vector<RoomMember>& players, LIVE_LEVEL roomLevel) {
  const bool anyHelper = std::any_of(players.begin(), players.end(), [](const RoomMember& p) { return p.isHelper; });
  if (!anyHelper) return roomLevel;
  LIVE_LEVEL best = LIVE_LEVEL::NONE;
  for (const auto& p : players)
    if (static_cast<int>(p.selectLevel) > static_cast<int>(best)) best = p.selectLevel;
  return best;
}

std::optional<std::uint32_t> PickLive(const std::vector<std::uint32_t>& candidates, std::mt19937& random) {
  if (candidates.empty()) return std::nullopt;
  // Both bounds are inclusive, and the empty check above keeps size() - 1 from wrapping around.
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  return candidates[pick(random)];
}

std::optional<std::int64_t> ParseInt(const std::string& text) {
  // Twenty characters fit the longest 64-bit value, a minus sign and 19 digits.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects overflow and trailing text: "12a" stops before the "a" and gives nothing.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string BoundedName(const std::string& name) {
  constexpr std::size_t kMaxBytes = 48;
  if (name.size() <= kMaxBytes) return name;
  // Backs up while the first dropped byte is a UTF-8 continuation byte, so no character is split.
  // A three-byte character at bytes 47 to 49 moves the cut from 48 to 47.
  std::size_t cut = kMaxBytes;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

}  // namespace Lumeva::Multi
