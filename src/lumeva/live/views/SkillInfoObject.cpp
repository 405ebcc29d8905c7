#include "lumeva/live/views/SkillInfoObject.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {

void SkillInfoObject::SetParts(const std::vector<Engine::Image*>& slots, const std::vector<Engine::Sprite*>& pictures) {
  m_Slots.assign(slots.begin(), slots.end());
  m_InfoSprites.assign(pictures.begin(), pictures.end());
}

void SkillInfoObject::Initilaize(System::Action<> onErase) {
  m_OnErase = std::move(onErase);
  m_Shown.clear();
  m_Paused = false;
  for (const auto& slot : m_Slots)
    if (Engine::Image* image = slot.Get()) image->sceneObject()->SetActive(false);
}

Engine::Image* SkillInfoObject::SlotImage(int slot) const {
  return slot >= 0 && slot < static_cast<int>(m_Slots.size()) ? m_Slots[static_cast<std::size_t>(slot)].Get() : nullptr;
}

int SkillInfoObject::ShownIndex(int place) const {
  return place >= 0 && place < ShownCount() ? m_Shown[static_cast<std::size_t>(place)].index : -1;
}

void SkillInfoObject::Play(float x, int index, float duration, float liveTime) {
  // The player's option to show skill effect texts; off, nothing changes.
  if (!Tarsk::MngSaveData::OptionSaveData().OptionData().IsShowSkillLiveEffectText()) return;
  if (index < 0 || index >= static_cast<int>(m_InfoSprites.size()) || !m_InfoSprites[static_cast<std::size_t>(index)] ||
      m_Slots.empty())
    return;
  // Every slot taken: the oldest picture makes room.
  if (m_Shown.size() >= m_Slots.size()) Erase(0);
  int slot = 0;
  while (std::any_of(m_Shown.begin(), m_Shown.end(), [slot](const Shown& s) { return s.slot == slot; })) ++slot;
  Engine::Image* image = SlotImage(slot);
  if (!image) return;
  image->setSprite(m_InfoSprites[static_cast<std::size_t>(index)].Get());
  image->sceneObject()->SetActive(true);
  // No time given: the usual half second.
  if (duration <= 0.0f) duration = kColumnVisibleSec;
  m_Shown.push_back({slot, index, x, liveTime, liveTime + duration});
  UpdateIndex();
  Step(liveTime);
}

void SkillInfoObject::Step(float liveTime) {
  if (m_Paused) return;
  for (std::size_t i = 0; i < m_Shown.size();) {
    const Shown& s = m_Shown[i];
    if (liveTime >= s.endsAt || liveTime < s.startsAt) {
      Erase(i);
      continue;
    }
    if (Engine::Image* image = SlotImage(s.slot)) {
      const float fade = std::max(m_FadeSeconds, 1e-3f);
      const float alpha = std::clamp(std::min(liveTime - s.startsAt, s.endsAt - liveTime) / fade, 0.0f, 1.0f);
      Engine::Color c = image->color();
      c.a = alpha;
      image->setColor(c);
    }
    ++i;
  }
}

void SkillInfoObject::Erase(std::size_t at) {
  if (Engine::Image* image = SlotImage(m_Shown[at].slot)) image->sceneObject()->SetActive(false);
  m_Shown.erase(m_Shown.begin() + static_cast<std::ptrdiff_t>(at));
  if (m_OnErase) m_OnErase.Call();
  else UpdateIndex();
}

void SkillInfoObject::UpdateIndex() {
  for (std::size_t place = 0; place < m_Shown.size(); ++place) {
    Engine::Image* image = SlotImage(m_Shown[place].slot);
    if (!image) continue;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(image->transform()))
      rect->setAnchoredPosition({m_Shown[place].x, m_Spacing * static_cast<float>(place)});
  }
}

LUMEVA_COMPONENT_DEFINE(SkillInfoObject, "Lumeva.Scenes.Live.SkillInfoObject", m_Slots, m_InfoSprites, m_Spacing, m_FadeSeconds);

}  // namespace Lumeva::Scenes::Live
