#include "lumeva/live/views/InputEffectLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva::Scenes::Live {

namespace {
void Active(Engine::Image* image, bool on) {
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
}  // namespace

void InputEffectPlayer::Init(int) {
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  m_SizeScale = baseScale;
  for (auto& image : m_List) Active(image.Get(), false);
  Active(m_None.Get(), false);
  m_PlayingIndex = -1;
}

Engine::Image* InputEffectPlayer::Burst(int index) const {
  if (index == kNoneIndex) return m_None.Get();
  return index >= 0 && static_cast<std::size_t>(index) < m_List.size() ? m_List[static_cast<std::size_t>(index)].Get() : nullptr;
}

void InputEffectPlayer::Play(Tarsk::INPUT_RESULT_TYPE type, float liveTime) {
  Stop();
  const int index = type == Tarsk::INPUT_RESULT_TYPE::NONE ? kNoneIndex : static_cast<int>(type) - 1;
  if (!Burst(index)) return;
  m_PlayingIndex = index;
  m_StartedAt = liveTime;
  Active(Burst(index), true);
  Step(liveTime);
}

void InputEffectPlayer::Stop() {
  if (m_PlayingIndex < 0) return;
  Active(Burst(m_PlayingIndex), false);
  m_PlayingIndex = -1;
}

void InputEffectPlayer::Step(float liveTime) {
  if (m_PlayingIndex < 0) return;
  float k = std::clamp((liveTime - m_StartedAt) / m_Seconds, 0.0f, 1.0f);
  if (m_Loop && k >= 1.0f && liveTime >= m_StartedAt) {
    m_StartedAt += m_Seconds * std::floor((liveTime - m_StartedAt) / m_Seconds);
    k = std::clamp((liveTime - m_StartedAt) / m_Seconds, 0.0f, 1.0f);
  } else if (k >= 1.0f || liveTime < m_StartedAt) {
    return Stop();
  }
  Engine::Image* image = Burst(m_PlayingIndex);
  transform()->setLocalScale(m_SizeScale * (1.0f + (m_GrowScale - 1.0f) * k));
  Engine::Color c = image->color();
  c.a = 1.0f - k * k;
  image->setColor(c);
}

void InputEffectPlayer::SetSize(float val) {
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  m_SizeScale = baseScale * (val / 100.0f);
  transform()->setLocalScale(m_SizeScale);
}

void InputEffectLayout::Create(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, float scale) {
  for (auto& p : m_PlayerList) {
    if (p) Engine::Object::Destroy(p->sceneObject());
    p = nullptr;
  }
  if (!m_Prototype) return;
  m_Prototype->sceneObject()->SetActive(false);
  for (std::size_t lane = 0; lane < m_PlayerList.size(); ++lane) {
    InputEffectPlayer* player = Engine::Instantiate(m_Prototype.Get(), transform());
    player->sceneObject()->SetActive(true);
    player->SetBaseScale(scale, scale, 1.0f);
    player->Init(static_cast<int>(lane));
    m_PlayerList[lane] = player;
  }
  UpdatePositon(lanes);
}

void InputEffectLayout::UpdatePositon(const std::array<LaneSettings, LiveConst::LaneCount>& lanes) {
  for (std::size_t lane = 0; lane < m_PlayerList.size(); ++lane) {
    if (!m_PlayerList[lane]) continue;
    const Engine::Vector3 p = lanes[lane].EndPosition();
    static_cast<Engine::RectTransform*>(m_PlayerList[lane]->transform())->setAnchoredPosition({p.x, p.y});
  }
}

InputEffectPlayer* InputEffectLayout::Player(int lane) const {
  return lane >= 0 && lane < LiveConst::LaneCount ? m_PlayerList[static_cast<std::size_t>(lane)].Get() : nullptr;
}

InputEffectPlayer* InputEffectLayout::Play(int laneNumber, Tarsk::INPUT_RESULT_TYPE type, float liveTime, float tapEffectSize) {
  InputEffectPlayer* player = Player(laneNumber);
  if (!player) return nullptr;
  player->SetSize(tapEffectSize);
  player->Play(type, liveTime);
  return player;
}

void InputEffectLayout::Step(float liveTime) {
  for (auto& p : m_PlayerList)
    if (p) p->Step(liveTime);
}

LUMEVA_COMPONENT_DEFINE(InputEffectPlayer, "Lumeva.Scenes.Live.InputEffectPlayer", m_List, m_None, m_Seconds, m_GrowScale, m_Loop);
LUMEVA_COMPONENT_DEFINE(InputEffectLayout, "Lumeva.Scenes.Live.InputEffectLayout", m_Prototype);

}  // namespace Lumeva::Scenes::Live
