// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngItemData.h"

#include "fenlow/time/DateTimePattern.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/records/recv/RecvItemUseR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// Everything lives in one struct so that a single assignment can reset it. ms_AllItemDataTable,
// keyed by unique stack id, is the source. ms_ItemDataTable, keyed by master item id, is derived
// from it and is rebuilt on each item list.
struct State {
  Fenlow::ListDictionary<std::uint64_t, MngItemData::ItemDataPtr> ms_AllItemDataTable;
  Fenlow::ListDictionary<std::uint32_t, MngItemData::ItemDataPtr> ms_ItemDataTable;
  ManagerUpdateEvent ms_UpdateItemDataEvent;
};
State s;
// Replaces the event object along with both tables, which goes further than Init.
System::StaticReset s_mngItemDataReset([] { s = State{}; });

// Connects the protocol's item list event to UpdateItemDataTable. The public methods ensure this
// has run before they touch the state.
void Construct() {
  Protocol::OnUpdateItemListNotify() +=
      System::Action<const std::vector<ProtocolData::Item>&>(&MngItemData::UpdateItemDataTable);
}
ManagerConstruction s_construction(&Construct);

// The stack's own expiry is set and lies before `now`.
bool IsPastOwnExpiry(const ItemData& item, std::int64_t now) {
  // An expiry of 100 still counts at time 100 and is past from 101 on. 0 means the stack has no
  // expiry of its own.
  return item.UniqueExpireDate() != 0 && item.UniqueExpireDate() < now;
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngItemData::ItemDataPtr> MngItemData::ItemDataList() {
  s_construction.Ensure();
  return s.ms_ItemDataTable.ValueList();
}

MngItemData::ItemDataPtr MngItemData::GetItemData(std::uint32_t masterItemId) {
  s_construction.Ensure();
  return s.ms_ItemDataTable.GetValueOrDefault(masterItemId, nullptr);
}

MngItemData::ItemDataPtr MngItemData::GetUniqueItemData(std::uint64_t itemId) {
  s_construction.Ensure();
  return s.ms_AllItemDataTable.GetValueOrDefault(itemId, nullptr);
}

std::int32_t MngItemData::GetItemAmount(std::uint32_t masterItemId) {
  s_construction.Ensure();
  const ItemDataPtr summary = GetItemData(masterItemId);
  if (!summary) return 0;
  // With neither an own nor a master expiry on the summary, the folded total is returned without
  // walking the stacks.
  if (summary->UniqueExpireDate() == 0 && summary->ExpireDate().UnixTime() == 0) return summary->Amount();
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  // Otherwise the stacks are added up afresh, since the folded total still contains stacks that
  // ran out after the last item list.
  std::int32_t amount = 0;
  for (const auto& stack : s.ms_AllItemDataTable.ValueList()) {
    if (stack->ItemId() != masterItemId) continue;
    if (IsPastOwnExpiry(*stack, now) || !stack->CheckExpireDate()) continue;
    amount += stack->Amount();
  }
  return amount;
}

bool MngItemData::TryGetEnableItemData(std::uint32_t masterItemId, ItemDataPtr& itemData) {
  s_construction.Ensure();
  // Cleared first, so a caller's old pointer does not survive a false return.
  itemData = nullptr;
  // HasItem also covers the item's master expiry, which the loop below does not look at.
  if (!HasItem(masterItemId)) return false;
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  ItemDataPtr earliest;
  ItemDataPtr firstWithoutExpiry;
  for (const auto& stack : s.ms_AllItemDataTable.ValueList()) {
    if (stack->ItemId() != masterItemId || stack->Amount() <= 0) continue;
    // One pass keeps two candidates. The strict comparison lets the first-seen stack win when two
    // expire at the same second.
    const std::int64_t expiry = stack->UniqueExpireDate();
    if (expiry == 0) {
      if (!firstWithoutExpiry) firstWithoutExpiry = stack;
    } else if (expiry >= now && (!earliest || expiry < earliest->UniqueExpireDate())) {
      earliest = stack;
    }
  }
  // A stack that will run out is preferred over one that lasts, whatever their order in the table.
  itemData = earliest ? earliest : firstWithoutExpiry;
  return itemData != nullptr;
}

std::vector<MngItemData::ItemDataPtr> MngItemData::GetEnableItemDataList() {
  s_construction.Ensure();
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  std::vector<ItemDataPtr> list;
  for (const auto& stack : s.ms_AllItemDataTable.ValueList()) {
    if (IsPastOwnExpiry(*stack, now) || !stack->CheckExpireDate()) continue;
    // A stack without an item row is left out too; the null test has to come before the
    // dereference.
    if (!stack->ItemMst() || !IGameMstExtensions::IsAvailable(*stack->ItemMst())) continue;
    list.push_back(stack);
  }
  return list;
}

std::string MngItemData::ToExpireDateString(const ItemData& itemData) {
  s_construction.Ensure();
  return itemData.ExpireDate().ToString(Fenlow::DateTimePatternExtensions::ToFormat(Fenlow::DateTimePattern::YMD_HMS)) +
         TextMstTable::GetText("Common_Until");
}

void MngItemData::SendUseItem(std::uint32_t masterItemId, std::int32_t amount, System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  const ItemDataPtr summary = GetItemData(masterItemId);
  Protocol::send_item_use(summary ? summary->UniqueId() : 0, amount, std::move(onSuccess), std::move(onError));
}

ManagerUpdateEvent& MngItemData::OnUpdateItemData() {
  s_construction.Ensure();
  return s.ms_UpdateItemDataEvent;
}

void MngItemData::UpdateItemDataTable(const std::vector<ProtocolData::Item>& itemList) {
  s_construction.Ensure();
  // A known stack is updated in place, so pointers handed out earlier show the new amount. Stacks
  // missing from the list keep their last record.
  for (const auto& item : itemList) {
    if (auto* held = s.ms_AllItemDataTable.Find(item.id))
      (*held)->SetItem(item);
    else
      s.ms_AllItemDataTable.Add(item.id, std::make_shared<ItemData>(item));
  }
  // Folding onto the old summaries would count amounts twice, so they are made anew. A summary
  // pointer fetched before this call is no longer the table's.
  s.ms_ItemDataTable.Clear();
  for (const auto& stack : s.ms_AllItemDataTable.ValueList()) {
    auto* found = s.ms_ItemDataTable.Find(stack->ItemId());
    if (found == nullptr) {
      // The summary starts as a copy; sharing the object would let the folding below change the
      // stack's own amount.
      s.ms_ItemDataTable.Add(stack->ItemId(), std::make_shared<ItemData>(*stack));
      continue;
    }
    ItemData& summary = **found;
    // An empty summary names the first stack that holds something, so that using the item
    // never spends an empty stack while another one holds it.
    if (summary.Amount() == 0 && stack->Amount() >= 1)
      summary.UpdateItem(stack->Amount(), stack->UniqueExpireDate(), stack->UniqueId());
    else
      summary.UpdateItem(stack->Amount(), stack->UniqueExpireDate());
  }
  // Raised once per list, even an empty one, and after both tables agree, so subscribers can read
  // either.
  s.ms_UpdateItemDataEvent.Call();
}

void MngItemData::Init() {
  s_construction.Ensure();
  s.ms_AllItemDataTable.Clear();
  s.ms_ItemDataTable.Clear();
}

}  // namespace Tarsk
