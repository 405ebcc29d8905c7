/*
 * Runs the name, birthday and open-settings dialogs, which keep the player's choice locally and
 * hand it on through callbacks. A name passes through NameInputRules::Submit, and its outcome
 * decides whether the dialog closes. A birthday goes from the pickers through ClickOk to a
 * confirmation dialog, which either reports month and day or reopens the setting. The open
 * settings are a list of flags that is compared with the current ones on OK. Callbacks that may
 * run late hold a Ref to their dialog and test it first.
 */
#include "lumeva/profile/ProfileDialogs.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "lumeva/profile/ProfileRules.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

std::string NameInputDialog::DefaultText() const {
  return m_IsTitleScene ? Tarsk::TextMstTable::GetText("NameInput_DefaultName") : Tarsk::MngUserData::UserName();
}
std::string NameInputDialog::FieldValue() const { return m_InputField ? m_InputField->Value() : std::string(); }
void NameInputDialog::SetFieldValue(const std::string& text) {
  // The cut counts code points, not bytes, so a multi-byte character is never split.
  if (m_InputField) m_InputField->SetValue(NameInputRules::Limit(text, m_CharacterLimit));
}

void NameInputDialog::Open(bool isTitleScene, OnNameInputDelegate onConnect, System::Action<> onComplete, System::Action<> onCancel) {
  m_IsTitleScene = isTitleScene;
  m_OnConnect = std::move(onConnect);
  m_OnComplete = std::move(onComplete);
  m_OnCancel = std::move(onCancel);
  m_Sending = false;
  m_LastRefusal.clear();
  if (m_InputField) {
    m_InputField->SetRichText(false);
    // With a limit of 15 the field takes 60 bytes, which still lets in 20 three-byte characters.
    // The exact bound comes from SetFieldValue, which EditEnd calls once the text is submitted.
    m_InputField->SetCharacterLimit(m_CharacterLimit * 4);  // bytes of at most four per character
    m_InputField->SetStartingValue(std::string());
    SetFieldValue(DefaultText());
    // This handler holds a plain pointer to the dialog, which is why DoOnDestroy clears it.
    m_InputField->m_onSubmitted = System::Action<>([this] { EditEnd(FieldValue()); });
  }
  SetAppendButtonAction(0, Action([this] { CloseEvent(); }));
  Tarsk::DialogBase::Open();
}

// Tidies the text when editing ends; nothing is sent and the dialog stays open. Text of white
// space alone is replaced by the default name, and the refusal is shown.
void NameInputDialog::EditEnd(const std::string& text) {
  const std::string trimmed = NameInputRules::Trim(text);
  if (trimmed.empty()) {
    SetFieldValue(DefaultText());
    m_LastRefusal = "DeckNameChangeEmpty";
    NameInputRules::ShowRefusal(m_LastRefusal);
    return;
  }
  SetFieldValue(trimmed);
}

void NameInputDialog::CloseEvent() {
  // A second press while a check or send is under way is ignored. Every outcome clears the flag
  // again, so the player can retry after a refusal.
  if (m_Sending) return;
  m_Sending = true;
  Engine::Ref<NameInputDialog> self(this);
  NameInputRules::Submit(FieldValue(), m_OnConnect, [self](NameInputRules::Outcome outcome) {
    if (!self) return;
    self->m_Sending = false;
    switch (outcome) {
      case NameInputRules::Outcome::Accepted: self->Close(); break;
      case NameInputRules::Outcome::Empty:
        self->m_LastRefusal = "DeckNameChangeEmpty";
        self->SetFieldValue(self->DefaultText());
        NameInputRules::ShowRefusal(self->m_LastRefusal);
        break;
      case NameInputRules::Outcome::NgWord:
        self->m_LastRefusal = "DeckNameChangeNg";
        self->SetFieldValue(self->DefaultText());
        NameInputRules::ShowRefusal(self->m_LastRefusal);
        break;
      // Cancelled and Failed leave the typed name in the field and show no refusal from here,
      // unlike Empty and NgWord, which restore the default.
      default: break;  // the caller keeps the dialog open
    }
  });
}

