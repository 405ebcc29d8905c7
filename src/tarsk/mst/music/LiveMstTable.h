/*
 * Declares the central row of a live and its table, keyed by Id. The row carries little detail of
 * its own: the song, effect value, reward setting and background movie are held as ids to be
 * looked up elsewhere.
 */
#pragma once
// Lives: song, attribute, rank thresholds, tempo, waits, rewards and background.

#include <cstdint>
#include <string>

#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveMst final : IGameMst {
  // The four Score and four MultiScore thresholds are separate columns, and nothing in this row
  // checks that they rise from C to S. MasterLiveRewardSettingId is only the first part of the
  // LiveRewardSettingMst key; the live mode and score rank must be supplied as well to reach one
  // row.
  LUMEVA_MST_ROW(LiveMst, "Tarsk.LiveMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterMusicId, _masterMusicId),
                 (CARD_TYPE, Type, _type),
                 (std::int32_t, ScoreC, _scoreC),
                 (std::int32_t, ScoreB, _scoreB),
                 (std::int32_t, ScoreA, _scoreA),
                 (std::int32_t, ScoreS, _scoreS),
                 (std::int32_t, MultiScoreC, _multiScoreC),
                 (std::int32_t, MultiScoreB, _multiScoreB),
                 (std::int32_t, MultiScoreA, _multiScoreA),
                 (std::int32_t, MultiScoreS, _multiScoreS),
                 (std::int32_t, LiveEffectValueId, _liveEffectValueId),
                 (std::int32_t, Bpm, _bpm),
                 (float, StartWait, _startWait),
                 (float, EndWait, _endWait),
                 (std::uint32_t, MasterLiveRewardSettingId, _masterLiveRewardSettingId),
                 (std::uint32_t, LiveBgMovieMasterId, _liveBgMovieMasterId),
                 (std::string, RehearsalImagePath, _rehearsalImagePath),
                 (std::int32_t, Priority, _priority),
                 (std::int32_t, CampaignFlag, _campaignFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveMstTable final : public GameMstTableBase<LiveMstTable, LiveMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveMstTable, "Mst/live");
  static std::uint32_t KeyOf(const LiveMst& row) { return row.Id(); }
};

}  // namespace Tarsk
