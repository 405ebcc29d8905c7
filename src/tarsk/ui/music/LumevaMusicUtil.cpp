/*
 * Gathers the lives that have the wanted difficulty into a pool, narrows it to those not yet
 * cleared and draws one by index. A recommend id of 0 selects the player's whole list instead of a
 * recommend list.
 */
#include "tarsk/ui/music/LumevaMusicUtil.h"

#include <random>

#include "tarsk/mst/music/LiveRecommendListMstTable.h"

namespace Lumeva {

namespace {
// Needs a count of at least 1: for 0, count - 1 would wrap around to the largest size.
// RecommendMusic returns before the draw when nothing can be chosen.
std::size_t SharedDraw(std::size_t count) {
  static std::mt19937_64 generator{std::random_device{}()};
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}
}  // namespace

std::pair<std::shared_ptr<const Tarsk::MusicData>, Tarsk::LIVE_LEVEL> LumevaMusicUtil::RecommendMusic(
    const IPlayerLivesPort& lives, std::uint32_t recommendId, Tarsk::LIVE_LEVEL level, const Draw& draw) {
  std::vector<const Tarsk::LiveData*> pool;
  if (recommendId != 0) {
    for (const auto& row : Tarsk::LiveRecommendListMstTable::Items()) {
      if (row->MasterLiveRecommendId() != recommendId) continue;
      const Tarsk::LiveData* live = lives.GetLiveData(row->MasterLiveId());
      if (live != nullptr && live->GetMusicLevelMst(level)) pool.push_back(live);
    }
  } else {
    for (const Tarsk::LiveData* live : lives.LiveDataList())
      if (live != nullptr && live->IsAvailable() && live->GetMusicLevelMst(level)) pool.push_back(live);
  }
  std::vector<const Tarsk::LiveData*> candidates;
  for (const Tarsk::LiveData* live : pool)
    if (!live->IsClear(level)) candidates.push_back(live);
  const auto& chosen = candidates.empty() ? pool : candidates;
  if (chosen.empty()) return {nullptr, level};
  // A supplied draw may return any number; 5 with two candidates becomes index 1.
  const std::size_t index = draw ? draw(chosen.size()) % chosen.size() : SharedDraw(chosen.size());
  return {lives.GetMusicData(chosen[index]->MusicId()), level};
}

}  // namespace Lumeva
