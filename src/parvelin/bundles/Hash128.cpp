/*
 * Converts a hash between its two 64-bit halves and 32 digits of text, and computes one from
 * bytes. In both directions the high half comes first, so text made by ToString parses back to the
 * same value.
 */
#include "parvelin/bundles/Hash128.h"

#include <openssl/evp.h>

#include <cstdio>

namespace Parvelin::Bundles {

std::string Hash128::ToString() const {
  // 32 digits and the terminator. Padding each half to 16 keeps leading zeros, without which Parse
  // would refuse the length.
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                static_cast<unsigned long long>(low));
  return text;
}

Hash128 Hash128::Parse(std::string_view text) {
  if (text.size() != 32) return {};
  Hash128 hash;
  for (std::size_t i = 0; i < 32; ++i) {
    const char c = text[i];
    unsigned digit = 0;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else return {};
    // Digits 0 to 15 fill the high half and 16 to 31 the low one, so a text of 31 zeros and a 1
    // gives high 0, low 1.
    auto& half = i < 16 ? hash.high : hash.low;
    half = (half << 4) | digit;
  }
  return hash;
}

Hash128 Hash128::Compute(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  Hash128 hash;
  for (int i = 0; i < 8; ++i) hash.high = (hash.high << 8) | digest[i];
  for (int i = 8; i < 16; ++i) hash.low = (hash.low << 8) | digest[i];
  return hash;
}

}  // namespace Parvelin::Bundles
