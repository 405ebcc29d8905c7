#pragma once
// What the two account-transfer overlays share: the window shown over a blurred still of the
// screen (captured one frame after the opening, kept when the window comes back from a page
// it hid for), its opening and closing animations and its tween, and the small text rules of
// the transfer id and the password field.

#include <string>
#include <string_view>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenBase.h"
#include "system/Delegate.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/input/InputFieldWrappers.h"

namespace Lumeva::Transfer {

// `id` with a blank before every character whose index is divisible by `every`: the shown
// text begins with a blank ("ABCDEFGH", 4 -> " ABCD EFGH").
std::string GroupedId(std::string_view id, int every);
// Only 0-9, a-z and A-Z are kept.
std::string AlphanumericOnly(std::string_view text);
std::string Trim(std::string_view text);

// A password field: custom content, ASCII keyboard, alphanumeric validation, masked unless
// `display`; everything but letters and digits is removed as it is typed.
void SetupPasswordField(Tarsk::InputFieldUI* field, bool display);

void SetTextOf(const Engine::Ref<Tarsk::TextMeshUI>& label, std::string_view textId);
void SetPlain(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text);
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
void OnClick(const Engine::Ref<Tarsk::ButtonEvent>& button, System::Action<> action);

class TransferWindow : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  // With `isForward` the still behind is captured anew one frame later; then the opening
  // animation and the tween forward, and `onShown` once the tween ends.
  void ShowWindow(bool isForward, Action onShown);
  // The tween backwards from its end; `onHidden` once it ends.
  void HideWindow(Action onHidden);
  // Hides the blurred still once the overlay is left: it covers the screen below and would
  // catch its taps. The next showing brings it back.
  void HideStill();
  // The closing animation under an input lock; `onEnd` once it has ended and the lock is gone.
  void PlayClosing(Action onEnd);
  // Leaving by the start page: the closing animation, then `dialog` closes, the window hides
  // and `onLeft` runs.
  void LeaveWindow(Tarsk::DialogBase* dialog, Action onLeft);
  int CaptureCount() const { return m_CaptureCount; }
  Fenlow::TweenBase* Tween() const { return m_Tween.Get(); }
  StaticBluredScreen* Still() const { return m_blur.Get(); }

 protected:
  void Awake() override;
  // The window's tween (forward shows it): a fade of the window's canvas group when the
  // layout sets none.
  Engine::Ref<Fenlow::TweenBase> m_Tween;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<StaticBluredScreen> m_blur;
  Engine::Ref<Engine::SceneObject> m_WindowRoot;

 private:
  void PlayState(int state, Action onEnd);
  int m_CaptureCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(TransferWindow);
};

}  // namespace Lumeva::Transfer
