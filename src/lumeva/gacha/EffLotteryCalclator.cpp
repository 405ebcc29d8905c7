/*
 * Chooses the movie ids for a draw's staging, and does so entirely during construction. The rarity
 * tables are filled from movie keys first; then offer data leads to RunLottery and a null offer to
 * RunExchange, either of which sets the introduction movie and the group together. Afterwards
 * GetStepMovieID only looks values up, with 0 standing for no movie. Chance enters through
 * RandomSources alone: a lottery asks Range at most once, for the variant, and then Pick at most
 * once, for the table row.
 */
#include "lumeva/gacha/EffLotteryCalclator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "fenlow/linq/IEnumerableExtensions.h"
#include "tarsk/ids/MovieKey.h"
#include "tarsk/mst/gacha/LotteryEffMovieTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/story/MovieTables.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::BAND_CATEGORY;
using Tarsk::RARITY;

namespace {

// One engine for the whole process, seeded on first use. It feeds the default Range only; Pick
// draws from the base library's generator, so neither sequence moves the other.
std::mt19937& EffLotteryEngineRandom() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

// An unknown key gives 0, the same value GetStepMovieID returns for a step without a movie.
std::uint32_t MovieIdOfKey(std::string_view key) {
  const auto row = Tarsk::MovieKeyMstTable::Get(std::string(key));
  return row ? row->MasterMovieId() : 0;
}

// The comparisons below rely on the enum's numeric values rising with rarity.
int RarityRank(RARITY rarity) { return static_cast<int>(rarity); }

}  // namespace

EffLotteryCalclator::RandomSources EffLotteryCalclator::RandomSources::Default() {
  RandomSources sources;
  sources.Range = [](float min, float max) {
    // Weights of 0 and 0 ask for the range 1 to 0, and the distribution requires its lower bound
    // not to exceed the upper.
    if (max < min) std::swap(min, max);
    // The distribution leaves out its upper bound. For a max of 100 the bound becomes the next
    // float above 100, so 100 itself can come out.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(EffLotteryEngineRandom());
  };
  sources.Pick = PickSharedIndex;
  return sources;
}

std::size_t PickSharedIndex(std::size_t count) {
  // Each element equals its own position, so the element picked is the index.
  std::vector<std::size_t> indexes(count);
  std::iota(indexes.begin(), indexes.end(), std::size_t{0});
  return Fenlow::IEnumerableExtensions::ElementAtRandom(indexes);
}

EffLotteryCalclator::EffLotteryCalclator(bool isEvolveSequence) { SetupRarityTables(isEvolveSequence); }

// The photo list is a view and is read only during construction, so the caller's vector may be a
// temporary.
EffLotteryCalclator::EffLotteryCalclator(const Tarsk::IGachaData* gachaData, PhotoList photoList, RandomSources random) {
  SetupRarityTables(false);
  if (gachaData) RunLottery(*gachaData, photoList, random);
  else RunExchange(photoList);
}

void EffLotteryCalclator::SetupRarityTables(bool isEvolveSequence) {
  const std::uint32_t serif =
      MovieIdOfKey(isEvolveSequence ? Tarsk::MovieKey::GachaPlay_Serif_Evolution : Tarsk::MovieKey::GachaPlay_Serif);
  // The line's background has an entry for NONE as well; the iris-in table has none, so NONE
  // yields 0 there.
  for (RARITY rarity : {RARITY::NONE, RARITY::R, RARITY::SR, RARITY::UR}) m_serifMovieID[rarity] = serif;
  m_irisInMovieID[RARITY::R] = MovieIdOfKey(Tarsk::MovieKey::GachaPlay_CardIn_R);
  m_irisInMovieID[RARITY::SR] = MovieIdOfKey(Tarsk::MovieKey::GachaPlay_CardIn_SR);
  m_irisInMovieID[RARITY::UR] = MovieIdOfKey(Tarsk::MovieKey::GachaPlay_CardIn_UR);
}

