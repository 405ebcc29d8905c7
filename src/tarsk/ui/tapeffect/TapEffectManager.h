#pragma once
// Tap effects: every touch shows a burst where the finger comes down and a trail that
// follows the moving finger until it lifts. TapEffectManager watches the touches once per
// frame (late update) and places the effects; its pool holds the bursts, TapSubEffectCreator's
// the trails. At most m_MaxEffectNum touches are followed; touches beyond get no effect.

#include <vector>

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Camera.h"
#include "fenlow/runtime/IRoutine.h"
#include "tarsk/ui/pool/PoolSystem.h"
#include "tarsk/ui/tapeffect/TapEffect.h"

namespace Tarsk {

// The trail supplier: a pool of trail effects.
class TapSubEffectCreator final : public PoolSystem<TapEffect> {
 public:
  void Init() {}
  // A trail shown at that local position, or none.
  TapEffect* CreateTapEffect(float x, float y, float z);
  TapEffect* CreateSubEffect(float x, float y, float z) { return CreateTapEffect(x, y, z); }

 protected:
  void OnDestroy() override { Release(); }
  LUMEVA_COMPONENT_DECLARE(TapSubEffectCreator);
};

class TapEffectManager final : public PoolSystem<TapEffect>, public Fenlow::ILateUpdateRoutine {
 public:
  static TapEffectManager* Instance();
  // The registered manager's switch; false without one. Setting it without a manager does
  // nothing; setting it off destroys the stocked bursts and lets go of every trail.
  static bool EnableEffect();
  static void SetEnableEffect(bool enable);
  // Whether a finger touched the screen, as last seen.
  static bool IsToch();

  void OnLateUpdate(float deltaTime) override;

  void setMainCamera(Engine::Camera* camera) { m_MainCamra = camera; }
  void setSubEffectCreator(TapSubEffectCreator* creator) { m_SubEffectCreator = creator; }
  // The trail held for a touch index, or none.
  TapEffect* CurrentSubEffect(int index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Vector3 ToLocal(Engine::Vector2 screen) const;
  void Tap(int index, Engine::Vector2 screen);
  void Move(int index, Engine::Vector2 screen);
  void ReleaseSubEffect(int index);
  void ReleaseAllSubEffects();

  bool m_EnableEffect = true;
  Engine::Ref<Engine::Camera> m_MainCamra;
  Engine::Ref<TapSubEffectCreator> m_SubEffectCreator;
  int m_MaxEffectNum = 5;
  std::vector<Engine::Ref<TapEffect>> m_CurSubEffects;
  LUMEVA_COMPONENT_DECLARE(TapEffectManager);
};

}  // namespace Tarsk
