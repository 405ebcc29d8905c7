/*
 * Draws the state of the story player's menu: button looks, greying, the sliding list and which
 * buttons accept taps. SetupMenu comes first, because it collects the tweens that PlayList later
 * runs in either direction. Opening, closing and mode changes store their flag before the buttons
 * are updated, since ApplyGrayout works out greying and taps from the open, auto and quick flags
 * together. Hiding the UI is separate and leaves those flags as they are.
 */
#include "lumeva/adventure/AdventureMenu.h"

#include "engine/Renderers.h"
#include "engine/Transform.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"

namespace Lumeva {

void AdventureMenuButton::Start() {
  FenlowBehaviour::Start();
  ChangeNormalImage();
}

// Either image may be absent; the flag becomes false all the same.
void AdventureMenuButton::ChangeNormalImage() {
  if (m_HighlightImage) m_HighlightImage->sceneObject()->SetActive(false);
  if (m_NormalImage) m_NormalImage->sceneObject()->SetActive(true);
  m_IsHighlight = false;
}

void AdventureMenuButton::ChangeHighlightImage() {
  if (m_NormalImage) m_NormalImage->sceneObject()->SetActive(false);
  if (m_HighlightImage) {
    m_HighlightImage->sceneObject()->SetActive(true);
    m_IsHighlight = true;
  }
}

LUMEVA_COMPONENT_DEFINE(AdventureMenuButton, "Lumeva.AdventureMenuButton", m_NormalImage, m_HighlightImage);

}  // namespace Lumeva

