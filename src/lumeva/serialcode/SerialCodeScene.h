#pragma once
// Serial (campaign) codes: an overlay (SerialCodeScene) opened from the sub-menu. A selection
// dialog leads to the code entry; the server checks a typed code and names its campaign and
// rewards, the player confirms, and the server sends the rewards into the present box. A refused
// code is told by a short message and the entry stays open for a correction. The selection also
// leads to the list of issued codes (SerialCodeDisplay).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/InputField.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/records/recv/RecvSerialCodeR.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "lumeva/serialcode/SerialCodeDisplay.h"

namespace Lumeva {

class SerialCodeSelectDialog : public Tarsk::DialogBase {
 public:
  Action OnClickClose;
  Action OnClickInput;
  Action OnClickDisplay;
  void SetBadge(bool value);
  Tarsk::ButtonEvent* InputButton() const { return m_InputBtn.Get(); }
  Tarsk::ButtonEvent* DisplayButton() const { return m_DisplaylBtn.Get(); }
  Engine::SceneObject* Badge() const { return m_BadgeObj.Get(); }
  void ClearEvents() override;

 protected:
  void DoOnClickEscapeButton() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_InputBtn;
  Engine::Ref<Tarsk::ButtonEvent> m_DisplaylBtn;
  Engine::Ref<Engine::SceneObject> m_BadgeObj;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeSelectDialog);
};

class SerialCodeInputDialog : public Tarsk::DialogBase {
 public:
  System::Action<std::string> OnClickOk;
  Action OnClickCancel;

  void Open();
  void SetUI();
  void SetGrayoutOkButton(bool grayout);
  // The field's character check: full-width letters, full-width digits and white space are
  // refused (0), anything else passes unchanged.
  static char32_t OnValidateInput(const std::string& text, int index, char32_t c);
  Tarsk::ButtonEvent* OkButton() const { return m_OkBtn.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelBtn.Get(); }
  Engine::InputField* IdInput() const { return m_IdInput.Get(); }
  void ClearEvents() override;

 protected:
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }

 private:
  void OnEndEdit(const std::string& text);

  Engine::Ref<Tarsk::ButtonEvent> m_CancelBtn;
  Engine::Ref<Tarsk::ButtonEvent> m_OkBtn;
  Engine::Ref<Engine::InputField> m_IdInput;
  bool m_EndEditHooked = false;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeInputDialog);
};

class SerialCodeConfirmDialog : public Tarsk::DialogBase {
 public:
  Action OnClickOk;
  Action OnClickCancel;

  void Open(std::vector<Tarsk::RewardData> rewards, const std::string& campaignText);
  const std::vector<Tarsk::RewardData>& Rewards() const { return m_Rewards; }
  Tarsk::ButtonEvent* OkButton() const { return m_OkBtn.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CancelBtn.Get(); }
  Tarsk::TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }
  void ClearEvents() override;

 protected:
  void DoOnClickEscapeButton() override { OnClickCancel.Call(); }
  void DoOnClosed() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_CancelBtn;
  Engine::Ref<Tarsk::ButtonEvent> m_OkBtn;
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<Tarsk::TextMeshUI> m_MessageText;
  std::vector<Tarsk::RewardData> m_Rewards;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeConfirmDialog);
};

class SerialCodeScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  // The result_code of the code call.
  enum class SerialCodeResult : std::uint32_t { Success = 0, Failed = 1, CodeUsed = 2, GetCount = 3, Lock = 4, Expired = 5, RankOutOfRange = 6 };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::SerialCodeScene; }
  // Keeps both callbacks (replacing earlier ones), loads the overlay when needed and opens the
  // selection dialog.
  static void Open(System::Action<> onUpdateBadge, System::Action<> onClosedOnce);
  static SerialCodeScene* Instance();

  void OpenSelectDialog();
  void OpenInputDialog();
  void OpenConfirmDialog(std::vector<Tarsk::RewardData> rewards, const std::string& title);
  void OpenShortMessageDialog(const std::string& message, System::Action<> onClose);
  void SendSerialCode(bool receiveFlag, System::Action<> onComplete);
  void ExcludeRewardTask(const std::vector<Tarsk::ProtocolData::Reward>& rewards, System::Action<> onComplete);

  SerialCodeSelectDialog* SelectDialog() const { return m_SelectDialog.Get(); }
  SerialCodeInputDialog* InputDialog() const { return m_InputDialog.Get(); }
  SerialCodeConfirmDialog* ConfirmDialog() const { return m_ConfirmDialog.Get(); }
  SerialCodeDisplay* Display() const { return m_Display.Get(); }
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  const std::string& InputCode() const { return m_InputCode; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Receive(const Tarsk::RecvSerialCodeR& answer, System::Action<> onComplete);

  template <class D>
  void Build(Engine::Ref<Engine::SceneTemplate>& from, Engine::Ref<D>& into);

  Engine::Ref<Engine::SceneTemplate> m_SelectDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_InputDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_ConfirmDialogTemplate;
  Engine::Ref<Engine::SceneTemplate> m_DisplayTemplate;
  Engine::Ref<SerialCodeSelectDialog> m_SelectDialog;
  Engine::Ref<SerialCodeInputDialog> m_InputDialog;
  Engine::Ref<SerialCodeConfirmDialog> m_ConfirmDialog;
  Engine::Ref<SerialCodeDisplay> m_Display;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  std::string m_InputCode;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeScene);
};

}  // namespace Lumeva