void EffLotteryCalclator::RunLottery(const Tarsk::IGachaData& gachaData, PhotoList photoList, const RandomSources& random) {
  const auto lottery = Tarsk::LotteryMstTable::Get(gachaData.MasterLotteryId());
  // This return and the two below come before any random call, so a draw without its rows or cards
  // does not advance the shared generator.
  if (!lottery) return;
  const auto ratio = Tarsk::LotteryEffMovieRatioMstTable::Get(lottery->MasterLotteryEffMovieRatioId());
  if (!ratio) return;
  std::vector<std::shared_ptr<const Tarsk::CardData>> cards;
  for (const auto& photo : photoList)
    if (photo && photo->CardData()) cards.push_back(photo->CardData());
  if (cards.empty()) return;

  std::vector<std::shared_ptr<const Tarsk::CardData>> candidates;
  for (const auto& card : cards)
    if (RarityRank(card->Rarity()) >= RarityRank(ratio->MinRarity())) candidates.push_back(card);
  bool expected = false;
  if (!candidates.empty()) {
    // Summed in 64 bits: two large weights must not wrap to a small total.
    const std::uint64_t sum = std::uint64_t{ratio->NormalMovieRatio()} + ratio->ExpectedMoveRatio();
    // With weights 70 and 30 the range is 1 to 100: 29.5 plays the expectation, 30 the normal
    // movie. An expectation weight of 0 never wins, since the value is not negative.
    const float value = random.Range(1.0f, static_cast<float>(sum));
    expected = value < static_cast<float>(ratio->ExpectedMoveRatio());
  } else {
    // No card reaches the threshold: the cards of the highest rarity drawn, the normal movie.
    int top = RarityRank(cards.front()->Rarity());
    for (const auto& card : cards) top = std::max(top, RarityRank(card->Rarity()));
    for (const auto& card : cards)
      if (RarityRank(card->Rarity()) == top) candidates.push_back(card);
  }

  std::vector<Tarsk::MstPtr<Tarsk::LotteryEffMovieMst>> rows, matching;
  // Several rows share one effect id, one per group, so the table is scanned rather than looked up
  // by id.
  for (const auto& row : Tarsk::LotteryEffMovieMstTable::Items())
    if (row && row->Id() == lottery->MasterLotteryEffMovieId()) rows.push_back(row);
  // Looping over rows, not cards, enters each row once: ten cards of one group weigh no more than
  // a single card of another.
  for (const auto& row : rows)
    if (std::any_of(candidates.begin(), candidates.end(),
                    [&row](const auto& card) { return card->BandCategory() == row->BandCategory(); }))
      matching.push_back(row);
  if (!matching.empty()) {
    // The clamp keeps an index from an injected Pick inside the list.
    const auto& row = matching[std::min(random.Pick(matching.size()), matching.size() - 1)];
    m_groupCategory = row->BandCategory();
    m_introductionMovieID = expected ? row->ExpectedMoveId() : row->NormalMovieId();
  } else if (!rows.empty()) {
    // No row for any drawn group: another group's normal movie.
    const auto& row = rows[std::min(random.Pick(rows.size()), rows.size() - 1)];
    m_groupCategory = row->BandCategory();
    m_introductionMovieID = row->NormalMovieId();
  }
}

void EffLotteryCalclator::RunExchange(PhotoList photoList) {
  // The first photo that has a card decides alone; later cards do not count, whatever their
  // rarity.
  const auto first = std::find_if(photoList.begin(), photoList.end(), [](const auto& p) { return p && p->CardData(); });
  if (first == photoList.end()) return;
  const auto card = (*first)->CardData();
  for (const auto& row : Tarsk::LotteryEffMovieMstTable::Items()) {
    if (!row || row->Id() != ExchangeLotteryEffMovieId || row->BandCategory() != card->BandCategory()) continue;
    m_groupCategory = row->BandCategory();
    // The threshold is fixed here instead of coming from a ratio row: UR plays the expectation, SR
    // and below the normal movie.
    m_introductionMovieID = RarityRank(card->Rarity()) > RarityRank(RARITY::SR) ? row->ExpectedMoveId() : row->NormalMovieId();
    return;
  }
}

std::uint32_t EffLotteryCalclator::GetStepMovieID(EFF_STEPS step, RARITY rarity) const {
  const auto of = [rarity](const std::map<RARITY, std::uint32_t>& table) -> std::uint32_t {
    // Uses find because operator[] would insert a missing rarity and cannot be called on a const
    // map.
    const auto it = table.find(rarity);
    return it == table.end() ? 0 : it->second;
  };
  switch (step) {
    case EFF_STEPS::PHASE_INTRODUCTION: return m_introductionMovieID;
    case EFF_STEPS::PHASE_IRIS_IN: return of(m_irisInMovieID);
    case EFF_STEPS::PHASE_SERIF_BG: return of(m_serifMovieID);
    default: return 0;
  }
}

// Iris-in and line background give 0 from here on; the introduction movie and the group keep their
// values.
void EffLotteryCalclator::Dispose() {
  m_irisInMovieID.clear();
  m_serifMovieID.clear();
}

}  // namespace Lumeva::Scenes::Gacha
