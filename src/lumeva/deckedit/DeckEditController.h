#pragma once
// DeckEditController: the deck edit screen's logic. The player pages through the stored decks
// and changes the shown one: a member through the member select, all nine at once, positions
// by drag and drop, a reset, the name, the main deck, the recommended-deck builder, the total
// parameter detail. Edits live in the shared deck edit data and reach the server when the
// screen is left and before the main deck is changed. The event deck's screen and the deck
// confirmation before a live are this controller with a few steps of their own (the hooks
// below). Its fields are named after what they hold on every one of these screens: the
// animator of the deck-edit buttons on the right is m_RightButtonAnimator, the deck reset
// button m_ResetButton and the unit detail button m_TotalParamButton.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "lumeva/deckconfirm/widgets/DeckEditDataController.h"
#include "lumeva/deckedit/DeckEditCardLayout.h"
#include "lumeva/deckedit/DeckEditDialogs.h"
#include "lumeva/deckedit/RecommendDeckEdit.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/input/InputFieldWrappers.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Tarsk {
class EventData;
}

namespace Lumeva::Scenes::DeckEdit {

class DeckEditController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::size_t kPositions = DeckEditDataController::kMainCards + DeckEditDataController::kSupportCards;

  // Set by the scene: pushes a scene over it.
  System::Action<Tarsk::SceneType, std::any> OnSceneTransition;

  void Initialized(int focusDeckIndex, int mainDeckIndex, std::shared_ptr<Tarsk::EventData> eventData,
                   const DeckEditDataController* deckEditDataController);
  void SendUpdateDeck(System::Action<> onComplete, System::Action<Tarsk::RESULT_CODE> onError);
  void Exit() {}
  // The screen's animations: all three at the first frame of their entry and paused; the entry
  // (input locked until it ends, the right-hand buttons coming in at its notice); the exit.
  void SetAnim();
  void EnterAnim();
  void ExitAnim(System::Action<> onComplete);
  // The card type of each page marker's leader (NONE for an empty leader position).
  const std::vector<Tarsk::CARD_TYPE>& PageMarkerTypes() const { return m_PageMarkerTypes; }
  Tarsk::TextMeshUI* DeckNumberText() const { return m_DeckNumberText.Get(); }
  bool IsSwitching() const { return m_SwitchLock != nullptr; }

  // Paging: by a step (wrapping), a tapped page, a flick.
  void AddFocusDeckIndex(int addIndex);
  void SelectFocusDeckIndex(int index);
  void OnFlick(Engine::Vector2 delta);

  // The buttons.
  void OnClickCard(const CardPtr& card, int position);
  void OnHoldCard(const CardPtr& card);
  void OpenMemberList();
  void OnClickReset();
  void OnClickMainDeck();
  void Rename(const std::string& text);
  virtual void OpenTotalParam();
  virtual void OpenRecommend();
  void StartPositionEdit();
  void OnPositionEditOk();
  void OnPositionEditCancel();
  // A drop of the position editing (the layout's report).
  void OnDragAndDrop(std::uint64_t leftCardId, std::uint64_t rightCardId, int leftCardIndex, int rightCardIndex);
  void OnDragMove(int position);

  int FocusTab() const;
  int MainDeckIndex() const { return m_CurrentMainDeck; }
  std::uint32_t DeckSlotNo() const;
  bool IsEmptyDeck() const { return m_IsEmptyDeck; }
  bool IsPositionEditing() const { return m_PrevMainCardIds.has_value(); }
  const std::string& CurrentDeckName() const { return m_CurrentDeckName; }
  const std::vector<CardPtr>& DeckCards() const { return m_DeckCardDataList; }
  DeckEditDataController& EditData() { return m_DeckEditDataController; }
  DeckEditData* CurrentDeckEditData() const { return m_CurrentDeckEditData.get(); }
  DeckEditCardLayout* CardLayout() const { return m_CardLayout.Get(); }
  Lumeva::DeckConfirm::DeckConfirmPageMarker* PageMarker() const { return m_PageMarker.Get(); }
  Lumeva::DeckConfirm::DeckConfirmDeckStatus* DeckStatus() const { return m_DeckStatus.Get(); }
  Tarsk::InputFieldUI* DeckNameField() const { return m_DeckNameTextInput.Get(); }
  Tarsk::ButtonEvent* MainDeckButton() const { return m_MainDeckSetButton.Get(); }
  Tarsk::ButtonEvent* LeftArrow() const { return m_LeftArrowButton.Get(); }
  Tarsk::ButtonEvent* RightArrow() const { return m_RightArrowButton.Get(); }
  Engine::SceneObject* MainDeckMark() const { return m_MaindeckObj.Get(); }
  Engine::SceneObject* EventBonusMessage() const { return m_EventBonusMessage.Get(); }
  Engine::SceneObject* LiveStartWarning() const { return m_LiveStartWarningObj.Get(); }
  Tarsk::ButtonEvent* MemberListButton() const { return m_MemberListButton.Get(); }
  Tarsk::ButtonEvent* ResetButton() const { return m_ResetButton.Get(); }
  Tarsk::ButtonEvent* PositionEditButton() const { return m_PositionEditButton.Get(); }
  Tarsk::ButtonEvent* RecommendButton() const { return m_RecommendEditButton.Get(); }
  Tarsk::ButtonEvent* TotalParamButton() const { return m_TotalParamButton.Get(); }
  TotalParamDetailDialog* TotalParamDialog() const { return m_TotalParamDetailDialog.Get(); }
  RecommendDeckEditController* Recommend() const { return m_RecommendEditController.Get(); }
  DeckEditPositionEditParts* PositionEditParts() const { return m_PositionEditParts.Get(); }
  std::uint32_t EventLiveId() const;

