#pragma once
// The login flows, assembled from the login steps on the step machine, always with Cancel as
// the cancel code. Each operation builds a new flow and ends with exactly one of onComplete
// and onCancel. Conditions marked "when assembled" in the flows are fixed when the operation
// is called.
//
//  TitleInit               reachability, maintenance, server address, (after the service end)
//                          the server probe, the built-in asset hash
//  TitleInit_GetAssetHash  the asset-hash request while the service runs
//  TitleInit_RemoteMstTable the downloaded master data, only after the service end
//  Boot / TitleBoot        the online boot
//  OfflineBoot / OfflineTitleBoot  the boot after the service end
//  RenewMigrationUserBoot  the boot of a user taken over on this device

#include <memory>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/login/FlowSystem.h"
#include "tarsk/login/TitleFlowResult.h"

namespace Tarsk {

class LoginFlow {
 public:
  using Flow = Login::FlowSystem<Login::TitleFlowResult>;
  using Action = System::Action<>;

  static bool IsUseMGL();
  static std::shared_ptr<Flow> TitleInit(Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> TitleInit_GetAssetHash(Action onComplete, Action onCancel);
  // No flow (null) while the service runs: onComplete at once.
  static std::shared_ptr<Flow> TitleInit_RemoteMstTable(Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> TitleBoot(Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> Boot(bool isUseMGL, Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> OfflineTitleBoot(Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> OfflineBoot(bool isUseMGL, Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> RenewMigrationUserTitleBoot(Action onComplete, Action onCancel);
  static std::shared_ptr<Flow> RenewMigrationUserBoot(bool isUseMGL, Action onComplete, Action onCancel);
};

}  // namespace Tarsk
