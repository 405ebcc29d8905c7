#pragma once
// Run-time description of enumerations: the names and values of their members in declaration
// order. One declaration gives an enumeration and its description:
//
//   namespace Tarsk {
//   FENLOW_ENUM(LANGUAGE, int, NONE = 0, JA = 1, EN = 2);
//   }
//
// declares `enum class LANGUAGE : int { NONE = 0, JA = 1, EN = 2 };`. Members may omit their
// value, as in C++. Inside a class body use FENLOW_NESTED_ENUM with the same arguments. An
// enumeration declared elsewhere is described with FENLOW_ENUM_DESCRIBE(Name, A, B, C); in the
// namespace of the enumeration. No trailing comma after the last member.
//
// Fenlow::EnumTraits<E> then gives the table (Count, Names, Values, Name(value)) at compile
// time; Fenlow::EnumUtils builds on it. Up to 1300 members per enumeration.
//
// The description sits here, below the engine, so that the engine's own enumerations and the
// base library's use of them share one table; it keeps the Fenlow names every layer declares
// its enumerations with.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "system/MacroEach.h"

namespace Fenlow {

template <class E, std::size_t N>
struct EnumTable {
  std::array<E, N> Values{};
  std::array<std::string_view, N> Names{};
};

namespace detail {

// `(EnumEntry<E>)E::A = 1` is E::A: lets an entry with an initialiser be used as an expression.
template <class E>
struct EnumEntry {
  E Value;
  constexpr EnumEntry(E value) : Value(value) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  constexpr EnumEntry operator=(const T&) const {  // NOLINT(misc-unconventional-assign-operator)
    return *this;
  }
};

constexpr bool IsEnumNameSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The member name of an entry text such as "A = 1".
constexpr std::string_view EnumEntryName(std::string_view entry) {
  std::size_t b = 0;
  while (b < entry.size() && IsEnumNameSpace(entry[b])) ++b;
  std::size_t e = b;
  while (e < entry.size() && !IsEnumNameSpace(entry[e]) && entry[e] != '=') ++e;
  return entry.substr(b, e - b);
}

// `Local` is an unscoped copy of the enumeration (so initialisers such as `B = A | C` compile
// the same way as in the real one); its values are converted to E.
template <class E, class Local, std::size_t N>
constexpr EnumTable<E, N> MakeEnumTable(const EnumEntry<Local> (&values)[N], const std::string_view (&entries)[N]) {
  EnumTable<E, N> table;
  for (std::size_t i = 0; i < N; ++i) {
    table.Values[i] = static_cast<E>(static_cast<std::underlying_type_t<E>>(values[i].Value));
    table.Names[i] = EnumEntryName(entries[i]);
  }
  return table;
}

}  // namespace detail

// An enumeration with a description (found by argument-dependent lookup).
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires { FenlowDescribeEnum(static_cast<E*>(nullptr)); };

template <class E>
struct EnumTraits;

template <DescribedEnum E>
struct EnumTraits<E> {
  using Underlying = std::underlying_type_t<E>;
  static constexpr auto Table = FenlowDescribeEnum(static_cast<E*>(nullptr));
  static constexpr std::size_t Count = Table.Values.size();
  static constexpr const auto& Values = Table.Values;
  static constexpr const auto& Names = Table.Names;

  // The name of the first member declared with `value`; empty when no member has it.
  static constexpr std::string_view Name(E value) noexcept {
    for (std::size_t i = 0; i < Count; ++i)
      if (Values[i] == value) return Names[i];
    return {};
  }
  static constexpr bool IsDefined(E value) noexcept {
    for (std::size_t i = 0; i < Count; ++i)
      if (Values[i] == value) return true;
    return false;
  }
};

}  // namespace Fenlow

// --- macro machinery ---------------------------------------------------------------------

// FENLOW_DETAIL_FOR_EACH(m, ctx, a, b, ...) expands to m(ctx, a) m(ctx, b) ...
#define FENLOW_DETAIL_FOR_EACH(m, ctx, ...) LUMEVA_EACH(m, ctx, __VA_ARGS__)

#define FENLOW_DETAIL_ENUM_VALUE(Local, entry) ((::Fenlow::detail::EnumEntry<Local>)Local::entry),
#define FENLOW_DETAIL_ENUM_TEXT(Local, entry) #entry,

// Values read from `Source` (the enumeration itself, or its unscoped copy) and converted to Name.
#define FENLOW_DETAIL_ENUM_TABLE(Name, Source, ...)                                                                           \
  constexpr ::Fenlow::detail::EnumEntry<Source> fenlowValues[] = {                                                           \
      FENLOW_DETAIL_FOR_EACH(FENLOW_DETAIL_ENUM_VALUE, Source, __VA_ARGS__)};                                                \
  constexpr std::string_view fenlowEntries[] = {FENLOW_DETAIL_FOR_EACH(FENLOW_DETAIL_ENUM_TEXT, Source, __VA_ARGS__)};       \
  return ::Fenlow::detail::MakeEnumTable<Name>(fenlowValues, fenlowEntries);

// An unscoped copy of the entries lets initialisers such as `B = A | C` compile as in the enum.
#define FENLOW_DETAIL_ENUM_DESCRIPTION_BODY(Name, ...)                               \
  {                                                                                  \
    enum FenlowEnumCopy : std::underlying_type_t<Name> { __VA_ARGS__ };              \
    FENLOW_DETAIL_ENUM_TABLE(Name, FenlowEnumCopy, __VA_ARGS__)                      \
  }

// Describes an enumeration declared elsewhere; use in the enumeration's namespace. The values
// come from the enumeration; entries are its member names.
#define FENLOW_ENUM_DESCRIBE(Name, ...)                                                              \
  [[maybe_unused]] constexpr auto FenlowDescribeEnum(Name*) { FENLOW_DETAIL_ENUM_TABLE(Name, Name, __VA_ARGS__) } \
  static_assert(true, "")

// Declares `enum class Name : Underlying { entries... }` with its description (namespace scope).
#define FENLOW_ENUM(Name, Underlying, ...)                                                                     \
  enum class Name : Underlying { __VA_ARGS__ };                                                                \
  [[maybe_unused]] constexpr auto FenlowDescribeEnum(Name*) FENLOW_DETAIL_ENUM_DESCRIPTION_BODY(Name, __VA_ARGS__) \
  static_assert(true, "")

// The same inside a class body.
#define FENLOW_NESTED_ENUM(Name, Underlying, ...) \
  enum class Name : Underlying { __VA_ARGS__ };       \
  friend constexpr auto FenlowDescribeEnum(Name*) FENLOW_DETAIL_ENUM_DESCRIPTION_BODY(Name, __VA_ARGS__) \
  static_assert(true, "")
