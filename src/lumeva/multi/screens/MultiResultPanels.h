#pragma once
// After a multi live: MultiEventLiveResult (the shared result: the members ranked by score,
// the room's total, the seconds before the room closes, stamps and friend requests) and
// MultiRestart (play again in the same room: the other members' balloons, the event's rank
// and point progress, the LP, the LP boost of the next multi live, the count-down that follows
// the room's time, and the way back to the multi event top).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "lumeva/multi/screens/MatchingView.h"
#include "lumeva/multi/screens/MemberWidgets.h"
#include "lumeva/multi/screens/StampDialog.h"
#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "tarsk/enums/RANKING_TYPE.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class MultiEventLiveResult : public Fenlow::FenlowBehaviour {
 public:
  // The user ids of the members who entered the live (filled at the move into the live).
  static std::vector<std::uint64_t>& CachedParticipantUserIdList();
  static std::int64_t& CachedTotalScore();
  static bool& IsOpenCautionDialog();

  void Initialize();
  void ShowCount(std::int32_t remainTime);
  void SetMainActive(bool flag);
  void SetHeaderActive(bool flag);
  void SetStampButtonEnable(bool enable);
  void UpdateStampButtonEnable();
  void SendStamp(std::uint32_t stampId);
  void OnRemoteCall(const std::string& method, const std::vector<std::string>& args);
  void SendFriendRequest(std::int32_t actorNumber, std::uint64_t userId, bool cancel);

  MultiEventPlayerResult* PlayerResult(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < playerResults.size() ? playerResults[static_cast<std::size_t>(index)].Get() : nullptr;
  }
  Tarsk::TextMeshUI* TotalScoreText() const { return scoreValueTextMeshUI.Get(); }
  Tarsk::TextMeshUI* CountText() const { return timeCountTextMeshUI.Get(); }
  Tarsk::ButtonEvent* StampButton() const { return stampButton.Get(); }
  StampDialog* Stamps() const { return stampDialog.Get(); }
  int PlayedPlacingEffect() const { return m_PlacingEffect; }
  bool IsStampButtonEnabled() const { return m_StampEnabled; }
  std::string LastMessage() const { return m_LastMessage; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> scoreValueTextMeshUI, timeCountTextMeshUI;
  Engine::Ref<Tarsk::ButtonEvent> stampButton;
  Engine::Ref<Engine::SceneObject> MainObject, HeaderObject;
  Engine::Ref<StampDialog> stampDialog;
  std::vector<Engine::Ref<MultiEventPlayerResult>> playerResults;
  std::vector<Engine::Ref<Engine::SceneObject>> placingEffects;
  std::map<std::int32_t, MultiEventPlayerResult*> resultDictionary;
  Engine::Ref<Tarsk::ShortMessageDialog> shortMessage;
  Tarsk::InputManager::LockPtr m_FriendLock;
  int m_PlacingEffect = -1;
  bool m_StampEnabled = false;
  std::string m_LastMessage;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventLiveResult);
};

class MultiRestart : public Fenlow::FenlowBehaviour {
 public:
  // User id and leader card of every other member of the last live, in room order.
  static std::vector<std::pair<std::uint64_t, Multi::LeaderCardInfo>>& CachedLeavePlayerCardInfoDict();

  struct Progress {
    std::uint32_t eventId = 0;
    std::int32_t rank = 0;            // 0: none yet
    std::int64_t nextRankPoint = 0;   // 0: none
    std::int64_t nextRewardRemain = -1;  // -1: no point reward left
    std::uint32_t nextRewardId = 0;      // the next point reward's reward set
  };
  void Initialize(const Progress& progress);
  void InitializePlayer();
  void UpdateStamina();
  // The boost button: the LP the next multi live costs at the chosen boost; a click opens the
  // boost dialog with the room's count-down.
  void SetupLpBoostButton();
  void OpenBoostDialog();
  void RestartLive();
  void OnStopCount();
  void OnRemoteCall(const std::string& method, const std::vector<std::string>& args);
  // The ranking the ranking button opens: the member ranking of an icon collection, else the points'.
  static Tarsk::RANKING_TYPE RankingTypeOf(std::uint32_t eventId);

  System::Action<> OnChengeScene;
  MultiResultUserStatus* Status(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < userStatusList.size() ? userStatusList[static_cast<std::size_t>(i)].Get() : nullptr;
  }
  Tarsk::ButtonEvent* LiveButton() const { return liveButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* EventTopButton() const { return eventTopButtonEvent.Get(); }
  Tarsk::ButtonEvent* RankingRewardButton() const { return rankingRewardButtonEvent.Get(); }
  Tarsk::ButtonEvent* PointRewardButton() const { return pointRewardButtonEvent.Get(); }
  Engine::Image* EventLogo() const { return eventLogoImage.Get(); }
  Tarsk::RewardIcon* NextRewardIcon() const { return rewardIconRewardIcon.Get(); }
  Tarsk::TextMeshUI* LpText() const { return lpValue.Get(); }
  Tarsk::TextMeshUI* RemainText() const { return MultiRemainCount.Get(); }
  DeckConfirm::LpBoostButton* BoostButton() const { return lPStaminaBoostButtonLpBoostButton.Get(); }
  LPBoostDialog* BoostDialog() const { return m_UseBoostDialog.Get(); }
  RoomCountDown* Timer() const { return remainTimer.get(); }
  MultiEventMatchingScene* MatchingScene() const { return matchingScene.Get(); }
  int StaminaRebuilds() const { return m_StaminaRebuilds; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OpenMatching();
  void OnEventTop();

  Engine::Ref<Engine::Image> eventLogoImage;
  Engine::Ref<Tarsk::RewardIcon> rewardIconRewardIcon;
  Tarsk::SpriteLoadHandle m_LogoLoad;
  Engine::Ref<Tarsk::TextMeshUI> eventPtRankValueTextMeshUI, eventPtNextRankValueTextMeshUI,
      eventPtNextRewardValueTextMeshUI, lpValue, MultiRemainCount;
  Engine::Ref<Tarsk::ButtonEvent> eventTopButtonEvent, liveButtonButtonEvent, rankingRewardButtonEvent, pointRewardButtonEvent;
  Engine::Ref<Engine::SceneObject> pointRewardDisableObj, pointRewardValueObj;
  Engine::Ref<DeckConfirm::LpBoostButton> lPStaminaBoostButtonLpBoostButton;
  std::vector<Engine::Ref<MultiResultUserStatus>> userStatusList;
  std::map<std::int32_t, MultiResultUserStatus*> statusDictionary;
  Engine::Ref<LPBoostDialog> m_UseBoostDialog;  // made on first use
  Progress m_Progress;
  std::unique_ptr<RoomCountDown> remainTimer;
  std::int32_t staminaBeforeUpdate = -1;
  float m_StaminaClock = 0;
  int m_StaminaRebuilds = 0;
  Engine::Ref<MultiEventMatchingScene> matchingScene;
  Tarsk::InputManager::LockPtr m_Lock;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiRestart);
};

}  // namespace Lumeva
