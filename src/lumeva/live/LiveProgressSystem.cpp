/*
 * Drives the state of a live around its play: start, pause, failure, continue and end, kept as
 * flags and announced to the owner through delegates. The pause flag changes before the matching
 * request goes out, so a handler that asks sees the new state. A resume may pass through a
 * count-down, whose number tells a late callback from the current one. The start and end
 * productions share one timer, so Update() has to be called for either to finish.
 */
#include "lumeva/live/LiveProgressSystem.h"

#include <memory>
#include <utility>

#include "tarsk/enums/Constants.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/sound/SysVoice.h"

namespace Lumeva::Scenes::Live {

void LiveProgressSystem::ProcessLiveStart(System::Action<> onComplete) {
  // Held by shared pointer, so copies of the action see the same flag and only the first call
  // starts the live.
  auto started = std::make_shared<bool>(false);
  System::Action<> start([this, started, done = std::move(onComplete)] {
    if (std::exchange(*started, true)) return;  // a production ends once
    m_Started = true;
    done.Call();
  });
  if (PlayStartProduction) {
    PlayStartProduction.Call(std::move(start));
    return;
  }
  m_Production.Begin(m_Options.startProductionSeconds, std::move(start));
}

void LiveProgressSystem::ProcessLiveEnd(System::Action<> onComplete) {
  m_Ended = true;
  m_Production.Begin(m_Options.endProductionSeconds, std::move(onComplete));
}

const Tarsk::CardData* LiveProgressSystem::LeaderVoiceCard(std::uint32_t deckSlot) {
  const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get();
  const Tarsk::DeckData* deck = held ? held->GetDeckDataBySlot(deckSlot) : nullptr;
  if (!deck) return nullptr;
  constexpr auto kLeader = static_cast<std::size_t>(Tarsk::INIT_VALUE::DECK_MAIN_CARD_LEADER_POS);
  const auto& ids = deck->MainCardIds();
  // An id of 0 counts as no card, and a list too short to reach the leader position gives null
  // instead of an out-of-range read.
  return ids.size() > kLeader && ids[kLeader] != 0 ? held->GetCardDataByUniqueId(ids[kLeader]) : nullptr;
}

void LiveProgressSystem::ProcessLiveFailure() {
  m_Failed = true;
  ForcePause();
  if (const Tarsk::CardData* card = LeaderVoiceCard(DeckSlot()))
    Tarsk::SysVoice::PlaySysVoice(card->CardId(), false, nullptr, nullptr, {},
                                  {Tarsk::SYSTEM_VOICE_TYPE::LIVE_FAILED});
  PlayFailureVoice.Call();
}

bool LiveProgressSystem::UserPause() {
  if (m_CountingDown) {
    // Play has not run again: it stays stopped, and the end of the hidden count-down resumes
    // nothing. The flag is cleared, so a second pause while the dialog is open does nothing.
    m_CountingDown = false;
    // Makes the cancelled count-down's callback fail its comparison: begun as number 1, it now
    // finds 2 and returns.
    ++m_CountDown;
    CancelCountDown.Call();
    return true;
  }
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
  if (m_CountingDown) {
    m_CountingDown = false;
    ++m_CountDown;
    CancelCountDown.Call();
  }
  m_Paused = false;
  m_Failed = false;
  RequestResume.Call();
}

void LiveProgressSystem::Resume() {
  if (!m_Paused || m_CountingDown) return;
  if (!PlayCountDown) return UserResume();
  m_CountingDown = true;
  const unsigned countDown = ++m_CountDown;
  PlayCountDown.Call(System::Action<>([this, countDown] {
    // The flag rejects an end that comes after a cancel; the number rejects an old end that comes
    // once a newer count-down has set the flag again.
    if (!m_CountingDown || countDown != m_CountDown) return;
    // Cleared first, or UserResume would take the finished count-down for a running one and call
    // CancelCountDown.
    m_CountingDown = false;
    UserResume();
  }));
}

void LiveProgressSystem::OnContinue() {
  // The life is given back as the count-down starts; play resumes at its end.
  auto resume = [this] {
    m_Failed = false;
    Resume();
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
  PlayStartProduction = {};
  PlayCountDown = {};
  CancelCountDown = {};
}

}  // namespace Lumeva::Scenes::Live
