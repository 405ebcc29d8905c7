/*
 * Holds the music library's sort order, search text and filters, and writes the first two to its
 * save file. The constructor resets all three, and the filter reset reads the group master table,
 * so that table must be loaded before an object is built. Reading a file then replaces only the
 * stored fields and leaves the filters switched on.
 */
#include "tarsk/data/save/MusicLibrarySaveData.h"

#include "tarsk/data/save/SaveSection.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Tarsk::Data::SaveData {

namespace {
// Availability is checked at each call, so a group whose release label opens later is visited by
// the next call without any change here.
template <class F>
void ForEachAvailableGroup(BAND_CATEGORY category, F&& visit) {
  for (const auto& row : GroupMstTable::Items())
    if (row->Category() == category && IGameMstExtensions::IsAvailable(*row)) visit(*row);
}
}  // namespace

MusicLibrarySaveData::MusicLibrarySaveData() {
  ResetFilter();
  ResetSort();
  ResetSearch();
}

MusicLibrarySaveData MusicLibrarySaveData::Load() { return LoadOrDefault<MusicLibrarySaveData>(FileName); }

bool MusicLibrarySaveData::Save() const { return SaveDataUtil::Save(*this, FileName); }

void MusicLibrarySaveData::InitMusicGroupFilter() {
  MusicGroupFilterTable filter;
  for (const BAND_CATEGORY category : kFilterBandCategories) {
    // Taking the reference creates the category's entry, so a category with no available group
    // still gets an empty map.
    auto& entries = filter[category];
    ForEachAvailableGroup(category, [&](const GroupMst& row) { entries[row.Id()] = true; });
  }
  // The new table replaces the old one whole, so groups that are no longer available disappear
  // along with their switches.
  m_MusicGroupFilter = std::move(filter);
}

MusicGroupFilterTable& MusicLibrarySaveData::MusicGroupFilter() {
  if (!m_MusicGroupFilter) InitMusicGroupFilter();
  return *m_MusicGroupFilter;
}

void MusicLibrarySaveData::ResetFilter() {
  for (const BAND_CATEGORY category : kFilterBandCategories) m_MusicCategoryFilter[category] = true;
  // On a new object this call builds the table with everything on, and the loop below changes
  // nothing. Later, the loop switches available groups back on and adds newly opened ones, but
  // leaves entries for other groups as they are.
  auto& filter = MusicGroupFilter();
  for (const BAND_CATEGORY category : kFilterBandCategories)
    ForEachAvailableGroup(category, [&](const GroupMst& row) { filter[category][row.Id()] = true; });
}

void MusicLibrarySaveData::ResetSort() {
  m_IsScrollAscending = true;
  m_SortType = Lumeva::MusicLibrary::SortType::ReleaseDate;
}

void MusicLibrarySaveData::ToJson(Json& json) const {
  json["m_IsScrollAscending"] = m_IsScrollAscending;
  json["m_SortType"] = static_cast<std::int32_t>(m_SortType);
  json["m_SearchText"] = m_SearchText;
}

void MusicLibrarySaveData::FromJson(const Json& json) {
  ReadField(json, "m_IsScrollAscending", m_IsScrollAscending);
  // The number starts from the current sort type, so a file without this field keeps that value.
  auto sortType = static_cast<std::int32_t>(m_SortType);
  ReadField(json, "m_SortType", sortType);
  m_SortType = static_cast<Lumeva::MusicLibrary::SortType>(sortType);
  ReadField(json, "m_SearchText", m_SearchText);
}

}  // namespace Tarsk::Data::SaveData
