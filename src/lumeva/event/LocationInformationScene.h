#pragma once
// The location campaigns screen: the campaigns open now (claimed ones behind the others), a
// confirmation with a campaign's rewards, and the check-in: the device's position is taken,
// sent to the server and the outcome told. The location service is stopped whenever a check-in
// ends, is cancelled or the screen goes; the wait is the shared waiting dialog, made on first
// use with the words of its dialog row. The rows made before the screen has entered wait on the
// first frame of their entry and come in one after another (0.1 s, then 0.07 s per row) as the
// screen's content enters; rows made later stand at their end at once.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "lumeva/event/LocationInformation.h"
#include "lumeva/multi/core/MatchingDialog.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "engine/controls/ScrollRect.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"

namespace Lumeva::LocationInformation {

class LocationInformationScrollItem : public Tarsk::ScrollItemBase {
 public:
  System::Action<> OnClick;
  void Setup(const Tarsk::LocationMst& row, bool isReceived);
  std::string TitleText() const;
  bool IsReceivedShown() const { return m_receivedRoot && m_receivedRoot->activeSelf(); }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }
  // The entry (animator state 0): on its first frame and paused; resumed after 0.1 s plus
  // AnimWaitTime per index (the wait goes with the row); or at its end at once.
  void ItemAnimationPrepareEnter();
  void ItemAnimationEnter(int index);
  void ItemAnimationEnterSkip();
  Tarsk::AnimatorPlayerLite* AnimatorPlayer() const { return m_animatorPlayer.Get(); }
  static constexpr float AnimWaitTime = 0.07f;

 protected:
  void Awake() override;
  void OnDestroy() override { OnClick = nullptr; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_titleName;
  Engine::Ref<Engine::Image> m_bannerImage;
  Engine::Ref<Tarsk::TextMeshUI> m_locationName;
  Engine::Ref<Tarsk::TextMeshUI> m_expireTime;
  Engine::Ref<Engine::SceneObject> m_receivedRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animatorPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(LocationInformationScrollItem);
};

class GpsConfirmDialog : public Tarsk::DialogBase {
 public:
  // The campaign, its rewards in the strip, and the start button running `onStart` (greyed and
  // disabled for a claimed campaign).
  void Setup(const Tarsk::LocationMst& row, bool isReceived, System::Action<> onStart);
  // The reward icons, made from the template as more are needed and kept for later openings;
  // without rows the strip is hidden. A strip too narrow for its icons scrolls from its left
  // end; else the icons are laid out at their exact width.
  void CreateReward(const std::optional<std::vector<Tarsk::MstPtr<Tarsk::LocationRewardMst>>>& rows);
  static void OpenRewardDetailDialog(const Tarsk::IRewardMst& reward);
  // The width of n icons with the spacing between them.
  static float ContentWidth(int n, float spacing, float iconWidth) { return (spacing + iconWidth) * static_cast<float>(n) - spacing; }
  Tarsk::ButtonEvent* StartButton() const { return m_startButton.Get(); }
  int ShownRewards() const;
  const std::vector<Engine::Ref<Tarsk::RewardIcon>>& RewardIcons() const { return m_rewardIconList; }
  Engine::RectTransform* Content() const { return m_gridTransform.Get(); }
  bool IsFitterEnabled() const { return m_contentSizeFitter && m_contentSizeFitter->enabled(); }

 private:
  Engine::Ref<LocationInformationScrollItem> m_locationInformationItem;
  Engine::Ref<Engine::RectTransform> m_scrollRectTransform;
  Engine::Ref<Engine::ScrollRect> m_scrollRect;
  Engine::Ref<Engine::RectTransform> m_gridTransform;
  Engine::Ref<Engine::ContentSizeFitter> m_contentSizeFitter;
  Engine::Ref<Engine::HorizontalLayoutGroup> m_layoutGroup;
  Engine::Ref<Tarsk::RewardIcon> m_rewardPrefab;
  Engine::Ref<Engine::RectTransform> m_rewardRectTransform;
  Engine::Ref<Tarsk::ButtonEvent> m_startButton;
  std::vector<Engine::Ref<Tarsk::RewardIcon>> m_rewardIconList;

 public:
  LUMEVA_COMPONENT_DECLARE(GpsConfirmDialog);
};

}  // namespace Lumeva::LocationInformation

namespace Lumeva {

class LocationInformationScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct LocationData {
    Tarsk::MstPtr<Tarsk::LocationMst> LocationMst;
    bool IsReceived = false;
  };
  using LocationResult = LocationInformation::LocationInformationManager::LocationResult;
  static constexpr const char* kWaitingDialogId = "LocationInformationConfirmingDialog";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LocationInformationScene; }
  void SetMainHeader() override;
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  // The open campaigns in list order: unclaimed first, then by priority, newer label, id.
  static std::vector<LocationData> ListOf(const std::optional<std::vector<std::uint32_t>>& receivedIds);
  static const char* FixFailureDialogId(LocationResult result);
  static const char* CheckInFailureDialogId(std::int32_t resultCode);

  void CreateScroll(Action onComplete);
  void OpenLocationCampaignDialog(const LocationData& entry);
  void OpenLocationWaitingDialog(const Tarsk::LocationMst& row);
  void Success(const std::vector<std::uint32_t>& ids);
  // Drops the running fix and stops the location service.
  void Stop();

  const std::vector<LocationData>& List() const { return m_locationDataList; }
  LocationInformation::GpsConfirmDialog* ConfirmDialog() const { return m_confirmDialog.Get(); }
  // None before the first check-in.
  MultiEventMatchingDialog* WaitingDialog() const { return m_waitingDialog.Get(); }
  Tarsk::SimpleScroll* Scroll() const { return m_scroll.Get(); }
  bool IsFixRunning() const { return m_coroutine && m_coroutine->IsRunning(); }
  // False until the screen's first entry has run and again once it exits: rows made meanwhile
  // wait for the staggered entry.
  bool IsPrepared() const { return m_NotPrepare; }

 protected:
  void DoOnDestroy() override;

 private:
  void FailedDialog(const char* dialogId);

  Engine::Ref<Tarsk::MenuTween> m_menuTween;
  Engine::Ref<Tarsk::SimpleScroll> m_scroll;
  bool m_NotPrepare = false;
  Engine::Ref<LocationInformation::GpsConfirmDialog> m_confirmDialog;
  Engine::Ref<MultiEventMatchingDialog> m_waitingDialog;
  std::vector<LocationData> m_locationDataList;
  std::optional<std::vector<std::uint32_t>> m_recievedIds;
  LocationInformation::LocationInformationManager::FixHandle m_coroutine;

 public:
  LUMEVA_COMPONENT_DECLARE(LocationInformationScene);
};

}  // namespace Lumeva
