/*
 * Runs effect sequences, named animation events and queued steps through callbacks that are taken
 * out of their field before being called, so each fires once and may install a successor. A
 * sequence holds one skip and one dispose action, and its animators call back into it for sounds
 * and voice. The step queue hands each step a completion that starts the next one, and reports its
 * own completion when nothing is left. An empty callback counts as nothing to do throughout.
 */
#include "lumeva/gacha/reveal/GachaEffectSequenceBase.h"

#include <utility>

#include "engine/SceneObject.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva::Scenes::Gacha {

void GachaEffectSequenceBase::DoSkip() {
  if (!m_IsSkipable || IsSkiped) return;
  // Marked before the action runs, so a DoSkip made from inside it returns at once.
  IsSkiped = true;
  // Taken out first: the action may install another one.
  std::exchange(OnSkipAction, nullptr).Call();
}

// The skip action is dropped without running: destruction cleans up but does not report a skip as
// completed.
void GachaEffectSequenceBase::OnDestroy() {
  std::exchange(OnDisposeAction, nullptr).Call();
  OnSkipAction = nullptr;
}

void GachaEffectSequenceBase::PlaySoundKey(const std::string& key) {
  if (!key.empty()) Tarsk::SoundManager::PlaySe(key);
}

void GachaEffectSequenceBase::SetSoundCallback(Tarsk::AnimatorPlayer* animator) {
  if (!animator) return;
  // The animator keeps these callbacks and may outlive the sequence, so the voice request checks
  // the reference first.
  Engine::Ref<GachaEffectSequenceBase> self(this);
  animator->RequestPlaySoundKey = [](const std::string& key) { PlaySoundKey(key); };
  animator->RequestPlayVoice = [self] {
    if (self) self->PlayVoice();
  };
}

void GachaEffectSequenceBase::SetSoundCallback(Tarsk::AnimatorPlayerLite* animator) {
  if (!animator) return;
  Engine::Ref<GachaEffectSequenceBase> self(this);
  animator->RequestPlaySoundKey = [](const std::string& key) { PlaySoundKey(key); };
  animator->RequestPlayVoice = [self] {
    if (self) self->PlayVoice();
  };
}

// --- named events ------------------------------------------------------------------------------

void EventReceiver::AddEvent(const std::string& type, System::Action<> onEvent) { m_eventList.try_emplace(type, std::move(onEvent)); }

// Looked up with find, so an unknown name is ignored and adds no entry to the map.
void EventReceiver::Run(const std::string& name) {
  const auto it = m_eventList.find(name);
  if (it != m_eventList.end()) it->second.Call();
}

bool EventReceiver::ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) {
  if (functionName == "OnAnimationEvent") OnAnimationEvent(event.stringParameter);
  else if (functionName == "Enter") Enter(event.stringParameter);
  else if (functionName == "Exit") Exit(event.stringParameter);
  else if (functionName == "Log") Log(event.stringParameter);
  else return false;
  // True means the function name is known, even when no action is registered under the event's
  // string.
  return true;
}

LUMEVA_COMPONENT_DEFINE(EventReceiver, "Lumeva.Scenes.Gacha.EventReceiver");

// --- the step queue ----------------------------------------------------------------------------

GachaEffSequence::GachaEffSequence(bool ignoreSkip, std::vector<StepPtr> steps) : m_IgnoreForceSkip(ignoreSkip) {
  // Null steps are dropped here because Ready and Next dereference entries unchecked.
  for (auto& step : steps)
    if (step) m_stepQueue.push_back(std::move(step));
}

void GachaEffSequence::Ready(System::Action<> onReady) {
  if (m_stepQueue.empty()) return onReady.Call();
  // Shared by the callbacks of all steps: with three steps it goes 3, 2, 1, 0, and the third
  // answer calls onReady. Answers beyond that find zero and do nothing.
  auto rest = std::make_shared<std::size_t>(m_stepQueue.size());
  auto done = std::make_shared<System::Action<>>(std::move(onReady));
  const std::vector<StepPtr> steps(m_stepQueue.begin(), m_stepQueue.end());
  for (const auto& step : steps)
    step->Ready([rest, done] {
      if (*rest > 0 && --*rest == 0) std::exchange(*done, nullptr).Call();
    });
}

void GachaEffSequence::Play(System::Action<> onCompleted) {
  m_onComplete = std::move(onCompleted);
  Next();
}

// With steps A and B, Play starts A, A's completion disposes A and starts B, and B's completion
// finds the queue empty and reports the end.
void GachaEffSequence::Next() {
  if (m_stepQueue.empty()) return std::exchange(m_onComplete, nullptr).Call();
  if (m_current) m_current->Dispose();
  m_current = m_stepQueue.front();
  m_stepQueue.pop_front();
  // The step may outlive a call into this queue; the queue is owned by its player.
  m_current->Play([this] { Next(); });
}

void GachaEffSequence::Skip() {
  if (m_current && m_current->CanSkip()) m_current->Skip();
}

void GachaEffSequence::ForceSkip() {
  if (m_IgnoreForceSkip) return;
  m_stepQueue.clear();
  // Taken out, so a current step that finishes later reaches Next with nothing left to report.
  std::exchange(m_onComplete, nullptr).Call();
}

void GachaEffStep::Play(System::Action<> onCompleted) {
  m_onComplete = std::move(onCompleted);
  DoPlay();
}

void GachaEffStep::Skip() {
  DoSkip();
  DoComplete();
  std::exchange(m_onComplete, nullptr).Call();
}

// The callback comes last because the queue may dispose and release this step inside it; touch no
// member afterwards.
void GachaEffStep::OnComplete() {
  DoComplete();
  std::exchange(m_onComplete, nullptr).Call();
}

void GachaEffStep::Dispose() {
  DoDispose();
  m_onComplete = nullptr;
}

// --- animator states of the templates ----------------------------------------------------------

LUMEVA_COMPONENT_DEFINE(RevealTimeline, "Lumeva.Scenes.Gacha.RevealTimeline", m_States);

}  // namespace Lumeva::Scenes::Gacha
