#include "lumeva/live/LiveProgressSystem.h"

#include <utility>

namespace Lumeva::Scenes::Live {

void LiveProgressSystem::ProcessLiveStart(System::Action<> onComplete) {
  m_Production.Begin(m_Options.startProductionSeconds, [this, done = std::move(onComplete)] {
    m_Started = true;
    done.Call();
  });
}

void LiveProgressSystem::ProcessLiveEnd(System::Action<> onComplete) {
  m_Ended = true;
  m_Production.Begin(m_Options.endProductionSeconds, std::move(onComplete));
}

void LiveProgressSystem::ProcessLiveFailure() {
  m_Failed = true;
  ForcePause();
  PlayFailureVoice.Call();
}

bool LiveProgressSystem::UserPause() {
  if (m_Options.isMultiLive || m_Paused || !m_Started || m_Ended) return false;
  m_Paused = true;
  RequestPause.Call();
  return true;
}

void LiveProgressSystem::ForcePause() {
  if (m_Paused) return;
  m_Paused = true;
  RequestPause.Call();
}

void LiveProgressSystem::UserResume() {
  if (!m_Paused) return;
  m_Paused = false;
  m_Failed = false;
  RequestResume.Call();
}

void LiveProgressSystem::OnContinue() {
  auto resume = [this] {
    UserResume();
    RequestContinue.Call();
  };
  if (m_Options.skipsNetwork || !SendLiveContinue) {
    resume();
    return;
  }
  ++m_ContinueCalls;
  SendLiveContinue.Call(System::Action<>(resume));
}

void LiveProgressSystem::DoOnDestroy() {
  RequestPause = {};
  RequestResume = {};
  RequestContinue = {};
  SendLiveContinue = {};
  PlayFailureVoice = {};
}

}  // namespace Lumeva::Scenes::Live
