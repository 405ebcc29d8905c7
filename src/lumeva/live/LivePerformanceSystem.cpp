/*
 * Picks and times the closing production of a live: the choice is kept for Shown(), the full-combo
 * sound goes to the optional sound controller, and a three-second timer driven by Update() fires
 * the completion.
 */
#include "lumeva/live/LivePerformanceSystem.h"

#include <utility>

#include "lumeva/live/LiveSoundController.h"

namespace Lumeva::Scenes::Live {

void LivePerformanceSystem::Load(System::Action<> onComplete) {
  if (!m_Sound) {
    onComplete.Call();
    return;
  }
  m_Sound->LoadSe(std::string(FullComboSoundKey), std::move(onComplete));
}

void LivePerformanceSystem::ProcessLiveEnd(Done onComplete) {
  const bool isFullCombo = IsFullCombo();
  m_Shown = isFullCombo ? EndProduction::FullCombo : EndProduction::Normal;
  // On the live sound-effect channel.
  if (isFullCombo && m_Sound) m_Sound->PlaySe(FullComboSoundKey, nullptr);
  m_Timer.Begin(kEndProductionSeconds, std::move(onComplete));
}

}  // namespace Lumeva::Scenes::Live
