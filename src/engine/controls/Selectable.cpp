/*
 * Derives one selection state from the interactable flag, the canvas groups above and three flags
 * set by pointer and selection events, then shows it through the chosen transition. Event handlers
 * and most setters change their field first and then call EvaluateAndTransitionToSelectionState,
 * which recomputes the state from scratch and passes it to DoStateTransition. OnEnable and
 * OnDisable call DoStateTransition directly to switch at once. Update polls the canvas groups,
 * since a change there does not pass through any setter here.
 */
#include "engine/controls/Selectable.h"

#include "engine/Animator.h"
#include "engine/Renderers.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {
// Scales alpha along with the colour and does not clamp: alpha 0.5 with a multiplier of 2 becomes
// 1.
Color Times(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
}  // namespace

void Selectable::setInteractable(bool value) {
  if (m_Interactable == value) return;
  m_Interactable = value;
  if (!value) {
    // A control that is switched off gives up the selection, but only if it holds it; another
    // object's selection stays untouched.
    if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == sceneObject())
      es->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

void Selectable::setTransition(Transition t) {
  m_Transition = t;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::setColors(const ColorBlock& colors) {
  m_Colors = colors;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::setSpriteState(const SpriteState& state) {
  m_SpriteState = state;
  EvaluateAndTransitionToSelectionState();
}

Graphic* Selectable::targetGraphic() const { return m_TargetGraphic.Get(); }

void Selectable::setTargetGraphic(Graphic* graphic) {
  m_TargetGraphic = graphic;
  EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(m_TargetGraphic.Get()); }

Animator* Selectable::animator() const { return sceneObject()->GetComponent<Animator>(); }

// Walks from this object up to the root, and the nearest deciding group wins. A group that is not
// interactable blocks at once, even if it also ignores its parents, because that flag is tested
// first. With no group at all the answer is true.
bool Selectable::GroupsAllowInteraction() const {
  for (Transform* t = transform(); t != nullptr; t = t->parent()) {
    for (Component* c : t->sceneObject()->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c);
      if (group == nullptr) continue;
      if (!group->interactable()) return false;
      if (group->ignoreParentGroups()) return true;
    }
  }
  return true;
}

bool Selectable::IsInteractable() const { return m_Interactable && GroupsAllowInteraction(); }

// The order of the tests is the priority. A selected control under the pointer reports Selected,
// not Highlighted, and a held one reports Pressed even though the press also selected it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (m_HasSelection) return SelectionState::Selected;
  if (IsHighlighted()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A selection change already in progress is left to finish rather than nested.
  if (es == nullptr || es->alreadySelecting()) return;
  es->SetSelectedGameObject(sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* es = eventData.eventSystem(); es != nullptr && !es->alreadySelecting())
      es->SetSelectedGameObject(sceneObject(), &eventData);
  }
  // Recorded even when the control is not interactable; the state stays Disabled then, but turns
  // to Pressed if the control becomes interactable while still held. Setting it after the
  // selection makes Pressed the last state shown.
  m_PointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Filters the same button as OnPointerDown, so releasing another button does not end a left
  // press.
  if (eventData.button != PointerEventData::InputButton::Left) return;
  m_PointerDown = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_PointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_PointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  m_HasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  m_HasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
  // Refreshes the cached answer so that the next Update does not see a stale difference. Overrides
  // in derived classes must call this method to keep that and the initial look.
  m_GroupsAllow = GroupsAllowInteraction();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  // Forgets the pointer and selection flags, so the control does not come back pressed or
  // highlighted when it is enabled again.
  m_PointerInside = m_PointerDown = m_HasSelection = false;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  const bool allow = GroupsAllowInteraction();
  // Acts only on a change; otherwise a colour fade would be requested again on every update.
  if (allow == m_GroupsAllow) return;
  m_GroupsAllow = allow;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // While disabled, setters only store their field; OnEnable shows the result later.
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (m_Transition) {
    case Transition::ColorTint: {
      Graphic* g = m_TargetGraphic.Get();
      if (g == nullptr) return;
      Color tint = m_Colors.normalColor;
      switch (state) {
        case SelectionState::Highlighted: tint = m_Colors.highlightedColor; break;
        case SelectionState::Pressed: tint = m_Colors.pressedColor; break;
        case SelectionState::Selected: tint = m_Colors.selectedColor; break;
        case SelectionState::Disabled: tint = m_Colors.disabledColor; break;
        case SelectionState::Normal: break;
      }
      g->CrossFadeColor(Times(tint, m_Colors.colorMultiplier), instant ? 0.0f : m_Colors.fadeDuration, true, true);
      return;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (img == nullptr) return;
      Sprite* sprite = nullptr;
      switch (state) {
        case SelectionState::Highlighted: sprite = m_SpriteState.highlightedSprite.Get(); break;
        case SelectionState::Pressed: sprite = m_SpriteState.pressedSprite.Get(); break;
        case SelectionState::Selected: sprite = m_SpriteState.selectedSprite.Get(); break;
        case SelectionState::Disabled: sprite = m_SpriteState.disabledSprite.Get(); break;
        case SelectionState::Normal: break;
      }
      // Normal, or a state without a sprite, passes null and so clears the override left by the
      // previous state.
      img->setOverrideSprite(sprite);
      return;
    }
    case Transition::Animation: {
      Animator* a = animator();
      if (a == nullptr || !a->isActiveAndEnabled()) return;
      const AnimationTriggers& t = m_AnimationTriggers;
      const std::string* trigger = &t.normalTrigger;
      switch (state) {
        case SelectionState::Highlighted: trigger = &t.highlightedTrigger; break;
        case SelectionState::Pressed: trigger = &t.pressedTrigger; break;
        case SelectionState::Selected: trigger = &t.selectedTrigger; break;
        case SelectionState::Disabled: trigger = &t.disabledTrigger; break;
        case SelectionState::Normal: break;
      }
      // Clears every trigger before setting one, so that a trigger still pending from an earlier
      // state cannot fire after this one. The reset must come first, as the loop also covers the
      // chosen name. An empty name means that the state has no trigger.
      for (const std::string* name : {&t.normalTrigger, &t.highlightedTrigger, &t.pressedTrigger, &t.selectedTrigger,
                                      &t.disabledTrigger})
        if (!name->empty()) a->ResetTrigger(*name);
      if (!trigger->empty()) a->SetTrigger(*trigger);
      return;
    }
    case Transition::None: return;
  }
}

// The pointer and selection flags and the group cache are not listed: OnDisable clears the former
// and OnEnable recomputes the latter.
LUMEVA_COMPONENT_DEFINE(Selectable, "", m_Interactable, m_Transition, m_Colors, m_SpriteState, m_AnimationTriggers,
                        m_TargetGraphic);

}  // namespace Engine
