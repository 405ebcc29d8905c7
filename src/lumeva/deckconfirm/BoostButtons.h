#pragma once
// The deck confirmation's boost displays and the simpler boost dialog.
//
// DeckConfirmUseBoostButton: what the next live spends, as a button that opens the boost grid:
// the stamina boost step ("ON" while a step is chosen, "OFF" while auto play takes its place, a
// note without stamina) beside the auto tickets (greyed unless auto play is usable and chosen),
// or, for a live of an event on event stamina, the event stamina held and spent.
// DeckConfirmStaminaBoostButton: the stamina boost step in words, with the marks of steps 2 and
// 3; it opens the simpler boost dialog.
// StaminaBoostDialog: the live boosts (or, while auto play is on, the auto boosts) alone, one
// toggle per boost row; closing it writes the choice into the stamina boost and saves the
// options, only when it changed. Like the grid, it stores a boost value, never an item number:
// each toggle carries the boost value it stands for (DeckConfirmUseTicketButtonButton::UseTicket)
// and its item shows that value's boost row; an item whose toggle carries none, or one the
// table lacks, shows the row at its own place in the table, as the plain dialog does.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/deckconfirm/StaminaBoostItem.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Engine {
class Image;
}

namespace Tarsk {

// A toggle that stands for a number of tickets (the boost value of its boost row).
class DeckConfirmUseTicketButtonButton : public ToggleButton {
 public:
  std::int32_t UseTicket() const { return m_UseTicket; }

 private:
  std::int32_t m_UseTicket = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmUseTicketButtonButton);
};

}  // namespace Tarsk

namespace Lumeva::DeckConfirm {

class DeckConfirmUseBoostButton : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClick;
  // The stamina boost step spent (0: none, auto play instead).
  void SetStamina(std::int32_t staminaValue, bool isMulti);
  // The auto tickets spent (0: none); `isAutoEnable`: the live is cleared, auto play usable.
  void SetAuto(std::int32_t autoValue, bool isAutoEnable);
  // The event stamina held and spent; `eventId` is not used.
  void SetSpilit(std::uint32_t eventId, std::int32_t possessionSpirit, std::int32_t useSpirit);
  void SetEnable(bool value);
  void SetGrayout(bool value);

  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  Engine::SceneObject* StaminaObj() const { return m_StaminaObj.Get(); }
  Engine::SceneObject* StaminaNumberObj() const { return m_StaminaNumberObj.Get(); }
  Engine::SceneObject* AutoNumberObj() const { return m_AutoNumberObj.Get(); }
  Engine::SceneObject* SpiritObj() const { return m_SpiritObj.Get(); }
  Tarsk::TextMeshUI* StaminaUseText() const { return m_StaminaUseText.Get(); }
  Tarsk::TextMeshUI* StaminaPossessionText() const { return m_StaminaPossessionText.Get(); }
  Tarsk::TextMeshUI* StaminaStatusText() const { return m_StaminaStatusText.Get(); }
  Tarsk::TextMeshUI* AutoUseText() const { return m_AutoUseText.Get(); }
  Tarsk::TextMeshUI* AutoPossessionText() const { return m_AutoPossessionText.Get(); }
  Tarsk::TextMeshUI* AutoStatusText() const { return m_AutoStatusText.Get(); }
  Tarsk::TextMeshUI* SpiritUseText() const { return m_SpiritUseText.Get(); }
  Tarsk::TextMeshUI* SpiritPossessionText() const { return m_SpiritPossessionText.Get(); }
  bool IsStaminaGrey() const { return m_StaminaGrayout && m_StaminaGrayout->IsGrayout(); }
  bool IsAutoGrey() const { return m_AutoGrayout && m_AutoGrayout->IsGrayout(); }
  bool IsSpiritGrey() const { return m_SpiritGrayout && m_SpiritGrayout->IsGrayout(); }

 protected:
  void Awake() override;
  void OnDestroy() override { OnClick = nullptr; }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::SceneObject> m_StaminaObj;
  Engine::Ref<Engine::SceneObject> m_StaminaNumberObj;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaUseText;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaPossessionText;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaStatusText;
  Engine::Ref<Tarsk::GrayoutUI> m_StaminaGrayout;
  Engine::Ref<Engine::SceneObject> m_AutoNumberObj;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoUseText;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoPossessionText;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoStatusText;
  Engine::Ref<Tarsk::GrayoutUI> m_AutoGrayout;
  Engine::Ref<Engine::SceneObject> m_SpiritObj;
  Engine::Ref<Engine::Image> m_SpiritIconImage;
  Engine::Ref<Tarsk::TextMeshUI> m_SpiritUseText;
  Engine::Ref<Tarsk::TextMeshUI> m_SpiritPossessionText;
  Engine::Ref<Tarsk::GrayoutUI> m_SpiritGrayout;
  Tarsk::SpriteLoadHandle m_IconLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmUseBoostButton);
};

class DeckConfirmStaminaBoostButton : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::int32_t Boost_1 = 1;
  static constexpr std::int32_t Boost_2 = 2;
  static constexpr std::int32_t Boost_3 = 3;
  System::Action<> OnClick;
  void SetStamina(std::int32_t staminaValue);
  void SetEnable(bool value);
  void SetGrayout(bool value);
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }
  Engine::SceneObject* SelectBoost2Obj() const { return m_SelectBoost2Obj.Get(); }
  Engine::SceneObject* SelectBoost3Obj() const { return m_SelectBoost3Obj.Get(); }
  Tarsk::TextMeshUI* StaminaText() const { return m_StaminaText.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override { OnClick = nullptr; }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::SceneObject> m_SelectBoost2Obj;
  Engine::Ref<Engine::SceneObject> m_SelectBoost3Obj;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaText;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmStaminaBoostButton);
};

class StaminaBoostDialog : public Fenlow::FenlowBehaviour {
 public:
  // Raised after a close that changed the stamina boost.
  System::Action<> OnDecided;
  // `liveType` is not used.
  void Open(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType, bool isAuto);
  void Setup(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType, bool isAuto);
  void OnSelectedToggle(int index);
  void Close();
  bool IsOpen() const;

  int SelectToggle() const { return selectToggle; }
  StaminaBoostItem* Item(int index) const;
  Tarsk::ToggleButton* Toggle(int index) const;
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }
  Tarsk::TextMeshUI* TitleText() const { return m_titleText.Get(); }
  const std::vector<Engine::Ref<Engine::SceneObject>>& MultiHideObjects() const { return m_MultiHideObjectList; }

 protected:
  void Awake() override;

 private:
  // The boost row item `index` stands for (none without one) and its value (0 without one).
  const Tarsk::LiveBoostMst* RowOf(int index) const;
  std::int32_t ValueOf(int index) const;
  void ShowSelected();

  std::vector<Engine::Ref<StaminaBoostItem>> m_itemList;
  Engine::Ref<Tarsk::ToggleRadio> m_toggleRadio;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  std::vector<Engine::Ref<Engine::SceneObject>> m_MultiHideObjectList;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  int selectToggle = 0;
  int m_OpenedToggle = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(StaminaBoostDialog);
};

}  // namespace Lumeva::DeckConfirm
