/*
 * Checks the calculator from outside: each test builds one from an offer and a card list and reads
 * the chosen movie and group back. Most tests pass scripted random sources, which return a fixed
 * float and index and record their arguments in the fixture, so both the result and the number of
 * random calls can be asserted. The shipped master tables are loaded before each test, and single
 * tables are then overwritten with CSV text where a test needs other weights or rows.
 */
#include "lumeva/gacha/EffLotteryCalclator.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/linq/SeededRandom.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/LotteryEffMovieTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"

namespace {

using Lumeva::Scenes::Gacha::EFF_STEPS;
using Lumeva::Scenes::Gacha::EffLotteryCalclator;
using Tarsk::BAND_CATEGORY;
using Tarsk::RARITY;

// The shipped tables: offer 1 takes effect rows 1 (TRUV 301/302, PLOMRE 303/304) and the
// ratio row 1 (SR and above, normal 70, expectation 30); the movie keys give 41-45. Cards
// 1001, 1003 are R and 1002 SR of TRUV, 1012 UR of TRUV, 1008 SR and 1016 UR of PLOMRE.
class EffLotteryTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::Testing::Gacha::LoadShippedTables();
  }
  // A scripted random source: the float it gives and the index it picks, recording the calls.
  EffLotteryCalclator::RandomSources Scripted(float value, std::size_t index = 0) {
    // The lambdas write into the fixture through this, so the sources must not be used after the
    // test ends.
    EffLotteryCalclator::RandomSources sources;
    sources.Range = [this, value](float min, float max) {
      // The bounds are recorded exactly as the calculator passes them; any swapping of reversed
      // bounds happens in the default source and is not seen here.
      ranges.emplace_back(min, max);
      return value;
    };
    sources.Pick = [this, index](std::size_t count) {
      picks.push_back(count);
      return index;
    };
    return sources;
  }
  static std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> Cards(std::vector<std::uint32_t> ids) {
    std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> cards;
    for (auto id : ids) cards.push_back(Tarsk::GachaResultData::CreateCardData(id));
    return cards;
  }
  static std::shared_ptr<Tarsk::IGachaData> Offer(std::uint32_t id) { return Tarsk::GachaData::Create(Tarsk::LotteryMstTable::Get(id)); }

  std::vector<std::pair<float, float>> ranges;
  std::vector<std::size_t> picks;
};

// Covers both ways to the candidates. In the second case only card 1008 reaches SR, so its group
// wins over nine R cards of the other, and 10 lies below the weight 30, giving expectation movie
// 304. In the last case all three cards qualify but belong to two groups, so the pick is among 2
// rows, and index 0 takes the TRUV row.
TEST_F(EffLotteryTest, TheIntroductionFollowsTheThresholdTheWeightsAndTheDrawnGroups) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> cards;
    float drawn;
    std::uint32_t movie;
    BAND_CATEGORY group;
    // False means that Range must not be called at all, not merely that its result is ignored.
    bool draws;
    // The count handed to Pick, which is the number of matching table rows rather than of cards.
    std::size_t pickedAmong;
  };
  const auto offer = Offer(1);
  for (const Case& c : {
           Case{"no card reaches SR: the highest drawn, normal, no draw", {1001, 1003}, 1, 301, BAND_CATEGORY::TRUV, false, 1},
           Case{"one SR of Starlit among nine R of Lumina", {1001, 1003, 1001, 1003, 1008, 1001, 1003, 1001, 1003, 1001}, 10, 304,
                BAND_CATEGORY::PLOMRE, true, 1},
           Case{"the expectation needs a value strictly below its weight", {1008}, 30, 303, BAND_CATEGORY::PLOMRE, true, 1},
           Case{"candidates of both groups: each row once", {1012, 1016, 1002}, 29.5f, 302, BAND_CATEGORY::TRUV, true, 2},
       }) {
    // The records belong to the fixture and would otherwise carry over from the case before.
    ranges.clear();
    picks.clear();
    const auto cards = Cards(c.cards);
    EffLotteryCalclator calc(offer.get(), cards, Scripted(c.drawn));
    EXPECT_EQ(calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), c.movie) << c.what;
    EXPECT_EQ(calc.GroupCategory(), c.group) << c.what;
    // An ASSERT, because the next check reads ranges[0] and must not run on an empty list.
    ASSERT_EQ(ranges.size(), c.draws ? 1u : 0u) << c.what;
    if (c.draws) {
      // The upper bound is the sum of the weights, 70 + 30.
      EXPECT_EQ(ranges[0], std::make_pair(1.0f, 100.0f)) << c.what;
    }
    // Exactly one pick is expected in each case, including the one that makes no variant draw.
    EXPECT_EQ(picks, std::vector<std::size_t>{c.pickedAmong}) << c.what;
  }
}

