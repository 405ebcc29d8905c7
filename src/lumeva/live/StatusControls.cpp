/*
 * Keeps score, combo and life as notes are judged. The three controls do not call each other: each
 * gets the indexed judgement rows in Init, and the caller passes the combo's bonus rate into the
 * score. Totals are worked out in 64 bits and clamped to 32, so long or extreme plays stop at the
 * limit instead of wrapping.
 */
#include "lumeva/live/StatusControls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Lumeva::Scenes::Live::StatusSystem {

using Tarsk::INPUT_RESULT_TYPE;

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t Saturate(std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, kMin, kMax)); }

// Rounds up, so 12.1 gives 13. NaN is handled first because it would fail both range checks and
// reach the cast, which is undefined for it.
std::int32_t CeilToInt(double v) {
  if (std::isnan(v)) return 0;
  v = std::ceil(v);
  if (v >= static_cast<double>(kMax)) return static_cast<std::int32_t>(kMax);
  if (v <= static_cast<double>(kMin)) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(v);
}

// Returns a reference, hence the static empty row for types outside the table. A negative type
// turns into a huge index and lands there too.
const std::optional<JudgementRow>& RowOf(const JudgementRows& rows, INPUT_RESULT_TYPE t) {
  static const std::optional<JudgementRow> none;
  const auto i = static_cast<std::size_t>(t);
  return i < rows.size() ? rows[i] : none;
}

}  // namespace

JudgementRows IndexJudgementRows(const std::vector<JudgementRow>& rows) {
  JudgementRows out;
  for (const JudgementRow& r : rows) {
    const auto i = static_cast<std::size_t>(r.type);
    // When two rows share a type, the later one wins.
    if (static_cast<int>(r.type) >= 0 && i < out.size()) out[i] = r;
  }
  return out;
}

std::int32_t CalculateBaseScorePerNote(std::int32_t totalParam, std::int32_t, std::int32_t) {
  // The product is rounded to float before it is widened. 0.0125f is slightly above 0.0125, so
  // 100000 would give 1250.00002 in double and round up to 1251; in float it is exactly 1250.
  return std::max(0, CeilToInt(static_cast<double>(static_cast<float>(totalParam) * 0.0125f)));
}

void LiveScoreControl::Init(const JudgementRows& rows, float scoreCoeff) {
  m_Score = 0;
  m_BaseScorePerNote = 0;
  m_ScoreCoeff = std::isfinite(scoreCoeff) ? scoreCoeff : 1.0f;
  // Types without a row keep the coefficient they already have.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]) m_LiveInputResultCoeff[i] = rows[i]->scoreCoeff;
}

void LiveScoreControl::SetBaseScore(std::int32_t param, std::int32_t level, std::int32_t notes) {
  totalParam = param;
  musicLevelNumber = level;
  noteCount = notes;
  m_BaseScorePerNote = CalculateBaseScorePerNote(param, level, notes);
}

void LiveScoreControl::SetBaseUpScore(std::int32_t param) {
  // totalParam is left alone, so ResetBaseUpScore can return to the value before the boost.
  m_BaseScorePerNote = CalculateBaseScorePerNote(param, musicLevelNumber, noteCount);
}

void LiveScoreControl::ResetBaseUpScore() {
  m_BaseScorePerNote = CalculateBaseScorePerNote(totalParam, musicLevelNumber, noteCount);
}

// The rates multiply, and the skill value is added last, unscaled. With base 1250, result
// coefficient 1, combo rate 0.5, other rates 0, marker rate 1, score coefficient 2 and skill value
// 100, this gives 2 * 1875 + 100 = 3850. Rounding up happens once, at the end.
std::int32_t LiveScoreControl::AddScore(INPUT_RESULT_TYPE type, float comboUpRate, float skillScoreUpValue,
                                        float sameTypeRate, float sameGroupRate, float markerTypeRate, bool) {
  const auto i = static_cast<std::size_t>(type);
  const float coeff = i < m_LiveInputResultCoeff.size() ? m_LiveInputResultCoeff[i] : 0.0f;
  float v = coeff * static_cast<float>(m_BaseScorePerNote);
  v = v * (1.0f + comboUpRate);
  v = v * (1.0f + sameTypeRate);
  v = v * (1.0f + sameGroupRate);
  v = v * markerTypeRate;
  v = m_ScoreCoeff * v + skillScoreUpValue;
  const std::int32_t delta = CeilToInt(static_cast<double>(v));
  m_Score = Saturate(static_cast<std::int64_t>(m_Score) + delta);
  return delta;
}

void LiveScoreControl::SetMultiScore(std::int32_t multiScore) {
  // Keeps only the others' share, so own points added later still show in the total: 1000 with 300
  // of one's own stores 700, and at 350 the total reads 1050.
  m_MultiScoreWithoutMine = Saturate(static_cast<std::int64_t>(multiScore) - m_Score);
}

std::int32_t LiveScoreControl::MultiTotalScore() const {
  return Saturate(static_cast<std::int64_t>(m_Score) + m_MultiScoreWithoutMine);
}

