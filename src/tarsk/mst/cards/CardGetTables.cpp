/*
 * Turns the category and value of a CardGetMst row into display texts. GetCategoryString picks a
 * label by category alone, while GetCardGetDetailText sends the categories with a source through
 * SourceDetail, which asks FindSourceName for a name and puts it into a format text. The names
 * come from lookups in the shared array s_SourceNames, which SetSourceNameLookup fills, so a
 * lookup must be set before a detail text can name its source.
 */
#include <array>

#include "system/Statics.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardCollectionRewardMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CardGetMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CardCollectionRewardMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardGetMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CardCollectionRewardMst);

namespace Tarsk {
namespace {

// Lookups by category value (GACHA 1 to STORY 5; LOGIN_BONUS stays unset).
std::array<CardGetMstTable::SourceNameLookup, 6> s_SourceNames;
// Unsets the lookups at a static reset, so that none set earlier stays in use.
System::StaticReset s_cardGetTablesReset([] { s_SourceNames.fill(nullptr); });

// Also guards the array index: the four accepted categories lie within its six slots, while a
// value such as 99 would run past the end.
bool NamesSource(GET_CATEGORY category) {
  return category == GET_CATEGORY::GACHA || category == GET_CATEGORY::EVENT || category == GET_CATEGORY::EXCHANGE ||
         category == GET_CATEGORY::STORY;
}

// The detail text of a category with a source: its format with the source's name, empty
// when the source row is missing.
std::string SourceDetail(std::string_view textId, GET_CATEGORY category, std::uint32_t value) {
  auto name = CardGetMstTable::FindSourceName(category, value);
  // Returns before the format text is fetched, so no sentence appears with a gap where the name
  // belongs.
  if (!name) return {};
  // With the format "From {0}" and the name "Winter Gacha" this gives "From Winter Gacha".
  return TextMstTable::GetText(textId, *name);
}

}  // namespace

void CardGetMstTable::SetSourceNameLookup(GET_CATEGORY category, SourceNameLookup lookup) {
  // A later call replaces the earlier lookup, and a null one unsets the category.
  if (NamesSource(category)) s_SourceNames[static_cast<std::size_t>(category)] = std::move(lookup);
}

std::optional<std::string> CardGetMstTable::FindSourceName(GET_CATEGORY category, std::uint32_t id) {
  if (!NamesSource(category)) return std::nullopt;
  const SourceNameLookup& lookup = s_SourceNames[static_cast<std::size_t>(category)];
  if (!lookup) return std::nullopt;
  return lookup.Invoke(id);
}

std::string CardGetMst::GetCategoryString() const {
  switch (_getCategory) {
    case GET_CATEGORY::GACHA:
      return TextMstTable::GetText(TextId::CardDetail_CardGetCategoryGacha);
    case GET_CATEGORY::EVENT:
      return TextMstTable::GetText(TextId::CardDetail_CardGetCategoryEvent);
    case GET_CATEGORY::EXCHANGE:
      return TextMstTable::GetText(TextId::CardDetail_CardGetCategoryExchange);
    case GET_CATEGORY::STORY:
      return TextMstTable::GetText(TextId::CardDetail_CardGetCategoryStory);
    case GET_CATEGORY::MISSION:
      return TextMstTable::GetText(TextId::CardDetail_CardGetCategoryMission);
    default:
      return {};
  }
}

std::string CardGetMst::GetCardGetDetailText() const {
  switch (_getCategory) {
    case GET_CATEGORY::GACHA:
      return SourceDetail(TextId::CardDetail_CardGetDetailGacha, _getCategory, _value);
    case GET_CATEGORY::EVENT:
      return SourceDetail(TextId::CardDetail_CardGetDetailEvent, _getCategory, _value);
    case GET_CATEGORY::EXCHANGE:
      return SourceDetail(TextId::CardDetail_CardGetDetailExchange, _getCategory, _value);
    case GET_CATEGORY::STORY:
      return SourceDetail(TextId::CardDetail_CardGetDetailStory, _getCategory, _value);
    case GET_CATEGORY::MISSION:
      // A mission has no source to name, so _value is not read.
      return TextMstTable::GetText(TextId::CardDetail_CardGetDetailMission);
    default:
      return {};
  }
}

}  // namespace Tarsk
