/*
 * Builds, orders and picks from the song list of the music select screen. BuildMusicList splits
 * the lives into unlocked and locked, filters the unlocked ones and orders both through
 * GetMusicSort. The sorts compute one key per live up front, and kana order in those keys comes
 * from a shared ICU collator. PickRandomLive draws a live id from a list, reusing the release-date
 * ordering for its newest-songs mode. The remaining helpers choose a starting level, count listed
 * lives and tell whether a filter is in effect.
 */
#include "lumeva/musicselect/MusicSelectUtil.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"

namespace Lumeva {

using Tarsk::BAND_CATEGORY;
using Tarsk::CARD_TYPE;
using Tarsk::LIVE_LEVEL;
using Tarsk::LiveData;
using MusicSelect::MusicRefine;
using MusicSelect::MusicSort;
using MusicSelect::SortAutoType;

// ---- kana collation ----

struct KanaCollator::Impl {
  // Owned by this struct's KanaCollator and closed in its destructor. Null means opening failed,
  // and Compare and SortKey then work on the raw bytes.
  UCollator* collator = nullptr;
};

KanaCollator::KanaCollator() : m_Impl(std::make_unique<Impl>()) {
  UErrorCode status = U_ZERO_ERROR;
  m_Impl->collator = ucol_open("ja", &status);
  // U_FAILURE is false for ICU warnings, such as one about falling back to another locale, so a
  // collator opened with a warning is kept.
  if (U_FAILURE(status)) {
    if (m_Impl->collator) ucol_close(m_Impl->collator);
    m_Impl->collator = nullptr;
    return;
  }
  // Secondary strength keeps voicing marks apart and lets case, width and kana type go.
  ucol_setStrength(m_Impl->collator, UCOL_SECONDARY);
}

KanaCollator::~KanaCollator() {
  if (m_Impl->collator) ucol_close(m_Impl->collator);
}

// Built on first use and kept until the program ends, so sorts do not open a collator each time.
const KanaCollator& KanaCollator::Shared() {
  static const KanaCollator collator;
  return collator;
}

// Returns -1, 0 or 1. Without a collator, or when ICU reports an error for this pair, the order is
// plain byte order, in which kana type and case do count.
int KanaCollator::Compare(std::string_view a, std::string_view b) const {
  if (m_Impl->collator) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(m_Impl->collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                static_cast<int32_t>(b.size()), &status);
    if (U_SUCCESS(status)) return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
  }
  return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

// Turns a reading into a byte string whose plain comparison gives the collator's order. Sorting by
// these keys runs the collation once per live instead of once per comparison.
std::string KanaCollator::SortKey(std::string_view text) const {
  if (!m_Impl->collator) return std::string(text);
  UCharIterator it;
  uiter_setUTF8(&it, text.data(), static_cast<int32_t>(text.size()));
  // Keys of short readings fit at once; longer ones are read in the size ICU asks for.
  std::string key;
  // ICU keeps its place in the key here between calls. It has to start at zero and be passed back
  // unchanged for each part of the same text.
  std::uint32_t state[2] = {0, 0};
  std::uint8_t buffer[256];
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucol_nextSortKeyPart(m_Impl->collator, &it, state, buffer, sizeof buffer, &status);
    if (U_FAILURE(status)) return std::string(text);
    key.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
    // A part shorter than the buffer is the last one. A 300-byte key arrives as 256 and then 44
    // bytes; one of exactly 256 bytes takes a second call that adds nothing.
    if (n < static_cast<int32_t>(sizeof buffer)) break;
  }
  return key;
}

// ---- vocabulary ----

namespace {
bool s_Installed = false;
}  // namespace

// Registers ShowGroupMsts as the group source of the live save data, so that code can get the
// group list through a function pointer.
void MusicSelectUtil::Install() {
  Tarsk::Data::SaveData::LiveSaveData::SetShowGroupSource(&MusicSelectUtil::ShowGroupMsts);
  s_Installed = true;
}

