#pragma once
// The long-press repeat of the plus and minus buttons of the practice rows and the material
// setting dialog: after the press is recognised, the action runs every `interval` seconds
// until the button is released. One repeat runs at a time (a second long press replaces the
// first), and the release ends it at once, also between two steps.

#include <functional>

namespace Lumeva::Growth {

class LongPressRepeat {
 public:
  void Start(std::function<void()> action, float interval = 0.1f) {
    m_Action = std::move(action);
    m_Interval = interval > 0.0f ? interval : 0.1f;
    m_Waited = 0.0f;
  }
  // The release of the button (or the screen leaving it): no step runs after this.
  void Stop() { m_Action = nullptr; }
  bool IsRunning() const { return static_cast<bool>(m_Action); }
  // Frame step; returns the number of steps run.
  int Tick(float dt) {
    int steps = 0;
    m_Waited += dt;
    while (m_Action && m_Waited >= m_Interval) {
      m_Waited -= m_Interval;
      auto action = m_Action;  // the step may stop the repeat
      action();
      ++steps;
    }
    return steps;
  }

 private:
  std::function<void()> m_Action;
  float m_Interval = 0.1f;
  float m_Waited = 0.0f;
};

}  // namespace Lumeva::Growth
