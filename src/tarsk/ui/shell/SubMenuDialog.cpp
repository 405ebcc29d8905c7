/*
 * Runs the sub-menu: its buttons lead to scene changes, overlays, the BGM switch and achievements,
 * and its setters show badges and the QX alignment state. DoStart attaches the click handlers and
 * reads the saved BGM option. DoOnOpened and DoOnClose form a pair that raises and restores the
 * footer's sort order. CloseMenu is the usual way out: it plays the closing animation, whose end
 * calls DialogClose. Saved options, overlays and achievements go through ShellPorts::Services().
 */
#include "tarsk/ui/shell/SubMenuDialog.h"

#include "engine/SceneObject.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/shell/MainFooter.h"

namespace Tarsk {

// True means the music is on, the opposite sense of the saved ForceBgmOff option. It is static, so
// all instances share it, and DoStart overwrites it from the saved option.
bool SubMenuDialog::BgmFlag = true;

namespace {
const System::StaticReset s_subMenuDialogReset([] { SubMenuDialog::BgmFlag = true; });
}  // namespace

// Finds a button by the name of its field. An unknown name gives null, and the names are plain
// strings that must be kept in step with the fields by hand.
ButtonEvent* SubMenuDialog::Entry(std::string_view fieldName) const {
  const std::pair<std::string_view, const Engine::Ref<ButtonEvent>*> entries[] = {
      {"m_ConfirmStoneButton", &m_ConfirmStoneButton}, {"m_ViewAgreementButton", &m_ViewAgreementButton},
      {"m_AchievementButton", &m_AchievementButton},   {"m_HelpButton", &m_HelpButton},
      {"m_ProfileButton", &m_ProfileButton},           {"m_FriendButton", &m_FriendButton},
      {"m_ItemListButton", &m_ItemListButton},         {"m_ExchangeButton", &m_ExchangeButton},
      {"m_AlbumButton", &m_AlbumButton},               {"m_ComicButton", &m_ComicButton},
      {"m_GpsButton", &m_GpsButton},                   {"m_MusicLibraryButton", &m_MusicLibraryButton},
      {"m_MemoryAlbumButton", &m_MemoryAlbumButton},   {"m_QXAlignmentButtonEvent", &m_QXAlignmentButtonEvent},
      {"m_InheritDataButton", &m_InheritDataButton},   {"m_SerialCodeButton", &m_SerialCodeButton},
      {"m_CloseButton", &m_CloseButton},               {"m_OptionButton", &m_OptionButton},
      {"m_BGMButton", &m_BGMButton},                   {"m_TitleSceneButton", &m_TitleSceneButton},
  };
  for (const auto& [name, ref] : entries)
    if (name == fieldName) return ref->Get();
  return nullptr;
}

// Only hides the snapshot object; no picture is taken here.
void SubMenuDialog::SetSnapshotBg() {
  if (m_BlurSnapshot) m_BlurSnapshot->SetActive(false);
}

// Sets the entry in two passes: first by whether the alignment is done (button greyed and
// disabled, completed mark shown), then by the end date, which overrides the first.
void SubMenuDialog::SetQXAlignmentUI() {
  const bool aligned = ShellPorts::Services().IsQXAlignment();
  if (m_QXAlignmentButtonEvent) {
    m_QXAlignmentButtonEvent->SetEnable(!aligned);
    m_QXAlignmentButtonEvent->SetGrayout(aligned);
  }
  if (m_QXAlreadyCompletedObj) m_QXAlreadyCompletedObj->SetActive(aligned);
  // A missing or unreadable end date reads as the epoch: the entry is over.
  const auto end = Fenlow::GameTime::TryParseUtcToLocal(ConstMstTable::GetString(ConstId::QX_ALIGNMENT_END_DATETIME));
  // The entry lasts through the end second itself: with an end of 1000, a clock of 1000 gives 0
  // and keeps it, while 1001 gives -1 and hides both objects.
  if (end.UnixTime() - Fenlow::GameTime::NowUnixTime() < 0) {
    if (m_QXAlignmentButtonEvent) m_QXAlignmentButtonEvent->sceneObject()->SetActive(false);
    if (m_QXAlreadyCompletedObj) m_QXAlreadyCompletedObj->SetActive(false);
  }
}

void SubMenuDialog::SetSerialCodeBadge(bool isAnnounce) {
  if (m_SerialCodeBadgeObj) m_SerialCodeBadgeObj->SetActive(isAnnounce);
}

void SubMenuDialog::SetFriendPendingCountBadge(int count) {
  if (m_friendPendingCountBadge) m_friendPendingCountBadge->SetCount(count);
}

void SubMenuDialog::SetAnnouncementBadge(bool isNewAnnouncement) {
  if (m_AnnouncementCountBadge) m_AnnouncementCountBadge->SetNotice(isNewAnnouncement);
}

void SubMenuDialog::DialogClose() {
  ShellPorts::Services().ClearNavigation();
  Close();
}

void SubMenuDialog::DoOnOpened() {
  ShellPorts::Services().ClearNavigation();
  m_SaveForceBgmOff = ShellPorts::Services().ForceBgmOff();
  MainFooter::SetFooterCanvasSortOrder(kFooterSortOrder);
  // The answer is kept until the menu closes. False, which is also the value without a handler,
  // makes DoOnClose call OnPlayExit; true leaves that call out.
  FooterAvtiveTemp = OnPlayEnter ? OnPlayEnter.Invoke() : false;
  // Index 0 is played on opening; index 1 is the one used on the way out.
  if (m_ContentsAnimator) m_ContentsAnimator->Play(0);
}

void SubMenuDialog::DoOnClose() {
  MainFooter::ResetFooterCanvasSortOrder();
  if (!FooterAvtiveTemp) OnPlayExit.Call();
  OnHomeClosed.Call();
}

void SubMenuDialog::DoOnClickEscapeButton() {
  OnHomeClosed.Call();
  Close();
}

// Lets go of these callbacks so that a destroyed dialog does not hold on to what they captured.
void SubMenuDialog::DoOnDestroy() {
  OnClosedAnnouncementWindow = nullptr;
  OnHomeClosed = nullptr;
}

// Returns before the menu is closed when there is an animator, so code after a call to it must not
// count on the dialog being gone.
void SubMenuDialog::CloseMenu() {
  // Without an animator no end notice would come, so the dialog closes at once.
  if (!m_ContentsAnimator) {
    DialogClose();
    return;
  }
  // Set before Play, so the end is not missed however short the animation is.
  m_ContentsAnimator->NotifyEnd = Action::Bind(this, &SubMenuDialog::DialogClose);
  m_ContentsAnimator->Play(1);
}

void SubMenuDialog::LeaveFor(SceneType scene) {
  // When the target is already the top scene, the click does nothing and the menu stays open.
  if (SceneController::TopSceneType() == scene) return;
  CloseMenu();
  // The lambda captures only the scene value, so it does not depend on this dialog still existing
  // when it runs.
  Lumeva::WipeSystem::PreparePlay(Action([scene] { SceneController::CleanPushSceneSingle(scene); }));
}

void SubMenuDialog::Reopen() { Open(); }

// For entries that come back: the overlay's closing callback opens the menu again, whereas
// LeaveFor passes on no way back.
void SubMenuDialog::OpenAndReopen(SubMenuOverlay overlay) {
  CloseMenu();
  ShellPorts::Services().OpenOverlay(overlay, Action::Bind(this, &SubMenuDialog::Reopen));
}

// Only shows BgmFlag, so a caller has to set the flag first, as DoStart and OnBgmClick do.
void SubMenuDialog::RefreshBgm() {
  if (BGM_ON) BGM_ON->SetActive(BgmFlag);
  if (BGM_Text) BGM_Text->SetText(TextMstTable::GetText(BgmFlag ? TextId::SubMenu_BgmOn : TextId::SubMenu_BgmOff));
}

void SubMenuDialog::OnBgmClick() {
  BgmFlag = !BgmFlag;
  RefreshBgm();
  // The option is saved in the opposite sense: a click that turns BgmFlag from true to false saves
  // true.
  m_SaveForceBgmOff = !BgmFlag;
  ShellPorts::Services().SaveForceBgmOff(m_SaveForceBgmOff);
}

void SubMenuDialog::OnTitleClick() {
  CloseMenu();
  Fade::FadeOut(Fade::FadeColor::White, Action([] { TarskUtils::ResetApplication(); }));
}

// Starts the closing animation but calls Close without waiting for its end, unlike CloseMenu. What
// follows depends on the saved state: before the ZOL1 migration the take-over overlay opens, with
// no callback to reopen the menu; after it the album scene opens, the first time behind a download
// notice.
void SubMenuDialog::OnMemoryAlbumClick() {
  if (SceneController::TopSceneType() == SceneType::AlbumScene) return;
  IShellServices& services = ShellPorts::Services();
  if (m_ContentsAnimator) m_ContentsAnimator->Play(1);
  services.ClearNavigation();
  Close();
  if (!services.IsZOL1Migrate()) {
    services.OpenOverlay(SubMenuOverlay::AlbumTakeOver, nullptr);
    return;
  }
  // Shared by the three ways to the album: notice already seen, no system dialog, and notice
  // closed.
  const Action change([] {
    Lumeva::WipeSystem::PreparePlay(Action([] { SceneController::CleanPushSceneSingle(SceneType::AlbumScene); }));
  });
  if (services.IsViewedAlbumDownloadNotice()) {
    change.Call();
    return;
  }
  // Saved before the notice is shown, so it counts as seen even when it cannot be displayed.
  services.SaveViewedAlbumDownloadNotice();
  // Without a system dialog the notice cannot show; the album still opens.
  if (SystemDialog::Object() == nullptr) {
    change.Call();
    return;
  }
  SystemDialog::Create("AlbumDownloadNoticeOnce", {});
  // The result code is ignored, so the album follows whichever way the notice is closed.
  SystemDialog::SetOnClosedOnce(DialogBase::ResultAction([change](DialogResultCode) { change.Call(); }));
  SystemDialog::Open();
}

void SubMenuDialog::OnQXAlignmentClick() {
  CloseMenu();
  if (ShellPorts::Services().IsQXAlignment()) return;
  // The overlay's callback may run after this dialog is gone, so it holds a checked reference
  // instead of a bare pointer.
  Engine::Ref<SubMenuDialog> self(this);
  ShellPorts::Services().OpenOverlay(SubMenuOverlay::QXAlignment, Action([self] {
    if (!self) return;
    // Refreshed before opening, because the alignment may have been completed in the overlay.
    self->SetQXAlignmentUI();
    self->Open();
  }));
}

void SubMenuDialog::ShowAchievements() { ShellPorts::Services().ShowAchievements(); }

void SubMenuDialog::OnAchievementClick() {
  IShellServices& services = ShellPorts::Services();
  // A player who is already signed in sees the achievements at once, and the login option is saved
  // as enabled.
  if (services.IsSocialLogined()) {
    ShowAchievements();
    services.SaveSocialLoginEnable(true);
    return;
  }
  Engine::Ref<SubMenuDialog> self(this);
  services.SocialSignIn(System::Action<int>([self](int status) {
    // Only status 0 shows the achievements and saves true; another status, such as the default
    // service's 1, saves false. Saving does not need the dialog, so it happens even when the
    // dialog is gone.
    if (status == 0 && self) self->ShowAchievements();
    ShellPorts::Services().SaveSocialLoginEnable(status == 0);
  }));
}

void SubMenuDialog::DoStart() {
  Engine::Ref<SubMenuDialog> self(this);
  // Builds a click handler for one scene; like the overlay helper below, it does nothing once the
  // dialog is gone.
  const auto leave = [self](SceneType scene) {
    return Action([self, scene] {
      if (self) self->LeaveFor(scene);
    });
  };
  const auto overlay = [self](SubMenuOverlay o) {
    return Action([self, o] {
      if (self) self->OpenAndReopen(o);
    });
  };
  // Holds pointers to the button references, so a button that is not assigned can be skipped in
  // the loop below.
  const std::pair<Engine::Ref<ButtonEvent>*, Action> handlers[] = {
      {&m_ProfileButton, leave(SceneType::PlayerProfileScene)},
      {&m_ItemListButton, leave(SceneType::ItemListScene)},
      {&m_FriendButton, leave(SceneType::FriendListScene)},
      {&m_AchievementButton, Action::Bind(this, &SubMenuDialog::OnAchievementClick)},
      {&m_ConfirmStoneButton, overlay(SubMenuOverlay::ConfirmMedal)},
      {&m_ExchangeButton, leave(SceneType::ExchangeTopScene)},
      {&m_AlbumButton, leave(SceneType::MemberIllustrateListScene)},
      {&m_ComicButton, leave(SceneType::ComicListScene)},
      {&m_GpsButton, leave(SceneType::LocationInformationScene)},
      {&m_MusicLibraryButton, leave(SceneType::MusicLibraryScene)},
      {&m_OptionButton, overlay(SubMenuOverlay::Option)},
      {&m_MemoryAlbumButton, Action::Bind(this, &SubMenuDialog::OnMemoryAlbumClick)},
      {&m_QXAlignmentButtonEvent, Action::Bind(this, &SubMenuDialog::OnQXAlignmentClick)},
      {&m_InheritDataButton, overlay(SubMenuOverlay::DataTakeOver)},
      {&m_SerialCodeButton, overlay(SubMenuOverlay::SerialCode)},
      {&m_HelpButton, overlay(SubMenuOverlay::Help)},
      {&m_ViewAgreementButton, overlay(SubMenuOverlay::Terms)},
      {&m_BGMButton, Action::Bind(this, &SubMenuDialog::OnBgmClick)},
      {&m_TitleSceneButton, Action::Bind(this, &SubMenuDialog::OnTitleClick)},
      {&m_CloseButton, Action::Bind(this, &SubMenuDialog::CloseMenu)},
  };
  for (const auto& [button, handler] : handlers)
    if (*button) (*button)->SetOnClick(handler);
  // Has to precede RefreshBgm, which reads the flag: a saved ForceBgmOff of true gives false here,
  // which hides BGM_ON and shows the off text.
  BgmFlag = !ShellPorts::Services().ForceBgmOff();
  RefreshBgm();
}

// Each button field is named in this list, in Entry() and in DoStart's table, so a new button
// needs adding in all three.
LUMEVA_DERIVED_COMPONENT_DEFINE(SubMenuDialog, DialogBase, "Tarsk.SubMenuDialog", m_ConfirmStoneButton,
                                m_ViewAgreementButton, m_AchievementButton, m_HelpButton, m_ProfileButton,
                                m_FriendButton, m_ItemListButton, m_ExchangeButton, m_AlbumButton, m_ComicButton,
                                m_GpsButton, m_MusicLibraryButton, m_MemoryAlbumButton, m_QXAlignmentButtonEvent,
                                m_QXAlreadyCompletedObj, m_InheritDataButton, m_SerialCodeButton, m_SerialCodeBadgeObj,
                                m_CloseButton, m_OptionButton, m_BGMButton, m_TitleSceneButton,
                                m_friendPendingCountBadge, m_AnnouncementCountBadge, m_BlurSnapshot, BGM_ON, BGM_Text,
                                m_ContentsAnimator);

}  // namespace Tarsk
