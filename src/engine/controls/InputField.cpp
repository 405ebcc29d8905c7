/*
 * Holds UTF-8 text with a caret counted in code points, and edits it from code or from the frame's
 * key strokes. Text set from code runs through SetText, which filters and cuts the whole string.
 * Typed characters come from OnUpdateSelected through ProcessKeys to Append, which checks one
 * character at a time, and Changed then refreshes the label and notifies. m_Focused gates all key
 * handling: ActivateInputField sets it, and DeactivateInputField clears it and raises onEndEdit
 * once per edit.
 */
#include "engine/controls/InputField.h"

#include <string_view>

#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// Length in 16-bit units.
int Units(const std::u32string& s) {
  // A code point from U+10000 up takes a surrogate pair in UTF-16 and so counts as 2.
  int n = 0;
  for (char32_t c : s) n += c >= 0x10000 ? 2 : 1;
  return n;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLineBreak(char32_t c) { return c == '\n' || c == '\r'; }

}  // namespace

Text* InputField::textComponent() const { return m_TextComponent.Get(); }
void InputField::setTextComponent(Text* text) {
  m_TextComponent = text;
  ForceLabelUpdate();
}
Graphic* InputField::placeholder() const { return m_Placeholder.Get(); }
void InputField::setPlaceholder(Graphic* placeholder) {
  m_Placeholder = placeholder;
  ForceLabelUpdate();
}

void InputField::setCharacterLimit(int limit) {
  // A negative limit becomes 0, which means no limit. SetText then cuts the present text and
  // raises onValueChanged only if that shortened it.
  m_CharacterLimit = limit < 0 ? 0 : limit;
  SetText(m_Text, true);
}

void InputField::setContentType(ContentType type) {
  m_ContentType = type;
  // Must come before SetText, which filters the present text by the validation chosen here.
  EnforceContentType();
  SetText(m_Text, true);
}

void InputField::EnforceContentType() {
  auto set = [this](LineType line, InputType input, KeyboardType keyboard, CharacterValidation validation) {
    // Standard and Autocorrected work with any line type and keep the one set; the other types
    // listed below force a single line.
    if (line != m_LineType && m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected)
      m_LineType = line;
    m_InputType = input;
    m_KeyboardType = keyboard;
    m_CharacterValidation = validation;
  };
  using L = LineType;
  using I = InputType;
  using K = KeyboardType;
  using V = CharacterValidation;
  switch (m_ContentType) {
    case ContentType::Standard: set(m_LineType, I::Standard, K::Default, V::None); break;
    case ContentType::Autocorrected: set(m_LineType, I::AutoCorrect, K::Default, V::None); break;
    case ContentType::IntegerNumber: set(L::SingleLine, I::Standard, K::NumberPad, V::Integer); break;
    case ContentType::DecimalNumber: set(L::SingleLine, I::Standard, K::NumbersAndPunctuation, V::Decimal); break;
    case ContentType::Alphanumeric: set(L::SingleLine, I::Standard, K::ASCIICapable, V::Alphanumeric); break;
    case ContentType::Name: set(L::SingleLine, I::Standard, K::Default, V::Name); break;
    case ContentType::EmailAddress: set(L::SingleLine, I::Standard, K::EmailAddress, V::EmailAddress); break;
    case ContentType::Password: set(L::SingleLine, I::Password, K::Default, V::None); break;
    case ContentType::Pin: set(L::SingleLine, I::Password, K::NumberPad, V::Integer); break;
    // Custom leaves the individually chosen settings alone.
    case ContentType::Custom: break;
  }
}

void InputField::setLineType(LineType type) {
  m_LineType = type;
  // A content type such as Password would force the field back to a single line the next time
  // EnforceContentType runs, for instance in OnEnable. Standard keeps the line type.
  if (type != LineType::SingleLine &&
      (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected))
    m_ContentType = ContentType::Standard;
}

void InputField::setInputType(InputType type) {
  m_InputType = type;
  // Custom keeps EnforceContentType from overwriting this choice on the next enable; the setters
  // for validation and keyboard do the same.
  m_ContentType = ContentType::Custom;
  ForceLabelUpdate();
}

void InputField::setCharacterValidation(CharacterValidation v) {
  m_CharacterValidation = v;
  m_ContentType = ContentType::Custom;
}

void InputField::setKeyboardType(KeyboardType type) {
  m_KeyboardType = type;
  m_ContentType = ContentType::Custom;
}

void InputField::setRichText(bool v) {
  m_RichText = v;
  if (Text* t = m_TextComponent.Get()) t->setRichText(v);
}

void InputField::setCaretPosition(int position) {
  const int length = static_cast<int>(Utf8::Decode(m_Text).size());
  m_Caret = position < 0 ? 0 : (position > length ? length : position);
}

