#pragma once
// The issued-code list of the serial-code overlay: the campaigns whose codes the game hands out
// to players who clear a condition. Opening fetches the campaigns (and forgets the notified ids
// of campaigns no longer listed), then lists them; a cleared campaign's row marks it notified
// (which clears the selection's badge for it) and opens its code, allocated by the server the
// first time. The input lock of the fetch ends once on every way out. The list holds no
// message dialog of its own: its short messages go to the overlay's through OnMessage.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/navi/LocationNavi.h"

namespace Lumeva {

// One campaign of the list.
class SerialCodeScrollItem : public Tarsk::ScrollItemBase {
 public:
  System::Action<> OnClick;
  // Name, condition, end of the campaign; cleared (progress 1) rows can be tapped and are
  // noted as notified in the read marks.
  void Setup(const Tarsk::ProtocolData::SerialCode& campaign);
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  Tarsk::TextMeshUI* ConditionText() const { return m_ConditionText.Get(); }
  Tarsk::TextMeshUI* LimitText() const { return m_LimitText.Get(); }
  bool IsClearShown() const { return m_ClearObj && m_ClearObj->activeSelf(); }

  // The entry animation: the first state played and paused at its start, then resumed after the
  // row's delay (index × AnimWaitTime + 0.1 s), or skipped to its end.
  static constexpr float AnimWaitTime = 0.07f;
  void ItemAnimationPrepareEnter();
  void ItemAnimationEnter(int index);
  void ItemAnimationEnter(int index, System::Action<> onComplete);
  void ItemAnimationEnterSkip();
  Tarsk::AnimatorPlayerLite* AnimatorPlayer() const { return m_animatorPlayer.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_ConditionText;
  Engine::Ref<Tarsk::TextMeshUI> m_LimitText;
  Engine::Ref<Engine::SceneObject> m_ClearObj;
  Engine::Ref<Engine::SceneObject> m_NotClearObj;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeScrollItem);
};

// One issued code with its copy button.
class SerialCodeDisplayDialog : public Tarsk::DialogBase {
 public:
  System::Action<> OnClickCopy;
  void Open(const std::string& name, const std::string& serialCode);
  using DialogBase::Open;
  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  Tarsk::TextMeshUI* CodeText() const { return m_CodeText.Get(); }
  Tarsk::ButtonEvent* CopyButton() const { return m_CopyButton.Get(); }
  void ClearEvents() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_CodeText;
  Engine::Ref<Tarsk::ButtonEvent> m_CopyButton;
  std::string m_Code;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeDisplayDialog);
};

class SerialCodeDisplay : public Tarsk::DialogBase {
 public:
  // The allocation's result_code.
  enum class SerialCodeResult : std::uint8_t { Success = 0, Failed = 1, NoAllocatableCode = 2, Allocated = 3 };
  // Shows `text` briefly (the overlay's short message).
  System::Action<std::string> OnMessage;

  // Fetches the campaigns under an input lock, then opens the list with them.
  void Open();
  void SendSerialCodeEvent(System::Action<> onComplete);
  // The rows made from the campaigns, then their staggered entry; onComplete once the last
  // row's entry has started.
  void DisplaySerialCodes(System::Action<> onComplete);
  void ItemAnimation(System::Action<> onComplete);
  void OpenDisplayDialog(const Tarsk::ProtocolData::SerialCode& campaign);

  const std::vector<Tarsk::ProtocolData::SerialCode>& Campaigns() const { return m_serialCodeDataList; }
  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }
  SerialCodeDisplayDialog* DisplayDialog() const { return m_displayDialog.Get(); }
  LocationNavi* Navi() const { return m_locationNavi.Get(); }

 protected:
  void DoOnClosed() override;

 private:
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<SerialCodeDisplayDialog> m_displayDialog;
  Engine::Ref<Engine::SceneObject> m_EmptyObj;
  // The balloon naming the screen, opened once the list has opened.
  Engine::Ref<LocationNavi> m_locationNavi;
  std::vector<Tarsk::ProtocolData::SerialCode> m_serialCodeDataList;

 public:
  LUMEVA_COMPONENT_DECLARE(SerialCodeDisplay);
};

}  // namespace Lumeva
