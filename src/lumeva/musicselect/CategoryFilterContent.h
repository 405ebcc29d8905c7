#pragma once
// The category filter of the music selection: a slide-out panel with an ALL toggle and one
// toggle per band category. Its open and close buttons set the animator's "Open" and "Close"
// triggers (the panel's clips slide it in and out). It only reports the player's choice (a
// toggle turning on) and shows a choice made elsewhere; the music select screen applies it.

#include <vector>

#include "engine/Animator.h"
#include "engine/controls/Toggle.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class CategoryFilterContent : public Fenlow::FenlowBehaviour {
 public:
  struct CategoryToggle {
    Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Ref<Engine::Toggle> toggle;
    LUMEVA_STRUCT_FIELDS(CategoryToggle, category, toggle);
  };

  // The ALL toggle turned on.
  System::Action<> OnAllTggle;
  // A category's toggle turned on.
  System::Action<Tarsk::BAND_CATEGORY> OnCategoryToggle;

  // NONE resets the view; a category turns its toggle on with notification; a category
  // without a toggle changes nothing.
  void SelectCategory(Tarsk::BAND_CATEGORY category);
  // ALL on, every category off, without notification.
  void ResetView();

  Engine::Toggle* AllToggle() const { return m_AllToggle.Get(); }
  Engine::Toggle* Toggle(Tarsk::BAND_CATEGORY category) const;
  Tarsk::ButtonEvent* OpenButton() const { return m_OpenButton.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_OpenButton;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Engine::Toggle> m_AllToggle;
  std::vector<CategoryToggle> m_Toggles;

 public:
  LUMEVA_COMPONENT_DECLARE(CategoryFilterContent);
};

}  // namespace Lumeva
