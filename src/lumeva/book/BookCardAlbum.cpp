#include "lumeva/book/BookCardAlbum.h"

#include <unordered_map>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva::Scripts::MemberIllustrate {

std::vector<Tarsk::MstPtr<Tarsk::CardMst>> ReleasedCardsOf(std::uint32_t characterId) {
  std::vector<Tarsk::MstPtr<Tarsk::CardMst>> rows;
  for (const auto& card : Tarsk::CardMstTable::Items())
    if (card->MasterCharacterId() == characterId && Tarsk::IGameMstExtensions::IsAvailable(*card)) rows.push_back(card);
  return rows;
}

BookCardLists CreateCardList(const std::vector<Tarsk::MstPtr<Tarsk::CardMst>>& released, const BookCardList& owned) {
  std::unordered_map<std::uint32_t, BookCardPtr> byId;
  byId.reserve(owned.size());
  for (const auto& card : owned)
    if (card) byId[card->CardId()] = card;
  BookCardLists lists;
  for (const auto& row : released) {
    const auto it = byId.find(row->Id());
    if (it != byId.end()) {
      lists.obtained.push_back(it->second);
      continue;
    }
    if (auto sample = Tarsk::CardData::CreateSampleCard(row->Id(), 0, false, 0)) lists.notObtained.push_back(std::move(sample));
  }
  return lists;
}

int AcquiredPercent(std::size_t obtained, std::size_t released) {
  if (released == 0) return 0;
  if (obtained >= released) return 100;
  return static_cast<int>(obtained * 100 / released);
}

std::string AcquiredText(std::size_t obtained, std::size_t released) {
  return Tarsk::TextMstTable::GetText("Album_ZOL2_AcquiredPercent", AcquiredPercent(obtained, released), obtained, released);
}

}  // namespace Lumeva::Scripts::MemberIllustrate
