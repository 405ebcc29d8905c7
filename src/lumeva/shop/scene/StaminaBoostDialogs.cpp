/*
 * Drives two dialogs: one picks a boost step, the other appears with the stamina figures and
 * offers recovery or going on. In the first, Initialize derives the layout and currency from the
 * event and song, Setup wires the controls, and every change of step ends in Show, which keeps
 * value, labels, slider and buttons in line. The second rebuilds its whole display in DoOnOpen.
 * Both copy a caller's callback before closing and call it afterwards.
 */
#include "lumeva/shop/scene/StaminaBoostDialogs.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

using Action = System::Action<>;

namespace {

// Layouts may leave a label unassigned, so callers can pass any field without testing it first.
void StaminaBoostDialogsText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void LPBoostDialog::Initialize(const Tarsk::LiveData& live, std::int32_t selectedValue, bool timerMode) {
  // The event reference lives only for this call, which is enough because the overload reads the
  // pointer and does not store it.
  const auto event = Tarsk::MngEventData::FindInSessionEventData();
  Initialize(live, event.get(), selectedValue, timerMode);
}

void LPBoostDialog::Initialize(const Tarsk::LiveData& live, const Tarsk::EventData* event, std::int32_t selectedValue, bool timerMode) {
  const Tarsk::EVENT_TYPE eventType = event ? event->EventType() : Tarsk::EVENT_TYPE::NONE;
  ContentsType type = ContentsType::Normal;
  UseStaminaType staminaType = UseStaminaType::LP;
  // The event song test must come before the plain ICON_COLLECTION test, which would match the
  // same event and leave the cost in LP.
  if (eventType == Tarsk::EVENT_TYPE::ICON_COLLECTION && live.IsEventLive()) {
    type = ContentsType::EventEventSong;
    staminaType = UseStaminaType::EventIcon;
  } else if (eventType == Tarsk::EVENT_TYPE::ICON_COLLECTION) {
    type = ContentsType::EventNormalSong;
  } else if (eventType == Tarsk::EVENT_TYPE::SOLO_POINT || eventType == Tarsk::EVENT_TYPE::MULTI_RANKING) {
    type = ContentsType::SimpleEvent;
  }
  // EventIcon is chosen only after an event type has been read from a non-null event, so the
  // dereference here cannot meet a null pointer.
  m_HeldStamina = staminaType == UseStaminaType::EventIcon ? event->EventStaminaAmount() : Tarsk::MngStaminaData::Stamina();
  m_RoomTimer.Start(m_TimerTransform.Get(), m_CountText.Get(), timerMode);
  Setup(type, staminaType, live.IsCampaign(), selectedValue);
}

const LPBoostDialog::Contents& LPBoostDialog::ContentsOf(ContentsType type) const {
  switch (type) {
    case ContentsType::SimpleEvent: return simpleEventContents;
    case ContentsType::EventNormalSong: return eventNormalSongContents;
    case ContentsType::EventEventSong: return eventEventSongContents;
    case ContentsType::Normal: break;
  }
  // Normal and any value outside the enum both end here, so a reference is returned in every case.
  return normalContents;
}

void LPBoostDialog::Setup(ContentsType type, UseStaminaType staminaType, bool isCampaign, std::int32_t selectedValue) {
  // All four layouts are hidden first, so running Setup again with another type leaves no earlier
  // layout visible.
  for (const Contents* contents : {&normalContents, &simpleEventContents, &eventNormalSongContents, &eventEventSongContents})
    if (contents->rootObject) contents->rootObject->SetActive(false);
  // Current, the step list and Show depend on these fields, so they are set before any control is
  // wired or any value shown.
  m_ContentsType = type;
  m_Type = staminaType;
  m_IsCampaign = isCampaign;
  m_Steps = StaminaBoostSteps::Steps(staminaType);
  Contents& shown = Current();
  if (shown.rootObject) shown.rootObject->SetActive(true);
  Engine::Ref<LPBoostDialog> self(this);
  // The click handler copies self and the function pointer, so it does not depend on this helper's
  // locals after Setup returns. It tests the reference before each use.
  const auto bind = [&self](const Engine::Ref<Tarsk::ButtonEvent>& button, void (*what)(LPBoostDialog&)) {
    if (button)
      button->SetOnClick(Action([self, what] {
        if (self) what(*self);
      }));
  };
  bind(shown.minButton, [](LPBoostDialog& d) { d.ToEnd(false); });
  bind(shown.maxButton, [](LPBoostDialog& d) { d.ToEnd(true); });
  bind(shown.minusButton, [](LPBoostDialog& d) { d.Step(-1); });
  bind(shown.plusButton, [](LPBoostDialog& d) { d.Step(+1); });
  // The callback is copied before Close, so it can still be called whatever closing does to the
  // field. It receives the step value, not its position in the list.
  bind(OnOK, [](LPBoostDialog& d) {
    auto ok = d.OnOKButton;
    d.Close();
    ok.Call(d.m_Value);
  });
  bind(m_CancelButton, [](LPBoostDialog& d) { d.Close(); });
  if (Engine::Slider* slider = shown.slider.Get()) {
    // The slider runs over the steps' positions, so it stops only where a boost row is. Its
    // listeners are this look's alone.
    slider->onValueChanged = nullptr;
    slider->setWholeNumbers(true);
    slider->setMinValue(0);
    // Steps returns at least one entry, so the subtraction cannot wrap. Three steps give positions
    // 0 to 2.
    slider->setMaxValue(static_cast<float>(m_Steps.size() - 1));
    // The listener is added after the range is set, so those changes cannot reach it. With steps
    // {1, 3, 5}, position 1.6 rounds to index 2 and shows 5; a position that maps to the current
    // value is ignored.
    slider->onValueChanged += [self](float position) {
      if (!self || self->m_Steps.empty()) return;
      const auto i = std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(position)), 0, self->m_Steps.size() - 1);
      if (self->m_Steps[i] != self->m_Value) self->Show(self->m_Steps[i]);
    };
  }
  // The incoming selection may not be a step for this currency, so it is snapped: 4 with {1, 3, 5}
  // opens at 3. Show also fills the labels for the first time.
  Show(StaminaBoostSteps::Snap(m_Steps, selectedValue));
}

