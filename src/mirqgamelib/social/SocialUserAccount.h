#pragma once
// The social platforms and the result of a successful social login.

#include <cstdint>
#include <optional>
#include <string>

namespace MirqGameLib::SocialKit {

enum class Platform : std::int32_t {
  Facebook = 1,
  Twitter = 2,
  Google = 3,
  Line = 4,
  Apple = 5,
  DMM = 6,
  PlayGames = 7,
  PlayStation = 8,
};

class SocialUserAccount {
 public:
  static constexpr const char* KEY_PLATFORM = "platform";
  static constexpr const char* KEY_USER_ID = "user_id";
  static constexpr const char* KEY_ACCESS_TOKEN = "access_token";

  SocialUserAccount(Platform platform, std::string userID, std::string accessToken);
  // The account JSON: "platform" (an integer), "user_id" and "access_token" (strings; another
  // kind of value reads as none). Throws std::runtime_error when a key is missing or the
  // platform is not an integer.
  explicit SocialUserAccount(const std::string& json);

  std::string ToJson() const;

  Platform platform;
  std::optional<std::string> userID;
  std::optional<std::string> accessToken;
};

// The error JSON: "code" (an integer, required) and "message" (a string, else none; required).
struct SocialLoginError {
  std::int32_t code = 0;
  std::optional<std::string> message;

  static SocialLoginError FromJson(const std::string& json);
  std::string ToJson() const;
};

}  // namespace MirqGameLib::SocialKit
