#pragma once
// The game's rules for typed text over the engine's input field: characters the field's font
// cannot draw and characters outside the basic plane (emoji and the like, which take two
// 16-bit units) are refused, line breaks are refused unless allowed, configured forbidden
// texts are removed as they appear, and the text is cut to a length limit, counted in 16-bit
// units, when editing ends. InputFieldUI is the one the screens use; InputUI is the reduced
// form whose limit also holds while typing.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Tarsk {

// What both wrappers share: the wrapped field, the limit, the forbidden texts and the
// owner's callbacks.
class InputWrapperBase : public Fenlow::RectTransformBehaviour {
 public:
  using Validate = System::Func<char32_t, const std::string&, int, char32_t>;

  const std::string& Value() const;
  void SetValue(const std::string& value);
  void SetEmpty() { SetValue(std::string()); }
  // Stores the limit and cuts the current text to it at once.
  void SetCharacterLimit(int maxByteCount);
  void SetCharacterLimit(std::uint32_t maxByteCount) {
    SetCharacterLimit(maxByteCount > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(maxByteCount));
  }
  int CharacterLimit() const { return m_maxByteCount; }
  bool IsNullOrEmpty() const;
  bool IsNullOrWhiteSpace() const;
  void SetValidation(Engine::InputField::CharacterValidation validation);
  void SetInputType(Engine::InputField::InputType inputType);
  void SetKeyboardType(Engine::InputField::KeyboardType keyboardType);
  // The placeholder text shown while the field is empty.
  void SetStartingValue(const std::string& value);
  void SetCaretColor(Engine::Color color);
  void SetInvalidText(std::vector<std::string> invalidTexts) { m_invalidTextList = std::move(invalidTexts); }

  System::Action<> m_onSubmitted;
  System::Action<> m_onChangedValue;
  // The per-character filter; 0 refuses. Accepts everything until the component is created.
  Validate m_onValidate = Validate([](const std::string&, int, char32_t c) { return c; });

  Engine::InputField* Field() const { return m_inputField.Get(); }
  void SetField(Engine::InputField* field, Engine::Text* placeHolder);

  // The first `units` 16-bit units of `text`, never splitting a character.
  static std::string Cut(const std::string& text, int units);
  // Outside the basic plane, or a lone surrogate.
  static bool IsSurrogate(char32_t c) { return c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Whether the font of the field's text (the default font when it has none) can draw `c`:
  // its own glyphs, no fallbacks.
  bool FontHas(char32_t c) const;
  virtual char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) = 0;
  virtual void OnEndEdit() = 0;
  void CutToLimit();

 private:
  void OnChangedText(const std::string& text);
  void OnEndEditText(const std::string& text);
  void Wire(bool on);

  Engine::Ref<Engine::InputField> m_inputField;
  Engine::Ref<Engine::Text> m_placeHolder;
  std::vector<std::string> m_invalidTextList;
  int m_maxByteCount = INT_MAX;
  bool m_Wired = false;

 public:
  LUMEVA_COMPONENT_DECLARE(InputWrapperBase);
};

class InputFieldUI : public InputWrapperBase {
 public:
  System::Action<const std::string&> m_onSelect;

  void SetCanNewLine(bool value) { m_canNewLine = value; }
  void SetContentType(Engine::InputField::ContentType contentType);
  void SetRichText(bool isRichText);
  // Focuses the field (and opens the platform keyboard).
  void Activate();
  void SetEnable(bool isEnable);
  void ForceLabelUpdate();

 protected:
  void Awake() override;
  char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) override;
  void OnEndEdit() override;

 private:
  bool m_canNewLine = false;

 public:
  LUMEVA_COMPONENT_DECLARE(InputFieldUI);
};

class InputUI : public InputWrapperBase {
 protected:
  char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) override;
  void OnEndEdit() override;

 public:
  LUMEVA_COMPONENT_DECLARE(InputUI);
};

}  // namespace Tarsk
