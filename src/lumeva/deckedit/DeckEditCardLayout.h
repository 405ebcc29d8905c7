#pragma once
// The row of deck card icons of the deck screens: one icon and one column per position, the
// event bonus on each icon, taps and long presses that the screen turns into the member select
// and the card detail, flicks that page between decks, and in position editing the dragging of
// a card along the row, the card it passes over sliding into the dragged card's place. The
// screen keeps the deck and exchanges the two positions a drop reports. Also the OK and cancel
// bar of position editing.
//
// The icons have no canvases or canvas groups of their own: the row is drawn on the screen's
// canvas in sibling order, so a dragged icon is raised by becoming the row's last child (put
// back at its index when the drag ends) and its alpha stays whole. The pointer is taken into
// the row's space through the overlay canvas, so no camera is looked up. The end of a drag
// puts every icon home at once, which also ends the slides under way.
// Our animators are timelines without pictures: a column's set and moving looks are its glow
// and moving objects, switched by PlaySetAnim / PlayMovingAnim / HideAnim, and the position
// bar has no animator: it is shown by its active state, and its Hide has ended when it
// returns (the screen then makes it inactive).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckEventBonus.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/input/InputGesture.h"

namespace Tarsk {
class EventData;
class LiveData;
}  // namespace Tarsk

namespace Lumeva::Scenes::DeckEdit {

using CardPtr = std::shared_ptr<Tarsk::CardData>;

class DeckCardIcon : public Fenlow::RectTransformBehaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  System::Action<> OnReleased;
  System::Action<> OnHold;
  // (dragged card id, target card id, dragged position, target position); 0 and -1 without a target.
  System::Action<std::uint64_t, std::uint64_t, int, int> OnDragAndDrop;
  System::Action<int> OnDragMove;

  void SetUIParam(const CardPtr& cardData, bool isShowBonus, const Tarsk::DeckUtils::CardEventBonusData* bonusData, int index,
                  Tarsk::EVENT_TYPE eventType);
  void SetLeader(bool isActive);
  void SetLockDrag() { m_LockDrag = true; }
  void SetUnlockDrag() { m_LockDrag = false; }
  void ResetPos();

  // The drag along the row, by the pointer's x in the row's space (the pointer events call
  // these; so may a test). A target is an icon of the row that stands under the point where
  // it is now, within half its width (a displaced icon stands at the dragged icon's home), and
  // that is not sliding.
  void BeginDrag(float rowX);
  void Drag(float rowX);
  void EndDrag();

  bool IsMoving() const { return m_IsMoving; }
  bool LockDrag() const { return m_LockDrag; }
  std::uint64_t CardId() const { return m_CardId; }
  int CardIndex() const { return m_CardIndex; }
  // The event bonus the icon marks (a ratio over 10000), 0 for none.
  int EventBonusValue() const { return m_EventBonusValue; }
  float HomeX() const { return m_InitPos.x; }
  float X() const;
  Tarsk::CardIcon* CardIcon();
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }
  Engine::SceneObject* SelectFrame() const { return m_SelectFrame.Get(); }
  void SetRow(std::vector<DeckCardIcon*> row) { m_Row = std::move(row); }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Slide {
    float from = 0, to = 0, elapsed = 0;
  };
  void SlideTo(float x);
  void SetX(float x);
  void FinishSlide();
  float RowX(const Engine::PointerEventData& eventData) const;
  DeckCardIcon* TargetAt(float rowX) const;

  Engine::Ref<Tarsk::CardIcon> m_cardIcon;
  Engine::Ref<Engine::SceneTemplate> m_cardIconTemplate;
  Engine::Ref<Engine::SceneObject> m_leaderObj;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  Engine::Ref<Engine::SceneObject> m_SelectFrame;
  Engine::Ref<Engine::SceneObject> m_EmptyObj;

  std::uint64_t m_CardId = 0;
  int m_CardIndex = 0;
  int m_EventBonusValue = 0;
  Engine::Vector2 m_InitPos{};
  bool m_HasInitPos = false;
  float m_DragOffset = 0;
  bool m_IsMoving = false;
  bool m_LockDrag = true;
  bool m_Dragging = false;
  int m_OriginSibling = 0;  // the icon's place in the row's order before the drag
  Slide m_Slide;
  DeckCardIcon* m_MoveCard = nullptr;
  std::vector<DeckCardIcon*> m_Row;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckCardIcon);
};

class DeckCardColumn : public Fenlow::FenlowBehaviour {
 public:
  void PlaySetAnim();
  void PlayMovingAnim();
  void HideAnim();
  void SetEmpty(bool isActive);
  // 0 set, 1 moving, -1 hidden.
  int State() const { return m_State; }

 private:
  Engine::Ref<Engine::SceneObject> m_animator;
  Engine::Ref<Engine::SceneObject> m_movingObject;
  Engine::Ref<Engine::SceneObject> m_emptyObject;
  int m_State = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckCardColumn);
};

class DeckEditPositionEditParts : public Fenlow::FenlowBehaviour {
 public:
  System::Action<> OnClickOk;
  System::Action<> OnClickCencel;
  void Show();
  void Hide(System::Action<> onComplete);
  Tarsk::ButtonEvent* OkButton() const { return m_OkButton.Get(); }
  Tarsk::ButtonEvent* CancelButton() const { return m_CencelButton.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_CencelButton;
  Engine::Ref<Tarsk::ButtonEvent> m_OkButton;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckEditPositionEditParts);
};

class DeckEditCardLayout : public Fenlow::FenlowBehaviour {
 public:
  using ClickAction = System::Action<CardPtr, int>;
  using HoldAction = System::Action<CardPtr>;
  using DropAction = System::Action<std::uint64_t, std::uint64_t, int, int>;

  // Receives horizontal and vertical flicks (only in normal mode).
  System::Action<Engine::Vector2> OnFlick;

  void Setup(const std::vector<CardPtr>& cardDataList, const Tarsk::EventData* eventData, const Tarsk::LiveData* liveData,
             ClickAction clickAction, HoldAction holdAction, DropAction dragAndDropAction, System::Action<int> dragMoveAction);
  void SetLockDrag(bool lockDrag);
  bool IsLockDrag() const { return m_lockDragFlag; }
  void StartSetColumnAnim(int index);
  void StartMovingColumnAnim(int index);
  void HideColumnAnim(int index);
  // A flick of the row (passed on only in normal mode).
  void Flick(Engine::Vector2 delta);

  DeckCardIcon* Icon(int i) const;
  DeckCardColumn* Column(int i) const;
  int IconCount() const { return static_cast<int>(m_CardIconList.size()); }
  // The gesture rectangles whose flicks page the decks.
  std::size_t FlickRectCount() const { return m_FlickList.size(); }

 protected:
  void Start() override;
  void OnDestroy() override { OnFlick = nullptr; }

 private:
  bool AnyLocked() const;

  std::vector<Engine::Ref<DeckCardIcon>> m_CardIconList;
  std::vector<Engine::Ref<DeckCardColumn>> m_CardColumns;
  std::vector<Engine::Ref<Tarsk::InputGestureRect>> m_FlickList;
  bool m_lockDragFlag = true;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckEditCardLayout);
};

}  // namespace Lumeva::Scenes::DeckEdit
