// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngDeckData.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/model/DeckNamePort.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/records/recv/RecvDeckUpdateR.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

// Decks in the order their slots first arrived. The multi-event deck is kept apart in the pointer
// below and never enters this list.
std::vector<MngDeckData::DeckPtr> m_deckDataList;
MngDeckData::DeckPtr m_eventDeckData;

// The user answer may come without data or without a deck list; the held decks then stay as they
// are.
void OnUserGet(const RecvUserGetR& answer) {
  if (answer.data && answer.data->deck_list) MngDeckData::SetDeckDatas(*answer.data->deck_list);
}
void OnDeckUpdate(const RecvDeckUpdateR& answer) {
  if (answer.data && answer.data->deck) MngDeckData::UpdateDeckData(*answer.data->deck);
}

// Init runs as part of the construction, so the multi-event deck exists before the first answer
// arrives.
void Construct() {
  Protocol::recv_user_get_r() += &OnUserGet;
  Protocol::recv_deck_update_r() += &OnDeckUpdate;
  MngDeckData::Init();
}
ManagerConstruction s_construction(&Construct);

// Unlike Init, this leaves no multi-event deck at all, not even an empty one.
const System::StaticReset s_mngDeckDataReset([] {
  m_deckDataList.clear();
  m_eventDeckData = nullptr;
});

// A reference to the save section's own list: a change made through it is in the section at once,
// but on disk only after Save.
std::vector<Data::SaveData::DeckSaveData::DeckNameData>& DeckNames() { return MngSaveData::DeckSaveData().DeckNameList(); }

// Returns no value when the player never named the slot, which lets FindDeckName tell that apart
// and use the default text.
std::optional<std::string> SavedDeckName(std::uint32_t deckSlot) {
  for (const auto& entry : DeckNames())
    if (entry.DeckSlot() == deckSlot) return entry.DeckName();
  return std::nullopt;
}

// A deck made or updated by the manager takes its name from the manager itself, whether or
// not the data model's port has been given the saved names yet.
MngDeckData::DeckPtr MakeDeck(const ProtocolData::Deck& record) {
  auto deck = std::make_shared<DeckData>(record);
  deck->SetName(MngDeckData::FindDeckName(record.slot));
  return deck;
}

}  // namespace

const std::vector<MngDeckData::DeckPtr>& MngDeckData::DeckDataList() {
  s_construction.Ensure();
  return m_deckDataList;
}

const MngDeckData::DeckPtr& MngDeckData::MultiEventDeckData() {
  s_construction.Ensure();
  return m_eventDeckData;
}

MngDeckData::DeckPtr MngDeckData::GetDeckDataByID(std::uint32_t slotId) {
  s_construction.Ensure();
  if (slotId == MultiEventDeckSlot) return m_eventDeckData;
  for (const DeckPtr& deck : m_deckDataList)
    if (deck->Slot() == slotId) return deck;
  return nullptr;
}

MngDeckData::DeckPtr MngDeckData::GetMainDeckData() {
  const IHeldAmounts* held = HeldAmounts::Get();
  // Without a source of held amounts, slot 0 is looked up.
  return GetDeckDataByID(held ? held->MainDeckSlot() : 0);
}

// The result has one entry per card id of the deck, in the deck's order. A card that is not owned
// gives a null entry, so positions still match; an unknown slot gives an empty list.
std::vector<MngDeckData::CardPtr> MngDeckData::GetMainCardDataListByDeckSlot(std::uint32_t slotId) {
  std::vector<CardPtr> cards;
  const DeckPtr deck = GetDeckDataByID(slotId);
  if (!deck) return cards;
  cards.reserve(deck->MainCardIds().size());
  for (const std::uint64_t uniqueId : deck->MainCardIds()) cards.push_back(MngCardData::GetCardDataByUniqueId(uniqueId));
  return cards;
}

std::vector<MngDeckData::CardPtr> MngDeckData::GetSupportCardDataListByDeckSlot(std::uint32_t) {
  s_construction.Ensure();
  return {};
}

MngDeckData::DeckPtr MngDeckData::GetDeckDataByPos(std::int64_t dataPos) {
  s_construction.Ensure();
  // Tested before the range, so this one value means the multi-event deck and not a place in the
  // list.
  if (dataPos == MultiEventDeckSlot) return m_eventDeckData;
  if (dataPos < 0 || dataPos >= static_cast<std::int64_t>(m_deckDataList.size())) return nullptr;
  return m_deckDataList[static_cast<std::size_t>(dataPos)];
}

