#pragma once
// A text argument that may be null (C#'s string reference). Converts implicitly from every
// text type: std::string_view, std::string, const char* (nullptr: null), const std::string*
// (nullptr: null), std::optional<std::string> and std::optional<std::string_view> (empty:
// null), and nullptr. Refers to the caller's text without copying it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Fenlow {

class NullableText {
 public:
  constexpr NullableText() noexcept = default;
  constexpr NullableText(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  constexpr NullableText(std::string_view text) noexcept : m_Text(text), m_HasValue(true) {}  // NOLINT
  NullableText(const std::string& text) noexcept : m_Text(text), m_HasValue(true) {}  // NOLINT
  constexpr NullableText(const char* text) noexcept  // NOLINT(google-explicit-constructor)
      : m_Text(text != nullptr ? std::string_view(text) : std::string_view()), m_HasValue(text != nullptr) {}
  NullableText(const std::string* text) noexcept  // NOLINT(google-explicit-constructor)
      : m_Text(text != nullptr ? std::string_view(*text) : std::string_view()), m_HasValue(text != nullptr) {}
  NullableText(const std::optional<std::string>& text) noexcept  // NOLINT(google-explicit-constructor)
      : m_Text(text ? std::string_view(*text) : std::string_view()), m_HasValue(text.has_value()) {}
  constexpr NullableText(const std::optional<std::string_view>& text) noexcept  // NOLINT(google-explicit-constructor)
      : m_Text(text ? *text : std::string_view()), m_HasValue(text.has_value()) {}

  constexpr bool IsNull() const noexcept { return !m_HasValue; }
  // The text; empty when null.
  constexpr std::string_view Value() const noexcept { return m_Text; }

 private:
  std::string_view m_Text;
  bool m_HasValue = false;
};

}  // namespace Fenlow
