#pragma once
// The own profile's dialogs: the name input (trimmed, bounded, the NG check, closed only when
// the caller's send step reports success), the birthday setting (month and day of the year
// 2000, confirmed before it is handed on) and the open settings (six switches sent as profile
// types when one differs from its flag).

#include <functional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "lumeva/profile/NameInput.h"
#include "lumeva/profile/ProfileEdits.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/input/InputFieldWrappers.h"

namespace Lumeva {

class NameInputDialog : public Tarsk::DialogBase {
 public:
  // `onConnect` sends the name; `onComplete` runs once the dialog has closed, `onCancel` on escape.
  void Open(bool isTitleScene, OnNameInputDelegate onConnect, System::Action<> onComplete, System::Action<> onCancel);
  void EditEnd(const std::string& text);
  void CloseEvent();
  std::string DefaultText() const;
  std::string FieldValue() const;
  void SetFieldValue(const std::string& text);
  const std::string& LastRefusal() const { return m_LastRefusal; }

 protected:
  void DoOnClickEscapeButton() override;
  void DoOnClosed() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<Tarsk::InputFieldUI> m_InputField;
  int m_CharacterLimit = NameInputRules::kCharacterLimit;
  bool m_IsTitleScene = false;
  bool m_Sending = false;
  System::Action<> m_OnComplete;
  OnNameInputDelegate m_OnConnect;
  System::Action<> m_OnCancel;
  std::string m_LastRefusal;  // the system dialog id of the last refusal

 public:
  LUMEVA_COMPONENT_DECLARE(NameInputDialog);
};

}  // namespace Lumeva

namespace Lumeva::Scenes::PlayerProfile {

class BirthdaySettingDialog : public Tarsk::DialogBase {
 public:
  // `onOk` gets month and day once confirmed.
  void Open(bool isForward, std::function<void(int month, int day)> onOk, System::Action<> onCancel);
  void StepMonth(int delta);
  void StepDay(int delta);
  // The confirmation step: its OK hands the date on. For m_NotDispConfirmButtonTime seconds
  // after the confirmation has come up its buttons are greyed out and do not react, so a double
  // tap on OK does not confirm at once.
  void Confirm();
  bool IsConfirming() const { return m_Confirming; }
  bool IsConfirmGrayedOut() const { return m_ConfirmGrayedOut; }
  int Month() const { return m_selectedMonth; }
  int Day() const { return m_selectedDay; }
  // Cancels a pending end of the grey-out.
  void DisposeNotDispConfirmButtonTime();

 protected:
  void DoOnClickEscapeButton() override;
  void DoOnClosed() override;
  void DoOnDestroy() override;

 private:
  void Show();
  void SetGrayOutButton(bool grayed);
  float m_NotDispConfirmButtonTime = 0.5f;
  Fenlow::CoroutineShell m_NotDispConfirmButtonTimer;
  bool m_ConfirmGrayedOut = false;
  Engine::Ref<Tarsk::TextMeshUI> m_MonthText, m_DayText, m_ConfirmText;
  Engine::Ref<Tarsk::ButtonEvent> m_MonthUp, m_MonthDown, m_DayUp, m_DayDown;
  Engine::Ref<Engine::SceneObject> m_ConfirmRoot;
  int m_selectedMonth = 1, m_selectedDay = 1;
  bool m_Confirming = false;
  bool m_Bound = false;
  std::function<void(int, int)> m_OnOk;
  System::Action<> m_OnCancel;

 public:
  LUMEVA_COMPONENT_DECLARE(BirthdaySettingDialog);
};

class PlayerProfileOpenSettingDialog : public Tarsk::DialogBase {
 public:
  using Send = std::function<void(const std::vector<std::int32_t>&, ProfileEdits::Done)>;
  Send SendSettings = &ProfileEdits::SendOpenSettings;

  void Init();
  void OnSelectedToggle(int index);
  void OnUnselectedToggle(int index);
  void SetAllSelectToggle();
  void SetAllCancelToggle();
  // Sends a change, then closes; nothing is sent without one. A refused change leaves it open.
  void SelectOK();
  const std::vector<bool>& States() const { return m_isOpenSettingList; }

 protected:
  void DoAwake() override;
  void DoOnClosed() override { Init(); }

 private:
  void ShowStates();
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_Switches;
  std::vector<Engine::Ref<Engine::SceneObject>> m_SwitchOn;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_Labels;
  std::vector<bool> m_isOpenSettingList;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileOpenSettingDialog);
};

}  // namespace Lumeva::Scenes::PlayerProfile
