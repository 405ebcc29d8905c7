#pragma once
// Animator players: one way for screens to play an animator state by name or list index,
// pause, skip and change speed. AnimatorPlayer also watches the state and calls back when it
// has played to its end (or another state took over); AnimatorPlayerLite only plays and
// forwards animation events, each with its argument (AnimationEvent_NotifyObject passes on
// the object the clip event names, null when it names none or that object is gone).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "system/Event.h"

namespace Tarsk {

class AnimatorPlayer final : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  // A state to play. Our animator plays states by name, so no hash of the name is kept.
  struct StateInfo {
    std::string StateName;
    int Layer = -1;
    LUMEVA_STRUCT_FIELDS(StateInfo, StateName, Layer);
  };
  using Action = System::Action<>;

  void Ready(const std::string& stateName, int layer = -1);
  void Ready(int stateInfoIndex);
  void Play(const std::string& stateName, int layer, Action onComplete);
  void Play(const std::string& stateName, Action onComplete) { Play(stateName, -1, std::move(onComplete)); }
  // Out of range: calls back at once.
  void Play(int stateInfoIndex, Action onComplete);
  void Play(Action onComplete) { Play(m_CurrentStateInfo.StateName, m_CurrentStateInfo.Layer, std::move(onComplete)); }
  void Speed(float speed);
  void Pause() { Speed(0.0f); }
  void Resume() { Speed(1.0f); }
  void Skip();
  const StateInfo& CurrentStateInfo() const { return m_CurrentStateInfo; }

  System::Action<const std::string&> RequestPlaySoundKey;
  Action RequestPlayVoice;

  void AnimationEvent_PlaySound() { RequestPlaySoundKey.Call(std::string()); }
  void AnimationEvent_PlaySoundKey(const std::string& soundKey) { RequestPlaySoundKey.Call(soundKey); }
  void AnimationEvent_PlayVoice() { RequestPlayVoice.Call(); }
  void OnEnd() {}
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Coroutine Watch(std::string stateName, int layer);
  void Complete();

  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<StateInfo> m_StateInfoList;
  StateInfo m_CurrentStateInfo;
  std::unordered_map<std::string, int> m_StateNameToLayerTable;
  Fenlow::CoroutineShell m_PlayCoroutine;
  System::Event<> m_OnComplete;

 public:
  LUMEVA_COMPONENT_DECLARE(AnimatorPlayer);
};

class AnimatorPlayerLite final : public Fenlow::FenlowBehaviour, public Engine::IAnimationEventReceiver {
 public:
  struct StateInfo {
    std::string m_StateName;
    int m_Layer = -1;
    LUMEVA_STRUCT_FIELDS(StateInfo, m_StateName, m_Layer);
  };
  using Action = System::Action<>;

  void Play(int stateInfoIndex);
  void Play(const std::string& stateName, int layer);
  void Skip() { PlayAt(1.0f); }
  void SkipTo(float normalizedTime) { PlayAt(normalizedTime); }
  void Pause();
  void Resume();
  void SetSpeed(float speed);
  bool IsPlaying() const;
  bool IsSamePlayingStateIndex(int stateInfoIndex) const;
  int StateCount() const { return static_cast<int>(m_StateInfoList.size()); }
  // The listed state `index`, none outside the list; the animator played.
  const StateInfo* StateAt(int index) const {
    return index >= 0 && index < StateCount() ? &m_StateInfoList[static_cast<std::size_t>(index)] : nullptr;
  }
  Engine::Animator* animator() const { return m_Animator.Get(); }
  // -1 without an animator.
  float CurrentNormalizedTime() const;

  Action NotifyEndOnce, NotifyEnd, NotifyVoid, RequestPlayVoice;
  System::Action<float> NotifyFloat;
  System::Action<int> NotifyInteger;
  System::Action<Engine::EngineObject*> NotifyObject;
  System::Action<const std::string&> NotifyString, RequestPlaySoundKey;

  void AnimationEvent_NotifyEnd();
  bool ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayAt(float normalizedTime);
  // The current state: the list entry last played by index (the entry itself, so a play by
  // name afterwards rewrites that entry), else the player's own record.
  StateInfo& Current();
  const StateInfo& Current() const { return const_cast<AnimatorPlayerLite*>(this)->Current(); }

  Engine::Ref<Engine::Animator> m_Animator;
  float m_AnimatorSpeed = 1.0f;
  std::vector<StateInfo> m_StateInfoList;
  StateInfo m_CurrentStateInfo;
  int m_CurrentIndex = -1;  // the list entry that is the current state, -1 for the own record

 public:
  LUMEVA_COMPONENT_DECLARE(AnimatorPlayerLite);
};

}  // namespace Tarsk
