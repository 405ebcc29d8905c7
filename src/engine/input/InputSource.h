#pragma once
// Raw input events and the sources that deliver them. Input drains its source once per frame,
// at the start of the frame. Positions are screen pixels with the origin at the lower-left
// corner (a window flips its y axis before pushing).

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/input/KeyCode.h"

namespace Engine {

struct InputEvent {
  enum class Type : std::uint8_t {
    TouchDown, TouchMove, TouchUp, TouchCancel,
    MouseButtonDown, MouseButtonUp, MouseMove, MouseWheel,
    KeyDown, KeyUp, Text,
  };
  InputEvent() = default;
  InputEvent(Type type_, int id_, Vector2 position_, bool repeat_ = false, std::string text_ = {})
      : type(type_), id(id_), position(position_), repeat(repeat_), text(std::move(text_)) {}

  Type type = Type::MouseMove;
  // Finger id (touches), button (0 left, 1 right, 2 middle) or KeyCode value.
  int id = 0;
  // Position, or the wheel's scroll amount.
  Vector2 position;
  // KeyDown sent again while the key is held.
  bool repeat = false;
  // UTF-8 text of a Text event.
  std::string text;
};

class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // Appends the events that arrived since the last call, oldest first.
  virtual void Drain(std::vector<InputEvent>& out) = 0;
};

// A queue of pushed events; the default source. Pushing is safe from any thread.
// Mouse button 0 is also the touch with finger id 0 (kMouseFingerId), so touches pushed
// by a window should use other finger ids.
class InputQueue final : public IInputSource {
 public:
  static constexpr int kMouseFingerId = 0;

  void Push(InputEvent event);
  void PushTouchDown(int fingerId, Vector2 position) { Push({InputEvent::Type::TouchDown, fingerId, position}); }
  void PushTouchMove(int fingerId, Vector2 position) { Push({InputEvent::Type::TouchMove, fingerId, position}); }
  void PushTouchUp(int fingerId, Vector2 position) { Push({InputEvent::Type::TouchUp, fingerId, position}); }
  void PushTouchCancel(int fingerId) { Push({InputEvent::Type::TouchCancel, fingerId, {}}); }
  void PushMouseButton(int button, bool down, Vector2 position) {
    Push({down ? InputEvent::Type::MouseButtonDown : InputEvent::Type::MouseButtonUp, button, position});
  }
  void PushMouseMove(Vector2 position) { Push({InputEvent::Type::MouseMove, 0, position}); }
  void PushMouseWheel(Vector2 delta) { Push({InputEvent::Type::MouseWheel, 0, delta}); }
  void PushKey(KeyCode key, bool down, bool repeat = false) {
    Push({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, static_cast<int>(key), {}, repeat});
  }
  void PushText(std::string utf8) { Push({InputEvent::Type::Text, 0, {}, false, std::move(utf8)}); }

  void Drain(std::vector<InputEvent>& out) override;

 private:
  std::mutex m_Mutex;
  std::vector<InputEvent> m_Events;
};

}  // namespace Engine
