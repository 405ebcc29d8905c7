#pragma once
// DataTakeOverIssueScene: on the device the account leaves, the overlay that prepares the
// move: a transfer code (the platform library issues the id, the player registers a password
// for it, the id is shown with a copy button) or links to social accounts. Everything goes
// through the platform facade; a failed request leaves the dialog that asked open. A micro
// scene over a blurred still of the screen, loaded once and reused.

#include <optional>
#include <string>
#include <vector>

#include "lumeva/transfer/TransferDialogs.h"
#include "lumeva/transfer/TransferWindow.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/ui/controls/ScrollRectUI.h"

namespace Lumeva {

class DataTakeOverIssueScene : public Transfer::TransferWindow {
 public:
  using PlatformList = std::optional<std::vector<Tarsk::MGL::SocialPlatform>>;
  // The code answered while the platform library is not in use.
  static constexpr const char* kPlaceholderCode = "LV0000DESKTOP0";

  // Shows the overlay; `onClosedOnce` (kept for later openings) runs each time it is left.
  static void Open(Action onClosedOnce);
  static DataTakeOverIssueScene* Instance() { return ms_Instance.Get(); }

  static void SendGetMigrationCode(System::Action<const std::string&> onSuccess, Action onError);
  static void GetRegisteredPlatformList(System::Action<const PlatformList&> onSuccess, Action onError);
  static void SendRegisterPassword(const std::string& password, Action onSuccess, Action onError);
  static void SendSocialKitLoginOut(Tarsk::MGL::SocialPlatform platform, bool isSignIn, Action onSuccess, Action onError);
  // The id to the clipboard, then the copy notice.
  static void IdCopy(const std::string& id);

  void OpenDialog(bool isForward);
  void OpenInfoDialog();
  void OpenIssueDialog(const std::string& id);
  void OpenCompleteDialog(const std::string& id);
  void OpenSnsSignInOutIssueDialog(const PlatformList& registeredPlatformList);
  void OpenSnsSignInOutCompleteDialog(bool isSignIn, Action onClosed);
  void SnsLoginOut(Tarsk::MGL::SocialPlatform platform, bool isSignIn);

  DataTakeOverIssueInfoDialog* InfoDialog() const { return m_InfoDialog.Get(); }
  DataTakeOverIssueDialog* IssueDialog() const { return m_IssueDialog.Get(); }
  DataTakeOverIssueCompleteDialog* CompleteDialog() const { return m_CompleteDialog.Get(); }
  SnsSignInOutIssueDialog* SnsDialog() const { return m_SnsSignInOutIssueDialog.Get(); }
  SnsSignInOutCompleteDialog* SnsCompleteDialog() const { return m_SnsSignInOutCompleteDialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Leave();

  static inline Engine::Ref<DataTakeOverIssueScene> ms_Instance;
  static inline Action ms_OnClosedOnce;
  Engine::Ref<DataTakeOverIssueInfoDialog> m_InfoDialog;
  Engine::Ref<DataTakeOverIssueDialog> m_IssueDialog;
  Engine::Ref<SnsSignInOutIssueDialog> m_SnsSignInOutIssueDialog;
  Engine::Ref<DataTakeOverIssueCompleteDialog> m_CompleteDialog;
  Engine::Ref<SnsSignInOutCompleteDialog> m_SnsSignInOutCompleteDialog;
  Engine::Ref<Tarsk::ScrollPageMarker> m_ScrollPageMaker;

 public:
  LUMEVA_COMPONENT_DECLARE(DataTakeOverIssueScene);
};

}  // namespace Lumeva
