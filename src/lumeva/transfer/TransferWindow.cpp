/*
 * Shows and hides a transfer overlay's window and cleans the text typed or shown in it. A forward
 * showing waits a frame, captures the still, then starts the opening state and the tween together;
 * a return skips the capture. Leaving runs the other way: closing state under an input lock,
 * dialog closed, tween reversed. Callbacks carry the order between these steps, and most missing
 * template fields are skipped so that the sequence still reaches its end.
 */
#include "lumeva/transfer/TransferWindow.h"

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "fenlow/tween/TweenColors.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TimerUtil.h"

namespace Lumeva::Transfer {

std::string GroupedId(std::string_view id, int every) {
  std::string shown;
  // A divisor of 1 stands in for zero or less, so the division is defined. For 8 characters in
  // groups of 4 this reserves 8 + 2 + 1 = 11, enough for the 10 written.
  shown.reserve(id.size() + id.size() / static_cast<std::size_t>(every > 0 ? every : 1) + 1);
  for (std::size_t i = 0; i < id.size(); ++i) {
    // With `every` at zero or below no blank is added and the modulo is not evaluated.
    if (every > 0 && i % static_cast<std::size_t>(every) == 0) shown += ' ';
    shown += id[i];
  }
  return shown;
}

std::string AlphanumericOnly(std::string_view text) {
  std::string kept;
  // The test goes byte by byte, so a multi-byte UTF-8 character is dropped whole: "a-é1" becomes
  // "a1".
  for (char c : text)
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) kept += c;
  return kept;
}

std::string Trim(std::string_view text) {
  // A fixed set of ASCII blanks, independent of the locale. A text made of blanks alone comes back
  // empty, since `begin` then meets `end`.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

void SetupPasswordField(Tarsk::InputFieldUI* field, bool display) {
  if (field == nullptr) return;
  field->SetContentType(Engine::InputField::ContentType::Custom);
  field->SetKeyboardType(Engine::InputField::KeyboardType::ASCIICapable);
  field->SetValidation(Engine::InputField::CharacterValidation::Alphanumeric);
  field->SetInputType(display ? Engine::InputField::InputType::Standard : Engine::InputField::InputType::Password);
  Engine::Ref<Tarsk::InputFieldUI> self(field);
  field->m_onChangedValue = System::Action<>([self] {
    if (!self) return;
    const std::string kept = AlphanumericOnly(self->Value());
    // Writing only a changed value ends the recursion: if SetValue raises this callback again, the
    // second run finds the text already filtered.
    if (kept != self->Value()) self->SetValue(kept);
  });
  field->ForceLabelUpdate();
}

void SetTextOf(const Engine::Ref<Tarsk::TextMeshUI>& label, std::string_view textId) {
  if (label) label->SetText(Tarsk::TextMstTable::GetText(textId));
}

void SetPlain(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void OnClick(const Engine::Ref<Tarsk::ButtonEvent>& button, System::Action<> action) {
  if (button) button->SetOnClick(std::move(action));
}

void TransferWindow::Awake() {
  // A tween set by the template is kept. Otherwise a fade is added, disabled until ShowWindow or
  // HideWindow starts it.
  if (m_Tween || !m_WindowRoot) return;
  Engine::SceneObject* window = m_WindowRoot.Get();
  if (!window->GetComponent<Engine::CanvasGroup>()) window->AddComponent<Engine::CanvasGroup>();
  auto* fade = window->AddComponent<Fenlow::TweenCanvasGroupAlpha>();
  fade->setFrom(0.0f);
  fade->setTo(1.0f);
  fade->setDurationBase(0.2f);
  fade->setUsesRealTime(true);
  fade->setEnabled(false);
  m_Tween = fade;
}

void TransferWindow::PlayState(int state, Action onEnd) {
  Tarsk::AnimatorPlayerLite* player = m_AnimatorPlayer.Get();
  // With no player, no such state or a negative time there is no end to wait for, so `onEnd` runs
  // at once. Otherwise PlayClosing would keep its input lock.
  if (player == nullptr || state >= player->StateCount() || player->CurrentNormalizedTime() < 0.0f) return onEnd.Call();
  // Set before Play, so that an end reported during the call is not lost.
  player->NotifyEndOnce = std::move(onEnd);
  player->Play(state);
}

void TransferWindow::ShowWindow(bool isForward, Action onShown) {
  Engine::Ref<TransferWindow> self(this);
  const Action show([self, onShown] {
    if (!self) return;
    // The still behind the window shows with it (taken just before on a forward opening).
    if (self->m_blur) self->m_blur->sceneObject()->SetActive(true);
    // State 0 is the opening and state 1 the closing. Nobody waits for the opening state; the
    // tween's end reports the window as shown.
    self->PlayState(0, nullptr);
    Fenlow::TweenBase* tween = self->m_Tween.Get();
    if (tween == nullptr) return onShown.Call();
    tween->ResetToBeginning();
    tween->BeginForward(onShown);
  });
  if (!isForward || !m_blur) return show.Call();
  Tarsk::TimerUtil::ExecWaitFrame(Action([self, show] {
                                    if (!self || !self->m_blur) return;
                                    // The old picture is dropped before the new capture, and
                                    // `show` comes after it, so the window itself is not in the
                                    // still.
                                    self->m_blur->setTexture(nullptr);
                                    self->m_blur->Capture();
                                    ++self->m_CaptureCount;
                                    show.Call();
                                  }),
                                  1);
}

void TransferWindow::HideWindow(Action onHidden) {
  Fenlow::TweenBase* tween = m_Tween.Get();
  if (tween == nullptr) return onHidden.Call();
  // The tween is put at its end first, so hiding starts from the full window even when the opening
  // was cut short.
  tween->setFactor(1.0f);
  tween->BeginReverse(std::move(onHidden));
}

void TransferWindow::HideStill() {
  if (m_blur) m_blur->sceneObject()->SetActive(false);
}

void TransferWindow::PlayClosing(Action onEnd) {
  auto lock = Tarsk::InputManager::Lock();
  PlayState(1, Action([lock, onEnd] {
              // The lock is released before `onEnd`, which may then open something that needs
              // input.
              Tarsk::InputManager::Unlock(lock);
              onEnd.Call();
            }));
}

void TransferWindow::LeaveWindow(Tarsk::DialogBase* dialog, Action onLeft) {
  Engine::Ref<TransferWindow> self(this);
  Engine::Ref<Tarsk::DialogBase> shown(dialog);
  PlayClosing(Action([self, shown, onLeft] {
    if (!self) return;
    if (shown) shown->Close();
    // The fade is started without a callback: `onLeft` runs right away and does not wait for the
    // window to be gone.
    self->HideWindow(nullptr);
    onLeft.Call();
  }));
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(TransferWindow, "", m_Tween, m_AnimatorPlayer, m_blur, m_WindowRoot);

}  // namespace Lumeva::Transfer
