#pragma once
// The own profile's dialogs: the name input (trimmed, bounded, the NG check, closed only when
// the caller's send step reports success), the birthday setting (month and day of the year
// 2000 on two pickers, confirmed on a second dialog before it is handed on) and the open settings (six switches sent as profile
// types when one differs from its flag).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "lumeva/profile/NameInput.h"
#include "lumeva/profile/ProfileEdits.h"
#include "lumeva/shop/purchase/AgeConfirmDialog.h"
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

// The confirmation of a birthday: month and day, its first appended button closes it.
class BirthdayConfirmDialog : public Tarsk::DialogBase {
 public:
  void SetUI(std::chrono::year_month_day date);
  void SetButtonAction();
  // Greys out both buttons and disables them (and the back key), or the reverse.
  void SetGrayOutButton(bool grayed);
  bool IsGrayedOut() const { return m_GrayedOut; }
  std::string MonthText() const;
  std::string DayText() const;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_BirthDayMonth, m_BirthDayDay;
  Engine::Ref<Tarsk::ButtonEvent> m_Ok, m_Cancel;
  bool m_GrayedOut = false;

 public:
  LUMEVA_COMPONENT_DECLARE(BirthdayConfirmDialog);
};

// Month and day on two snapping pickers (of the year 2000, so February has 29 days), confirmed
// on a second dialog before they are handed on.
class BirthdaySettingDialog : public Tarsk::DialogBase {
 public:
  static constexpr int TMP_YEAR = 2000;
  static constexpr int SELECT_MONTH = 1, SELECT_DAY = 1;

  // `onOk` gets month and day once confirmed; `onCancel` runs when the setting is escaped. A
  // forward opening starts on 1 January, else on the last selection.
  void Open(bool isForward, std::function<void(int month, int day)> onOk, System::Action<> onCancel);
  // The selection as "yyyy-MM-dd" of the year 2000.
  std::string GetInputBirth() const;
  // The OK button: ignored while a picker moves; a selection that is no date opens "GemAgeError".
  void ClickOk();
  // A picker came to rest with item `index` at its head.
  void OnFitMonth(int index);
  void OnFitDay(int index);
  // The confirmation of `date`: its buttons stay greyed out for m_NotDispConfirmButtonTime
  // seconds, then the setting closes behind it; OK hands the date on, escape opens the setting again.
  void OpenConfirmDialog(std::chrono::year_month_day date, std::function<void(int, int)> onOk, System::Action<> onCancel);
  // Cancels a pending end of the grey-out.
  void DisposeNotDispConfirmButtonTime();
  int Month() const { return m_selectedMonth; }
  int Day() const { return m_selectedDay; }
  int CurrentDayLength() const { return m_currentDayLength; }
  SelectAmountScroll* MonthScroll() const { return m_MonthScroll.Get(); }
  SelectAmountScroll* DayScroll() const { return m_DayScroll.Get(); }
  BirthdayConfirmDialog* Confirmation() const { return m_BirthdayConfirmDialog.Get(); }

 protected:
  void DoOnDestroy() override;

 private:
  void BuildPicker(SelectAmountScroll* scroll, int maximum, int start, bool isMonth);
  void HighlightItems(SelectAmountScroll* scroll, int maximum, int selected);
  void UpdateDayPicker();

  float m_NotDispConfirmButtonTime = 0.5f;
  Fenlow::CoroutineShell m_NotDispConfirmButtonTimer;
  Engine::Ref<SelectAmountScroll> m_MonthScroll, m_DayScroll;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton, m_CancelButton;
  std::string m_BirthdayConfirmDialogTemplate = "UI/Profile/BirthdayConfirmDialog";
  Engine::Ref<BirthdayConfirmDialog> m_BirthdayConfirmDialog;
  int m_selectedMonth = SELECT_MONTH, m_selectedDay = SELECT_DAY;
  int m_currentDayLength = 31;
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
