#pragma once
// The records the gacha screens are entered with, and their factories, so that a screen can be
// started without the screen that receives it: the top scene's input and save records, the
// play scene's input and the result scene's input and keep records.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/data/model/GachaPriceData.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/enums/SceneType.h"

namespace Lumeva::GachaSceneData {

// Input of the gacha top: the lottery to select (0: the first offer).
struct MyInput {
  std::uint32_t GachaId = 0;

  // The top's input from what a screen handed over: this record or a mission's gacha; none
  // otherwise.
  static std::optional<MyInput> From(const std::any& input) {
    if (const auto* own = std::any_cast<MyInput>(&input)) return *own;
    if (const auto* mission = std::any_cast<Tarsk::GachaSceneInput>(&input)) return MyInput{mission->gachaId};
    return std::nullopt;
  }
};
// Kept while the top lies under other screens.
struct MySave {
  std::uint32_t GachaId = 0;
  bool IsTutorialDoing = false;
};
inline MyInput CreateMyInput(std::uint32_t gachaId) { return MyInput{gachaId}; }

using ResultList = std::vector<std::shared_ptr<Tarsk::IPhotoResultData>>;

// Input of the play scene.
struct GachaPlaySceneData {
  GachaPlaySceneData() = default;
  GachaPlaySceneData(std::shared_ptr<Tarsk::IGachaData> gacha, std::shared_ptr<Tarsk::IGachaPriceData> price,
                     ResultList list, Tarsk::SceneType backSceneType, bool isSkipResult,
                     std::shared_ptr<const Tarsk::GachaBonusItemData> bonusItemData, bool isTutorialDoing)
      : PlayGachaData(std::move(gacha)), PriceData(std::move(price)), List(std::move(list)), PopToSceneType(backSceneType),
        IsSkipResult(isSkipResult), BonusItemData(std::move(bonusItemData)), IsTutorialDoing(isTutorialDoing) {}
  // One sample card and no gacha: the reveal of a card without a result screen.
  GachaPlaySceneData(std::uint32_t cardId, Tarsk::SceneType backSceneType)
      : List{Tarsk::GachaResultData::CreateCardData(cardId)}, PopToSceneType(backSceneType), IsSkipResult(true) {}

  std::shared_ptr<Tarsk::IGachaData> PlayGachaData;
  std::shared_ptr<Tarsk::IGachaPriceData> PriceData;
  ResultList List;
  Tarsk::SceneType PopToSceneType = Tarsk::SceneType::GachaScene;
  bool IsSkipResult = false;
  std::shared_ptr<const Tarsk::GachaBonusItemData> BonusItemData;
  bool IsTutorialDoing = false;
};

// The most cards one draw answer is staged with: the price's draw count, and never less than a
// ten-draw. Further results of an answer are dropped.
inline std::size_t MaxStagedResults(const Tarsk::IGachaPriceData* price) {
  constexpr std::size_t kTenDraw = 10;
  const std::size_t count = price && price->PlayCount() > 0 ? static_cast<std::size_t>(price->PlayCount()) : 0;
  return count > kTenDraw ? count : kTenDraw;
}

// Keeps, in order, the elements that are card results (at most MaxStagedResults of them).
template <class Results>
GachaPlaySceneData CreateDataWithBackScene(std::shared_ptr<Tarsk::IGachaData> gacha,
                                           std::shared_ptr<Tarsk::IGachaPriceData> price, const Results& resultList,
                                           Tarsk::SceneType type, bool isSkipResult,
                                           std::shared_ptr<const Tarsk::GachaBonusItemData> bonusItemData,
                                           bool isTutorialDoing) {
  ResultList list;
  const std::size_t limit = MaxStagedResults(price.get());
  for (const auto& result : resultList) {
    if (list.size() >= limit) break;
    if (auto photo = std::dynamic_pointer_cast<Tarsk::IPhotoResultData>(result)) list.push_back(std::move(photo));
  }
  return GachaPlaySceneData(std::move(gacha), std::move(price), std::move(list), type, isSkipResult,
                            std::move(bonusItemData), isTutorialDoing);
}
// Back to the gacha top.
template <class Results>
GachaPlaySceneData CreateData(std::shared_ptr<Tarsk::IGachaData> gacha, std::shared_ptr<Tarsk::IGachaPriceData> price,
                              const Results& resultList, bool isSkipResult,
                              std::shared_ptr<const Tarsk::GachaBonusItemData> bonusItemData, bool isTutorialDoing) {
  return CreateDataWithBackScene(std::move(gacha), std::move(price), resultList, Tarsk::SceneType::GachaScene, isSkipResult,
                                 std::move(bonusItemData), isTutorialDoing);
}
inline GachaPlaySceneData CreateCardOnly(const std::vector<std::uint32_t>& cardIdList, Tarsk::SceneType popToSceneType,
                                         bool isSkipResult) {
  ResultList list;
  for (std::uint32_t id : cardIdList) list.push_back(Tarsk::GachaResultData::CreateCardData(id));
  return GachaPlaySceneData(nullptr, nullptr, std::move(list), popToSceneType, isSkipResult, nullptr, false);
}
inline GachaPlaySceneData CreateCardOnlyExchange(std::uint32_t cardId, Tarsk::SceneType popToSceneType) {
  return GachaPlaySceneData(cardId, popToSceneType);
}

// What the result scene reads.
struct ResultSceneData {
  ResultList CardList;
  std::shared_ptr<Tarsk::IGachaData> PlayGachaData;
  std::shared_ptr<Tarsk::IGachaPriceData> PriceData;
  Tarsk::SceneType BackSceneType = Tarsk::SceneType::GachaScene;
  std::shared_ptr<const Tarsk::GachaBonusItemData> BonusItemData;
  bool IsTutorialDoing = false;
  // The exchange points held after the draw, once known (0 in the input).
  std::int32_t ExchangePtAmount = 0;
};
// The input the play scene pushes the result scene with.
struct SceneInData : ResultSceneData {};
// What the result scene keeps while another screen lies above it.
struct SceneKeepData : ResultSceneData {};

inline SceneInData CreateResultData(std::shared_ptr<Tarsk::IGachaData> gacha, std::shared_ptr<Tarsk::IGachaPriceData> price,
                                    ResultList cardList, Tarsk::SceneType sceneType,
                                    std::shared_ptr<const Tarsk::GachaBonusItemData> bonusItemData, bool isTutorialDoing) {
  SceneInData data;
  data.CardList = std::move(cardList);
  data.PlayGachaData = std::move(gacha);
  data.PriceData = std::move(price);
  data.BackSceneType = sceneType;
  data.BonusItemData = std::move(bonusItemData);
  data.IsTutorialDoing = isTutorialDoing;
  return data;
}

}  // namespace Lumeva::GachaSceneData
