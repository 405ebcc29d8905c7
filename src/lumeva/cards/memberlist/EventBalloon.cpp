/*
 * Runs a queue of balloon animations against a countdown. SetAnimation and SetKey fill lists that
 * are read by the same queue position, and Init has to follow SetAnimation because it halts what
 * is already queued. Play starts at position 0, and Update moves on whenever the time left runs
 * out.
 */
#include "lumeva/cards/memberlist/EventBalloon.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Tarsk::Scenes::MemberList {

void EventBalloon::SetAnimation(const std::vector<bool>& animationflagList) {
  for (std::size_t i = 0; i < animationflagList.size() && i < m_MemberBounusAnimatorList.size(); ++i) {
    if (!animationflagList[i]) continue;
    m_Animators.push_back(m_MemberBounusAnimatorList[i]);
    m_Indexes.push_back(static_cast<int>(i));
  }
}

// Goes through the flags in the same order as SetAnimation, so key n belongs to queued animator n.
// Bonus {true, false} with animation {true, true} gives Active, NotActive; a flag past the end of
// bonusFlagList counts as no bonus.
void EventBalloon::SetKey(const std::vector<bool>& bonusFlagList, const std::vector<bool>& animationflagList) {
  for (std::size_t i = 0; i < animationflagList.size(); ++i)
    if (animationflagList[i]) m_Keys.push_back(i < bonusFlagList.size() && bonusFlagList[i] ? "Active" : "NotActive");
}

void EventBalloon::Init(const std::vector<bool>& bonusFlagList) {
  if (!m_MemberBounusAnimatorList.empty() && m_MemberBounusAnimatorList[0])
    m_MemberBounusAnimatorList[0]->sceneObject()->SetActive(!bonusFlagList.empty() && bonusFlagList[0]);
  for (const auto& animator : m_Animators)
    if (animator) animator->setSpeed(0.0f);
}

void EventBalloon::Show(int position) {
  m_Position = position;
  for (int i = 0; i < BalloonMaxNum(); ++i)
    if (Engine::Animator* a = m_MemberBounusAnimatorList[static_cast<std::size_t>(i)].Get()) a->sceneObject()->SetActive(i == position);
  // The position is not checked here: Play and Update call this only with a filled queue and a
  // position inside it.
  Engine::Animator* animator = m_Animators[static_cast<std::size_t>(position)].Get();
  const std::string& key = static_cast<std::size_t>(position) < m_Keys.size() ? m_Keys[static_cast<std::size_t>(position)] : std::string();
  // Stays 0 when the animator is gone or no layer has the state, so the next Update moves straight
  // on.
  m_Left = 0.0f;
  if (!animator) return;
  for (int layer = 0; layer < animator->layerCount(); ++layer) {
    if (!animator->HasState(layer, key)) continue;
    animator->setSpeed(1.0f);
    animator->Play(key, layer, 0.0f);
    m_Left = animator->GetCurrentAnimatorStateInfo(layer).length;
    break;
  }
}

void EventBalloon::Play() {
  if (m_Animators.empty()) {
    m_Playing = false;
    return;
  }
  m_Playing = true;
  Show(0);
}

void EventBalloon::Update() {
  if (!m_Playing || m_Animators.empty()) return;
  m_Left -= Engine::Time::deltaTime();
  if (m_Left > 0.0f) return;
  // With three queued, position 2 leads to (2 + 1) % 3 = 0.
  Show((m_Position + 1) % static_cast<int>(m_Animators.size()));
}

LUMEVA_COMPONENT_DEFINE(EventBalloon, "Tarsk.Scenes.MemberList.EventBalloon", m_MemberBounusAnimatorList);

}  // namespace Tarsk::Scenes::MemberList
