#pragma once
// LiveDebugController: the live's debug switches, all off. Only IsLiveEffectOff is read: while
// it is set the skill cut-in does not play. Its start and end do nothing.

namespace Lumeva {

class LiveDebugController {
 public:
  static inline bool IsUIOff = false;
  static inline bool IsBgEffectOff = false;
  static inline bool IsLiveEffectOff = false;
  static inline bool IsCharaIconOff = false;
  static inline bool IsSEMute = false;
  static inline bool IsBgmMute = false;

  static void Start() {}
  static void End() {}
};

}  // namespace Lumeva
