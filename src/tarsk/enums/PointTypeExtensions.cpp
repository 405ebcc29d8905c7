/*
 * Maps point types to icon sprite names through a single switch, with no state or lookup table.
 */
#include "tarsk/enums/PointTypeExtensions.h"

namespace Tarsk::PointTypeExtensions {

std::string GetIconSpriteName(POINT_TYPE type) {
  switch (type) {
    case POINT_TYPE::COIN:
      return "currency_point_coin";
    case POINT_TYPE::SEAL:
      return "currency_point_seal";
    case POINT_TYPE::LIVE_STAMP:
      return "currency_point_live_stamp";
    // A type added to POINT_TYPE without its own case still compiles and lands here, giving an
    // empty name.
    default:
      return {};
  }
}

}  // namespace Tarsk::PointTypeExtensions
