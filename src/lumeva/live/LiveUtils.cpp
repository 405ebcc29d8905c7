/*
 * Helpers around a live: loading charts, estimating scores, checking a live's conditions against a
 * deck, and turning the player's options into times. Most are pure calculations over master table
 * rows and the options. The state shared between calls is the stamina boost value and two
 * replaceable sources, one for the options and one for the current title, and each has a fallback
 * while unset. Several functions come in pairs, where one overload collects the data and passes it
 * to another that does the work on plain values.
 */
#include "lumeva/live/LiveUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSettings.h"
#include "tarsk/loader/Loader.h"
#include "lumeva/live/LiveTypes.h"
#include "lumeva/live/StatusControls.h"
#include "system/Statics.h"
#include "tarsk/enums/Constants.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/mst/music/LiveComboMstTable.h"
#include "tarsk/mst/music/LiveConditionMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

using Tarsk::INPUT_RESULT_TYPE;
using Tarsk::LIVE_CONDITION_TYPE;

std::int32_t LiveUtils::SelectEventStaminaBoost = LiveUtils::SELECT_EVENT_STAMINA_BOOST;

namespace {

// The static lives inside the function so that it is built on first use, whatever order the
// program's global objects are initialised in.
System::Func<LiveOptions>& OptionSource() {
  static System::Func<LiveOptions> source;
  return source;
}

System::Func<std::uint32_t>& TitleSource() {
  static System::Func<std::uint32_t> source;
  return source;
}

// Puts the statics of this file back to their starting values, including the two sources, which
// ResetValues leaves alone.
const System::StaticReset s_liveUtilsReset([] {
  LiveUtils::SelectEventStaminaBoost = LiveUtils::SELECT_EVENT_STAMINA_BOOST;
  OptionSource() = nullptr;
  TitleSource() = nullptr;
});

// The pointer owns nothing and is good only while the table keeps the row; it is null when there
// is no row, so callers must check it.
const Tarsk::LiveInputResultMst* JudgementRow(INPUT_RESULT_TYPE type) {
  return Tarsk::LiveInputResultMstTable::Get(type).get();
}

bool Listed(const std::vector<std::uint32_t>& values, std::uint32_t v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Unmet by the comparison of `count` with the row's amount; unknown comparisons are met.
bool CountUnmet(const Tarsk::LiveConditionMst& row, std::int64_t count) {
  // With an amount of 3, a count of 2 is unmet under GE and met under LE; a count of 4 is the
  // reverse.
  switch (static_cast<std::int32_t>(row.CompareType())) {
    case Tarsk::COMPARE_TYPE::EQ: return count != row.Amount();
    case Tarsk::COMPARE_TYPE::GE: return count < row.Amount();
    case Tarsk::COMPARE_TYPE::LE: return count > row.Amount();
    default: return false;
  }
}

}  // namespace

void LiveUtils::ResetValues() {
  namespace S = Tarsk::StaminaUtils;
  S::Settings::LpCampaignValue = LP_CAMPAIGN_VALUE;
  S::Settings::SelectStaminaBoost = SELECT_STAMINA_BOOST;
  S::Settings::SelectMultiStaminaBoost = SELECT_MULTI_STAMINA_BOOST;
  SelectEventStaminaBoost = SELECT_EVENT_STAMINA_BOOST;
}

void LiveUtils::SetOptionSource(System::Func<LiveOptions> source) { OptionSource() = std::move(source); }
// Without a source the defaults of LiveOptions apply, so callers need no check.
LiveOptions LiveUtils::Options() { return OptionSource() ? OptionSource().Invoke() : LiveOptions{}; }
void LiveUtils::SetCurrentTitleSource(System::Func<std::uint32_t> source) { TitleSource() = std::move(source); }

NoteData LiveUtils::LoadNoteData(const std::filesystem::path& assetRoot, std::string_view noteDataFileName) {
  return NoteData::Load(
      NoteData::ResolvePath(assetRoot, Scenes::Live::LiveSettings::NoteDataPath(), noteDataFileName));
}

NoteData LiveUtils::LoadNoteData(const std::filesystem::path& assetRoot, const Tarsk::LiveData& liveData,
                                 Tarsk::LIVE_LEVEL liveLevel) {
  const auto row = liveData.GetMusicLevelMst(liveLevel);
  // A missing level is reported by exception here, whereas the overload with a callback reports
  // its failures as a null chart.
  if (!row) throw NoteDataError("the live has no chart of that level");
  return LoadNoteData(assetRoot, row->NoteDataFileName());
}

// Loads the settings first, then the chart asset, then parses it. onComplete receives null when
// the path, the load or the parsing fails. It is not called at all once lifeCycle is gone, so
// nothing may depend on it arriving after that.
void LiveUtils::LoadNoteData(Engine::Component* lifeCycle, const Tarsk::LiveData& liveData, Tarsk::LIVE_LEVEL liveLevel,
                             System::Action<std::shared_ptr<const NoteData>> onComplete) {
  Engine::Ref<Engine::Component> life(lifeCycle);
  // Taken by value before the load starts, because liveData is a reference that may no longer be
  // valid when the callback runs.
  const std::uint32_t liveId = liveData.LiveId();
  Scenes::Live::LiveSettings::Load(System::Action<>([life, liveId, liveLevel, onComplete] {
    if (!life) return;
    std::string path;
    // Exceptions are turned into a null result here because the code that started the load is no
    // longer on the stack to catch them.
    try {
      path = Scenes::Live::LiveChartAsset(liveId, liveLevel);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("chart: ") + e.what());
      return onComplete.Call(nullptr);
    }
    if (!Tarsk::Loader::Exists()) Tarsk::Loader::Construct();
    Tarsk::Loader::LoadAsset<Engine::TextAsset>(
        life.Get(), path,
        System::Action<Engine::TextAsset*>([life, path, onComplete](Engine::TextAsset* asset) {
          if (!life) return;
          std::shared_ptr<const NoteData> chart;
          try {
            // A null asset skips the parsing and leaves the chart null, so it ends the same way as
            // a parse error but without a log line.
            if (asset) chart = std::make_shared<const NoteData>(NoteData::Parse(asset->text(), path));
          } catch (const std::exception& e) {
            Engine::Log::Error(std::string("chart: ") + e.what());
          }
          onComplete.Call(chart);
        }),
        System::Action<>([life, onComplete] {
          if (life) onComplete.Call(nullptr);
        }));
  }));
}

