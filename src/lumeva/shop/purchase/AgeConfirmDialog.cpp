/*
 * Lets the player enter a birthday on three scrolling pickers, checks it and asks for a second
 * confirmation before handing the date to the caller. Open stores the callbacks and builds the
 * pickers; a settled picker writes its value into the selected year, month or day, and a new year
 * or month also resizes the day list. The OK button validates that selection and shows the
 * confirmation dialog, with the buttons of both dialogs locked until a timer closes the entry
 * dialog. Confirming then reports the date, while Escape there reopens the entry with the
 * selection it still holds.
 */
#include "lumeva/shop/purchase/AgeConfirmDialog.h"

#include <algorithm>
#include <cstdio>

#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

// ---- the date ----

int AgeBirth::DaysInMonth(int year, int month) {
  using namespace std::chrono;
  // The calendar resolves leap years: February gives 29 for 2024 and 28 for 2023. The month must
  // be 1 to 12, since the day of an invalid month is unspecified.
  const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// The zero padding matters: ParseBirth accepts only this width, and the confirmation dialog cuts
// the year, month and day out at positions 0, 5 and 8.
std::string AgeBirth::BirthFormat(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<std::chrono::year_month_day> AgeBirth::ParseBirth(const std::string& text) {
  // Exactly "yyyy-MM-dd": ten characters, digits but at the two dashes.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  // The loop above has left only digits in these three parts, so std::stoi cannot throw here.
  const int y = std::stoi(text.substr(0, 4)), m = std::stoi(text.substr(5, 2)), d = std::stoi(text.substr(8, 2));
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // Digits alone do not make a date: 2023-02-29 and 2024-13-01 pass the checks above and are
  // refused here.
  if (!date.ok()) return std::nullopt;
  return date;
}

// Adds the plausibility limits to the format check: the year must be 1801 or later and the date no
// later than today. A birthday of today is accepted.
std::optional<std::chrono::year_month_day> AgeBirth::AcceptedBirth(const std::string& text,
                                                                   std::chrono::year_month_day today) {
  const auto date = ParseBirth(text);
  if (!date || static_cast<int>(date->year()) <= 1800) return std::nullopt;
  // The pickers limit only the year, so a later month or day of the current year can be selected
  // and has to be caught here.
  if (std::chrono::sys_days{*date} > std::chrono::sys_days{today}) return std::nullopt;
  return date;
}

std::chrono::year_month_day AgeBirth::Today() {
  const auto now = Fenlow::GameTime::Now();
  return {std::chrono::year{now.Year()}, std::chrono::month{static_cast<unsigned>(now.Month())},
          std::chrono::day{static_cast<unsigned>(now.Day())}};
}

// ---- picker item ----

void SelectAmountScrollItem::Setup(float value, float lower, float upper) {
  // Stored before OnFit runs, because OnFit builds the label from m_num.
  m_num = value;
  // The lower bound is exclusive and the upper inclusive, which blanks the padding items at both
  // ends: for months (0, 12), values 0 and 13 stay hidden. The underline also skips the last
  // value, 12.
  const bool shown = lower < value && value <= upper;
  if (m_AmountText) {
    m_AmountText->sceneObject()->SetActive(shown);
    OnFit(m_Fitted);
  }
  if (m_UnderLine) m_UnderLine->SetActive(lower < value && value <= upper - 1);
}

void SelectAmountScrollItem::OnFit(bool fitted) {
  m_Fitted = fitted;
  if (!m_AmountText) return;
  // The size is read once, before the first enlargement. Reading it again from a fitted item would
  // multiply the 1.4 each time: 40, 56, 78.4 and so on.
  auto* text = m_AmountText->GetComponent<Engine::Text>();
  // Each picker keeps its own template's size: pickers of several sizes may be open at once.
  if (text && m_BaseFontSize <= 0) m_BaseFontSize = text->fontSize();
  const float base = m_BaseFontSize > 0 ? m_BaseFontSize : 40.0f;
  m_AmountText->SetFontSize(fitted ? base * 1.4f : base);
  const int number = static_cast<int>(m_num);
  m_AmountText->SetText(Tarsk::TextMstTable::GetText(fitted ? "Common_PinkText" : "Common_BlackText", number));
}

// `first` is the zero-based position of the value, not the item index. Item 0 is the blank at the
// top, so the item to highlight is first + 1: for March, first is 2 and the item is 3.
void SelectAmountScroll::CreatePicker(Engine::Behaviour* owner, int count, int first) {
  Engine::Ref<SelectAmountScroll> list(this);
  Create(count, first, System::Action<>([list, first] {
           if (auto* item = list ? list->FetchItem(first + 1) : nullptr) item->OnFit(true);
         }),
         true);
  // The position is set once more after a short delay. The list is held by a reference that is
  // tested first, as the picker may be gone by then.
  Fenlow::CoroutineManager::CallWaitForSeconds(owner, 0.15f, System::Action<>([list, first] {
                                                  if (list) list->SetIndexPosition(first);
                                                }));
}

// `first` must already fit the new count, as the position is set before the count changes. The
// refit waits one frame, so it works on the items after they have been initialized again.
void SelectAmountScroll::ResizePicker(Engine::Behaviour* owner, int count, int first, System::Action<> refit) {
  SetIndexPosition(first);
  SetDataCount(count);
  InitializeScrollItem();
  Fenlow::CoroutineManager::CallWaitForOneFrame(owner, std::move(refit));
}

}  // namespace Lumeva

namespace Tarsk::UI {

// ---- the second confirmation ----

void AgeSelectedConfirmDialog::SetUI(std::chrono::year_month_day date) {
  const auto set = [](const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  set(m_Title, Tarsk::TextMstTable::GetText("GemShop_AgeSelectedTitle"));
  set(m_ContentsText, Tarsk::TextMstTable::GetText("GemShop_AgeSelectedContents"));
  set(m_ComfirmText, Tarsk::TextMstTable::GetText("GemShop_AgeSelectedConfirm"));
  const std::string birth = Lumeva::AgeBirth::BirthFormat(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                                          static_cast<int>(static_cast<unsigned>(date.day())));
  set(m_BirthDayYear, birth.substr(0, 4));
  set(m_BirthDayMonth, birth.substr(5, 2));
  set(m_BirthDayDay, birth.substr(8, 2));
}

void AgeSelectedConfirmDialog::SetButtonAction() {
  Engine::Ref<AgeSelectedConfirmDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->Close();
  }));
}

