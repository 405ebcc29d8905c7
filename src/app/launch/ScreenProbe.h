#pragma once
// The screen probe: for a driver outside the process (the window road, scripts/window_road.sh),
// which presses controls only through the window system's pointer and keys, it tells where the
// controls now shown are. Installed at boot only when LUMEVA_PROBE names a file; each time the
// screen settles it writes there, as one JSON object (a temporary file renamed over the last):
//
//   {"seq": 7, "frame": 912, "scene": "HomeScene", "top": "HomeScene", "switching": false,
//    "locked": 0, "stable": true, "screen": [1280, 720],
//    "controls": [{"name": "HomeScene/.../Gacha", "rect": [x, y, w, h], "interactable": true,
//                  "topmost": true}, ...]}
//
// A control is an object active in the hierarchy that takes a press or a click on a canvas; its
// rect is in the window's pixels from the top-left corner, as drawn; "topmost" says the pointer
// at the rect's middle reaches it (the first object the raycasters find there is the control or
// lies below it); a text field also tells its "text". "locked" is the client's input lock
// count (a story under the tutorial's lock still takes taps). Screens are looked at every few
// frames: one that stayed the same between two looks is settled and written when it differs
// from the last written; one that keeps moving is written at most twice a second with "stable"
// false. The probe only reads the screen: it never presses, and a fault in it is logged once
// and turns it off.

#include <string>

namespace App {

class ScreenProbe {
 public:
  // The environment variable that names the probe's file.
  static constexpr const char* kVariable = "LUMEVA_PROBE";
  // Installs the probe on the frame loop when LUMEVA_PROBE names a file; false when it does not.
  static bool InstallFromEnvironment();
  // Installs the probe writing to `path`.
  static void Install(const std::string& path);
  // The JSON of the screen as it is now (seq and stable as given), for the probe and its tests.
  static std::string Snapshot(long seq, bool stable);
};

}  // namespace App
