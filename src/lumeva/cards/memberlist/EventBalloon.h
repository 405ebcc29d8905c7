#pragma once
// The member list's event bonus balloons: the template's animators, cycled one at a time. The
// caller queues the animators of the set flags (SetAnimation) and their states (SetKey: "Active"
// for a card with the bonus, "NotActive" otherwise), Init shows the first and stops the queued
// ones, and Play shows each queued animator in turn for its state's length, from the first again
// after the last (nothing with an empty queue). Stop ends the cycle.

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk::Scenes::MemberList {

class EventBalloon : public Fenlow::FenlowBehaviour {
 public:
  // The template's animators (for a layout made in code).
  void SetAnimators(std::vector<Engine::Ref<Engine::Animator>> animators) { m_MemberBounusAnimatorList = std::move(animators); }
  int BalloonMaxNum() const { return static_cast<int>(m_MemberBounusAnimatorList.size()); }
  void SetAnimation(const std::vector<bool>& animationflagList);
  void SetKey(const std::vector<bool>& bonusFlagList, const std::vector<bool>& animationflagList);
  void Init(const std::vector<bool>& bonusFlagList);
  void Play();
  void Stop() { m_Playing = false; }
  bool IsPlaying() const { return m_Playing; }
  // The queue position shown, -1 before the first.
  int Position() const { return m_Position; }
  const std::vector<std::string>& Keys() const { return m_Keys; }

 protected:
  void Update() override;

 private:
  void Show(int position);

  std::vector<Engine::Ref<Engine::Animator>> m_MemberBounusAnimatorList;
  std::vector<Engine::Ref<Engine::Animator>> m_Animators;
  std::vector<int> m_Indexes;
  std::vector<std::string> m_Keys;
  bool m_Playing = false;
  int m_Position = -1;
  float m_Left = 0.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(EventBalloon);
};

}  // namespace Tarsk::Scenes::MemberList