std::int32_t LiveUtils::CalculateBaseScorePerNote(std::int32_t totalStatus, std::int32_t musicLevelNumber,
                                                  std::int32_t noteCount) {
  return Scenes::Live::StatusSystem::CalculateBaseScorePerNote(totalStatus, musicLevelNumber, noteCount);
}

std::int32_t LiveUtils::EstimatePerfectScore(std::optional<float> levelScoreCoeff, std::optional<float> perfectScoreCoeff,
                                             std::vector<ComboTier> tiers, std::int32_t totalStatus,
                                             const NoteData& chart) {
  const std::size_t rows = chart.NoteList().size();
  // The first row is not a note, so a chart needs at least two rows to have a score.
  if (!levelScoreCoeff || rows < 2) return 0;
  // Tiers may arrive in any order; those with equal combo numbers keep the order they were given
  // in.
  std::stable_sort(tiers.begin(), tiers.end(), [](const ComboTier& a, const ComboTier& b) { return a.comboNum < b.comboNum; });
  const float base = static_cast<float>(CalculateBaseScorePerNote(totalStatus, 0, 0));
  const float c = *levelScoreCoeff * base * perfectScoreCoeff.value_or(1.0f);
  // The tiers form a queue; the first is current. At each combo count that has reached the
  // current tier's own combo number the next tier of the queue becomes current (one a note),
  // so a tier's rate already applies from the combo number of the tier before it. Without a
  // tier there is no bonus.
  std::size_t next = 1;
  float rate = tiers.empty() ? 0.0f : tiers.front().scoreUpRate;
  std::int32_t currentComboNum = tiers.empty() ? 0 : tiers.front().comboNum;
  std::int64_t sum = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 1; i < rows; ++i) {
    // Take tiers of combo 0, 10 and 20 with rates 0, 0.5 and 1, and c = 100. Note 1 already moves
    // on to the second tier, so notes 1 to 9 give 150 each; note 10 moves on to the third, and
    // from there each gives 200.
    if (next < tiers.size() && static_cast<std::int64_t>(i) >= currentComboNum) {
      rate = tiers[next].scoreUpRate;
      currentComboNum = tiers[next].comboNum;
      ++next;
    }
    // Rounding up happens for each note, not on the total: ten notes of 100.2 give 1010, not 1002.
    // Non-finite values are skipped because casting them to an integer is undefined.
    const double v = std::ceil(static_cast<double>(c * (1.0f + rate)));
    if (std::isfinite(v)) sum += static_cast<std::int64_t>(std::clamp(v, 0.0, static_cast<double>(kMax)));
    // Stops at the largest 32-bit value. A note adds at most that much, so the 64-bit sum cannot
    // overflow before this test.
    if (sum >= kMax) return static_cast<std::int32_t>(kMax);
  }
  return static_cast<std::int32_t>(sum);
}

