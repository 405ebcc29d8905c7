#pragma once
// Decides how well a marker was hit from the judgement rows' timing windows, applies the
// live's rules, result-up skills and star assist, and records the worst result per marker.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lumeva/live/LiveTypes.h"
#include "lumeva/live/MarkerData.h"
#include "system/Delegate.h"

namespace Tarsk {
struct LiveInputResultMst;
struct LiveRuleMst;
}  // namespace Tarsk

namespace Lumeva::Scenes::Live::MarkerSystem {

class LiveInputResultControl {
 public:
  using ResultTable = std::array<Tarsk::INPUT_RESULT_TYPE, LiveConst::InputResultTypeCount>;
  struct Window {
    Tarsk::INPUT_RESULT_TYPE type;
    float offsetTimeSec;
    float offsetTimeSecSlider;
  };
  struct Rule {
    std::int32_t type;         // 1: notes judgement
    std::vector<std::int32_t> values;
    std::int32_t compareType;  // 1 EQ, 2 GE, 3 LE
  };

  // Windows from the judgement rows and the live's rules. Throws std::invalid_argument when
  // there is no BAD row (no miss window can be had).
  void Init(const std::vector<Window>& rows, const std::vector<Rule>& rules, bool useStarAssist);
  void Init(const std::vector<const Tarsk::LiveInputResultMst*>& rows, const std::vector<const Tarsk::LiveRuleMst*>& rules,
            bool useStarAssist);
  void SetupMarkerData(const std::vector<MarkerData*>& markers);

  void CheckInputResult(MarkerData& marker, float elapsedTime);
  std::pair<Tarsk::INPUT_RESULT_TYPE, bool> GetInputResultType(const MarkerData& marker, float elapsedTime) const;
  void InputResult(MarkerData& marker, Tarsk::INPUT_RESULT_TYPE result, bool isFast);
  // Indexed by result; an identity list switches the remap off. Shorter lists leave the
  // missing entries at identity.
  void SetSkillResultUp(const std::vector<Tarsk::INPUT_RESULT_TYPE>& list);

  int GetInputResultCount(Tarsk::INPUT_RESULT_TYPE result) const;
  int GetFastSlowCount(bool isFast) const;
  // Whether the judgement recorded last came early (what its label shows).
  bool LastIsFast() const { return m_LastIsFast; }
  float GetMissOffsetTime(const MarkerData& marker) const {
    return marker.IsSliderMarker() ? m_MissOffsetTimeSlider : m_MissOffsetTimeNormal;
  }
  float MissOffsetTimeNormal() const { return m_MissOffsetTimeNormal; }
  float MissOffsetTimeSlider() const { return m_MissOffsetTimeSlider; }
  // Tap offset per lane in seconds (the lane timing options); 0 by default. A positive offset
  // is a player who taps that late: a touch of the lane counts as made that much earlier
  // (elapsed time - offset), here and in the input control's press check. The tap-timing
  // measurement records a later tap as a positive value and stores it as the lanes' timing,
  // so adding the offset instead would push a late player's touches later still.
  void SetLaneTapOffset(int lane, float seconds);
  float LaneTapOffset(int lane) const {
    return lane >= 0 && lane < LiveConst::LaneCount ? m_LaneTapOffset[static_cast<std::size_t>(lane)] : 0.0f;
  }
  float LaneTouchTime(int lane, float elapsedTime) const { return elapsedTime - LaneTapOffset(lane); }

  System::Action<MarkerData*, Tarsk::INPUT_RESULT_TYPE> NotifyInputResult;
  System::Func<bool> AutoConditionChecker;

  void DoOnDestroy() {
    NotifyInputResult = {};
    AutoConditionChecker = {};
  }

 private:
  bool m_LastIsFast = false;
  static std::int32_t RecordKey(const MarkerData& m);

  std::vector<Window> m_OffsetTimeTableNormal;
  std::vector<Window> m_OffsetTimeTableSlider;
  std::unordered_map<std::int32_t, Tarsk::INPUT_RESULT_TYPE> m_ResultCountTable;
  std::unordered_map<std::int32_t, std::int32_t> m_TimingCountTable;
  ResultTable m_LiveRuleResultTable{};
  bool m_IsSkillResultUp = false;
  ResultTable m_SkillResultTable{};
  float m_MissOffsetTimeNormal = 0.0f;
  float m_MissOffsetTimeSlider = 0.0f;
  bool useStarAssist = false;
  std::array<float, LiveConst::LaneCount> m_LaneTapOffset{};
};

}  // namespace Lumeva::Scenes::Live::MarkerSystem
