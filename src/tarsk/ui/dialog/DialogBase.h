#pragma once
// DialogBase: the base of every dialog. An optional escape button and appended buttons whose
// clicks set the result; open and close sequences that play the dialog's tweens together,
// and in/out animators, with input locked meanwhile (for dialogs that answer the back key, the default); six
// events around them, two once-only; the back key while enabled; Do... hooks.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenBase.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"
#include "tarsk/ui/dialog/DialogResultCode.h"
#include "tarsk/ui/dialog/DialogShell.h"

namespace Tarsk {

class DialogBase : public Fenlow::RectTransformBehaviour {
 public:
  using Action = System::Action<>;
  using ResultAction = System::Action<DialogResultCode>;

  DialogBase();
  DialogBase(const DialogBase& other);

  void Open();
  void Close();

  DialogResultCode ResultCode() const { return m_ResultCode; }
  bool IsOpened() const { return m_IsOpened; }
  bool IsClosed() const { return m_IsClosed; }
  // An open or close sequence is running.
  bool IsBusy() const { return m_InputLock && m_InputLock->IsLocked(); }
  // On a canvas below the main layer: its back action runs even while input is locked.
  bool IsSystemUI() const;
  static int ActiveInstanceCount();

  Action OnOpen;
  Action OnOpened;
  Action OnOpenedOnce;
  ResultAction OnClose;
  ResultAction OnClosed;
  ResultAction OnClosedOnce;

  void SetAppendButtonAction(int index, Action action);
  void SetAppendButtonActive(int index, bool value);
  void SetAppendButtonEnable(int index, bool value);
  void SetAppendButtonGrayout(int index, bool value);
  void SetEscapeButtonActive(bool value);
  void SetEscapeButtonEnable(bool value);
  void SetEscapeButtonGrayout(bool value);
  // The back-key action: runs DoOnClickEscapeButton when the escape button (if any) is
  // active and enabled.
  void OnClickEscapeButton();

  void SetEscapeButton(ButtonEvent* button) { m_escapeButton = button; }
  void SetAppendButtons(std::vector<ButtonEvent*> buttons);
  void SetTweens(std::vector<Fenlow::TweenBase*> tweens);
  void SetBlur(StaticBluredScreen* blur) { m_blur = blur; }
  void SetAnimatorsController(Lumeva::InOutAnimatorsController* controller) { m_animatorsController = controller; }
  Lumeva::InOutAnimatorsController* AnimatorsController() const { return m_animatorsController.Get(); }
  ButtonEvent* EscapeButton() const { return m_escapeButton.Get(); }
  ButtonEvent* AppendButton(int index) const;
  int AppendButtonCount() const { return static_cast<int>(m_appendButtonList.size()); }

  virtual bool IsEnableBackkey() const { return true; }
  virtual void ClearEvents();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void DoAwake() {}
  virtual void DoOnEnable() {}
  virtual void DoStart() {}
  virtual void DoOnDisable() {}
  virtual void DoOnDestroy() {}
  virtual void DoOnOpen() {}
  virtual void DoOnOpened() {}
  virtual void DoOnClose() {}
  virtual void DoOnClosed() {}
  virtual void DoOnClickEscapeButton() { Close(); }

  void SetResultCode(DialogResultCode code) { m_ResultCode = code; }
  const std::vector<Engine::Ref<Fenlow::TweenBase>>& TweenList() const { return m_tweenList; }

 private:
  void PlayTweens(bool isForward, Action onComplete);
  void OpenNextFrame();
  void Opened();
  void Closed();
  void EscapeClicked();

  Engine::Ref<ButtonEvent> m_escapeButton;
  std::vector<Engine::Ref<ButtonEvent>> m_appendButtonList;
  std::vector<Engine::Ref<Fenlow::TweenBase>> m_tweenList;
  Engine::Ref<Lumeva::InOutAnimatorsController> m_animatorsController;
  Engine::Ref<StaticBluredScreen> m_blur;
  std::unique_ptr<IDialogLock> m_InputLock;
  bool m_IsOpened = false;
  bool m_IsClosed = true;
  bool m_BackKeyPushed = false;
  DialogResultCode m_ResultCode = DialogResultCode::Escape;
  Action m_BackKeyAction;

 public:
  LUMEVA_COMPONENT_DECLARE(DialogBase);
};

// The base with nothing added.
class SimpleDialog : public DialogBase {
 public:
  static constexpr const char* kTemplateName = "SimpleDialog";
  LUMEVA_COMPONENT_DECLARE(SimpleDialog);
};

}  // namespace Tarsk
