#pragma once
// Data-bound UI nodes of the game's domain values: each relays one value to the receivers
// below it. Domain objects travel as shared pointers to const, master rows as row pointers;
// a node holds the last value it relayed as its Data. Each is a template component
// ("Tarsk.CardDataNode", ...) with the relay switches as fields.

#include <memory>

#include "engine/templates/ComponentFields.h"
#include "fenlow/datanode/DataNodeBase.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/data/model/nodes/DataRef.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// The values travel by pointer only: a file that reads one includes its header
// (tarsk/data/model/..., tarsk/mst/...).
class CardData;
class EventData;
class EventPointData;
class ExchangeItemData;
class FriendData;
class GroupData;
class IStoryPartData;
class ItemData;
class LiveData;
class MusicData;
class RewardData;
class StoryData;
class TitleData;
class UserData;
struct CardMst;
struct CharacterMst;
struct EventMst;
struct EventPointMst;
struct GroupMst;
struct TitleMst;

class CardDataNode final : public Fenlow::DataNodeBase<DataRef<CardData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(CardDataNode);
};
class CharacterMstNode final : public Fenlow::DataNodeBase<MstPtr<CharacterMst>> {
 public:
  LUMEVA_COMPONENT_DECLARE(CharacterMstNode);
};
class EventDataNode final : public Fenlow::DataNodeBase<DataRef<EventData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(EventDataNode);
};
class EventMstNode final : public Fenlow::DataNodeBase<MstPtr<EventMst>> {
 public:
  LUMEVA_COMPONENT_DECLARE(EventMstNode);
};
class EventPointDataNode final : public Fenlow::DataNodeBase<DataRef<EventPointData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(EventPointDataNode);
};
class EventPointMstNode final : public Fenlow::DataNodeBase<MstPtr<EventPointMst>> {
 public:
  LUMEVA_COMPONENT_DECLARE(EventPointMstNode);
};
class ExchangeItemDataNode final : public Fenlow::DataNodeBase<DataRef<ExchangeItemData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(ExchangeItemDataNode);
};
class FriendDataNode final : public Fenlow::DataNodeBase<DataRef<FriendData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(FriendDataNode);
};
class GroupDataNode final : public Fenlow::DataNodeBase<DataRef<GroupData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(GroupDataNode);
};
class GroupMstNode final : public Fenlow::DataNodeBase<MstPtr<GroupMst>> {
 public:
  LUMEVA_COMPONENT_DECLARE(GroupMstNode);
};
class ItemDataNode final : public Fenlow::DataNodeBase<DataRef<ItemData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(ItemDataNode);
};
class LiveDataNode final : public Fenlow::DataNodeBase<DataRef<LiveData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(LiveDataNode);
};
class MusicDataNode final : public Fenlow::DataNodeBase<DataRef<MusicData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(MusicDataNode);
};
class PointTypeNode final : public Fenlow::DataNodeBase<POINT_TYPE> {
 public:
  LUMEVA_COMPONENT_DECLARE(PointTypeNode);
};
class RarityNode final : public Fenlow::DataNodeBase<RARITY> {
 public:
  LUMEVA_COMPONENT_DECLARE(RarityNode);
};
class RewardDataNode final : public Fenlow::DataNodeBase<DataRef<RewardData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(RewardDataNode);
};
class StoryDataNode final : public Fenlow::DataNodeBase<DataRef<StoryData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryDataNode);
};
class StoryPartDataNode final : public Fenlow::DataNodeBase<DataRef<IStoryPartData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(StoryPartDataNode);
};
class TitleDataNode final : public Fenlow::DataNodeBase<DataRef<TitleData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(TitleDataNode);
};
class TitleMstNode final : public Fenlow::DataNodeBase<MstPtr<TitleMst>> {
 public:
  LUMEVA_COMPONENT_DECLARE(TitleMstNode);
};
class UserDataNode final : public Fenlow::DataNodeBase<DataRef<UserData>> {
 public:
  LUMEVA_COMPONENT_DECLARE(UserDataNode);
};

// Also takes a card and relays its card master row (none for no card).
class CardMstNode final : public Fenlow::DataNodeBase<MstPtr<CardMst>>, public Fenlow::IDataReceiverNode<DataRef<CardData>> {
 public:
  using Fenlow::DataNodeBase<MstPtr<CardMst>>::OnReceive;
  void OnReceive(const DataRef<CardData>& card, System::Action<> onComplete) override;
  LUMEVA_COMPONENT_DECLARE(CardMstNode);
};

// Also takes a card master row or a card and relays its type (0 for none).
class CardTypeNode final : public Fenlow::DataNodeBase<CARD_TYPE>,
                           public Fenlow::IDataReceiverNode<MstPtr<CardMst>>,
                           public Fenlow::IDataReceiverNode<DataRef<CardData>> {
 public:
  using Fenlow::DataNodeBase<CARD_TYPE>::OnReceive;
  void OnReceive(const MstPtr<CardMst>& row, System::Action<> onComplete) override;
  void OnReceive(const DataRef<CardData>& card, System::Action<> onComplete) override;
  LUMEVA_COMPONENT_DECLARE(CardTypeNode);
};

}  // namespace Tarsk
