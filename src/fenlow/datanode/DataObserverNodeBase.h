#pragma once
// DataObserverNodeBase<T>: watches the data node on one scene object (m_NodeToObserve) and,
// whenever its data changes, hands the data to the receivers on another object
// (m_NodeToNotify; that object only, not its children).
//
// The watch reads the source node's data once per frame on the routine manager's per-frame
// pass (RoutineManager must be constructed) and reports the first value it reads and every
// change after it (T's ==); a report is passed on only while this component is enabled.
// It ends when this component's object or the source node is destroyed, or with the next
// Observe(). T must be comparable with ==.

#include <memory>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "fenlow/datanode/IDataNode.h"
#include "fenlow/runtime/IRoutine.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Exceptions.h"

namespace Fenlow {

template <class T>
class DataObserverNodeBase : public Engine::Behaviour, public IDataNode<T> {
 public:
  // The data last taken from the source node.
  const T& Data() const override { return m_Data; }

  // Makes `go` the watched object (see SetupSrcNode).
  void SetNodeToObserve(Engine::SceneObject* go) { SetupSrcNode(go); }
  void SetNodeToNotify(Engine::SceneObject* go) { m_NodeToNotify = go; }

  // Ends the running watch and starts a new one on the source node; without a source node
  // there is no watch. Throws InvalidOperationException when RoutineManager does not exist.
  void Observe() {
    EndWatch();
    SetupSrcNode(m_NodeToObserve.Get());
    if (!m_SrcNode) return;
    if (RoutineManager::Instance() == nullptr)
      throw System::InvalidOperationException("DataObserverNodeBase needs the RoutineManager to watch its source.");
    auto watch = std::make_shared<Watch>(this, m_SrcNode);
    m_ObserveStream = watch;
    RoutineManager::Update(std::shared_ptr<IUpdateRoutine>(watch));
  }

  // Takes the source node's current data, then calls OnReceive(Data, no completion) on every
  // component of m_NodeToNotify implementing IDataReceiverNode<T>, in component order.
  void Notify() {
    SetupSrcNode(m_NodeToObserve.Get());
    Engine::SceneObject* target = m_NodeToNotify.Get();
    if (target == nullptr) return;
    std::vector<Engine::Ref<Engine::Component>> components(target->components().begin(), target->components().end());
    const T data = m_Data;
    for (const auto& component : components)
      if (auto* receiver = dynamic_cast<IDataReceiverNode<T>*>(component.Get())) receiver->OnReceive(data, nullptr);
  }

 protected:
  DataObserverNodeBase() = default;
  DataObserverNodeBase(const DataObserverNodeBase& other)
      : Engine::Behaviour(other), m_NodeToObserve(other.m_NodeToObserve), m_NodeToNotify(other.m_NodeToNotify) {}

  virtual void DoOnDestroy() {}
  virtual void DoStart() {}

  void Start() final {
    if (!m_ObserveStream) Observe();
    DoStart();
  }
  void OnDestroy() final {
    DoOnDestroy();
    EndWatch();
    m_SrcNode = nullptr;
  }

  // No object: the data becomes T's empty value; watched object and source node stay.
  // Another object than the watched one: it becomes the watched object and its first
  // component implementing IDataNode<T> the source node. The same object: the source node is
  // searched again only when none is known. Then the data is read from the source node
  // (T's empty value without one).
  void SetupSrcNode(Engine::SceneObject* nextGo) {
    if (nextGo == nullptr) {
      m_Data = T{};
      return;
    }
    if (m_NodeToObserve.Get() != nextGo || !m_SrcNode) {
      m_NodeToObserve = nextGo;
      m_SrcNode = nextGo->GetComponent<IDataNode<T>>();
    }
    const IDataNode<T>* src = m_SrcNode.Get();
    m_Data = src != nullptr ? src->Data() : T{};
  }

  Engine::Ref<Engine::SceneObject> m_NodeToObserve;
  Engine::Ref<Engine::SceneObject> m_NodeToNotify;
  Engine::Ref<IDataNode<T>> m_SrcNode;

 private:
  class Watch final : public IUpdateRoutine {
   public:
    Watch(DataObserverNodeBase* owner, Engine::Ref<IDataNode<T>> src)
        : m_Owner(owner), m_OwnerObject(owner->sceneObject()), m_Src(std::move(src)) {}

    void Dispose() { m_Disposed = true; }
    bool IsAlive() const override { return !m_Disposed && m_OwnerObject && m_Owner && m_Src; }
    bool IsRunnable() const override { return true; }
    void OnUpdate(float) override {
      const IDataNode<T>* src = m_Src.Get();
      if (src == nullptr || m_Disposed) return;
      if (m_HasValue && src->Data() == m_Value) return;
      m_Value = src->Data();
      m_HasValue = true;
      if (DataObserverNodeBase* owner = m_Owner.Get(); owner != nullptr && owner->enabled()) owner->Notify();
    }

   private:
    Engine::Ref<DataObserverNodeBase> m_Owner;
    Engine::Ref<Engine::SceneObject> m_OwnerObject;
    Engine::Ref<IDataNode<T>> m_Src;
    T m_Value{};
    bool m_HasValue = false;
    bool m_Disposed = false;
  };

  void EndWatch() {
    if (m_ObserveStream) m_ObserveStream->Dispose();
    m_ObserveStream.reset();
  }

  std::shared_ptr<Watch> m_ObserveStream;
  T m_Data{};
};

}  // namespace Fenlow
