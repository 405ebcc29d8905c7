#pragma once
// DataTakeOverScene: on a new device, taking an existing account over from the title menu,
// by transfer id and password (verified, shown beside the account now on this device, asked
// twice, then applied) or by a linked social account (applied at once). After a transfer the
// local save data is a fresh record of the taken-over user id, the renewed-account login runs,
// and closing the completion dialog resets the application. A micro scene over a blurred still
// of the screen, loaded once and reused.

#include <cstdint>
#include <optional>
#include <string>

#include "lumeva/transfer/TransferDialogs.h"
#include "lumeva/transfer/TransferWindow.h"
#include "mirqgamelib/AccountRecords.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/ui/controls/ScrollRectUI.h"

namespace Lumeva {

class DataTakeOverScene : public Transfer::TransferWindow {
 public:
  static constexpr const char* kResetFailure = "Faild Reset Gamelib User";

  // Shows the overlay; `onClosedOnce` runs when the player cancels out of it (a finished
  // transfer resets the application instead).
  static void Open(Action onClosedOnce);
  static DataTakeOverScene* Instance() { return ms_Instance.Get(); }

  static void SendAuthPayment(Action onSuccess, Action onMigratedDeviceError, Action onError);
  void SendMigrationCheck(const std::string& id, const std::string& password, Action onSuccess);
  void SendApplyMigration(System::Action<std::uint64_t> onSuccess, Action onError);
  static void SendApplyMigrationForSns(Tarsk::MGL::SocialPlatform platform, System::Action<std::uint64_t> onSuccess,
                                       Action onError);
  // The local save data becomes a fresh record of `userId` (kept unset when 0).
  static void MigrationUserData(std::uint64_t userId);

  void OpenDialog(bool isForward);
  void OpenInfoDialog();
  void OpenInputDialog();
  void OpenConfirmDialog();
  void OpenFianlConfirmDialog();
  void OpenSnsDialog();
  void OpenCompleteDialog();

  DataTakeOverInfoDialog* InfoDialog() const { return m_InfoDialog.Get(); }
  DataTakeOverInputDialog* InputDialog() const { return m_InputDialog.Get(); }
  DataTakeOverConfirmDialog* ConfirmDialog() const { return m_ConfirmDialog.Get(); }
  DataTakeOverFinalConfirmDialog* FinalConfirmDialog() const { return m_FinalConfirmDialog.Get(); }
  DataTakeOverSnsDialog* SnsDialog() const { return m_DataTakeOverSnsDialog.Get(); }
  bool IsCommonOkShown() const;
  bool IsWindowActive() const;
  const std::optional<MirqGameLib::MigrationCodeVerifyResult>& Result() const { return m_Result; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AfterTransfer(std::uint64_t userId, Action closeDialog);
  void SetCommonOk(bool shown);
  static void Leave();

  static inline Engine::Ref<DataTakeOverScene> ms_Instance;
  static inline Action ms_OnClosedOnce;
  Engine::Ref<ButtonEvent> m_CommonOkBtn;
  Engine::Ref<DataTakeOverInfoDialog> m_InfoDialog;
  Engine::Ref<DataTakeOverInputDialog> m_InputDialog;
  Engine::Ref<DataTakeOverConfirmDialog> m_ConfirmDialog;
  Engine::Ref<DataTakeOverFinalConfirmDialog> m_FinalConfirmDialog;
  Engine::Ref<DataTakeOverSnsDialog> m_DataTakeOverSnsDialog;
  Engine::Ref<Tarsk::ScrollPageMarker> m_ScrollPageMarker;
  Engine::Ref<Engine::SceneObject> m_Window;
  std::optional<MirqGameLib::MigrationCodeVerifyResult> m_Result;
  // Raised by each run of the confirmation steps: an older run's answers are dropped.
  int m_ConfirmRun = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverScene);
};

}  // namespace Lumeva