 protected:
  void OnDestroy() override;
  // What the event deck's screen changes: the record shown, its name, the deck number the
  // member select compares with the main deck.
  virtual DeckEditDataController::DataPtr RecordAt(int index) const { return m_DeckEditDataController.GetDeckEditDataPtr(index); }
  virtual std::string NameOf(const DeckEditData& record) const { return record.DeckData ? record.DeckData->Name() : std::string(); }
  virtual int MemberSelectDeckIndex() const { return m_CurrentFocusDeckIndex + 1; }
  virtual Tarsk::SceneType DetailReturnScene() const { return Tarsk::SceneType::DeckEditScene; }
  virtual bool CanPage() const { return true; }
  // While true a page change only moves the focus: the frame's exit is playing, and the
  // paging state must not run over it.
  virtual bool ShowsPageChanges() const { return true; }
  // The deck status panel of the shown deck, and what else a screen shows of it.
  virtual void SetupDeckStatus();
  // The event type whose point bonus the status panel counts.
  virtual Tarsk::EVENT_TYPE StatusBonusType() const { return Tarsk::EVENT_TYPE::ICON_COLLECTION; }
  // The live the deck is shown for, none on the deck edit screens: with a live the card icons
  // mark event bonuses only when it is a live of an event, without one whenever there is an event.
  virtual const Tarsk::LiveData* LayoutLive() const { return nullptr; }
  virtual void OnDeckSet(int deckIndex) {}
  virtual void AdjustMemberSelectInput(DeckCharaSelectSceneInput& input) const {}
  virtual std::any CardDetailInput(const CardPtr& card) const;
  int CurrentFocusDeckIndex() const { return m_CurrentFocusDeckIndex; }
  // The entry's notice: the buttons on the right come in.
  virtual void OnEnterNotice();
  // The frame (entry, exit, paging) and the right-hand buttons' animators.
  Tarsk::AnimatorPlayerLite* FrameAnimator() const { return m_Animation.Get(); }
  Tarsk::AnimatorPlayerLite* ButtonAnimator() const { return m_RightButtonAnimator.Get(); }
  const Tarsk::EventData* BonusEvent() const { return m_ShowEventBonus ? m_EventData.get() : nullptr; }
  std::shared_ptr<Tarsk::EventData> m_EventData;

 private:
  void WireButtons();
  void UpdateDeck(int index);
  void SetDeck(int index);
  void SetMainDeck();
  void SetDeckPageMarker();
  void SetArrows();
  void SwitchTo(int next, bool forward);
  void SetPositionEdit(bool on);
  void PushMemberSelect(const CardPtr& card, int position, bool multi);

