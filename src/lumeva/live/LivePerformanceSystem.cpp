#include "lumeva/live/LivePerformanceSystem.h"

#include <utility>

namespace Lumeva::Scenes::Live {

void LivePerformanceSystem::ProcessLiveEnd(bool isFullCombo, System::Action<> onComplete) {
  m_Shown = isFullCombo ? EndProduction::FullCombo : EndProduction::Normal;
  if (isFullCombo) PlayFullComboSe.Call();
  m_Timer.Begin(kEndProductionSeconds, std::move(onComplete));
}

}  // namespace Lumeva::Scenes::Live
