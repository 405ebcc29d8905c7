#pragma once
// The effects of held long markers: per lane a stack of looping effect players, made while the
// live loads; a held marker takes one from its lane and gives it back when let go.

#include <array>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LaneSettings.h"
#include "lumeva/live/LiveTypes.h"
#include "lumeva/live/views/InputEffectLayout.h"

namespace Lumeva::Scenes::Live {

class InputEffectPool : public Fenlow::FenlowBehaviour {
 public:
  // The looping effect objects of tap-effect set `effectSet`, one per lane (the prototype
  // stands in for a lane without one).
  void Load(std::uint32_t effectSet, System::Action<> onComplete);
  // `poolSize` players per lane from the lane's effect object, placed at its judgement point.
  void Create(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, int poolSize);
  // A player of the lane's stack, shown; none when the lane has none left.
  InputEffectPlayer* Alloc(int laneNumber);
  void Free(InputEffectPlayer* player, int laneNumber);
  std::size_t Available(int laneNumber) const;

 private:
  Engine::Ref<InputEffectPlayer> m_Prototype;
  LaneEffectTemplates m_LaneEffects;
  std::array<std::vector<Engine::Ref<InputEffectPlayer>>, LiveConst::LaneCount> m_PlayerStack;

 public:
  LUMEVA_COMPONENT_DECLARE(InputEffectPool);
};

}  // namespace Lumeva::Scenes::Live
