#pragma once
// The music library's save section: sort, search text and filters. The filters live in
// memory only and start switched on at every load.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tarsk/data/save/LiveSaveData.h"

namespace Lumeva::MusicLibrary {
enum class SortType : std::int32_t { ReleaseDate = 0, MusicName = 1 };
}  // namespace Lumeva::MusicLibrary

namespace Tarsk::Data::SaveData {

class MusicLibrarySaveData {
 public:
  static constexpr std::string_view FileName = "MusicLibrarySaveData.dat";

  MusicLibrarySaveData();
  static MusicLibrarySaveData Load();
  bool Save() const;

  // Every available group row of the categories 1 to 7, switched on.
  void InitMusicGroupFilter();
  void ResetFilter();
  void ResetSort();
  void ResetSearch() { m_SearchText.clear(); }

  bool IsScrollAscending() const { return m_IsScrollAscending; }
  void IsScrollAscending(bool value) { m_IsScrollAscending = value; }
  Lumeva::MusicLibrary::SortType SortType() const { return m_SortType; }
  void SortType(Lumeva::MusicLibrary::SortType value) { m_SortType = value; }
  const std::string& SearchText() const { return m_SearchText; }
  void SearchText(std::string value) { m_SearchText = std::move(value); }
  // Built on first read when absent.
  MusicGroupFilterTable& MusicGroupFilter();
  std::map<BAND_CATEGORY, bool>& MusicCategoryFilter() { return m_MusicCategoryFilter; }

  void ToJson(Json& json) const;
  void FromJson(const Json& json);

 private:
  bool m_IsScrollAscending = true;
  Lumeva::MusicLibrary::SortType m_SortType = Lumeva::MusicLibrary::SortType::ReleaseDate;
  std::string m_SearchText;
  std::optional<MusicGroupFilterTable> m_MusicGroupFilter;  // in memory only
  std::map<BAND_CATEGORY, bool> m_MusicCategoryFilter;      // in memory only
};

}  // namespace Tarsk::Data::SaveData
