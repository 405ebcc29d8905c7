/*
 * Keeps the look of the button, caption and arrow in step with the engine dropdown's list. A click
 * sets the open look at once, and Update then polls the engine dropdown each frame, because
 * closing is noticed only there. While the list is open, the gathered item texts mark that this
 * opening is already coloured; closing clears them. Value changes take a separate path, from the
 * engine's event through OnChanged to the stored handler.
 */
#include "tarsk/ui/menus/Dropdown.h"

#include "engine/Math.h"
#include "engine/events/EventSystem.h"

namespace Lumeva::UI {

namespace {

// An index past the end gives white, so a palette with one entry colours only the closed or
// unselected state.
Engine::Color Pick(const std::vector<Engine::Color>& colors, std::size_t k) {
  return k < colors.size() ? colors[k] : Engine::Color::white();
}

}  // namespace

void DropDownText::SetTextColor(Engine::Color color) {
  if (m_text) m_text->setColor(color);
}

void Dropdown::Start() {
  if (m_DropdownText) m_DropdownText->onValueChanged += System::Action<int>::Bind(this, &Dropdown::OnChanged);
}

void Dropdown::OnChanged(int index) {
  if (!m_onValueChanged || !m_DropdownText) return;
  const auto& options = m_DropdownText->options();
  if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
  // Copied, so the handler can refill the options without changing the data it was given.
  const Engine::Dropdown::OptionData option = options[static_cast<std::size_t>(index)];
  m_onValueChanged.Invoke(index, option);
}

void Dropdown::SetupOptions(const std::vector<std::string>& options) {
  if (!m_DropdownText) return;
  m_DropdownText->ClearOptions();
  m_DropdownText->AddOptions(options);
  // The sprite overload leaves the event system's selection alone.
  if (auto* events = Engine::EventSystem::current()) events->SetSelectedGameObject(m_DropdownText->sceneObject());
}

void Dropdown::SetupOptions(const std::vector<Engine::Sprite*>& options) {
  if (!m_DropdownText) return;
  m_DropdownText->ClearOptions();
  m_DropdownText->AddOptions(options);
}

void Dropdown::SetCaption(int index) {
  if (m_DropdownText) m_DropdownText->SetValueWithoutNotify(index);
}

void Dropdown::SetValue(int index) {
  if (m_DropdownText) m_DropdownText->setValue(index);
}

int Dropdown::SelectedIndex() const { return m_DropdownText ? m_DropdownText->value() : -1; }

void Dropdown::OnPointerClick(Engine::PointerEventData&) { SetDropDownButton(true); }

void Dropdown::SetDropDownButton(bool isExpand) {
  m_isExpand = isExpand;
  const std::size_t k = isExpand ? 1 : 0;
  if (m_DropdownText) {
    if (Engine::Text* caption = m_DropdownText->captionText()) caption->setColor(Pick(m_dropDownCaptionTextColor, k));
  }
  if (m_buttonImage) m_buttonImage->setColor(Pick(m_dropDownButtonColor, k));
  if (m_arrowImage) {
    // A quarter turn either way from the unrotated image, so opening and closing differ by 180
    // degrees.
    m_arrowImage->transform()->setLocalRotation(Engine::Quaternion::Euler(0, 0, isExpand ? 90.0f : -90.0f));
    m_arrowImage->setColor(Pick(m_dropDownCaptionTextColor, k));
  }
}

void Dropdown::Update() {
  if (!m_isExpand) return;
  // Also undoes the open look when a click did not lead to an open list.
  if (!m_DropdownText || !m_DropdownText->IsExpanded()) {
    SetDropDownButton(false);
    m_dropDownTextItems.clear();
    return;
  }
  ColourItems();
}

void Dropdown::ColourItems() {
  // Colours once per opening. With no items found the search simply runs again next frame.
  if (!m_dropDownTextItems.empty()) return;
  Engine::SceneObject* list = m_DropdownText->list();
  if (list == nullptr) return;
  // The list's own template item is gone by now; the copies follow in option order.
  for (DropDownText* item : list->GetComponentsInChildren<DropDownText>(false)) m_dropDownTextItems.emplace_back(item);
  const int selected = m_DropdownText->value();
  for (std::size_t i = 0; i < m_dropDownTextItems.size(); ++i)
    m_dropDownTextItems[i]->SetTextColor(Pick(m_dropDownItemTextColor, static_cast<int>(i) == selected ? 1 : 0));
}

LUMEVA_COMPONENT_DEFINE(DropDownText, "Lumeva.UI.DropDownText", m_text);
LUMEVA_COMPONENT_DEFINE(Dropdown, "Lumeva.UI.Dropdown", m_DropdownText, m_buttonImage, m_arrowImage,
                        m_dropDownButtonColor, m_dropDownItemTextColor, m_dropDownCaptionTextColor);

}  // namespace Lumeva::UI