// Locks or unlocks both buttons and the escape key together, so that no way of answering stays
// open while the dialog is grayed out.
void AgeSelectedConfirmDialog::SetGrayOutButton(bool grayout) {
  m_GrayedOut = grayout;
  for (const auto& button : {m_Ok, m_Cancel}) {
    if (!button) continue;
    button->SetGrayout(grayout);
    button->SetEnable(!grayout);
  }
  SetEscapeButtonEnable(!grayout);
}

}  // namespace Tarsk::UI

namespace Lumeva {

// ---- the birthday entry ----

void AgeConfirmDialog::Open(OnDate onOk, System::Action<> onCancel) {
  m_OnOk = onOk;
  m_OnCancel = onCancel;
  Engine::Ref<AgeConfirmDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->ClickOk();
  }));
  // Only Escape reports a cancel. Closing with another result code leaves the cancel callback
  // alone.
  OnClosedOnce = ResultAction([onCancel](Tarsk::DialogResultCode code) {
    if (code == Tarsk::DialogResultCode::Escape) onCancel.Call();
  });
  const auto set = [](const Engine::Ref<Tarsk::TextMeshUI>& label, const char* id) {
    if (label) label->SetText(Tarsk::TextMstTable::GetText(id));
  };
  set(m_OkButtonText, "Button_Ok");
  set(m_CancelButtonText, "Button_Cancel");
  set(m_TitleText, "GemShop_AgeConfirm");
  set(m_MessageText, "GemShop_AgeMessage");
  set(m_NoteText, "GemShop_AgeNote");
  const int thisYear = static_cast<int>(AgeBirth::Today().year());
  // The selection lives in the members and is not reset, which is how a reopened dialog shows the
  // earlier choice. The year is clamped because its upper limit depends on the current date.
  m_selectedYear = std::clamp(m_selectedYear, AgeBirth::START_YEAR, thisYear);
  BuildPicker(m_YearScroll.Get(), AgeBirth::START_YEAR, thisYear, m_selectedYear, true);
  BuildPicker(m_MonthScroll.Get(), 1, 12, m_selectedMonth, false);
  // Built after the year has been clamped, since the number of days follows from the selected year
  // and month.
  BuildDayPicker();
  DialogBase::Open();
}

