#pragma once
// The vocabulary of music selection shared by the music select screen and its dialogs: the
// groups shown, the song order, the default level, the single refinement tests, and the song
// list built from the stored filters (`BuildMusicList`) with the random pick over it.
// Kana readings are compared with a Japanese collator that ignores case, kana type and width.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/save/LiveSaveData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva {

// Culture-aware comparison of kana readings (Japanese rules; case, kana type and width ignored).
class KanaCollator {
 public:
  static const KanaCollator& Shared();
  KanaCollator();
  ~KanaCollator();
  KanaCollator(const KanaCollator&) = delete;
  KanaCollator& operator=(const KanaCollator&) = delete;
  // Negative, 0 or positive; byte order when the collator could not be opened.
  int Compare(std::string_view a, std::string_view b) const;
  // A byte string whose plain order is the collation order.
  std::string SortKey(std::string_view text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

using LivePtr = std::shared_ptr<Tarsk::LiveData>;

class MusicSelectUtil {
 public:
  using MusicRefine = MusicSelect::MusicRefine;
  using MusicSort = MusicSelect::MusicSort;
  using SortAutoType = MusicSelect::SortAutoType;
  using Category = MusicSelect::Category;
  using LiveTest = std::function<bool(const Tarsk::LiveData&)>;
  // Draws an index in 0..count-1 (count at least 1).
  using Draw = std::function<std::size_t(std::size_t count)>;

  // The sort number of a live missing from the recommended list.
  static constexpr std::uint32_t kNoRecommendNumber = 99;
  static constexpr std::size_t AUTOSORT_RECENTRELEASE_MAX = 30;

  // Gives the live save data the groups music selection shows (its group filter is built from
  // them); the client calls it at boot.
  static void Install();
  static bool IsInstalled();
  // Group rows shown in music selection: shown flag 1, available, by sort priority (stable).
  static std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> ShowGroupMsts();
  // Stable orders: by recommended number when `recommendId` is not 0, else by the key.
  static std::vector<LivePtr> GetMusicSort(std::vector<LivePtr> lives, Tarsk::LIVE_LEVEL level, MusicSort sort,
                                           std::uint32_t recommendId);
  // The focus level when set, else the highest of the live's levels not above the stored one
  // (the live's highest when all lie above; the stored one without candidates).
  static Tarsk::LIVE_LEVEL GetDefaultLevel(Tarsk::LIVE_LEVEL focusLevel, std::uint32_t liveId, Tarsk::LIVE_TYPE liveType);
  static Tarsk::LIVE_LEVEL ChooseLevel(Tarsk::LIVE_LEVEL savedLevel, std::span<const Tarsk::LIVE_LEVEL> candidates);
  static LiveTest GetMusicRefine(Tarsk::LIVE_LEVEL level, MusicRefine refine);
  static bool CompareDefault(const Tarsk::LiveData& x, const Tarsk::LiveData& y);
  static bool IsEventPlay(Tarsk::LIVE_TYPE type) {
    return type == Tarsk::LIVE_TYPE::EVENT || type == Tarsk::LIVE_TYPE::EVENT_HOMEWORK;
  }
};

// The stored choices that narrow the list.
struct MusicListFilter {
  std::map<Tarsk::BAND_CATEGORY, bool> Category;
  Tarsk::Data::SaveData::MusicGroupFilterTable Group;
  std::map<Tarsk::CARD_TYPE, bool> Type;
  MusicSelect::MusicRefine Refine = MusicSelect::MusicRefine::None;
  // A live whose category, group or attribute has no entry in a filter is shown.
  static MusicListFilter FromSave(Tarsk::Data::SaveData::LiveSaveData& save);
};

// What else the list building reads.
struct MusicListRequest {
  Tarsk::LIVE_LEVEL Level = Tarsk::LIVE_LEVEL::NORMAL;
  Tarsk::BAND_CATEGORY Tab = Tarsk::BAND_CATEGORY::NONE;
  MusicSelect::MusicSort Sort = MusicSelect::MusicSort::ReleaseTime;
  bool IsAscending = true;
  std::uint32_t RecommendId = 0;
  std::span<const std::uint32_t> FavoriteMusicIds;
};

// The listed lives: available ones with a chart at the level; the unlocked ones that pass the
// filters, sorted, then the sorted locked ones (left out with the Favorite refinement); the
// whole list reversed when ascending.
std::vector<LivePtr> BuildMusicList(std::span<const LivePtr> lives, const MusicListFilter& filter,
                                    const MusicListRequest& request);
// The number of available lives with a chart at the level, filters ignored.
int CountLivesOfLevel(std::span<const LivePtr> lives, Tarsk::LIVE_LEVEL level);
// True when the filters narrow the list beyond the tab (the Favorite refinement alone does not).
bool HasFilterBadge(const MusicListFilter& filter, Tarsk::BAND_CATEGORY tab);

// The random pick over the listed lives; none when the kind finds no song.
std::optional<std::uint32_t> PickRandomLive(std::span<const LivePtr> items, MusicSelect::SortAutoType kind,
                                            std::span<const std::uint32_t> history, const MusicSelectUtil::Draw& draw);

}  // namespace Lumeva