std::vector<ComboData> LiveComboControl::MakeComboData(std::vector<Tier> tiers) {
  std::stable_sort(tiers.begin(), tiers.end(), [](const Tier& a, const Tier& b) { return a.comboNum < b.comboNum; });
  std::vector<ComboData> out;
  out.reserve(tiers.size());
  // Equal numbers are skipped when looking for the next threshold: tiers 0, 50, 50, 100 get 50,
  // 100, 100 and 0.
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    ComboData d{i, tiers[i].comboNum, tiers[i].scoreUpRate, 0};
    // Sorted: the first larger number after this one is the smallest larger number.
    for (std::size_t j = i + 1; j < tiers.size(); ++j)
      if (tiers[j].comboNum > d.ComboNum) {
        d.NextComboNum = tiers[j].comboNum;
        break;
      }
    out.push_back(d);
  }
  return out;
}

void LiveComboControl::Init(const JudgementRows& rows, std::vector<Tier> tiers) {
  // Checked before anything is stored, since AddCombo indexes the tier list without a check of its
  // own.
  if (tiers.empty()) throw std::invalid_argument("combo table has no rows");
  m_Rows = rows;
  m_Tiers = MakeComboData(std::move(tiers));
  m_Current = 0;
  m_Combo = m_MaxCombo = m_TotalCombo = 0;
}

bool LiveComboControl::EnablesCombo(INPUT_RESULT_TYPE type) const {
  const auto& row = RowOf(m_Rows, type);
  // A type without a row breaks the combo, like one whose flag is 0.
  return row && row->enableCombo != 0;
}

void LiveComboControl::AddCombo(INPUT_RESULT_TYPE type) {
  if (!EnablesCombo(type)) {
    if (m_Combo > 0) ForceResetCombo();
    return;
  }
  // The total and the maximum survive a reset; only the running combo and the tier start over.
  m_TotalCombo = Saturate(static_cast<std::int64_t>(m_TotalCombo) + 1);
  m_Combo = Saturate(static_cast<std::int64_t>(m_Combo) + 1);
  m_MaxCombo = std::max(m_Combo, m_MaxCombo);
  // At most one place up the tier list per judgement, even where rows share a combo number
  // and the count already passes the following threshold too.
  const ComboData& current = m_Tiers[m_Current];
  // With tiers 0, 50, 50, 100 the place becomes 1 at combo 50, 2 at 100 and 3 at 101.
  if (!current.IsMaxCombo() && m_Current + 1 < m_Tiers.size() && m_Combo >= current.NextComboNum) ++m_Current;
}

void LiveComboControl::ForceResetCombo() {
  m_Combo = 0;
  m_Current = 0;
}

void LiveLifeControl::Init(const JudgementRows& rows, std::int32_t initLife, bool cannotLost, bool isMultiLive,
                           bool isRehearsal, bool useStarAssist, std::int32_t alertLife) {
  m_Rows = rows;
  m_InitLife = std::max(0, initLife);
  m_CannotLost = cannotLost;
  m_IsMultiLive = isMultiLive;
  m_IsRehearsal = isRehearsal;
  m_UseStarAssist = useStarAssist;
  m_AlertLife = alertLife;
  m_PenaltyShown = false;
  ResetLife();
}

void LiveLifeControl::ResetLife() {
  m_Life = m_InitLife;
  m_Alert = false;
}

void LiveLifeControl::CheckLife(const MarkerData& marker, INPUT_RESULT_TYPE type) {
  const auto& row = RowOf(m_Rows, type);
  if (!row) return;
  // A skill marker takes the bomb damage even if it is also a distance marker.
  const std::int32_t damage = marker.MarkerType == MarkerType::Skill ? row->bombLifeDamage
                              : marker.IsDistanceMarker()           ? row->midpointLifeDamage
                                                                    : row->lifeDamage;
  // Leaving at zero life also keeps OnLost from being raised again by later misses.
  if (damage == 0 || m_UseStarAssist || m_Life == 0) return;
  const std::int32_t old = m_Life;
  const std::int64_t raw = static_cast<std::int64_t>(m_Life) - damage;
  const std::int32_t atZero = Saturate(std::max<std::int64_t>(raw, 0));
  // A rehearsal never drops below 1 here, so the zero-life branch is not reached in it.
  m_Life = m_IsRehearsal ? Saturate(std::max<std::int64_t>(raw, 1)) : atZero;
  // Raised only on the way down: with a threshold of 500, going from 520 to 470 sets it, going
  // from 470 to 420 does not.
  if (old >= m_AlertLife && atZero < m_AlertLife) m_Alert = true;
  if (m_Life <= 0) {
    if (m_IsMultiLive) m_PenaltyShown = true;
    // Called last, so a handler already sees the final life and flags.
    if (!m_CannotLost) OnLost.Call();
  }
}

void LiveLifeControl::AddLife(std::int32_t heal) {
  // In a multi live a player at zero stays there; otherwise healing from zero works.
  if (heal == 0 || m_UseStarAssist || (m_Life == 0 && m_IsMultiLive)) return;
  const std::int32_t old = m_Life;
  // Healing may exceed the initial life up to twice its value: with 1000 at the start, 1900 plus
  // 300 gives 2000. The doubling is done in 64 bits so it cannot overflow.
  const std::int64_t cap = 2 * static_cast<std::int64_t>(m_InitLife);
  const std::int64_t sum = static_cast<std::int64_t>(m_Life) + heal;
  m_Life = Saturate(std::max<std::int64_t>(0, sum < cap ? sum : cap));
  ++m_RecoverCount;
  if (old < m_AlertLife && m_Life >= m_AlertLife) m_Alert = false;
}

}  // namespace Lumeva::Scenes::Live::StatusSystem
