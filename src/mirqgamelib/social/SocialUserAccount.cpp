/*
 * Converts accounts and login errors to and from JSON text. Both readers share the same helpers: a
 * key must be present, a number must be an integer, and a text of another kind becomes an empty
 * optional. The writers put null for an empty optional, so what they write has the keys the
 * readers demand and reads back to the same values.
 */
#include "mirqgamelib/social/SocialUserAccount.h"

#include "system/Json.h"

#include <stdexcept>

namespace MirqGameLib::SocialKit {

namespace {

const nlohmann::json& Required(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) throw std::runtime_error("the answer is not a JSON object");
  const auto it = j.find(key);
  if (it == j.end()) throw std::runtime_error(std::string("the answer has no \"") + key + "\"");
  return *it;
}

std::int32_t Int32(const nlohmann::json& value, const char* key) {
  if (!value.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::optional<std::string> TextOrNone(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace

SocialUserAccount::SocialUserAccount(Platform p, std::string id, std::string token)
    : platform(p), userID(std::move(id)), accessToken(std::move(token)) {}

SocialUserAccount::SocialUserAccount(const std::string& json) : platform(Platform::Facebook) {
  // Malformed text throws nlohmann's own parse_error, which does not derive from
  // std::runtime_error, so a caller has to catch std::exception to cover both.
  const auto j = nlohmann::json::parse(json);
  platform = static_cast<Platform>(Int32(Required(j, KEY_PLATFORM), KEY_PLATFORM));
  userID = TextOrNone(Required(j, KEY_USER_ID));
  accessToken = TextOrNone(Required(j, KEY_ACCESS_TOKEN));
}

std::string SocialUserAccount::ToJson() const {
  // ordered_json keeps the order of insertion, where nlohmann::json would sort the keys and put
  // "access_token" first.
  nlohmann::ordered_json j;
  j[KEY_PLATFORM] = static_cast<std::int32_t>(platform);
  j[KEY_USER_ID] = userID ? nlohmann::ordered_json(*userID) : nlohmann::ordered_json();
  j[KEY_ACCESS_TOKEN] = accessToken ? nlohmann::ordered_json(*accessToken) : nlohmann::ordered_json();
  return j.dump();
}

SocialLoginError SocialLoginError::FromJson(const std::string& json) {
  const auto j = nlohmann::json::parse(json);
  SocialLoginError error;
  error.code = Int32(Required(j, "code"), "code");
  error.message = TextOrNone(Required(j, "message"));
  return error;
}

std::string SocialLoginError::ToJson() const {
  nlohmann::ordered_json j;
  j["code"] = code;
  j["message"] = message ? nlohmann::ordered_json(*message) : nlohmann::ordered_json();
  return j.dump();
}

}  // namespace MirqGameLib::SocialKit
