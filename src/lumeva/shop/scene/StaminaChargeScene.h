#pragma once
// StaminaChargeScene: the stamina recovery overlay, a micro scene opened by the header's
// stamina button, live start and the boost lack window. Its selection dialog lists the owned
// recovery items and the stamina offers paid with gems; the confirmation shows the stamina and
// what is spent; OK uses the items or buys the offer. The opener hears once how the overlay
// ended and how much stamina it restored: when the selection closes, when the stamina was
// already full, or when the player went to the shop for gems.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/shop/purchase/AgeConfirmDialog.h"
#include "lumeva/shop/scene/StaminaChargeList.h"
#include "lumeva/shop/scene/RoomTimerArea.h"
#include "lumeva/shop/scene/StaminaRecovery.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva {

// One row of the selection. An item row with stamina missing picks its use count on a
// snapping number picker (1 to what fills the gap, at most what is owned); while the picker
// glides every number shows unfitted and the use button waits.
class StaminaChargeItemScrollItem : public Tarsk::ScrollItemBase {
 public:
  // `missing` is the stamina missing to the maximum. The row keeps `data` until Release.
  void Setup(ConsumeItemData& data, std::int32_t missing);
  // Lets go of the entry (the list that holds it is about to be rebuilt).
  void Release();
  System::Action<> OnClick;
  Tarsk::ButtonEvent* UseButton() const { return m_UseButton.Get(); }
  SelectAmountScroll* CountScroll() const { return m_CountScroll.Get(); }
  std::int64_t MaxCount() const { return m_MaxCount; }
  // The picker came to rest with item `index` at its head: the count is index + 1.
  void OnFitCount(int index);
  void Update() override;

 private:
  void BuildPicker();
  void ShowCount(bool fitted);
  void SetUseEnabled(bool enabled);

  Engine::Ref<Tarsk::RewardIcon> m_Icon;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText, m_RecoveryText, m_OwnedText, m_ExpireText;
  Engine::Ref<Engine::SceneObject> m_GemNotice, m_ExpireObject, m_CountObject;
  Engine::Ref<Tarsk::ButtonEvent> m_UseButton;
  Engine::Ref<SelectAmountScroll> m_CountScroll;
  ConsumeItemData* m_Data = nullptr;
  std::int64_t m_MaxCount = 0;
  bool m_CanUse = false;
  bool m_Watching = false;  // the picker is built and its motion is followed
  bool m_Scrolling = false;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaChargeItemScrollItem);
};

class StaminaChargeSelectItemDialog : public Tarsk::DialogBase {
 public:
  void Open(bool timerMode);
  void UpdateUI();
  System::Action<const ConsumeItemData&> ConfirmRecoverStamina;
  System::Action<> OnClickClose;
  const std::vector<ConsumeItemData>& ConsumeItemList() const { return m_ConsumeItemList; }
  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }
  Tarsk::TextMeshUI* CurrentStaminaText() const { return m_CurrentStaminaText.Get(); }
  Tarsk::TextMeshUI* TimerText() const { return m_StaminaTimerText.Get(); }
  Engine::SceneObject* NoItemText() const { return m_NoItemText.Get(); }
  Engine::SceneObject* TimerArea() const { return m_TimerTransform.Get(); }
  Tarsk::TextMeshUI* CountText() const { return m_CountText.Get(); }
  const RoomTimerArea& RoomTimer() const { return m_RoomTimer; }
  void RefreshStamina();
  void Update() override;
  void ClearEvents() override;

 protected:
  void DoOnClickEscapeButton() override { OnClickClose.Call(); }
  // A stamina update refreshes the display at once, from the first start until destruction.
  void DoStart() override;
  void DoOnDestroy() override;

 private:
  bool m_Subscribed = false;
  // A plain simple scroll over the rows above: the rows carry all there is to a row.
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<Engine::SceneObject> m_NoItemText, m_TimerTransform;
  Engine::Ref<Tarsk::TextMeshUI> m_CurrentStaminaText, m_MaxStaminaText, m_StaminaTimerText, m_CountText;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  std::vector<ConsumeItemData> m_ConsumeItemList;
  float m_Refresh = 0;
  RoomTimerArea m_RoomTimer;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaChargeSelectItemDialog);
};

class StaminaChargeConfirmDialog : public Tarsk::DialogBase {
 public:
  void Initialize(const ConsumeItemData& data, System::Action<const ConsumeItemData&> onStaminaRecover);
  const StaminaChargeConfirmView& View() const { return m_View; }
  Tarsk::ButtonEvent* OkButton() const { return m_OkButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelButton.Get(); }
  // The legal notices (specified commercial transactions, fund settlement), for a gem row.
  Tarsk::ButtonEvent* CautionButton(std::size_t i) const { return i < m_CautionButtons.size() ? m_CautionButtons[i].Get() : nullptr; }
  Tarsk::WebViewDialog* WebViewDialog() const { return m_webViewDialog.Get(); }
  void ClearEvents() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText, m_StaminaFromText, m_StaminaToText, m_ItemNameText, m_WarningText;
  Engine::Ref<Engine::SceneObject> m_GemLayout, m_ItemLayout;
  Engine::Ref<Tarsk::TextMeshUI> m_FreeFromText, m_FreeToText, m_PaidFromText, m_PaidToText, m_OwnedFromText, m_OwnedToText;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton, m_CancelButton;
  std::vector<Engine::Ref<Tarsk::ButtonEvent>> m_CautionButtons;
  // Made beside the dialog the first time it is set up.
  std::string m_WebViewTemplate = "periphery/WebViewDialog";
  Engine::Ref<Tarsk::WebViewDialog> m_webViewDialog;
  StaminaChargeConfirmView m_View;
  ConsumeItemData m_Data;
  System::Action<const ConsumeItemData&> m_OnStaminaRecover;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaChargeConfirmDialog);
};

class StaminaChargeScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  enum class Result { None = 0, Success = 1, UserCancel = 2, RequestChargeGem = 3, ServerError = 4 };
  // How the overlay ended and the stamina it restored while open.
  struct Report {
    Result result = Result::None;
    std::int32_t restored = 0;
  };
  using OnComplete = System::Action<const Report&>;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::StaminaChargeScene; }
  // Loads the overlay when needed and begins; the callback (replacing an earlier one) is called
  // once, also when the overlay could not be loaded.
  static void OpenChargeDialog(OnComplete onComplete, bool timerMode);
  static void Destroy();
  static StaminaChargeScene* Instance();

  void Begin(bool timerMode);
  void OnConfirmRecoverStamina(const ConsumeItemData& data);
  void OnStaminaRecover(const ConsumeItemData& data);

  StaminaChargeSelectItemDialog* SelectItemDialog() const { return m_SelectItemDialog.Get(); }
  StaminaChargeConfirmDialog* ConfirmDialog() const { return m_ConfirmDialog.Get(); }
  Tarsk::ShortMessageDialog* MessageDialog() const { return m_MessageDialog.Get(); }
  std::int32_t RestoredSoFar() const { return m_Restored; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Finish(Result result);
  void ShowMessage(const std::string& text);
  void OpenTextThenReopen(const std::string& dialogId, const std::vector<std::string>& args);

  Engine::Ref<StaminaChargeSelectItemDialog> m_SelectItemDialog;
  Engine::Ref<StaminaChargeConfirmDialog> m_ConfirmDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_MessageDialog;
  std::int32_t m_Restored = 0;
  bool m_Failed = false;
  bool m_TimerMode = false;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaChargeScene);
};

}  // namespace Lumeva
