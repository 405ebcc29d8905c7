#pragma once
// DataNodeBase<T>: the node at the top of a UI subtree that hands one record of type T to
// every receiver component below it, in parallel, and calls back once all have called back.
//
// Receivers are the components implementing IDataReceiverNode<T> on the node's object and its
// descendants (inactive ones included). A nested relay node (another data node, or a
// converting node receiving T and relaying another kind) is itself a receiver, and the
// search does not go below its object: it forwards the data to its own subtree when its
// Relay flag is set. The list found is remembered and reused until RefreshReceiverList; a
// search that found nothing runs again on the next broadcast.
//
// Dispatch goes through a receiver table: each listed component with its IDataReceiverNode<T>
// part, resolved once when the list is found or set, so a broadcast casts nothing; a broadcast
// only checks that each receiver still lives. All receivers of one broadcast share one
// counting completion.
//
// A converting node derives from DataNodeBase<U> and implements IDataReceiverNode<T>,
// converting in its OnReceive(const T&) and calling DataNodeBase<U>::OnReceive.

#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/attributes/Attributes.h"
#include "fenlow/datanode/IDataNode.h"
#include "fenlow/datanode/ReceiverSearch.h"
#include "fenlow/datanode/ReceiverTable.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tasks/TaskSequence.h"

namespace Fenlow {

template <class T>
class DataNodeBase : public FenlowBehaviour,
                     public IDataNode<T>,
                     public virtual IDataRelayNode,
                     public IDataReceiverNode<T> {
 public:
  using ReceiverList = std::vector<Engine::Ref<Engine::Component>>;

  const T& Data() const override { return m_Data; }

  // Relay data received from above (see OnReceive).
  bool Relay() const { return m_Relay; }
  void setRelay(bool relay) { m_Relay = relay; }
  // Relay also while the node is inactive or disabled.
  bool RelayWhileDisable() const { return m_RelayWhileDisable; }
  void setRelayWhileDisable(bool relayWhileDisable) { m_RelayWhileDisable = relayWhileDisable; }

  // The configured receiver list and its switch, as the scene or template data sets them:
  // with the switch set the list is used unchanged and never searched.
  bool StaticReceiverComponentList() const { return m_StaticReceiverComponentList; }
  void setStaticReceiverComponentList(bool isStatic) { m_StaticReceiverComponentList = isStatic; }
  const ReceiverList& ReceiverComponentList() const { return m_ReceiverComponentList; }
  void setReceiverComponentList(ReceiverList list) {
    m_ReceiverComponentList = std::move(list);
    m_Receivers.Invalidate();
  }

  // Stores the data; nothing is sent.
  void SetData(T data) { m_Data = std::move(data); }

  // Sends the current data to every receiver at once, in list order; onComplete runs once
  // when the last one has called back (at once without receivers). A receiver that throws
  // aborts the broadcast there: later receivers are not called and onComplete never runs.
  // Receivers destroyed since the search are passed over; each is handed the data as it is
  // when its turn comes.
  void Broadcast(System::Action<> onComplete) {
    if (!m_StaticReceiverComponentList && m_ReceiverComponentList.empty()) RefreshReceiverList();
    if (!m_Receivers.IsFor(m_ReceiverComponentList)) m_Receivers.Resolve(m_ReceiverComponentList, &ReceivingPart);
    // The living receivers as the broadcast starts; a receiver may destroy or re-search this
    // node, so the walk goes over a copy.
    std::vector<Receiver> receivers;
    receivers.reserve(m_Receivers.Entries().size());
    for (const Receiver& entry : m_Receivers.Entries())
      if (entry.part != nullptr && entry.component) receivers.push_back(entry);
    System::Action<> done = Detail::CountDown(static_cast<int>(receivers.size()), std::move(onComplete));
    if (receivers.empty()) return;
    const Engine::Ref<DataNodeBase> self(this);
    for (const Receiver& receiver : receivers) {
      DataNodeBase* node = self.Get();
      if (node == nullptr || !receiver.component) {  // destroyed by an earlier receiver
        done.Invoke();
        continue;
      }
      const T data = node->m_Data;
      receiver.part->OnReceive(data, done);
    }
  }

  // SetData, then Broadcast: the screens' entry point.
  void Broadcast(T data, System::Action<> onComplete) {
    SetData(std::move(data));
    Broadcast(std::move(onComplete));
  }

  // Data from the node above: relayed to this node's receivers when Relay is set and the
  // node is active and enabled (or RelayWhileDisable is set); otherwise not stored, and
  // onComplete runs at once.
  void OnReceive(const T& data, System::Action<> onComplete) override {
    if (m_Relay && (m_RelayWhileDisable || isActiveAndEnabled())) {
      Broadcast(data, std::move(onComplete));
      return;
    }
    onComplete.Call();
  }

  // Searches the receivers now and remembers them, whatever the flags say.
  void RefreshReceiverList() {
    std::vector<Engine::Component*> found = Detail::SearchReceivers(sceneObject(), &IsReceiver);
    m_ReceiverComponentList.assign(found.begin(), found.end());
    m_Receivers.Invalidate();
  }

 protected:
  DataNodeBase() = default;
  DataNodeBase(const DataNodeBase&) = default;

  virtual void DoOnDestroy() {}
  void OnDestroy() final { DoOnDestroy(); }

 private:
  static bool IsReceiver(const Engine::Component* c) {
    return dynamic_cast<const IDataReceiverNode<T>*>(c) != nullptr;
  }
  static IDataReceiverNode<T>* ReceivingPart(Engine::Component* c) { return dynamic_cast<IDataReceiverNode<T>*>(c); }

  using Receiver = Detail::ResolvedReceiver<IDataReceiverNode<T>>;

  bool m_Relay = false;
  bool m_RelayWhileDisable = false;
  bool m_StaticReceiverComponentList = false;
  ReceiverList m_ReceiverComponentList;
  // Shown, not edited, in the editor: the list is found by the receiver search.
  static constexpr FixInInspectorAttribute kReceiverComponentListAttribute{};
  Detail::ReceiverTable<IDataReceiverNode<T>> m_Receivers;
  T m_Data{};

 public:
  // The switches and the configured list, for the templates of derived nodes.
  LUMEVA_TEMPLATE_COMPONENT_FIELDS(DataNodeBase, m_Relay, m_RelayWhileDisable, m_StaticReceiverComponentList,
                                   m_ReceiverComponentList);
};

}  // namespace Fenlow
