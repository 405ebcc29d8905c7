#pragma once
// Input: the touches, mouse, keys and typed text of the current frame.
//
// The state is sampled once per frame, at the start of the frame, from the installed source
// (the default InputQueue unless SetSource replaced it), and stays the same for the whole
// frame. Each finger takes at most one phase step per frame: an event that would skip one
// (a lift in the frame the touch began, a new press in the frame it ended) waits, with that
// finger's later events, for the next frame, so a tap shorter than a frame still shows as
// Began, then Ended. The left mouse button is also the touch with finger id 0.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

// A key press (repeats included) or a piece of typed text, in the order they arrived.
struct KeyStroke {
  KeyCode key = KeyCode::None;  // None for typed text
  std::string text;             // UTF-8; empty for a key press
};

class Input {
 public:
  // Touches of this frame, in the order they began. GetTouch throws
  // ArgumentOutOfRangeException outside 0..touchCount-1.
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // Off: a second finger pressed while another is down is ignored until it lifts.
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  static Vector2 mousePosition();
  static bool mousePresent();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  // Held, pressed in this frame, released in this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The text typed in this frame, and every key press and text in arrival order.
  static const std::string& inputString();
  static const std::vector<KeyStroke>& keyStrokes();

  // The default queue; windows and tests push into it.
  static InputQueue& queue();
  // Replaces the source (null restores the queue).
  static void SetSource(std::shared_ptr<IInputSource> source);
  // Makes sure the state is sampled at the start of each frame (the first use of Input does it).
  static void EnsureSampling();
  // Takes this frame's state from the source (the frame-start hook calls it).
  static void Sample();
};

}  // namespace Engine