// The row pick is the base library's random element pick: it draws from the one generator that
// every other pick of the client draws from, so what they draw moves it along.
TEST_F(EffLotteryTest, TheRowPickDrawsFromTheBaseLibrarysSharedGenerator) {
  // After the reset the shared generator can be seeded anew. The clock, the tables and the base
  // time are set again before the first pick, because the expected sequence starts from the same
  // clock seconds.
  System::Statics::ResetAll();
  Engine::Time::SetClock(clock);
  ::Testing::Gacha::LoadShippedTables();
  Fenlow::GameTime::SetBaseTime(1'800'000'000);
  // The shared generator is seeded on its first use, at these clock seconds.
  Fenlow::Detail::SeededRandom expected(Fenlow::Detail::SeededRandom::GameClockSeed());
  auto sources = EffLotteryCalclator::RandomSources::Default();
  // Fixing the variant draw leaves the row pick as the only random step; the value affects the
  // movie but not the group compared here.
  sources.Range = [](float, float) { return 50.0f; };
  const auto offer = Offer(1);
  // A UR of each group: the rows of both groups are candidates, in table order (TRUV first).
  const auto cards = Cards({1012, 1016});
  const std::vector<int> two{0, 1};
  std::vector<BAND_CATEGORY> picked, want;
  for (int i = 0; i < 12; ++i) {
    // Each turn takes two values from the shared generator, one by this direct pick and one by the
    // calculator. Were the calculator to use a generator of its own, the direct picks would fall
    // out of step from the second turn on.
    EXPECT_EQ(Fenlow::IEnumerableExtensions::ElementAtRandom(two), expected.Next(0, 2));
    EffLotteryCalclator calc(offer.get(), cards, sources);
    picked.push_back(calc.GroupCategory());
    // Drawn after the calculator has run, so that the reference generator advances in the same
    // order.
    want.push_back(expected.Next(0, 2) == 0 ? BAND_CATEGORY::TRUV : BAND_CATEGORY::PLOMRE);
  }
  EXPECT_EQ(picked, want);
}

// Walks through the fallbacks in turn, overwriting the tables between the blocks; each block
// depends on the tables written before it.
TEST_F(EffLotteryTest, ZeroWeightsAndAMissingGroupRowFallBackToANormalMovie) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryEffMovieRatioMstTable>(
      "id,min_rarity,normal_movie_ratio,expected_move_ratio,master_release_label_id\n1,SR,0,0,1\n"));
  const auto offer = Offer(1);
  {
    EffLotteryCalclator calc(offer.get(), Cards({1012}), Scripted(0.5f));
    EXPECT_EQ(calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), 301u) << "weights 0 and 0: normal";
    // A sum of 0 still leads to a draw, with reversed bounds, and 0.5 is not below the weight 0.
    EXPECT_EQ(ranges.back(), std::make_pair(1.0f, 0.0f));
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryEffMovieRatioMstTable>(
      "id,min_rarity,normal_movie_ratio,expected_move_ratio,master_release_label_id\n1,SR,0,5,1\n"));
  // The TRUV row now has id 2, while the offer refers to effect id 1, so the drawn TRUV card finds
  // only the PLOMRE row.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryEffMovieMstTable>(
      "id,band_category,normal_movie_id,expected_move_id,master_release_label_id\n1,PLOMRE,303,304,1\n2,TRUV,305,306,1\n"));
  {
    // The value 2 lies below the expectation weight 5, so the variant draw is won and the normal
    // movie can only come from the fallback.
    EffLotteryCalclator calc(offer.get(), Cards({1012}), Scripted(2));
    EXPECT_EQ(calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), 303u)
        << "no row of the drawn group: another group's normal movie, though the expectation won";
    EXPECT_EQ(calc.GroupCategory(), BAND_CATEGORY::PLOMRE);
  }
  {
    EffLotteryCalclator calc(offer.get(), {}, Scripted(2));
    EXPECT_EQ(calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), 0u) << "no cards";
    EXPECT_EQ(calc.GroupCategory(), BAND_CATEGORY::NONE);
  }
  // The only ratio row now has id 9, which the offer does not refer to.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryEffMovieRatioMstTable>(
      "id,min_rarity,normal_movie_ratio,expected_move_ratio,master_release_label_id\n9,SR,0,5,1\n"));
  EffLotteryCalclator missing(offer.get(), Cards({1012}), Scripted(2));
  EXPECT_EQ(missing.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), 0u) << "no ratio row";
  EXPECT_EQ(missing.GroupCategory(), BAND_CATEGORY::NONE);
}

