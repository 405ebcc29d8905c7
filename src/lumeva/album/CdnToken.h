#pragma once
// The album content server's edge-authorisation token: "st=<start>~exp=<end>~acl=<list>~hmac=<mac>",
// the mac being the HMAC-SHA256, in lower-case hexadecimal, of the text before "~hmac=" under
// the key's bytes. The key is given as hexadecimal digits.

#include <cstdint>
#include <memory>
#include <string>

namespace Lumeva {

struct CdnTokenConfig {
  std::int64_t window = 0;  // lifetime in seconds
  std::string acl;          // access-control list
  std::string key;          // hexadecimal digits, even length
  std::int64_t startTime = -1;  // seconds since 1970; -1: now
};

class CdnTokenGenerator {
 public:
  // Throws System::ArgumentException for a key that is not hexadecimal digits of even length,
  // an empty access list or a window below 1.
  std::string GenerateToken(const CdnTokenConfig& config) const;
  // The token is well formed, made with `key`, and `now` lies between its start and its end
  // (with `leewaySeconds` on both sides). The access list is not checked here.
  static bool Verify(const std::string& token, const std::string& key, std::int64_t now, std::int64_t leewaySeconds = 0);
};

}  // namespace Lumeva
