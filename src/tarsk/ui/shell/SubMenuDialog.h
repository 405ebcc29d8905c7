#pragma once
// SubMenuDialog: the full menu the header's menu button opens over a main screen: entries to
// the screens without a footer button, overlays that return to the menu, platform
// achievements, partner-app alignment, the BGM switch and the way back to the title. One
// dialog shared by the header and the footer, which install hooks on it.

#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/TextLabels.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Tarsk {

class SubMenuDialog : public DialogBase {
 public:
  static constexpr int kFooterSortOrder = 2000;
  // The BGM switch; on when the process starts.
  static bool BgmFlag;

  void SetSnapshotBg();
  void SetQXAlignmentUI();
  void SetSerialCodeBadge(bool isAnnounce);
  void SetFriendPendingCountBadge(int count);
  void SetAnnouncementBadge(bool isNewAnnouncement);
  void DialogClose();
  const Action& OnUpdatePresentBoxBatch() const { return m_OnUpdatePresentBoxBatch; }
  void SetOnUpdatePresentBoxBatch(Action a) { m_OnUpdatePresentBoxBatch = std::move(a); }
  bool FooterActiveTemp() const { return FooterAvtiveTemp; }

  Action OnClosedAnnouncementWindow;
  Action OnHomeClosed;
  System::Func<bool> OnPlayEnter;
  Action OnPlayExit;

  ButtonEvent* Entry(std::string_view fieldName) const;

 protected:
  void DoStart() override;
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClickEscapeButton() override;
  void DoOnDestroy() override;

 private:
  void CloseMenu();
  void LeaveFor(SceneType scene);
  void OpenAndReopen(SubMenuOverlay overlay);
  void Reopen();
  void RefreshBgm();
  void OnBgmClick();
  void OnTitleClick();
  void OnMemoryAlbumClick();
  void OnQXAlignmentClick();
  void OnAchievementClick();
  void ShowAchievements();

  Engine::Ref<ButtonEvent> m_ConfirmStoneButton, m_ViewAgreementButton, m_AchievementButton, m_HelpButton, m_ProfileButton,
      m_FriendButton, m_ItemListButton, m_ExchangeButton, m_AlbumButton, m_ComicButton, m_GpsButton, m_MusicLibraryButton,
      m_MemoryAlbumButton, m_QXAlignmentButtonEvent;
  Engine::Ref<Engine::SceneObject> m_QXAlreadyCompletedObj;
  Engine::Ref<ButtonEvent> m_InheritDataButton, m_SerialCodeButton;
  Engine::Ref<Engine::SceneObject> m_SerialCodeBadgeObj;
  Engine::Ref<ButtonEvent> m_CloseButton, m_OptionButton, m_BGMButton, m_TitleSceneButton;
  Engine::Ref<CountBadge> m_friendPendingCountBadge, m_AnnouncementCountBadge;
  Engine::Ref<Engine::SceneObject> m_BlurSnapshot;
  Engine::Ref<Engine::SceneObject> BGM_ON;
  Engine::Ref<TextMeshUI> BGM_Text;
  Engine::Ref<AnimatorPlayerLite> m_ContentsAnimator;
  bool FooterAvtiveTemp = false;
  bool m_SaveForceBgmOff = false;
  Action m_OnUpdatePresentBoxBatch;

 public:
  LUMEVA_COMPONENT_DECLARE(SubMenuDialog);
};

}  // namespace Tarsk
