/*
 * Connects the bars' controls to callbacks that the owning screen supplies. Each click handler
 * holds a checked reference to its menu and reads the callback when clicked, so callbacks can be
 * set or replaced after Start. Display changes run the other way, through SetSortButton and
 * ApplyChange, which use the labels stored by SetUp and therefore need it first.
 */
#include "tarsk/ui/menus/SortMenu.h"

#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva {

void SortMenu::Start() {
  const Engine::Ref<SortMenu> self(this);
  if (m_filterButton) m_filterButton->SetOnClick([self] {
    if (self) self->m_OnFilterButton.Call();
  });
  if (m_directionButton) m_directionButton->SetOnClick([self] {
    if (!self) return;
    // Flipped before the call, so the callback reads the new order from IsAscend. The label and
    // arrow wait for ApplyChange.
    self->m_IsAscend = !self->m_IsAscend;
    self->m_OnDirectionButton.Call();
  });
}

void SortMenu::SetUp(std::vector<std::string> sortTexts, int index) {
  m_SortTexts = std::move(sortTexts);
  CreateSortDropdown(index);
}

void SortMenu::CreateSortDropdown(int index) {
  UI::Dropdown* dropdown = m_sortDropDown.Get();
  if (dropdown == nullptr) return;
  dropdown->SetupOptions(m_SortTexts);
  // Selects silently, so building the dropdown again does not report a choice to a handler left
  // from an earlier SetUp.
  dropdown->SetCaption(index);
  const Engine::Ref<SortMenu> self(this);
  dropdown->SetOnValueChanged([self](int newIndex, const Engine::Dropdown::OptionData&) {
    if (!self) return;
    self->m_OnSortDropDown.Call(newIndex);
    Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Select00));
  });
}

void SortMenu::SetSortButton(bool isDefaultFilter, int sortIndex, bool isAscendingOrder) {
  if (m_sortAdaptationImage) m_sortAdaptationImage->SetActive(!isDefaultFilter);
  ApplyChange(sortIndex, isAscendingOrder);
}

void SortMenu::ApplyChange(int sortIndex, bool isAscendingOrder) {
  // An index outside the labels keeps the previous text; the sign is tested before the cast, which
  // would turn -1 into a huge value.
  if (m_orderByButtonText && sortIndex >= 0 && static_cast<std::size_t>(sortIndex) < m_SortTexts.size())
    m_orderByButtonText->SetText(m_SortTexts[static_cast<std::size_t>(sortIndex)]);
  if (m_directionText)
    m_directionText->SetText(Tarsk::TextMstTable::GetText(isAscendingOrder ? Tarsk::TextId::Common_OrderBy : Tarsk::TextId::Common_OrderByDescending));
  if (Engine::Transform* icon = m_directIconTransform.Get()) {
    Engine::Vector3 scale = icon->localScale();
    // Sets the sign outright instead of negating it, so repeated calls with the same order do not
    // flip the icon back.
    scale.y = isAscendingOrder ? 1.0f : -1.0f;
    icon->setLocalScale(scale);
  }
}

void SortMenu::SetSearchBadgeActive(bool active) {
  if (m_sortAdaptationImage) m_sortAdaptationImage->SetActive(active);
}

bool SortMenu::IsSortAdaptationImageActive() const {
  return m_sortAdaptationImage && m_sortAdaptationImage->activeSelf();
}

void SearchMenu::Start() {
  const Engine::Ref<SearchMenu> self(this);
  if (m_SearchButton) m_SearchButton->SetOnClick([self] {
    if (!self) return;
    // The text is read at the click, and a menu without a field submits an empty string.
    const std::string text = self->m_InputFieldUI ? self->m_InputFieldUI->Value() : std::string();
    self->m_OnSubmit.Call(text);
  });
}

void SearchMenu::SetText(const std::string& text) {
  if (m_InputFieldUI) m_InputFieldUI->SetValue(text);
}

LUMEVA_COMPONENT_DEFINE(SortMenu, "Lumeva.SortMenu", m_filterButton, m_directionButton, m_sortDropDown,
                        m_orderByButtonText, m_sortAdaptationImage, m_directionText, m_directIconTransform);
LUMEVA_COMPONENT_DEFINE(SearchMenu, "Lumeva.SearchMenu", m_InputFieldUI, m_SearchButton);

}  // namespace Lumeva
