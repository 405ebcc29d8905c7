/*
 * Builds an animator controller for the timing and, beside it, a map from state name to curves
 * whose targets are already looked up. After that, a late update handles set triggers, reads the
 * current state and its time back from layer 0 and writes the curve values for that moment. The
 * state name is the only link between the two halves, so the controller and m_Bound must use the
 * same one. Until Awake has run, the map is empty and there is no animator to read.
 */
#include "tarsk/ui/anim/KeyframeClips.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/ui/Graphic.h"

namespace Tarsk {

namespace {

enum Property { kNone = 0, kAlpha, kX, kY, kScale };

int PropertyOf(const std::string& name) {
  if (name == "alpha") return kAlpha;
  if (name == "x") return kX;
  if (name == "y") return kY;
  if (name == "scale") return kScale;
  return kNone;
}

void SetValue(Engine::Transform* target, int property, float value) {
  switch (property) {
    case kAlpha:
      if (auto* group = target->sceneObject()->GetComponent<Engine::CanvasGroup>()) {
        group->setAlpha(value);
      } else if (auto* graphic = target->sceneObject()->GetComponent<Engine::Graphic>()) {
        Engine::Color c = graphic->color();
        c.a = value;
        graphic->setColor(c);
      }
      break;
    case kX:
    case kY:
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(target)) {
        // The position is read first so that a track on one axis leaves the other axis as it was;
        // an x and a y track can thus move the same target.
        Engine::Vector2 p = rect->anchoredPosition();
        (property == kX ? p.x : p.y) = value;
        rect->setAnchoredPosition(p);
      }
      break;
    case kScale:
      target->setLocalScale({value, value, 1.0f});
      break;
    default:
      break;
  }
}

}  // namespace

void KeyframeClips::Awake() {
  FenlowBehaviour::Awake();
  m_Animator = sceneObject()->GetComponent<Engine::Animator>();
  if (!m_Animator) m_Animator = sceneObject()->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  // The resting state comes first, has no length and gets no tracks; LateUpdate knows it by its
  // name and leaves the targets alone.
  controller->AddState(0, "Idle", 0.0f);
  for (const State& state : m_States) {
    // The first entry of a name wins. A later one, or one called "Idle", is skipped together with
    // its tracks and events.
    if (state.m_Name.empty() || controller->FindState(0, state.m_Name) >= 0) continue;
    const float length = std::max(0.0f, state.m_Length);
    std::vector<Engine::AnimationEvent> events;
    for (const Event& e : state.m_Events) {
      Engine::AnimationEvent event;
      // With a length of 0.5, an event at 0.8 moves to 0.5 and one at -1 moves to 0.
      event.time = std::clamp(e.m_Time, 0.0f, length);
      event.functionName = e.m_Function;
      event.objectReferenceParameter = e.m_Object.Get();
      events.push_back(std::move(event));
    }
    // The sort is stable, so events at equal times keep their listed order. The end marker is
    // appended afterwards and so follows even the events clamped to the full length.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    if (!state.m_Loop) {
      Engine::AnimationEvent end;
      end.time = length;
      end.functionName = "AnimationEvent_NotifyEnd";
      events.push_back(std::move(end));
    }
    controller->AddState(0, state.m_Name, length, state.m_Loop, std::move(events));
    if (!state.m_Trigger.empty() && controller->FindParameter(state.m_Trigger) < 0)
      controller->AddParameter(state.m_Trigger, Engine::AnimatorControllerParameterType::Trigger);
    auto& bound = m_Bound[state.m_Name];
    for (const Track& track : state.m_Tracks) {
      Engine::Transform* target = track.m_Target.empty() ? transform() : transform()->Find(track.m_Target);
      const int property = PropertyOf(track.m_Property);
      if (target == nullptr || property == kNone || track.m_Keys.empty()) {
        Engine::Log::Warning("key frames of \"" + track.m_Target + "\" (" + track.m_Property + ") have nothing to move");
        continue;
      }
      std::vector<Engine::Keyframe> keys;
      for (const Key& k : track.m_Keys) keys.emplace_back(k.m_Time, k.m_Value);
      bound.push_back({target, property, Engine::AnimationCurve(std::move(keys))});
    }
  }
  m_Animator->setController(controller);
}

void KeyframeClips::Apply(const std::string& stateName, float seconds) {
  auto it = m_Bound.find(stateName);
  if (it == m_Bound.end()) return;
  for (const Bound& b : it->second) SetValue(b.Target, b.Property, b.Curve.Evaluate(seconds));
}

bool KeyframeClips::ReceiveAnimationEvent(std::string_view functionName, const Engine::AnimationEvent&) {
  return functionName == "AnimationEvent_NotifyEnd";
}

void KeyframeClips::TakeTriggers() {
  const std::string* start = nullptr;
  for (const State& state : m_States) {
    if (state.m_Trigger.empty() || m_Animator->controller()->FindParameter(state.m_Trigger) < 0 ||
        !m_Animator->GetBool(state.m_Trigger))
      continue;
    // A set trigger is cleared even when a later entry takes over the start, so that it does not
    // start its state on a following frame.
    m_Animator->ResetTrigger(state.m_Trigger);
    start = &state.m_Name;
  }
  if (start) m_Animator->Play(*start, 0, 0.0f);
}

void KeyframeClips::LateUpdate() {
  if (!m_Animator || m_Animator->layerCount() == 0) return;
  if (m_Animator->controller()) TakeTriggers();
  const auto info = m_Animator->GetCurrentAnimatorStateInfo(0);
  if (info.name.empty() || info.name == "Idle") return;
  float t = info.normalizedTime;
  // At a normalized time of 2.25 and a length of 0.5, a looping state is sampled at 0.125 seconds,
  // while one that does not loop holds its end at 0.5.
  t = info.loop ? t - std::floor(t) : std::min(t, 1.0f);
  Apply(info.name, t * info.length);
}

LUMEVA_COMPONENT_DEFINE(KeyframeClips, "Tarsk.KeyframeClips", m_States);

}  // namespace Tarsk