// Compares the pointers, not the slots: another deck object with the same slot gives -1, and so
// does the multi-event deck, which has no place in the list.
int MngDeckData::GetPosByDeckData(const DeckPtr& deckData) {
  s_construction.Ensure();
  if (!deckData || deckData == m_eventDeckData) return -1;
  const auto found = std::find(m_deckDataList.begin(), m_deckDataList.end(), deckData);
  return found == m_deckDataList.end() ? -1 : static_cast<int>(found - m_deckDataList.begin());
}

// The held deck is not changed here; that happens in OnDeckUpdate when the answer brings the deck
// back.
void MngDeckData::SendDeckUpdate(std::uint32_t slot, const std::vector<std::uint64_t>& mainCardIds,
                                 System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_deck_update(slot, mainCardIds, std::move(onSuccess), std::move(onError));
}

// The saved name wins; otherwise the default text is filled in with the slot number.
std::string MngDeckData::FindDeckName(std::uint32_t deckSlot) {
  s_construction.Ensure();
  if (std::optional<std::string> saved = SavedDeckName(deckSlot)) return *std::move(saved);
  return TextMstTable::GetText(TextId::DeckEdit_DefaultBandName, deckSlot);
}

int MngDeckData::FindDeckNameIndex(std::uint32_t deckSlot) {
  s_construction.Ensure();
  const auto& names = DeckNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].DeckSlot() == deckSlot) return static_cast<int>(i);
  return -1;
}

void MngDeckData::SaveDeckName(std::uint32_t deckSlot, std::string deckName) {
  s_construction.Ensure();
  auto& names = DeckNames();
  const int index = FindDeckNameIndex(deckSlot);
  if (index >= 0) {
    names[static_cast<std::size_t>(index)].DeckName(deckName);
  } else {
    // First name for this slot. The name is copied here and above because the deck itself still
    // needs it at the end.
    names.emplace_back(deckSlot, deckName);
  }
  // A failed write is only logged; the new name still holds in memory and on the deck.
  if (!MngSaveData::DeckSaveData().Save()) Engine::Log::Warning("MngDeckData: the deck names could not be saved");
  // The deck may not have arrived yet. Its name is then already in the section, and MakeDeck picks
  // it up later.
  if (const DeckPtr deck = GetDeckDataByID(deckSlot)) deck->SetName(std::move(deckName));
}

// Merges the list into the held decks: a slot that is not named in it keeps its deck.
void MngDeckData::SetDeckDatas(const std::vector<ProtocolData::Deck>& decks) {
  for (const ProtocolData::Deck& deck : decks) SetDeckData(deck);
}

void MngDeckData::SetDeckData(const ProtocolData::Deck& deck) {
  s_construction.Ensure();
  for (const DeckPtr& known : m_deckDataList) {
    if (known->Slot() != deck.slot) continue;
    // Updates the object in place, so screens holding this deck see the new cards. The name is set
    // again after the record, from the saved names.
    known->SetDeckData(deck);
    known->SetName(FindDeckName(deck.slot));
    return;
  }
  if (deck.slot == MultiEventDeckSlot) {
    // Here the object is replaced, not updated: a pointer taken from MultiEventDeckData earlier
    // keeps the old record.
    m_eventDeckData = MakeDeck(deck);
    return;
  }
  m_deckDataList.push_back(MakeDeck(deck));
}

void MngDeckData::UpdateDeckData(const ProtocolData::Deck& deck) { SetDeckData(deck); }

void MngDeckData::Init() {
  s_construction.Ensure();
  m_deckDataList.clear();
  // Until the server sends the multi-event deck it is an empty deck of its own slot, so that
  // what is done to it meanwhile (its name, its first update) is kept for slot 100.
  ProtocolData::Deck empty;
  empty.slot = MultiEventDeckSlot;
  // MakeDeck also looks up the saved name, so a name given to this slot before is on the empty
  // deck too.
  m_eventDeckData = MakeDeck(empty);
}

void MngDeckData::InstallPorts() {
  s_construction.Ensure();
  // Hands over the lookup without the default text, so the data model can tell a slot that has no
  // saved name.
  DeckNamePort::SetSavedNameSource(DeckNamePort::SavedNameSource(&SavedDeckName));
}

}  // namespace Tarsk
