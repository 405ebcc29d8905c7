/*
 * The offer row is the hub: by id it names its info text, caution text, price set, rarity set,
 * image set and movies. The link to the steps runs the other way, since a step row carries the id
 * of its offer. Each step then names a price set and a rarity set of its own. Offers, info texts
 * and cautions are keyed by one id, while image entries and steps need a second key part.
 */
#pragma once
// Gacha offers: the offer rows, their texts, image sets and the steps of step-up offers.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tarsk/enums/LOTTERY_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// One gacha offer. Category: 1 cards, 2 items, 0 none.
struct LotteryMst final : IGameMst {
  // The price, rarity, image and movie ids each name a set of rows, because those tables have a
  // second key part. The info, caution and movie ratio ids each name one row. ExchangeMasterItemId
  // 0 means that the offer has no exchange item.
  LUMEVA_MST_ROW(LotteryMst, "Tarsk.LotteryMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::uint32_t, MasterLotteryInfoId, _masterLotteryInfoId),
                 (std::uint32_t, MasterCautionId, _masterCautionId),
                 (std::uint32_t, Category, _category),
                 (LOTTERY_TYPE, Type, _type),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterLotteryPriceId, _masterLotteryPriceId),
                 (std::uint32_t, MasterLotteryRarityId, _masterLotteryRarityId),
                 (std::uint32_t, MasterLotteryImageId, _masterLotteryImageId),
                 (std::string, BalloonSpriteName, _balloonSpriteName),
                 (std::uint32_t, StartdashTime, _startdashTime),
                 (std::uint32_t, StartdashExpireTime, _startdashExpireTime),
                 (std::uint32_t, CheckDisplayableLottery, _checkDisplayableLottery),
                 (std::uint32_t, Repeat, _repeat),
                 (std::uint32_t, ExchangeMasterItemId, _exchangeMasterItemId),
                 (std::uint32_t, MasterLotteryEffMovieId, _masterLotteryEffMovieId),
                 (std::uint32_t, MasterLotteryEffMovieRatioId, _masterLotteryEffMovieRatioId),
                 (std::uint32_t, StoreReviewFlag, _storeReviewFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryMstTable final : public GameMstTableBase<LotteryMstTable, LotteryMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LotteryMstTable, "Mst/lottery");
  static std::uint32_t KeyOf(const LotteryMst& row) { return row.Id(); }
  // Gives the card acquisition texts of gacha cards the offers' names.
  static void LoadPostProcess();
};

// The link runs from the offer to the text, so several offers can name the same row, and an edit
// here then shows in all of them.
struct LotteryInfoMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryInfoMst, "Tarsk.LotteryInfoMst",
                 (std::uint32_t, Id, _id),
                 (std::string, InfoText, _infoText),
                 (std::string, DetailText, _detailText),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryInfoMstTable final : public GameMstTableBase<LotteryInfoMstTable, LotteryInfoMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LotteryInfoMstTable, "Mst/lottery_info");
  static std::uint32_t KeyOf(const LotteryInfoMst& row) { return row.Id(); }
};

// An offer picks this row by MasterCautionId, separately from its info text, so the two ids need
// not be equal.
struct LotteryCautionMst final : IGameMst {
  LUMEVA_MST_ROW(LotteryCautionMst, "Tarsk.LotteryCautionMst",
                 (std::uint32_t, Id, _id),
                 (std::string, CautionText, _cautionText),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryCautionMstTable final
    : public GameMstTableBase<LotteryCautionMstTable, LotteryCautionMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LotteryCautionMstTable, "Mst/lottery_caution");
  static std::uint32_t KeyOf(const LotteryCautionMst& row) { return row.Id(); }
};

// One entry of an image set; the entries of a set take turns by their release labels.
struct LotteryImageMst final : IGameMst {
  // StepupInfoFileName and BgFileName are lists, so one entry can carry several file names or
  // none.
  LUMEVA_MST_ROW(LotteryImageMst, "Tarsk.LotteryImageMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Number, _number),
                 (std::string, LogoFileName, _logoFileName),
                 (std::string, InfoFileName, _infoFileName),
                 (std::vector<std::string>, StepupInfoFileName, _stepupInfoFileName),
                 (std::vector<std::string>, BgFileName, _bgFileName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryImageMstTable final
    : public GameMstTableBase<LotteryImageMstTable, LotteryImageMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LotteryImageMstTable, "Mst/lottery_image");
  // Set 4 with entries numbered 1 and 2 gives the keys (4, 1) and (4, 2), so finding one entry
  // takes both parts.
  static auto KeyOf(const LotteryImageMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

// One step of a step-up offer; NextCount 0 moves on to the following step (after the last, the first).
struct LotteryStepupMst final : IGameMst {
  // The row has no id of its own: the offer and Count identify it. The price and rarity ids have
  // the same names as those of the offer row but belong to this step, so cost and odds can differ
  // from step to step.
  LUMEVA_MST_ROW(LotteryStepupMst, "Tarsk.LotteryStepupMst",
                 (std::uint32_t, MasterLotteryId, _masterLotteryId),
                 (std::int32_t, Count, _count),
                 (std::int32_t, NextCount, _nextCount),
                 (std::uint32_t, MasterLotteryPriceId, _masterLotteryPriceId),
                 (std::uint32_t, MasterLotteryRarityId, _masterLotteryRarityId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LotteryStepupMstTable final
    : public GameMstTableBase<LotteryStepupMstTable, LotteryStepupMst, std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(LotteryStepupMstTable, "Mst/lottery_stepup");
  // Count is signed, so the key pairs an unsigned id with a signed number. Offer 7 with counts 1
  // and 2 gives (7, 1) and (7, 2); two steps of one offer with the same Count would share a key.
  static auto KeyOf(const LotteryStepupMst& row) { return std::make_tuple(row.MasterLotteryId(), row.Count()); }
};

}  // namespace Tarsk
