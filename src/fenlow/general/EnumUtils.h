#pragma once
// Enumeration utilities over described enumerations (see EnumTraits.h).
//
// CreateValueList and FetchCount have no client caller yet (client code names the values it
// needs); only tests reach them.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "system/EnumTraits.h"

namespace Fenlow {

namespace detail {
// Text without surrounding Unicode white space.
std::string_view TrimWhiteSpace(std::string_view text) noexcept;
// Ordinal comparison, optionally ignoring ASCII letter case.
bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase) noexcept;
// A decimal integer with optional sign: signed values as int64, unsigned as uint64 bit pattern.
bool ParseEnumNumber(std::string_view text, bool isSigned, std::int64_t min, std::uint64_t max, std::uint64_t& out) noexcept;
}  // namespace detail

class EnumUtils {
 public:
  // Every member of E in ascending order of value read as an unsigned number (so negative
  // values come last); members sharing a value each appear, in declaration order.
  template <DescribedEnum E>
  static std::vector<E> CreateValueList() {
    using Traits = EnumTraits<E>;
    using U = std::make_unsigned_t<typename Traits::Underlying>;
    std::vector<E> list(Traits::Values.begin(), Traits::Values.end());
    std::stable_sort(list.begin(), list.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return list;
  }

  template <DescribedEnum E>
  static constexpr int FetchCount() noexcept {
    return static_cast<int>(EnumTraits<E>::Count);
  }

  // The standard enumeration parse: surrounding white space ignored; a text starting with a
  // digit, "+" or "-" is a decimal number of the underlying type (any value in range);
  // otherwise a list of member names separated by "," whose values are or-ed together.
  // Empty or white-space text, an unknown name or an out-of-range number fail.
  template <DescribedEnum E>
  static std::optional<E> TryParse(std::string_view value, bool ignoreCase = true) noexcept {
    using Traits = EnumTraits<E>;
    using Under = typename Traits::Underlying;
    using U = std::make_unsigned_t<Under>;
    std::string_view text = detail::TrimWhiteSpace(value);
    if (text.empty()) return std::nullopt;
    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
      std::uint64_t bits = 0;
      if (!detail::ParseEnumNumber(text, std::is_signed_v<Under>, static_cast<std::int64_t>(std::numeric_limits<Under>::min()),
                                   static_cast<std::uint64_t>(std::numeric_limits<Under>::max()), bits))
        return std::nullopt;
      return static_cast<E>(static_cast<Under>(bits));
    }
    U result = 0;
    while (true) {
      std::size_t comma = text.find(',');
      std::string_view name = detail::TrimWhiteSpace(text.substr(0, comma));
      bool found = false;
      for (std::size_t i = 0; i < Traits::Count; ++i) {
        if (detail::EnumNameEquals(Traits::Names[i], name, ignoreCase)) {
          result = static_cast<U>(result | static_cast<U>(Traits::Values[i]));
          found = true;
          break;
        }
      }
      if (!found) return std::nullopt;
      if (comma == std::string_view::npos) break;
      text = text.substr(comma + 1);
    }
    return static_cast<E>(result);
  }

  template <DescribedEnum E>
  static E ParseOrDefault(std::string_view value, bool ignoreCase, E defaultValue) noexcept {
    return TryParse<E>(value, ignoreCase).value_or(defaultValue);
  }
  template <DescribedEnum E>
  static E ParseOrDefault(std::string_view value, E defaultValue) noexcept {
    return ParseOrDefault<E>(value, true, defaultValue);
  }

  // The name of the first member declared with `value`; empty when there is none.
  template <DescribedEnum E>
  static constexpr std::string_view GetName(E value) noexcept {
    return EnumTraits<E>::Name(value);
  }
  template <DescribedEnum E>
  static constexpr bool IsDefined(E value) noexcept {
    return EnumTraits<E>::IsDefined(value);
  }
  // The member's name, or the decimal number when no member has the value.
  template <DescribedEnum E>
  static std::string ToString(E value) {
    std::string_view name = GetName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
};

}  // namespace Fenlow
