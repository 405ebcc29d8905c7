#pragma once
// Whether the first-run tutorial is running, as the tutorial controller tells it; the gacha
// manager reads it to fill the tutorial's offers. Until the controller installs its answer the
// tutorial counts as not running.

#include "system/Delegate.h"

namespace Tarsk {

struct TutorialState {
  static void SetIsTutorialDoing(System::Func<bool> isTutorialDoing);
  static bool IsInstalled();
  static bool IsTutorialDoing();
};

}  // namespace Tarsk
