/*
 * Builds the ranked list of a player's best live rates and its total. Lives are filtered, turned
 * into entries, sorted and cut to a configured length, and the total is summed from what remains.
 */
#include "tarsk/data/model/HighScoreRate.h"

#include <algorithm>

#include "system/Int.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"

namespace Tarsk::HighScoreRateUtils {

// Needs a non-null live, which the list builder checks beforehand. The pointer is moved last
// because the lines above still read through it.
HighScoreRateData HighScoreRateData::CreateData(std::shared_ptr<const Tarsk::LiveData> liveData) {
  HighScoreRateData data;
  data.LiveLevel = liveData->HighestScoreLiveLevel();
  data.Rate = liveData->HighScoreRate();
  data.UpdatedTime = liveData->UpdatedTime();
  data.LiveData = std::move(liveData);
  return data;
}

// UpdatedTime keeps its default, as it is not taken from the detail.
HighScoreRateData HighScoreRateData::CreateFriendacherPointData(const ProtocolData::HighScoreRateDetail& detail) {
  HighScoreRateData data;
  data.LiveData = std::make_shared<const Tarsk::LiveData>(LiveMstTable::Get(detail.master_live_id));
  data.LiveLevel = static_cast<LIVE_LEVEL>(detail.level);
  data.Rate = detail.rate;
  return data;
}

std::vector<HighScoreRateData> CreateHighScoreRateDataList(std::span<const std::shared_ptr<const LiveData>> lives) {
  std::vector<HighScoreRateData> list;
  for (const auto& live : lives) {
    if (!live || !live->IsUnlocked() || live->IsLimitedLive() || live->HighScoreRate() <= 0) continue;
    HighScoreRateData data = HighScoreRateData::CreateData(live);
    if (data.LiveLevel != LIVE_LEVEL::NONE) list.push_back(std::move(data));
  }
  // Higher rates come first and the later update wins a tie; entries equal in both keep their
  // input order.
  std::stable_sort(list.begin(), list.end(), [](const HighScoreRateData& a, const HighScoreRateData& b) {
    return a.Rate != b.Rate ? a.Rate > b.Rate : a.UpdatedTime > b.UpdatedTime;
  });
  // Clamped before the cast below, where a negative limit would turn into a huge size and cut
  // nothing. A limit of 0 empties the list.
  const std::int32_t limit = std::max(ConstMstTable::GetInt(ConstId::HIGH_SCORE_RATE_LIST_MAX, 0), 0);
  if (list.size() > static_cast<std::size_t>(limit)) list.resize(static_cast<std::size_t>(limit));
  return list;
}

std::int32_t GetTotalHighScoreRate(std::span<const HighScoreRateData> list) {
  std::int32_t total = 0;
  for (const HighScoreRateData& data : list) total = System::WrapAdd(total, data.Rate);
  return total;
}

// Lives beyond the limit do not count: rates 30, 50 and 40 with a limit of 2 total 90.
std::int32_t GetTotalHighScoreRate(std::span<const std::shared_ptr<const LiveData>> lives) {
  return GetTotalHighScoreRate(CreateHighScoreRateDataList(lives));
}

}  // namespace Tarsk::HighScoreRateUtils
