#pragma once
// Behaviours built from commands: the contract (Init, Begin, Update, End, Dispose), a base
// that forwards to overridable hooks, and a builder that maps a command to a behaviour.
// Part of the command-script framework, which only tests reach (no client code uses it).

#include <memory>
#include <utility>

#include "system/Delegate.h"

namespace Tamlo {

class ITamloBehaviour {
 public:
  virtual ~ITamloBehaviour() = default;
  virtual void Init() = 0;
  virtual void Begin() = 0;
  virtual void Update(float dt) = 0;
  virtual void End() = 0;
  virtual void Dispose() = 0;
};

template <class TCommand>
class TamloBehaviour : public ITamloBehaviour {
 public:
  void Init() override { DoInit(); }
  void Begin() override { DoBegin(); }
  void Update(float dt) override {
    DoPreUpdate(dt);
    DoUpdate(dt);
    DoPostUpdate(dt);
  }
  void End() override { DoEnd(); }
  // Runs DoDispose once; later calls do nothing.
  void Dispose() override {
    if (m_IsDisposed) return;
    m_IsDisposed = true;
    DoDispose();
  }

  bool IsDisposed() const noexcept { return m_IsDisposed; }

 protected:
  virtual void DoInit() {}
  virtual void DoBegin() {}
  virtual void DoEnd() {}
  virtual void DoUpdate(float dt) {}
  virtual void DoPreUpdate(float dt) {}
  virtual void DoPostUpdate(float dt) {}
  virtual void DoDispose() {}

 private:
  bool m_IsDisposed = false;
};

template <class TCommand>
class ITamloBehaviourBuilder {
 public:
  virtual ~ITamloBehaviourBuilder() = default;
  virtual std::shared_ptr<ITamloBehaviour> Build(const TCommand& cmd) = 0;
  virtual void Dispose() = 0;
};

template <class TCommand>
class TamloBehaviourBuilder final : public ITamloBehaviourBuilder<TCommand> {
 public:
  using BuildBehaviour = System::Func<std::shared_ptr<ITamloBehaviour>, const TCommand&>;

  // Sets the build function.
  void OnBuild(BuildBehaviour onBuild) { m_onBuild = std::move(onBuild); }
  // The build function's result; null when none is set.
  std::shared_ptr<ITamloBehaviour> Build(const TCommand& cmd) override { return m_onBuild ? m_onBuild.Invoke(cmd) : nullptr; }
  void Dispose() override { m_onBuild = nullptr; }

 private:
  BuildBehaviour m_onBuild;
};

}  // namespace Tamlo
