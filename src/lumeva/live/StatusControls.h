#pragma once
// The running status of the player during a live: score, combo with its bonus tiers, and
// life. Headless: the displays read these values.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "lumeva/live/LiveTypes.h"
#include "lumeva/live/MarkerData.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live::StatusSystem {

// The columns of a judgement row the status reads.
struct JudgementRow {
  Tarsk::INPUT_RESULT_TYPE type = Tarsk::INPUT_RESULT_TYPE::NONE;
  float scoreCoeff = 0.0f;
  std::int32_t lifeDamage = 0;
  std::int32_t midpointLifeDamage = 0;
  std::int32_t bombLifeDamage = 0;
  std::int32_t enableCombo = 0;
};
using JudgementRows = std::array<std::optional<JudgementRow>, LiveConst::InputResultTypeCount>;

// Rows indexed by their type; rows of other types are dropped.
JudgementRows IndexJudgementRows(const std::vector<JudgementRow>& rows);

// ceil(totalParam * 0.0125), at least 0.
std::int32_t CalculateBaseScorePerNote(std::int32_t totalParam, std::int32_t musicLevelNumber, std::int32_t noteCount);

class LiveScoreControl {
 public:
  void Init(const JudgementRows& rows, float scoreCoeff);
  void SetBaseScore(std::int32_t totalParam, std::int32_t musicLevelNumber, std::int32_t noteCount);
  void SetBaseUpScore(std::int32_t totalParam);
  void ResetBaseUpScore();
  // Returns the points added. A result that is not finite or does not fit adds the nearest
  // 32-bit value (NaN adds 0); the total saturates instead of wrapping.
  std::int32_t AddScore(Tarsk::INPUT_RESULT_TYPE type, float comboUpRate, float skillScoreUpValue, float sameTypeRate,
                        float sameGroupRate, float markerTypeRate, bool isSameTiming);
  void SetMultiScore(std::int32_t multiScore);

  std::int32_t Score() const { return m_Score; }
  std::int32_t MultiTotalScore() const;
  std::int32_t BaseScorePerNote() const { return m_BaseScorePerNote; }

 private:
  std::int32_t m_BaseScorePerNote = 0;
  float m_ScoreCoeff = 1.0f;
  std::int32_t m_MultiScoreWithoutMine = 0;
  std::array<float, LiveConst::InputResultTypeCount> m_LiveInputResultCoeff{0.0f, 1.0f, 0.88f, 0.8f, 0.4f, 0.0f};
  std::int32_t m_Score = 0;
  std::int32_t totalParam = 0;
  std::int32_t musicLevelNumber = 0;
  std::int32_t noteCount = 0;
};

// One combo tier: a combo row with its place in the tier list and the combo count at which
// the live moves on to the next place (the smallest larger combo number of all rows; 0 for
// the last tier).
struct ComboData {
  std::size_t Index = 0;
  std::int32_t ComboNum = 0;
  float ScoreUpRate = 0.0f;
  std::int32_t NextComboNum = 0;
  bool IsMaxCombo() const { return NextComboNum == 0; }
};

class LiveComboControl {
 public:
  struct Tier {
    std::int32_t comboNum;
    float scoreUpRate;
  };
  // The tiers of `tiers` in combo-number order (stable).
  static std::vector<ComboData> MakeComboData(std::vector<Tier> tiers);
  // Tiers in any order; they are sorted by combo number (stable). At least one is needed.
  void Init(const JudgementRows& rows, std::vector<Tier> tiers);
  void AddCombo(Tarsk::INPUT_RESULT_TYPE type);
  void ForceResetCombo();
  bool EnablesCombo(Tarsk::INPUT_RESULT_TYPE type) const;

  std::int32_t Combo() const { return m_Combo; }
  std::int32_t MaxCombo() const { return m_MaxCombo; }
  std::int32_t TotalCombo() const { return m_TotalCombo; }
  float ScoreUpRate() const { return m_Tiers.empty() ? 0.0f : m_Tiers[m_Current].ScoreUpRate; }
  std::size_t TierIndex() const { return m_Current; }

 private:
  JudgementRows m_Rows;
  std::vector<ComboData> m_Tiers;
  std::size_t m_Current = 0;
  std::int32_t m_Combo = 0;
  std::int32_t m_MaxCombo = 0;
  std::int32_t m_TotalCombo = 0;
};

class LiveLifeControl {
 public:
  void Init(const JudgementRows& rows, std::int32_t initLife, bool cannotLost, bool isMultiLive, bool isRehearsal,
            bool useStarAssist, std::int32_t alertLife = 500);
  void ResetLife();
  void CheckLife(const MarkerData& marker, Tarsk::INPUT_RESULT_TYPE type);
  void AddLife(std::int32_t heal);
  void StopAlert() { m_Alert = false; }

  std::int32_t Life() const { return m_Life; }
  bool IsAlert() const { return m_Alert; }
  bool PenaltyShown() const { return m_PenaltyShown; }
  // Heals that took effect (each restarts the recovery effect).
  int RecoverCount() const { return m_RecoverCount; }
  System::Action<> OnLost;

 private:
  JudgementRows m_Rows;
  std::int32_t m_InitLife = 1000;
  std::int32_t m_AlertLife = 500;
  bool m_CannotLost = true;
  bool m_IsMultiLive = false;
  bool m_IsRehearsal = false;
  bool m_UseStarAssist = false;
  std::int32_t m_Life = 1000;
  bool m_Alert = false;
  bool m_PenaltyShown = false;
  int m_RecoverCount = 0;
};

}  // namespace Lumeva::Scenes::Live::StatusSystem