  Engine::Ref<DeckEditCardLayout> m_CardLayout;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmPageMarker> m_PageMarker;
  Engine::Ref<Tarsk::ButtonEvent> m_LeftArrowButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RightArrowButton;
  Engine::Ref<Engine::SceneObject> m_MaindeckObj;
  Engine::Ref<Tarsk::InputFieldUI> m_DeckNameTextInput;
  Engine::Ref<Tarsk::ButtonEvent> m_MainDeckSetButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RecommendEditButton;
  Engine::Ref<Tarsk::ButtonEvent> m_InputDeckNameButton;
  Engine::Ref<Tarsk::ButtonEvent> m_ResetButton;
  Engine::Ref<Tarsk::ButtonEvent> m_MemberListButton;
  Engine::Ref<Tarsk::ButtonEvent> m_PositionEditButton;
  Engine::Ref<Tarsk::ButtonEvent> m_TotalParamButton;
  Engine::Ref<Lumeva::DeckConfirm::DeckConfirmDeckStatus> m_DeckStatus;
  Engine::Ref<Engine::SceneObject> m_EventBonusMessage;
  Engine::Ref<RecommendDeckEditController> m_RecommendEditController;
  Engine::Ref<UnitNameDialog> m_UnitNameDialog;
  Engine::Ref<TotalParamDetailDialog> m_TotalParamDetailDialog;
  Engine::Ref<Engine::SceneObject> m_LiveStartWarningObj;
  Engine::Ref<DeckEditPositionEditParts> m_PositionEditParts;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_Animation;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ArrowAnimator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_RightButtonAnimator;
  // The deck number chip of the shown deck, and one leader type icon per page marker.
  Engine::Ref<Tarsk::TextMeshUI> m_DeckNumberText;
  std::vector<Engine::Ref<Engine::SceneObject>> m_PositionEditHideObj;
  std::vector<Engine::Ref<Engine::SceneObject>> m_MemberSettingObj;
  std::int32_t m_DeckNameCharacterLimit = 16;

  std::vector<CardPtr> m_DeckCardDataList;
  int m_CurrentMainDeck = 0;
  int m_CurrentFocusDeckIndex = 0;
  bool m_IsEmptyDeck = false;
  std::string m_CurrentDeckName;
  DeckEditDataController m_DeckEditDataController;
  DeckEditDataController::DataPtr m_CurrentDeckEditData;
  std::optional<std::vector<std::uint64_t>> m_PrevMainCardIds;
  std::vector<Tarsk::CARD_TYPE> m_PageMarkerTypes;
  Tarsk::InputManager::LockPtr m_SwitchLock;
  Tarsk::InputManager::LockPtr m_EnterLock;
  int m_MovingPosition = -1;
  bool m_ShowEventBonus = true;
  bool m_Wired = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(DeckEditController);
};

// The multi-player event deck's screen: one deck (slot 100), no paging and no main deck; an
// unnamed deck is called by the event deck's default name; the status panel counts the bonus of
// a multi-player event; the live button checks the event's penalty and result period and the
// deck's completeness before it leaves.
class EventDeckEditController final : public DeckEditController {
 public:
  System::Action<> OnClickLiveButton;
  void Initialized(std::shared_ptr<Tarsk::EventData> eventData, const DeckEditDataController* deckEditDataController) {
    DeckEditController::Initialized(0, -1, std::move(eventData), deckEditDataController);
    WireLive();
  }
  void OnClickLive();
  // The frame, the right-hand buttons and the footer (the live button) at the first frame of
  // their entry and paused.
  void SetAnim();
  // The way out by the live button: input held while the frame goes out and the footer
  // leaves; `onComplete` at the frame's end.
  using DeckEditController::Exit;
  void Exit(System::Action<> onComplete);
  Tarsk::ButtonEvent* LiveButton() const { return m_LiveButton.Get(); }
  Tarsk::AnimatorPlayerLite* FooterAnimator() const { return m_FooterButtonAnimator.Get(); }
  // The short message of the live button, made on first use and reused.
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_shortMessage.Get(); }

 protected:
  DeckEditDataController::DataPtr RecordAt(int) const override { return const_cast<EventDeckEditController*>(this)->EditData().EventDeckEditData(); }
  std::string NameOf(const DeckEditData& record) const override;
  int MemberSelectDeckIndex() const override { return 0; }
  Tarsk::SceneType DetailReturnScene() const override { return Tarsk::SceneType::EventDeckEditScene; }
  bool CanPage() const override { return false; }
  Tarsk::EVENT_TYPE StatusBonusType() const override { return Tarsk::EVENT_TYPE::MULTI_RANKING; }
  // The event bonus note stays as Initialized set it by the event's type; the entry's end does
  // not show it again for another type.
  void OnEnterNotice() override;
  void OnDestroy() override;

 private:
  void WireLive();
  Engine::Ref<Tarsk::ButtonEvent> m_LiveButton;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_FooterButtonAnimator;
  Engine::Ref<Tarsk::ShortMessageDialog> m_shortMessage;
  Tarsk::InputManager::LockPtr m_ExitLock;
  std::shared_ptr<void> m_PenaltyTimer;

 public:
  LUMEVA_COMPONENT_DECLARE(EventDeckEditController);
};

}  // namespace Lumeva::Scenes::DeckEdit