std::int32_t LiveUtils::EstimatePerfectScore(const Tarsk::LiveData& liveData, Tarsk::LIVE_LEVEL liveLevel,
                                             std::int32_t totalStatus, const NoteData& chart) {
  const auto level = liveData.GetMusicLevelMst(liveLevel);
  if (!level) return 0;
  // Stays empty when the PERFECT row is missing, and the other overload then uses a coefficient of
  // 1.
  std::optional<float> perfect;
  if (const auto* row = JudgementRow(INPUT_RESULT_TYPE::PERFECT)) perfect = row->ScoreCoeff();
  std::vector<ComboTier> tiers;
  for (const auto& row : Tarsk::LiveComboMstTable::Items()) tiers.push_back({row->ComboNum(), row->ScoreUpRate()});
  return EstimatePerfectScore(level->ScoreCoeff(), perfect, std::move(tiers), totalStatus, chart);
}

// Finds the band between two rank borders that holds the score and interpolates linearly between
// the gauge rates at its ends. With rates 0.2 and 0.4 at borders 1000 and 2000, a score of 1500
// gives 0.3. A score at or above the last border fills the gauge.
float LiveUtils::CalculateScoreRankGaugeRate(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData,
                                             std::int32_t totalScore, std::span<const float> gaugeRates) {
  constexpr std::size_t kRanks = Scenes::Live::LiveConst::ScoreRankCount;
  // Six rates are needed, one for each border including 0; with fewer the gauge is shown full.
  if (gaugeRates.size() < kRanks + 1) return 1.0f;
  const auto& live = liveData.LiveMst();
  const bool coop = Tarsk::LiveTypeExtensions::IsCooperation(liveType);
  const std::int64_t borders[kRanks + 1] = {
      0,
      coop ? live.MultiScoreC() : live.ScoreC(),
      coop ? live.MultiScoreB() : live.ScoreB(),
      coop ? live.MultiScoreA() : live.ScoreA(),
      coop ? live.MultiScoreS() : live.ScoreS(),
      coop ? liveData.MaxMultiScore() : liveData.MaxScore()};
  for (std::size_t k = 0; k < kRanks; ++k) {
    // A score equal to a border belongs to the band above it. For scores of 0 or more this also
    // passes over bands of zero width, so scoreStep below cannot be 0.
    if (totalScore >= borders[k + 1]) continue;
    const float rateStep = gaugeRates[k + 1] - gaugeRates[k];
    const float scoreStep = static_cast<float>(borders[k + 1] - borders[k]);
    const float g = rateStep * (static_cast<float>(totalScore - borders[k]) / scoreStep) + gaugeRates[k];
    return g < 0.0f ? 0.0f : std::min(g, 1.0f);
  }
  return 1.0f;
}

LiveUtils::ConditionList LiveUtils::CreateUnmatchedLiveConditionList(const Tarsk::LiveData* liveData,
                                                                     const Tarsk::DeckData* deck) {
  // An empty result means that nothing is unmet, so a missing live, like a missing deck below,
  // counts as having no unmet condition.
  if (!liveData) return {};
  const auto rows = Tarsk::LiveConditionMstTable::GetMstListForLive(liveData->LiveId());
  return CreateUnmatchedLiveConditionList(rows ? *rows : ConditionList{}, deck);
}

