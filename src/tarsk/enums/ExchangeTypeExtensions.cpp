/*
 * Looks up the display label of an exchange type, using its value as the index.
 */
#include "tarsk/enums/ExchangeTypeExtensions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarsk::ExchangeTypeExtensions {

namespace {
// The order must follow the enumeration: TICKET = 3 reads the fourth label.
constexpr std::array<std::string_view, 4> kLabels = {"指定なし", "フォトシール", "ピック", "チケット"};
}

std::string ToValue(EXCHANGE_TYPE type) {
  auto index = static_cast<std::int32_t>(type);
  if (index < 0 || static_cast<std::size_t>(index) >= kLabels.size()) return {};
  return std::string(kLabels[static_cast<std::size_t>(index)]);
}

}  // namespace Tarsk::ExchangeTypeExtensions
