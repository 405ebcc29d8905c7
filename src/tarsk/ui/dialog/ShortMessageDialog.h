#pragma once
// ShortMessageDialog: the toast. A line of text that shows, stays for its close time and
// closes by itself, without an input lock and without answering the back key.
// LanguageSettingDialog: one button per UI language, reporting the choice.

#include <string>
#include <vector>

#include "fenlow/runtime/CoroutineShell.h"
#include "tarsk/enums/LANGUAGE.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {

class ShortMessageDialog : public DialogBase {
 public:
  static constexpr const char* kTemplateName = "ShortMessageDialog";

  // Sets the text and close time; a running close timer is cancelled (it then closes the
  // toast at its next step).
  void Initialize(const std::string& text, float closeTime);
  bool IsEnableBackkey() const override { return false; }
  std::string Text() const { return m_Text ? m_Text->GetText() : std::string(); }
  void SetTextLabel(TextMeshUI* label) { m_Text = label; }

 protected:
  void DoOnOpened() override;
  void DoOnDisable() override;

 private:
  struct Token {
    bool cancelled = false;
  };

  Engine::Ref<TextMeshUI> m_Text;
  float m_CloseTime = 1.8f;
  std::shared_ptr<Token> m_Token;
  Fenlow::CoroutineShell m_Timer;

 public:
  LUMEVA_COMPONENT_DECLARE(ShortMessageDialog);
};

class LanguageSettingDialog : public DialogBase {
 public:
  static constexpr const char* kTemplateName = "LanguageSettingDialog";
  struct SelectButton {
    LANGUAGE lang = LANGUAGE::NONE;
    Engine::Ref<ButtonEvent> button;
    LUMEVA_STRUCT_FIELDS(SelectButton, lang, button);
  };

  System::Action<LANGUAGE> OnSelected;
  void Initialize();
  std::vector<SelectButton> buttons;

 public:
  LUMEVA_COMPONENT_DECLARE(LanguageSettingDialog);
};

}  // namespace Tarsk
