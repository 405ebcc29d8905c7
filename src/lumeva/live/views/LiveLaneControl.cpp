#include "lumeva/live/views/LiveLaneControl.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/views/MarkerViews.h"
#include "engine/render/Sprite.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {

namespace {
void Show(Engine::Image* image, bool on) {
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
}  // namespace

std::string CharacterIcon::IconPath(const Tarsk::CardData& card) {
  const Tarsk::CardMst& mst = card.CardMst();
  return Tarsk::AssetNames::FormatPath("BundleObjects/Character/ThumbnailSmall/p_{0}", card.IsEvolved() ? mst.EvolveIllustId() : mst.IllustId());
}

void CharacterIcon::Initialize(const Tarsk::CardData& card, Engine::Vector3 position) {
  m_Card = &card;
  sceneObject()->SetActive(true);
  if (m_Background) m_Background->setColor(card.CharacterMst().LightColor());
  Show(m_Frame.Get(), true);
  for (const auto& slot : skillIcons) Show(slot.Get(), false);
  iconSets.assign(skillIcons.size(), nullptr);
  // The picture shows once it has come; without one the member's colour stands alone.
  Show(m_CardImage.Get(), false);
  if (m_CardImage) {
    Engine::Ref<CharacterIcon> self(this);
    const Tarsk::CardData* shown = &card;
    Tarsk::SpriteLoader::TryLoadSprite(this, IconPath(card), [self, shown](Engine::Sprite* sprite) {
      if (!self || self->m_Card != shown || !sprite || !self->m_CardImage) return;
      self->m_CardImage->setSprite(sprite);
      Show(self->m_CardImage.Get(), true);
    });
  }
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->setAnchoredPosition({position.x, position.y});
}

void CharacterIcon::SetSize(float scale) {
  if (m_BaseScale == Engine::Vector3{}) m_BaseScale = transform()->localScale();
  transform()->setLocalScale(m_BaseScale * scale);
}

const CharacterIcon::SkillImageSet* CharacterIcon::ChooseImage(const Tarsk::SkillData& skill) const {
  using Tarsk::SKILL_MAIN_EFFECT_TYPE;
  const SKILL_MAIN_EFFECT_TYPE type = skill.SkillMst().EffectType();
  switch (type) {
    case SKILL_MAIN_EFFECT_TYPE::SMILE_POW:
    case SKILL_MAIN_EFFECT_TYPE::PURE_POW:
    case SKILL_MAIN_EFFECT_TYPE::COOL_POW:
      // An attribute skill shows only on the cards it raises.
      if (m_Card == nullptr || !skill.CheckParamUp(*m_Card)) return nullptr;
      [[fallthrough]];
    case SKILL_MAIN_EFFECT_TYPE::SCORE:
    case SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY:
      for (const SkillImageSet& set : icons)
        if (set.Type == type) return &set;
      return nullptr;
    case SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION:
      for (const SkillImageSet& set : icons)
        if (set.Type == type && set.skillLevel == skill.GetEnhancedDetection()) return &set;
      return nullptr;
    default: return nullptr;
  }
}

void CharacterIcon::SetSkillIcon(std::span<const Tarsk::SkillData* const> skills) {
  if (m_Card == nullptr) return;
  iconSets.assign(skillIcons.size(), nullptr);
  for (std::size_t i = 0; i < skills.size() && i < iconSets.size(); ++i)
    if (skills[i] != nullptr) iconSets[i] = ChooseImage(*skills[i]);
  for (std::size_t j = 0; j < skillIcons.size(); ++j) {
    Engine::Image* slot = skillIcons[j].Get();
    if (slot == nullptr) continue;
    const SkillImageSet* set = iconSets[j];
    Engine::Sprite* sprite = set != nullptr ? set->sprite.Get() : nullptr;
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
  std::vector<const Tarsk::CardData*> owned;
  for (const Tarsk::CardData* card : cards)
    if (card) owned.push_back(card);
  for (std::size_t i = 0; i < m_Icons.size(); ++i) {
    CharacterIcon* icon = m_Icons[i].Get();
    if (!icon) continue;
    const int lane = LaneOf(static_cast<int>(i));
    if (i >= owned.size() || !m_BehaviourSettings || lane < 0 || lane >= LiveConst::LaneCount) {
      icon->sceneObject()->SetActive(false);
      continue;
    }
    icon->Initialize(*owned[i], m_BehaviourSettings->GetLaneSettings(lane).EndPosition());
    icon->SetSize(iconSize);
  }
  onComplete.Call();
}

void LiveLaneControl::UpdatePosition() {
  if (!m_BehaviourSettings) return;
  for (std::size_t i = 0; i < m_Icons.size(); ++i) {
    const int lane = LaneOf(static_cast<int>(i));
    if (!m_Icons[i] || lane < 0 || lane >= LiveConst::LaneCount) continue;
    const Engine::Vector3 p = m_BehaviourSettings->GetLaneSettings(lane).EndPosition();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_Icons[i]->transform())) rect->setAnchoredPosition({p.x, p.y});
  }
}

void LiveLaneControl::UpdateSkillIcon(std::span<const Tarsk::SkillData* const> skills) {
  for (const auto& icon : m_Icons)
    if (icon) icon->SetSkillIcon(skills);
}

CharacterIcon* LiveLaneControl::Icon(int index) const {
  return index >= 0 && index < IconCount() ? m_Icons[static_cast<std::size_t>(index)].Get() : nullptr;
}

LUMEVA_COMPONENT_DEFINE(CharacterIcon, "Lumeva.Scenes.Live.CharacterIcon", m_Background, m_CardImage, m_Frame, skillIcons, icons);
LUMEVA_COMPONENT_DEFINE(LiveLaneControl, "Lumeva.Scenes.Live.MarkerSystem.LiveLaneControl", m_Icons, m_BehaviourSettings);

}  // namespace Lumeva::Scenes::Live
