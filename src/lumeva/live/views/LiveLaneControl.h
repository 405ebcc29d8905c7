#pragma once
// The deck's members at the lane ends: one character icon per lane end (CharacterIcon: a
// background and a frame from the icon atlas by the card's type, rarity and evolved state, the
// card's character icon picture and a row of marks for the skills in play that favour the card)
// and the control that places them (LiveLaneControl): icon i at the end of lane (icons - 1 - i).
// The options' sample live sizes and moves the same icons without binding a card.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/LaneSettings.h"
#include "lumeva/live/LiveTypes.h"
#include "system/Delegate.h"
#include "tarsk/enums/SKILL_MAIN_EFFECT_TYPE.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}

namespace Tarsk {
class CardData;
class SkillData;
}

namespace Lumeva::Scenes::Live {

class MarkerUIBehaviourSettings;

class CharacterIcon : public Fenlow::FenlowBehaviour {
 public:
  // One skill mark the icon can show: the kind of skill it stands for and, for a widened
  // judgement, the widening it stands for.
  struct SkillImageSet {
    Tarsk::SKILL_MAIN_EFFECT_TYPE Type = Tarsk::SKILL_MAIN_EFFECT_TYPE::NONE;
    Engine::Ref<Engine::Sprite> sprite;
    std::int32_t skillLevel = 1;
    LUMEVA_STRUCT_FIELDS(SkillImageSet, Type, sprite, skillLevel);
  };

  // Binds the card: the frame and the background are the atlas sprites its frame and
  // background image names give, the character picture comes from its icon image path (set
  // once it arrives), every skill slot hidden; placed at (x, y, z) (stage units).
  void Initialize(const Tarsk::CardData& data, float x, float y, float z);
  // The icon at `size` of its base size (MARKER_BASE_SIZE).
  void SetSize(float size);
  // Places the icon at (x, y, z) (stage units).
  void SetPos(float x, float y, float z);
  // The skills in play, in order: the i-th fills slot i with its mark when one fits it and
  // this card (an attribute skill only when it raises this card); skills past the last slot
  // are not shown. Ignored before a card is bound.
  void SetSkillIcon(std::span<const Tarsk::SkillData* const> skills);
  // The mark a skill shows on this card; none when no entry fits.
  const SkillImageSet* ChooseImage(const Tarsk::SkillData& skill) const;
  int SkillSlotCount() const { return static_cast<int>(skillIcons.size()); }
  // The sprite slot `slot` shows; null while it is hidden.
  Engine::Sprite* ShownSkillSprite(int slot) const;
  bool IsSkillIconShown() const;
  const Tarsk::CardData* Card() const { return data; }
  Engine::Image* CardImage() const { return chara.Get(); }
  Engine::Image* Frame() const { return frame.Get(); }
  Engine::Image* Background() const { return bg.Get(); }
  Engine::Vector3 BaseSize() const { return MARKER_BASE_SIZE; }

 protected:
  // A positive authored scale is the scale that size 1 means.
  void Awake() override;

 private:
  // The frame and background sprites by name.
  Engine::Ref<Engine::SpriteAtlas> atlas;
  Engine::Ref<Engine::Image> bg;
  Engine::Ref<Engine::Image> chara;
  Engine::Ref<Engine::Image> frame;
  // The skill slots in display order and the marks they may show (authored with the icon).
  std::vector<Engine::Ref<Engine::Image>> skillIcons;
  std::vector<SkillImageSet> icons;
  const Tarsk::CardData* data = nullptr;
  Engine::Vector3 MARKER_BASE_SIZE{1.0f, 1.0f, 1.0f};
  // The mark chosen for each slot (null: hidden); as long as skillIcons.
  std::vector<const SkillImageSet*> iconSets;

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
  // Every icon shows the marks of the skills in play.
  void UpdateSkillIcon(std::span<const Tarsk::SkillData* const> skills);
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
