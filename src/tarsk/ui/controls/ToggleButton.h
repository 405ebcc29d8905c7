#pragma once
// ToggleButton: a button with a selected state shown by a selection image; a click does not
// switch it by itself (its group or owner decides). ToggleTextButton adds a label whose
// colour follows the state.

#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Tarsk {

class ToggleButton : public Fenlow::FenlowBehaviour {
 public:
  bool IsSelected() const { return m_IsSelected; }
  // Raised on every click of the button.
  System::Action<> OnClick;

  virtual void SetSelect(bool value);
  void InvertSelect() { SetSelect(!m_IsSelected); }
  void SetGrayout(bool value);
  void SetEnable(bool isEnable);
  ButtonEvent* Button() const { return m_button.Get(); }
  void SetButton(ButtonEvent* button) { m_button = button; }
  void SetSelectedImage(Engine::SceneObject* image) { m_selectedImage = image; }

 protected:
  void Start() override;
  void OnDestroy() override;
  virtual void DoStart() {}
  void DoDestroy() override {}
  // State and selection image only.
  void ApplySelect(bool value);

 private:
  void Clicked() { OnClick.Call(); }

  Engine::Ref<ButtonEvent> m_button;
  Engine::Ref<Engine::SceneObject> m_selectedImage;
  bool m_IsSelected = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ToggleButton);
};

class ToggleTextButton : public ToggleButton {
 public:
  void Setup(const std::string& name);
  void SetUp(const std::string& text, bool value);
  void SetSelect(bool value) override;
  void SetText(Engine::Text* text) { m_text = text; }
  void SetColors(Engine::Color defaultColor, Engine::Color selectColor) {
    m_defaultTextColor = defaultColor;
    m_selectTextColor = selectColor;
  }

 private:
  Engine::Ref<Engine::Text> m_text;
  Engine::Color m_defaultTextColor = Engine::Color::white();
  Engine::Color m_selectTextColor = Engine::Color::white();

 public:
  LUMEVA_COMPONENT_DECLARE(ToggleTextButton);
};

}  // namespace Tarsk
