/*
 * Runs the toast's timed close and wires the language buttons. Initialize sets the toast's text
 * and time, and DoOnOpened starts a timer that shares a cancel token with the dialog.
 */
#include "tarsk/ui/dialog/ShortMessageDialog.h"

#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"

namespace Tarsk {

void ShortMessageDialog::Initialize(const std::string& text, float closeTime) {
  if (m_Text) m_Text->SetText(text);
  m_CloseTime = closeTime;
  if (m_Token) m_Token->cancelled = true;
  // A new token is needed because the earlier timer still holds the old one; clearing that flag
  // would set the old timer going again.
  m_Token = std::make_shared<Token>();
}

void ShortMessageDialog::DoOnOpened() {
  if (!m_Token) m_Token = std::make_shared<Token>();
  const std::shared_ptr<Token> token = m_Token;
  const float end = Engine::Time::time() + m_CloseTime;
  Engine::Ref<ShortMessageDialog> self(this);
  // Not owned by the toast: its close runs whether or not the toast is still shown.
  m_Timer = Fenlow::CoroutineManager::CallWaitForCondition(
      System::Func<bool>([token, end] { return token->cancelled || Engine::Time::time() >= end; }),
      System::Action<>([self] {
        if (self) self->Close();
      }));
}

void ShortMessageDialog::DoOnDisable() {
  for (const auto& tween : TweenList()) {
    if (tween) tween->Stop();
  }
}

void LanguageSettingDialog::Initialize() {
  for (const auto& b : buttons) {
    if (!b.button) continue;
    // Copied per button, so each click reports its own language. OnSelected is read at the click,
    // so a handler set after Initialize is still called.
    const LANGUAGE lang = b.lang;
    Engine::Ref<LanguageSettingDialog> self(this);
    b.button->SetOnClick(System::Action<>([self, lang] {
      if (self) self->OnSelected.Call(lang);
    }));
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ShortMessageDialog, DialogBase, "Tarsk.ShortMessageDialog", m_Text, m_CloseTime);
LUMEVA_DERIVED_COMPONENT_DEFINE(LanguageSettingDialog, DialogBase, "LanguageSettingDialog", buttons);

}  // namespace Tarsk
