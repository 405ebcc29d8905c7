#pragma once
// The bars list screens put above their lists: the sort menu (sort-key dropdown, order switch
// with label and arrow, filter button, and a marker for a non-default filter or a search) and
// the search menu (a text field with a search button). Both only report the player's actions;
// the screen sorts, filters and searches and tells the menu what to show.

#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/input/InputFieldWrappers.h"
#include "tarsk/ui/menus/Dropdown.h"

namespace Lumeva {

class SortMenu : public Engine::Behaviour {
 public:
  bool IsAscend() const { return m_IsAscend; }
  void SetIsAscend(bool value) { m_IsAscend = value; }
  void SetOnFilterButton(System::Action<> a) { m_OnFilterButton = std::move(a); }
  void SetOnDirectionButton(System::Action<> a) { m_OnDirectionButton = std::move(a); }
  void SetOnSortDropDown(System::Action<int> a) { m_OnSortDropDown = std::move(a); }

  // Stores the labels and builds the dropdown on them, showing `index` without an event.
  void SetUp(std::vector<std::string> sortTexts, int index);
  void SetSortButton(bool isDefaultFilter, int sortIndex, bool isAscendingOrder);
  void ApplyChange(int sortIndex, bool isAscendingOrder);
  void SetSearchBadgeActive(bool active);
  bool IsSortAdaptationImageActive() const;

  const std::vector<std::string>& SortTexts() const { return m_SortTexts; }
  UI::Dropdown* SortDropDown() const { return m_sortDropDown.Get(); }
  Tarsk::ButtonEvent* FilterButton() const { return m_filterButton.Get(); }
  Tarsk::ButtonEvent* DirectionButton() const { return m_directionButton.Get(); }

 protected:
  void Start() override;

 private:
  void CreateSortDropdown(int index);

  Engine::Ref<Tarsk::ButtonEvent> m_filterButton;
  Engine::Ref<Tarsk::ButtonEvent> m_directionButton;
  Engine::Ref<UI::Dropdown> m_sortDropDown;
  Engine::Ref<Tarsk::TextMeshUI> m_orderByButtonText;
  Engine::Ref<Engine::SceneObject> m_sortAdaptationImage;
  Engine::Ref<Tarsk::TextMeshUI> m_directionText;
  Engine::Ref<Engine::Transform> m_directIconTransform;
  bool m_IsAscend = true;
  System::Action<> m_OnFilterButton;
  System::Action<> m_OnDirectionButton;
  System::Action<int> m_OnSortDropDown;
  std::vector<std::string> m_SortTexts;
  LUMEVA_COMPONENT_DECLARE(SortMenu);
};

class SearchMenu : public Engine::Behaviour {
 public:
  void SetOnSubmit(System::Action<const std::string&> a) { m_OnSubmit = std::move(a); }
  // Sets the field's text without submitting it.
  void SetText(const std::string& text);
  Tarsk::ButtonEvent* SearchButton() const { return m_SearchButton.Get(); }
  Tarsk::InputFieldUI* InputField() const { return m_InputFieldUI.Get(); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Tarsk::InputFieldUI> m_InputFieldUI;
  Engine::Ref<Tarsk::ButtonEvent> m_SearchButton;
  System::Action<const std::string&> m_OnSubmit;
  LUMEVA_COMPONENT_DECLARE(SearchMenu);
};

}  // namespace Lumeva
