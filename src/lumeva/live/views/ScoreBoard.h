#pragma once
// The score board: the score number that counts up to each new total (ScoreNumberCounterUI)
// and the rank gauge, split into the segments D, C, B, A, S up to the maximum score.
//
// Left out, as nothing on the live screen asks for them: a second digit display whose digits
// come from a sprite atlas (the board's number is a TextureSelectNumber with its own digit
// sprites), a score-up tween replayed on every change of the digits, and a replay of the last
// count with a completion (ScoreNumberCounterUI counts only towards each new target).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/views/TextureSelectNumber.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk {
class LiveData;
}

namespace Lumeva::Scenes::Live {

// Counts the shown number from the last target to the next over the count time on the song's
// clock; a new target while counting finishes the running count first.
class ScoreNumberCounterUI : public Fenlow::FenlowBehaviour {
 public:
  void Init();
  void SetScore(std::int32_t score, float liveTime);
  void Step(float liveTime);
  void Skip();
  void PlayFinalState() { Show(m_NumberTo); }
  std::int32_t NumberTo() const { return m_NumberTo; }
  std::int32_t NumberFrom() const { return m_NumberFrom; }
  std::int32_t Shown() const { return m_Shown; }
  bool IsPlaying() const { return m_isPlaying; }

 private:
  void Show(std::int32_t value);
  void Complete();

  Engine::Ref<TextureSelectNumber> m_ScoreNumber;
  float m_Duration = 0.1f;
  std::int32_t m_NumberFrom = 0;
  std::int32_t m_NumberTo = 0;
  std::int32_t m_Shown = -1;
  float m_StartedAt = 0.0f;
  bool m_isPlaying = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ScoreNumberCounterUI);
};

// The rank gauge's segments: score at each segment start (0, C, B, A, S, maximum) and the
// gauge fill there (0, 0.4, 0.6, 0.75, 0.9, 1).
class ScoreGaugeSegments {
 public:
  static constexpr int kSegments = 5;
  static constexpr std::array<float, kSegments + 1> kGaugeRateBase{0.0f, 0.4f, 0.6f, 0.75f, 0.9f, 1.0f};
  // Thresholds C, B, A, S; the maximum is S * 5 / 4.
  void Initialize(const std::array<std::int32_t, 4>& thresholds);
  // The segment a total lies in (first with total < its end), 5 at or above the maximum.
  int Segment(std::int32_t total) const;
  float Fill(std::int32_t total) const;
  const std::array<std::int32_t, kSegments + 1>& Base() const { return m_ScoreBaseList; }

 private:
  std::array<std::int32_t, kSegments + 1> m_ScoreBaseList{};
  std::array<std::int32_t, kSegments> m_ScoreRangeList{};
};

class ScoreBoard : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData, float liveTime = 0.0f);
  void Initialize(const std::array<std::int32_t, 4>& thresholds, float liveTime = 0.0f);
  // Shows `totalScore`; the change itself is not shown.
  void Set(std::int32_t totalScore, std::int32_t deltaScore, float liveTime);
  void Step(float liveTime);
  std::int32_t CurrentTotalScore() const { return m_CurrentTotalScore; }
  int GaugeRateIndex() const { return m_GaugeRateIndex; }
  float GaugeFill() const { return m_Gauge ? m_Gauge->fillAmount() : m_Fill; }
  const ScoreGaugeSegments& Segments() const { return m_Segments; }
  ScoreNumberCounterUI* Counter() const { return m_ScoreNumber.Get(); }

 private:
  Engine::Ref<Engine::Image> m_Gauge;
  Engine::Ref<ScoreNumberCounterUI> m_ScoreNumber;
  std::vector<Engine::Ref<Engine::Image>> m_GaugeLineObject;
  // The gauge's glow for its current segment (one per segment; may be empty).
  std::vector<Engine::Ref<Engine::Image>> m_GaugeRateLevels;
  std::int32_t m_CurrentTotalScore = -1;
  ScoreGaugeSegments m_Segments;
  int m_GaugeRateIndex = 0;
  float m_Fill = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(ScoreBoard);
};

}  // namespace Lumeva::Scenes::Live