void LPBoostDialog::Update() {
  DialogBase::Update();
  m_RoomTimer.Update();
}

void LPBoostDialog::Step(int delta) { Show(StaminaBoostSteps::Move(m_Steps, m_Value, delta)); }

void LPBoostDialog::ToEnd(bool highest) {
  if (!m_Steps.empty()) Show(highest ? m_Steps.back() : m_Steps.front());
}

// The single place where the selected value changes. Buttons and slider both come through here,
// and OK later reports the m_Value stored here.
void LPBoostDialog::Show(std::int32_t value) {
  m_Value = value;
  const auto view = StaminaBoostSteps::ViewOf(value, m_Type, m_IsCampaign);
  // A value without a row, such as the fallback step 1 of an empty table, shows zero multipliers
  // and an empty cost text.
  m_Shown = view.value_or(StaminaBoostSteps::StepView{});
  const Contents& shown = Current();
  StaminaBoostDialogsText(m_stepText, Tarsk::TextMstTable::GetText("LpBoost_StepValue", value));
  StaminaBoostDialogsText(shown.useStaminaValueText, m_Shown.costText);
  StaminaBoostDialogsText(shown.getRewardValueText, Tarsk::TextMstTable::GetText("LpBoost_Multiplier", m_Shown.rewardMultiplier));
  StaminaBoostDialogsText(shown.getEventItemText, Tarsk::TextMstTable::GetText("LpBoost_Multiplier", m_Shown.eventItemMultiplier));
  StaminaBoostDialogsText(shown.getEventPointText, Tarsk::TextMstTable::GetText("LpBoost_Multiplier", m_Shown.eventPointMultiplier));
  const auto at = std::find(m_Steps.begin(), m_Steps.end(), value);
  // The slider holds the position in the list, not the value: 5 in {1, 3, 5} sets 2. Setting it
  // without notification keeps the listener from calling Show again.
  if (shown.slider && at != m_Steps.end()) shown.slider->SetValueWithoutNotify(static_cast<float>(at - m_Steps.begin()));
  // With a single step, both buttons are grayed, since it is the first and the last at once.
  if (shown.minusButton) shown.minusButton->SetGrayout(!m_Steps.empty() && value == m_Steps.front());
  if (shown.plusButton) shown.plusButton->SetGrayout(!m_Steps.empty() && value == m_Steps.back());
}

// ---- lack window ----

void StaminaBoostLackWindow::OpenDialog(Tarsk::SceneType sceneType) {
  // Stored before Open because DoOnOpen picks the button group and the note from it.
  m_SceneType = sceneType;
  Open();
}

