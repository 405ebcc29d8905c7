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

void StaminaBoostDialogsText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void LPBoostDialog::Initialize(const Tarsk::LiveData& live, std::int32_t selectedValue, bool timerMode) {
  const auto event = Tarsk::MngEventData::FindInSessionEventData();
  Initialize(live, event.get(), selectedValue, timerMode);
}

void LPBoostDialog::Initialize(const Tarsk::LiveData& live, const Tarsk::EventData* event, std::int32_t selectedValue, bool timerMode) {
  const bool iconEvent = event && event->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION;
  m_RoomTimer.Start(m_TimerTransform.Get(), m_CountText.Get(), timerMode);
  Setup(iconEvent && live.IsEventLive() ? UseStaminaType::EventIcon : UseStaminaType::LP, live.IsCampaign(), selectedValue);
}

void LPBoostDialog::Setup(UseStaminaType type, bool isCampaign, std::int32_t selectedValue) {
  m_Type = type;
  m_IsCampaign = isCampaign;
  m_Steps = StaminaBoostSteps::Steps(type);
  Engine::Ref<LPBoostDialog> self(this);
  const auto bind = [&self](const Engine::Ref<Tarsk::ButtonEvent>& button, void (*what)(LPBoostDialog&)) {
    if (button)
      button->SetOnClick(Action([self, what] {
        if (self) what(*self);
      }));
  };
  bind(m_minButton, [](LPBoostDialog& d) { d.ToEnd(false); });
  bind(m_maxButton, [](LPBoostDialog& d) { d.ToEnd(true); });
  bind(m_minusButton, [](LPBoostDialog& d) { d.Step(-1); });
  bind(m_plusButton, [](LPBoostDialog& d) { d.Step(+1); });
  bind(m_OkButton, [](LPBoostDialog& d) {
    auto ok = d.OnOKButton;
    d.Close();
    ok.Call(d.m_Value);
  });
  bind(m_CancelButton, [](LPBoostDialog& d) { d.Close(); });
  if (m_slider) {
    // The slider runs over the steps' positions, so it stops only where a boost row is.
    m_slider->setWholeNumbers(true);
    m_slider->setMinValue(0);
    m_slider->setMaxValue(static_cast<float>(m_Steps.size() - 1));
    if (!m_Hooked) {
      m_Hooked = true;
      m_slider->onValueChanged += [self](float position) {
        if (!self || self->m_Steps.empty()) return;
        const auto i = std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(position)), 0, self->m_Steps.size() - 1);
        if (self->m_Steps[i] != self->m_Value) self->Show(self->m_Steps[i]);
      };
    }
  }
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

void LPBoostDialog::Show(std::int32_t value) {
  m_Value = value;
  const auto view = StaminaBoostSteps::ViewOf(value, m_Type, m_IsCampaign);
  m_Shown = view.value_or(StaminaBoostSteps::StepView{});
  StaminaBoostDialogsText(m_stepText, Tarsk::TextMstTable::GetText("LpBoost_StepValue", value));
  StaminaBoostDialogsText(m_useStaminaValueText, m_Shown.costText);
  StaminaBoostDialogsText(m_getRewardValueText, Tarsk::TextMstTable::GetText("LpBoost_Multiplier", m_Shown.rewardMultiplier));
  StaminaBoostDialogsText(m_getEventItemText, Tarsk::TextMstTable::GetText("LpBoost_Multiplier", m_Shown.eventItemMultiplier));
  StaminaBoostDialogsText(m_getEventPointText, Tarsk::TextMstTable::GetText("LpBoost_Multiplier", m_Shown.eventPointMultiplier));
  const auto at = std::find(m_Steps.begin(), m_Steps.end(), value);
  if (m_slider && at != m_Steps.end()) m_slider->SetValueWithoutNotify(static_cast<float>(at - m_Steps.begin()));
  if (m_minusButton) m_minusButton->SetGrayout(!m_Steps.empty() && value == m_Steps.front());
  if (m_plusButton) m_plusButton->SetGrayout(!m_Steps.empty() && value == m_Steps.back());
}

// ---- lack window ----

void StaminaBoostLackWindow::OpenDialog(Tarsk::SceneType sceneType) {
  m_SceneType = sceneType;
  Open();
}

void StaminaBoostLackWindow::DoOnOpen() {
  Engine::Ref<StaminaBoostLackWindow> self(this);
  if (m_CancelButton)
    m_CancelButton->SetOnClick(Action([self] {
      if (self) self->Cancel();
    }));
  if (m_EnterButton)
    m_EnterButton->SetOnClick(Action([self] {
      if (!self) return;
      auto next = self->OnNextScene;
      self->Close();
      next.Call();
    }));
  for (const auto* button : {&m_ItemUseButton, &m_MedalUseButton})
    if (*button)
      (*button)->SetOnClick(Action([self] {
        if (self) self->Recover();
      }));
  m_Lack = StaminaBoostLack::Of(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, Tarsk::MngStaminaData::Stamina());
  StaminaBoostDialogsText(m_UseNumText, std::to_string(m_Lack.setting));
  StaminaBoostDialogsText(m_UseNumLiveText, m_Lack.usedText);
  StaminaBoostDialogsText(m_HaveNumText, std::to_string(Tarsk::MngStaminaData::Stamina()));
  if (m_ItemUseButton) {
    m_ItemUseButton->SetEnable(m_Lack.hasRecoveryItem);
    m_ItemUseButton->SetGrayout(!m_Lack.hasRecoveryItem);
  }
  if (m_ItemNotHaveObject) m_ItemNotHaveObject->SetActive(!m_Lack.hasRecoveryItem);
  const bool musicSelect = m_SceneType == Tarsk::SceneType::MusicSelectScene;
  if (m_LiveSelectButtonsObject) m_LiveSelectButtonsObject->SetActive(musicSelect);
  if (m_DeckConfirmButtonsObject) m_DeckConfirmButtonsObject->SetActive(!musicSelect);
  StaminaBoostDialogsText(m_NoteText, musicSelect ? Tarsk::TextMstTable::GetText("LiveSelect_Note") : std::string());
}

void StaminaBoostLackWindow::Cancel() {
  auto cancel = OnCancel;
  Close();
  cancel.Call();
}

void StaminaBoostLackWindow::Recover() {
  StaminaChargeScene::OpenChargeDialog(nullptr, false);
  Cancel();
}

void StaminaBoostLackWindow::DoOnClosed() {
  OnNextScene = nullptr;
  OnCancel = nullptr;
}

LUMEVA_COMPONENT_DEFINE(LPBoostDialog, "Lumeva.LPBoostDialog", m_getRewardValueText, m_getEventItemText, m_getEventPointText,
                        m_useStaminaValueText, m_stepText, m_minButton, m_maxButton, m_minusButton, m_plusButton, m_OkButton, m_CancelButton,
                        m_slider, m_TimerTransform, m_CountText);
LUMEVA_COMPONENT_DEFINE(StaminaBoostLackWindow, "Lumeva.StaminaBoostLackWindow", m_UseNumText, m_HaveNumText, m_UseNumLiveText, m_NoteText,
                        m_ItemUseButton, m_MedalUseButton, m_EnterButton, m_CancelButton, m_ItemNotHaveObject, m_LiveSelectButtonsObject,
                        m_DeckConfirmButtonsObject);

}  // namespace Lumeva
