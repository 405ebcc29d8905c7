#pragma once
// The one amount format of the screens: "{0:#,0}" (whole number, halves away from zero,
// digits grouped by three with ",").

#include <cstdint>
#include <string>

namespace Lumeva::LumevaFormatExtensions {

std::string ToCommaString(std::int32_t v);
std::string ToCommaString(std::uint32_t v);
std::string ToCommaString(std::int64_t v);
std::string ToCommaString(float v);
std::string ToCommaString(double v);

// Appends the same text to `out` (no allocation once `out` has room).
void AppendCommaString(std::string& out, std::int64_t v);

}  // namespace Lumeva::LumevaFormatExtensions
