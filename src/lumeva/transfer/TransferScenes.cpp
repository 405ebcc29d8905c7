/*
 * Starts the renewed-account login through an installed replacement if there is one, otherwise
 * through the login flow. A static reset empties the replacement again.
 */
#include "lumeva/transfer/TransferScenes.h"

#include <memory>

#include "system/Statics.h"
#include "tarsk/login/LoginFlow.h"

namespace Lumeva::Transfer {

namespace {

RenewLogin& Installed() {
  static RenewLogin login;
  return login;
}

System::StaticReset s_transferScenesReset([] { Installed() = nullptr; });

// The flow lives until it ends either way.
void RunLoginFlow(System::Action<> onComplete, System::Action<> onCancel) {
  // The callbacks are made before the flow exists, so they reach it through this shared holder,
  // which also keeps it alive.
  auto holder = std::make_shared<std::shared_ptr<Tarsk::LoginFlow::Flow>>();
  const auto end = [holder](System::Action<> next) {
    return System::Action<>([holder, next] {
      // The local copy keeps the flow alive until `next` returns, as the call comes from the flow
      // itself.
      const auto keep = *holder;
      holder->reset();
      next.Call();
    });
  };
  *holder = Tarsk::LoginFlow::RenewMigrationUserTitleBoot(end(std::move(onComplete)), end(std::move(onCancel)));
}

}  // namespace

void RunRenewLogin(System::Action<> onComplete, System::Action<> onCancel) {
  if (Installed()) return Installed()(std::move(onComplete), std::move(onCancel));
  RunLoginFlow(std::move(onComplete), std::move(onCancel));
}

void SetRenewLogin(RenewLogin login) { Installed() = std::move(login); }

}  // namespace Lumeva::Transfer
