// What the room service and other players send: a lobby filter (the first byte even) or a
// wire message with its property tables, players, room entries and the result and leader-card
// records inside (odd). Everything is bounded; nothing throws.
#include "FuzzSupport.h"
#include "lumeva/multi/core/LobbyFilter.h"
#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "lumeva/multi/core/RoomWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = LumevaFuzz::Text(data + 1, size - 1);
  namespace M = Lumeva::Multi;
  if (data[0] % 2 == 0) {
    std::string error;
    if (const auto filter = M::LobbyFilter::Parse(text, &error)) {
      M::PropertyTable room;
      room.SetInt("C0", static_cast<std::int32_t>(size));
      room.SetInt("C1", -1);
      (void)filter->Matches(room);
      (void)filter->Matches(M::PropertyTable{});
    } else if (error.empty()) {
      __builtin_trap();  // a refusal names its reason
    }
    return 0;
  }
  const auto message = M::Wire::Parse(text);
  if (message) {
    const M::PropertyTable table = M::Wire::TableFromJson(message->contains("props") ? (*message)["props"] : *message);
    if (table.Size() > M::RoomLimits::MaxProperties) __builtin_trap();
    (void)M::Wire::PlayerFromJson(message->contains("player") ? (*message)["player"] : *message);
    (void)M::Wire::RoomInfoFromJson(*message);
    (void)M::Wire::Texts(*message, "channels", M::RoomLimits::MaxChannels);
  }
  if (const auto record = Lumeva::Scenes::Live::MultiLiveResultProtocolData::FromJson(text)) {
    if (record->SkillLogList.size() > Lumeva::Scenes::Live::MultiLiveResultProtocolData::MaxSkillLogs) __builtin_trap();
    (void)Lumeva::MultiLiveEndRequest::Build({*record}, record->UserId, "t");
  }
  (void)Tarsk::MatchPlayerInfomation::InfoData::FromJson(text);
  return 0;
}