std::string AgeConfirmDialog::GetInputBirth() const {
  return AgeBirth::BirthFormat(m_selectedYear, m_selectedMonth, m_selectedDay);
}

void AgeConfirmDialog::SetupItems(SelectAmountScroll* scroll, int minimum, bool isYear) {
  if (!scroll) return;
  const int selected = isYear ? m_selectedYear : m_selectedMonth;
  // Undoes the count given in BuildPicker, which is the number of values plus two blanks: 14 month
  // items give 1 + 14 - 3 = 12.
  const int maximum = minimum + scroll->DataCount() - 3;
  scroll->ForEachScrollItem([&](SelectAmountScrollItem* item) {
    const int value = minimum + item->Index() - 1;
    item->Setup(static_cast<float>(value), static_cast<float>(minimum - 1), static_cast<float>(maximum));
    // Setup redraws the item with its previous fitted state, so the highlight has to be decided
    // again after it.
    item->OnFit(value == selected);
  });
}

void AgeConfirmDialog::BuildPicker(SelectAmountScroll* scroll, int minimum, int maximum, int start, bool isYear) {
  if (!scroll) return;
  Engine::Ref<AgeConfirmDialog> self(this);
  // The limits are captured by value and stay fixed until the next build, while the selection is
  // read through self whenever an item is initialized, so scrolled-in items follow the current
  // choice.
  scroll->OnInitializeItem = System::Action<SelectAmountScrollItem*>([self, minimum, maximum, isYear](SelectAmountScrollItem* item) {
    if (!self || !item) return;
    const int value = minimum + item->Index() - 1;
    item->Setup(static_cast<float>(value), static_cast<float>(minimum - 1), static_cast<float>(maximum));
    item->OnFit(value == (isYear ? self->m_selectedYear : self->m_selectedMonth));
  });
  scroll->OnFitItem = System::Action<int>([self, isYear](int index) {
    if (!self) return;
    if (isYear)
      self->OnFitYear(index);
    else
      self->OnFitMonth(index);
  });
  // Two more items than values, one blank at each end, let the first and last value reach the
  // middle: months 1 to 12 need 12 - 1 + 3 = 14 items.
  scroll->CreatePicker(this, maximum - minimum + 3, start - minimum);
}

// Days start at 1, so the item index is the day itself: a month of 31 days has 33 items, with 0
// and 32 blank. The day is lowered to the month's length even when there is no scroll.
void AgeConfirmDialog::BuildDayPicker() {
  SelectAmountScroll* scroll = m_DayScroll.Get();
  m_currentDayLength = AgeBirth::DaysInMonth(m_selectedYear, m_selectedMonth);
  m_selectedDay = std::min(m_selectedDay, m_currentDayLength);
  if (!scroll) return;
  Engine::Ref<AgeConfirmDialog> self(this);
  scroll->OnInitializeItem = System::Action<SelectAmountScrollItem*>([self](SelectAmountScrollItem* item) {
    if (!self || !item) return;
    // The length is read from the member at call time, so this callback stays right after
    // UpdateDayPicker changes it and need not be set again.
    item->Setup(static_cast<float>(item->Index()), 0, static_cast<float>(self->m_currentDayLength));
    item->OnFit(item->Index() == self->m_selectedDay);
  });
  scroll->OnFitItem = System::Action<int>([self](int index) {
    if (self) self->OnFitDay(index);
  });
  scroll->CreatePicker(this, m_currentDayLength + 2, std::min(m_selectedDay, m_currentDayLength) - 1);
}

