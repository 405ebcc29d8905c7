#pragma once
// The two set-up sequences of the boot. SetupSystemCore brings up what the title needs before
// any server contact: the core system, the local master tables that ship with the client, the
// local sound and movie rows, and after the service end the adjusted saved options. It runs
// at launch and at every title entry (the parts already done answer at once). SetupAssetDB
// logs the asset loader in and loads the full master data (developer tools).

#include "system/Delegate.h"

namespace Lumeva {

class CoreLoadFlow {
 public:
  static void SetupSystemCore(System::Action<> onComplete);
  static void SetupAssetDB(System::Action<> onComplete);
  // After the service end: BGM no longer forced off and the three volumes at 0.7, saved.
  static void ApplyServiceEndOptions();
  // After the service end: those options, and local notifications cancelled on every pause
  // and return.
  static void ApplyServiceEnd();
};

}  // namespace Lumeva
