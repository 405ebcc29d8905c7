#pragma once
// The card album tab of a member's page: the member's released cards, those the player owns in
// their real state and the others as sample cards, and the share owned.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"

namespace Lumeva::Scripts::MemberIllustrate {

using BookCardPtr = std::shared_ptr<Tarsk::CardData>;
using BookCardList = std::vector<BookCardPtr>;

struct BookCardLists {
  BookCardList obtained;     // owned, in card-table order
  BookCardList notObtained;  // sample cards of the released cards not owned, in card-table order
};

// The owned cards by card id, for "had card" questions over many cards: a table indexed by
// id while the ids are small, a hash index otherwise. A later card of an id wins. The index
// points into the list it was built from, which must outlive it.
class OwnedCardIndex {
 public:
  explicit OwnedCardIndex(const BookCardList& owned);
  const BookCardPtr* Find(std::uint32_t cardId) const;
  bool HadCard(std::uint32_t cardId) const { return Find(cardId) != nullptr; }

 private:
  static constexpr std::uint32_t kDenseLimit = 1u << 20;
  std::vector<const BookCardPtr*> m_Dense;
  std::unordered_map<std::uint32_t, const BookCardPtr*> m_Sparse;
};

// The available card rows of a member, in table order.
std::vector<Tarsk::MstPtr<Tarsk::CardMst>> ReleasedCardsOf(std::uint32_t characterId);
BookCardLists CreateCardList(const std::vector<Tarsk::MstPtr<Tarsk::CardMst>>& released, const BookCardList& owned);

// The whole percentage of released cards owned: 0 without released cards, never above 100.
// Counted in integers, so 2 of 3 reads 66 and 3 of 3 reads 100 exactly.
int AcquiredPercent(std::size_t obtained, std::size_t released);
// "Album_ZOL2_AcquiredPercent" filled with the percentage, the owned and the released count.
std::string AcquiredText(std::size_t obtained, std::size_t released);

}  // namespace Lumeva::Scripts::MemberIllustrate
