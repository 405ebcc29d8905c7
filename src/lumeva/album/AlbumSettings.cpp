#include "lumeva/album/AlbumSettings.h"

#include <openssl/sha.h>

#include <algorithm>
#include <cctype>

#include "crypto/AesEncrypt.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Lumeva::Scripts::Album {

namespace {

constexpr AlbumSettings::Part kBuiltInPartA = {0x34, 0x20, 0xf5, 0x82, 0xa3, 0x18, 0x5f, 0x80,
                                               0xd7, 0x3a, 0xf8, 0xe7, 0xd6, 0x66, 0xa1, 0x65};
constexpr AlbumSettings::Part kBuiltInPartB = {0x0d, 0xf2, 0x96, 0x27, 0x80, 0x56, 0xee, 0xb9,
                                               0xb2, 0x9f, 0xe4, 0x99, 0xbb, 0x53, 0xdc, 0xd2};
constexpr const char* kBuiltInConverterKey = "LumevaAlbumConverterKey-2026-v01";
constexpr const char* kBuiltInConverterIV = "AlbumConvIV-0001";
constexpr const char* kBuiltInTokenKey = "e8164683e3299e122a0ec61b1f474995";

struct AlbumSecretValues {
  AlbumSettings::Part a = kBuiltInPartA;
  AlbumSettings::Part b = kBuiltInPartB;
  std::string key = kBuiltInConverterKey;
  std::string iv = kBuiltInConverterIV;
  std::string tokenKey = kBuiltInTokenKey;
};
AlbumSecretValues s_albumSecrets;
const System::StaticReset s_albumSettingsReset([] { s_albumSecrets = AlbumSecretValues{}; });

std::string DecipherAlbumPart(const AlbumSettings::Part& part) {
  const auto plain = Encrypt::AesEncrypt::Decrypt(part, s_albumSecrets.key, s_albumSecrets.iv);
  return std::string(plain.begin(), plain.end());
}

}  // namespace

const AlbumSettings::Part& AlbumSettings::PasswordPartA() { return s_albumSecrets.a; }
const AlbumSettings::Part& AlbumSettings::PasswordPartB() { return s_albumSecrets.b; }
void AlbumSettings::SetPasswordParts(const Part& a, const Part& b) {
  s_albumSecrets.a = a;
  s_albumSecrets.b = b;
}

const std::string& AlbumSettings::ConverterKey() { return s_albumSecrets.key; }
const std::string& AlbumSettings::ConverterIV() { return s_albumSecrets.iv; }
void AlbumSettings::SetConverterKey(std::string_view key, std::string_view iv) {
  if (key.size() != 32 || iv.size() != 16)
    throw System::ArgumentException("the album converter key must be 32 bytes and its IV 16");
  s_albumSecrets.key = std::string(key);
  s_albumSecrets.iv = std::string(iv);
}

const std::string& AlbumSettings::ContentTokenKey() { return s_albumSecrets.tokenKey; }
void AlbumSettings::SetContentTokenKey(std::string_view key) {
  const bool hex = !key.empty() && key.size() % 2 == 0 &&
                   std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!hex) throw System::ArgumentException("the album content token key must be hexadecimal digits of even length");
  s_albumSecrets.tokenKey = std::string(key);
}

std::string AlbumSettings::CreateKey(std::string_view archiveName) {
  const std::string joined = DecipherAlbumPart(s_albumSecrets.a) + std::string(archiveName) + DecipherAlbumPart(s_albumSecrets.b);
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest);
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * SHA256_DIGEST_LENGTH);
  for (unsigned char byte : digest) {
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0x0F]);
  }
  return out;
}

void AlbumSettings::Restore() { s_albumSecrets = AlbumSecretValues{}; }

}  // namespace Lumeva::Scripts::Album
