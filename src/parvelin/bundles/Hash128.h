#pragma once
// A 128-bit version hash with its 32-digit text form (lower-case hexadecimal, most
// significant digit first). The zero hash is invalid.

#include <cstdint>
#include <string>
#include <string_view>

namespace Parvelin::Bundles {

struct Hash128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  bool isValid() const { return high != 0 || low != 0; }
  std::string ToString() const;
  // 32 hexadecimal digits (either case); anything else gives the invalid (zero) hash.
  static Hash128 Parse(std::string_view text);
  // The MD5 of the bytes as a hash.
  static Hash128 Compute(std::string_view bytes);

  friend bool operator==(const Hash128&, const Hash128&) = default;
  friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

}  // namespace Parvelin::Bundles