// Judges `c` as if inserted at `pos` in `text`, and returns it, or 0 to refuse it. Append asks
// about the caret's place in the present text, SetText about the end of what it has kept so far.
char32_t InputField::Validate(const std::string& text, int pos, char32_t c) const {
  const std::u32string t = Utf8::Decode(text);
  switch (m_CharacterValidation) {
    case CharacterValidation::None: return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      const bool minusFirst = !t.empty() && t.front() == '-';
      if (pos == 0 && minusFirst) return 0;  // nothing goes before the sign
      if (IsDigit(c)) return c;
      if (c == '-' && pos == 0 && !minusFirst) return c;
      // One separator in all, whichever it is: after "1.5" a comma is refused as well.
      if (m_CharacterValidation == CharacterValidation::Decimal && (c == '.' || c == ',') &&
          t.find(U'.') == std::u32string::npos && t.find(U',') == std::u32string::npos)
        return c;
      return 0;
    }
    case CharacterValidation::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name: {
      const bool letter = IsAsciiLetter(c) || c >= 0x80;
      if (letter) return c;
      // A space or apostrophe needs a character before it that is neither of the two, so it cannot
      // come first, and a space after "O'" is refused.
      const char32_t before = pos > 0 && pos <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(pos - 1)] : 0;
      if ((c == ' ' || c == '\'') && before != 0 && before != ' ' && before != '\'') return c;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsAsciiLetter(c) || IsDigit(c)) return c;
      if (c == '@') return t.find(U'@') == std::u32string::npos ? c : 0;
      static constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~";
      if (kSymbols.find(c) != std::u32string_view::npos) return c;
      if (c == '.') {
        // Looks at both neighbours so that two dots never meet: in "a.b" a dot is refused at
        // positions 1 and 2. A dot at the very start passes.
        const char32_t before = pos > 0 && pos <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(pos - 1)] : 0;
        const char32_t after = pos < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(pos)] : 0;
        return before != '.' && after != '.' ? c : 0;
      }
      return 0;
    }
  }
  return c;
}

void InputField::SetText(const std::string& value, bool sendCallback) {
  // Decoded before m_Text is assigned, which lets setCharacterLimit and setContentType pass m_Text
  // itself.
  std::u32string in = Utf8::Decode(value);
  std::u32string kept;
  if (m_CharacterValidation == CharacterValidation::None) {
    kept = std::move(in);
  } else {
    // Each character is checked against those kept before it, so a dropped one does not affect the
    // rest: with Integer, "1a-2" becomes "12", as the minus is no longer at the start.
    // onValidateInput is not asked here.
    for (char32_t c : in) {
      const char32_t v = Validate(Utf8::Encode(kept), static_cast<int>(kept.size()), c);
      if (v != 0) kept.push_back(v);
    }
  }
  // Cuts between whole code points: with a limit of 3, two letters followed by a character that
  // needs 2 units keep only the letters, since 2 + 2 exceeds 3.
  if (m_CharacterLimit > 0) {
    int units = 0;
    std::size_t end = 0;
    while (end < kept.size() && units + (kept[end] >= 0x10000 ? 2 : 1) <= m_CharacterLimit) units += kept[end++] >= 0x10000 ? 2 : 1;
    kept.resize(end);
  }
  std::string next = Utf8::Encode(kept);
  // An unchanged text raises nothing, so a handler that sets the same text again does not start
  // another round.
  if (next == m_Text) return;
  m_Text = std::move(next);
  // The caret is only pulled back when the text got shorter than its position, and this is done
  // before handlers run.
  if (m_Caret > static_cast<int>(kept.size())) m_Caret = static_cast<int>(kept.size());
  ForceLabelUpdate();
  if (sendCallback) onValueChanged.Call(m_Text);
}

// Shared end of each typed edit. The callers store the new text and caret first, so handlers see
// the finished edit.
void InputField::Changed() {
  ForceLabelUpdate();
  onValueChanged.Call(m_Text);
  setCaretPosition(m_Caret);  // a handler may have changed the text
}

bool InputField::Append(char32_t c) {
  if (m_ReadOnly) return false;
  // Control characters are dropped except tab and line breaks; the next line lets breaks through
  // only in a MultiLineNewline field.
  if (c < 0x20 && c != '\t' && !IsLineBreak(c)) return false;
  if (IsLineBreak(c) && m_LineType != LineType::MultiLineNewline) return false;
  std::u32string t = Utf8::Decode(m_Text);
  // With a limit of 5 and 4 units present, a letter fits, while a character of 2 units would make
  // 6 and is refused.
  if (m_CharacterLimit > 0 && Units(t) + (c >= 0x10000 ? 2 : 1) > m_CharacterLimit) return false;
  if (m_CharacterValidation != CharacterValidation::None) c = Validate(m_Text, m_Caret, c);
  // Asked only about characters the validation let in. It may return a different character, which
  // is then inserted instead.
  if (c != 0 && onValidateInput) c = onValidateInput(m_Text, m_Caret, c);
  if (c == 0) return false;
  // The insert position has to lie within 0..size for the iterator below to be valid.
  const auto at = static_cast<std::size_t>(m_Caret < 0 ? 0 : (m_Caret > static_cast<int>(t.size()) ? t.size() : m_Caret));
  t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), c);
  m_Text = Utf8::Encode(t);
  m_Caret = static_cast<int>(at) + 1;
  Changed();
  return true;
}

