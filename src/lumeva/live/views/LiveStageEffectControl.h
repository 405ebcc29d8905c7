#pragma once
// The stage's level-up effects and costume-change effects (five slots each, the first
// m_EffectCount in use). In the light live mode they are switched off and stay off.
// The live plays the level-up effects when the stage levels up (the score gauge enters a
// higher segment): PlayLevelUpEffect restarts the groups in use from their start.

#include <array>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ImageUtilities.h"

namespace Lumeva::Scenes::Live {

class LiveStageEffectControl : public Fenlow::FenlowBehaviour {
 public:
  static constexpr int kSlots = 5;

  void Init(bool lightMode);
  void PlayChangeCostumeEffect();
  // Outside light mode, plays the first m_EffectCount level-up groups from their start.
  void PlayLevelUpEffect();
  void Pause();
  void Resume();

  int EffectCount() const { return m_EffectCount; }
  // The level-up group of a slot, none for an empty or missing slot.
  Tarsk::ParticleSystemGroup* LevelUp(int slot) const;
  void SetForTesting(std::array<Tarsk::ParticleSystemGroup*, kSlots> levelUp, std::array<Engine::SceneObject*, kSlots> costume,
                     int count);

 private:
  // The slots in use, never more than there are.
  int UsedSlots() const;
  Engine::SceneObject* Costume(int slot) const;

  // Up to kSlots each; a shorter list has its missing slots empty.
  std::vector<Engine::Ref<Tarsk::ParticleSystemGroup>> m_LevelUpEffectList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_ChangeCostumeEffectList;
  bool m_IsLightMode = false;
  int m_EffectCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveStageEffectControl);
};

}  // namespace Lumeva::Scenes::Live
