#pragma once
// A single- or multi-line text entry. Clicking or selecting it focuses it; while focused it
// takes the frame's typed text and editing keys (Backspace, Delete, arrows, Home, End) from
// Input, Return ends the edit (or breaks the line in a multi-line field), Escape ends it too.
// Each typed character passes, in order, the character limit (16-bit units, as the platform
// counts string lengths), the content type's validation and onValidateInput (0 refuses).
// Setting `text` from code cuts it to the limit, drops characters the validation refuses and
// raises onValueChanged when it changed; the shown text (stars for a password) goes to the
// text component and the placeholder shows while the text is empty.

#include <string>

#include "engine/controls/Selectable.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "system/Delegate.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType {
    Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Name = 5,
    EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
  // The platform keyboard to open; kept for the platform, not used by the desktop.
  enum class KeyboardType { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4,
                            PhonePad = 5, NamePhonePad = 6, EmailAddress = 7, Social = 8, Search = 9 };

  System::Event<const std::string&> onValueChanged;
  System::Event<const std::string&> onEndEdit;
  System::Event<const std::string&> onSelect;
  // (text, index, character) -> the character to insert, 0 to refuse.
  System::Func<char32_t, const std::string&, int, char32_t> onValidateInput;

  const std::string& text() const { return m_Text; }
  void setText(const std::string& value) { SetText(value, true); }
  void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
  // 0: no limit.
  int characterLimit() const { return m_CharacterLimit; }
  void setCharacterLimit(int limit);
  ContentType contentType() const { return m_ContentType; }
  // Sets the line type, input type, keyboard and validation the type stands for.
  void setContentType(ContentType type);
  LineType lineType() const { return m_LineType; }
  void setLineType(LineType type);
  InputType inputType() const { return m_InputType; }
  void setInputType(InputType type);
  CharacterValidation characterValidation() const { return m_CharacterValidation; }
  void setCharacterValidation(CharacterValidation v);
  KeyboardType keyboardType() const { return m_KeyboardType; }
  void setKeyboardType(KeyboardType type);
  bool readOnly() const { return m_ReadOnly; }
  void setReadOnly(bool v) { m_ReadOnly = v; }
  bool richText() const { return m_RichText; }
  void setRichText(bool v);
  Color caretColor() const { return m_CaretColor; }
  void setCaretColor(Color c) { m_CaretColor = c; }
  Text* textComponent() const;
  void setTextComponent(Text* text);
  Graphic* placeholder() const;
  void setPlaceholder(Graphic* placeholder);

  bool isFocused() const { return m_Focused; }
  // Caret position in code points, 0..length.
  int caretPosition() const { return m_Caret; }
  void setCaretPosition(int position);
  bool multiLine() const { return m_LineType != LineType::SingleLine; }

  void ActivateInputField();
  // Ends the edit: onEndEdit with the text.
  void DeactivateInputField();
  // Writes the shown text to the text component now.
  void ForceLabelUpdate();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  std::string m_Text;
  int m_CharacterLimit = 0;
  ContentType m_ContentType = ContentType::Standard;
  LineType m_LineType = LineType::SingleLine;
  InputType m_InputType = InputType::Standard;
  CharacterValidation m_CharacterValidation = CharacterValidation::None;
  KeyboardType m_KeyboardType = KeyboardType::Default;
  bool m_ReadOnly = false;
  bool m_RichText = true;
  Color m_CaretColor{0.19607843f, 0.19607843f, 0.19607843f, 1};
  Ref<Text> m_TextComponent;
  Ref<Graphic> m_Placeholder;

 private:
  void SetText(const std::string& value, bool sendCallback);
  // The line type, input type, keyboard and validation the content type stands for (none
  // for Custom).
  void EnforceContentType();
  // Inserts one typed character at the caret when every check lets it in.
  bool Append(char32_t c);
  char32_t Validate(const std::string& text, int pos, char32_t c) const;
  void ProcessKeys();
  void Changed();

  bool m_Focused = false;
  int m_Caret = 0;
  LUMEVA_COMPONENT_DECLARE(InputField);
};

}  // namespace Engine
