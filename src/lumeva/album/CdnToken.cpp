#include "lumeva/album/CdnToken.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/crypto.h>

#include <chrono>
#include <cctype>
#include <vector>

#include "system/Exceptions.h"

namespace Lumeva {

namespace {

bool CdnTokenKeyBytes(const std::string& key, std::vector<unsigned char>& out) {
  if (key.empty() || key.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < key.size(); i += 2) {
    const auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    const int hi = digit(key[i]), lo = digit(key[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

std::string CdnTokenMac(const std::vector<unsigned char>& key, const std::string& text) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac,
       &length);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(kDigits[mac[i] >> 4]);
    out.push_back(kDigits[mac[i] & 0x0F]);
  }
  return out;
}

}  // namespace

std::string CdnTokenGenerator::GenerateToken(const CdnTokenConfig& config) const {
  std::vector<unsigned char> key;
  if (!CdnTokenKeyBytes(config.key, key)) throw System::ArgumentException("the token key is not hexadecimal digits of even length");
  if (config.acl.empty()) throw System::ArgumentException("the token needs an access-control list");
  if (config.window < 1) throw System::ArgumentException("the token's window must be at least one second");
  const std::int64_t start = config.startTime >= 0
                                 ? config.startTime
                                 : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string body = "st=" + std::to_string(start) + "~exp=" + std::to_string(start + config.window) + "~acl=" + config.acl;
  return body + "~hmac=" + CdnTokenMac(key, body);
}

bool CdnTokenGenerator::Verify(const std::string& token, const std::string& key, std::int64_t now, std::int64_t leewaySeconds) {
  std::vector<unsigned char> keyBytes;
  if (!CdnTokenKeyBytes(key, keyBytes)) return false;
  const auto macAt = token.rfind("~hmac=");
  if (macAt == std::string::npos) return false;
  const std::string body = token.substr(0, macAt);
  const std::string mac = token.substr(macAt + 6);
  const std::string expected = CdnTokenMac(keyBytes, body);
  if (mac.size() != expected.size() || CRYPTO_memcmp(mac.data(), expected.data(), mac.size()) != 0) return false;
  if (body.rfind("st=", 0) != 0) return false;
  const auto expAt = body.find("~exp=");
  const auto aclAt = body.find("~acl=");
  if (expAt == std::string::npos || aclAt == std::string::npos || aclAt < expAt) return false;
  try {
    std::size_t used = 0;
    const std::string startText = body.substr(3, expAt - 3), endText = body.substr(expAt + 5, aclAt - expAt - 5);
    const std::int64_t start = std::stoll(startText, &used);
    if (used != startText.size()) return false;
    const std::int64_t end = std::stoll(endText, &used);
    if (used != endText.size()) return false;
    return now + leewaySeconds >= start && now - leewaySeconds <= end;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Lumeva
