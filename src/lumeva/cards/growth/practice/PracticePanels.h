#pragma once
// The result panel of the practice screens: what the gauge count shows while it runs after a
// reinforcement (the level before and the level reached so far against the maximum, the
// experience inside the level and what is still missing), and the level-up animation that
// restarts at every level reached. The skill practice screen's twin adds the skill's name and
// detail.

#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Scenes::Practice {

class PracticeResultExpLayout : public Fenlow::FenlowBehaviour {
 public:
  // `addExp` of `nextLevelExp` inside level `afterLv`; at the maximum level the experience
  // reads as the maximum and the gauge is full. `totalGetExp` and the flags change nothing.
  void Setup(std::int32_t beforeLv, std::int32_t afterLv, std::int32_t maxLevel, std::int32_t totalGetExp, std::int32_t addExp,
             std::int32_t nextLevelExp, bool isLevelUped, bool isNowLevelUp);
  // Shows the level-up animation and plays its current state again from its start.
  void PlayLevelUp();

  Tarsk::TextMeshUI* PrevLevelText() const { return m_prevLevelText.Get(); }
  Tarsk::TextMeshUI* LevelText() const { return m_levelText.Get(); }
  Tarsk::TextMeshUI* LevelUpText() const { return m_levelUpText.Get(); }
  Tarsk::TextMeshUI* GetExpText() const { return m_getExpText.Get(); }
  Tarsk::TextMeshUI* ExpText() const { return m_expText.Get(); }
  CardDetailExpProgress* Gauge() const { return m_gauge.Get(); }
  Engine::SceneObject* LevelUpObject() const { return m_levelUpObject.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_levelUpObject, m_levelBalloon;
  Engine::Ref<Tarsk::TextMeshUI> m_prevLevelText, m_levelText, m_levelUpText, m_getExpText, m_expText, m_expWordText;
  Engine::Ref<CardDetailExpProgress> m_gauge;
  Engine::Ref<Engine::Animator> m_levelUpAnimator;

 public:
  LUMEVA_COMPONENT_DECLARE(PracticeResultExpLayout);
};

class SkillPracticeResultSkillLayout : public PracticeResultExpLayout {
 public:
  void SetSkill(const std::string& skillName, const std::string& skillInfo);
  Tarsk::TextMeshUI* SkillNameText() const { return m_skillNameText.Get(); }
  Tarsk::TextMeshUI* SkillDetailText() const { return m_skillDetailText.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_skillNameText, m_skillDetailText;

 public:
  LUMEVA_COMPONENT_DECLARE(SkillPracticeResultSkillLayout);
};

}  // namespace Lumeva::Scenes::Practice
