/*
 * Owns the one process-wide LoadingManager and registers a reset callback that sets both counts to
 * zero.
 */
#include "tarsk/network/LoadingManager.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {
LoadingManager& Shared() {
  static LoadingManager instance;
  return instance;
}
const System::StaticReset s_loadingManagerReset([] { Shared().Clear(); });
}  // namespace

LoadingManager& LoadingManager::Instance() { return Shared(); }

}  // namespace Tarsk
