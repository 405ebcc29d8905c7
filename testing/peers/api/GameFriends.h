#pragma once
// The sample players of the stand-in game server and the friend limits of its requests.

#include <cstdint>

#include "peers/api/GameState.h"

namespace Testing::Game {

inline constexpr std::int32_t kMaxSentRequests = 30;  // the sample constant MAX_FRIEND_REQUEST

// A player's most friends: 20 plus the rank, as the sample user-rank rows give it.
std::int32_t FriendLimitOf(const UserState& user);
// Throws ERROR_FRIEND_MAX_SELF, ERROR_FRIEND_MAX_OTHER or ERROR_FRIEND_REQUEST_MAX_SELF.
void CheckFriendRequestLimits(const UserState& me, const UserState& other);
// Makes the twelve sample players once (ids from 900001).
void EnsureSamplePlayers(World& world, std::int64_t now);
// Makes them when missing and ties the new account `me` to them: four friends, two requests
// it sent, two it received, the rest strangers.
void AddSamplePlayers(World& world, UserState& me, std::int64_t now);

}  // namespace Testing::Game
