#pragma once
// Display names of card, story and point types: UI texts in the current language.

#include <string>

#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/STORY_TYPE.h"

namespace Tarsk::CardTypeExtensions {
// The type's UI text (heart, diamond, spade, clover); empty for NONE and unknown types.
std::string GetName(CARD_TYPE type);
}  // namespace Tarsk::CardTypeExtensions

namespace Tarsk::StoryTypeExtensions {
// The UI text of the main, sub or event story; empty for NONE and unknown types.
std::string GetName(STORY_TYPE type);
}  // namespace Tarsk::StoryTypeExtensions

namespace Tarsk::PointTypeExtensions {
// The UI text of the coin, seal or live stamp; empty for NONE and unknown types.
std::string GetName(POINT_TYPE type);
}  // namespace Tarsk::PointTypeExtensions
