/*
 * Hooks a component to an engine input field so that typing, changes and the end of editing pass
 * through the game's own rules. Awake or SetField picks the field and Wire attaches the handlers.
 * A typed character goes to m_onValidate, which Awake points at the derived OnValidateInput; a
 * changed text goes to OnChangedText, which strips forbidden texts before telling the owner; the
 * end of editing goes to the derived OnEndEdit, which tidies the text and then calls
 * m_onSubmitted. The text itself lives in the field, so without a field Value is empty and
 * SetValue does nothing.
 */
#include "tarsk/ui/input/InputFieldWrappers.h"

#include "engine/SceneObject.h"
#include "engine/text/Utf8.h"
#include "fenlow/text/StringExtensions.h"
#include "fenlow/text/Utf16.h"

namespace Tarsk {

namespace {

// Value returns a reference, so the text it gives without a field has to outlive the call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

std::string InputWrapperBase::Cut(const std::string& text, int units) {
  if (units <= 0) return {};
  return Fenlow::StringExtensions::GetHeadSubstring(text, units);
}

// The old field is unhooked before the swap because Wire works on whatever m_inputField holds; the
// other order would leave the old field calling this component.
void InputWrapperBase::SetField(Engine::InputField* field, Engine::Text* placeHolder) {
  Wire(false);
  m_inputField = field;
  m_placeHolder = placeHolder;
  Wire(true);
}

void InputWrapperBase::Awake() {
  if (!m_inputField) m_inputField = GetComponent<Engine::InputField>();
  if (!m_inputField) m_inputField = sceneObject()->AddComponent<Engine::InputField>();
  // Replaces whatever filter was set before Awake. The Ref lets the function outlive the
  // component: once it is gone, characters pass unchanged.
  m_onValidate = Validate([self = Engine::Ref<InputWrapperBase>(this)](const std::string& text, int index, char32_t c) {
    return self ? self->OnValidateInput(text, index, c) : c;
  });
  Wire(true);
}

void InputWrapperBase::OnDestroy() { Wire(false); }

void InputWrapperBase::Wire(bool on) {
  Engine::InputField* field = m_inputField.Get();
  // m_Wired keeps a second Wire(true), as when SetField follows Awake, from adding the handlers
  // twice.
  if (field == nullptr || on == m_Wired) return;
  m_Wired = on;
  using Text = System::Action<const std::string&>;
  const Text changed = Text::Bind(this, &InputWrapperBase::OnChangedText);
  const Text ended = Text::Bind(this, &InputWrapperBase::OnEndEditText);
  if (on) {
    field->onValueChanged += changed;
    field->onEndEdit += ended;
    // The field's own validation runs first; ours is added after it.
    Engine::Ref<InputWrapperBase> self(this);
    // m_onValidate is read at the time of the call, so an owner can replace it later without
    // wiring again.
    field->onValidateInput = Validate([self](const std::string& text, int index, char32_t c) -> char32_t {
      return self && self->m_onValidate ? self->m_onValidate.Invoke(text, index, c) : c;
    });
  } else {
    field->onValueChanged -= changed;
    field->onEndEdit -= ended;
    field->onValidateInput = nullptr;
  }
}

const std::string& InputWrapperBase::Value() const { return m_inputField ? m_inputField->text() : Empty(); }

void InputWrapperBase::SetValue(const std::string& value) {
  if (m_inputField) m_inputField->setText(value);
}

void InputWrapperBase::SetCharacterLimit(int maxByteCount) {
  m_maxByteCount = maxByteCount;
  CutToLimit();
}

void InputWrapperBase::CutToLimit() {
  if (!m_inputField) return;
  const std::string cut = Cut(m_inputField->text(), m_maxByteCount);
  if (cut != m_inputField->text()) m_inputField->setText(cut);
}

bool InputWrapperBase::IsNullOrEmpty() const { return Value().empty(); }
bool InputWrapperBase::IsNullOrWhiteSpace() const { return Fenlow::StringExtensions::IsNullOrWhiteSpace(Value()); }

void InputWrapperBase::SetValidation(Engine::InputField::CharacterValidation validation) {
  if (m_inputField) m_inputField->setCharacterValidation(validation);
}
void InputWrapperBase::SetInputType(Engine::InputField::InputType inputType) {
  if (m_inputField) m_inputField->setInputType(inputType);
}
void InputWrapperBase::SetKeyboardType(Engine::InputField::KeyboardType keyboardType) {
  if (m_inputField) m_inputField->setKeyboardType(keyboardType);
}
void InputWrapperBase::SetStartingValue(const std::string& value) {
  if (m_placeHolder) m_placeHolder->setText(value);
}
void InputWrapperBase::SetCaretColor(Engine::Color color) {
  if (m_inputField) m_inputField->setCaretColor(color);
}

// With no field or no text component there is no font to ask, so the answer is false and the
// filters below refuse the character.
bool InputWrapperBase::FontHas(char32_t c) const {
  Engine::Text* text = m_inputField ? m_inputField->textComponent() : nullptr;
  Engine::Font* font = text == nullptr ? nullptr : text->font() != nullptr ? text->font() : Engine::Text::defaultFont();
  return font != nullptr && font->HasCharacter(c);
}

void InputWrapperBase::OnChangedText(const std::string& text) {
  if (!Fenlow::StringExtensions::IsNullOrWhiteSpace(text)) {
    std::string clean = text;
    // Removing one text can join the pieces of another: repeat until none is left.
    for (bool found = true; found;) {
      found = false;
      for (const auto& invalid : m_invalidTextList) {
        // An empty entry would be found at position 0 for ever without shortening the text. Other
        // entries shorten it each time, so the loops end. With "bad" and "ng" forbidden, "bngad"
        // becomes "bad" in the first pass and empty in the second.
        if (invalid.empty()) continue;
        for (auto at = clean.find(invalid); at != std::string::npos; at = clean.find(invalid)) {
          clean.erase(at, invalid.size());
          found = true;
        }
      }
    }
    if (clean != text && m_inputField) {
      // The change this raises reports the clean text.
      m_inputField->setText(clean);
      // The nested call has already told the owner; going on would report the same change twice.
      return;
    }
  }
  m_onChangedValue.Call();
}

void InputWrapperBase::OnEndEditText(const std::string&) { OnEndEdit(); }

// ---- InputFieldUI ----

void InputFieldUI::Awake() {
  InputWrapperBase::Awake();
  if (auto* field = Field()) {
    field->setRichText(false);
    field->onSelect += System::Action<const std::string&>([self = Engine::Ref<InputFieldUI>(this)](const std::string& text) {
      if (self) self->m_onSelect.Call(text);
    });
  }
}

char32_t InputFieldUI::OnValidateInput(const std::string&, int, char32_t addedChar) {
  if (!FontHas(addedChar) || IsSurrogate(addedChar)) return 0;
  if (m_canNewLine) return addedChar;
  return addedChar == U'\r' || addedChar == U'\n' ? 0 : addedChar;
}

// Filters before cutting, so refused characters use up none of the limit, and submits last, so the
// owner reads the final text.
void InputFieldUI::OnEndEdit() {
  Engine::InputField* field = Field();
  if (field == nullptr) return;
  // Characters that came in by pasting or from the platform keyboard pass the filter now.
  std::string kept;
  for (const char32_t c : Engine::Utf8::Decode(field->text())) {
    // The filter gets an empty text and index 0 here, so one that depends on the position or the
    // text so far can't work at this point; OnValidateInput above ignores both.
    const char32_t v = m_onValidate ? m_onValidate.Invoke(std::string(), 0, c) : c;
    if (v != 0) Engine::Utf8::Append(kept, v);
  }
  kept = Cut(kept, CharacterLimit());
  if (kept != field->text()) field->setText(kept);
  m_onSubmitted.Call();
}

void InputFieldUI::SetContentType(Engine::InputField::ContentType contentType) {
  if (auto* field = Field()) field->setContentType(contentType);
}
void InputFieldUI::SetRichText(bool isRichText) {
  if (auto* field = Field()) field->setRichText(isRichText);
}
void InputFieldUI::Activate() {
  if (auto* field = Field()) field->ActivateInputField();
}
void InputFieldUI::SetEnable(bool isEnable) {
  if (auto* field = Field()) field->setEnabled(isEnable);
}
void InputFieldUI::ForceLabelUpdate() {
  if (auto* field = Field()) field->ForceLabelUpdate();
}

// ---- InputUI ----

char32_t InputUI::OnValidateInput(const std::string& text, int, char32_t addedChar) {
  if (!FontHas(addedChar) || IsSurrogate(addedChar)) return 0;
  // Characters of two units were refused above, so an accepted one adds exactly one unit and a
  // text below the limit can't pass it. The signed comparison makes a zero or negative limit
  // refuse everything.
  if (static_cast<long long>(Fenlow::Utf16::Length(text)) >= CharacterLimit()) return 0;
  return addedChar;
}

// Cuts a text that was set from code past the limit; unlike InputFieldUI, it does not filter the
// characters again.
void InputUI::OnEndEdit() {
  CutToLimit();
  m_onSubmitted.Call();
}

LUMEVA_COMPONENT_DEFINE(InputWrapperBase, "", m_inputField, m_placeHolder, m_maxByteCount);
LUMEVA_DERIVED_COMPONENT_DEFINE(InputFieldUI, InputWrapperBase, "Tarsk.InputFieldUI", m_canNewLine);
LUMEVA_DERIVED_COMPONENT_DEFINE(InputUI, InputWrapperBase, "Tarsk.InputUI");

}  // namespace Tarsk
