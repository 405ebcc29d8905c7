/*
 * Plays sound effects by event key: each event that RegisterReceiver adds calls Play, which
 * searches the list anew when the event is raised, so a list set later decides which sound is
 * heard.
 */
#include "lumeva/gacha/SoundContainer.h"

#include "engine/Object.h"
#include "lumeva/gacha/reveal/GachaEffectSequenceBase.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva::Scenes::Gacha {

void SoundContainer::RegisterReceiver(IEventReceiver* receiver) {
  if (!receiver) return;
  Engine::Ref<SoundContainer> self(this);
  for (const auto& entry : m_list) {
    const std::string key = entry.Key();
    // The callback owns a copy of the key, because the entry it came from may be gone when the
    // event is raised.
    receiver->AddEvent(key, [self, key] {
      if (self) self->Play(key);
    });
  }
}

void SoundContainer::Play(const std::string& eventKey) {
  for (const auto& entry : m_list)
    if (entry.Match(eventKey)) {
      Tarsk::SoundManager::PlaySe(Tarsk::SoundManager::SoundId::Create(entry.SoundId()), Tarsk::SoundManager::DefaultSePlayOption,
                                  nullptr);
      return;
    }
}

LUMEVA_COMPONENT_DEFINE(SoundContainer, "Lumeva.Scenes.Gacha.SoundContainer", m_list);
LUMEVA_COMPONENT_DEFINE(Settings, "Lumeva.Scenes.Gacha.Settings", m_backgroundSkeletonModelId, m_homeAquariumSkeletonModelId,
                        m_tableSkeletonModelId);

}  // namespace Lumeva::Scenes::Gacha
