#pragma once
// The game's dropdown over the engine's: fills the options, reports a chosen option with its
// data, and recolours the button, caption and arrow (which also turns) while the list is
// open; the item of the selected option takes its own text colour.

#include <array>
#include <string>
#include <vector>

#include "engine/controls/Dropdown.h"
#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "system/Delegate.h"

namespace Lumeva::UI {

// Marks the text of one list item.
class DropDownText : public Engine::Behaviour {
 public:
  void SetTextColor(Engine::Color color);
  Engine::Text* text() const { return m_text.Get(); }

 private:
  Engine::Ref<Engine::Text> m_text;
  LUMEVA_COMPONENT_DECLARE(DropDownText);
};

class Dropdown : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  using ValueChanged = System::Action<int, const Engine::Dropdown::OptionData&>;

  void SetupOptions(const std::vector<std::string>& options);
  void SetupOptions(const std::vector<Engine::Sprite*>& options);
  // Selects without raising any event.
  void SetCaption(int index);
  // Selects; the change event follows, raising OnValueChanged.
  void SetValue(int index);
  int SelectedIndex() const;
  void SetDropDownButton(bool isExpand);

  bool IsExpand() const { return m_isExpand; }
  const ValueChanged& OnValueChanged() const { return m_onValueChanged; }
  void SetOnValueChanged(ValueChanged handler) { m_onValueChanged = std::move(handler); }
  Engine::Dropdown* DropdownText() const { return m_DropdownText.Get(); }

  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnChanged(int index);
  void ColourItems();

  Engine::Ref<Engine::Dropdown> m_DropdownText;
  Engine::Ref<Engine::Image> m_buttonImage;
  Engine::Ref<Engine::Image> m_arrowImage;
  std::vector<Engine::Color> m_dropDownButtonColor{Engine::Color::white(), Engine::Color(0.94f, 0.31f, 0.56f, 1)};
  std::vector<Engine::Color> m_dropDownItemTextColor{Engine::Color(0.29f, 0.23f, 0.28f, 1), Engine::Color(0.94f, 0.31f, 0.56f, 1)};
  std::vector<Engine::Color> m_dropDownCaptionTextColor{Engine::Color(0.29f, 0.23f, 0.28f, 1), Engine::Color::white()};
  bool m_isExpand = false;
  std::vector<Engine::Ref<DropDownText>> m_dropDownTextItems;
  ValueChanged m_onValueChanged;
  LUMEVA_COMPONENT_DECLARE(Dropdown);
};

}  // namespace Lumeva::UI
