/*
 * Decides whether a story part, a gacha result or a location reward should lead to a review
 * request. The checks share one save section, holding a flag that a review was asked for and a
 * list of gacha ids that asked. A check that returns true has already saved this, so it is not a
 * free query: calling it again can give another answer. The checks never open the prompt
 * themselves; that is left to OpenReview.
 */
#include "lumeva/storereview/StoreReviewManager.h"

#include <algorithm>
#include <vector>

#include "lumeva/storereview/StoreReview.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/story/StoryTables.h"

namespace Lumeva {
namespace {

auto& Section() { return Tarsk::MngSaveData::StoreReviewSaveData(); }

// Compares enum numbers, so every rarity above SR counts. Results without card data are dropped
// here, which lets the pool check below read CardData() without a null test.
bool IsUr(const Tarsk::IPhotoResultData& result) {
  const auto card = result.CardData();
  return card != nullptr && static_cast<std::int32_t>(card->Rarity()) > static_cast<std::int32_t>(Tarsk::RARITY::SR);
}

}  // namespace

bool StoreReviewManager::IsStoreReview() { return Section().IsStoreReview(); }

void StoreReviewManager::OpenReview() { StoreReview::RequestStoreReview(); }

bool StoreReviewManager::CheckStoryReview(std::uint32_t storyPartId) {
  if (!Tarsk::TutorialController::IsTutorialDone() || storyPartId == 0) return false;
  const auto part = Tarsk::StoryPartMstTable::Get(storyPartId);
  if (!part) return false;
  switch (part->StoreReviewSetting()) {
    // Force ignores the saved flag and asks every time, yet still sets it, which silences later
    // Normal parts and location rewards.
    case static_cast<std::uint32_t>(ReviewSetting::Force):
      SaveIsStoreReview();
      return true;
    case static_cast<std::uint32_t>(ReviewSetting::Normal):
      if (IsStoreReview()) return false;
      SaveIsStoreReview();
      return true;
    default:
      return false;
  }
}

bool StoreReviewManager::CheckGachaReview(const Tarsk::LotteryMst& mst, const Tarsk::IGachaData& gachaData,
                                          std::span<const std::shared_ptr<const Tarsk::IPhotoResultData>> cardList) {
  if (!Tarsk::TutorialController::IsTutorialDone()) return false;
  // After the first review only a gacha flagged to ask again may ask, once.
  if (IsStoreReview() && (mst.StoreReviewFlag() != 1 || CheckReviewedGachaId(mst.Id()))) return false;

  std::vector<Tarsk::MstPtr<Tarsk::LotteryRarityMst>> ensuredTop;
  for (const auto& rarity : Tarsk::LotteryMstExtensions::ToRarityMsts(mst))
    if (rarity && rarity->Ensured() != 0 &&
        static_cast<std::int32_t>(rarity->Rarity()) > static_cast<std::int32_t>(Tarsk::RARITY::SR))
      ensuredTop.push_back(rarity);
  std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> drawnUr;
  for (const auto& result : cardList)
    if (result && IsUr(*result)) drawnUr.push_back(result);

  bool due = false;
  if (ensuredTop.size() > 1 || gachaData.Type() == Tarsk::LOTTERY_TYPE::STEP_UP) {
    // The largest guaranteed pool is set aside: a new card of another guaranteed pool asks.
    std::uint32_t largest = 0;
    bool hasLargest = false;
    for (const auto& rarity : ensuredTop)
      if (!hasLargest || rarity->MasterLotteryItemId() > largest) {
        largest = rarity->MasterLotteryItemId();
        hasLargest = true;
      }
    // "Largest" means the highest MasterLotteryItemId, not the most cards. With guaranteed pools
    // 10, 20 and 30, pool 30 is skipped and the cards of 10 and 20 are collected. A step-up gacha
    // with a single guaranteed pool collects nothing, so it never asks.
    std::vector<std::uint32_t> poolCards;
    for (const auto& rarity : ensuredTop) {
      if (rarity->MasterLotteryItemId() == largest) continue;
      for (const auto& item : Tarsk::LotteryMstExtensions::ToItemMsts(*rarity))
        if (item) poolCards.push_back(item->Value());
    }
    due = std::any_of(drawnUr.begin(), drawnUr.end(), [&poolCards](const auto& result) {
      return result->IsNew() && std::find(poolCards.begin(), poolCards.end(), result->CardData()->CardId()) != poolCards.end();
    });
  } else if (gachaData.Type() == Tarsk::LOTTERY_TYPE::PREMIUM) {
    // Two drawn cards above SR are enough even if both are duplicates; a single one must be new.
    due = drawnUr.size() >= 2 ||
          std::any_of(drawnUr.begin(), drawnUr.end(), [](const auto& result) { return result->IsNew(); });
  }
  if (!due) return false;
  SaveIsStoreReview();
  // Stored on the first review too, so a flagged gacha that triggered it does not ask a second
  // time.
  SaveReviewedGachaId(mst.Id());
  return true;
}

bool StoreReviewManager::CheckLocationRewardReview(bool isReview) {
  if (!isReview || IsStoreReview()) return false;
  SaveIsStoreReview();
  return true;
}

void StoreReviewManager::SaveIsStoreReview() {
  Section().IsStoreReview(true);
  Section().Save();
}

bool StoreReviewManager::CheckReviewedGachaId(std::uint32_t gachaId) {
  const auto& ids = Section().ReviewedGachaIdList();
  return std::find(ids.begin(), ids.end(), gachaId) != ids.end();
}

void StoreReviewManager::SaveReviewedGachaId(std::uint32_t gachaId) {
  const auto available = Tarsk::MngGachaData::AvailableList();
  auto& ids = Section().ReviewedGachaIdList();
  // Ids of gachas no longer available are dropped before the new one is added, which keeps the
  // list from growing without end. With 5 and 7 saved, 7 and 9 available and 9 asking now, the
  // list becomes 7, 9.
  std::erase_if(ids, [&available](std::uint32_t id) {
    return std::none_of(available.begin(), available.end(),
                        [id](const auto& gacha) { return gacha && gacha->MasterLotteryId() == id; });
  });
  ids.push_back(gachaId);
  Section().Save();
}

}  // namespace Lumeva
