/*
 * Turns touches into effects: a burst where a finger comes down and a trail behind a moving one.
 * OnLateUpdate hands each touch by its phase to Tap, Move or ReleaseSubEffect. Bursts come from
 * the manager's own pool, trails from m_SubEffectCreator, and m_CurSubEffects holds the current
 * trail for each touch index. An effect counts as free for reuse once its object is inactive.
 */
#include "tarsk/ui/tapeffect/TapEffectManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/FloatingPointExtensions.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

bool IsFree(const TapEffect* effect) { return !effect->sceneObject()->activeSelf(); }

// A free effect of the pool (a new copy when none), placed and shown.
TapEffect* ShowFrom(PoolSystem<TapEffect>& pool, Engine::Vector3 position) {
  TapEffect* effect = pool.Demand(IsFree);
  if (effect == nullptr) return nullptr;
  // Placed before it is shown: SetActive runs OnEnable, which starts the particles, and they would
  // otherwise begin where the effect was last used.
  effect->transform()->setLocalPosition(position);
  effect->sceneObject()->SetActive(true);
  return effect;
}

// The registered manager and whether a finger touched the screen, as last seen.
Engine::Ref<TapEffectManager> m_instance;
bool ms_IsToch = false;
System::StaticReset s_tapEffectManagerReset([] {
  m_instance = nullptr;
  ms_IsToch = false;
});

}  // namespace

TapEffectManager* TapEffectManager::Instance() { return m_instance.Get(); }
bool TapEffectManager::IsToch() { return ms_IsToch; }

TapEffect* TapSubEffectCreator::CreateTapEffect(float x, float y, float z) { return ShowFrom(*this, {x, y, z}); }

bool TapEffectManager::EnableEffect() { return m_instance && m_instance->m_EnableEffect; }

void TapEffectManager::SetEnableEffect(bool enable) {
  TapEffectManager* self = m_instance.Get();
  if (self == nullptr) return;
  // Trails are released here because OnLateUpdate returns at once while effects are disabled and
  // would leave them looping.
  if (!enable) {
    ms_IsToch = false;
    self->Release();
    self->ReleaseAllSubEffects();
  }
  self->m_EnableEffect = enable;
}

TapEffect* TapEffectManager::CurrentSubEffect(int index) const {
  if (index < 0 || index >= static_cast<int>(m_CurSubEffects.size())) return nullptr;
  return m_CurSubEffects[static_cast<std::size_t>(index)].Get();
}

void TapEffectManager::Awake() {
  // A second manager destroys itself before it sets up a pool or registers for updates; OnDestroy
  // then sees that it is not the registered one and leaves the first alone.
  if (m_instance) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  m_instance = this;
  // One slot per touch index. OnLateUpdate stops at the same m_MaxEffectNum, which lets Move index
  // without a check, so the number must not grow afterwards. A negative number gives no slots.
  m_CurSubEffects.assign(static_cast<std::size_t>(std::max(0, m_MaxEffectNum)), {});
  PoolSystem<TapEffect>::Awake();
  Fenlow::RoutineManager::LateUpdate(this);
}

void TapEffectManager::OnDestroy() {
  if (m_instance.Get() != this) return;
  Release();
  m_MainCamra = nullptr;
  m_instance = nullptr;
}

void TapEffectManager::OnLateUpdate(float) {
  if (!m_EnableEffect) return;
  const int count = Engine::Input::touchCount();
  if (count == 0) {
    ReleaseAllSubEffects();
    ms_IsToch = false;
    return;
  }
  for (int i = 0; i < count && i < m_MaxEffectNum; ++i) {
    const Engine::Touch touch = Engine::Input::GetTouch(i);
    switch (touch.phase) {
      case Engine::TouchPhase::Began: Tap(i, touch.position); break;
      case Engine::TouchPhase::Moved: Move(i, touch.position); break;
      case Engine::TouchPhase::Ended: ReleaseSubEffect(i); break;
      default: break;
    }
  }
  ms_IsToch = true;
}

Engine::Vector3 TapEffectManager::ToLocal(Engine::Vector2 screen) const {
  Engine::Vector3 p{screen.x, screen.y, 0};
  if (m_MainCamra) p = m_MainCamra->ScreenToWorldPoint(p);
  return {Fenlow::FloatExtensions::ValueOrDefault(p.x, 0.0f), Fenlow::FloatExtensions::ValueOrDefault(p.y, 0.0f), p.z};
}

void TapEffectManager::Tap(int index, Engine::Vector2 screen) {
  // Drops a trail left at this index, so that the new finger's movement does not drag the old one
  // along.
  ReleaseSubEffect(index);
  ShowFrom(*this, ToLocal(screen));
}

void TapEffectManager::Move(int index, Engine::Vector2 screen) {
  const Engine::Vector3 position = ToLocal(screen);
  auto& slot = m_CurSubEffects[static_cast<std::size_t>(index)];
  // A trail that has hidden itself is free for its pool again, so a new one is requested.
  if (!slot || !slot->sceneObject()->activeSelf()) {
    TapEffect* trail = m_SubEffectCreator ? m_SubEffectCreator->CreateSubEffect(position.x, position.y, position.z) : nullptr;
    if (trail == nullptr) return;
    slot = trail;
  }
  slot->transform()->setLocalPosition(position);
}

void TapEffectManager::ReleaseSubEffect(int index) {
  if (index < 0 || index >= static_cast<int>(m_CurSubEffects.size())) return;
  auto& slot = m_CurSubEffects[static_cast<std::size_t>(index)];
  // The trail is not hidden at once: with looping off its particles die out and TapEffect then
  // hides it. The slot is emptied now, so the next move starts another trail.
  if (slot) slot->SetLoopSettings(false);
  slot = nullptr;
}

void TapEffectManager::ReleaseAllSubEffects() {
  for (int i = 0; i < static_cast<int>(m_CurSubEffects.size()); ++i) ReleaseSubEffect(i);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(TapSubEffectCreator, PoolSystem<TapEffect>, "Tarsk.TapSubEffectCreator");
LUMEVA_DERIVED_COMPONENT_DEFINE(TapEffectManager, PoolSystem<TapEffect>, "Tarsk.TapEffectManager", m_EnableEffect,
                                m_MainCamra, m_SubEffectCreator, m_MaxEffectNum);

}  // namespace Tarsk
