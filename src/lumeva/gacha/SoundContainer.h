#pragma once
// Sound effects by event key, beside the draw controller: the entries (an event key and a
// sound-effect id each) are set on a template object. Registered with an effect's event
// receiver, every entry becomes a named event that plays its sound, so the reveal's animations
// raise their sounds by key (the play scene registers its container with each card flip's
// receiver when it loads).
//
// Settings: the gacha's configuration record, the ids of three skeletal-animation models.
// Nothing in the gacha reads them; a template may carry the record for the screens to come.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva::Scenes::Gacha {

class IEventReceiver;

class SoundContainer final : public Fenlow::FenlowBehaviour {
 public:
  struct SoundArgs {
    std::string m_eventKey;
    std::uint32_t m_soundId = 0;
    const std::string& Key() const { return m_eventKey; }
    std::uint32_t SoundId() const { return m_soundId; }
    bool Match(const std::string& eventKey) const { return m_eventKey == eventKey; }
    LUMEVA_STRUCT_FIELDS(SoundArgs, m_eventKey, m_soundId);
  };

  // One event per entry, under the entry's key, that plays that key.
  void RegisterReceiver(IEventReceiver* receiver);
  // The sound effect of the first entry with that key, with the default options; nothing
  // without one.
  void Play(const std::string& eventKey);
  const std::vector<SoundArgs>& List() const { return m_list; }
  void SetList(std::vector<SoundArgs> list) { m_list = std::move(list); }

 private:
  std::vector<SoundArgs> m_list;

 public:
  LUMEVA_COMPONENT_DECLARE(SoundContainer);
};

class Settings final : public Fenlow::FenlowBehaviour {
 public:
  const std::string& BackgroundSkeletonModelId() const { return m_backgroundSkeletonModelId; }
  const std::string& HomeAquariumSkeletonModelId() const { return m_homeAquariumSkeletonModelId; }
  const std::string& TableSkeletonModelId() const { return m_tableSkeletonModelId; }
  // A new list of the three, in that order.
  std::vector<std::string> SkeletonModelIds() const {
    return {m_backgroundSkeletonModelId, m_homeAquariumSkeletonModelId, m_tableSkeletonModelId};
  }

 private:
  std::string m_backgroundSkeletonModelId;
  std::string m_homeAquariumSkeletonModelId;
  std::string m_tableSkeletonModelId;

 public:
  LUMEVA_COMPONENT_DECLARE(Settings);
};

}  // namespace Lumeva::Scenes::Gacha
