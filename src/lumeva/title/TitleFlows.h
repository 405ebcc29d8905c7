#pragma once
// What the title screen asks of the boot and login code: the core set-up, the login flows,
// the refund code, the offline data and screens of the closed service, the user-data check,
// the restore of unfinished orders, the hand-over after login and the clipboard. The boot
// code installs it (the login flows and MngLoginData, the platform facade, the native
// bridge); without it the title logs what it cannot do and shows the offline road only.

#include <cstdint>
#include <memory>
#include <string>

#include "system/Delegate.h"
#include "tarsk/data/model/MembershipData.h"

namespace Lumeva {

class ITitleFlows {
 public:
  using Next = System::Action<>;
  virtual ~ITitleFlows() = default;

  // CoreLoadFlow.SetupSystemCore.
  virtual void SetupSystemCore(Next next) = 0;
  // The title initialisation: LoginFlow.TitleInit, TitleInit_GetAssetHash, the loader's
  // manifest steps and TitleInit_RemoteMstTable; exactly one of the two is called.
  virtual void TitleInit(Next onDone, Next onCancel) = 0;
  // LoginFlow.TitleBoot (the online boot); exactly one of the two is called.
  virtual void TitleBoot(Next onDone, Next onCancel) = 0;
  // LoginFlow.OfflineTitleBoot; exactly one of the two is called.
  virtual void OfflineTitleBoot(Next onDone, Next onCancel) = 0;
  // MngLoginData.Logout.
  virtual void Logout() = 0;

  // The card and title tables and the bond points from the offline save data.
  virtual void SetupOfflineData() = 0;
  // MainUIScene.Create with an empty header and the footer hidden.
  virtual void CreateMainUI(Next next) = 0;
  // The shared background-movie scene.
  virtual void CreateCommonBgMovieScene(Next next) = 0;

  // MngPaybackData: fetched already, the fetch (calls back on success and failure), the data
  // (its texts as the server sent them).
  virtual bool IsAcquiredPaybackCode() = 0;
  virtual void SendPaybackCodeGet(Next next) = 0;
  virtual Tarsk::PaybackCodeData PaybackCode() = 0;

  // Every song or every live is locked (MngMusicData / MngLiveData).
  virtual bool IsUserDataError() = 0;
  // GemShopController.RestoreUnfinishedOrders; calls back on success and failure.
  virtual void RestoreUnfinishedOrders(Next next) = 0;
  // After the login, the download decision (AdditionalDLConfirm once the tutorial has ended,
  // TutorialDLConfirm before): nothing to download calls `onNothingToDownload` (the title's
  // hand-over); an accepted confirmation goes to the resource download scene, which leads to
  // the loading scene; a declined one calls `onDeclined` (the title waits for a tap again).
  virtual void HandOver(bool isTutorialEnd, Next onNothingToDownload, Next onDeclined) = 0;
  // TutorialController.Begin: true when the first-run tutorial starts or resumes;
  // `onBeginningFadeComplete` when its opening fade has ended.
  virtual bool BeginTutorial(Next onBeginningFadeComplete) = 0;
  // LoadingScene.StartDataLoading, which leads to the game's screens.
  virtual void StartDataLoading() = 0;

  // The native bridge's clipboard.
  virtual void SetClipboard(const std::string& text) = 0;

  // The platform games service: signed in already; a sign-in whose answer (success) comes to
  // `onAnswer`, after which the achievements load and `onDone` is called.
  virtual bool IsSocialLogined() = 0;
  virtual void SocialSignIn(System::Action<bool> onAnswer, Next onDone) = 0;
  // PermissionTask.Process: the runtime permissions, one after another.
  virtual void RequestPermissions(Next next) = 0;

  // The title list overlay (TitleListScene.Open for the player's own titles, IsExists);
  // `onClosed` is its back action.
  virtual void OpenTitleList(Next onClosed) = 0;
  virtual bool IsTitleListOpen() = 0;
};

class TitleFlows {
 public:
  // Null when not installed.
  static ITitleFlows* Get();
  static void Set(std::shared_ptr<ITitleFlows> flows);
  static bool IsInstalled() { return Get() != nullptr; }
};

}  // namespace Lumeva
