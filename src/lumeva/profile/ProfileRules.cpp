/*
 * Turns raw profile values into the texts, numbers and lists that the profile screen shows or
 * sends. The functions hold no state of their own; CurrentOpenFlags reads the user manager and
 * LastLoginText::ToText looks its text up in the text table. The open settings hang on one table,
 * kProfileOpenSwitches, whose row order gives the switch index: labels are read by that index, and
 * MakeOpenSettings goes from a profile type back to it through SwitchOfProfileType.
 */
#include "lumeva/profile/ProfileRules.h"

#include <cmath>

#include "fenlow/text/Format.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::PlayerProfile {

std::string FormatUserId(std::uint64_t userId) {
  const std::string digits = std::to_string(userId);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    // Indexes count from 0, so 4 and 9 are the fifth and tenth digit.
    if (i == 4 || i == 9) out += ' ';
  }
  return out;
}

std::string BirthdayDisplay(const std::string& birthday) {
  // Guards the substr(2) below, which throws on a text shorter than two characters.
  if (birthday.size() < 2) return birthday;
  return birthday.substr(0, 2) + "/" + birthday.substr(2);
}

std::string LastLoginText::ToText() const {
  return value ? Tarsk::TextMstTable::GetText(textId, *value) : Tarsk::TextMstTable::GetText(textId);
}

LastLoginText MakeLastLoginText(bool isOpen, std::int64_t elapsedSeconds, int overHourNum, int overMonthNum) {
  if (!isOpen) return {"Friend_Secret", std::nullopt};
  // A login time slightly ahead of the local clock counts as just now.
  if (elapsedSeconds < 0) elapsedSeconds = 0;
  if (elapsedSeconds < 3600) return {"Friend_LastLoginMinutes", elapsedSeconds / 60};
  // Hours round up while minutes and days round down: 5400 seconds give (5400 + 3599) / 3600 = 2,
  // and 3600 give exactly 1.
  if (elapsedSeconds < static_cast<std::int64_t>(overHourNum) * 3600) return {"Friend_LastLoginHour", (elapsedSeconds + 3599) / 3600};
  if (elapsedSeconds < static_cast<std::int64_t>(overMonthNum) * 86400) return {"Friend_LastLoginDay", elapsedSeconds / 86400};
  return {"Friend_LastLoginOverMonth", std::nullopt};
}

float RankGaugeFill(std::int32_t rank, std::int32_t maxRank) {
  // Tested first, so a maximum of 0 never reaches the division.
  if (maxRank <= 0 || rank <= 0) return 0.0f;
  if (rank >= maxRank) return 1.0f;
  return static_cast<float>(rank) / static_cast<float>(maxRank);
}

int DaysInMonth(int month) {
  static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? kDays[static_cast<std::size_t>(month - 1)] : 0;
}

std::string InputBirth(int month, int day) { return Fenlow::StringExtensions::AsFormat("{0:D4}-{1:D2}-{2:D2}", 2000, month, day); }

std::string BirthdayToSend(int month, int day) {
  // DaysInMonth gives 0 for an invalid month, so this one test refuses bad months too.
  if (day < 1 || day > DaysInMonth(month)) return {};
  return Fenlow::StringExtensions::AsFormat("{0:D2}{1:D2}", month, day);
}

namespace {
struct OpenSwitchRow {
  const char* label;
  PROFILE_TYPE type;
};
// Row order must match OpenType and the flags of CurrentOpenFlags, since they share the index; the
// type numbers run in another order.
constexpr std::array<OpenSwitchRow, 6> kProfileOpenSwitches = {{
    {"Profile_OpenDialogClearLiveNumber", PROFILE_TYPE::CLEAR_LIVE_NUMBER},
    {"Profile_OpenDialogFullComboLiveNumber", PROFILE_TYPE::FULL_COMBO_LIVE_NUMBER},
    {"Profile_OpenDialogAllPerfectLiveNumber", PROFILE_TYPE::ALL_PERFECT_LIVE_NUMBER},
    {"Profile_OpenDialogGuestMember", PROFILE_TYPE::GUEST_MEMBER},
    {"Profile_OpenDialogLastLoginDate", PROFILE_TYPE::LAST_LOGIN_DATE},
    {"Profile_OpenDialogUserId", PROFILE_TYPE::USER_ID},
}};
}  // namespace

const char* OpenTypeLabel(int index) {
  return index >= 0 && index < static_cast<int>(kProfileOpenSwitches.size()) ? kProfileOpenSwitches[static_cast<std::size_t>(index)].label : "";
}

int SwitchOfProfileType(std::int32_t type) {
  for (std::size_t i = 0; i < kProfileOpenSwitches.size(); ++i)
    if (static_cast<std::int32_t>(kProfileOpenSwitches[i].type) == type) return static_cast<int>(i);
  return -1;
}

std::vector<bool> CurrentOpenFlags() {
  using U = Tarsk::MngUserData;
  return {U::IsOpenClearLiveNumber(), U::IsOpenFullComboLiveNumber(), U::IsOpenAllPerfectiveNumber(),
          U::IsOpenGuestMember(),     U::IsOpenLastLoginDate(),       U::IsOpenUserId()};
}

OpenSettingsChange MakeOpenSettings(const std::vector<bool>& states, const std::vector<bool>& flags, bool isOpenFriendRequest) {
  OpenSettingsChange change;
  // Walking by type, not by switch, makes the result ascending: type 1 reads switch 5, type 3
  // reads switch 0.
  for (std::int32_t type = 1; type <= 6; ++type) {
    const int index = SwitchOfProfileType(type);
    // A vector that is too short reads as off instead of being indexed past its end.
    const auto at = [index](const std::vector<bool>& v) { return index >= 0 && index < static_cast<int>(v.size()) && v[static_cast<std::size_t>(index)]; };
    const bool state = at(states);
    if (state != at(flags)) change.changed = true;
    if (state) change.settings.push_back(type);
  }
  // Friend requests have no switch here, so they never set changed.
  if (isOpenFriendRequest) change.settings.push_back(static_cast<std::int32_t>(PROFILE_TYPE::FRIEND_REQUEST));
  return change;
}

}  // namespace Lumeva::Scenes::PlayerProfile
