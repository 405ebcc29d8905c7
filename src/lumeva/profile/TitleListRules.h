#pragma once
// The title list's rules: the category tabs, the titles of one category that are released,
// in the order of the order switch, and the marks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/data/model/UserData.h"
#include "tarsk/enums/TITLE_CATEGORY.h"

namespace Lumeva::Scenes::TitleList {

using TitlePtr = std::shared_ptr<const Tarsk::TitleData>;

// The tab order: the categories by value.
std::vector<Tarsk::TITLE_CATEGORY> TitleCategories();
// The tab label of a category (the member's name for a category without a label).
std::string GetTabName(Tarsk::TITLE_CATEGORY category);
// Titles of the category whose master row is released; with `isAscending` by priority
// descending, release time ascending, id ascending; otherwise priority ascending, release
// time descending, id ascending.
std::vector<TitlePtr> TitlesOf(const std::vector<TitlePtr>& all, Tarsk::TITLE_CATEGORY category, bool isAscending);
// Whether any title of the list has that category.
bool HasCategory(const std::vector<TitlePtr>& all, Tarsk::TITLE_CATEGORY category);

}  // namespace Lumeva::Scenes::TitleList
