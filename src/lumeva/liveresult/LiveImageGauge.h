#pragma once
// LiveImageGauge: the score gauge of the result screen. The gauge fill is piecewise linear in
// the score: 0 at score 0, 0.4 at the C border, 0.6 at B, 0.75 at A, 0.9 at S and 1 at the
// live's maximum score. A segment whose two borders meet (an unset master row, a maximum of 0)
// has no width: a score below it fills to its lower end, never to a number divided by zero.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LiveTypes.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Tarsk {
class LiveData;
}

namespace Lumeva {

class LiveImageGauge : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::size_t kRanks = static_cast<std::size_t>(Scenes::Live::LiveConst::ScoreRankCount);
  using Borders = std::array<std::int32_t, kRanks + 1>;
  using Rates = std::array<float, kRanks + 1>;
  static constexpr Rates kGaugeRateBase = {0.0f, 0.4f, 0.6f, 0.75f, 0.9f, 1.0f};

  // The fill for `totalScore` over the borders 0, C, B, A, S, maximum (0 to 1).
  static float Fill(const Borders& borders, std::int32_t totalScore, const Rates& rates = kGaugeRateBase);
  // The live's borders: the multiplayer ones for a cooperative live type.
  static Borders BordersOf(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData);

  void Initialize(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData);
  void SetGauge(std::int32_t totalScore);
  float FillAmount() const { return m_Gauge ? m_Gauge->fillAmount() : 0.0f; }
  const Borders& ScoreBaseList() const { return m_ScoreBaseList; }

 protected:
  void Start() override;

 private:
  void PlaceLines();

  std::vector<Engine::Ref<Engine::RectTransform>> m_GaugeLineObject;
  Engine::Ref<Engine::Image> m_Gauge;
  Borders m_ScoreBaseList{};

 public:
  LUMEVA_COMPONENT_DECLARE(LiveImageGauge);
};

}  // namespace Lumeva