bool MusicSelectUtil::IsInstalled() { return s_Installed; }

std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> MusicSelectUtil::ShowGroupMsts() {
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> groups;
  for (const auto& row : Tarsk::GroupMstTable::Items())
    if (row && row->MusicSelectSortView() == 1 && Tarsk::IGameMstExtensions::IsAvailable(*row)) groups.push_back(row);
  // Lower SortPriority comes first, and the stable sort leaves groups of equal priority in table
  // order.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a->SortPriority() < b->SortPriority(); });
  return groups;
}

namespace {

// The recommended-list rows of a list id that are available, in table order.
std::vector<Tarsk::MstPtr<Tarsk::LiveRecommendListMst>> RecommendRows(std::uint32_t recommendId) {
  std::vector<Tarsk::MstPtr<Tarsk::LiveRecommendListMst>> rows;
  // Id 0 means no recommended list, so no row is looked up for it.
  if (recommendId == 0) return rows;
  for (const auto& row : Tarsk::LiveRecommendListMstTable::Items())
    if (row && row->MasterLiveRecommendId() == recommendId && Tarsk::IGameMstExtensions::IsAvailable(*row))
      rows.push_back(row);
  return rows;
}

// Sorts by precomputed keys, stable; `less` compares two entries' keys.
template <class Key, class Less>
std::vector<LivePtr> SortByKey(std::vector<LivePtr> lives, Key key, Less less) {
  using K = decltype(key(*lives.front()));
  // Each key travels with its live's original index, so sorting swaps these pairs and leaves the
  // lives in place until the end. An empty list is fine: the front() in the decltype above is
  // never evaluated.
  std::vector<std::pair<K, std::size_t>> keyed;
  keyed.reserve(lives.size());
  for (std::size_t i = 0; i < lives.size(); ++i) keyed.emplace_back(key(*lives[i]), i);
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
  std::vector<LivePtr> sorted;
  sorted.reserve(lives.size());
  // Each index occurs exactly once in keyed, so no pointer is moved from twice.
  for (const auto& [k, i] : keyed) sorted.push_back(std::move(lives[i]));
  return sorted;
}

// Sort key for release order, shared by GetMusicSort and the newest-songs mode of PickRandomLive.
struct ReleaseKey {
  std::int64_t releaseSeconds;
  std::int32_t priority;
  std::string kana;
};

ReleaseKey ReleaseKeyOf(const LiveData& live) {
  return {live.ReleaseDateTime().UnixTime(), live.Priority(), KanaCollator::Shared().SortKey(live.MusicKanaName())};
}

// Newest first, then higher priority first, then kana.
bool ReleaseLess(const ReleaseKey& a, const ReleaseKey& b) {
  if (a.releaseSeconds != b.releaseSeconds) return a.releaseSeconds > b.releaseSeconds;
  if (a.priority != b.priority) return a.priority > b.priority;
  return a.kana < b.kana;
}

}  // namespace

std::vector<LivePtr> MusicSelectUtil::GetMusicSort(std::vector<LivePtr> lives, LIVE_LEVEL level, MusicSort sort,
                                                   std::uint32_t recommendId) {
  // The key functions dereference each live, so null entries must go before any sorting.
  std::erase(lives, nullptr);
  if (lives.empty()) return lives;
  // A recommended list overrides the requested sort: lives follow the Number of their first
  // matching row, and lives without a row get kNoRecommendNumber. If the list has no available
  // rows, all keys are equal and the stable sort keeps the incoming order.
  if (recommendId != 0) {
    const auto rows = RecommendRows(recommendId);
    return SortByKey(
        std::move(lives),
        [&rows](const LiveData& live) {
          for (const auto& row : rows)
            if (row->MasterLiveId() == live.LiveId()) return row->Number();
          return kNoRecommendNumber;
        },
        std::less<>());
  }
  const KanaCollator& kana = KanaCollator::Shared();
  switch (sort) {
    case MusicSort::ReleaseTime:
      return SortByKey(std::move(lives), ReleaseKeyOf, ReleaseLess);
    case MusicSort::MusicKanaName:
      // The live id settles equal readings, so the result does not depend on the incoming order of
      // different lives.
      return SortByKey(
          std::move(lives), [&kana](const LiveData& live) { return std::make_pair(kana.SortKey(live.MusicKanaName()), live.LiveId()); },
          std::less<>());
    case MusicSort::MusicLevel:
      // Lowest level number first, with kana order inside one number. Lives equal in both keep
      // their incoming order.
      return SortByKey(
          std::move(lives),
          [&kana, level](const LiveData& live) { return std::make_pair(live.GetMusicLevel(level), kana.SortKey(live.MusicKanaName())); },
          std::less<>());
  }
  return lives;
}

