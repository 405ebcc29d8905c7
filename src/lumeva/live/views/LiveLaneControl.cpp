/*
 * Binds deck cards to the icons at the lane ends and keeps the skill marks on them current. Load
 * pairs cards with icons and places them from the lane settings, and UpdateSkillIcon hands the
 * same skill list to each icon, which picks its own marks for its bound card. An icon therefore
 * needs Initialize before its marks can change. Character pictures arrive through a callback and
 * may come after Load has finished.
 */
#include "lumeva/live/views/LiveLaneControl.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/views/MarkerViews.h"
#include "engine/render/Sprite.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {

namespace {
void Show(Engine::Image* image, bool on) {
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
}  // namespace

void CharacterIcon::Awake() {
  const Engine::Vector3 scale = transform()->localScale();
  // Only x is tested; a zero or negative x keeps the default base, as a zero base would make every
  // later size zero.
  if (scale.x > 0.0f) MARKER_BASE_SIZE = scale;
}

void CharacterIcon::Initialize(const Tarsk::CardData& card, float x, float y, float z) {
  // Only the address is kept, so the card must outlive its use by this icon.
  data = &card;
  sceneObject()->SetActive(true);
  Engine::SpriteAtlas* sprites = atlas.Get();
  if (frame) frame->setSprite(sprites != nullptr ? sprites->GetSprite(UI::CharacterIconPath::FrameImageName(card)) : nullptr);
  if (bg) bg->setSprite(sprites != nullptr ? sprites->GetSprite(UI::CharacterIconPath::BackgroundImageName(card)) : nullptr);
  for (const auto& slot : skillIcons) Show(slot.Get(), false);
  iconSets.assign(skillIcons.size(), nullptr);
  // The picture shows once it has come, and only while the card it was asked for is bound.
  Show(chara.Get(), false);
  if (chara) {
    // The callback may run after the icon is gone or bound to another card. The Ref covers the
    // first case and the remembered card pointer the second: if card A's picture arrives after
    // card B was bound, it is dropped.
    Engine::Ref<CharacterIcon> self(this);
    const Tarsk::CardData* shown = &card;
    Tarsk::SpriteLoader::TryLoadSprite(this, UI::CharacterIconPath::IconImagePath(card), [self, shown](Engine::Sprite* sprite) {
      if (!self || self->data != shown || !sprite || !self->chara) return;
      self->chara->setSprite(sprite);
      Show(self->chara.Get(), true);
    });
  }
  SetPos(x, y, z);
}

// Scaling the base and not the current scale keeps repeated calls from compounding.
void CharacterIcon::SetSize(float size) { transform()->setLocalScale(MARKER_BASE_SIZE * size); }

void CharacterIcon::SetPos(float x, float y, float z) {
  // On a UI object the place is an anchored position, so z is not used; any other object is placed
  // in 3D.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->setAnchoredPosition({x, y});
  else transform()->setPosition({x, y, z});
}

const CharacterIcon::SkillImageSet* CharacterIcon::ChooseImage(const Tarsk::SkillData& skill) const {
  using Tarsk::SKILL_MAIN_EFFECT_TYPE;
  const SKILL_MAIN_EFFECT_TYPE type = skill.SkillMst().EffectType();
  switch (type) {
    case SKILL_MAIN_EFFECT_TYPE::SMILE_POW:
    case SKILL_MAIN_EFFECT_TYPE::PURE_POW:
    case SKILL_MAIN_EFFECT_TYPE::COOL_POW:
      // An attribute skill shows only on the cards it raises.
      if (data == nullptr || !skill.CheckParamUp(*data)) return nullptr;
      // An attribute skill that raises this card still has to find a mark of its type below. The
      // first matching entry wins, so the order of `icons` counts.
      [[fallthrough]];
    case SKILL_MAIN_EFFECT_TYPE::SCORE:
    case SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY:
      for (const SkillImageSet& set : icons)
        if (set.Type == type) return &set;
      return nullptr;
    case SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION:
      // A widened judgement needs both the type and the exact level; with no entry for its level
      // it shows no mark, not the nearest one.
      for (const SkillImageSet& set : icons)
        if (set.Type == type && set.skillLevel == skill.GetEnhancedDetection()) return &set;
      return nullptr;
    default: return nullptr;
  }
}

void CharacterIcon::SetSkillIcon(std::span<const Tarsk::SkillData* const> skills) {
  if (data == nullptr) return;
  // Clears the previous choice first, so slots beyond the new list end up hidden. The pointers
  // stored here point into `icons`, which must not be resized while they are in use.
  iconSets.assign(skillIcons.size(), nullptr);
  // A null skill leaves its own slot empty and does not move the later ones up: skills {A, null,
  // B} use slots 0 and 2.
  for (std::size_t i = 0; i < skills.size() && i < iconSets.size(); ++i)
    if (skills[i] != nullptr) iconSets[i] = ChooseImage(*skills[i]);
  for (std::size_t j = 0; j < skillIcons.size(); ++j) {
    Engine::Image* slot = skillIcons[j].Get();
    if (slot == nullptr) continue;
    const SkillImageSet* set = iconSets[j];
    Engine::Sprite* sprite = set != nullptr ? set->sprite.Get() : nullptr;
    // A slot without a mark is hidden but keeps its old sprite, which is why ShownSkillSprite
    // checks that the slot is active before reading it.
    if (sprite != nullptr) slot->setSprite(sprite);
    Show(slot, sprite != nullptr);
  }
}

Engine::Sprite* CharacterIcon::ShownSkillSprite(int slot) const {
  if (slot < 0 || slot >= SkillSlotCount()) return nullptr;
  const Engine::Image* image = skillIcons[static_cast<std::size_t>(slot)].Get();
  return image != nullptr && image->sceneObject()->activeSelf() ? image->sprite() : nullptr;
}

bool CharacterIcon::IsSkillIconShown() const {
  for (int slot = 0; slot < SkillSlotCount(); ++slot)
    if (ShownSkillSprite(slot) != nullptr) return true;
  return false;
}

void LiveLaneControl::Load(const std::vector<const Tarsk::CardData*>& cards, float iconSize, System::Action<> onComplete) {
  // Null cards are dropped before pairing, so the rest close up: {A, null, B} puts B on icon 1.
  std::vector<const Tarsk::CardData*> owned;
  for (const Tarsk::CardData* card : cards)
    if (card) owned.push_back(card);
  for (std::size_t i = 0; i < m_Icons.size(); ++i) {
    CharacterIcon* icon = m_Icons[i].Get();
    if (!icon) continue;
    // Icons run against the lanes: with three icons, icon 0 takes lane 2 and icon 2 takes lane 0.
    // With more icons than lanes it is the first icons that fall outside and are hidden, and their
    // cards are not passed on to the next icon.
    const int lane = LaneOf(static_cast<int>(i));
    if (i >= owned.size() || !m_BehaviourSettings || lane < 0 || lane >= LiveConst::LaneCount) {
      icon->sceneObject()->SetActive(false);
      continue;
    }
    const Engine::Vector3 end = m_BehaviourSettings->GetLaneSettings(lane).EndPosition();
    icon->Initialize(*owned[i], end.x, end.y, end.z);
    icon->SetSize(iconSize);
  }
  // Called on every path, even with no cards or settings, and without waiting for the character
  // pictures.
  onComplete.Call();
}

void LiveLaneControl::UpdatePosition() {
  if (!m_BehaviourSettings) return;
  for (std::size_t i = 0; i < m_Icons.size(); ++i) {
    const int lane = LaneOf(static_cast<int>(i));
    if (!m_Icons[i] || lane < 0 || lane >= LiveConst::LaneCount) continue;
    const Engine::Vector3 p = m_BehaviourSettings->GetLaneSettings(lane).EndPosition();
    m_Icons[i]->SetPos(p.x, p.y, p.z);
  }
}

void LiveLaneControl::UpdateSkillIcon(std::span<const Tarsk::SkillData* const> skills) {
  for (const auto& icon : m_Icons)
    if (icon) icon->SetSkillIcon(skills);
}

CharacterIcon* LiveLaneControl::Icon(int index) const {
  return index >= 0 && index < IconCount() ? m_Icons[static_cast<std::size_t>(index)].Get() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(CharacterIcon, "Lumeva.Scenes.Live.CharacterIcon", atlas, bg, chara, frame, skillIcons, icons);
LUMEVA_COMPONENT_DEFINE(LiveLaneControl, "Lumeva.Scenes.Live.MarkerSystem.LiveLaneControl", m_Icons, m_BehaviourSettings);

}  // namespace Lumeva::Scenes::Live
