#pragma once
// The music selection's save section: new and favourite songs, play history, offline and
// event choices, filters and penalty records. The filter dictionaries live in memory only
// and start switched on at every load.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/data/save/JsonFwd.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva::MusicSelect {
// The music selection's choices as stored.
enum class Category : std::int32_t { None = 0, QUOVIK = 1, DORVANT = 2, DRUX = 4, Other = 8, All = 16, AllBandFlag = 15 };
enum class MusicRefine : std::int32_t {
  None = 0, Favorite = 1, NotClear = 2, NotScoreS = 4, NotComboS = 8, NotClearS = 16, NotFullCombo = 32, All = 63
};
enum class MusicSort : std::int32_t { ReleaseTime = 0, MusicKanaName = 1, MusicLevel = 2 };
enum class SortAutoType : std::int32_t { None = 0, Random = 1, NonPlay = 2, RecentPlay = 3, RecentRelease = 4 };
}  // namespace Lumeva::MusicSelect

namespace Tarsk::Data::SaveData {

// Band category → (group id → switched on).
using MusicGroupFilterTable = std::map<BAND_CATEGORY, std::map<std::uint32_t, bool>>;
// The band categories the filters cover (1 to 7).
inline constexpr std::array<BAND_CATEGORY, 7> kFilterBandCategories{
    BAND_CATEGORY::TRUV,       BAND_CATEGORY::PLOMRE, BAND_CATEGORY::KORVENDA, BAND_CATEGORY::ULVENA,
    BAND_CATEGORY::VALDIMOURA, BAND_CATEGORY::OTHER,  BAND_CATEGORY::OSKREL};

class LiveSaveData {
 public:
  static constexpr std::string_view FileName = "LiveSaveData.dat";
  static constexpr int STAMP_ONE_PAGE_NUM = 16;
  static constexpr std::size_t kHistoryCapacity = 20;

  struct Penalty {
    LIVE_TYPE LiveType = LIVE_TYPE::FREE;
    std::uint32_t LiveTypeValue = 0;
    std::int64_t UnlockTime = 0;
    std::int32_t DisconnectCount = 0;
    std::int32_t NoPlayCount = 0;
    bool IsInLive = false;
    bool IsNoPlay = false;
    bool operator==(const Penalty&) const = default;
  };
  using PenaltyKey = std::pair<LIVE_TYPE, std::uint32_t>;

  // The group rows music selection shows (its `ShowGroupMsts`); none until the music
  // selection installs its source.
  using ShowGroupSource = System::Func<std::vector<MstPtr<GroupMst>>>;
  static void SetShowGroupSource(ShowGroupSource source);

  // Every song whose row is not locked starts as new; the filters start switched on.
  LiveSaveData();
  static LiveSaveData Load();
  bool Save();

  void InitData();
  void ResetFilter();
  void ResetUnitFilter(BAND_CATEGORY category);

  std::vector<std::uint32_t>& NewMusicIdList() { return m_NewMusicIdList; }
  std::vector<std::uint32_t>& FavoMusicIdList() { return m_FavoMusicIdList; }
  std::vector<std::uint32_t>& HistoryStampIDList() { return m_HistoryStampIdList; }
  // Newest first; kept by the live manager.
  std::vector<std::uint32_t>& HistoryLiveIdList() { return m_HistoryLiveIdList; }
  std::array<std::uint32_t, STAMP_ONE_PAGE_NUM>& FavoStampIdArray() { return m_FavoStampIdArray; }
  std::uint32_t SelectLiveIdOffline = 0;
  LIVE_LEVEL SelectLiveLevelOffline = LIVE_LEVEL::NORMAL;
  std::uint32_t SelectEventLiveId = 0;
  LIVE_LEVEL SelectEventLiveLevel = LIVE_LEVEL::NORMAL;
  BAND_CATEGORY SelectCategoryTab = BAND_CATEGORY::NONE;
  bool IsAscendingOrder = true;
  bool IsCheckedSkipConfirm = false;
  Lumeva::MusicSelect::MusicRefine RefineMusicOffline = Lumeva::MusicSelect::MusicRefine::None;
  Lumeva::MusicSelect::MusicSort MusicSortOffline = Lumeva::MusicSelect::MusicSort::ReleaseTime;
  Lumeva::MusicSelect::SortAutoType MusicAutoTypeFilter = Lumeva::MusicSelect::SortAutoType::None;

  // Built on first read when absent; null while music selection shows no groups.
  MusicGroupFilterTable* MusicGroupFilter();
  std::map<BAND_CATEGORY, bool>& MusicCategoryFilter() { return m_MusicCategoryFilter; }
  std::map<CARD_TYPE, bool>& MusicTypeFilter() { return m_MusicTypeFilter; }
  std::map<BAND_CATEGORY, std::uint32_t>& SelectLiveIdOfMusicCategory() { return m_SelectLiveIdOfMusicCategory; }
  std::map<PenaltyKey, Penalty>& PenaltyTable() { return m_PenaltyTable; }

  void ToJson(Json& json) const;
  // Throws on a repeated penalty key, which fails the whole read.
  void FromJson(const Json& json);

 private:
  void PostLoad();
  void PreSave();

  std::vector<std::uint32_t> m_NewMusicIdList;
  std::vector<std::uint32_t> m_FavoMusicIdList;
  std::vector<std::uint32_t> m_HistoryStampIdList;
  std::vector<std::uint32_t> m_HistoryLiveIdList;
  std::array<std::uint32_t, STAMP_ONE_PAGE_NUM> m_FavoStampIdArray{};
  Lumeva::MusicSelect::Category m_RefineCategoryOffline = Lumeva::MusicSelect::Category::All;
  std::int32_t PenaltyCount = 0;
  std::vector<Penalty> m_PenaltyList;

  std::optional<MusicGroupFilterTable> m_MusicGroupFilter;
  std::map<BAND_CATEGORY, bool> m_MusicCategoryFilter;
  std::map<CARD_TYPE, bool> m_MusicTypeFilter;
  std::map<BAND_CATEGORY, std::uint32_t> m_SelectLiveIdOfMusicCategory;
  std::map<PenaltyKey, Penalty> m_PenaltyTable;
};

}  // namespace Tarsk::Data::SaveData
