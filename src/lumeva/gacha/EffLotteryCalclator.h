#pragma once
// Which movie each step of a draw's staging plays: the introduction, chosen once per draw
// with the idol group whose look the card list takes, and per rarity the iris-in that opens a
// card's reveal and the background of the card's spoken line. The introduction comes as a
// normal and an "expectation" variant per group; a draw holding a card of at least the
// offer's threshold rarity may play the expectation variant, by a weighted draw.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/RARITY.h"

namespace Lumeva::Scenes::Gacha {

// An index below `count` (0 for none) from the base library's random element pick, whose one
// generator is seeded on first use with the game clock's unix seconds.
std::size_t PickSharedIndex(std::size_t count);

enum class EFF_STEPS { NONE = 0, PHASE_INTRODUCTION = 1, PHASE_IRIS_IN = 2, PHASE_SERIF_BG = 3, PHASE_MAX = 4 };

class IEffLotteryCalclator {
 public:
  virtual ~IEffLotteryCalclator() = default;
  virtual std::uint32_t GetStepMovieID(EFF_STEPS step, Tarsk::RARITY rarity) const = 0;
  virtual Tarsk::BAND_CATEGORY GroupCategory() const = 0;
  virtual void Dispose() = 0;
};

class EffLotteryCalclator final : public IEffLotteryCalclator {
 public:
  using PhotoList = std::span<const std::shared_ptr<const Tarsk::IPhotoResultData>>;
  // The two random sources: a uniform float in a closed range, and a uniform index below a
  // count (the shared generator, seeded once from the game clock).
  struct RandomSources {
    std::function<float(float, float)> Range;
    std::function<std::size_t(std::size_t)> Pick;
    static RandomSources Default();
  };
  // The effect id of a staging without an offer (an exchange, the tutorial).
  static constexpr std::uint32_t ExchangeLotteryEffMovieId = 1;

  // The per-rarity movies only (the card pages' growth and detail effects).
  explicit EffLotteryCalclator(bool isEvolveSequence);
  // A draw's staging; `gachaData` is absent for cards given by id. A missing master row or an
  // empty card list leaves the introduction at movie 0 and the group at NONE.
  EffLotteryCalclator(const Tarsk::IGachaData* gachaData, PhotoList photoList, RandomSources random = RandomSources::Default());

  std::uint32_t GetStepMovieID(EFF_STEPS step, Tarsk::RARITY rarity) const override;
  Tarsk::BAND_CATEGORY GroupCategory() const override { return m_groupCategory; }
  void Dispose() override;

 private:
  void SetupRarityTables(bool isEvolveSequence);
  void RunLottery(const Tarsk::IGachaData& gachaData, PhotoList photoList, const RandomSources& random);
  void RunExchange(PhotoList photoList);

  std::uint32_t m_introductionMovieID = 0;
  std::map<Tarsk::RARITY, std::uint32_t> m_irisInMovieID;
  std::map<Tarsk::RARITY, std::uint32_t> m_serifMovieID;
  Tarsk::BAND_CATEGORY m_groupCategory = Tarsk::BAND_CATEGORY::NONE;
};

}  // namespace Lumeva::Scenes::Gacha
