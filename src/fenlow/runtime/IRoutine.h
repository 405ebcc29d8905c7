#pragma once
// Contracts of objects called every frame by RoutineManager.

namespace Fenlow {

class IRoutine {
 public:
  virtual ~IRoutine() = default;
  // False once the object is destroyed.
  virtual bool IsAlive() const = 0;
  // Whether it is called this frame.
  virtual bool IsRunnable() const = 0;
};

class IUpdateRoutine : public virtual IRoutine {
 public:
  virtual void OnUpdate(float deltaTime) = 0;
};

class ILateUpdateRoutine : public virtual IRoutine {
 public:
  virtual void OnLateUpdate(float deltaTime) = 0;
};

}  // namespace Fenlow
