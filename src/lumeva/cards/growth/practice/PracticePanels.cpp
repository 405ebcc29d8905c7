/*
 * Fills the result panel with the numbers of a running gauge count and restarts its level-up
 * animation. Setup writes what it is given into the texts and the gauge and keeps none of it, so
 * it can be called again for each new state of the count. Every widget is optional and is tested
 * before use.
 */
#include "lumeva/cards/growth/practice/PracticePanels.h"

#include "engine/SceneObject.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scenes::Practice {

using Tarsk::TextMstTable;

void PracticeResultExpLayout::Setup(std::int32_t beforeLv, std::int32_t afterLv, std::int32_t maxLevel, std::int32_t, std::int32_t addExp,
                                    std::int32_t nextLevelExp, bool, bool) {
  if (m_prevLevelText) m_prevLevelText->SetText(std::to_string(beforeLv));
  if (m_levelText) m_levelText->SetText(std::to_string(afterLv));
  if (m_getExpText) m_getExpText->SetText(TextMstTable::GetText("Common_OwnedAndCostAmount", addExp, nextLevelExp));
  if (m_levelUpText) m_levelUpText->SetText(std::to_string(maxLevel));
  const bool below = afterLv < maxLevel;
  // Widened to 64 bits before subtracting. With 30 of 100 inside the level this shows 70, and the
  // gauge below is set to 0.3.
  if (m_expText)
    m_expText->SetText(below ? std::to_string(static_cast<std::int64_t>(nextLevelExp) - addExp) : TextMstTable::GetText("Practice_Max"));
  // A level that spans nothing shows an empty gauge rather than dividing by zero.
  const float rate = nextLevelExp != 0 ? static_cast<float>(static_cast<double>(addExp) / static_cast<double>(nextLevelExp)) : 0.0f;
  if (m_gauge) m_gauge->Setup(below ? rate : 1.0f);
  if (m_expWordText) m_expWordText->SetText(TextMstTable::GetText("Practice_ExpWord"));
}

void PracticeResultExpLayout::PlayLevelUp() {
  // The level-up mark comes with the animation: the templates' level-up states have no clip
  // of their own that shows it.
  if (m_levelUpObject) m_levelUpObject->SetActive(true);
  Engine::Animator* animator = m_levelUpAnimator.Get();
  if (!animator) return;
  animator->sceneObject()->SetActive(true);
  // Without a layer there is no current state to ask for.
  if (animator->layerCount() == 0) return;
  const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // Playing the current state from time 0 restarts it even if it is still running from the level
  // before.
  if (!state.name.empty()) animator->Play(state.name, 0, 0.0f);
}

void SkillPracticeResultSkillLayout::SetSkill(const std::string& skillName, const std::string& skillInfo) {
  if (m_skillNameText) m_skillNameText->SetText(skillName);
  if (m_skillDetailText) m_skillDetailText->SetText(skillInfo);
}

LUMEVA_COMPONENT_DEFINE(PracticeResultExpLayout, "Lumeva.Scenes.Practice.PracticeResultExpLayout", m_levelUpObject, m_levelBalloon,
                        m_prevLevelText, m_levelText, m_levelUpText, m_getExpText, m_expText, m_expWordText, m_gauge,
                        m_levelUpAnimator);
// The base class lists its own fields above, so only the two added texts are named here.
LUMEVA_DERIVED_COMPONENT_DEFINE(SkillPracticeResultSkillLayout, PracticeResultExpLayout,
                                "Tarsk.Scenes.SkillPractice.SkillPracticeResultSkillLayout", m_skillNameText, m_skillDetailText);

}  // namespace Lumeva::Scenes::Practice