namespace Tarsk::Scenes::Adventure {

namespace {
// The look of a button: highlighted or normal; a button without its look component keeps its look.
void AdventureMenuLook(ButtonEvent* button, bool highlight) {
  if (!button) return;
  auto* look = button->sceneObject()->GetComponent<Lumeva::AdventureMenuButton>();
  if (!look) return;
  highlight ? look->ChangeHighlightImage() : look->ChangeNormalImage();
}
}  // namespace

// An unassigned button is skipped and its action dropped.
void AdventureMenu::Bind(const Engine::Ref<ButtonEvent>& button, Action a) {
  if (button) button->SetOnClick(std::move(a));
}

// Entries may be null, so callers check each one. The menu button is left out because it must stay
// tappable while the list is closed.
std::vector<ButtonEvent*> AdventureMenu::ListButtons() const {
  return {m_SkipButton.Get(), m_AutoButton.Get(), m_QuickButton.Get(), m_LogButton.Get(), m_DeactiveButton.Get()};
}

void AdventureMenu::SetupMenu() {
  m_IsOpen = false;
  // Needed before PlayList below, which would otherwise have no tween to put in the closed
  // position.
  CollectTweens();
  AdventureMenuLook(m_MenuButton.Get(), false);
  SetEnableMenuList(false);
  PlayList(false, true);
}

// The list's slide and fade, made once on the list object from the menu's offset and time.
void AdventureMenu::CollectTweens() {
  // Stopped before the references are dropped, so no running tween keeps moving the list.
  for (auto& tween : m_MenuListTweeners)
    if (tween) tween->Stop();
  m_MenuListTweeners.clear();
  if (!m_SelectButtonRoot) return;
  auto* root = m_SelectButtonRoot.Get();
  auto* rect = dynamic_cast<Engine::RectTransform*>(root->transform());
  // The open place is read only once. A later setup may find the list in its closed place: with an
  // open y of 0 and an offset of 60, reading again would take 60 as open and 120 as closed.
  if (rect && !m_HasOpenPosition) {
    m_ListOpenPosition = rect->anchoredPosition();
    m_HasOpenPosition = true;
  }
  // An existing component is reused, so repeated setups do not pile up tweens on the list object.
  auto* slide = root->GetComponent<Fenlow::TweenAnchoredPosition>();
  if (!slide) slide = root->AddComponent<Fenlow::TweenAnchoredPosition>();
  // From is the closed place and to the open one, so factor 0 means closed and factor 1 open.
  slide->setFrom(m_ListOpenPosition + m_ListClosedOffset);
  slide->setTo(m_ListOpenPosition);
  slide->setDurationBase(m_ListDuration);
  slide->setMethod(Fenlow::Tween::Method::EaseOut);
  m_MenuListTweeners.emplace_back(slide);
  // The fade needs a canvas group; without one the list only slides.
  if (root->GetComponent<Engine::CanvasGroup>()) {
    auto* fade = root->GetComponent<Fenlow::TweenCanvasGroupAlpha>();
    if (!fade) fade = root->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
    fade->setFrom(0.0f);
    fade->setTo(1.0f);
    fade->setDurationBase(m_ListDuration);
    m_MenuListTweeners.emplace_back(fade);
  }
}

void AdventureMenu::PlayList(bool isOpen, bool skip) {
  // Counts each call, the instant ones from SetupMenu included.
  ++m_ListPlays;
  for (auto& tween : m_MenuListTweeners)
    if (tween) tween->Stop();
  for (auto& tween : m_MenuListTweeners) {
    if (!tween) continue;
    // True runs towards the open place, false back to the closed one.
    tween->Begin(isOpen);
    if (skip) {
      // Jumps to the end: the factor is set, Sample applies it, and Stop keeps the tween from
      // running on from there.
      tween->setFactor(isOpen ? 1.0f : 0.0f);
      tween->Sample();
      tween->Stop();
    }
  }
  // The closed list takes no touches.
  if (m_SelectButtonRoot)
    if (auto* group = m_SelectButtonRoot->GetComponent<Engine::CanvasGroup>()) group->setBlocksRaycasts(isOpen);
}

void AdventureMenu::OpenList() {
  // A repeated call returns here, so the slide does not start over.
  if (m_IsOpen) return;
  // Set before SetEnableMenuList, whose ApplyGrayout enables buttons only while this flag is true.
  m_IsOpen = true;
  AdventureMenuLook(m_MenuButton.Get(), true);
  SetEnableMenuList(true);
  PlayList(true, false);
}

void AdventureMenu::CloseList() {
  if (!m_IsOpen) return;
  m_IsOpen = false;
  AdventureMenuLook(m_MenuButton.Get(), false);
  // The buttons stop taking taps at once, while the list is still sliding away.
  SetEnableMenuList(false);
  PlayList(false, false);
}

// Leaves the quick flag alone; the controller is the one that keeps the two modes apart.
void AdventureMenu::SetAuto(bool isAuto) {
  m_IsAuto = isAuto;
  AdventureMenuLook(m_AutoButton.Get(), isAuto);
  ApplyGrayout();
}

void AdventureMenu::SetQuick(bool isQuick) {
  m_IsQuick = isQuick;
  AdventureMenuLook(m_QuickButton.Get(), isQuick);
  ApplyGrayout();
}

// Auto greys quick out and quick auto; either greys skip, hide and log. The stop overlay
// stands while either mode plays.
void AdventureMenu::ApplyGrayout() {
  // Example: with auto on and the list open, quick, skip, hide and log are grey and disabled,
  // while the auto button stays enabled so that it can switch the mode off again.
  const bool playing = m_IsAuto || m_IsQuick;
  if (m_DeactiveAutoButton) m_DeactiveAutoButton->sceneObject()->SetActive(playing);
  // A greyed button takes no taps; none of the list does while it is closed.
  auto apply = [this](ButtonEvent* button, bool grey) {
    if (!button) return;
    button->SetGrayout(grey);
    button->SetEnable(m_IsOpen && !grey);
  };
  apply(m_AutoButton.Get(), m_IsQuick);
  apply(m_QuickButton.Get(), m_IsAuto);
  for (auto* button : {m_SkipButton.Get(), m_DeactiveButton.Get(), m_LogButton.Get()}) apply(button, playing);
}

void AdventureMenu::SetActiveMenu(bool isActive) {
  if (m_ButtonRoot) m_ButtonRoot->SetActive(isActive);
  if (m_ActiveButton) m_ActiveButton->sceneObject()->SetActive(!isActive);
  // Hiding also removes the stop overlay, which would cover the screen. Showing the menu does not
  // bring it back; the next ApplyGrayout does, if a mode is on.
  if (!isActive && m_DeactiveAutoButton) m_DeactiveAutoButton->sceneObject()->SetActive(false);
}

void AdventureMenu::SetEnableMenuList(bool enable) {
  for (auto* button : ListButtons())
    if (button) button->SetEnable(enable);
  // Enabling turned on the whole list, so the buttons greyed by a running mode are switched off
  // again here.
  if (enable) ApplyGrayout();
}

LUMEVA_COMPONENT_DEFINE(AdventureMenu, "Tarsk.Scenes.Adventure.AdventureMenu", m_MenuButton, m_SkipButton, m_AutoButton,
                        m_QuickButton, m_DeactiveAutoButton, m_LogButton, m_DeactiveButton, m_ActiveButton, m_ButtonRoot,
                        m_SelectButtonRoot, m_ListClosedOffset, m_ListDuration);

}  // namespace Tarsk::Scenes::Adventure
