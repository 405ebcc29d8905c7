#pragma once
// The entries of the profile's card selection: every owned card, each evolved card also in its
// unevolved look, narrowed to a group tab and a character search and ordered by one of four
// sort types. The sort keys are worked out once per entry (the obtained day as a day number,
// not a date text per comparison), then the entries are ordered stably on them.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/data/model/CardData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"

namespace Lumeva {

// CharaSortType (Obtain, Rare, Favorite, Anime) is the character lists' own.

namespace ProfileCardSelect {

using EntryPtr = std::shared_ptr<Tarsk::CardData>;

// Owned cards in the manager's order, an evolved card preceded by its unevolved look.
std::vector<EntryPtr> MakeEntries(const std::vector<EntryPtr>& owned);
// The entry of that card id in that look, else the first entry; none for no entries.
EntryPtr FindCurrent(const std::vector<EntryPtr>& entries, std::uint32_t cardId, bool evolved);

// The local day of a creation time (cards of one day tie).
std::int64_t ObtainedDay(std::int64_t createdUnixTime);

// The entries of a tab (NONE: every one) and search (empty: every character), by card id
// ascending, then ordered by the sort type's keys; reversed whole for descending order.
// `isFavorite` answers whether a card id is among the saved favourites.
std::vector<EntryPtr> MakeSourceData(const std::vector<EntryPtr>& entries, Tarsk::BAND_CATEGORY tab,
                                     const std::vector<std::uint32_t>& searchList, CharaSortType sortType, bool isAscending,
                                     bool (*isFavorite)(std::uint32_t cardId));

// The sort alone, on entries already narrowed and ordered by card id.
void SortEntries(std::vector<EntryPtr>& entries, CharaSortType sortType, bool (*isFavorite)(std::uint32_t cardId));

}  // namespace ProfileCardSelect
}  // namespace Lumeva
