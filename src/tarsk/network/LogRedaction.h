#pragma once
// Answer texts as they may appear in a log line: values of secret keys ("token", keys ending
// in "_token", "payback_code") replaced by "***", and the text cut to a bounded length.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarsk::Network {

inline constexpr std::size_t LogTextLimit = 512;

std::string RedactForLog(std::string_view text, std::size_t limit = LogTextLimit);

}  // namespace Tarsk::Network
