#pragma once
// The pieces the four card screens (card detail, level practice, skill practice, training)
// share: the tab bar that jumps between them for the same card, the previous and next
// buttons that page through the list they were opened with, and the test whether a screen is
// one of them (their header and entry animations are skipped between them).

#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "system/EnumTraits.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class MemberNavigation : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(ButtonType, int, CardDetail = 0, Lesson = 1, SkillLesson = 2, Evolve = 3);
  struct MemberNavigationToggle {
    ButtonType buttonType = ButtonType::CardDetail;
    Engine::Ref<Tarsk::ButtonEvent> toggle;
    Engine::Ref<Engine::SceneObject> selectObj;
    LUMEVA_STRUCT_FIELDS(MemberNavigationToggle, buttonType, toggle, selectObj);
  };

  System::Action<ButtonType> OnButtonTypeChaged;
  System::Action<ButtonType> OnShortMessage;

  ButtonType CurrentButtonType() const { return m_CurrentButtonType; }
  void CurrentButtonType(ButtonType type) {
    m_CurrentButtonType = type;
    UpdateMarkers();
  }
  void UpdateCardData(const Tarsk::CardData* card) { m_isCardEvolved = card != nullptr && card->IsMaxEvolved(); }
  bool CheckToggleChanged(ButtonType buttonType) const { return !(buttonType == ButtonType::Evolve && m_isCardEvolved); }
  // A tab turned on.
  void Handle(ButtonType buttonType);
  const std::vector<MemberNavigationToggle>& Toggles() const { return m_Toggles; }

  // Opens the card screen of the tab as the only scene.
  static void Jump(ButtonType buttonType, const CardPtr& card, const std::optional<CardList>& list,
                   Tarsk::SceneType prevTargetSceneType);
  // The scene type and input a jump pushes; SizeOf for another button type.
  static std::pair<Tarsk::SceneType, std::any> JumpTarget(ButtonType buttonType, const CardPtr& card,
                                                          const std::optional<CardList>& list,
                                                          Tarsk::SceneType prevTargetSceneType);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateMarkers();

  std::vector<MemberNavigationToggle> m_Toggles;
  ButtonType m_CurrentButtonType = ButtonType::CardDetail;
  bool m_isCardEvolved = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberNavigation);
};

class MemberCardPager : public Fenlow::FenlowBehaviour {
 public:
  FENLOW_NESTED_ENUM(AnimeState, int, In = 0, Loop = 1, Out = 2, Hide = 3);
  // True for the next card, false for the previous one.
  System::Action<bool> OnChangeRequest;

  void SetVisible(bool visible);
  bool IsVisible() const { return m_isVisible; }
  void PlayAnime(bool isForward);
  void PlayOutAnime() { Play(AnimeState::Out); }
  void PauseAnime() {
    if (m_animatorPlayer) m_animatorPlayer->Pause();
  }
  Tarsk::ButtonEvent* PrevButton() const { return m_PrevButton.Get(); }
  Tarsk::ButtonEvent* NextButton() const { return m_NextButton.Get(); }
  // The state last played, for the screens' tests; none before the first.
  std::optional<AnimeState> LastState() const { return m_LastState; }

 protected:
  void Awake() override;
  void OnDestroy() override { OnChangeRequest = nullptr; }

 private:
  void Play(AnimeState state);

  Engine::Ref<Tarsk::ButtonEvent> m_PrevButton;
  Engine::Ref<Tarsk::ButtonEvent> m_NextButton;
  Engine::Ref<Tarsk::AnimatorPlayer> m_animatorPlayer;
  bool m_isVisible = true;
  std::optional<AnimeState> m_LastState;

 public:
  LUMEVA_COMPONENT_DECLARE(MemberCardPager);
};

struct MemberTransitionExtensions {
  // The four card screens, and the member list unless `isExclusionList`.
  static bool IsBetweenMember(Tarsk::SceneType sceneType, bool isExclusionList);
  // A card screen's leaving: the header plays its exit unless the next screen is another card
  // screen, where it stays as it is; `onComplete` is called either way.
  static void PlayHeaderExit(bool isForward, System::Action<> onComplete);
};

}  // namespace Lumeva
