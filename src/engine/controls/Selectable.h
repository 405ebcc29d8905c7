#pragma once
// Base of the interactive controls: an interactable flag (also switched off by a canvas group
// above that is not interactable), a selection state (normal, highlighted, pressed, selected,
// disabled) driven by pointer and selection events, and a transition that shows the state:
// a colour tint of the target graphic, a sprite swap on it (an Image), or an animator trigger.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/events/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class Animator;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
  LUMEVA_STRUCT_FIELDS(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                       colorMultiplier, fadeDuration);
};

struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;
  LUMEVA_STRUCT_FIELDS(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite);
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
  LUMEVA_STRUCT_FIELDS(AnimationTriggers, normalTrigger, highlightedTrigger, pressedTrigger, selectedTrigger,
                       disabledTrigger);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return m_Interactable; }
  void setInteractable(bool value);
  Transition transition() const { return m_Transition; }
  void setTransition(Transition t);
  const ColorBlock& colors() const { return m_Colors; }
  void setColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return m_SpriteState; }
  void setSpriteState(const SpriteState& state);
  const AnimationTriggers& animationTriggers() const { return m_AnimationTriggers; }
  void setAnimationTriggers(const AnimationTriggers& triggers) { m_AnimationTriggers = triggers; }
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);
  // The target graphic when it is an Image.
  Image* image() const;
  // The animator on the same object.
  Animator* animator() const;

  // Own flag and every canvas group above (up to one that ignores its parents).
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  // Makes this the event system's selected object.
  virtual void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) = default;

  void OnEnable() override;
  void OnDisable() override;
  // Follows canvas groups that change their interactable flag.
  void Update() override;

  bool IsPressed() const { return isActiveAndEnabled() && IsInteractable() && m_PointerDown; }
  bool IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && m_PointerInside; }
  // Shows the state with the transition (at once when `instant`).
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();

  bool m_Interactable = true;
  Transition m_Transition = Transition::ColorTint;
  ColorBlock m_Colors;
  SpriteState m_SpriteState;
  AnimationTriggers m_AnimationTriggers;
  Ref<Graphic> m_TargetGraphic;

 private:
  bool GroupsAllowInteraction() const;

  bool m_PointerInside = false;
  bool m_PointerDown = false;
  bool m_HasSelection = false;
  bool m_GroupsAllow = true;
  LUMEVA_COMPONENT_DECLARE(Selectable);
};

}  // namespace Engine
