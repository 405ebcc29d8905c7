/*
 * Copies the stored decks into a private list that the screens edit, then sends the changed ones
 * back in turn. Init fills the list, the position lookups hand out pointers into it for editing,
 * and UpdateChangedDeck starts a chain in which each successful answer starts the next send. The
 * chain holds the list by shared pointer.
 */
#include "lumeva/deckconfirm/DeckEditDataController.h"

#include "tarsk/data/managers/MngDeckData.h"

namespace Lumeva::Scenes::DeckEdit {

void DeckEditDataController::Init() {
  m_List = std::make_shared<List>();
  for (const auto& deck : Tarsk::MngDeckData::DeckDataList()) {
    if (!deck) continue;
    DeckEditData data;
    data.DeckData = deck;
    data.AfterMainCardIdList = deck->MainCardIds();
    // Brings the list to nine entries, with 0 for an empty place: seven stored ids gain two zeros.
    data.AfterMainCardIdList.resize(kMainCards, 0);
    m_List->push_back(std::move(data));
  }
}

DeckEditData* DeckEditDataController::GetDeckEditDataByPos(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= m_List->size()) return nullptr;
  // Points into the vector itself, so it is valid only while this list lives; Init replaces the
  // list.
  return &(*m_List)[static_cast<std::size_t>(position)];
}

int DeckEditDataController::GetPosByDeckEditData(const DeckEditData* data) const {
  // Compares addresses, not contents: a copy of an entry gives -1.
  for (std::size_t i = 0; i < m_List->size(); ++i)
    if (&(*m_List)[i] == data) return static_cast<int>(i);
  return -1;
}

void DeckEditDataController::UpdateChangedDeck(System::Action<> onSuccess, System::Action<Tarsk::RESULT_CODE> onError) {
  SendFrom(m_List, 0, std::move(onSuccess), std::move(onError));
}

void DeckEditDataController::SendFrom(std::shared_ptr<List> list, std::size_t index, System::Action<> onSuccess,
                                      System::Action<Tarsk::RESULT_CODE> onError) {
  while (index < list->size() && !(*list)[index].IsChanged()) ++index;
  if (index >= list->size()) return onSuccess.Call();
  const DeckEditData& data = (*list)[index];
  const std::uint32_t slot = data.DeckData->Slot();
  Tarsk::MngDeckData::SendDeckUpdate(
      slot, data.AfterMainCardIdList,
      [list, index, slot, onSuccess, onError] {
        // The stored deck now holds the sent members.
        if (auto stored = Tarsk::MngDeckData::GetDeckDataByID(slot)) (*list)[index].DeckData = stored;
        // The next send starts only here, so a failure ends the chain.
        SendFrom(list, index + 1, onSuccess, onError);
      },
      [onError](Tarsk::RESULT_CODE code) { onError.Call(code); });
}

}  // namespace Lumeva::Scenes::DeckEdit
