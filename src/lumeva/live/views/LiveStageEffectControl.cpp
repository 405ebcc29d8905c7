/*
 * Starts, pauses and resumes the stage effects slot by slot. Init stores the light mode flag,
 * which every play, pause and resume call checks before it touches a slot. Those calls walk the
 * slots in use and pass over empty ones.
 */
#include "lumeva/live/views/LiveStageEffectControl.h"

#include <algorithm>

namespace Lumeva::Scenes::Live {

void LiveStageEffectControl::SetForTesting(std::array<Tarsk::ParticleSystemGroup*, kSlots> levelUp,
                                           std::array<Engine::SceneObject*, kSlots> costume, int count) {
  m_LevelUpEffectList.assign(levelUp.begin(), levelUp.end());
  m_ChangeCostumeEffectList.assign(costume.begin(), costume.end());
  m_EffectCount = count;
}

// The count comes from the template and may be out of range: 7 gives 5 slots, -1 gives none.
int LiveStageEffectControl::UsedSlots() const { return std::clamp(m_EffectCount, 0, kSlots); }

// The list can be shorter than kSlots, so its real size is checked.
Tarsk::ParticleSystemGroup* LiveStageEffectControl::LevelUp(int slot) const {
  return slot >= 0 && slot < static_cast<int>(m_LevelUpEffectList.size()) ? m_LevelUpEffectList[static_cast<std::size_t>(slot)].Get()
                                                                          : nullptr;
}

Engine::SceneObject* LiveStageEffectControl::Costume(int slot) const {
  return slot >= 0 && slot < static_cast<int>(m_ChangeCostumeEffectList.size())
             ? m_ChangeCostumeEffectList[static_cast<std::size_t>(slot)].Get()
             : nullptr;
}

void LiveStageEffectControl::Init(bool lightMode) {
  m_IsLightMode = lightMode;
  if (!m_IsLightMode) return;
  // Goes through the whole lists, beyond the slots in use, so no unused effect stays visible. A
  // later Init(false) does not switch them on again.
  for (auto& group : m_LevelUpEffectList)
    if (group) group->sceneObject()->SetActive(false);
  for (auto& effect : m_ChangeCostumeEffectList)
    if (effect) effect->SetActive(false);
}

void LiveStageEffectControl::PlayChangeCostumeEffect() {
  if (m_IsLightMode) return;
  for (int i = 0; i < UsedSlots(); ++i)
    if (Engine::SceneObject* effect = Costume(i)) effect->SetActive(true);
}

void LiveStageEffectControl::PlayLevelUpEffect() {
  if (m_IsLightMode) return;
  for (int i = 0; i < UsedSlots(); ++i)
    if (Tarsk::ParticleSystemGroup* group = LevelUp(i)) group->Play();
}

// Acts on the level-up groups alone; costume effects are not paused.
void LiveStageEffectControl::Pause() {
  if (m_IsLightMode) return;
  for (int i = 0; i < UsedSlots(); ++i)
    if (Tarsk::ParticleSystemGroup* group = LevelUp(i)) group->Pause();
}

void LiveStageEffectControl::Resume() {
  if (m_IsLightMode) return;
  for (int i = 0; i < UsedSlots(); ++i)
    if (Tarsk::ParticleSystemGroup* group = LevelUp(i)) group->Resume();
}

LUMEVA_COMPONENT_DEFINE(LiveStageEffectControl, "Lumeva.Scenes.Live.PerformanceSystem.LiveStageEffectControl",
                        m_LevelUpEffectList, m_ChangeCostumeEffectList, m_EffectCount);

}  // namespace Lumeva::Scenes::Live