void NameInputDialog::DoOnClickEscapeButton() {
  // The callback is taken out of its member before it runs, so it cannot run twice. It comes
  // before Close, and therefore before the completion that DoOnClosed runs.
  std::exchange(m_OnCancel, nullptr).Call();
  Close();
}
// The member is emptied before the call, so a completion that opens this dialog again can store a
// new one without it being wiped afterwards.
void NameInputDialog::DoOnClosed() { std::exchange(m_OnComplete, nullptr).Call(); }
void NameInputDialog::DoOnDestroy() {
  if (m_InputField) m_InputField->m_onSubmitted = nullptr;
  m_OnComplete = nullptr;
  m_OnConnect = nullptr;
  m_OnCancel = nullptr;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(NameInputDialog, Tarsk::DialogBase, "Lumeva.NameInputDialog", m_InputField, m_CharacterLimit);

}  // namespace Lumeva

namespace Lumeva::Scenes::PlayerProfile {

void BirthdayConfirmDialog::SetUI(std::chrono::year_month_day date) {
  // Two digits with a leading zero: March shows as 03.
  if (m_BirthDayMonth) m_BirthDayMonth->SetText(Fenlow::StringExtensions::AsFormat("{0:D2}", static_cast<int>(static_cast<unsigned>(date.month()))));
  if (m_BirthDayDay) m_BirthDayDay->SetText(Fenlow::StringExtensions::AsFormat("{0:D2}", static_cast<int>(static_cast<unsigned>(date.day()))));
}

void BirthdayConfirmDialog::SetButtonAction() {
  Engine::Ref<BirthdayConfirmDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->Close();
  }));
}

// The back key is locked together with the buttons. An escape during the wait would reopen the
// birthday setting, and the pending timer would then close it again.
void BirthdayConfirmDialog::SetGrayOutButton(bool grayed) {
  m_GrayedOut = grayed;
  for (const auto& button : {m_Ok, m_Cancel}) {
    if (!button) continue;
    button->SetGrayout(grayed);
    button->SetEnable(!grayed);
  }
  SetEscapeButtonEnable(!grayed);
}