LiveUtils::ConditionList LiveUtils::CreateUnmatchedLiveConditionList(const ConditionList& query,
                                                                     const Tarsk::DeckData* deck) {
  if (!deck) return {};
  std::vector<const Tarsk::CardData*> cards;
  const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get();
  // Ids with no card are left out and so add to no count. A card listed among both main and
  // support cards is counted twice.
  auto add = [&](const std::vector<std::uint64_t>& ids) {
    for (const std::uint64_t id : ids)
      if (const Tarsk::CardData* card = held ? held->GetCardDataByUniqueId(id) : nullptr) cards.push_back(card);
  };
  add(deck->MainCardIds());
  add(deck->SupportCardIds());
  return CreateUnmatchedLiveConditionList(query, cards);
}

// Returns the rows that are not met, in the order of the query. Card conditions count the cards
// whose value is listed in the row and compare that count with the row's amount: a CHARACTER row
// with GE 3 is unmet when two cards match.
LiveUtils::ConditionList LiveUtils::CreateUnmatchedLiveConditionList(const ConditionList& query,
                                                                     const std::vector<const Tarsk::CardData*>& cards) {
  ConditionList unmet;
  auto count = [&](auto&& matches) {
    std::int64_t n = 0;
    for (const Tarsk::CardData* card : cards)
      if (card && matches(*card)) ++n;
    return n;
  };
  for (const auto& row : query) {
    if (!row) continue;
    const auto& values = row->Values();
    bool isUnmet = false;
    switch (row->Type()) {
      case LIVE_CONDITION_TYPE::CHARACTER:
        isUnmet = CountUnmet(*row, count([&](const Tarsk::CardData& c) { return Listed(values, c.CharacterId()); }));
        break;
      case LIVE_CONDITION_TYPE::GROUP:
        isUnmet = CountUnmet(*row, count([&](const Tarsk::CardData& c) { return Listed(values, c.GroupId()); }));
        break;
      case LIVE_CONDITION_TYPE::CARD_TYPE:
        isUnmet = CountUnmet(*row, count([&](const Tarsk::CardData& c) {
                               return Listed(values, static_cast<std::uint32_t>(c.CardType()));
                             }));
        break;
      case LIVE_CONDITION_TYPE::CARD:
        isUnmet = CountUnmet(*row, count([&](const Tarsk::CardData& c) { return Listed(values, c.CardId()); }));
        break;
      case LIVE_CONDITION_TYPE::USER_RANK: isUnmet = CountUnmet(*row, Tarsk::UserRankPort::Rank()); break;
      case LIVE_CONDITION_TYPE::TITLE:
        // The comparison and amount play no part here. Without a title source the title is 0,
        // which is unmet unless the row lists 0.
        isUnmet = !Listed(values, TitleSource() ? TitleSource().Invoke() : 0u);
        break;
      case LIVE_CONDITION_TYPE::ITEM: {
        const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get();
        // Every listed item must be held at least once, so a single missing one makes the row
        // unmet; an empty list is met. Without held amounts, any listed item counts as missing.
        isUnmet = std::any_of(values.begin(), values.end(),
                              [&](std::uint32_t item) { return !held || held->GetItemAmount(item) < 1; });
        break;
      }
      // Other condition types count as met, so a new type has no effect until it gets a case here.
      default: break;
    }
    if (isUnmet) unmet.push_back(row);
  }
  return unmet;
}

int LiveUtils::TargetFrameRate() {
  const int fps = Engine::Time::targetFrameRate();
  // A rate of 0 or below means none is set, and 60 stands in, so callers can divide by the result.
  return fps > 0 ? fps : 60;
}

float LiveUtils::GetLaneTapOffset(int lane) { return GetLaneTapOffset(lane, Options()); }

