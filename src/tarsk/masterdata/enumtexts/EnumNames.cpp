/*
 * Maps card, story and point types to UI text ids and fetches the texts. Each GetName holds a
 * fixed list of pairs and hands it to NameOf, which asks TextMstTable anew on each call. No text
 * is kept here, so a name follows a change of language.
 */
#include "tarsk/masterdata/enumtexts/EnumNames.h"

#include <string_view>
#include <utility>

#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

namespace {

template <class E>
using TextIds = std::pair<E, std::string_view>;

// The UI text of the id listed for `type`; empty when none is listed.
template <class E, std::size_t N>
std::string NameOf(E type, const TextIds<E> (&ids)[N]) {
  for (const auto& [value, textId] : ids)
    if (value == type) return TextMstTable::GetText(textId);
  // Returns without asking the table, so a row with an empty id cannot lend its text to an
  // unlisted type.
  return {};
}

}  // namespace

std::string CardTypeExtensions::GetName(CARD_TYPE type) {
  // The text ids name card suits, not the enumerators: SMILE is the heart, PURE the diamond.
  static constexpr TextIds<CARD_TYPE> kIds[] = {{CARD_TYPE::SMILE, "Common_TypeHeart"},
                                                {CARD_TYPE::PURE, "Common_TypeDiamond"},
                                                {CARD_TYPE::COOL, "Common_TypeSpade"},
                                                {CARD_TYPE::SKILL, "Common_TypeClover"}};
  return NameOf(type, kIds);
}

std::string StoryTypeExtensions::GetName(STORY_TYPE type) {
  static constexpr TextIds<STORY_TYPE> kIds[] = {{STORY_TYPE::MAIN, "Common_MainStory"},
                                                 {STORY_TYPE::SUB, "Common_SubStory"},
                                                 {STORY_TYPE::EVENT, "Common_EventStory"}};
  return NameOf(type, kIds);
}

std::string PointTypeExtensions::GetName(POINT_TYPE type) {
  static constexpr TextIds<POINT_TYPE> kIds[] = {{POINT_TYPE::COIN, "Common_Point_Coin"},
                                                 {POINT_TYPE::SEAL, "Common_Point_Seal"},
                                                 {POINT_TYPE::LIVE_STAMP, "Common_Point_LiveStamp"}};
  return NameOf(type, kIds);
}

}  // namespace Tarsk
