#pragma once
// An asynchronous engine operation (scene loads and unloads). It completes in a later frame;
// `completed` is raised once, when it does.

#include <memory>

#include "engine/Enumerator.h"
#include "system/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return m_IsDone; }
  float progress() const { return m_IsDone ? 1.0f : m_Progress; }
  // Scene loads wait at 0.9 while this is false.
  bool allowSceneActivation() const { return m_AllowSceneActivation; }
  void setAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }
  int priority = 0;
  // Subscribers added after completion are called at once.
  void AddCompleted(System::Action<AsyncOperation*> handler);

  // For the operation's owner.
  void SetProgress(float p) { m_Progress = p; }
  void Complete();

 private:
  bool m_IsDone = false;
  bool m_AllowSceneActivation = true;
  float m_Progress = 0.0f;
  System::Event<AsyncOperation*> m_Completed;
};

inline Yielded Yielded::Of(AsyncOperation& op) { return {&op, nullptr, Kind::AsyncOperation}; }

}  // namespace Engine
