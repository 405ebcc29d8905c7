/*
 * Runs a cover through closing and opening with a two-state animator built in code, and slides its
 * panels along that animator's time. The Play methods set m_state, store the callback and restart
 * the animator. Timed events then come back by name through ReceiveAnimationEvent, and the ones at
 * the end of a state pause the animator and call the stored callback. Awake must have run before a
 * Play method, because it supplies the animator. WipeSlide shares no state with WipeObject beyond
 * the animator and the state names.
 */
#include "tarsk/ui/anim/WipeObject.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/scene/ScenePorts.h"
#include "tarsk/mst/story/WipeTables.h"
#include "tarsk/ui/anim/WipeImage.h"
#include "tarsk/ui/anim/WipePorts.h"

namespace Lumeva {

void WipeObject::Awake() {
  if (!m_animator) m_animator = sceneObject()->GetComponent<Engine::Animator>();
  if (!m_animator) m_animator = sceneObject()->AddComponent<Engine::Animator>();
  const auto event = [](float time, const char* name) {
    Engine::AnimationEvent e;
    e.time = time;
    e.functionName = name;
    return e;
  };
  // Each state has one event at time 0 for its sound and one at its full length for its end, so
  // with the default 0.5 OnReady fires half a second in. The names must match the strings in
  // ReceiveAnimationEvent, or the wait for that event would not end.
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState(0, "Idle", 0.0f);
  controller->AddState(0, kStateReady, m_ReadyLength, false,
                       {event(0.0f, "OnPlaySeForReady"), event(m_ReadyLength, "OnReady")});
  controller->AddState(0, kStateWipe, m_WipeLength, false,
                       {event(0.0f, "OnPlaySeForWipe"), event(m_WipeLength, "OnEndedAnimation")});
  m_animator->setController(controller);
  m_animator->setSpeed(0.0f);
}

void WipeObject::Setup(Action onComplete) {
  if (!m_comicContent) {
    onComplete.Call();
    return;
  }
  // Dropped with the cover: a cover destroyed while its comic loads calls back no more.
  Engine::Ref<WipeObject> self(this);
  WipePorts::SetupComic(m_comicContent.Get(), Action([self, onComplete] {
                          if (self) onComplete.Call();
                        }));
}

void WipeObject::Setup(const Tarsk::WipeMst* mst) {
  m_SeKeyForReady = mst != nullptr ? mst->ReadySeKey() : std::string();
  m_SeKeyForWipe = mst != nullptr ? mst->WipeSeKey() : std::string();
}

// Plays the state from its start; the speed must end at 1 because Awake, OnReady and
// OnEndedAnimation each leave the animator paused at 0.
void WipeObject::Restart(const char* stateName) {
  m_animator->setSpeed(1.0f);
  m_animator->Play(stateName, 0, 0.0f);
  m_animator->setSpeed(0.0f);
  m_animator->setSpeed(1.0f);
}

void WipeObject::PlayReadyAnimation(Engine::Texture* beforeScreenshot, Action onReady) {
  m_OnReady = std::move(onReady);
  sceneObject()->SetActive(true);
  for (auto* image : sceneObject()->GetComponentsInChildren<WipeBeforeImage>(true)) image->SetScreenshot(beforeScreenshot);
  // Set as the closing starts, so IsReady is already true while the cover is still moving; the
  // onReady callback is what tells that it has closed.
  m_state = State::Ready;
  Restart(kStateReady);
}

void WipeObject::PlayWipeAnimation(Action onComplete) {
  // Played again while its wipe runs (a screen's entrance and the code that prepared the wipe
  // both play it): the wipe goes on, and each caller hears of its end once. Taking the later
  // callback in place of the first left a scene switch waiting for that wipe forever.
  if (m_state == State::Wipe) {
    // The earlier callback is moved out and captured by value, so further calls nest: callers A, B
    // and C are called in that order.
    Action first = std::exchange(m_OnComplete, nullptr);
    m_OnComplete = Action([first, onComplete] {
      first.Call();
      onComplete.Call();
    });
    return;
  }
  m_OnComplete = std::move(onComplete);
  sceneObject()->SetActive(true);
  m_state = State::Wipe;
  Restart(kStateWipe);
}

void WipeObject::OnReady() {
  m_animator->setSpeed(0.0f);
  // The member is emptied before the call, so a callback that starts a new Ready keeps the
  // callback it stores. The state stays Ready, which lets WipeController::Play find a cover to
  // open.
  std::exchange(m_OnReady, nullptr).Call();
}

void WipeObject::OnEndedAnimation() {
  m_animator->setSpeed(0.0f);
  sceneObject()->SetActive(false);
  auto onComplete = std::exchange(m_OnComplete, nullptr);
  // Idle is set and the member emptied before the call, so a wipe started from inside the callback
  // counts as a new one and is not joined to the one just ended.
  m_state = State::Idle;
  onComplete.Call();
}

void WipeObject::OnPlaySeForReady() {
  if (!m_SeKeyForReady.empty()) Tarsk::ScenePorts::Sound().PlaySe(m_SeKeyForReady);
}

void WipeObject::OnPlaySeForWipe() {
  if (!m_SeKeyForWipe.empty()) Tarsk::ScenePorts::Sound().PlaySe(m_SeKeyForWipe);
}

// Returns false for a name it does not handle.
bool WipeObject::ReceiveAnimationEvent(std::string_view name, const Engine::AnimationEvent&) {
  if (name == "OnReady") OnReady();
  else if (name == "OnEndedAnimation") OnEndedAnimation();
  else if (name == "OnPlaySeForReady") OnPlaySeForReady();
  else if (name == "OnPlaySeForWipe") OnPlaySeForWipe();
  else return false;
  return true;
}

void WipeSlide::LateUpdate() {
  if (!m_Animator || !m_Animator->controller()) return;
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
  if (!parent) return;
  const auto info = m_Animator->GetCurrentAnimatorStateInfo(0);
  // The lower bound keeps the division below defined when m_Delay is 1 or more.
  const float span = std::max(1.0f - m_Delay, 0.01f);
  // With m_Delay 0.2 and time 0.6, span is 0.8, p is 0.5 and eased is 0.875. For a parent 1000
  // wide and m_Travel 1.25, travel is 1250, so x is 156.25 in Ready and -1093.75 in Wipe. The
  // clamp holds the panel at its start during the delay and at its end afterwards.
  const float p = std::clamp((info.normalizedTime - m_Delay) / span, 0.0f, 1.0f);
  const float eased = 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p);  // ease out
  const float travel = parent->rect().width * m_Travel;
  float x = travel;  // idle: waiting off the right edge
  if (info.IsName(WipeObject::kStateReady)) x = travel * (1.0f - eased);
  else if (info.IsName(WipeObject::kStateWipe)) x = -travel * eased;
  rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

LUMEVA_COMPONENT_DEFINE(WipeObject, "Lumeva.WipeObject", m_animator, m_comicContent, m_SeKeyForReady, m_SeKeyForWipe, m_ReadyLength,
                        m_WipeLength);
LUMEVA_COMPONENT_DEFINE(WipeSlide, "Lumeva.WipeSlide", m_Animator, m_Delay, m_Travel);

}  // namespace Lumeva
