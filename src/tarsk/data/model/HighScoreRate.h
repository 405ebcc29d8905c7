#pragma once
// The player's high-score rate: the rates of the best lives, at most a configured number
// of them (HIGH_SCORE_RATE_LIST_MAX), and their sum.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tarsk/data/model/LiveData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk::HighScoreRateUtils {

struct HighScoreRateData {
  std::shared_ptr<const Tarsk::LiveData> LiveData;
  LIVE_LEVEL LiveLevel = LIVE_LEVEL::NONE;
  std::int32_t Rate = 0;
  std::int32_t UpdatedTime = 0;

  // An own live's entry: its best level, rate and update time.
  static HighScoreRateData CreateData(std::shared_ptr<const Tarsk::LiveData> liveData);
  // Another player's entry: a fresh live without the viewer's records.
  static HighScoreRateData CreateFriendacherPointData(const ProtocolData::HighScoreRateDetail& detail);
};

// Unlocked, not limited lives with a rate above 0 and a best level, highest rate first
// (later update first among equal rates, list order after that), the first N of them.
// `lives` is the live manager's list, handed in by the caller; the entries are built at
// once rather than on enumeration.
std::vector<HighScoreRateData> CreateHighScoreRateDataList(std::span<const std::shared_ptr<const LiveData>> lives);
std::int32_t GetTotalHighScoreRate(std::span<const HighScoreRateData> list);
std::int32_t GetTotalHighScoreRate(std::span<const std::shared_ptr<const LiveData>> lives);

}  // namespace Tarsk::HighScoreRateUtils
