#pragma once
// Bots that play their part of a multiplayer live in a room of the loopback room server: the
// profile a player publishes on entering, and a script that follows the room's states: Ready
// on the move into the live, Live when another member goes live, (when it finishes with the
// others) its result with LiveEnd once another member has finished, Result once the room is
// back to normal after everyone's LiveEnd.

#include <cstdint>
#include <string>

#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "lumeva/multi/core/RoomTypes.h"
#include "peers/room/RoomPeer.h"

namespace Testing {

// Name, user id and status MatchWaiting.
Lumeva::Multi::PropertyTable RoomBotProfile(std::uint64_t userId);

// With `finishWithOthers` false the test publishes the bot's end itself.
RoomBotScript RoomBotFollowingTheLive(Lumeva::Scenes::Live::MultiLiveResultProtocolData result, bool finishWithOthers);

}  // namespace Testing
