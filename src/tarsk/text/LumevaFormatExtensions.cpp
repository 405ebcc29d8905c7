/*
 * Turns numbers into comma-grouped text by passing them all through one composite format, so every
 * overload rounds and groups alike.
 */
#include "tarsk/text/LumevaFormatExtensions.h"

#include <array>

#include "fenlow/text/Format.h"

namespace Lumeva::LumevaFormatExtensions {

namespace {
constexpr const char* kCommaFormat = "{0:#,0}";

template <class T>
std::string Format(T v) {
  return Fenlow::StringExtensions::AsFormat(kCommaFormat, v);
}
}  // namespace

std::string ToCommaString(std::int32_t v) { return Format(v); }
std::string ToCommaString(std::uint32_t v) { return Format(v); }
std::string ToCommaString(std::int64_t v) { return Format(v); }
std::string ToCommaString(float v) { return Format(v); }
std::string ToCommaString(double v) { return Format(v); }

// Writes straight into the caller's buffer after its existing content, using the same format
// constant so that both routes give equal text.
void AppendCommaString(std::string& out, std::int64_t v) {
  const std::array<Fenlow::FormatArg, 1> args{Fenlow::FormatArg(v)};
  Fenlow::AppendCompositeFormat(out, Fenlow::FormatProvider::Current(), kCommaFormat, args);
}

}  // namespace Lumeva::LumevaFormatExtensions