// Takes the highest candidate not above the saved level, or the highest of all when every
// candidate is above it. With saved value 3 and candidates 1, 2, 4 the result is 2; with saved
// value 1 and candidates 2, 4 it is 4, not the nearer 2. The order of the candidates does not
// matter.
LIVE_LEVEL MusicSelectUtil::ChooseLevel(LIVE_LEVEL savedLevel, std::span<const LIVE_LEVEL> candidates) {
  if (candidates.empty()) return savedLevel;
  std::optional<LIVE_LEVEL> below, highest;
  for (LIVE_LEVEL c : candidates) {
    if (!highest || c > *highest) highest = c;
    if (c <= savedLevel && (!below || c > *below)) below = c;
  }
  return below ? *below : *highest;
}

// An explicit focus level wins unchecked. Otherwise the saved level for the play type is fitted to
// the live's own levels. With live id 0, or a live that is not found, the saved level comes back
// as it is.
LIVE_LEVEL MusicSelectUtil::GetDefaultLevel(LIVE_LEVEL focusLevel, std::uint32_t liveId, Tarsk::LIVE_TYPE liveType) {
  if (focusLevel != LIVE_LEVEL::NONE) return focusLevel;
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  const LIVE_LEVEL saved = IsEventPlay(liveType) ? save.SelectEventLiveLevel : save.SelectLiveLevelOffline;
  std::vector<LIVE_LEVEL> candidates;
  if (liveId != 0) {
    if (const auto live = Tarsk::MngLiveData::GetLiveData(liveId)) candidates = live->GetMusicLevelList();
  } else {
    candidates.push_back(saved);
  }
  return ChooseLevel(saved, candidates);
}

// The returned test is true for a live that has already reached the goal, the opposite of passing
// the refinement. Values without a case, including combined flags, give an empty function, which
// must be checked before calling.
MusicSelectUtil::LiveTest MusicSelectUtil::GetMusicRefine(LIVE_LEVEL level, MusicRefine refine) {
  switch (refine) {
    case MusicRefine::NotClear:
      return [level](const LiveData& d) { return d.IsClear(level); };
    case MusicRefine::NotScoreS:
      return [](const LiveData& d) { return d.ClearScoreRank() > Tarsk::SCORE_RANK::A; };
    case MusicRefine::NotComboS:
      return [level](const LiveData& d) { return d.IsComboS(level); };
    case MusicRefine::NotClearS:
      return [level](const LiveData& d) { return d.IsPerfectFullCombo(level); };
    default:
      return nullptr;
  }
}

// Lower priority first, the reverse of ReleaseLess, with the live id settling ties.
bool MusicSelectUtil::CompareDefault(const LiveData& x, const LiveData& y) {
  if (x.Priority() != y.Priority()) return x.Priority() < y.Priority();
  return x.LiveId() < y.LiveId();
}

// ---- the list ----

