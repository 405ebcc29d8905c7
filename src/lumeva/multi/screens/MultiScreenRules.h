#pragma once
// The rules the multiplayer screens share: the lobby filters of public and helper matching,
// the helper permission, the stamp pages, the member decision of the matching view and the
// live choice of the master client. (The shared result ranks through MultiResultRanking.)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "lumeva/multi/screens/MultiRoomAccess.h"
#include "tarsk/enums/LIVE_LEVEL.h"

namespace Tarsk {
struct MultieventSettingMst;
}

namespace Lumeva::Multi {

// Lobby-visible room property keys of the filter.
inline constexpr const char* kLiveLevelKey = "C0";
inline constexpr const char* kRoomMasterPowerKey = "C1";
inline constexpr std::int32_t kDefaultWaitSecond = 60;
inline constexpr int kFullPlayerCount = 4;
inline constexpr int kStampPageCount = 20;
inline constexpr float kShortMessageSeconds = 1.8f;

// A level map in the order the levels first entered it.
using LevelMap = std::vector<std::pair<Tarsk::LIVE_LEVEL, bool>>;
void SetLevel(LevelMap& map, Tarsk::LIVE_LEVEL level, bool value);
void RemoveLevel(LevelMap& map, Tarsk::LIVE_LEVEL level);
bool AnySelected(const LevelMap& map);
Tarsk::LIVE_LEVEL FirstSelected(const LevelMap& map);
Tarsk::LIVE_LEVEL HighestSelected(const LevelMap& map);

// The public filter of attempt retryCount + 1; empty when the range table has no such row.
std::string RandomMatchingFilter(int retryCount, const LevelMap& levels, std::int32_t power);
std::string HelperMatchingFilter(Tarsk::LIVE_LEVEL level);

// The helper permission of a setting row (cleared: whether the player cleared a live at the level).
bool IsEnableHelper(const Tarsk::MultieventSettingMst& row, const std::function<bool(Tarsk::LIVE_LEVEL)>& cleared,
                    std::int64_t deckPower, std::int32_t rank);

// The setting row of an event, the first row of the table without one; none for an empty table.
std::shared_ptr<const Tarsk::MultieventSettingMst> SettingFor(std::uint32_t eventId);
std::int32_t WaitSecondFor(std::uint32_t eventId);

// Stamps offered: owned file names whose first row is usable in multiplayer, by id.
std::vector<std::uint32_t> MultiStampIds(const std::vector<std::string>& ownedFileNames);
int StampMaxPage(std::size_t count);
int TurnPage(int current, int maxPage, bool right);

bool AllStatus(const std::vector<RoomMember>& players, PlayerStatus status);
bool AllWaiting(const std::vector<RoomMember>& players);  // Waiting or MatchWaiting
bool IsFullMemberAndNotPrivate(const std::vector<RoomMember>& players, bool isPrivateRoom);
bool AnyStatus(const std::vector<RoomMember>& players, PlayerStatus status);

// The filter level of the live choice: the room's level, or the highest selected level when
// a helper is in the room.
Tarsk::LIVE_LEVEL FilterLevel(const std::vector<RoomMember>& players, Tarsk::LIVE_LEVEL roomLevel);
// One candidate at random; none from an empty list.
std::optional<std::uint32_t> PickLive(const std::vector<std::uint32_t>& candidates, std::mt19937& random);

// Lenient parsing of remote-call arguments: none for anything but a plain decimal number.
std::optional<std::int64_t> ParseInt(const std::string& text);

// Texts from other players, bounded before they are shown.
std::string BoundedName(const std::string& name);

}  // namespace Lumeva::Multi
