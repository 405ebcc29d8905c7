#pragma once
// The profile's rules that need no screen: the id as groups of five digits, the birthday
// texts, the last-login line of another player, the rank gauge, the birthday pickers' days and
// the open settings sent to the server.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lumeva::Scenes::PlayerProfile {

// The id in decimal with a blank after the fifth and the tenth digit ("12345 67890 12345");
// shorter ids get the blanks their length reaches (a ten-digit id ends with a blank).
std::string FormatUserId(std::uint64_t userId);
// A stored birthday ("MMdd") as shown ("MM/dd"); other texts unchanged, empty stays empty.
std::string BirthdayDisplay(const std::string& birthday);

// The last-login line: the text id and its number (none for the texts without one).
struct LastLoginText {
  std::string textId;
  std::optional<std::int64_t> value;
  std::string ToText() const;
};
LastLoginText MakeLastLoginText(bool isOpen, std::int64_t elapsedSeconds, int overHourNum = 24, int overMonthNum = 31);

// The gauge's fill for a rank: rank / maxRank in 0..1; 0 for a maximum rank of 0 or less.
float RankGaugeFill(std::int32_t rank, std::int32_t maxRank);

// Birthday pickers: the days of a month in the year 2000 (February has 29), 0 for no month.
int DaysInMonth(int month);
// The picker selection as "2000-MM-dd".
std::string InputBirth(int month, int day);
// "MMdd" of a selection, as the server stores it; empty for a day the month lacks.
std::string BirthdayToSend(int month, int day);

// The six switches of the open settings, by switch index, and the profile types they send.
enum class OpenType : int { ClearLiveNumber = 0, FullComboLiveNumber, AllPerfectLiveNumber, GuestMember, LastLoginDate, UserId, SizeOf };
enum class PROFILE_TYPE : std::int32_t {
  NONE = 0, USER_ID = 1, LAST_LOGIN_DATE = 2, CLEAR_LIVE_NUMBER = 3, FULL_COMBO_LIVE_NUMBER = 4, ALL_PERFECT_LIVE_NUMBER = 5,
  GUEST_MEMBER = 6, FRIEND_REQUEST = 7
};
const char* OpenTypeLabel(int index);
// The switch that decides a profile type 1 to 6 (-1 for others).
int SwitchOfProfileType(std::int32_t type);
// The own flags by switch index.
std::vector<bool> CurrentOpenFlags();
struct OpenSettingsChange {
  bool changed = false;               // a switch differs from its flag
  std::vector<std::int32_t> settings;  // profile types switched on, ascending, then 7 when friend requests are open
};
OpenSettingsChange MakeOpenSettings(const std::vector<bool>& states, const std::vector<bool>& flags, bool isOpenFriendRequest);

}  // namespace Lumeva::Scenes::PlayerProfile
