/*
 * Converts property values, tables, players and lobby entries to JSON and back, for text that
 * comes from outside the process. Parse measures size and nesting before the JSON library sees the
 * text. The readers then check a value's JSON type before taking it, so input that does not fit
 * ends as an empty optional, a null pointer, a fallback or a skipped entry. The player and room
 * readers are built on Text, Int, Flag and TableFromJson, and nothing here keeps state between
 * calls.
 */
#include "lumeva/multi/core/RoomWire.h"

#include <limits>

namespace Lumeva::Multi::Wire {

// One pass with a counter and no recursion, so it can run ahead of the parser. It does not check
// that brackets match: a stray closing one leaves the depth at 0, and rejecting such text is left
// to the parser. With a maxDepth of 2, [[1]] passes and [[[ fails at its third bracket.
bool DepthWithin(std::string_view text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash covers just the next character, so an escaped quote does not end the string
      // and a bracket after it is still not counted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > maxDepth) return false;
    } else if (c == '}' || c == ']') {
      if (depth > 0) --depth;
    }
  }
  return true;
}

std::optional<Json> Parse(std::string_view text, std::size_t maxBytes, std::size_t maxDepth) {
  // Size comes first, so the depth scan itself has a bounded length; both come before the parser
  // builds anything.
  if (text.size() > maxBytes || !DepthWithin(text, maxDepth)) return std::nullopt;
  // With exceptions off, a syntax error comes back as a discarded value, which has to be caught
  // here before a caller reads it.
  Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

Json ToJson(const PropertyValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  return nullptr;
}

// A JSON null is a readable value, the none that Merge takes as a removal, while nullopt means
// that the value could not be read.
std::optional<PropertyValue> ValueFromJson(const Json& json) {
  if (json.is_null()) return PropertyValue{};
  if (json.is_boolean()) return PropertyValue{json.get<bool>()};
  if (json.is_number_integer()) {
    const auto v = json.get<std::int64_t>();
    // Read as signed, a huge unsigned number would wrap: 18446744073709551615 becomes -1 and would
    // pass the range check below. It is therefore compared as unsigned first.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      return std::nullopt;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return PropertyValue{static_cast<std::int32_t>(v)};
  }
  if (json.is_string()) {
    const auto& s = json.get_ref<const std::string&>();
    if (s.size() > RoomLimits::MaxTextBytes) return std::nullopt;
    return PropertyValue{s};
  }
  // Fractional numbers end here too: 1.0 is not an integer to the JSON library, so it is refused
  // rather than rounded.
  return std::nullopt;
}

Json ToJson(const PropertyTable& table) {
  Json out = Json::object();
  for (const auto& [key, value] : table.Entries()) out[key] = ToJson(value);
  return out;
}

PropertyTable TableFromJson(const Json& json) {
  PropertyTable table;
  if (!json.is_object()) return table;
  // The limit counts accepted keys, so skipped ones do not use up places.
  for (auto it = json.begin(); it != json.end() && table.Size() < RoomLimits::MaxProperties; ++it) {
    if (it.key().empty() || it.key().size() > RoomLimits::MaxKeyBytes) continue;
    if (auto value = ValueFromJson(it.value())) table.Set(it.key(), std::move(*value));
  }
  return table;
}

Json ToJson(const RoomPlayer& player) {
  return Json{{"actor", player.ActorNumber}, {"user_id", player.UserId}, {"inactive", player.IsInactive},
              {"props", ToJson(player.CustomProperties)}};
}

PlayerPtr PlayerFromJson(const Json& json) {
  if (!json.is_object()) return nullptr;
  auto player = std::make_shared<RoomPlayer>();
  player->ActorNumber = static_cast<std::int32_t>(Int(json, "actor"));
  // A missing or mistyped actor number reads as 0 and is refused here with the negative ones.
  // IsLocal is not part of the message and stays false for the receiver to decide.
  if (player->ActorNumber <= 0) return nullptr;
  player->UserId = Text(json, "user_id");
  player->IsInactive = Flag(json, "inactive");
  if (json.contains("props")) player->CustomProperties = TableFromJson(json["props"]);
  return player;
}

Json ToJson(const RoomInfo& info) {
  return Json{{"name", info.Name}, {"count", info.PlayerCount}, {"max", info.MaxPlayers}, {"open", info.IsOpen},
              {"visible", info.IsVisible}, {"removed", info.RemovedFromList}, {"props", ToJson(info.CustomProperties)}};
}

std::optional<RoomInfo> RoomInfoFromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  RoomInfo info;
  info.Name = Text(json, "name");
  if (info.Name.empty()) return std::nullopt;
  info.PlayerCount = static_cast<std::int32_t>(Int(json, "count"));
  info.MaxPlayers = static_cast<std::int32_t>(Int(json, "max"));
  // Absent flags mean open and visible, the same defaults as in RoomInfo.
  info.IsOpen = Flag(json, "open", true);
  info.IsVisible = Flag(json, "visible", true);
  info.RemovedFromList = Flag(json, "removed");
  if (json.contains("props")) info.CustomProperties = TableFromJson(json["props"]);
  return info;
}

std::string Text(const Json& object, const char* key, std::size_t maxBytes) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return {};
  const auto& s = it->get_ref<const std::string&>();
  // A text that is too long reads as empty rather than cut, so a shortened name cannot be mistaken
  // for another one.
  return s.size() > maxBytes ? std::string() : s;
}

std::int64_t Int(const Json& object, const char* key, std::int64_t fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return fallback;
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return fallback;
  return it->get<std::int64_t>();
}

bool Flag(const Json& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return fallback;
  return it->get<bool>();
}

std::vector<std::string> Texts(const Json& object, const char* key, std::size_t maxCount, std::size_t maxBytes) {
  std::vector<std::string> out;
  if (!object.is_object()) return out;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return out;
  for (const auto& item : *it) {
    if (out.size() >= maxCount) break;
    if (item.is_string() && item.get_ref<const std::string&>().size() <= maxBytes) out.push_back(item.get<std::string>());
  }
  return out;
}

// The replace handler puts U+FFFD in place of invalid UTF-8, where the library's default handler
// would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Lumeva::Multi::Wire
