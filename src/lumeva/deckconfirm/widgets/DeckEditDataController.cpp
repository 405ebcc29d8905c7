/*
 * Builds, looks up and sends the deck records. Init makes one record per stored deck plus the
 * event deck's record, the screens then write to a record's After lists, and UpdateChangedDeck
 * hands the shared list to SendFrom. SendFrom skips unchanged records by index and calls itself
 * from the success callback, so one request is out at a time.
 */
#include "lumeva/deckconfirm/widgets/DeckEditDataController.h"

#include <algorithm>

#include "tarsk/data/managers/MngDeckData.h"

namespace Lumeva::Scenes::DeckEdit {

// Overwrites the edited lists, so edits not yet sent on this record are lost. The main list always
// ends with nine entries: six stored ids are followed by three zeros, and a null deck gives nine
// zeros.
void DeckEditData::SetDeckData(std::shared_ptr<Tarsk::DeckData> deck) {
  DeckData = std::move(deck);
  AfterMainCardIdList = DeckData ? DeckData->MainCardIds() : std::vector<std::uint64_t>{};
  AfterMainCardIdList.resize(DeckEditDataController::kMainCards, 0);
  AfterSupportCardIdList = Tarsk::DeckData::SupportCardIds();
  AfterLeaderPos = Tarsk::DeckData::LeaderPos;
}

bool DeckEditData::IsChanged() const {
  // Without a stored deck (an event deck never made) every position counts as empty.
  static const std::vector<std::uint64_t> kNone;
  const auto& stored = DeckData ? DeckData->MainCardIds() : kNone;
  // Ids are compared position by position, so two members that only swapped places count as a
  // change.
  for (std::size_t pos = 0; pos < DeckEditDataController::kMainCards; ++pos)
    if (MainId(pos) != (pos < stored.size() ? stored[pos] : 0)) return true;
  return false;
}

void DeckEditDataController::Init() {
  m_List = std::make_shared<List>();
  for (const auto& deck : Tarsk::MngDeckData::DeckDataList()) {
    if (!deck) continue;
    // A second deck with the same slot refills the record already made, so a slot has one record
    // and the later deck wins.
    if (DeckEditData* same = GetDeckEditDataByID(deck->Slot())) {
      same->SetDeckData(deck);
      continue;
    }
    auto data = std::make_shared<DeckEditData>();
    data->SetDeckData(deck);
    m_List->push_back(std::move(data));
  }
  m_EventDeckEditData = std::make_shared<DeckEditData>();
  m_EventDeckEditData->SetDeckData(Tarsk::MngDeckData::MultiEventDeckData());
}

void DeckEditDataController::Init(const DeckEditDataController& other) {
  m_List = std::make_shared<List>(*other.m_List);
  m_EventDeckEditData = other.m_EventDeckEditData;
  // The other controller has no event record before its own Init; one made here is not shared back
  // to it.
  if (!m_EventDeckEditData) {
    m_EventDeckEditData = std::make_shared<DeckEditData>();
    m_EventDeckEditData->SetDeckData(Tarsk::MngDeckData::MultiEventDeckData());
  }
}

DeckEditDataController::DataPtr DeckEditDataController::GetDeckEditDataPtr(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= m_List->size()) return nullptr;
  return (*m_List)[static_cast<std::size_t>(position)];
}

int DeckEditDataController::GetPosByDeckEditData(const DeckEditData* data) const {
  for (std::size_t i = 0; i < m_List->size(); ++i)
    if ((*m_List)[i].get() == data) return static_cast<int>(i);
  return -1;
}

DeckEditData* DeckEditDataController::GetDeckEditDataByID(std::uint64_t slotId) const {
  for (const auto& data : *m_List)
    if (data && data->DeckData && data->DeckData->Slot() == slotId) return data.get();
  return nullptr;
}

void DeckEditDataController::ResetDeck(DeckEditData& data) const {
  // Zeros are written in place, so the list lengths, the leader position and the stored deck stay
  // as they are.
  std::fill(data.AfterMainCardIdList.begin(), data.AfterMainCardIdList.end(), 0);
  std::fill(data.AfterSupportCardIdList.begin(), data.AfterSupportCardIdList.end(), 0);
}

void DeckEditDataController::UpdateChangedDeck(System::Action<> onSuccess, System::Action<Tarsk::RESULT_CODE> onError) {
  SendFrom(m_List, m_EventDeckEditData, 0, std::move(onSuccess), std::move(onError));
}

void DeckEditDataController::SendFrom(std::shared_ptr<List> list, DataPtr event, std::size_t index, System::Action<> onSuccess,
                                      System::Action<Tarsk::RESULT_CODE> onError) {
  while (index < list->size() && !(*list)[index]->IsChanged()) ++index;
  const bool isEvent = index >= list->size();
  if (isEvent && !(event && event->IsChanged())) return onSuccess.Call();
  const DataPtr data = isEvent ? event : (*list)[index];
  const std::uint32_t slot = isEvent ? Tarsk::MngDeckData::MultiEventDeckSlot : data->DeckData->Slot();
  std::vector<std::uint64_t> ids(kMainCards, 0);
  for (std::size_t pos = 0; pos < kMainCards; ++pos) ids[pos] = data->MainId(pos);
  // A success replaces only DeckData, so an edit made while the request was out still differs from
  // the stored deck and goes out with the next update.
  Tarsk::MngDeckData::SendDeckUpdate(
      slot, ids,
      [list, event, data, index, slot, isEvent, onSuccess, onError] {
        // The stored deck now holds the sent members (the event deck is a new object).
        if (auto stored = Tarsk::MngDeckData::GetDeckDataByID(slot)) data->DeckData = stored;
        if (isEvent) return onSuccess.Call();
        SendFrom(list, event, index + 1, onSuccess, onError);
      },
      [onError](Tarsk::RESULT_CODE code) { onError.Call(code); });
}

}  // namespace Lumeva::Scenes::DeckEdit
