#include "lumeva/live/LiveProgressSystem.h"

#include <utility>

#include "tarsk/enums/Constants.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/sound/SysVoice.h"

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

const Tarsk::CardData* LiveProgressSystem::FailureVoiceCard(std::uint32_t deckSlot) {
  const Tarsk::IHeldAmounts* held = Tarsk::HeldAmounts::Get();
  const Tarsk::DeckData* deck = held ? held->GetDeckDataBySlot(deckSlot) : nullptr;
  if (!deck) return nullptr;
  constexpr auto kLeader = static_cast<std::size_t>(Tarsk::INIT_VALUE::DECK_MAIN_CARD_LEADER_POS);
  const auto& ids = deck->MainCardIds();
  return ids.size() > kLeader && ids[kLeader] != 0 ? held->GetCardDataByUniqueId(ids[kLeader]) : nullptr;
}

void LiveProgressSystem::ProcessLiveFailure() {
  m_Failed = true;
  ForcePause();
  if (const Tarsk::CardData* card = FailureVoiceCard(DeckSlot()))
    Tarsk::SysVoice::PlaySysVoice(card->CardId(), false, nullptr, nullptr, {},
                                  {Tarsk::SYSTEM_VOICE_TYPE::LIVE_FAILED});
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
