#include "lumeva/profile/ProfileDialogs.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "lumeva/profile/ProfileRules.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

std::string NameInputDialog::DefaultText() const {
  return m_IsTitleScene ? Tarsk::TextMstTable::GetText("NameInput_DefaultName") : Tarsk::MngUserData::UserName();
}
std::string NameInputDialog::FieldValue() const { return m_InputField ? m_InputField->Value() : std::string(); }
void NameInputDialog::SetFieldValue(const std::string& text) {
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
    m_InputField->SetCharacterLimit(m_CharacterLimit * 4);  // bytes of at most four per character
    m_InputField->SetStartingValue(std::string());
    SetFieldValue(DefaultText());
    m_InputField->m_onSubmitted = System::Action<>([this] { EditEnd(FieldValue()); });
  }
  SetAppendButtonAction(0, Action([this] { CloseEvent(); }));
  Tarsk::DialogBase::Open();
}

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
      default: break;  // the caller keeps the dialog open
    }
  });
}

void NameInputDialog::DoOnClickEscapeButton() {
  std::exchange(m_OnCancel, nullptr).Call();
  Close();
}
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

void BirthdaySettingDialog::Open(bool isForward, std::function<void(int, int)> onOk, System::Action<> onCancel) {
  if (isForward) m_selectedMonth = m_selectedDay = 1;
  m_OnOk = std::move(onOk);
  m_OnCancel = std::move(onCancel);
  m_Confirming = false;
  DisposeNotDispConfirmButtonTime();
  SetGrayOutButton(false);
  if (!m_Bound) {
    m_Bound = true;
    if (m_MonthUp) m_MonthUp->SetOnClick(Tarsk::ButtonEvent::Action([this] { StepMonth(1); }));
    if (m_MonthDown) m_MonthDown->SetOnClick(Tarsk::ButtonEvent::Action([this] { StepMonth(-1); }));
    if (m_DayUp) m_DayUp->SetOnClick(Tarsk::ButtonEvent::Action([this] { StepDay(1); }));
    if (m_DayDown) m_DayDown->SetOnClick(Tarsk::ButtonEvent::Action([this] { StepDay(-1); }));
  }
  SetAppendButtonAction(0, Action([this] { Confirm(); }));
  Show();
  Tarsk::DialogBase::Open();
}

void BirthdaySettingDialog::StepMonth(int delta) {
  if (m_Confirming) return;
  m_selectedMonth = (m_selectedMonth - 1 + delta + 12) % 12 + 1;
  m_selectedDay = std::min(m_selectedDay, DaysInMonth(m_selectedMonth));
  Show();
}

void BirthdaySettingDialog::StepDay(int delta) {
  if (m_Confirming) return;
  const int days = DaysInMonth(m_selectedMonth);
  m_selectedDay = (m_selectedDay - 1 + delta + days) % days + 1;
  Show();
}

void BirthdaySettingDialog::Confirm() {
  if (!m_Confirming) {
    m_Confirming = true;
    Show();
    DisposeNotDispConfirmButtonTime();
    SetGrayOutButton(true);
    Engine::Ref<BirthdaySettingDialog> self(this);
    m_NotDispConfirmButtonTimer = Fenlow::CoroutineManager::CallWaitForSeconds(
        this, m_NotDispConfirmButtonTime, System::Action<>([self] {
          if (self) self->SetGrayOutButton(false);
        }));
    return;
  }
  if (m_ConfirmGrayedOut) return;
  m_Confirming = false;
  const int month = m_selectedMonth, day = m_selectedDay;
  auto onOk = m_OnOk;
  Close();
  if (onOk) onOk(month, day);
}

void BirthdaySettingDialog::DoOnClickEscapeButton() {
  if (m_Confirming) {  // back to the pickers, the selection kept
    if (m_ConfirmGrayedOut) return;
    m_Confirming = false;
    Show();
    return;
  }
  std::exchange(m_OnCancel, nullptr).Call();
  Close();
}

void BirthdaySettingDialog::DisposeNotDispConfirmButtonTime() { m_NotDispConfirmButtonTimer.Dispose(); }

