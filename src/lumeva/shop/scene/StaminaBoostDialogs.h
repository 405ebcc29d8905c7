#pragma once
// The stamina boost dialogs: LPBoostDialog picks the boost step with a slider over the boost
// rows (every step it stops at has its row) and shows its cost and multipliers in one of four
// looks chosen by the event running and the live; the lack
// window tells that the stamina does not cover the boost and offers the recovery overlay, going
// on anyway, or cancelling. The music selection's stamina check opens the lack window (through
// LiveSelectLackWindow) when a free live is started short of stamina with the healthy-boost
// option on.

#include <cstdint>
#include <vector>

#include "engine/controls/Slider.h"
#include "engine/templates/ComponentFields.h"
#include "lumeva/shop/scene/RoomTimerArea.h"
#include "lumeva/shop/scene/StaminaBoost.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {
class LiveData;
class EventData;
}  // namespace Tarsk

namespace Lumeva {

class LPBoostDialog : public Tarsk::DialogBase {
 public:
  using UseStaminaType = StaminaBoostSteps::UseStaminaType;
  // One look of the dialog: its texts, its step buttons and its slider.
  struct Contents {
    Engine::Ref<Engine::SceneObject> rootObject;
    Engine::Ref<Tarsk::TextMeshUI> getRewardValueText, getEventItemText, getEventPointText, useStaminaValueText;
    Engine::Ref<Tarsk::ButtonEvent> minButton, maxButton, minusButton, plusButton;
    Engine::Ref<Engine::Slider> slider;
    LUMEVA_STRUCT_FIELDS(Contents, rootObject, getRewardValueText, getEventItemText, getEventPointText, useStaminaValueText, minButton,
                         maxButton, minusButton, plusButton, slider);
  };
  // Which of the four looks is shown: no event, a solo-point or multi-ranking event, an icon-
  // collection event with another live, or with a live of that event (paid in event icons).
  enum class ContentsType { Normal, SimpleEvent, EventNormalSong, EventEventSong };

  // With the event running now.
  void Initialize(const Tarsk::LiveData& live, std::int32_t selectedValue, bool timerMode);
  void Initialize(const Tarsk::LiveData& live, const Tarsk::EventData* event, std::int32_t selectedValue, bool timerMode);
  // Shows the look of `type` alone and hands it the stamina type, a campaign live and the
  // stored step.
  void Setup(ContentsType type, UseStaminaType staminaType, bool isCampaign, std::int32_t selectedValue);
  // The same on the look shown (the normal one at first).
  void Setup(UseStaminaType staminaType, bool isCampaign, std::int32_t selectedValue) {
    Setup(m_ContentsType, staminaType, isCampaign, selectedValue);
  }
  System::Action<std::int32_t> OnOKButton;
  std::int32_t Value() const { return m_Value; }
  const std::vector<std::int32_t>& Steps() const { return m_Steps; }
  const StaminaBoostSteps::StepView& Shown() const { return m_Shown; }
  ContentsType ShownContentsType() const { return m_ContentsType; }
  UseStaminaType StaminaType() const { return m_Type; }
  // The stamina of the shown type the player holds (event icons for an event live of an
  // icon-collection event).
  std::int32_t HeldStamina() const { return m_HeldStamina; }
  const Contents& ContentsOf(ContentsType type) const;
  void Step(int delta);
  void ToEnd(bool highest);
  Tarsk::ButtonEvent* OkButton() const { return OnOK.Get(); }
  Engine::SceneObject* TimerArea() const { return m_TimerTransform.Get(); }
  Tarsk::TextMeshUI* CountText() const { return m_CountText.Get(); }
  const RoomTimerArea& RoomTimer() const { return m_RoomTimer; }
  void Update() override;

 private:
  Contents& Current() { return const_cast<Contents&>(ContentsOf(m_ContentsType)); }
  void Show(std::int32_t value);

  Contents normalContents, simpleEventContents, eventNormalSongContents, eventEventSongContents;
  Engine::Ref<Tarsk::TextMeshUI> m_stepText, m_CountText;
  Engine::Ref<Tarsk::ButtonEvent> OnOK, m_CancelButton;
  Engine::Ref<Engine::SceneObject> m_TimerTransform;
  std::vector<std::int32_t> m_Steps;
  ContentsType m_ContentsType = ContentsType::Normal;
  UseStaminaType m_Type = UseStaminaType::LP;
  bool m_IsCampaign = false;
  std::int32_t m_Value = 1;
  std::int32_t m_HeldStamina = 0;
  StaminaBoostSteps::StepView m_Shown;
  RoomTimerArea m_RoomTimer;

 public:
  LUMEVA_COMPONENT_DECLARE(LPBoostDialog);
};

class StaminaBoostLackWindow : public Tarsk::DialogBase {
 public:
  // Callers set OnNextScene and OnCancel first.
  void OpenDialog(Tarsk::SceneType sceneType);
  System::Action<> OnNextScene;
  System::Action<> OnCancel;
  const StaminaBoostLack& Lack() const { return m_Lack; }
  Tarsk::ButtonEvent* ItemUseButton() const { return m_ItemUseButton.Get(); }
  Tarsk::ButtonEvent* MedalUseButton() const { return m_MedalUseButton.Get(); }
  Tarsk::ButtonEvent* EnterButton() const { return m_EnterButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }
  // The stamina held and the selected boost's setting, as shown when the window opened.
  std::int32_t StaminaValue() const { return m_StaminaValue; }
  std::int32_t SettingStaminaValue() const { return m_SettingStaminaValue; }

 protected:
  void DoOnOpen() override;
  void DoOnClosed() override;
  void DoOnClickEscapeButton() override { Cancel(); }

 private:
  void Cancel();
  void Recover();

  Engine::Ref<Tarsk::TextMeshUI> m_UseNumText, m_HaveNumText, m_UseNumLiveText, m_TitleText, m_SetingNumText, m_HasNumText,
      m_NoteText, m_ItemGrayOutLabel, m_MedalGrayOutLabel, m_CancelButtonText, m_CloseButtonText;
  Engine::Ref<Tarsk::ButtonEvent> m_ItemUseButton, m_MedalUseButton, m_EnterButton, m_CancelButton, m_CloseButton;
  // The gems' "none held" object stays hidden: the recovery overlay itself tells a gem shortage.
  Engine::Ref<Engine::SceneObject> m_ItemNotHaveObject, m_MedalNotHaveObject, m_LiveSelectButtonsObject, m_DeckConfirmButtonsObject,
      m_UseBoostObject, m_HaveBoostObject;
  std::int32_t m_StaminaValue = 0, m_SettingStaminaValue = 0;
  Tarsk::SceneType m_SceneType = Tarsk::SceneType::MusicSelectScene;
  StaminaBoostLack m_Lack;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaBoostLackWindow);
};

}  // namespace Lumeva
