/*
 * Plays named animator states for two components that learn of the end in different ways.
 * AnimatorPlayer starts a state and runs a coroutine, Watch, that polls the animator and calls the
 * gathered completion callbacks when the state ends or is replaced. AnimatorPlayerLite has no
 * watcher: it passes on animation events through its delegates and answers queries from the
 * animator's present state. Both look up an animator on their own object in Awake if none is set,
 * and both check for a missing one before using it.
 */
#include "tarsk/ui/anim/AnimatorPlayer.h"

#include <algorithm>
#include <cctype>

#include "engine/SceneObject.h"
#include "fenlow/runtime/Waits.h"

namespace Tarsk {

// ---- AnimatorPlayer ----

void AnimatorPlayer::Awake() {
  if (!m_Animator) m_Animator = sceneObject()->GetComponent<Engine::Animator>();
}

// Waiting completion callbacks are dropped without being called.
void AnimatorPlayer::OnDestroy() {
  RequestPlaySoundKey = nullptr;
  m_OnComplete = {};
  m_PlayCoroutine.Dispose();
}

// Holds the state on its first frame: it is started at time 0 and then frozen with speed 0. The
// state is remembered even without an animator.
void AnimatorPlayer::Ready(const std::string& stateName, int layer) {
  m_CurrentStateInfo = {stateName, layer};
  if (!m_Animator) return;
  m_Animator->Play(stateName, layer, 0.0f);
  m_Animator->setSpeed(0.0f);
}

void AnimatorPlayer::Ready(int index) {
  if (index >= 0 && index < static_cast<int>(m_StateInfoList.size()))
    Ready(m_StateInfoList[static_cast<std::size_t>(index)].StateName, m_StateInfoList[static_cast<std::size_t>(index)].Layer);
}

void AnimatorPlayer::Play(int index, Action onComplete) {
  // An unknown index still reports completion, at once, so a caller that waits for it is not left
  // hanging.
  if (index < 0 || index >= static_cast<int>(m_StateInfoList.size())) {
    onComplete.Call();
    return;
  }
  const auto info = m_StateInfoList[static_cast<std::size_t>(index)];
  Play(info.StateName, info.Layer, std::move(onComplete));
}

// Replaying the current state adds to the waiting callbacks, and all of them run at the next
// completion. Switching to another state discards the earlier ones uncalled.
void AnimatorPlayer::Play(const std::string& stateName, int layer, Action onComplete) {
  Resume();
  if (stateName != m_CurrentStateInfo.StateName) {
    m_CurrentStateInfo = {stateName, layer};
    m_OnComplete = {};
  }
  if (onComplete) m_OnComplete += std::move(onComplete);
  sceneObject()->SetActive(true);
  if (m_Animator) m_Animator->Play(m_CurrentStateInfo.StateName, m_CurrentStateInfo.Layer, 0.0f);
  // The old watcher has to stop before a new one starts. It would find its own state replaced and
  // call Complete, firing the new callbacks too early.
  m_PlayCoroutine.Dispose();
  ProcessCoroutine(&m_PlayCoroutine, Watch(m_CurrentStateInfo.StateName, m_CurrentStateInfo.Layer));
}

void AnimatorPlayer::Complete() {
  // A play asked with no callback ends quietly.
  auto callbacks = std::exchange(m_OnComplete, {});
  callbacks.Call();
}

Engine::Coroutine AnimatorPlayer::Watch(std::string stateName, int layer) {
  // Gives the animator time to enter the requested state; checked at once, it could still report
  // the previous one and the play would seem finished.
  co_yield Fenlow::WaitForLateUpdate::Default;
  if (!m_Animator) {
    Complete();
    co_return;
  }
  // A negative layer means it is not known yet. The layer now showing the state is searched for
  // and cached by state name, so later plays skip the search. If no layer shows it, the play
  // counts as complete.
  if (layer < 0) {
    auto found = m_StateNameToLayerTable.find(stateName);
    if (found != m_StateNameToLayerTable.end()) {
      layer = found->second;
    } else {
      for (int i = 0; i < m_Animator->layerCount(); ++i) {
        if (m_Animator->GetCurrentAnimatorStateInfo(i).IsName(stateName)) {
          layer = i;
          break;
        }
      }
      if (layer < 0) {
        Complete();
        co_return;
      }
      m_StateNameToLayerTable[stateName] = layer;
    }
    if (m_CurrentStateInfo.StateName == stateName) m_CurrentStateInfo.Layer = layer;
  }
  for (;;) {
    const auto info = m_Animator->GetCurrentAnimatorStateInfo(layer);
    // Being replaced by another state counts as an end just like reaching time 1, so callbacks are
    // not left waiting after a transition.
    if (!info.IsName(stateName) || info.normalizedTime >= 1.0f) {
      Complete();
      co_return;
    }
    co_yield nullptr;
  }
}

void AnimatorPlayer::Speed(float speed) {
  if (m_Animator) m_Animator->setSpeed(speed);
}

// Jumps to the end of the state and leaves the callbacks alone; a running Watch then sees time 1
// and completes as usual.
void AnimatorPlayer::Skip() {
  if (m_Animator && !m_CurrentStateInfo.StateName.empty())
    m_Animator->Play(m_CurrentStateInfo.StateName, m_CurrentStateInfo.Layer, 1.0f);
}

// True means the event name was taken; an unknown name gives false.
bool AnimatorPlayer::ReceiveAnimationEvent(std::string_view name, const Engine::AnimationEvent& event) {
  if (name == "AnimationEvent_PlaySound") AnimationEvent_PlaySound();
  else if (name == "AnimationEvent_PlaySoundKey") AnimationEvent_PlaySoundKey(event.stringParameter);
  else if (name == "AnimationEvent_PlayVoice") AnimationEvent_PlayVoice();
  else if (name == "OnEnd") OnEnd();
  // The end marker key-frame clips put on their states: this player watches its state's end
  // itself (Watch), so the marker is taken with nothing more to do.
  else if (name == "AnimationEvent_NotifyEnd") return true;
  else return false;
  return true;
}

// ---- AnimatorPlayerLite ----

void AnimatorPlayerLite::Awake() {
  if (!m_Animator) m_Animator = sceneObject()->GetComponent<Engine::Animator>();
}

void AnimatorPlayerLite::OnDestroy() {
  NotifyEndOnce = NotifyEnd = NotifyVoid = RequestPlayVoice = nullptr;
  NotifyFloat = nullptr;
  NotifyInteger = nullptr;
  NotifyObject = nullptr;
  NotifyString = RequestPlaySoundKey = nullptr;
}

// Hands out a reference to the selected list entry or, when no valid index is set, to the separate
// current state. Play by name writes through this reference.
AnimatorPlayerLite::StateInfo& AnimatorPlayerLite::Current() {
  if (m_CurrentIndex >= 0 && m_CurrentIndex < StateCount()) return m_StateInfoList[static_cast<std::size_t>(m_CurrentIndex)];
  return m_CurrentStateInfo;
}

void AnimatorPlayerLite::PlayAt(float normalizedTime) {
  const StateInfo& current = Current();
  if (!m_Animator || current.m_StateName.empty()) return;
  // Sets the stored speed again, so a play after Pause does not stay frozen.
  m_Animator->setSpeed(m_AnimatorSpeed);
  m_Animator->Play(current.m_StateName, current.m_Layer, normalizedTime);
}

void AnimatorPlayerLite::Play(int index) {
  // Unlike AnimatorPlayer, an index out of range is ignored and the present selection is kept.
  if (index < 0 || index >= StateCount()) return;
  m_CurrentIndex = index;
  PlayAt(0.0f);
}

void AnimatorPlayerLite::Play(const std::string& stateName, int layer) {
  StateInfo& current = Current();
  current.m_StateName = stateName;
  current.m_Layer = layer;
  PlayAt(0.0f);
}

// Leaves m_AnimatorSpeed untouched, which is what lets Resume restore the former speed.
void AnimatorPlayerLite::Pause() {
  if (m_Animator) m_Animator->setSpeed(0.0f);
}

void AnimatorPlayerLite::Resume() {
  if (m_Animator) m_Animator->setSpeed(m_AnimatorSpeed);
}

// Takes effect at once and therefore also ends a pause.
void AnimatorPlayerLite::SetSpeed(float speed) {
  m_AnimatorSpeed = speed;
  Resume();
}

bool AnimatorPlayerLite::IsPlaying() const {
  const auto& name = Current().m_StateName;
  // An empty or blank name counts as not playing; all_of is true for an empty range, so both cases
  // end here.
  if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); })) return false;
  if (!m_Animator) return false;
  // A negative layer is read as layer 0 for the query.
  const int layer = std::max(Current().m_Layer, 0);
  const auto info = m_Animator->GetCurrentAnimatorStateInfo(layer);
  return info.IsName(name) && info.normalizedTime < 1.0f;
}