// Weights whose sum passes 32 bits: the range reaches the true sum, so a draw above the
// expectation weight plays the normal movie (a wrapped sum of 1 would make every draw win).
TEST_F(EffLotteryTest, LargeWeightsAreSummedWithoutWrapping) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryEffMovieRatioMstTable>(
      "id,min_rarity,normal_movie_ratio,expected_move_ratio,master_release_label_id\n1,SR,4294967295,2,1\n"));
  const auto offer = Offer(1);
  // 1000 is far above the expectation weight 2, so the normal movie must play.
  EffLotteryCalclator calc(offer.get(), Cards({1012}), Scripted(1000.0f));
  ASSERT_EQ(ranges.size(), 1u);
  // A float cannot hold 4294967297 exactly. The literal rounds just as the sum does, so the two
  // still compare equal.
  EXPECT_FLOAT_EQ(ranges.back().second, 4294967297.0f);
  EXPECT_EQ(calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), 301u);
}

// The second card is always the UR card 1012. It must not matter: with 1002 first, an SR, the
// normal movie 301 plays although a UR follows.
TEST_F(EffLotteryTest, WithoutAnOfferTheExchangeRowOfTheFirstCardsGroupPlays) {
  struct Case {
    std::uint32_t first;
    std::uint32_t movie;
    BAND_CATEGORY group;
  };
  for (const Case& c : {Case{1012, 302, BAND_CATEGORY::TRUV}, Case{1002, 301, BAND_CATEGORY::TRUV},
                        Case{1016, 304, BAND_CATEGORY::PLOMRE}, Case{1008, 303, BAND_CATEGORY::PLOMRE}}) {
    EffLotteryCalclator calc(nullptr, Cards({c.first, 1012}), Scripted(0));
    EXPECT_EQ(calc.GetStepMovieID(EFF_STEPS::PHASE_INTRODUCTION, RARITY::NONE), c.movie) << c.first;
    EXPECT_EQ(calc.GroupCategory(), c.group) << c.first;
  }
  // Checked once after the loop without clearing, so it holds for all four cases: the exchange
  // path uses no randomness.
  EXPECT_TRUE(ranges.empty());
  EXPECT_TRUE(picks.empty());
}

// The evolve flag changes the line's background alone, 44 against 45; the iris-in movies agree.
// The introduction is 0 in both, since this constructor sees no cards.
TEST_F(EffLotteryTest, TheStepsGiveTheMoviesOfTheirRarity) {
  const EffLotteryCalclator plain(false);
  const EffLotteryCalclator evolve(true);
  struct Case {
    EFF_STEPS step;
    RARITY rarity;
    std::uint32_t plain;
    std::uint32_t evolve;
  };
  for (const Case& c : {Case{EFF_STEPS::PHASE_INTRODUCTION, RARITY::UR, 0, 0}, Case{EFF_STEPS::PHASE_IRIS_IN, RARITY::NONE, 0, 0},
                        Case{EFF_STEPS::PHASE_IRIS_IN, RARITY::R, 41, 41}, Case{EFF_STEPS::PHASE_IRIS_IN, RARITY::SR, 42, 42},
                        Case{EFF_STEPS::PHASE_IRIS_IN, RARITY::UR, 43, 43}, Case{EFF_STEPS::PHASE_SERIF_BG, RARITY::NONE, 44, 45},
                        Case{EFF_STEPS::PHASE_SERIF_BG, RARITY::UR, 44, 45}, Case{EFF_STEPS::NONE, RARITY::R, 0, 0},
                        Case{EFF_STEPS::PHASE_MAX, RARITY::SR, 0, 0}}) {
    EXPECT_EQ(plain.GetStepMovieID(c.step, c.rarity), c.plain) << static_cast<int>(c.step) << "/" << static_cast<int>(c.rarity);
    EXPECT_EQ(evolve.GetStepMovieID(c.step, c.rarity), c.evolve) << static_cast<int>(c.step) << "/" << static_cast<int>(c.rarity);
  }
  EXPECT_EQ(evolve.GroupCategory(), BAND_CATEGORY::NONE);
  // The shared sources: a float within the closed range, an index below the count.
  const auto sources = EffLotteryCalclator::RandomSources::Default();
  // These draws are really random, so only their bounds can be checked, not their values.
  for (int i = 0; i < 50; ++i) {
    const float v = sources.Range(1.0f, 100.0f);
    EXPECT_GE(v, 1.0f);
    EXPECT_LE(v, 100.0f);
    EXPECT_LT(sources.Pick(3), 3u);
  }
}

}  // namespace
