#pragma once
// Data-bound UI nodes of the game's domain values: each relays one value to the receivers
// below it. Domain objects travel as shared pointers to const, master rows as row pointers;
// a node holds the last value it relayed as its Data.

#include <memory>

#include "fenlow/datanode/DataNodeBase.h"
#include "tarsk/data/enums/CARD_TYPE.h"
#include "tarsk/data/enums/POINT_TYPE.h"
#include "tarsk/data/enums/RARITY.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/TitleMstTable.h"

namespace Tarsk {

template <class T>
using DataRef = std::shared_ptr<const T>;

class CardDataNode final : public Fenlow::DataNodeBase<DataRef<CardData>> {};
class CharacterMstNode final : public Fenlow::DataNodeBase<MstPtr<CharacterMst>> {};
class EventDataNode final : public Fenlow::DataNodeBase<DataRef<EventData>> {};
class EventMstNode final : public Fenlow::DataNodeBase<MstPtr<EventMst>> {};
class EventPointDataNode final : public Fenlow::DataNodeBase<DataRef<EventPointData>> {};
class EventPointMstNode final : public Fenlow::DataNodeBase<MstPtr<EventPointMst>> {};
class ExchangeItemDataNode final : public Fenlow::DataNodeBase<DataRef<ExchangeItemData>> {};
class FriendDataNode final : public Fenlow::DataNodeBase<DataRef<FriendData>> {};
class GroupDataNode final : public Fenlow::DataNodeBase<DataRef<GroupData>> {};
class GroupMstNode final : public Fenlow::DataNodeBase<MstPtr<GroupMst>> {};
class ItemDataNode final : public Fenlow::DataNodeBase<DataRef<ItemData>> {};
class LiveDataNode final : public Fenlow::DataNodeBase<DataRef<LiveData>> {};
class MusicDataNode final : public Fenlow::DataNodeBase<DataRef<MusicData>> {};
class PointTypeNode final : public Fenlow::DataNodeBase<POINT_TYPE> {};
class RarityNode final : public Fenlow::DataNodeBase<RARITY> {};
class RewardDataNode final : public Fenlow::DataNodeBase<DataRef<RewardData>> {};
class StoryDataNode final : public Fenlow::DataNodeBase<DataRef<StoryData>> {};
class StoryPartDataNode final : public Fenlow::DataNodeBase<DataRef<IStoryPartData>> {};
class TitleDataNode final : public Fenlow::DataNodeBase<DataRef<TitleData>> {};
class TitleMstNode final : public Fenlow::DataNodeBase<MstPtr<TitleMst>> {};
class UserDataNode final : public Fenlow::DataNodeBase<DataRef<UserData>> {};

// Also takes a card and relays its card master row (none for no card).
class CardMstNode final : public Fenlow::DataNodeBase<MstPtr<CardMst>>, public Fenlow::IDataReceiverNode<DataRef<CardData>> {
 public:
  using Fenlow::DataNodeBase<MstPtr<CardMst>>::OnReceive;
  void OnReceive(const DataRef<CardData>& card, System::Action<> onComplete) override {
    // The row as the card holds it, kept alive by the card.
    OnReceive(card ? MstPtr<CardMst>(card, &card->CardMst()) : MstPtr<CardMst>(), std::move(onComplete));
  }
};

// Also takes a card master row or a card and relays its type (0 for none).
class CardTypeNode final : public Fenlow::DataNodeBase<CARD_TYPE>,
                           public Fenlow::IDataReceiverNode<MstPtr<CardMst>>,
                           public Fenlow::IDataReceiverNode<DataRef<CardData>> {
 public:
  using Fenlow::DataNodeBase<CARD_TYPE>::OnReceive;
  void OnReceive(const MstPtr<CardMst>& row, System::Action<> onComplete) override {
    OnReceive(row ? row->Type() : CARD_TYPE{}, std::move(onComplete));
  }
  void OnReceive(const DataRef<CardData>& card, System::Action<> onComplete) override {
    OnReceive(card ? card->CardType() : CARD_TYPE{}, std::move(onComplete));
  }
};

}  // namespace Tarsk
