#pragma once
// The multi event top: MultiEventTopScene (the entry screen of a multiplayer event, type 65)
// with its top view and MultiSelectionView (the panel of the four ways into a room: public
// matching, helper matching, private room creation and private room search). The scene runs
// the room-entry start-up (deck check, matching dialog, connection, lobby, player), the public,
// helper and private flows, and hands over to the matching scene it keeps loaded beside it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "lumeva/event/EventBonus.h"
#include "lumeva/event/MultiEventTopView.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "lumeva/multi/screens/MatchingView.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "lumeva/multi/screens/MultiScreensCommon.h"
#include "lumeva/multi/screens/RoomDialogs.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/InOutAnimatorsController.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/StaticBluredScreen.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Tarsk {
struct MultieventSettingMst;
}

namespace Lumeva {

// The selection view opens over a blurred still of the screen with its panel's "Open"
// animation and closes with "Close"; each calls its completion exactly once (a newer one ends
// the one still playing), and input is locked while either plays.
class MultiSelectionView : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  void Initilaze(std::uint32_t eventId, std::shared_ptr<const Tarsk::MultieventSettingMst> multiMst);
  void Open(Action onComplete = nullptr);
  void Close(Action onComplete = nullptr);
  // From its opening to its closing.
  bool IsOpen() const { return m_IsOpen; }
  bool IsAnimating() const { return static_cast<bool>(m_Lock); }
  StaticBluredScreen* BlurredScreen() const { return bgBlurStaticBluredScreen.Get(); }
  void UpdateHelperFlag();
  bool IsEnableHelper() const;

  System::Action<Multi::LevelMap> OnCreateRoom;
  System::Action<Tarsk::LIVE_LEVEL> OnCreatePrivateRoom;
  System::Action<Tarsk::LIVE_LEVEL> OnJoinHelperRoom;
  System::Action<std::string> OnJoinPrivateRoom;

  Tarsk::ButtonEvent* JoinButton() const { return joinBottomButtonEvent.Get(); }
  Tarsk::ButtonEvent* HelperButton() const { return helperBottomButtonEvent.Get(); }
  Tarsk::ButtonEvent* CreateButton() const { return roomCreateBottomButtonEvent.Get(); }
  Tarsk::ButtonEvent* SearchButton() const { return joinRoomBottomButtonEvent.Get(); }
  MultiEventRoomCreationDialog* CreationDialog() const { return creationDialog.Get(); }
  MultiEventRoomSearchDialog* SearchDialog() const { return searchDialog.Get(); }
  Tarsk::ButtonEvent* BoostButton() const { return lPStaminaBoostButtonButtonEvent.Get(); }
  Tarsk::TextMeshUI* LpCostText() const { return lpCostText.Get(); }
  LPBoostDialog* BoostDialog() const { return m_UseBoostDialog.Get(); }
  bool HelperAllowed() const { return isEnableHelper; }
  std::string LastMessage() const { return m_LastMessage; }

 private:
  bool LpShort() const;
  // The LP a multi live costs at the boost chosen now.
  void ShowBoostCost();
  void OpenBoostDialog();
  void OpenCreation(MultiJoinType type);
  void OpenSearch();

  // Plays the open or close animation under an input lock held until it ends.
  void PlayInOut(bool open, Action onComplete);
  void FinishInOut(bool hide);
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Ref<Tarsk::ButtonEvent> joinBottomButtonEvent, helperBottomButtonEvent, roomCreateBottomButtonEvent,
      joinRoomBottomButtonEvent, bgBlurButtonEvent, lPStaminaBoostButtonButtonEvent;
  Engine::Ref<InOutAnimatorsController> multiSelectionInOutAnimatorsController;
  Engine::Ref<StaticBluredScreen> bgBlurStaticBluredScreen;
  Engine::Ref<Engine::Material> m_BlurMaterial;
  Tarsk::InputManager::LockPtr m_Lock;
  Action m_Pending;
  int m_Generation = 0;
  bool m_IsOpen = false;
  Engine::Ref<Tarsk::TextMeshUI> lpCostText;
  Engine::Ref<LPBoostDialog> m_UseBoostDialog;
  Engine::Ref<Engine::SceneObject> m_HelperDisableObj;
  Engine::Ref<MultiEventRoomCreationDialog> creationDialog;
  Engine::Ref<MultiEventRoomSearchDialog> searchDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> messageDialog;
  std::shared_ptr<const Tarsk::MultieventSettingMst> m_Setting;
  std::uint32_t m_EventId = 0;
  bool isEnableHelper = false;
  std::string m_LastMessage;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiSelectionView);
};

class MultiEventTopScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = MultiEventTopInput;
  using MySave = MultiEventTopSave;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MultiEventTopScene; }
  static MultiEventTopScene* Instance() { return ms_Instance.Get(); }

  std::any CreateSceneSaveData() override { return m_MySave; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;

  // The room-entry flows (the selection view's four callbacks).
  void OnJoinRandomRoom(Multi::LevelMap dic);
  void OnJoinHelperRoom(Tarsk::LIVE_LEVEL level);
  void OnJoinPrivateRoom(std::string roomId);
  void OnCreatePrivateRoom(Tarsk::LIVE_LEVEL level);

  void OpenShortMessage(const std::string& message);
  void OnBackKey();
  // The selection button: the selection view, or the penalty dialog while a penalty runs.
  void OpenSelection();
  void OpenPenaltyDialog();
  // The event's login bonus of the day; true when its screen took over.
  void CheckLoginNotice(System::Action<bool> onComplete);
  bool IsFirstTransition() const { return isFirstTransition; }
  std::uint32_t EventId() const { return m_MySave.EventId; }
  MultiSelectionView* SelectionView() const { return m_SelectionView.Get(); }
  MultiEventMatchingDialog* MatchingDialog() const { return matchinDialog.Get(); }
  MultiEventMatchingScene* MatchingScene() const { return matchingScene.Get(); }
  Tarsk::ButtonEvent* SelectionButton() const { return m_TopView ? m_TopView->RightBottomPanel().SelectionButton.Get() : nullptr; }
  Top::MultiEventTopView* TopView() const { return m_TopView.Get(); }
  EventBonusDetailDialog* BonusDetailDialog() const { return m_BonusDetailDialog.Get(); }

  // The top view's buttons.
  void OnClickMission(const std::shared_ptr<Tarsk::EventData>& eventData, System::Action<> onClosed);
  void OnClickToHelperReward(const std::shared_ptr<Tarsk::EventData>& eventData, System::Action<> onClosed);
  void PushDeckEditScene();
  // The mission screen's period tab for the helper rewards: Daily when a kept helper mission
  // is a daily one, else Main when one is a whole-event one, else Invalid. Kept: visible
  // multiplayer-event missions counting helps, not stealth, receivable at `nowUnixTime`.
  static MissionTabPeriodType HelperRewardPeriod(const std::vector<std::shared_ptr<Tarsk::MissionData>>& missions,
                                                 std::int64_t nowUnixTime);
  std::string LastMessage() const { return m_LastMessage; }
  int MatchingSceneLoads() const { return m_MatchingSceneLoads; }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  // One entry attempt: cancelled by the matching dialog's cancel, then every later step is dropped.
  struct Attempt {
    bool cancelled = false;
  };
  using AttemptPtr = std::shared_ptr<Attempt>;

  bool DeckCheck();
  AttemptPtr OpenMatingDialog();
  void OnCancelAttempt(const AttemptPtr& attempt);
  void StartUpMulti(const AttemptPtr& attempt, Tarsk::LIVE_LEVEL selectingLevel, bool isHelper, System::Action<> onComplete);
  void FailAttempt(const std::string& textId, bool disconnect, bool closeDialog);
  // The room handlers of the flows: the hand-over to the matching scene, and a failure that
  // disconnects with its message.
  System::Action<> HandOver(bool isHelper);
  System::Action<> FailOn(const char* textId, bool closeDialog);
  void CloseMatchingDialog();
  void LoadMatchingScene(System::Action<> onComplete);
  void OpenMatchingScene(bool isHelper);
  void OnReturnFromMatching();
  void RandomAttempt(const AttemptPtr& attempt, const Multi::LevelMap& dic, std::int32_t power, Tarsk::LIVE_LEVEL maxLevel);
  void HelperMatch(const AttemptPtr& attempt, Tarsk::LIVE_LEVEL current, Tarsk::LIVE_LEVEL maxLevel);
  void SetMatchingMessage(const std::string& text);
  void ShowSelection();
  void BindTopView();
  // After the move in: the input's selection view, the first visit's tips, the dropped-out
  // warning, the login bonus check.
  void ProductionTask(Action onComplete);

  static inline Engine::Ref<MultiEventTopScene> ms_Instance;
  Engine::Ref<MultiSelectionView> m_SelectionView;
  Engine::Ref<Top::MultiEventTopView> m_TopView;
  Engine::Ref<EventBonusDetailDialog> m_BonusDetailDialog;
  Engine::Ref<Engine::Transform> m_OpeningRootTransform;
  Engine::Ref<MultiEventMatchingDialog> matchinDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> shortMessage;
  Engine::Ref<MultiEventMatchingScene> matchingScene;
  std::shared_ptr<const Tarsk::MultieventSettingMst> multieventSettingMst;
  MySave m_MySave;
  std::shared_ptr<MultiUtil::PenaltyTimer> m_PenaltyTimer;
  int retryCount = 0;
  bool isFirstTransition = false;
  int m_MatchingSceneLoads = 0;
  bool m_MatchingDialogWanted = false;
  std::string m_LastMessage;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventTopScene);
};

}  // namespace Lumeva
