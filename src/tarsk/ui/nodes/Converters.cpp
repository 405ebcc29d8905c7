/*
 * Turns a delivered record into a value of another type and hands it to the receivers of that type
 * on the same scene object. The OnReceive methods build the new value and pass it to Send, which
 * runs SendToOwnObject over the object's components as one parallel task.
 */
#include "tarsk/ui/nodes/Converters.h"

#include <vector>

#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk::DataNode {

namespace {
// Every receiver of T on `object`, started at once; onComplete once all have called back.
template <class T>
void SendToOwnObject(const Engine::SceneObject* object, const T& data, System::Action<> onComplete) {
  Fenlow::ParallelTask parallel;
  for (Engine::Component* c : object->components()) {
    auto* receiver = dynamic_cast<Fenlow::IDataReceiverNode<T>*>(c);
    if (receiver == nullptr) continue;
    // The task keeps a Ref and casts again when it runs. If Get gives null by then, the cast gives
    // null too and done is still invoked; without that the parallel set would not finish and
    // onComplete would not be called.
    parallel.Push(Fenlow::TaskSequence::Task([target = Engine::Ref<Engine::Component>(c), data](System::Action<> done) {
      if (auto* r = dynamic_cast<Fenlow::IDataReceiverNode<T>*>(target.Get())) r->OnReceive(data, std::move(done));
      else done.Invoke();
    }));
  }
  parallel.Process(std::move(onComplete));
}
}  // namespace

void RewardConverter::OnReceive(const MstPtr<ItemMst>& itemMst, System::Action<> onComplete) {
  // An empty input is sent on as a null reward, not dropped, so the receivers still hear of it.
  Send(itemMst ? std::make_shared<const RewardData>(*itemMst, 0, GIVE_TYPE::DIRECT) : nullptr, std::move(onComplete));
}
void RewardConverter::OnReceive(const DataRef<ItemData>& itemData, System::Action<> onComplete) {
  Send(itemData ? std::make_shared<const RewardData>(*itemData, GIVE_TYPE::DIRECT) : nullptr, std::move(onComplete));
}
void RewardConverter::Send(DataRef<RewardData> rewardData, System::Action<> onComplete) {
  SendToOwnObject(sceneObject(), rewardData, std::move(onComplete));
}

void PointTypeConverter::OnReceive(const DataRef<ExchangeItemData>& exchangeItemData, System::Action<> onComplete) {
  // An empty input is sent on as NONE, so the receivers are called in that case too.
  Send(exchangeItemData ? exchangeItemData->PointType() : POINT_TYPE::NONE, std::move(onComplete));
}
void PointTypeConverter::Send(POINT_TYPE pointType, System::Action<> onComplete) {
  SendToOwnObject(sceneObject(), pointType, std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(RewardConverter, "Tarsk.DataNode.RewardConverter");
LUMEVA_COMPONENT_DEFINE(PointTypeConverter, "Tarsk.DataNode.PointTypeConverter");

}  // namespace Tarsk::DataNode
