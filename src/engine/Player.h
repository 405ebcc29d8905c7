#pragma once
// The frame loop. One frame runs, in this order:
//   1. time advances (Engine::Time::BeginFrame)
//   2. asynchronous scene loads and unloads requested earlier are carried out
//   3. Start of behaviours that have not started
//   4. fixed steps: FixedUpdate callbacks, then coroutines waiting for the fixed step
//   5. Update callbacks
//   6. coroutines waiting for the frame (null, async operations, other values)
//   7. LateUpdate callbacks
//   8. deferred destroys
//   9. the UI step (SetCanvasStep), then render hooks
//  10. coroutines waiting for the end of the frame
// An exception escaping a callback or coroutine step is logged at the exception level and
// the frame goes on.

#include <cstdint>

#include "system/Delegate.h"

namespace Engine {

class Player {
 public:
  // Runs one frame.
  static void Frame();
  // With a ManualClock installed: advances it by `deltaSeconds` before each frame.
  static void Frames(int count, double deltaSeconds);
  // Runs frames until Quit() (or `maxFrames` frames when positive), pacing to the target
  // frame rate with the real clock. Returns the number of frames run.
  static std::int64_t Run(std::int64_t maxFrames = 0);

  static void Quit();
  static bool QuitRequested();

  // Application focus and pause, sent to every active and enabled behaviour.
  static void SetFocus(bool hasFocus);
  static void SetPause(bool paused);
  static bool isFocused();

  // Render hooks (step 9), e.g. a headless renderer recording what is shown.
  static void AddRenderHook(System::Action<> hook);
  // Frame-start hooks, run right after time advances (step 1), e.g. sampling the input.
  static void AddFrameStartHook(System::Action<> hook);
  // The UI step (canvases to the draw list), run after the deferred destroys and before the
  // render hooks. Installed once by the UI code; kept across static resets.
  static void SetCanvasStep(void (*step)());
};

}  // namespace Engine
