#pragma once
// The player's decks: the numbered decks in the order their slots first arrived, the one deck
// of the multi-player event apart from them, the decks' cards through the card manager, and
// the deck names that only the client keeps (deck save section).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngDeckData {
 public:
  using DeckPtr = std::shared_ptr<DeckData>;
  using CardPtr = std::shared_ptr<CardData>;

  // Slot and position number of the multi-event deck.
  static constexpr std::uint32_t MultiEventDeckSlot = 100;

  static const std::vector<DeckPtr>& DeckDataList();
  static const DeckPtr& MultiEventDeckData();
  // 100: the multi-event deck; otherwise the first numbered deck of the slot, or none.
  static DeckPtr GetDeckDataByID(std::uint32_t slotId);
  // The deck of the player's main deck slot (from the held-amount source), or none.
  static DeckPtr GetMainDeckData();
  // One entry per main card unique id in position order, none where the card is not owned;
  // empty without a deck.
  static std::vector<CardPtr> GetMainCardDataListByDeckSlot(std::uint32_t slotId);
  // Decks have no support cards: always empty.
  static std::vector<CardPtr> GetSupportCardDataListByDeckSlot(std::uint32_t slotId);
  // 100: the multi-event deck; otherwise the deck at that index of the numbered list, none
  // for an index outside it.
  static DeckPtr GetDeckDataByPos(std::int64_t dataPos);
  // -1 for the multi-event deck and for a deck not in the list.
  static int GetPosByDeckData(const DeckPtr& deckData);

  // The answer's deck reaches the table before onSuccess runs; a failing answer reaches
  // onError with its code.
  static void SendDeckUpdate(std::uint32_t slot, const std::vector<std::uint64_t>& mainCardIds, System::Action<> onSuccess,
                             System::Action<RESULT_CODE> onError);

  // The saved name of the slot, else the default band name with the slot number.
  static std::string FindDeckName(std::uint32_t deckSlot);
  // Index of the slot's entry among the saved names, or -1.
  static int FindDeckNameIndex(std::uint32_t deckSlot);
  // Stores the name (one entry per slot), saves the deck section and renames the slot's deck.
  static void SaveDeckName(std::uint32_t deckSlot, std::string deckName);

  // Update handlers of the user-get and deck-update answers.
  static void SetDeckDatas(const std::vector<ProtocolData::Deck>& decks);
  static void SetDeckData(const ProtocolData::Deck& deck);
  static void UpdateDeckData(const ProtocolData::Deck& deck);
  // Empties the list; the multi-event deck becomes an empty deck of slot 100 (the server sends
  // that deck only once it holds one).
  static void Init();

  // Gives the deck-name port of the data model the saved names of this manager.
  static void InstallPorts();
};

}  // namespace Tarsk