float LiveUtils::GetLaneTapOffset(int lane, const LiveOptions& o) {
  constexpr int kCentre = Tarsk::INIT_VALUE::DECK_MAIN_CARD_LEADER_POS;
  const float value = lane < kCentre ? o.tapTimingRight : lane == kCentre ? o.tapTimingCenter : o.tapTimingLeft;
  // The calibration's unit is 1/60 s (a thirtieth of a beat at 120 BPM) whatever frame rate
  // the live runs at: dividing by the live's frame rate would change the timing with the option.
  constexpr float kUnitsPerSecond = 60.0f;
  // A calibration value of 6 gives 6 / 60 * 0.4 = 0.04 s.
  return value / kUnitsPerSecond * 0.4f;
}

float LiveUtils::GetTapTimingDelay(bool) { return 0.0f / static_cast<float>(TargetFrameRate()); }

float LiveUtils::GetMusicLatency() {
  // The cast comes before the division so that the fraction is kept: 45 gives 0.045, not 0.
  return static_cast<float>(Tarsk::SoundManager::GetEstimatedLatency()) / 1000.0f;
}

// A higher speed gives a shorter time: speed 5 gives s = 8 and 1.1 s, while speed 13 or more
// reaches the cap of 10 and gives 0.1 s. At s = 1 the formula yields 4.6, so the fixed value for
// lower speeds joins it without a jump.
float LiveUtils::GetMarkerMoveTime(float speed) {
  const float s = (speed - 5.0f) * 0.25f + 8.0f;
  if (s < 1.0f) return 4.6f;
  return 0.1f + 0.5f * (10.0f - std::min(s, 10.0f));
}

float LiveUtils::GetMarkerMoveTime(Tarsk::LIVE_LEVEL level) { return GetMarkerMoveTime(level, Options()); }

float LiveUtils::GetMarkerMoveTime(Tarsk::LIVE_LEVEL level, const LiveOptions& o) {
  switch (level) {
    case Tarsk::LIVE_LEVEL::NORMAL: return GetMarkerMoveTime(o.rhythmIconSpeedNormal);
    case Tarsk::LIVE_LEVEL::HARD: return GetMarkerMoveTime(o.rhythmIconSpeedHard);
    case Tarsk::LIVE_LEVEL::EXPERT: return GetMarkerMoveTime(o.rhythmIconSpeedExpart);
    case Tarsk::LIVE_LEVEL::MASTER: return GetMarkerMoveTime(o.rhythmIconSpeedMaster);
    // Other levels use speed 0, which gives s = 6.75 and a time of 1.725 s.
    default: return GetMarkerMoveTime(0.0f);
  }
}

// The BAD offset is the limit of a marker's window. Without the row it is 0, which leaves no time
// around the marker.
float LiveUtils::GetMissOffsetTime(bool isSlider) {
  const auto* row = JudgementRow(INPUT_RESULT_TYPE::BAD);
  return row ? (isSlider ? row->OffsetTimeSecSlider() : row->OffsetTimeSec()) : 0.0f;
}

float LiveUtils::GetPerfectSliderOffsetTime() {
  const auto* row = JudgementRow(INPUT_RESULT_TYPE::PERFECT);
  return row ? row->OffsetTimeSecSlider() : 0.0f;
}

// Grows exponentially with t: about 0.014 at t = 0 and exactly 1 at t = 1. Nothing is clamped, so
// a t above 1 gives more than 1.
float LiveUtils::CalcMarkerProgressRateF(float t) { return std::exp((1.0f - t) * -4.2730045f); }

float LiveUtils::GetIconDelay() { return Options().iconAttenuationType == 1 ? 0.225f : ICON_DELAY; }

// Blends twice, like a quadratic curve from StartRate to 1 that is pulled towards delay. With r at
// 0 or below it gives StartRate, and at r = 1 it gives 1.
float LiveUtils::CalcAnimeRate(float rate, float delay) {
  const float r = StartRate + rate * (EndRate - StartRate);
  const float a = std::clamp(r, 0.0f, 1.0f);
  const float b = StartRate + (delay - StartRate) * a;
  // Uses r rather than the clamped a, so beyond r = 1 the result keeps growing in a straight line:
  // with delay 0.25, r = 2 gives 1.75.
  const float c = delay + (1.0f - delay) * r;
  return b + a * (c - b);
}

}  // namespace Lumeva
