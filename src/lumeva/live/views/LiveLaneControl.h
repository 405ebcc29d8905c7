#pragma once
// The deck's members at the lane ends: one character icon per lane end (CharacterIcon: the
// member's colour, the card's icon picture, a frame and the mark of a playing skill) and the
// control that places them (LiveLaneControl): icon i at the end of lane (icons - 1 - i).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LaneSettings.h"
#include "lumeva/live/LiveTypes.h"
#include "system/Delegate.h"

namespace Tarsk {
class CardData;
}

namespace Lumeva::Scenes::Live {

class MarkerUIBehaviourSettings;

class CharacterIcon : public Fenlow::FenlowBehaviour {
 public:
  // Shows the card: the background in its member's colour, the card's icon (when its picture
  // comes), the frame; the skill mark hidden; placed at `position` (stage units).
  void Initialize(const Tarsk::CardData& card, Engine::Vector3 position);
  // The icon at `scale` of its base size.
  void SetSize(float scale);
  // The skill mark shows while the card's skill plays.
  void SetSkillIcon(bool playing);
  bool IsSkillIconShown() const;
  const Tarsk::CardData* Card() const { return m_Card; }
  Engine::Image* CardImage() const { return m_CardImage.Get(); }

  // The card's icon picture: "BundleObjects/Character/ThumbnailSmall/p_<illust>".
  static std::string IconPath(const Tarsk::CardData& card);

 private:
  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Engine::Image> m_CardImage;
  Engine::Ref<Engine::Image> m_Frame;
  Engine::Ref<Engine::Image> m_SkillIcon;
  const Tarsk::CardData* m_Card = nullptr;
  Engine::Vector3 m_BaseScale{};

 public:
  LUMEVA_COMPONENT_DECLARE(CharacterIcon);
};

class LiveLaneControl : public Fenlow::FenlowBehaviour {
 public:
  // The deck's main cards in position order; an icon without a card stays hidden. `iconSize`
  // is the option's rhythm-icon size as a factor. `onComplete` is always called.
  void Load(const std::vector<const Tarsk::CardData*>& cards, float iconSize, System::Action<> onComplete);
  // Icon i to the end of lane (icons - 1 - i).
  void UpdatePosition();
  // Each icon marks whether the skill of its deck position plays.
  void UpdateSkillIcon(const std::vector<int>& playingPositions);
  CharacterIcon* Icon(int index) const;
  int IconCount() const { return static_cast<int>(m_Icons.size()); }
  // The lane whose end icon `index` sits at.
  int LaneOf(int index) const { return IconCount() - 1 - index; }

 private:
  std::vector<Engine::Ref<CharacterIcon>> m_Icons;
  Engine::Ref<MarkerUIBehaviourSettings> m_BehaviourSettings;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveLaneControl);
};

}  // namespace Lumeva::Scenes::Live
