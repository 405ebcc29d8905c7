/*
 * Turns amounts into display text by comparing them with limits read from the constants table on
 * each call. The adapt functions decide on overflow first, then hand Format either the limit or
 * the real amount. Rarity names come from the text table.
 */
#include "tarsk/data/model/OverflowUtils.h"

#include "fenlow/general/EnumUtils.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/text/LumevaFormatExtensions.h"

namespace Tarsk {
namespace {

// The plus is appended after the digits are formatted, so it does not take part in the comma
// grouping.
std::string Format(std::int64_t shown, bool overflow, bool comma) {
  std::string text = comma ? Lumeva::LumevaFormatExtensions::ToCommaString(shown) : std::to_string(shown);
  if (overflow) text += '+';
  return text;
}

}  // namespace

namespace OverflowUtils {

// The comparison is strict: with a limit of 1000, an amount of 1000 is shown as it is and 1001
// becomes "1000+".
bool IsOverflow_Gem(std::int64_t value) { return value > static_cast<std::int64_t>(ConstMstTable::GetUInt(ConstId::MAX_GEM, 0)); }

bool IsOverflow_Coin(std::int32_t value) {
  return static_cast<std::int64_t>(value) > static_cast<std::int64_t>(ConstMstTable::GetUInt(ConstId::MAX_COIN, 0));
}

std::string AdaptOverflowFormat_Gem(std::int64_t value, bool comma) {
  const bool overflow = IsOverflow_Gem(value);
  return Format(overflow ? static_cast<std::int64_t>(ConstMstTable::GetUInt(ConstId::MAX_GEM, 0)) : value, overflow, comma);
}

std::string AdaptOverflowFormat_Coin(std::int32_t value, bool comma) {
  const bool overflow = IsOverflow_Coin(value);
  return Format(overflow ? ConstMstTable::GetInt(ConstId::MAX_COIN, 0) : value, overflow, comma);
}

}  // namespace OverflowUtils

namespace RarityUtils {

std::string GetNameText(RARITY rarity) {
  switch (rarity) {
    case RARITY::R: return TextMstTable::GetText(TextId::Common_Rare2);
    case RARITY::SR: return TextMstTable::GetText(TextId::Common_Rare3);
    case RARITY::UR: return TextMstTable::GetText(TextId::Common_Rare4);
    default: return Fenlow::EnumUtils::ToString(rarity);
  }
}

}  // namespace RarityUtils
}  // namespace Tarsk
