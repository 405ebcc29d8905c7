#pragma once
// AdventurTimer: the count-up timer behind the story's automatic page turn. It counts seconds
// (the caller passes them already scaled by the playback speed) while its condition holds, and
// calls its end action once when the duration is reached; Init or SetDuraion starts it again.

#include <iterator>
#include <memory>
#include <vector>

#include "system/Delegate.h"

namespace Tarsk::Scenes::Adventure {

class AdventurTimer {
 public:
  using Condition = System::Func<bool>;
  using Action = System::Action<>;

  static std::unique_ptr<AdventurTimer> Create() { return std::make_unique<AdventurTimer>(); }
  static std::unique_ptr<AdventurTimer> CreateAtDuration(float duration);
  static std::unique_ptr<AdventurTimer> CreateAtFrameCount(float duration) { return CreateAtDuration(duration); }
  ~AdventurTimer() { Dispose(); }

  float ElapsedTime = 0;
  float Duration = 0;

  bool IsEnd() const { return ElapsedTime >= Duration; }
  float Amount() const;
  float InverseAmount() const { return 1.0f - Amount(); }
  // The answer of the condition added last (true without one).
  bool CanUpdate() const;

  void AddCondition(Condition condition) { m_canUpdate.push_back(std::move(condition)); }
  void AddEnded(Action ended) { m_ended.push_back(std::move(ended)); }
  // Takes out the last added copy of a condition or end action (nothing when none is there).
  void RemoveCondition(const Condition& condition) { RemoveLast(m_canUpdate, condition); }
  void RemoveEnded(const Action& ended) { RemoveLast(m_ended, ended); }

  void Init() { ElapsedTime = 0; }
  void SetDuraion(float duration) {
    Duration = duration;
    ElapsedTime = 0;
  }
  void Update(float deltaTime);
  // Jumps to the end and calls the end action, also when the timer had already ended.
  void End();
  void ReleaseEnded() { m_ended.clear(); }
  void Dispose() {
    ReleaseEnded();
    m_canUpdate.clear();
  }

 private:
  template <class D>
  static void RemoveLast(std::vector<D>& list, const D& d) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (*it == d) {
        list.erase(std::next(it).base());
        return;
      }
  }
  void CallEnded();
  std::vector<Condition> m_canUpdate;
  std::vector<Action> m_ended;
};

}  // namespace Tarsk::Scenes::Adventure
