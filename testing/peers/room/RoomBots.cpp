/*
 * Supplies a bot's first properties and a script that moves its player status along as room events
 * arrive. The script stores no progress: on each event it reads the bot's status back from the
 * room and sends at most one change.
 */
#include "peers/room/RoomBots.h"

#include "lumeva/multi/core/RoomWire.h"

namespace Testing {

namespace {

using PK = Lumeva::MultiPlayProtocol::PlayerConst;
using BotStatus = Lumeva::MultiPlayProtocol::PlayerStatus;
namespace BotWire = Lumeva::Multi::Wire;

// A player who is absent or has no status yet counts as 0.
std::int32_t BotStatusOf(const RoomPeerRoom& room, const std::string& userId) {
  for (const auto& p : room.players)
    if (p.userId == userId) return p.properties.GetInt(PK::PlayerStatus).value_or(0);
  return 0;
}

}  // namespace

Lumeva::Multi::PropertyTable RoomBotProfile(std::uint64_t userId) {
  Lumeva::Multi::PropertyTable profile;
  profile.Set(PK::Name, "bot" + std::to_string(userId));
  profile.Set(PK::UserId, std::to_string(userId));
  profile.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(BotStatus::MatchWaiting));
  return profile;
}

// The captures are copies, as the script runs after this call has returned. Without
// finishWithOthers the bot follows into Live but posts no result.
RoomBotScript RoomBotFollowingTheLive(Lumeva::Scenes::Live::MultiLiveResultProtocolData result, bool finishWithOthers) {
  return [result, finishWithOthers](RoomBotActions& bot, const RoomBotEvent& event) {
    const auto message = BotWire::Parse(event.json);
    const auto* room = bot.Room();
    if (!message || !room) return;
    const std::int32_t own = BotStatusOf(*room, bot.UserId());
    Lumeva::Multi::PropertyTable change;
    if (event.ev == "rpc" && BotWire::Text(*message, "method") == Lumeva::MultiPlayProtocol::RpcConst::MoveScene) {
      // Events about the bot's own properties are skipped, so its changes do not trigger it again.
      change.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(BotStatus::Ready));
    } else if (event.ev == "player_props" && BotWire::Int(*message, "actor") != bot.Actor()) {
      const auto status = BotWire::TableFromJson((*message)["props"]).GetInt(PK::PlayerStatus);
      // Comparing with its own status lets the bot only move forward: when a second player reports
      // Live, it is already there and sends nothing. This relies on the numeric order of the
      // statuses.
      if (status == static_cast<std::int32_t>(BotStatus::Live) && own < static_cast<std::int32_t>(BotStatus::Live)) {
        change.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(BotStatus::Live));
        change.SetInt(PK::LiveCombo, 0);
      } else if (finishWithOthers && status == static_cast<std::int32_t>(BotStatus::LiveEnd) &&
                 own < static_cast<std::int32_t>(BotStatus::LiveEnd)) {
        // The result travels in the same change as LiveEnd, so the status is not sent without it.
        change.Set(PK::LiveResult, result.ToJson());
        change.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(BotStatus::LiveEnd));
      }
    } else if (event.ev == "room_props" && own == static_cast<std::int32_t>(BotStatus::LiveEnd)) {
      // Only an explicit 0 counts; a room change without RoomState gives an empty optional, which
      // is not equal to 0.
      if (BotWire::TableFromJson((*message)["props"]).GetInt(Lumeva::MultiPlayProtocol::RoomConst::RoomState) == 0)
        change.SetInt(PK::PlayerStatus, static_cast<std::int32_t>(BotStatus::Result));
    }
    if (!change.Empty()) bot.SetProperties(change);
  };
}

}  // namespace Testing
