#include "lumeva/live/LaneSettings.h"

#include <cmath>
#include <numbers>

namespace Lumeva::Scenes::Live {

using Engine::Vector2;
using Engine::Vector3;

void LaneSettings::Init(float width, float size) {
  longEffectWidth = width;
  iconSize = size;
  StartScale = m_start->localScale();
  EndScale = m_end->localScale();
  const Vector3 start = m_start->localPosition();
  const Vector3 end = m_end->localPosition();
  // Rotation by the lane's direction plus a quarter turn: +x then points across the lane.
  const float theta = std::atan2(end.y - start.y, end.x - start.x) + std::numbers::pi_v<float> / 2.0f;
  const float c = std::cos(theta), s = std::sin(theta);
  const float w = longEffectWidth * iconSize;
  // R (+-w, 0) = (+-w cos, +-w sin).
  EndLeftPos = Vector2{end.x - w * c, end.y - w * s};
  EndRightPos = Vector2{end.x + w * c, end.y + w * s};
  StartLeftPos = StartRightPos = StartMidPos = Vector2{start.x, start.y};
  EndMidPos = Vector2{end.x, end.y};
}

Engine::Vector3 LaneSettings::DefaultEndPosition() const {
  const Vector3 e = initEndPos;
  return e.x * e.x + e.y * e.y + e.z * e.z < 1e-10f ? m_end->localPosition() : initEndLocalPos;
}

void LaneSettings::UpdateEndPos(float laneLength, float lanePosition, float laneStartPosition) {
  const Vector3 e = initEndPos;
  if (e.x * e.x + e.y * e.y + e.z * e.z < 1e-10f) {
    initStartPos = m_start->position();
    initStartLocalPos = m_start->localPosition();
    initEndPos = m_end->position();
    initEndLocalPos = m_end->localPosition();
  }
  const float p = lanePosition * LANE_POS;
  m_start->setLocalPosition(
      {initStartLocalPos.x, initStartLocalPos.y + p + laneStartPosition * LANE_START_POS, initStartLocalPos.z});
  // The lane grows from its start point, both measured where the end point lies (its parent).
  Engine::Transform* parent = m_end->parent();
  const Vector3 v = parent ? parent->InverseTransformPoint(m_start->position()) : m_start->position();
  Vector3 local = v + (initEndLocalPos - v) * laneLength;
  local.y += p;
  m_end->setLocalPosition(local);
  Init(longEffectWidth, iconSize);
}

}  // namespace Lumeva::Scenes::Live
