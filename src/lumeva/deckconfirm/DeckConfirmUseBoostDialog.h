#pragma once
// DeckConfirmUseBoostDialog: the boost choice of the deck confirmation, opened by its auto-play
// button and its boost display. Its items are a grid over the first three boost rows (in the
// table's order): items 0 to 2 are live boosts, items 3 to 5 auto boosts over the same rows,
// and an item past them an auto boost over a further row with plain multipliers. An auto boost
// plays the live by itself and needs a cleared live and an auto-play ticket; without them its
// item is greyed and takes no tap. Open lays the dialog out for the live: a live of an event on
// event stamina shows only the auto boosts, with the event stamina the live costs; a
// single-play live both rows and the live boosts' warning; a multiplayer live keeps the
// template's layout. Each layout hides its own list of objects, and shows again what another
// layout of the same dialog hid before. The summary tells the stamina, the auto tickets and
// the event stamina the choice spends and what is left (red where something is spent).
// Closing the dialog hands the choice back (OnDecided) only when it changed.
//
// The choice is handed back as its row's boost value and whether it is an auto boost, never as
// its item number: the boost selections it starts from hold boost values, which the live start
// and the boost cost read. Likewise the stamina part reads the boost step ("×2") but counts
// the stamina left after the row's LP, the stamina the live start takes, not after the step.
// Each item's own button stands for the grid's radio. Its navigation button (OnClickNavigation)
// is the owner's: the deck confirmation opens the guide to boosts and auto play.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/deckconfirm/StaminaBoostItem.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {
class EventData;
}

namespace Engine {
class Image;
}

namespace Lumeva::DeckConfirm {

class DeckConfirmUseBoostDialog : public Fenlow::FenlowBehaviour {
 public:
  // The chosen boost value and whether it is an auto boost, when the choice changed.
  System::Action<std::int32_t, bool> OnDecided;
  System::Action<> OnClickNavigation;

  // Opens the dialog for a live: `eventStamina` is what the live costs in event stamina,
  // `isAuto` whether the live is to be played by an auto boost now.
  void Open(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::EventData> eventData,
            std::int32_t eventStamina, bool isClear, bool isAuto);
  void Setup(bool isMultiPlay, bool isEventPVisible, Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::EventData> eventData,
             std::int32_t eventStamina, bool isClear, bool isAuto);
  void Close();
  bool IsOpen() const;
  // A choice on the grid (the items' buttons report here).
  void OnSelectedToggle(int index);
  // The summary of the choice, with `isAuto` for an auto boost.
  void SetBoostValue(bool isAuto);

  int SelectedItem() const { return m_SelectToggle; }
  bool IsSpirit() const { return m_IsSpirit; }
  StaminaBoostItem* Item(int index) const;
  Tarsk::ButtonEvent* ItemButton(int index) const;
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }
  Tarsk::ButtonEvent* NavigationButton() const { return m_NavigationButton.Get(); }
  Tarsk::TextMeshUI* TitleText() const { return m_titleText.Get(); }
  Tarsk::TextMeshUI* WarningText() const { return m_WarningText.Get(); }
  Tarsk::TextMeshUI* StaminaText() const { return m_StaminaText.Get(); }
  Tarsk::TextMeshUI* StaminaAfterText() const { return m_StaminaAfterText.Get(); }
  Tarsk::TextMeshUI* StaminaUseNumText() const { return m_StaminaUseNumText.Get(); }
  Tarsk::TextMeshUI* StaminaNoUseText() const { return m_StaminaNoUseText.Get(); }
  Engine::SceneObject* StaminaUseObj() const { return m_StaminaUseObj.Get(); }
  Engine::SceneObject* StaminaOffObj() const { return m_StaminaOffObj.Get(); }
  Tarsk::TextMeshUI* AutoText() const { return m_AutoText.Get(); }
  Tarsk::TextMeshUI* AutoAfterText() const { return m_AutoAfterText.Get(); }
  Tarsk::TextMeshUI* AutoUseNumText() const { return m_AutoUseNumText.Get(); }
  Tarsk::TextMeshUI* AutoNoUseText() const { return m_AutoNoUseText.Get(); }
  Engine::SceneObject* AutoUseObj() const { return m_AutoUseObj.Get(); }
  Engine::SceneObject* SpiritInfoObj() const { return m_SpiritInfoObj.Get(); }
  Tarsk::TextMeshUI* SpiritText() const { return m_SpiritText.Get(); }
  Tarsk::TextMeshUI* SpiritAfterText() const { return m_SpiritAfterText.Get(); }
  Tarsk::TextMeshUI* SpiritUseNumText() const { return m_SpiritUseNumText.Get(); }
  Engine::SceneObject* LiveBoostTitleObj() const { return m_LiveBoostTitleObj.Get(); }
  Engine::Transform* AutoBoostParent() const { return m_AutoBoostParentTransform.Get(); }