MusicListFilter MusicListFilter::FromSave(Tarsk::Data::SaveData::LiveSaveData& save) {
  MusicListFilter filter;
  filter.Category = save.MusicCategoryFilter();
  // Without saved groups the map stays empty, which IsOn reads as every group switched on.
  if (auto* groups = save.MusicGroupFilter()) filter.Group = *groups;
  filter.Type = save.MusicTypeFilter();
  filter.Refine = save.RefineMusicOffline;
  return filter;
}

namespace {

bool Has(MusicRefine set, MusicRefine bit) { return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0; }

// A key missing from the map counts as on, so only an explicit false hides anything.
template <class Map, class Key>
bool IsOn(const Map& map, const Key& key) {
  const auto it = map.find(key);
  return it == map.end() || it->second;
}

// The flags combine: a live must pass every one that is set. Favorites are matched by music id,
// not live id. The clear, score and combo checks pass LIVE_LEVEL::NONE, while the full combo check
// uses the requested level.
bool PassesRefinements(const LiveData& live, MusicRefine refine, LIVE_LEVEL level, std::span<const std::uint32_t> favorites) {
  if (refine == MusicRefine::None) return true;
  if (Has(refine, MusicRefine::Favorite) && std::find(favorites.begin(), favorites.end(), live.MusicId()) == favorites.end())
    return false;
  if (Has(refine, MusicRefine::NotClear) && live.IsClear(LIVE_LEVEL::NONE)) return false;
  if (Has(refine, MusicRefine::NotScoreS) && live.GetHighScoreRank(LIVE_LEVEL::NONE) > Tarsk::SCORE_RANK::A) return false;
  if (Has(refine, MusicRefine::NotComboS) && live.IsComboS(LIVE_LEVEL::NONE)) return false;
  if (Has(refine, MusicRefine::NotClearS) && live.IsClearS()) return false;
  if (Has(refine, MusicRefine::NotFullCombo) && live.IsFullCombo(level)) return false;
  return true;
}

bool IsListed(const LiveData& live, LIVE_LEVEL level) { return live.GetMusicLevel(level) >= 1 && live.IsAvailable(); }

}  // namespace

std::vector<LivePtr> BuildMusicList(std::span<const LivePtr> lives, const MusicListFilter& filter,
                                    const MusicListRequest& request) {
  // Kept apart because the filters below touch only unlocked lives; locked ones need only pass
  // IsListed.
  std::vector<LivePtr> unlocked, locked;
  for (const auto& live : lives) {
    if (!live || !IsListed(*live, request.Level)) continue;
    (live->IsUnlocked() ? unlocked : locked).push_back(live);
  }
  const auto rows = RecommendRows(request.RecommendId);
  std::erase_if(unlocked, [&](const LivePtr& live) {
    // An empty row set restricts nothing, so a recommend id without available rows leaves the list
    // as wide as no id at all.
    if (!rows.empty() && std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r->MasterLiveId() == live->LiveId(); }))
      return true;
    if (!IsOn(filter.Type, live->CardType())) return true;
    const BAND_CATEGORY category = live->BandCategory();
    if (!IsOn(filter.Category, category)) return true;
    if (const auto groups = filter.Group.find(category);
        groups != filter.Group.end() && !IsOn(groups->second, live->MusicMst().MasterGroupId()))
      return true;
    if (request.Tab != BAND_CATEGORY::NONE && request.Tab != category) return true;
    return !PassesRefinements(*live, filter.Refine, request.Level, request.FavoriteMusicIds);
  });
  auto list = MusicSelectUtil::GetMusicSort(std::move(unlocked), request.Level, request.Sort, request.RecommendId);
  // Locked lives follow the unlocked ones in their own sorted order, and the favorites refinement
  // leaves them out altogether.
  if (!Has(filter.Refine, MusicRefine::Favorite)) {
    auto tail = MusicSelectUtil::GetMusicSort(std::move(locked), request.Level, request.Sort, request.RecommendId);
    list.insert(list.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  }
  // Reverses the joined list, not each part: unlocked A, B and locked C become C, B, A, so locked
  // lives then lead.
  if (request.IsAscending) std::reverse(list.begin(), list.end());
  return list;
}

