#pragma once
// The room service's messages on the wire: one JSON object per WebSocket text message, with
// "op" (client to server) or "ev" (server to client). Shared by the client and the loopback
// room server. Parsing is bounded (RoomLimits) and lenient: a message that is too large, too
// deep or not an object gives nothing, and a value of a wrong type reads as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/Json.h"

#include "lumeva/multi/core/RoomTypes.h"

namespace Lumeva::Multi::Wire {

using Json = nlohmann::ordered_json;

// Whether the text's nesting of objects and arrays stays within `maxDepth` (strings skipped).
bool DepthWithin(std::string_view text, std::size_t maxDepth);
// A bounded parse: none for a text over `maxBytes`, deeper than `maxDepth`, or not JSON.
std::optional<Json> Parse(std::string_view text, std::size_t maxBytes = RoomLimits::MaxMessageBytes,
                          std::size_t maxDepth = RoomLimits::MaxJsonDepth);

Json ToJson(const PropertyValue& value);
// None for a value that is no property value (an object, an array, a number outside 32 bits,
// a text over MaxTextBytes).
std::optional<PropertyValue> ValueFromJson(const Json& json);
Json ToJson(const PropertyTable& table);
// Keys over MaxKeyBytes and values that do not read are dropped; at most MaxProperties keys.
PropertyTable TableFromJson(const Json& json);

Json ToJson(const RoomPlayer& player);
PlayerPtr PlayerFromJson(const Json& json);
Json ToJson(const RoomInfo& info);
std::optional<RoomInfo> RoomInfoFromJson(const Json& json);

// Lenient member readers.
std::string Text(const Json& object, const char* key, std::size_t maxBytes = RoomLimits::MaxNameBytes);
std::int64_t Int(const Json& object, const char* key, std::int64_t fallback = 0);
bool Flag(const Json& object, const char* key, bool fallback = false);
std::vector<std::string> Texts(const Json& object, const char* key, std::size_t maxCount, std::size_t maxBytes = RoomLimits::MaxNameBytes);

std::string Dump(const Json& json);

}  // namespace Lumeva::Multi::Wire