 protected:
  void Awake() override;

 private:
  // The boost row of an item (rows 0 to 2 for items 0 to 5, row i - 3 past them), none without.
  static const Tarsk::LiveBoostMst* RowOfItem(int index);
  // The item a stored boost value and auto flag select: the live or auto item of that value's
  // row, else the first item of the dialog's range.
  int ItemOfSelection(std::int32_t value, bool isAuto) const;
  std::int32_t& SelectionField() const;
  void ShowSelected();

  std::vector<Engine::Ref<StaminaBoostItem>> m_itemList;
  Engine::Ref<Tarsk::TextMeshUI> m_titleText;
  Engine::Ref<Engine::SceneObject> m_LiveBoostTitleObj;
  Engine::Ref<Engine::Transform> m_LiveBoostParentTransform;
  Engine::Ref<Engine::Transform> m_AutoBoostParentTransform;
  std::vector<Engine::Ref<Engine::SceneObject>> m_MultiHideObjectList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_NormalHideObjectList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_SpiritHideObjectList;
  Engine::Ref<Tarsk::TextMeshUI> m_WarningText;
  Engine::Ref<Engine::SceneObject> m_StaminaUseBurstObj;
  Engine::Ref<Engine::SceneObject> m_StaminaUseObj;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaUseNumText;
  Engine::Ref<Engine::SceneObject> m_StaminaOffObj;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaText;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaAfterText;
  Engine::Ref<Tarsk::TextMeshUI> m_StaminaNoUseText;
  Engine::Ref<Engine::SceneObject> m_AutoUseObj;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoUseNumText;
  Engine::Ref<Engine::SceneObject> m_AutoOffObj;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoText;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoAfterText;
  Engine::Ref<Tarsk::TextMeshUI> m_AutoNoUseText;
  Engine::Ref<Engine::SceneObject> m_SpiritInfoObj;
  Engine::Ref<Engine::Image> m_SpiritIconImage;
  Engine::Ref<Tarsk::TextMeshUI> m_SpiritUseNumText;
  Engine::Ref<Tarsk::TextMeshUI> m_SpiritText;
  Engine::Ref<Tarsk::TextMeshUI> m_SpiritAfterText;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  Engine::Ref<Tarsk::ButtonEvent> m_NavigationButton;
  Engine::Vector3 m_AutoDefaultPosition{450, 0, 0};

  int m_SelectToggle = 0;
  int m_OpenedToggle = 0;
  int m_RangeBegin = 0;
  int m_RangeEnd = 0;
  std::shared_ptr<const Tarsk::EventData> m_EventData;
  bool m_IsSpirit = false;
  bool m_IsMultiPlay = false;
  std::int32_t m_NeedEventStamina = 0;
  bool m_IsClearLive = false;
  Tarsk::SpriteLoadHandle m_IconLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckConfirmUseBoostDialog);
};

}  // namespace Lumeva::DeckConfirm
