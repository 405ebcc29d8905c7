#pragma once
// When the game asks the platform for its store review prompt: after a moment of success (a
// gacha draw, a story part, a location reward). Each check answers true when a prompt is due
// and records at once, in the store review save section, that it asked; the caller then calls
// OpenReview().

#include <cstdint>
#include <memory>
#include <span>

#include "system/EnumTraits.h"

namespace Tarsk {
struct LotteryMst;
class IGachaData;
class IPhotoResultData;
}  // namespace Tarsk

namespace Lumeva {

class StoreReviewManager {
 public:
  // A story part's store-review setting.
  FENLOW_NESTED_ENUM(ReviewSetting, std::uint32_t, None = 0, Normal = 1, Force = 2);

  // A review has been requested at least once.
  static bool IsStoreReview();
  static void OpenReview();

  // Once the tutorial is done: a part set to Force asks every time, one set to Normal only
  // when no review was asked for before.
  static bool CheckStoryReview(std::uint32_t storyPartId);
  // Once the tutorial is done and, after a first review, only for a gacha flagged to ask again
  // that has not asked yet: a new UR card outside the largest guaranteed pool of a step-up
  // gacha or one with several guaranteed UR rows; for a premium gacha a new UR card or two UR
  // cards.
  static bool CheckGachaReview(const Tarsk::LotteryMst& mst, const Tarsk::IGachaData& gachaData,
                               std::span<const std::shared_ptr<const Tarsk::IPhotoResultData>> cardList);
  // True, and recorded, when isReview is set and no review was asked for yet.
  static bool CheckLocationRewardReview(bool isReview);

  static void SaveIsStoreReview();
  static bool CheckReviewedGachaId(std::uint32_t gachaId);
  // Drops the ids of gachas no longer offered, then appends gachaId, and saves.
  static void SaveReviewedGachaId(std::uint32_t gachaId);
};

}  // namespace Lumeva
