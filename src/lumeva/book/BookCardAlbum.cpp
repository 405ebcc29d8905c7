/*
 * Splits a member's released card rows into owned cards and samples, and turns the two counts into
 * a share. The rows are filtered from the card table, an id index is built over the owned list for
 * the length of one call, and each row then looks itself up there. Owned cards without a released
 * row therefore reach neither list.
 */
#include "lumeva/book/BookCardAlbum.h"

#include <algorithm>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scripts::MemberIllustrate {

std::vector<Tarsk::MstPtr<Tarsk::CardMst>> ReleasedCardsOf(std::uint32_t characterId) {
  std::vector<Tarsk::MstPtr<Tarsk::CardMst>> rows;
  for (const auto& card : Tarsk::CardMstTable::Items())
    if (card->MasterCharacterId() == characterId && Tarsk::IGameMstExtensions::IsAvailable(*card)) rows.push_back(card);
  return rows;
}

OwnedCardIndex::OwnedCardIndex(const BookCardList& owned) {
  std::uint32_t maxId = 0;
  for (const auto& card : owned)
    if (card) maxId = std::max(maxId, card->CardId());
  if (maxId < kDenseLimit) {
    // The size follows the largest id, not the card count: ids 1 and 3 give four slots, with 0 and
    // 2 null.
    m_Dense.assign(owned.empty() ? 0 : static_cast<std::size_t>(maxId) + 1, nullptr);
    for (const auto& card : owned)
      if (card) m_Dense[card->CardId()] = &card;
    return;
  }
  m_Sparse.reserve(owned.size());
  for (const auto& card : owned)
    if (card) m_Sparse[card->CardId()] = &card;
}

const BookCardPtr* OwnedCardIndex::Find(std::uint32_t cardId) const {
  // The sparse map holds entries only when some id reached kDenseLimit, so an empty one sends the
  // lookup to the dense table.
  if (!m_Sparse.empty()) {
    const auto it = m_Sparse.find(cardId);
    return it == m_Sparse.end() ? nullptr : it->second;
  }
  return cardId < m_Dense.size() ? m_Dense[cardId] : nullptr;
}

BookCardLists CreateCardList(const std::vector<Tarsk::MstPtr<Tarsk::CardMst>>& released, const BookCardList& owned) {
  const OwnedCardIndex index(owned);
  BookCardLists lists;
  for (const auto& row : released) {
    if (const BookCardPtr* card = index.Find(row->Id())) {
      lists.obtained.push_back(*card);
      continue;
    }
    if (auto sample = Tarsk::CardData::CreateSampleCard(row->Id(), 0, false, 0)) lists.notObtained.push_back(std::move(sample));
  }
  return lists;
}

int AcquiredPercent(std::size_t obtained, std::size_t released) {
  if (released == 0) return 0;
  if (obtained >= released) return 100;
  // Multiplying first keeps the fraction until the end: 1 of 7 gives 100 / 7 = 14.
  return static_cast<int>(obtained * 100 / released);
}

std::string AcquiredText(std::size_t obtained, std::size_t released) {
  return Tarsk::TextMstTable::GetText("Album_ZOL2_AcquiredPercent", AcquiredPercent(obtained, released), obtained, released);
}

}  // namespace Lumeva::Scripts::MemberIllustrate
