#pragma once
// AdventureMenu: the story player's button overlay as the player sees it. A menu button slides
// a list of buttons in and out (skip, auto, quick, log, hide UI); while auto or quick plays a
// full-screen stop overlay takes the next tap; while the UI is hidden only the show-UI button
// stands. The menu shows the state its controller (AdventureMenuController) keeps; it decides
// nothing itself. AdventureMenuButton gives one button its normal or highlighted look.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenBase.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class AdventureMenuButton : public Fenlow::FenlowBehaviour {
 public:
  void ChangeNormalImage();
  void ChangeHighlightImage();
  bool IsHighlight() const { return m_IsHighlight; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Image> m_NormalImage;
  Engine::Ref<Engine::Image> m_HighlightImage;
  bool m_IsHighlight = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureMenuButton);
};

}  // namespace Lumeva

namespace Tarsk::Scenes::Adventure {

class AdventureMenu : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  // The closed state, at once.
  void SetupMenu();
  void OpenList();
  void CloseList();
  void SetAuto(bool isAuto);
  void SetQuick(bool isQuick);
  // Hidden UI: every menu button goes and only the show-UI button stands.
  void SetActiveMenu(bool isActive);
  void SetEnableMenuList(bool enable);
  bool IsOpen() const { return m_IsOpen; }
  bool IsAuto() const { return m_IsAuto; }
  bool IsQuick() const { return m_IsQuick; }

  void OnClickMenu(Action a) { Bind(m_MenuButton, std::move(a)); }
  void OnClickSkip(Action a) { Bind(m_SkipButton, std::move(a)); }
  void OnClickAuto(Action a) { Bind(m_AutoButton, std::move(a)); }
  void OnClickQuick(Action a) { Bind(m_QuickButton, std::move(a)); }
  void OnClickDeactiveAuto(Action a) { Bind(m_DeactiveAutoButton, std::move(a)); }
  void OnClickLog(Action a) { Bind(m_LogButton, std::move(a)); }
  void OnClickDeactive(Action a) { Bind(m_DeactiveButton, std::move(a)); }
  void OnClickActive(Action a) { Bind(m_ActiveButton, std::move(a)); }

  ButtonEvent* MenuButton() const { return m_MenuButton.Get(); }
  ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }
  ButtonEvent* AutoButton() const { return m_AutoButton.Get(); }
  ButtonEvent* QuickButton() const { return m_QuickButton.Get(); }
  ButtonEvent* DeactiveAutoButton() const { return m_DeactiveAutoButton.Get(); }
  ButtonEvent* LogButton() const { return m_LogButton.Get(); }
  ButtonEvent* DeactiveButton() const { return m_DeactiveButton.Get(); }
  ButtonEvent* ActiveButton() const { return m_ActiveButton.Get(); }
  Engine::SceneObject* ButtonRoot() const { return m_ButtonRoot.Get(); }
  // How many times the list's tweens were started (opening or closing), for the tests.
  int ListPlays() const { return m_ListPlays; }

 private:
  static void Bind(const Engine::Ref<ButtonEvent>& button, Action a);
  void CollectTweens();
  void PlayList(bool isOpen, bool skip);
  void ApplyGrayout();
  std::vector<ButtonEvent*> ListButtons() const;

  Engine::Ref<ButtonEvent> m_MenuButton;
  Engine::Ref<ButtonEvent> m_SkipButton;
  Engine::Ref<ButtonEvent> m_AutoButton;
  Engine::Ref<ButtonEvent> m_QuickButton;
  Engine::Ref<ButtonEvent> m_DeactiveAutoButton;
  Engine::Ref<ButtonEvent> m_LogButton;
  Engine::Ref<ButtonEvent> m_DeactiveButton;
  Engine::Ref<ButtonEvent> m_ActiveButton;
  Engine::Ref<Engine::SceneObject> m_ButtonRoot;
  Engine::Ref<Engine::SceneObject> m_SelectButtonRoot;
  // The list slides in from this offset of its open place and fades in, over this time.
  Engine::Vector2 m_ListClosedOffset{0, 60};
  float m_ListDuration = 0.18f;
  bool m_IsAuto = false;
  bool m_IsQuick = false;
  bool m_IsOpen = false;
  std::vector<Engine::Ref<Fenlow::TweenBase>> m_MenuListTweeners;
  Engine::Vector2 m_ListOpenPosition;
  bool m_HasOpenPosition = false;
  int m_ListPlays = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureMenu);
};

}  // namespace Tarsk::Scenes::Adventure
