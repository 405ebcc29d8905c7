#pragma once
// Nodes that turn one record into another for the receivers on their own object: items into
// rewards, exchange items into the point type they cost. Children are not searched. No
// shipped template carries one today; they serve a template whose source delivers the other
// record.

#include "fenlow/datanode/IDataNode.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/nodes/NodeBases.h"

namespace Tarsk {
struct ItemMst;
}

namespace Tarsk::DataNode {

class RewardConverter final : public Fenlow::FenlowBehaviour,
                              public Fenlow::IDataReceiverNode<MstPtr<ItemMst>>,
                              public Fenlow::IDataReceiverNode<DataRef<ItemData>> {
 public:
  // Amount 0, given directly; none for none.
  void OnReceive(const MstPtr<ItemMst>& itemMst, System::Action<> onComplete) override;
  // The owned amount, given directly; none for none.
  void OnReceive(const DataRef<ItemData>& itemData, System::Action<> onComplete) override;
  // Starts every reward receiver on the own object at once; calls back when all have.
  void Send(DataRef<RewardData> rewardData, System::Action<> onComplete);

  LUMEVA_COMPONENT_DECLARE(RewardConverter);
};

class PointTypeConverter final : public Fenlow::FenlowBehaviour, public Fenlow::IDataReceiverNode<DataRef<ExchangeItemData>> {
 public:
  // The point type the exchange item costs (NONE for none).
  void OnReceive(const DataRef<ExchangeItemData>& exchangeItemData, System::Action<> onComplete) override;
  void Send(POINT_TYPE pointType, System::Action<> onComplete);

  LUMEVA_COMPONENT_DECLARE(PointTypeConverter);
};

}  // namespace Tarsk::DataNode
