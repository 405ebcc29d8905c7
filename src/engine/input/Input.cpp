/*
 * Turns a stream of input events into one snapshot per frame, held in a single static state that
 * the getters read. Sample clears what lasted one frame, then takes the events held back last time
 * ahead of the new ones. Each event meets the touch step first and the mouse or key step after it;
 * one that the touch step turns down changes nothing else in that frame. The touch getters, queue
 * and SetSource register the frame-start hook, while the mouse and key getters only read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <set>

#include "engine/Player.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {

constexpr int kMouseButtons = 3;

struct InputState {
  std::shared_ptr<InputQueue> queue = std::make_shared<InputQueue>();
  std::shared_ptr<IInputSource> source;  // null: the queue
  bool sampling = false;
  bool multiTouch = true;

  std::vector<Touch> touches;
  std::vector<int> ignoredFingers;  // pressed while multi-touch was off
  std::vector<InputEvent> events;   // scratch, and the events carried to the next frame
  std::vector<InputEvent> carried;

  Vector2 mousePosition;
  bool mousePresent = false;
  bool mouseHeld[kMouseButtons] = {};
  bool mouseDown[kMouseButtons] = {};
  bool mouseUp[kMouseButtons] = {};
  Vector2 scrollDelta;

  std::bitset<kKeyCodeCount> keyHeld, keyDown, keyUp;
  std::string text;
  std::vector<KeyStroke> strokes;
};

InputState& S() {
  static InputState state;
  return state;
}
// A fresh state brings a new queue and clears `sampling`, so a reference taken from queue()
// earlier must not outlive the reset.
System::StaticReset s_inputReset([] { S() = InputState{}; });

Touch* FindTouch(InputState& s, int fingerId) {
  for (auto& t : s.touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool IsIgnored(const InputState& s, int fingerId) {
  return std::find(s.ignoredFingers.begin(), s.ignoredFingers.end(), fingerId) != s.ignoredFingers.end();
}

// Applies one touch event; false when it must wait for the next frame.
bool ApplyTouch(InputState& s, InputEvent::Type type, int fingerId, Vector2 position) {
  Touch* t = FindTouch(s, fingerId);
  // A finished touch stays listed until NewFrame removes it, so its finger cannot begin another
  // one before then.
  const bool over = t != nullptr && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
  switch (type) {
    case InputEvent::Type::TouchDown: {
      if (over) return false;
      if (IsIgnored(s, fingerId)) return true;
      if (t != nullptr) {
        // A press while still down (its lift was lost): the old touch ends, the new one waits.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Ended;
        // A touch still in Began is left alone to show that phase for its frame; the press returns
        // next frame, ends it, and starts the new touch one frame later.
        return false;
      }
      // `t` is null here, so a live touch belongs to another finger; touches that ended in this
      // frame do not block the press.
      const bool othersDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& o) {
        return o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled;
      });
      if (!s.multiTouch && othersDown) {
        s.ignoredFingers.push_back(fingerId);
        return true;
      }
      s.touches.push_back({fingerId, position, Vector2::zero(), TouchPhase::Began});
      return true;
    }
    case InputEvent::Type::TouchMove:
      if (t == nullptr || over) return true;
      // Moves in the Began frame shift the position only. Later ones add up: from x 10, moves to
      // 14 and 20 give a delta of 4 + 6 = 10.
      if (t->phase != TouchPhase::Began) {
        t->deltaPosition += position - t->position;
        t->phase = TouchPhase::Moved;
      }
      t->position = position;
      return true;
    case InputEvent::Type::TouchUp:
    case InputEvent::Type::TouchCancel: {
      if (t == nullptr) {
        std::erase(s.ignoredFingers, fingerId);
        return true;
      }
      if (over) return true;
      if (t->phase == TouchPhase::Began) return false;
      if (type == InputEvent::Type::TouchUp) {
        t->deltaPosition += position - t->position;
        t->position = position;
        t->phase = TouchPhase::Ended;
      } else {
        // A cancel ignores the event's position and keeps the last one known.
        t->phase = TouchPhase::Canceled;
      }
      return true;
    }
    default:
      return true;
  }
}

bool IsTouchEvent(InputEvent::Type type) {
  return type == InputEvent::Type::TouchDown || type == InputEvent::Type::TouchMove ||
         type == InputEvent::Type::TouchUp || type == InputEvent::Type::TouchCancel;
}

// The touch event a mouse event stands for (left button only), or false.
bool MouseAsTouch(const InputState& s, const InputEvent& e, InputEvent::Type& type) {
  // mouseHeld[0] is set by ApplyMouse, after the touch step has accepted the press, so hovering
  // makes no touch.
  if (e.type == InputEvent::Type::MouseButtonDown && e.id == 0) type = InputEvent::Type::TouchDown;
  else if (e.type == InputEvent::Type::MouseButtonUp && e.id == 0) type = InputEvent::Type::TouchUp;
  else if (e.type == InputEvent::Type::MouseMove && s.mouseHeld[0]) type = InputEvent::Type::TouchMove;
  else return false;
  return true;
}

void ApplyKey(InputState& s, const InputEvent& e) {
  if (e.id <= 0 || e.id >= kKeyCodeCount) return;
  const auto key = static_cast<KeyCode>(e.id);
  if (e.type == InputEvent::Type::KeyDown) {
    // A repeat of a held key adds a stroke but does not set keyDown again.
    if (!s.keyHeld[e.id]) {
      s.keyHeld[e.id] = true;
      s.keyDown[e.id] = true;
    } else if (!e.repeat) {
      return;  // a second press without a release
    }
    s.strokes.push_back({key, {}});
  } else {
    // A release without a known press leaves no keyUp. A press and release within one frame set
    // both edges and leave the key not held.
    if (!s.keyHeld[e.id]) return;
    s.keyHeld[e.id] = false;
    s.keyUp[e.id] = true;
  }
}

void ApplyMouse(InputState& s, const InputEvent& e) {
  s.mousePresent = true;
  if (e.type == InputEvent::Type::MouseWheel) {
    s.scrollDelta += e.position;
    return;
  }
  s.mousePosition = e.position;
  // The position is already stored, so buttons outside 0..2 still move the pointer.
  if (e.type == InputEvent::Type::MouseMove || e.id < 0 || e.id >= kMouseButtons) return;
  const bool down = e.type == InputEvent::Type::MouseButtonDown;
  if (s.mouseHeld[e.id] == down) return;
  s.mouseHeld[e.id] = down;
  (down ? s.mouseDown : s.mouseUp)[e.id] = true;
}

void NewFrame(InputState& s) {
  // Held keys and buttons, the pointer position and ignored fingers survive the frame change; only
  // edges, deltas, text and finished touches go.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  for (int b = 0; b < kMouseButtons; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
  s.scrollDelta = Vector2::zero();
  s.keyDown.reset();
  s.keyUp.reset();
  s.text.clear();
  s.strokes.clear();
}

}  // namespace

void Input::Sample() {
  auto& s = S();
  NewFrame(s);
  s.events.clear();
  // Carried events go first to keep arrival order, and the swap leaves `carried` empty to be
  // refilled in the loop below.
  s.events.swap(s.carried);
  // While a source is installed the queue is not drained, so events pushed there pile up until the
  // queue is restored.
  if (s.source) s.source->Drain(s.events);
  else s.queue->Drain(s.events);

  std::set<int> waiting;  // fingers whose events wait for the next frame
  for (auto& e : s.events) {
    InputEvent::Type touchType = e.type;
    int fingerId = e.id;
    bool isTouch = IsTouchEvent(e.type);
    if (!isTouch && MouseAsTouch(s, e, touchType)) {
      isTouch = true;
      fingerId = InputQueue::kMouseFingerId;
    }
    if (isTouch) {
      // Once one event waits, the finger's later ones skip ApplyTouch, which keeps their order.
      // Down, Up, Down, Up arriving together show as Began, Ended, Began, Ended over four frames.
      if (waiting.count(fingerId) != 0 || !ApplyTouch(s, touchType, fingerId, e.position)) {
        waiting.insert(fingerId);
        s.carried.push_back(std::move(e));
        continue;  // the mouse's own state waits with it
      }
    }
    switch (e.type) {
      case InputEvent::Type::MouseButtonDown:
      case InputEvent::Type::MouseButtonUp:
      case InputEvent::Type::MouseMove:
      case InputEvent::Type::MouseWheel: ApplyMouse(s, e); break;
      case InputEvent::Type::KeyDown:
      case InputEvent::Type::KeyUp: ApplyKey(s, e); break;
      case InputEvent::Type::Text:
        if (!e.text.empty()) {
          // Append before the move below, which gives the string away.
          s.text += e.text;
          s.strokes.push_back({KeyCode::None, std::move(e.text)});
        }
        break;
      default: break;
    }
  }
  s.events.clear();
}

void Input::EnsureSampling() {
  auto& s = S();
  if (s.sampling) return;
  // The flag keeps the hook single; a second one would sample twice per frame and wipe the first
  // sample's edges.
  s.sampling = true;
  Player::AddFrameStartHook([] { Sample(); });
}

int Input::touchCount() {
  EnsureSampling();
  return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
  EnsureSampling();
  const auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) throw System::ArgumentOutOfRangeException("Index out of bounds.");
  return t[static_cast<std::size_t>(index)];
}
// Refers to the live list, which the next Sample changes; GetTouch returns a copy.
const std::vector<Touch>& Input::touches() {
  EnsureSampling();
  return S().touches;
}
bool Input::multiTouchEnabled() { return S().multiTouch; }
// Only new presses consult this: touches already down go on, and an ignored finger stays ignored
// until it lifts, even if switched back on.
void Input::setMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

Vector2 Input::mousePosition() { return S().mousePosition; }
bool Input::mousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int button) { return button >= 0 && button < kMouseButtons && S().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < kMouseButtons && S().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && S().mouseUp[button]; }
Vector2 Input::mouseScrollDelta() { return S().scrollDelta; }

namespace {
bool KeyBit(const std::bitset<kKeyCodeCount>& bits, KeyCode key) {
  const int k = static_cast<int>(key);
  // The range test comes first because the bitset's operator[] checks no bounds.
  return k > 0 && k < kKeyCodeCount && bits[static_cast<std::size_t>(k)];
}
}  // namespace
bool Input::GetKey(KeyCode key) { return KeyBit(S().keyHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return KeyBit(S().keyDown, key); }
bool Input::GetKeyUp(KeyCode key) { return KeyBit(S().keyUp, key); }
const std::string& Input::inputString() { return S().text; }
const std::vector<KeyStroke>& Input::keyStrokes() { return S().strokes; }

InputQueue& Input::queue() {
  EnsureSampling();
  return *S().queue;
}

// Takes effect at the next Sample; events already carried over are still applied first.
void Input::SetSource(std::shared_ptr<IInputSource> source) {
  EnsureSampling();
  S().source = std::move(source);
}

}  // namespace Engine
