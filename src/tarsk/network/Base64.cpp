/*
 * Turns bytes into padded Base64 text and back through OpenSSL's block calls, with extra checks on
 * length, padding and blanks. Both directions size the buffer before OpenSSL fills it, and Decode
 * then cuts off the bytes that the padding stood for.
 */
#include "tarsk/network/Base64.h"

#include <openssl/evp.h>

#include <climits>

#include "system/Exceptions.h"

namespace Tarsk::Network::Base64 {
namespace {

[[noreturn]] void Bad() {
  throw System::FormatException(
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
      "characters, or an illegal character among the padding characters.");
}

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.resize(4 * ((bytes.size() + 2) / 3));
  if (bytes.empty()) return out;
  // Keeps the encoded length within int: INT_MAX / 4 * 3 bytes become 2147483644 characters.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) throw System::ArgumentOutOfRangeException("Input too long.");
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
  if (text.size() % 4 != 0) Bad();
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw System::ArgumentOutOfRangeException("Input too long.");
  if (text.empty()) return {};
  // Padding only at the end, at most two; OpenSSL refuses any other character outside the
  // alphabet but skips blanks at either end, which are refused here.
  const std::size_t padAt = text.find('=');
  const std::size_t padding = padAt == std::string_view::npos ? 0 : text.size() - padAt;
  // Everything from the first '=' counts as padding, so "ab=c" has two and fails on its last
  // character.
  if (padding > 2 || (padding == 2 && text.back() != '=')) Bad();
  if (!IsAlphabet(text.front()) || (padding == 0 && !IsAlphabet(text.back()))) Bad();
  std::vector<std::uint8_t> out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) Bad();
  // OpenSSL counts three bytes per group of four, padding included: "TQ==" gives n = 3, less 2
  // leaves one byte.
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace Tarsk::Network::Base64