void StaminaBoostLackWindow::DoOnOpen() {
  Engine::Ref<StaminaBoostLackWindow> self(this);
  for (const auto* button : {&m_CancelButton, &m_CloseButton})
    if (*button)
      (*button)->SetOnClick(Action([self] {
        if (self) self->Cancel();
      }));
  if (m_EnterButton)
    m_EnterButton->SetOnClick(Action([self] {
      if (!self) return;
      // DoOnClosed clears OnNextScene, so the copy must be taken before Close or the call could
      // find it empty.
      auto next = self->OnNextScene;
      self->Close();
      next.Call();
    }));
  for (const auto* button : {&m_ItemUseButton, &m_MedalUseButton})
    if (*button)
      (*button)->SetOnClick(Action([self] {
        if (self) self->Recover();
      }));
  m_StaminaValue = Tarsk::MngStaminaData::Stamina();
  // SelectStaminaBoost is passed as a row index, not a boost value; the value comes back in
  // setting. The stamina read just above is reused, so all the figures agree.
  m_Lack = StaminaBoostLack::Of(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, m_StaminaValue);
  m_SettingStaminaValue = m_Lack.setting;
  StaminaBoostDialogsText(m_UseNumText, std::to_string(m_SettingStaminaValue));
  StaminaBoostDialogsText(m_UseNumLiveText, m_Lack.usedText);
  StaminaBoostDialogsText(m_HaveNumText, std::to_string(m_StaminaValue));
  // The same flag drives the button's enabled state, its gray look and the "not held" object, so
  // the three cannot disagree.
  if (m_ItemUseButton) {
    m_ItemUseButton->SetEnable(m_Lack.hasRecoveryItem);
    m_ItemUseButton->SetGrayout(!m_Lack.hasRecoveryItem);
  }
  if (m_ItemNotHaveObject) m_ItemNotHaveObject->SetActive(!m_Lack.hasRecoveryItem);
  if (m_MedalNotHaveObject) m_MedalNotHaveObject->SetActive(false);
  using Tarsk::TextMstTable;
  StaminaBoostDialogsText(m_TitleText, TextMstTable::GetText("LiveSelect_Title"));
  StaminaBoostDialogsText(m_SetingNumText, TextMstTable::GetText("LiveSelect_SettingStaminaNum"));
  StaminaBoostDialogsText(m_HasNumText, TextMstTable::GetText("LiveSelect_HasStaminaNum"));
  StaminaBoostDialogsText(m_ItemGrayOutLabel, TextMstTable::GetText("LiveSelect_NoItem"));
  StaminaBoostDialogsText(m_MedalGrayOutLabel, TextMstTable::GetText("LiveSelect_NoItem"));
  StaminaBoostDialogsText(m_CancelButtonText, TextMstTable::GetText("Button_Cancel"));
  StaminaBoostDialogsText(m_CloseButtonText, TextMstTable::GetText("Button_Close"));
  const bool musicSelect = m_SceneType == Tarsk::SceneType::MusicSelectScene;
  if (m_LiveSelectButtonsObject) m_LiveSelectButtonsObject->SetActive(musicSelect);
  if (m_DeckConfirmButtonsObject) m_DeckConfirmButtonsObject->SetActive(!musicSelect);
  // These objects are only ever switched on here; for other scenes their active state is left as
  // it was.
  if (musicSelect)
    for (const auto* shown : {&m_UseBoostObject, &m_HaveBoostObject})
      if (*shown) (*shown)->SetActive(true);
  // Other scenes get an empty string, which clears a note left from an earlier opening.
  StaminaBoostDialogsText(m_NoteText, musicSelect ? TextMstTable::GetText("LiveSelect_Note") : std::string());
}

// Copies OnCancel first for the same reason as the enter button: closing clears the field.
void StaminaBoostLackWindow::Cancel() {
  auto cancel = OnCancel;
  Close();
  cancel.Call();
}

// Leaving to recover stamina counts as a cancel, so the caller's OnCancel runs and OnNextScene
// does not.
void StaminaBoostLackWindow::Recover() {
  StaminaChargeScene::OpenChargeDialog(nullptr, false);
  Cancel();
}

void StaminaBoostLackWindow::DoOnClosed() {
  // Callbacks last for one opening, so a caller must set them again before the next OpenDialog.
  // This also drops whatever they captured.
  OnNextScene = nullptr;
  OnCancel = nullptr;
}

LUMEVA_COMPONENT_DEFINE(LPBoostDialog, "Lumeva.LPBoostDialog", normalContents, simpleEventContents, eventNormalSongContents,
                        eventEventSongContents, m_stepText, OnOK, m_CancelButton, m_TimerTransform, m_CountText);
LUMEVA_COMPONENT_DEFINE(StaminaBoostLackWindow, "Lumeva.StaminaBoostLackWindow", m_UseNumText, m_HaveNumText, m_UseNumLiveText,
                        m_TitleText, m_SetingNumText, m_HasNumText, m_NoteText, m_ItemGrayOutLabel, m_MedalGrayOutLabel,
                        m_CancelButtonText, m_CloseButtonText, m_ItemUseButton, m_MedalUseButton, m_EnterButton, m_CancelButton,
                        m_CloseButton, m_ItemNotHaveObject, m_MedalNotHaveObject, m_LiveSelectButtonsObject, m_DeckConfirmButtonsObject,
                        m_UseBoostObject, m_HaveBoostObject);

}  // namespace Lumeva
