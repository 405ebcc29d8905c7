#pragma once
// InputManager: the one global input lock. Every lock is a record with its own key and the
// caller's position; a lock may be tied to an object's life and is released the frame after
// that object is destroyed. While any lock is held a transparent full-screen layer above all
// other UI takes every touch, and the back key is ignored. The same component decides each
// frame whether the device delivers multi-touch, from the requests of the components shown.

#include <cstdint>
#include <list>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"

namespace Engine {
class Component;
}

namespace Tarsk {

class MainCanvas;

// The opaque result of a lock, handed back to unlock it.
class IInputLockData {
 public:
  virtual ~IInputLockData() = default;
};

// A reusable holder of at most one lock.
class IInputLockHandle {
 public:
  virtual ~IInputLockHandle() = default;
  virtual bool IsLocked() const = 0;
  virtual IInputLockHandle& Lock(Engine::EngineObject* lifeCycleObject,
                                 std::source_location caller = std::source_location::current()) = 0;
  virtual IInputLockHandle& Lock(std::source_location caller = std::source_location::current()) = 0;
  virtual void Unlock(std::source_location caller = std::source_location::current()) = 0;
};

class InputManager final : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine {
 public:
  static constexpr int kCanvasLockSortingOrder = 5000;
  static constexpr const char* kName = "InputManager";
  static inline bool EnableLog = false;

  class LockData final : public IInputLockData {
   public:
    LockData(std::uint64_t key, Engine::ObjectId lifeCycleObject, bool hasLifeCycleObject, std::string callerMethodName,
             std::string callerFileInfo)
        : Key(key), LifeCycleObject(lifeCycleObject), HasLifeCycleObject(hasLifeCycleObject),
          CallerMethodName(std::move(callerMethodName)), CallerFileInfo(std::move(callerFileInfo)) {}
    const std::uint64_t Key;
    const Engine::ObjectId LifeCycleObject;
    const bool HasLifeCycleObject;
    const std::string CallerMethodName;
    const std::string CallerFileInfo;
    bool IsLifeAlive() const;
    std::string ToString() const;
    friend bool operator==(const LockData& a, const LockData& b) { return a.Key == b.Key; }
  };

  using LockPtr = std::shared_ptr<IInputLockData>;

  // Creates the persistent instance (destroying an earlier one) and initialises it.
  static void Construct();
  static InputManager* Instance();
  // Drops every lock and hides the lock layer; the touch requests stay.
  static void Initialize();

  // Null when there is no instance.
  static LockPtr Lock(Engine::EngineObject* lifeCycleObject, std::source_location caller = std::source_location::current());
  static LockPtr Lock(std::source_location caller = std::source_location::current());
  // Null, a foreign record or an already released lock is ignored.
  static void Unlock(const LockPtr& lockData, std::source_location caller = std::source_location::current());
  static std::unique_ptr<IInputLockHandle> CreateLockHandle();

  static int LockCount();
  static bool Locks() { return LockCount() > 0; }
  // Keys issued so far over the whole process.
  static std::uint64_t SerialNumber();

  static void SetMultiTouch(Engine::Component* component, bool isMultiTouch);
  static void SetSingleTouch(Engine::Component* component, bool isSingleTouch);

  static void AppendLockTableInfo(std::string& sb);
  // The caller's member name out of the compiler's signature of the calling function: the
  // name in front of the first parameter list ("Run" of "void Ns::C::Run(int)"; in a lambda,
  // the enclosing member's). The signature itself when it names none.
  static std::string CallerName(std::string_view signature);
  static void AppendMultiTouchInfo(std::string& sb);

  // The lock layer's object (active exactly while a lock is held).
  Engine::SceneObject* CanvasLockObject() const;

  void OnUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct MultiTouchData {
    Engine::Ref<Engine::Component> component;
    bool isMultiTouch = false;
  };

  void Init();
  LockPtr DoLock(Engine::EngineObject* lifeCycleObject, bool hasLifeCycleObject, const std::source_location& caller);
  void DoUnlock(const LockData* lockData);
  void UpdateLayer(std::size_t previousCount);
  void AddTouchRequest(Engine::Component* component, bool isMultiTouch, bool add);

  std::vector<std::shared_ptr<LockData>> m_LockDataList;
  std::vector<std::shared_ptr<LockData>> m_LockToDestroyBuffer;
  Engine::Ref<Engine::SceneObject> m_CanvasLock;
  std::list<MultiTouchData> m_MultiTouchDataList;
};

}  // namespace Tarsk
