#pragma once
// Composite formatting with .NET semantics: "{index[,alignment][:format]}", "{{" and "}}" for
// literal braces. Numbers take the standard formats D, X, N, F, G, P, E, C, R (a letter and up
// to two digits of precision) and custom formats ("#,0", "0.00", "#", "0%", "0.0E+00",
// sections split by ";"). Formatted in FormatProvider::Current() unless a provider is given;
// no client code passes a provider of its own (the plain forms hand the current one to the
// provider forms; only tests call those directly).
//
//   Fenlow::StringExtensions::AsFormat("{0:D2}:{1,-5}|", 7, "ab")   -> "07:ab   |"
//
// Arguments: integers, floating point, bool, char/char16_t, texts, nullptr (empty text),
// std::optional<T> (empty: empty text), enums (the member's name for described enums, see
// system/EnumTraits.h; the number otherwise), and any T with a member
// ToString(std::string_view format, const FormatProvider&), ToString(std::string_view format)
// or ToString(), also through T* and std::shared_ptr<T> (null: empty text).
//
// A malformed format (unescaped brace, missing or bad index, bad alignment, unclosed item), an
// index beyond the arguments or an invalid number format throws System::FormatException.
// Alignment counts UTF-16 units. FormatArg refers to its argument without copying it: build
// arguments for one call only.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "system/EnumTraits.h"
#include "fenlow/text/FormatProvider.h"

