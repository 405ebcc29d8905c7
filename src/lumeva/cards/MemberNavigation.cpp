/*
 * Moves the player between card screens and through the cards of a list. A tab click goes through
 * `Handle`, which checks it, moves the markers and tells the listener; opening the scene is a
 * separate step, where `Jump` pushes what `JumpTarget` built. The pager only reports its button
 * clicks and plays animations, so its owner has to change the card. The static helpers decide by
 * scene type whether the header's exit is played.
 */
#include "lumeva/cards/MemberNavigation.h"

#include "engine/SceneObject.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Tarsk::SceneType;

// The click handlers hold a `Ref` and test it, so a click after this component is gone does
// nothing. `type` is copied out because `entry` ends with each turn of the loop.
void MemberNavigation::Awake() {
  Engine::Ref<MemberNavigation> self(this);
  for (const MemberNavigationToggle& entry : m_Toggles) {
    if (!entry.toggle) continue;
    const ButtonType type = entry.buttonType;
    entry.toggle->SetOnClick([self, type] {
      if (self) self->Handle(type);
    });
  }
  UpdateMarkers();
}

void MemberNavigation::OnDestroy() {
  OnButtonTypeChaged = nullptr;
  OnShortMessage = nullptr;
}

void MemberNavigation::UpdateMarkers() {
  for (const MemberNavigationToggle& entry : m_Toggles)
    if (entry.selectObj) entry.selectObj->SetActive(entry.buttonType == m_CurrentButtonType);
}

// The order matters: the tab and its markers change before `OnButtonTypeChaged`, so a listener
// that reads `CurrentButtonType` gets the new tab. A refused tab leaves both as they were.
void MemberNavigation::Handle(ButtonType buttonType) {
  if (buttonType == m_CurrentButtonType) return;
  if (!CheckToggleChanged(buttonType)) {
    OnShortMessage.Call(buttonType);
    return;
  }
  m_CurrentButtonType = buttonType;
  UpdateMarkers();
  OnButtonTypeChaged.Call(buttonType);
}

std::pair<SceneType, std::any> MemberNavigation::JumpTarget(ButtonType buttonType, const CardPtr& card,
                                                            const std::optional<CardList>& list,
                                                            SceneType prevTargetSceneType) {
  switch (buttonType) {
    case ButtonType::CardDetail:
      return {SceneType::CardDetailScene, CardDetailSceneInput::CreateMyInputWithUseButton(
                                              card, list, true, true, true, true, true, true, prevTargetSceneType, false)};
    case ButtonType::Lesson:
      return {SceneType::PracticeScene, PracticeSceneInput::CreateInput(card, list, prevTargetSceneType)};
    case ButtonType::SkillLesson:
      return {SceneType::SkillPracticeScene, SkillPracticeSceneInput::CreateInput(card, list, prevTargetSceneType)};
    case ButtonType::Evolve:
      return {SceneType::TrainingScene,
              TrainingSceneInput::CreateInput(SceneType::PracticeScene, card, list, prevTargetSceneType)};
  }
  // SizeOf stands for no scene; `Jump` tests for it and pushes nothing.
  return {SceneType::SizeOf, {}};
}

void MemberNavigation::Jump(ButtonType buttonType, const CardPtr& card, const std::optional<CardList>& list,
                            SceneType prevTargetSceneType) {
  auto [type, input] = JumpTarget(buttonType, card, list, prevTargetSceneType);
  if (type == SceneType::SizeOf) return;
  Tarsk::SceneController::PushSceneSingle(type, std::move(input));
}

void MemberCardPager::Awake() {
  Engine::Ref<MemberCardPager> self(this);
  if (m_PrevButton)
    m_PrevButton->SetOnClick([self] {
      if (self) self->OnChangeRequest.Call(false);
    });
  if (m_NextButton)
    m_NextButton->SetOnClick([self] {
      if (self) self->OnChangeRequest.Call(true);
    });
}

void MemberCardPager::Play(AnimeState state) {
  m_LastState = state;
  if (m_animatorPlayer) m_animatorPlayer->Play(static_cast<int>(state), nullptr);
}

// The pager's object is off while the buttons change and on again at the end, even when hiding:
// hidden means only that the buttons are off and `PlayAnime` does nothing. Hide is played last,
// after the object is back on.
void MemberCardPager::SetVisible(bool visible) {
  sceneObject()->SetActive(false);
  m_isVisible = visible;
  if (m_PrevButton) m_PrevButton->sceneObject()->SetActive(visible);
  if (m_NextButton) m_NextButton->sceneObject()->SetActive(visible);
  sceneObject()->SetActive(true);
  if (!visible) Play(AnimeState::Hide);
}

void MemberCardPager::PlayAnime(bool isForward) {
  if (!m_isVisible) return;
  Play(isForward ? AnimeState::Loop : AnimeState::In);
}

bool MemberTransitionExtensions::IsBetweenMember(SceneType sceneType, bool isExclusionList) {
  switch (sceneType) {
    case SceneType::CardDetailScene:
    case SceneType::PracticeScene:
    case SceneType::SkillPracticeScene:
    case SceneType::TrainingScene: return true;
    case SceneType::MemberListScene: return !isExclusionList;
    default: return false;
  }
}

LUMEVA_COMPONENT_DEFINE(MemberNavigation, "Lumeva.MemberNavigation", m_Toggles);
LUMEVA_COMPONENT_DEFINE(MemberCardPager, "Lumeva.MemberCardPager", m_PrevButton, m_NextButton, m_animatorPlayer);

// The scene on top at the time of the call decides. The member list counts too, since
// `isExclusionList` is false; `onComplete` then runs at once instead of being handed to the
// header.
void MemberTransitionExtensions::PlayHeaderExit(bool isForward, System::Action<> onComplete) {
  if (IsBetweenMember(Tarsk::SceneController::TopSceneType(), false))
    onComplete.Call();
  else
    Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

}  // namespace Lumeva
