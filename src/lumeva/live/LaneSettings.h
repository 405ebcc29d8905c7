#pragma once
// One lane of the live stage: where its markers appear (start) and are judged (end), the
// scales of both points and the lane's edges at the end point.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Lumeva::Scenes::Live {

class LaneSettings {
 public:
  static constexpr float LANE_POS = 0.15f;
  static constexpr float LANE_START_POS = 0.15f;

  Engine::Ref<Engine::Transform> m_start;
  Engine::Ref<Engine::Transform> m_end;

  Engine::Vector3 StartScale;
  Engine::Vector3 EndScale;
  Engine::Vector2 StartLeftPos, StartRightPos, StartMidPos;
  Engine::Vector2 EndLeftPos, EndRightPos, EndMidPos;
  Engine::Vector3 initStartPos, initStartLocalPos, initEndPos, initEndLocalPos;
  float longEffectWidth = 0.0f;
  float iconSize = 0.0f;

  Engine::Vector3 StartPosition() const { return m_start->localPosition(); }
  Engine::Vector3 EndPosition() const { return m_end->localPosition(); }
  Engine::Vector3 EndWorldPosition() const { return m_end->position(); }
  Engine::Vector3 InitEndPos() const { return initEndPos; }
  // The end point's local position as laid out, before any lane option moved it.
  Engine::Vector3 DefaultEndPosition() const;

  // Both points must be set; a missing one throws MissingReferenceException.
  void Init(float longEffectWidth, float iconSize);
  void UpdateEndPos(float laneLength, float lanePosition, float laneStartPosition);
};

}  // namespace Lumeva::Scenes::Live
