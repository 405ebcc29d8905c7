// Fields and registration of the components of DataNodes.h, and the card nodes' conversions.

#include "tarsk/data/model/nodes/DataNodes.h"

#include <utility>

#include "tarsk/data/model/CardData.h"
#include "tarsk/mst/cards/CardMstTable.h"

namespace Tarsk {

// The argument built here is an MstPtr, so the inner call picks the base class overload and does
// not recurse. That overload is visible only through the using-declaration in the header, because
// the overrides declared in this class would otherwise hide it. No card still sends an empty
// pointer down, so receivers can clear what they showed.
void CardMstNode::OnReceive(const DataRef<CardData>& card, System::Action<> onComplete) {
  // The row as the card holds it, kept alive by the card.
  OnReceive(card ? MstPtr<CardMst>(card, &card->CardMst()) : MstPtr<CardMst>(), std::move(onComplete));
}

// The null test must come before the row is read. A missing row becomes the value-initialised
// enum, which is 0, and goes on through the CARD_TYPE overload like a real type.
void CardTypeNode::OnReceive(const MstPtr<CardMst>& row, System::Action<> onComplete) {
  OnReceive(row ? row->Type() : CARD_TYPE{}, std::move(onComplete));
}

// Asks the card for its type directly and does not go through the row overload above. Both
// conversions end in the same base overload, so Data holds only the resulting type and not the
// card or row it came from.
void CardTypeNode::OnReceive(const DataRef<CardData>& card, System::Action<> onComplete) {
  OnReceive(card ? card->CardType() : CARD_TYPE{}, std::move(onComplete));
}

// Each class declared with LUMEVA_COMPONENT_DECLARE in the header has one entry here. The base
// named in the entry has to agree with the class's DataNodeBase in the header, and the string is
// the component name templates use.
LUMEVA_DERIVED_COMPONENT_DEFINE(CardDataNode, Fenlow::DataNodeBase<DataRef<CardData>>, "Tarsk.CardDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(CharacterMstNode, Fenlow::DataNodeBase<MstPtr<CharacterMst>>, "Tarsk.CharacterMstNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(EventDataNode, Fenlow::DataNodeBase<DataRef<EventData>>, "Tarsk.EventDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(EventMstNode, Fenlow::DataNodeBase<MstPtr<EventMst>>, "Tarsk.EventMstNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(EventPointDataNode, Fenlow::DataNodeBase<DataRef<EventPointData>>,
                                "Tarsk.EventPointDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(EventPointMstNode, Fenlow::DataNodeBase<MstPtr<EventPointMst>>,
                                "Tarsk.EventPointMstNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemDataNode, Fenlow::DataNodeBase<DataRef<ExchangeItemData>>,
                                "Tarsk.ExchangeItemDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(FriendDataNode, Fenlow::DataNodeBase<DataRef<FriendData>>, "Tarsk.FriendDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupDataNode, Fenlow::DataNodeBase<DataRef<GroupData>>, "Tarsk.GroupDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupMstNode, Fenlow::DataNodeBase<MstPtr<GroupMst>>, "Tarsk.GroupMstNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(ItemDataNode, Fenlow::DataNodeBase<DataRef<ItemData>>, "Tarsk.ItemDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(LiveDataNode, Fenlow::DataNodeBase<DataRef<LiveData>>, "Tarsk.LiveDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicDataNode, Fenlow::DataNodeBase<DataRef<MusicData>>, "Tarsk.MusicDataNode");
// This node and RarityNode relay a plain enum by value, so they have no null pointer to stand for
// a missing value.
LUMEVA_DERIVED_COMPONENT_DEFINE(PointTypeNode, Fenlow::DataNodeBase<POINT_TYPE>, "Tarsk.PointTypeNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(RarityNode, Fenlow::DataNodeBase<RARITY>, "Tarsk.RarityNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(RewardDataNode, Fenlow::DataNodeBase<DataRef<RewardData>>, "Tarsk.RewardDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryDataNode, Fenlow::DataNodeBase<DataRef<StoryData>>, "Tarsk.StoryDataNode");
// The value is a pointer to the interface type, so a receiver takes DataRef<IStoryPartData>, not a
// pointer to some concrete part.
LUMEVA_DERIVED_COMPONENT_DEFINE(StoryPartDataNode, Fenlow::DataNodeBase<DataRef<IStoryPartData>>,
                                "Tarsk.StoryPartDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleDataNode, Fenlow::DataNodeBase<DataRef<TitleData>>, "Tarsk.TitleDataNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(TitleMstNode, Fenlow::DataNodeBase<MstPtr<TitleMst>>, "Tarsk.TitleMstNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(UserDataNode, Fenlow::DataNodeBase<DataRef<UserData>>, "Tarsk.UserDataNode");
// Only the DataNodeBase is named for this node and the next; the extra receiver interfaces they
// implement appear in the header alone.
LUMEVA_DERIVED_COMPONENT_DEFINE(CardMstNode, Fenlow::DataNodeBase<MstPtr<CardMst>>, "Tarsk.CardMstNode");
LUMEVA_DERIVED_COMPONENT_DEFINE(CardTypeNode, Fenlow::DataNodeBase<CARD_TYPE>, "Tarsk.CardTypeNode");

}  // namespace Tarsk
