#pragma once
// The birthday entry before the first paid purchase: three snapping number pickers (year,
// month, day), a check that the date is not after today, and a second confirmation whose
// buttons stay inactive for a moment before the date is reported.

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

namespace AgeBirth {
constexpr int START_YEAR = 1900;
constexpr int SELECT_YEAR = 2000;
constexpr int SELECT_MONTH = 1;
constexpr int SELECT_DAY = 1;
// The day before the first of the following month (28 to 31).
int DaysInMonth(int year, int month);
// "{0:D4}-{1:D2}-{2:D2}".
std::string BirthFormat(int year, int month, int day);
// The text read back exactly as "yyyy-MM-dd", none when it is no date.
std::optional<std::chrono::year_month_day> ParseBirth(const std::string& text);
// The text read back exactly as "yyyy-MM-dd"; accepted when its year is above 1800 and it is
// not later than `today`.
std::optional<std::chrono::year_month_day> AcceptedBirth(const std::string& text, std::chrono::year_month_day today);
std::chrono::year_month_day Today();
}  // namespace AgeBirth

// One number of a picker; the fillers at both ends show nothing.
class SelectAmountScrollItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(float value, float lower, float upper);
  void OnFit(bool fitted);
  float Number() const { return m_num; }
  Tarsk::TextMeshUI* AmountText() const { return m_AmountText.Get(); }
  bool IsFitted() const { return m_Fitted; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_AmountText;
  Engine::Ref<Engine::SceneObject> m_UnderLine;
  float m_num = 0;
  bool m_Fitted = false;
  float m_BaseFontSize = 0;  // the text's size before the first fit

 public:
  LUMEVA_COMPONENT_DECLARE(SelectAmountScrollItem);
};

class SelectAmountScroll : public Tarsk::ScrollBase<SelectAmountScrollItem> {
 public:
  bool IsMoving() { return IsScrolling() || !IsFitDone; }
  // Makes `count` items (the two blanks included) resting on data index `first`: its item is
  // highlighted at once and the picker moves to it 0.15 seconds later, while `owner` lives.
  void CreatePicker(Engine::Behaviour* owner, int count, int first);
  // The item count becomes `count`, resting on `first`; `refit` runs a frame later.
  void ResizePicker(Engine::Behaviour* owner, int count, int first, System::Action<> refit);
  LUMEVA_COMPONENT_DECLARE(SelectAmountScroll);
};

}  // namespace Lumeva

namespace Tarsk::UI {

class AgeSelectedConfirmDialog : public Tarsk::DialogBase {
 public:
  void SetUI(std::chrono::year_month_day date);
  // Its first appended button closes it.
  void SetButtonAction();
  void SetGrayOutButton(bool grayout);
  bool IsGrayedOut() const { return m_GrayedOut; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_Title, m_ContentsText, m_ComfirmText, m_BirthDayYear, m_BirthDayMonth, m_BirthDayDay;
  Engine::Ref<Tarsk::ButtonEvent> m_Ok, m_Cancel;
  bool m_GrayedOut = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AgeSelectedConfirmDialog);
};

}  // namespace Tarsk::UI

namespace Lumeva {

class AgeConfirmDialog : public Tarsk::DialogBase {
 public:
  using OnDate = System::Action<std::chrono::year_month_day>;

  // OK (after the confirmation) reports the date; closing with escape or back calls onCancel.
  void Open(OnDate onOk, System::Action<> onCancel);
  std::string GetInputBirth() const;
  // The OK button: ignored while a picker moves; a date after today opens "GemAgeError".
  void ClickOk();
  // A picker snapped with index i at its head.
  void OnFitYear(int index);
  void OnFitMonth(int index);
  void OnFitDay(int index);

  int SelectedYear() const { return m_selectedYear; }
  int SelectedMonth() const { return m_selectedMonth; }
  int SelectedDay() const { return m_selectedDay; }
  int CurrentDayLength() const { return m_currentDayLength; }
  SelectAmountScroll* YearScroll() const { return m_YearScroll.Get(); }
  SelectAmountScroll* MonthScroll() const { return m_MonthScroll.Get(); }
  SelectAmountScroll* DayScroll() const { return m_DayScroll.Get(); }
  Tarsk::UI::AgeSelectedConfirmDialog* Confirmation() const { return m_AgeSelectedConfirmDialog.Get(); }

 protected:
  void DoOnDestroy() override;

 private:
  void BuildPicker(SelectAmountScroll* scroll, int minimum, int maximum, int start, bool isYear);
  void SetupItems(SelectAmountScroll* scroll, int minimum, bool isYear);
  void BuildDayPicker();
  void UpdateDayPicker();
  void RunConfirmation(std::chrono::year_month_day date);
  void PlaySwitch();

  Engine::Ref<Tarsk::TextMeshUI> m_OkButtonText, m_CancelButtonText, m_TitleText, m_MessageText, m_NoteText;
  float m_NotDispConfirmButtonTime = 2.0f;
  Engine::Ref<SelectAmountScroll> m_YearScroll, m_MonthScroll, m_DayScroll;
  std::string m_AgeSelectedConfirmDialogTemplate = "shopbuy/AgeSelectedConfirmDialog";
  Engine::Ref<Tarsk::UI::AgeSelectedConfirmDialog> m_AgeSelectedConfirmDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton, m_CancelButton;
  int m_TimerGeneration = 0;
  int m_selectedYear = AgeBirth::SELECT_YEAR, m_selectedMonth = AgeBirth::SELECT_MONTH, m_selectedDay = AgeBirth::SELECT_DAY;
  int m_currentDayLength = 31;
  OnDate m_OnOk;
  System::Action<> m_OnCancel;

 public:
  LUMEVA_COMPONENT_DECLARE(AgeConfirmDialog);
};

}  // namespace Lumeva