void AgeConfirmDialog::UpdateDayPicker() {
  m_currentDayLength = AgeBirth::DaysInMonth(m_selectedYear, m_selectedMonth);
  // A day lost to a shorter month does not come back: 31 January becomes 28 or 29 on February, and
  // stays so when March is chosen.
  m_selectedDay = std::min(m_selectedDay, m_currentDayLength);
  SelectAmountScroll* scroll = m_DayScroll.Get();
  if (!scroll) return;
  Engine::Ref<SelectAmountScroll> list(scroll);
  Engine::Ref<AgeConfirmDialog> self(this);
  scroll->ResizePicker(this, m_currentDayLength + 2, m_selectedDay - 1, Action([self, list] {
                         if (!self || !list) return;
                         list->ForEachScrollItem([&](SelectAmountScrollItem* item) { item->OnFit(item->Index() == self->m_selectedDay); });
                       }));
}

void AgeConfirmDialog::PlaySwitch() {
  Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::MusicSelectScene::Se::MusicSwitch));
}

void AgeConfirmDialog::OnFitYear(int index) {
  const int thisYear = static_cast<int>(AgeBirth::Today().year());
  // Here the index is the zero-based position, so 0 means START_YEAR. The clamp keeps the year in
  // range whatever index the scroll reports.
  m_selectedYear = std::clamp(index + AgeBirth::START_YEAR, AgeBirth::START_YEAR, thisYear);
  PlaySwitch();
  SetupItems(m_YearScroll.Get(), AgeBirth::START_YEAR, true);
  // A change of year can change the length of February, so the day list follows the year as well
  // as the month.
  UpdateDayPicker();
}

void AgeConfirmDialog::OnFitMonth(int index) {
  m_selectedMonth = std::clamp(index + 1, 1, 12);
  PlaySwitch();
  SetupItems(m_MonthScroll.Get(), 1, false);
  UpdateDayPicker();
}

void AgeConfirmDialog::OnFitDay(int index) {
  // The upper limit is the current month's length, which the year and month handlers keep up to
  // date. No other picker depends on the day, so only this list is refreshed.
  m_selectedDay = std::clamp(index + 1, 1, m_currentDayLength);
  if (m_DayScroll)
    m_DayScroll->ForEachScrollItem([&](SelectAmountScrollItem* item) {
      item->Setup(static_cast<float>(item->Index()), 0, static_cast<float>(m_currentDayLength));
      item->OnFit(item->Index() == m_selectedDay);
    });
  PlaySwitch();
}

void AgeConfirmDialog::ClickOk() {
  // The selection changes only when a picker settles. While one is still moving, the members hold
  // the old value, so the press is ignored.
  for (const auto& scroll : {m_YearScroll, m_MonthScroll, m_DayScroll})
    if (scroll && scroll->IsMoving()) return;
  const auto date = AgeBirth::AcceptedBirth(GetInputBirth(), AgeBirth::Today());
  if (!date) {
    // The entry dialog stays open with its selection, so the player can correct the date after
    // closing the error.
    Tarsk::TextDialog::Open(this, "GemAgeError", {Action([] { Tarsk::TextDialog::Close(); })});
    return;
  }
  RunConfirmation(*date);
}