std::string BirthdayConfirmDialog::MonthText() const {
  const auto* text = m_BirthDayMonth ? m_BirthDayMonth->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

std::string BirthdayConfirmDialog::DayText() const {
  const auto* text = m_BirthDayDay ? m_BirthDayDay->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void BirthdaySettingDialog::Open(bool isForward, std::function<void(int, int)> onOk, System::Action<> onCancel) {
  // A return from the confirmation passes false and so keeps the month and day already chosen.
  if (isForward) {
    m_selectedMonth = SELECT_MONTH;
    m_selectedDay = SELECT_DAY;
  }
  Engine::Ref<BirthdaySettingDialog> self(this);
  SetAppendButtonAction(0, Action([self] {
    if (self) self->ClickOk();
  }));
  // Takes its own copy of onCancel, so it has to be set before the parameter is moved into
  // m_OnCancel below. Any result other than Escape runs nothing here.
  OnClosedOnce = ResultAction([onCancel](Tarsk::DialogResultCode code) {
    if (code == Tarsk::DialogResultCode::Escape) onCancel.Call();
  });
  // The day length has to be known before the day picker is built, since it bounds both the
  // picker's items and the selected day.
  m_currentDayLength = DaysInMonth(m_selectedMonth);
  m_selectedDay = std::min(m_selectedDay, m_currentDayLength);
  BuildPicker(m_MonthScroll.Get(), 12, m_selectedMonth, true);
  BuildPicker(m_DayScroll.Get(), m_currentDayLength, m_selectedDay, false);
  m_OnOk = std::move(onOk);
  m_OnCancel = std::move(onCancel);
  Tarsk::DialogBase::Open();
}

std::string BirthdaySettingDialog::GetInputBirth() const {
  return Fenlow::StringExtensions::AsFormat("{0:D4}-{1:D2}-{2:D2}", TMP_YEAR, m_selectedMonth, m_selectedDay);
}

// Refreshes the existing items after a selection or length change. Item k stands for the value k,
// so the index is compared with the selection directly.
void BirthdaySettingDialog::HighlightItems(SelectAmountScroll* scroll, int maximum, int selected) {
  if (!scroll) return;
  scroll->ForEachScrollItem([&](SelectAmountScrollItem* item) {
    item->Setup(static_cast<float>(item->Index()), 0, static_cast<float>(maximum));
    item->OnFit(item->Index() == selected);
  });
}

// A picker of 1 to `maximum`: a blank item at each end, item k showing k.
void BirthdaySettingDialog::BuildPicker(SelectAmountScroll* scroll, int maximum, int start, bool isMonth) {
  if (!scroll) return;
  Engine::Ref<BirthdaySettingDialog> self(this);
  scroll->OnInitializeItem = System::Action<SelectAmountScrollItem*>([self, isMonth](SelectAmountScrollItem* item) {
    if (!self || !item) return;
    // The day length is read from the dialog when an item is initialized, not captured as
    // `maximum`, because UpdateDayPicker can change it after the picker was built.
    item->Setup(static_cast<float>(item->Index()), 0, static_cast<float>(isMonth ? 12 : self->m_currentDayLength));
    item->OnFit(item->Index() == (isMonth ? self->m_selectedMonth : self->m_selectedDay));
  });
  scroll->OnFitItem = System::Action<int>([self, isMonth](int index) {
    if (!self) return;
    if (isMonth) self->OnFitMonth(index);
    else self->OnFitDay(index);
  });
  // The two extra items are the blanks, and the position is that of the item at the head, one
  // before the selected one. For March in the month picker that means 14 items and position 2;
  // OnFitMonth(2) turns it back into 3.
  scroll->CreatePicker(this, maximum + 2, start - 1);
}

// Fits the day picker to the selected month. Going from 31 January to February gives a length of
// 29, moves the day to 29 and resizes to 31 items at position 28. Returning to January restores
// the length, but the day stays 29.
void BirthdaySettingDialog::UpdateDayPicker() {
  m_currentDayLength = DaysInMonth(m_selectedMonth);
  m_selectedDay = std::min(m_selectedDay, m_currentDayLength);
  SelectAmountScroll* scroll = m_DayScroll.Get();
  if (!scroll) return;
  Engine::Ref<SelectAmountScroll> list(scroll);
  Engine::Ref<BirthdaySettingDialog> self(this);
  scroll->ResizePicker(this, m_currentDayLength + 2, m_selectedDay - 1, Action([self, list] {
                         if (self && list) self->HighlightItems(list.Get(), self->m_currentDayLength, self->m_selectedDay);
                       }));
}

void BirthdaySettingDialog::OnFitMonth(int index) {
  // The head item is the one before the selection, hence the plus one; the clamp keeps an index
  // past either end within the months.
  m_selectedMonth = std::clamp(index + 1, 1, 12);
  HighlightItems(m_MonthScroll.Get(), 12, m_selectedMonth);
  UpdateDayPicker();
}

void BirthdaySettingDialog::OnFitDay(int index) {
  m_selectedDay = std::clamp(index + 1, 1, m_currentDayLength);
  HighlightItems(m_DayScroll.Get(), m_currentDayLength, m_selectedDay);
}

void BirthdaySettingDialog::ClickOk() {
  // While a picker moves, the stored selection is still that of its last rest, which may differ
  // from what the player sees.
  for (const auto& scroll : {m_MonthScroll, m_DayScroll})
    if (scroll && scroll->IsMoving()) return;
  const auto date = AgeBirth::ParseBirth(GetInputBirth());
  if (!date) {
    Tarsk::TextDialog::Open(this, "GemAgeError", {Action([] { Tarsk::TextDialog::Close(); })});
    return;
  }
  OpenConfirmDialog(*date, m_OnOk, m_OnCancel);
}

void BirthdaySettingDialog::OpenConfirmDialog(std::chrono::year_month_day date, std::function<void(int, int)> onOk, System::Action<> onCancel) {
  if (!m_BirthdayConfirmDialog) {
    // Made on first use and kept for later ones. It becomes a sibling of this dialog, not a child,
    // since this one closes while the confirmation stays up.
    auto* root = Engine::SceneTemplate::Load(m_BirthdayConfirmDialogTemplate)->Instantiate(transform()->parent());
    m_BirthdayConfirmDialog = root ? root->GetComponent<BirthdayConfirmDialog>() : nullptr;
  }
  auto* confirm = m_BirthdayConfirmDialog.Get();
  // Without the confirmation the date cannot be confirmed: nothing is handed on.
  if (!confirm) return Engine::Log::Error("profile: the birthday confirmation could not be made");
  confirm->SetUI(date);
  confirm->SetButtonAction();
  Engine::Ref<BirthdaySettingDialog> self(this);
  const int month = static_cast<int>(static_cast<unsigned>(date.month())), day = static_cast<int>(static_cast<unsigned>(date.day()));
  // Month and day were copied above, so OK reports the confirmed date even if this dialog is gone
  // by then; only the way back after an escape needs it alive.
  confirm->OnClosedOnce = ResultAction([self, month, day, onOk, onCancel](Tarsk::DialogResultCode code) {
    if (code != Tarsk::DialogResultCode::Escape) {
      if (onOk) onOk(month, day);
      return;
    }
    if (self) self->Open(false, onOk, onCancel);  // back to the same choice
  });
  for (const auto& button : {m_OkButton, m_CancelButton})
    if (button) button->SetEnable(false);
  confirm->Open();
  confirm->SetGrayOutButton(true);
  // An earlier wait must not fire into this confirmation and close the setting too soon.
  DisposeNotDispConfirmButtonTime();
  Engine::Ref<BirthdayConfirmDialog> shown(confirm);
  // Once the wait is over (0.5 seconds by default), the setting's buttons are enabled for its next
  // opening, the setting closes, and only then does the confirmation accept input. In this order
  // an escape there finds the setting already told to close before it opens it again.
  m_NotDispConfirmButtonTimer = Fenlow::CoroutineManager::CallWaitForSeconds(
      this, m_NotDispConfirmButtonTime, System::Action<>([self, shown] {
        if (!self) return;
        for (const auto& button : {self->m_OkButton, self->m_CancelButton})
          if (button) button->SetEnable(true);
        // Closed with the OK result behind the confirmation: the cancel callback does not run.
        self->OnClosedOnce = nullptr;
        self->SetResultCode(Tarsk::DialogResultCode::Append_0);
        self->Close();
        if (shown) shown->SetGrayOutButton(false);
      }));
}

void BirthdaySettingDialog::DisposeNotDispConfirmButtonTime() { m_NotDispConfirmButtonTimer.Dispose(); }

void BirthdaySettingDialog::DoOnDestroy() {
  DisposeNotDispConfirmButtonTime();
  m_OnOk = nullptr;
  m_OnCancel = nullptr;
}

void PlayerProfileOpenSettingDialog::DoAwake() {
  for (std::size_t i = 0; i < m_Labels.size(); ++i)
    if (m_Labels[i]) m_Labels[i]->SetText(Tarsk::TextMstTable::GetText(OpenTypeLabel(static_cast<int>(i))));
  for (std::size_t i = 0; i < m_Switches.size(); ++i)
    if (m_Switches[i])
      m_Switches[i]->SetOnClick(Tarsk::ButtonEvent::Action([this, i] {
        // The state is read at the moment of the click, so a switch toggles whatever the list
        // holds, including what the select-all and cancel-all buttons have set.
        i < m_isOpenSettingList.size() && m_isOpenSettingList[i] ? OnUnselectedToggle(static_cast<int>(i)) : OnSelectedToggle(static_cast<int>(i));
      }));
  SetAppendButtonAction(0, Action([this] { SelectOK(); }));
  SetAppendButtonAction(1, Action([this] { SetAllSelectToggle(); }));
  SetAppendButtonAction(2, Action([this] { SetAllCancelToggle(); }));
  Init();
}

// Reloads the flags from the current settings. It also runs after closing, which drops toggles
// that were not accepted.
void PlayerProfileOpenSettingDialog::Init() {
  m_isOpenSettingList = CurrentOpenFlags();
  ShowStates();
}

void PlayerProfileOpenSettingDialog::ShowStates() {
  // An indicator without a matching flag is switched off.
  for (std::size_t i = 0; i < m_SwitchOn.size(); ++i)
    if (m_SwitchOn[i]) m_SwitchOn[i]->SetActive(i < m_isOpenSettingList.size() && m_isOpenSettingList[i]);
}

void PlayerProfileOpenSettingDialog::OnSelectedToggle(int index) {
  if (index < 0 || index >= static_cast<int>(m_isOpenSettingList.size())) return;
  m_isOpenSettingList[static_cast<std::size_t>(index)] = true;
  ShowStates();
}
void PlayerProfileOpenSettingDialog::OnUnselectedToggle(int index) {
  if (index < 0 || index >= static_cast<int>(m_isOpenSettingList.size())) return;
  m_isOpenSettingList[static_cast<std::size_t>(index)] = false;
  ShowStates();
}
void PlayerProfileOpenSettingDialog::SetAllSelectToggle() {
  // Changes just the local list; sending waits for SelectOK.
  std::fill(m_isOpenSettingList.begin(), m_isOpenSettingList.end(), true);
  ShowStates();
}
void PlayerProfileOpenSettingDialog::SetAllCancelToggle() {
  std::fill(m_isOpenSettingList.begin(), m_isOpenSettingList.end(), false);
  ShowStates();
}

void PlayerProfileOpenSettingDialog::SelectOK() {
  // The flags are compared with the settings as they are now, not as they were on opening.
  // Toggling a switch on and off again therefore counts as no change.
  const OpenSettingsChange change = MakeOpenSettings(m_isOpenSettingList, CurrentOpenFlags(), Tarsk::MngUserData::IsOpenFriendRequest());
  if (!change.changed || !SendSettings) {
    Close();
    return;
  }
  Engine::Ref<PlayerProfileOpenSettingDialog> self(this);
  SendSettings(change.settings, [self](bool accepted) {
    // The answer may arrive after the player has closed or left the dialog, so both its existence
    // and its open state are tested. A refusal keeps the toggles as they are for another try.
    if (self && accepted && self->IsOpened()) self->Close();
  });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(BirthdayConfirmDialog, Tarsk::DialogBase, "Lumeva.Scenes.PlayerProfile.BirthdayConfirmDialog", m_BirthDayMonth,
                                m_BirthDayDay, m_Ok, m_Cancel);
LUMEVA_DERIVED_COMPONENT_DEFINE(BirthdaySettingDialog, Tarsk::DialogBase, "Lumeva.Scenes.PlayerProfile.BirthdaySettingDialog", m_MonthScroll,
                                m_DayScroll, m_OkButton, m_CancelButton, m_BirthdayConfirmDialogTemplate, m_NotDispConfirmButtonTime);
LUMEVA_DERIVED_COMPONENT_DEFINE(PlayerProfileOpenSettingDialog, Tarsk::DialogBase,
                                "Lumeva.Scenes.PlayerProfile.PlayerProfileOpenSettingDialog", m_Switches, m_SwitchOn, m_Labels);

}  // namespace Lumeva::Scenes::PlayerProfile
