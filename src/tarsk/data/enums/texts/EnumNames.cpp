/*
 * Maps card, story and point type values to display text. A switch in each GetName picks a text
 * id, and one file-local helper turns that id into text through TextMstTable. A value with no case
 * keeps the default-constructed id and comes back as an empty string.
 */
#include "tarsk/data/enums/texts/EnumNames.h"

#include <string_view>

#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

namespace {
// Testing the id first means an unmapped type never reaches the table: COOL looks up
// "Common_TypeSpade", while a value from the default branch returns without a lookup.
std::string TextOrEmpty(std::string_view textId) { return textId.empty() ? std::string() : TextMstTable::GetText(textId); }
}  // namespace

std::string CardTypeExtensions::GetName(CARD_TYPE type) {
  std::string_view id;
  switch (type) {
    case CARD_TYPE::SMILE: id = "Common_TypeHeart"; break;
    case CARD_TYPE::PURE: id = "Common_TypeDiamond"; break;
    case CARD_TYPE::COOL: id = "Common_TypeSpade"; break;
    case CARD_TYPE::SKILL: id = "Common_TypeClover"; break;
    default: break;
  }
  return TextOrEmpty(id);
}

std::string StoryTypeExtensions::GetName(STORY_TYPE type) {
  std::string_view id;
  switch (type) {
    case STORY_TYPE::MAIN: id = "Common_MainStory"; break;
    case STORY_TYPE::SUB: id = "Common_SubStory"; break;
    case STORY_TYPE::EVENT: id = "Common_EventStory"; break;
    default: break;
  }
  return TextOrEmpty(id);
}

std::string PointTypeExtensions::GetName(POINT_TYPE type) {
  std::string_view id;
  switch (type) {
    case POINT_TYPE::COIN: id = "Common_Point_Coin"; break;
    case POINT_TYPE::SEAL: id = "Common_Point_Seal"; break;
    case POINT_TYPE::LIVE_STAMP: id = "Common_Point_LiveStamp"; break;
    default: break;
  }
  return TextOrEmpty(id);
}

}  // namespace Tarsk