void BirthdaySettingDialog::SetGrayOutButton(bool grayed) {
  m_ConfirmGrayedOut = grayed;
  if (AppendButtonCount() > 0) {
    SetAppendButtonGrayout(0, grayed);
    SetAppendButtonEnable(0, !grayed);
  }
  SetEscapeButtonGrayout(grayed);
  SetEscapeButtonEnable(!grayed);
}

void BirthdaySettingDialog::DoOnClosed() {
  DisposeNotDispConfirmButtonTime();
  SetGrayOutButton(false);
}

void BirthdaySettingDialog::DoOnDestroy() { DisposeNotDispConfirmButtonTime(); }

void BirthdaySettingDialog::Show() {
  if (m_MonthText) m_MonthText->SetText(Fenlow::StringExtensions::AsFormat("{0:D2}", m_selectedMonth));
  if (m_DayText) m_DayText->SetText(Fenlow::StringExtensions::AsFormat("{0:D2}", m_selectedDay));
  if (m_ConfirmRoot) m_ConfirmRoot->SetActive(m_Confirming);
  if (m_ConfirmText) m_ConfirmText->SetText(Fenlow::StringExtensions::AsFormat("{0:D2}/{1:D2}", m_selectedMonth, m_selectedDay));
}

void PlayerProfileOpenSettingDialog::DoAwake() {
  for (std::size_t i = 0; i < m_Labels.size(); ++i)
    if (m_Labels[i]) m_Labels[i]->SetText(Tarsk::TextMstTable::GetText(OpenTypeLabel(static_cast<int>(i))));
  for (std::size_t i = 0; i < m_Switches.size(); ++i)
    if (m_Switches[i])
      m_Switches[i]->SetOnClick(Tarsk::ButtonEvent::Action([this, i] {
        i < m_isOpenSettingList.size() && m_isOpenSettingList[i] ? OnUnselectedToggle(static_cast<int>(i)) : OnSelectedToggle(static_cast<int>(i));
      }));
  SetAppendButtonAction(0, Action([this] { SelectOK(); }));
  SetAppendButtonAction(1, Action([this] { SetAllSelectToggle(); }));
  SetAppendButtonAction(2, Action([this] { SetAllCancelToggle(); }));
  Init();
}

void PlayerProfileOpenSettingDialog::Init() {
  m_isOpenSettingList = CurrentOpenFlags();
  ShowStates();
}

void PlayerProfileOpenSettingDialog::ShowStates() {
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
  std::fill(m_isOpenSettingList.begin(), m_isOpenSettingList.end(), true);
  ShowStates();
}
void PlayerProfileOpenSettingDialog::SetAllCancelToggle() {
  std::fill(m_isOpenSettingList.begin(), m_isOpenSettingList.end(), false);
  ShowStates();
}

void PlayerProfileOpenSettingDialog::SelectOK() {
  const OpenSettingsChange change = MakeOpenSettings(m_isOpenSettingList, CurrentOpenFlags(), Tarsk::MngUserData::IsOpenFriendRequest());
  if (!change.changed || !SendSettings) {
    Close();
    return;
  }
  Engine::Ref<PlayerProfileOpenSettingDialog> self(this);
  SendSettings(change.settings, [self](bool accepted) {
    if (self && accepted && self->IsOpened()) self->Close();
  });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(BirthdaySettingDialog, Tarsk::DialogBase, "Lumeva.Scenes.PlayerProfile.BirthdaySettingDialog", m_MonthText,
                                m_DayText, m_ConfirmText, m_MonthUp, m_MonthDown, m_DayUp, m_DayDown, m_ConfirmRoot,
                                m_NotDispConfirmButtonTime);
LUMEVA_DERIVED_COMPONENT_DEFINE(PlayerProfileOpenSettingDialog, Tarsk::DialogBase,
                                "Lumeva.Scenes.PlayerProfile.PlayerProfileOpenSettingDialog", m_Switches, m_SwitchOn, m_Labels);

}  // namespace Lumeva::Scenes::PlayerProfile
