// The other players of a peer started with sample players: a dozen accounts with names,
// ranks, favourite and guest cards, comments and profile settings, tied to every new account
// by friendships and by friend requests both ways; and the friend limits the requests meet.
#include <algorithm>
#include <array>

#include "peers/api/GameHandlers.h"
#include "peers/api/GameFriends.h"
#include "tarsk/enums/PROFILE_TYPE.h"

namespace Testing::Game {
namespace {

// Builds the world's sample players and links each new account to them. AddSamplePlayers first has
// EnsureSamplePlayers create whichever accounts are missing, then walks the same constant table,
// where a row's position gives the account's id and its tie says which lists to fill. A tie is
// seen from the new account and is written into both users' states, so the two sides agree. The
// limit functions stand apart from this: they read the same friend and request lists, but the
// sample ties are inserted without consulting them.
enum class Tie { Friend, Sent, Received, None };

struct SamplePlayer {
  const char* name;
  const char* comment;
  std::int32_t exp;
  // The rows are filled by position, so these four cards, like the three flags below, can be
  // swapped without the compiler noticing.
  std::uint32_t favoriteCard, smileCard, pureCard, coolCard;
  std::int64_t loginAgo;  // seconds before the account was made
  bool showsLastLogin, takesRequests, fullFriendList;
  Tie tie;
};

// clang-format off
constexpr std::array<SamplePlayer, 12> kSamplePlayers{{
  {"Mika",       "Aiming for full combo on every Expert song!", 12000, 1001, 1004, 1002, 1006,     20 * 60, true,  true,  false, Tie::Friend},
  {"Haruto",     "Daily login, daily live. Let's be friends.",   3400, 1006, 1013, 1011, 1012,  3 * 3600 + 60, true, true, false, Tie::Friend},
  {"Sakura",     "<b>Lumina</b> forever",                        800, 1002, 1010, 1008, 1015,  2 * 86400, true,  true,  false, Tie::Friend},
  {"Ren",        "",                                            25000, 1010, 1016, 1014, 1018, 40 * 86400, false, true,  false, Tie::Friend},
  {"Yui",        "Starlit's Sora is my oshi.",                   1500, 1016, 1019, 1017, 1006,     5 * 60, true,  true,  false, Tie::Sent},
  {"Kenta",      "Casual player, weekends only.",                 300, 1003, 1004, 1020, 1012,  6 * 86400, true,  true,  false, Tie::Sent},
  {"Aoi",        "Please accept! I play every night.",           6200, 1004, 1013, 1002, 1015,    90 * 60, true,  true,  false, Tie::Received},
  {"Daichi",     "Rank up together!",                            9100, 1007, 1010, 1011, 1018, 12 * 86400, true,  true,  false, Tie::Received},
  {"Nanami",     "Looking for guests with strong Pure cards.",   4700, 1008, 1016, 1008, 1006,     2 * 3600, true,  true,  false, Tie::None},
  {"Sho",        "No requests please.",                          2200, 1009, 1019, 1014, 1012,    30 * 60, true,  false, false, Tie::None},
  {"Emi",        "My friend list is full, sorry!",              15000, 1012, 1004, 1017, 1015,  1 * 86400, true,  true,  true,  Tie::None},
  {"Takumi",     "Cool type main.",                              5300, 1018, 1013, 1020, 1018,     8 * 3600, true,  true,  false, Tie::None},
}};
// clang-format on

constexpr std::uint64_t kFirstSampleId = 900001;
// The ids run from 990001 to 990200. No account is made for them here, so an id found in a friend
// list need not exist in world.users.
constexpr std::uint64_t kFillerFriendId = 990001;  // ids that only fill a full friend list

// Lists the profile entries the player shows. The first five are the same for everyone; a flag
// that is off leaves its entry out, so Sho's list lacks FRIEND_REQUEST and Ren's lacks
// LAST_LOGIN_DATE.
std::vector<std::int32_t> ProfileSettingsOf(const SamplePlayer& p) {
  using Tarsk::PROFILE_TYPE;
  std::vector<std::int32_t> open{static_cast<std::int32_t>(PROFILE_TYPE::USER_ID), static_cast<std::int32_t>(PROFILE_TYPE::CLEAR_LIVE_NUMBER),
                                 static_cast<std::int32_t>(PROFILE_TYPE::FULL_COMBO_LIVE_NUMBER),
                                 static_cast<std::int32_t>(PROFILE_TYPE::ALL_PERFECT_LIVE_NUMBER),
                                 static_cast<std::int32_t>(PROFILE_TYPE::GUEST_MEMBER)};
  if (p.showsLastLogin) open.push_back(static_cast<std::int32_t>(PROFILE_TYPE::LAST_LOGIN_DATE));
  if (p.takesRequests) open.push_back(static_cast<std::int32_t>(PROFILE_TYPE::FRIEND_REQUEST));
  return open;
}

void MakeSamplePlayer(World& world, std::uint64_t id, const SamplePlayer& p, std::int64_t now) {
  UserState other = NewUser(world, id, now);
  other.user.name = p.name;
  other.user.comment = p.comment;
  other.user.exp = p.exp;
  // The level follows from the experience, so the table holds no rank that could disagree with it.
  // With no matching rank row, the level from NewUser stays.
  if (const auto* rank = world.master->RankFor(p.exp)) other.user.level = rank->rank;
  other.user.favorite_master_card_id = p.favoriteCard;
  other.user.guest_smile_master_card_id = p.smileCard;
  other.user.guest_pure_master_card_id = p.pureCard;
  other.user.guest_cool_master_card_id = p.coolCard;
  // Relative to the creation time: Haruto's 3 * 3600 + 60 puts the last login 10860 seconds before
  // now.
  other.user.last_login_time = now - p.loginAgo;
  other.user.profile_settings = ProfileSettingsOf(p);
  // Id 900001 leaves remainder 1 and gets title 2, 900002 gets title 3 and 900003 title 1.
  other.user.master_title_ids = {static_cast<std::uint32_t>(1 + id % 3)};  // the sample titles 1 to 3
  other.titleIds = other.user.master_title_ids;
  // The lookup is guarded because at() throws when the master data lacks the card; the favourite
  // character then keeps its value from NewUser.
  if (world.master->cards.contains(p.favoriteCard)) other.favoriteCharacterId = world.master->cards.at(p.favoriteCard).characterId;
  if (p.fullFriendList)
    for (std::uint64_t i = 0; i < 200; ++i) other.friends.insert(kFillerFriendId + i);
  world.users.emplace(id, std::move(other));
}

}  // namespace

// The level counts as at least 1, so the limit never drops below 21.
std::int32_t FriendLimitOf(const UserState& user) { return 20 + std::max<std::int32_t>(1, user.user.level); }

// The checks run in order and the first that fails decides the error: a caller whose own list is
// full gets the SELF code even if the other list is full too.
void CheckFriendRequestLimits(const UserState& me, const UserState& other) {
  // The comparison is >= because the request would add one more: at level 1, 20 friends pass and
  // 21 are refused.
  if (static_cast<std::int32_t>(me.friends.size()) >= FriendLimitOf(me))
    throw GameError(RESULT_CODE::ERROR_FRIEND_MAX_SELF, "the caller's friend list is full");
  if (static_cast<std::int32_t>(other.friends.size()) >= FriendLimitOf(other))
    throw GameError(RESULT_CODE::ERROR_FRIEND_MAX_OTHER, "their friend list is full");
  if (static_cast<std::int32_t>(me.sentRequests.size()) >= kMaxSentRequests)
    throw GameError(RESULT_CODE::ERROR_FRIEND_REQUEST_MAX_SELF, "too many requests sent");
}

void EnsureSamplePlayers(World& world, std::int64_t now) {
  // Players already present are left untouched, which keeps the friends and requests they gathered
  // from earlier accounts.
  for (std::size_t i = 0; i < kSamplePlayers.size(); ++i)
    if (!world.users.contains(kFirstSampleId + i)) MakeSamplePlayer(world, kFirstSampleId + i, kSamplePlayers[i], now);
}

void AddSamplePlayers(World& world, UserState& me, std::int64_t now) {
  EnsureSamplePlayers(world, now);
  for (std::size_t i = 0; i < kSamplePlayers.size(); ++i) {
    const std::uint64_t id = kFirstSampleId + i;
    if (id == me.user.id) return;  // a sample player's own first call
    // at() cannot miss here, since EnsureSamplePlayers has run for the whole table.
    UserState& other = world.users.at(id);
    switch (kSamplePlayers[i].tie) {
      case Tie::Friend:
        me.friends.insert(id);
        // A sample player in this group gains one friend with every new account, and nothing here
        // stops the list at FriendLimitOf.
        other.friends.insert(me.user.id);
        break;
      case Tie::Sent:
        me.sentRequests.insert(id);
        other.receivedRequests.insert(me.user.id);
        break;
      case Tie::Received:
        me.receivedRequests.insert(id);
        other.sentRequests.insert(me.user.id);
        break;
      case Tie::None:
        break;
    }
  }
}

}  // namespace Testing::Game
