/*
 * Reads typed values out of a record's parameter list. The typed getters reach a column through
 * GetParam, so an index outside the list gives null or no value instead of a bad access. A text is
 * then parsed, while a stored number goes through NumberAs, which refuses values an integer target
 * cannot hold exactly.
 */
#include "lumeva/adventure/CommandData.h"

#include <cmath>
#include <limits>

#include "fenlow/text/StringExtensions.h"

namespace Tarsk::Scenes::Adventure {

namespace {

// The parameter must not hold a text, or std::get<double> throws, which is why the callers test
// for a string first. Read as std::int32_t, 3.0 gives 3, while 3.5, NaN and 3000000000 give no
// value.
template <class T>
std::optional<T> NumberAs(const CommandParam& param) {
  if (const auto* i = std::get_if<std::int64_t>(&param)) {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(*i);
    } else {
      // Refuses instead of wrapping: -1 read as std::uint32_t gives no value, not 4294967295.
      if (*i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          *i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return std::nullopt;
      return static_cast<T>(*i);
    }
  }
  const double d = std::get<double>(param);
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(d);
  } else {
    // These checks must come before the cast, because converting a double that does not fit the
    // integer type is undefined behaviour.
    if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max()))
      return std::nullopt;
    return static_cast<T>(d);
  }
}

}  // namespace

const CommandParam* NormalCommandData::GetParam(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_params.size()) return nullptr;
  // Points into the record's own vector, so the pointer must not outlive the record.
  return &m_params[static_cast<std::size_t>(index)];
}

const std::string* NormalCommandData::GetStrParam(std::int32_t index) const {
  const CommandParam* p = GetParam(index);
  return p == nullptr ? nullptr : std::get_if<std::string>(p);
}

std::optional<std::int32_t> NormalCommandData::GetIntParam(std::int32_t index) const {
  const CommandParam* p = GetParam(index);
  if (p == nullptr) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(p)) return Fenlow::StringExtensions::ToIntOrNull(*text);
  return NumberAs<std::int32_t>(*p);
}

std::optional<std::uint32_t> NormalCommandData::GetUintParam(std::int32_t index) const {
  const CommandParam* p = GetParam(index);
  if (p == nullptr) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(p)) return Fenlow::StringExtensions::ToUIntOrNull(*text);
  return NumberAs<std::uint32_t>(*p);
}

std::optional<float> NormalCommandData::GetFloatParam(std::int32_t index) const {
  const CommandParam* p = GetParam(index);
  if (p == nullptr) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(p)) return Fenlow::StringExtensions::ToFloatOrNull(*text);
  return NumberAs<float>(*p);
}

bool NormalCommandData::IsParam(std::int32_t index, std::string_view word) const {
  const std::string* text = GetStrParam(index);
  return text != nullptr && *text == word;
}

std::string NormalCommandData::ToString() const {
  std::string out(Fenlow::EnumTraits<::Tarsk::Scenes::Adventure::CommandType>::Name(CommandType()));
  // An empty name is replaced by the type's number, so a nameless type 99 with parameters a and b
  // prints as "99:a,b".
  if (out.empty()) out = std::to_string(static_cast<std::int32_t>(CommandType()));
  out += ':';
  for (std::size_t i = 0; i < m_params.size(); ++i) {
    if (i > 0) out += ',';
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out += v;
          else out += Fenlow::ToText(v);
        },
        m_params[i]);
  }
  return out;
}

}  // namespace Tarsk::Scenes::Adventure