void AgeConfirmDialog::RunConfirmation(std::chrono::year_month_day date) {
  // The confirmation dialog is created on first use beside this one, under the same parent, and
  // reused for later attempts.
  if (!m_AgeSelectedConfirmDialog) {
    auto* root = Engine::SceneTemplate::Load(m_AgeSelectedConfirmDialogTemplate)->Instantiate(transform()->parent());
    m_AgeSelectedConfirmDialog = root ? root->GetComponent<Tarsk::UI::AgeSelectedConfirmDialog>() : nullptr;
  }
  auto* confirm = m_AgeSelectedConfirmDialog.Get();
  if (!confirm) {
    // Without the confirmation the date cannot be confirmed: nothing is reported.
    return;
  }
  confirm->SetUI(date);
  confirm->SetButtonAction();
  Engine::Ref<AgeConfirmDialog> self(this);
  // Copies go into the close handler because DoOnDestroy clears the members: the date can still be
  // reported after the entry dialog has been destroyed.
  const OnDate onOk = m_OnOk;
  const System::Action<> onCancel = m_OnCancel;
  // Any result other than Escape counts as a confirmation.
  confirm->OnClosedOnce = ResultAction([self, date, onOk, onCancel](Tarsk::DialogResultCode code) {
    if (code != Tarsk::DialogResultCode::Escape) {
      onOk.Call(date);
      return;
    }
    if (self) self->Open(onOk, onCancel);  // back to the same choice
  });
  // The entry dialog is still open behind the confirmation until the timer fires, so its buttons
  // are locked against a second press.
  for (const auto& button : {m_OkButton, m_CancelButton})
    if (button) button->SetEnable(false);
  confirm->Open();
  // Each confirmation takes a new number and the timer keeps its own. A timer from an earlier
  // attempt finds a different number and does nothing.
  const int generation = ++m_TimerGeneration;
  confirm->SetGrayOutButton(true);
  Engine::Ref<Tarsk::UI::AgeSelectedConfirmDialog> shown(confirm);
  Fenlow::CoroutineManager::CallWaitForSeconds(this, m_NotDispConfirmButtonTime, Action([self, shown, generation] {
                                                  if (!self || self->m_TimerGeneration != generation) return;
                                                  // Enabled again before closing, because the same
                                                  // dialog and buttons are used when the player goes
                                                  // back.
                                                  for (const auto& button : {self->m_OkButton, self->m_CancelButton})
                                                    if (button) button->SetEnable(true);
                                                  // Closed with the OK result: the cancel callback does not run.
                                                  self->OnClosedOnce = nullptr;
                                                  self->SetResultCode(Tarsk::DialogResultCode::Append_0);
                                                  self->Close();
                                                  // Unlocked only after the entry dialog was told to
                                                  // close, so an Escape that reopens it cannot come
                                                  // earlier.
                                                  if (shown) shown->SetGrayOutButton(false);
                                                }));
}

// Dropping the callbacks also releases whatever they captured.
void AgeConfirmDialog::DoOnDestroy() {
  ++m_TimerGeneration;  // a pending timer does nothing
  m_OnOk = nullptr;
  m_OnCancel = nullptr;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(SelectAmountScrollItem, Tarsk::ScrollItemBase, "Lumeva.SelectAmountScrollItem", m_AmountText,
                                m_UnderLine);
LUMEVA_DERIVED_COMPONENT_DEFINE(SelectAmountScroll, Tarsk::ScrollBase<SelectAmountScrollItem>, "Lumeva.SelectAmountScroll");
// The selected date, the callbacks, the cached confirmation dialog and the timer generation are
// runtime state and are not listed.
LUMEVA_DERIVED_COMPONENT_DEFINE(AgeConfirmDialog, Tarsk::DialogBase, "Lumeva.AgeConfirmDialog", m_OkButtonText,
                                m_CancelButtonText, m_TitleText, m_MessageText, m_NoteText, m_NotDispConfirmButtonTime,
                                m_YearScroll, m_MonthScroll, m_DayScroll, m_AgeSelectedConfirmDialogTemplate, m_OkButton,
                                m_CancelButton);

}  // namespace Lumeva

namespace Tarsk::UI {
LUMEVA_DERIVED_COMPONENT_DEFINE(AgeSelectedConfirmDialog, Tarsk::DialogBase, "Tarsk.UI.AgeSelectedConfirmDialog", m_Title,
                                m_ContentsText, m_ComfirmText, m_BirthDayYear, m_BirthDayMonth, m_BirthDayDay, m_Ok, m_Cancel);
}  // namespace Tarsk::UI
