/*
 * Decides which titles a tab of the title list shows, in what order and under which label. The
 * functions keep no state and work on the list they are handed. TitlesOf() filters first and sorts
 * afterwards, returning a new vector that shares the title objects with its input.
 */
#include "lumeva/profile/TitleListRules.h"

#include <algorithm>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"

namespace Lumeva::Scenes::TitleList {

using Tarsk::TITLE_CATEGORY;

std::vector<TITLE_CATEGORY> TitleCategories() {
  return {TITLE_CATEGORY::NORMAL, TITLE_CATEGORY::MEMBER, TITLE_CATEGORY::EVENT, TITLE_CATEGORY::MIGRATION};
}

std::string GetTabName(TITLE_CATEGORY category) {
  switch (category) {
    case TITLE_CATEGORY::NORMAL: return Tarsk::TextMstTable::GetText("TitleList_TitleListTabNormal");
    case TITLE_CATEGORY::MEMBER: return Tarsk::TextMstTable::GetText("TitleList_TitleListTabMember");
    case TITLE_CATEGORY::EVENT: return Tarsk::TextMstTable::GetText("TitleList_TitleListTabEvent");
    case TITLE_CATEGORY::MIGRATION: return Tarsk::TextMstTable::GetText("TitleList_TitleListTabMigration");
  }
  // Reached for a value outside the four cases, which is shown as its number.
  return std::to_string(static_cast<std::int32_t>(category));
}

std::vector<TitlePtr> TitlesOf(const std::vector<TitlePtr>& all, TITLE_CATEGORY category, bool isAscending) {
  std::vector<TitlePtr> list;
  for (const auto& t : all) {
    if (!t || t->TitleId() == 0 || t->TitleCategory() != category) continue;
    const auto row = Tarsk::TitleMstTable::Get(t->TitleId());
    if (!row || !Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
    list.push_back(t);
  }
  std::stable_sort(list.begin(), list.end(), [isAscending](const TitlePtr& a, const TitlePtr& b) {
    // Ascending puts the higher priority first: of priorities 5 and 3, the 5 leads, and with the
    // switch off the 3 does.
    if (a->Priority() != b->Priority()) return isAscending ? a->Priority() > b->Priority() : a->Priority() < b->Priority();
    const auto ra = a->ReleaseDateTime().UnixTime(), rb = b->ReleaseDateTime().UnixTime();
    if (ra != rb) return isAscending ? ra < rb : ra > rb;
    // The id breaks remaining ties the same way in both directions.
    return a->TitleId() < b->TitleId();
  });
  return list;
}

// Looks at the category alone, not at the master row, so it can be true where TitlesOf() returns
// an empty list.
bool HasCategory(const std::vector<TitlePtr>& all, TITLE_CATEGORY category) {
  return std::any_of(all.begin(), all.end(), [category](const TitlePtr& t) { return t && t->TitleCategory() == category; });
}

}  // namespace Lumeva::Scenes::TitleList