bool AnimatorPlayerLite::IsSamePlayingStateIndex(int index) const {
  if (index < 0 || index >= StateCount()) return false;
  const auto& entry = m_StateInfoList[static_cast<std::size_t>(index)];
  return entry.m_Layer == Current().m_Layer && entry.m_StateName == Current().m_StateName;
}

float AnimatorPlayerLite::CurrentNormalizedTime() const {
  // -1 marks a missing animator.
  if (!m_Animator) return -1.0f;
  return m_Animator->GetCurrentAnimatorStateInfo(std::max(Current().m_Layer, 0)).normalizedTime;
}

void AnimatorPlayerLite::AnimationEvent_NotifyEnd() {
  NotifyEnd.Call();
  // The one-time handler is cleared before it runs, so it may register a new one for the next end.
  // NotifyEnd is called first, and a one-time handler set there already runs for this same end.
  std::exchange(NotifyEndOnce, nullptr).Call();
}

bool AnimatorPlayerLite::ReceiveAnimationEvent(std::string_view name, const Engine::AnimationEvent& event) {
  if (name == "AnimationEvent_NotifyEnd") AnimationEvent_NotifyEnd();
  else if (name == "AnimationEvent_NotifyFloat") NotifyFloat.Call(event.floatParameter);
  else if (name == "AnimationEvent_NotifyInteger") NotifyInteger.Call(event.intParameter);
  else if (name == "AnimationEvent_NotifyObject") NotifyObject.Call(event.objectReferenceParameter.Get());
  else if (name == "AnimationEvent_NotifyString") NotifyString.Call(event.stringParameter);
  else if (name == "AnimationEvent_NotifyVoid") NotifyVoid.Call();
  else if (name == "AnimationEvent_PlaySound") RequestPlaySoundKey.Call(std::string());
  else if (name == "AnimationEvent_PlaySoundKey") RequestPlaySoundKey.Call(event.stringParameter);
  else if (name == "AnimationEvent_PlayVoice") RequestPlayVoice.Call();
  else return false;
  return true;
}

LUMEVA_COMPONENT_DEFINE(AnimatorPlayer, "Tarsk.AnimatorPlayer", m_Animator, m_StateInfoList);
LUMEVA_COMPONENT_DEFINE(AnimatorPlayerLite, "Tarsk.AnimatorPlayerLite", m_Animator, m_AnimatorSpeed, m_StateInfoList);

}  // namespace Tarsk
