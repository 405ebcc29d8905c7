#pragma once
// Texts of point types.

#include <string>

#include "tarsk/enums/POINT_TYPE.h"

namespace Tarsk::PointTypeExtensions {

// The currency icon's sprite name; empty for NONE and unknown types.
std::string GetIconSpriteName(POINT_TYPE type);

}  // namespace Tarsk::PointTypeExtensions