void InputField::ProcessKeys() {
  for (const KeyStroke& stroke : Input::keyStrokes()) {
    // An earlier stroke may have ended the edit, as Return or Escape does; the rest of the frame's
    // strokes are then ignored.
    if (!m_Focused) return;
    if (stroke.key == KeyCode::None) {
      for (char32_t c : Utf8::Decode(stroke.text)) {
        Append(c);
        // Append raises onValueChanged, and a handler may end the edit in the middle of a pasted
        // or composed run of characters.
        if (!m_Focused) return;
      }
      continue;
    }
    // Decoded anew for each stroke, since the one before may have changed the text.
    std::u32string t = Utf8::Decode(m_Text);
    const int length = static_cast<int>(t.size());
    switch (stroke.key) {
      case KeyCode::Backspace:
        if (m_ReadOnly || m_Caret <= 0) break;
        // The caret sits between characters: in "abc" at caret 2, Backspace removes index 1 and
        // moves to 1, while Delete removes index 2 and stays at 2.
        t.erase(static_cast<std::size_t>(m_Caret - 1), 1);
        m_Text = Utf8::Encode(t);
        --m_Caret;
        Changed();
        break;
      case KeyCode::Delete:
        if (m_ReadOnly || m_Caret >= length) break;
        t.erase(static_cast<std::size_t>(m_Caret), 1);
        m_Text = Utf8::Encode(t);
        Changed();
        break;
      case KeyCode::LeftArrow: setCaretPosition(m_Caret - 1); break;
      case KeyCode::RightArrow: setCaretPosition(m_Caret + 1); break;
      case KeyCode::Home: m_Caret = 0; break;
      case KeyCode::End: m_Caret = length; break;
      case KeyCode::Return:
      case KeyCode::KeypadEnter:
        // MultiLineSubmit ends the edit here just as a single-line field does.
        if (m_LineType == LineType::MultiLineNewline) Append('\n');
        else DeactivateInputField();
        break;
      // Ends the edit with the text as typed; the earlier text is not restored.
      case KeyCode::Escape: DeactivateInputField(); break;
      default: break;
    }
  }
}

void InputField::ForceLabelUpdate() {
  if (Text* label = m_TextComponent.Get()) {
    if (m_InputType == InputType::Password) {
      // One star per code point, not per byte, so an accented letter stored in two bytes still
      // shows one star.
      label->setText(std::string(Utf8::Decode(m_Text).size(), '*'));
    } else {
      label->setText(m_Text);
    }
  }
  if (Graphic* p = m_Placeholder.Get()) p->setEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
  if (m_Focused || !isActiveAndEnabled() || !IsInteractable()) return;
  // Set before the object is selected, because OnSelect calls this method again and must then
  // return at the check above.
  m_Focused = true;
  m_Caret = static_cast<int>(Utf8::Decode(m_Text).size());
  // Keys arrive through the selected object's per-frame event.
  if (EventSystem* es = EventSystem::current(); es != nullptr && !es->alreadySelecting() &&
                                                es->currentSelectedGameObject() != sceneObject())
    es->SetSelectedGameObject(sceneObject());
}

void InputField::DeactivateInputField() {
  if (!m_Focused) return;
  // Cleared before the event, so a handler that ends the edit again does not raise onEndEdit
  // twice.
  m_Focused = false;
  onEndEdit.Call(m_Text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  // After Return or Escape the field may still be selected without being focused; it then leaves
  // the keys and the event alone until a click focuses it again.
  if (!m_Focused) return;
  ProcessKeys();
  eventData.Use();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
  onSelect.Call(m_Text);
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // If Return or Escape already ended the edit, this does nothing and onEndEdit is not repeated.
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // A template may give only the content type: its line, input and validation follow it.
  EnforceContentType();
  // Comes after the content type is applied, since the input type decides between plain text and
  // stars.
  ForceLabelUpdate();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(InputField, Selectable, "InputField", m_Text, m_CharacterLimit, m_ContentType,
                                m_LineType, m_InputType, m_CharacterValidation, m_KeyboardType, m_ReadOnly, m_RichText,
                                m_CaretColor, m_TextComponent, m_Placeholder);

}  // namespace Engine