namespace Fenlow {

template <class T>
concept FormattableWithProvider = requires(const T& t, std::string_view f, const FormatProvider& p) {
  { t.ToString(f, p) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept FormattableWithFormat = requires(const T& t, std::string_view f) {
  { t.ToString(f) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept FormattableObject = FormattableWithProvider<T> || FormattableWithFormat<T> || requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string_view>;
};

// One type-erased argument of a composite format; no allocation.
class FormatArg {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Double, Float, Text, InlineText, Enum, Object };
  using ObjectFormatter = void (*)(std::string& out, const void* object, std::string_view format, const FormatProvider& provider);
  using EnumNamer = std::string_view (*)(std::uint64_t bits);

  constexpr FormatArg() noexcept : m_Kind(Kind::Null) {}
  constexpr FormatArg(std::nullptr_t) noexcept : m_Kind(Kind::Null) {}  // NOLINT(google-explicit-constructor)

  template <class T>
    requires std::same_as<T, bool>
  constexpr FormatArg(T value) noexcept : m_Kind(Kind::Bool) {  // NOLINT(google-explicit-constructor)
    m_Int = value ? 1 : 0;
  }
  constexpr FormatArg(char value) noexcept : m_Kind(Kind::InlineText) {  // NOLINT(google-explicit-constructor)
    m_Inline.bytes[0] = value;
    m_Inline.size = 1;
  }
  FormatArg(char16_t value) noexcept;  // NOLINT(google-explicit-constructor)

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
             !std::same_as<T, wchar_t> && !std::same_as<T, char8_t>)
  constexpr FormatArg(T value) noexcept  // NOLINT(google-explicit-constructor)
      : m_Kind(std::is_signed_v<T> ? Kind::Int : Kind::UInt), m_Bits(static_cast<std::uint8_t>(sizeof(T) * 8)) {
    if constexpr (std::is_signed_v<T>) m_Int = value;
    else m_UInt = value;
  }
  constexpr FormatArg(float value) noexcept : m_Kind(Kind::Float) { m_Double = value; }  // NOLINT(google-explicit-constructor)
  constexpr FormatArg(double value) noexcept : m_Kind(Kind::Double) { m_Double = value; }  // NOLINT(google-explicit-constructor)
  constexpr FormatArg(long double value) noexcept : m_Kind(Kind::Double) {  // NOLINT(google-explicit-constructor)
    m_Double = static_cast<double>(value);
  }

  constexpr FormatArg(std::string_view value) noexcept : m_Kind(Kind::Text) {  // NOLINT(google-explicit-constructor)
    m_Text = {value.data(), value.size()};
  }
  FormatArg(const std::string& value) noexcept : FormatArg(std::string_view(value)) {}  // NOLINT(google-explicit-constructor)
  constexpr FormatArg(const char* value) noexcept  // NOLINT(google-explicit-constructor)
      : FormatArg(value == nullptr ? FormatArg() : FormatArg(std::string_view(value))) {}

  template <class E>
    requires std::is_enum_v<E>
  constexpr FormatArg(E value) noexcept {  // NOLINT(google-explicit-constructor)
    using U = std::underlying_type_t<E>;
    if constexpr (DescribedEnum<E>) {
      m_Kind = Kind::Enum;
      m_Enum = {static_cast<std::uint64_t>(static_cast<U>(value)), &EnumName<E>};
      m_Bits = static_cast<std::uint8_t>(sizeof(U) * 8);
      m_EnumSigned = std::is_signed_v<U>;
    } else {
      *this = FormatArg(static_cast<U>(value));
    }
  }

  template <class T>
    requires FormattableObject<T>
  FormatArg(const T& value) noexcept : m_Kind(Kind::Object) {  // NOLINT(google-explicit-constructor)
    m_Object = {&value, &FormatObject<T>};
  }
  template <class T>
    requires FormattableObject<T>
  FormatArg(const T* value) noexcept : m_Kind(Kind::Null) {  // NOLINT(google-explicit-constructor)
    if (value != nullptr) *this = FormatArg(*value);
  }
  template <class T>
    requires FormattableObject<T>
  FormatArg(T* value) noexcept : FormatArg(static_cast<const T*>(value)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
    requires FormattableObject<T>
  FormatArg(const std::shared_ptr<T>& value) noexcept : FormatArg(static_cast<const T*>(value.get())) {}  // NOLINT

  template <class T>
  FormatArg(const std::optional<T>& value) noexcept  // NOLINT(google-explicit-constructor)
      : FormatArg(value.has_value() ? FormatArg(*value) : FormatArg()) {}

  Kind GetKind() const noexcept { return m_Kind; }
  bool IsNull() const noexcept { return m_Kind == Kind::Null; }

  // Appends the argument's text for one format item.
  void AppendTo(std::string& out, std::string_view format, const FormatProvider& provider) const;
  std::string ToString(std::string_view format = {}) const;
  std::string ToString(std::string_view format, const FormatProvider& provider) const;

 private:
  template <class E>
  static std::string_view EnumName(std::uint64_t bits) noexcept {
    return EnumTraits<E>::Name(static_cast<E>(static_cast<std::underlying_type_t<E>>(bits)));
  }
  template <class T>
  static void FormatObject(std::string& out, const void* object, std::string_view format, const FormatProvider& provider) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (FormattableWithProvider<T>) out.append(std::string_view(value.ToString(format, provider)));
    else if constexpr (FormattableWithFormat<T>) out.append(std::string_view(value.ToString(format)));
    else out.append(std::string_view(value.ToString()));
  }

  struct TextRef {
    const char* data;
    std::size_t size;
  };
  struct InlineText {
    char bytes[4];
    std::uint8_t size;
  };
  struct ObjectRef {
    const void* object;
    ObjectFormatter format;
  };
  struct EnumRef {
    std::uint64_t bits;
    EnumNamer namer;
  };

  union {
    std::int64_t m_Int;
    std::uint64_t m_UInt;
    double m_Double;
    TextRef m_Text;
    InlineText m_Inline;
    ObjectRef m_Object;
    EnumRef m_Enum{};
  };
  Kind m_Kind = Kind::Null;
  std::uint8_t m_Bits = 0;
  bool m_EnumSigned = false;
};

// Core of every composite-format member: appends the formatted text to `out`.
void AppendCompositeFormat(std::string& out, const FormatProvider& provider, std::string_view format, std::span<const FormatArg> args);

// The text conversion of one value (empty for null), with an optional format.
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
  return FormatArg(value).ToString(format);
}

// Arguments from a range of values, for the list forms of AsFormat:
//   AsFormat(message, FormatArgs(parameters))   // parameters: std::vector<std::string>
// The values must outlive the use of the result.
template <class Range>
std::vector<FormatArg> FormatArgs(const Range& values) {
  std::vector<FormatArg> args;
  for (const auto& value : values) args.emplace_back(value);
  return args;
}

namespace StringExtensions {

std::string AsFormat(std::string_view format, std::span<const FormatArg> args);
std::string AsFormat(const FormatProvider& provider, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
  requires(!(sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::span<const FormatArg>> && ...)))
std::string AsFormat(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return AsFormat(format, std::span<const FormatArg>(list));
}

template <class... Args>
  requires(!(sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::span<const FormatArg>> && ...)))
std::string AsFormat(const FormatProvider& provider, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return AsFormat(provider, format, std::span<const FormatArg>(list));
}

}  // namespace StringExtensions

}  // namespace Fenlow