// Uses the same listing test as BuildMusicList but no filters, and counts locked lives too.
int CountLivesOfLevel(std::span<const LivePtr> lives, LIVE_LEVEL level) {
  return static_cast<int>(std::count_if(lives.begin(), lives.end(), [level](const LivePtr& l) { return l && IsListed(*l, level); }));
}

bool HasFilterBadge(const MusicListFilter& filter, BAND_CATEGORY tab) {
  // A refinement bit outside this mask does not light the badge by itself.
  if ((static_cast<std::int32_t>(filter.Refine) & 62) != 0) return true;
  for (const auto& [type, on] : filter.Type)
    if (!on) return true;
  const auto anyOff = [](const std::map<std::uint32_t, bool>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const auto& g) { return !g.second; });
  };
  // On a category tab only that category's groups count; without a tab, the groups of every
  // category in kFilterBandCategories do. The category switches themselves are not looked at.
  if (tab != BAND_CATEGORY::NONE) {
    const auto it = filter.Group.find(tab);
    return it != filter.Group.end() && anyOff(it->second);
  }
  for (BAND_CATEGORY c : Tarsk::Data::SaveData::kFilterBandCategories)
    if (const auto it = filter.Group.find(c); it != filter.Group.end() && anyOff(it->second)) return true;
  return false;
}

namespace {
// Needs a count of at least 1, since count - 1 would wrap around at 0. The pick lambda returns
// before drawing from an empty list.
std::size_t SharedDraw(std::size_t count) {
  static std::mt19937_64 generator{std::random_device{}()};
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}
}  // namespace

// Returns nothing when no live fits the chosen kind. A live listed twice is twice as likely to be
// drawn, except among unplayed lives, where repeats are dropped.
std::optional<std::uint32_t> PickRandomLive(std::span<const LivePtr> items, SortAutoType kind,
                                            std::span<const std::uint32_t> history, const MusicSelectUtil::Draw& draw) {
  const auto pick = [&draw](const std::vector<LivePtr>& from) -> std::optional<std::uint32_t> {
    if (from.empty()) return std::nullopt;
    // The remainder keeps a caller's own draw within the list: a draw of 7 from 5 lives selects
    // index 2.
    const std::size_t i = (draw ? draw(from.size()) : SharedDraw(from.size())) % from.size();
    return from[i]->LiveId();
  };
  std::vector<LivePtr> candidates;
  for (const auto& item : items)
    if (item) candidates.push_back(item);
  if (candidates.empty()) return std::nullopt;
  switch (kind) {
    case SortAutoType::NonPlay: {
      std::vector<LivePtr> unplayed;
      for (const auto& live : candidates)
        if (live->GetTotalClearCount() == 0 &&
            std::none_of(unplayed.begin(), unplayed.end(), [&](const LivePtr& u) { return u->LiveId() == live->LiveId(); }))
          unplayed.push_back(live);
      return pick(unplayed);
    }
    case SortAutoType::RecentPlay: {
      std::vector<LivePtr> played;
      for (const auto& live : candidates)
        if (std::find(history.begin(), history.end(), live->LiveId()) != history.end()) played.push_back(live);
      const auto id = pick(played);
      // In this mode a drawn live id of 0 is reported as no pick.
      if (id && *id == 0) return std::nullopt;
      return id;
    }
    case SortAutoType::RecentRelease: {
      auto newest = SortByKey(std::move(candidates), ReleaseKeyOf, ReleaseLess);
      // The list is already newest first, so cutting the end keeps the latest releases. A shorter
      // list is used whole.
      if (newest.size() > MusicSelectUtil::AUTOSORT_RECENTRELEASE_MAX) newest.resize(MusicSelectUtil::AUTOSORT_RECENTRELEASE_MAX);
      return pick(newest);
    }
    default:
      return pick(candidates);
  }
}

}  // namespace Lumeva
