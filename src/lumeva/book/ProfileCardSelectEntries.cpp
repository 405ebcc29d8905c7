/*
 * Turns the owned cards into the ordered list that the selection grid shows. MakeEntries expands
 * them and FindCurrent picks the selected entry from the result. MakeSourceData then filters that
 * list by tab and search into a new one, which SortEntries orders in place. The lists share the
 * card objects through shared pointers, so filtering and sorting copy no card data.
 */
#include "lumeva/book/ProfileCardSelectEntries.h"

#include <algorithm>
#include <numeric>

#include "fenlow/time/GameTime.h"

namespace Lumeva::ProfileCardSelect {

std::vector<EntryPtr> MakeEntries(const std::vector<EntryPtr>& owned) {
  std::vector<EntryPtr> entries;
  entries.reserve(owned.size() * 2);
  for (const auto& card : owned) {
    if (!card) continue;
    // Twenty cards with one evolved give 21 entries; if no sample card comes back, the evolved one
    // stands alone. The sample is passed the original's creation time, which the Obtain sort
    // reads.
    if (card->IsEvolved())
      if (auto plain = Tarsk::CardData::CreateSampleCard(card->CardId(), 0, false, card->Card().created_date_time))
        entries.push_back(std::move(plain));
    entries.push_back(card);
  }
  return entries;
}

EntryPtr FindCurrent(const std::vector<EntryPtr>& entries, std::uint32_t cardId, bool evolved) {
  for (const auto& e : entries)
    if (e->CardId() == cardId && e->IsEvolved() == evolved) return e;
  return entries.empty() ? nullptr : entries.front();
}

namespace {
std::int64_t CardSelectDayOf(std::int64_t createdUnixTime, std::int64_t offsetSeconds) {
  static constexpr std::int64_t kDay = 86400;
  const std::int64_t local = createdUnixTime + offsetSeconds;
  // Rounds down for negative times too, where plain division would round toward zero: -1 gives
  // -((1 + 86399) / 86400) = -1, while 86399 gives 0.
  return local >= 0 ? local / kDay : -((-local + kDay - 1) / kDay);
}
std::int64_t CardSelectLocalOffset() { return Fenlow::GameTime::DefaultLocalTimeOffset().Ticks() / System::TimeSpan::TicksPerSecond; }
}  // namespace

std::int64_t ObtainedDay(std::int64_t createdUnixTime) { return CardSelectDayOf(createdUnixTime, CardSelectLocalOffset()); }

void SortEntries(std::vector<EntryPtr>& entries, CharaSortType sortType, bool (*isFavorite)(std::uint32_t cardId)) {
  // One key per entry: the first key in the high bits, the second (a small number) below.
  std::vector<std::int64_t> keys(entries.size());
  const std::int64_t offset = CardSelectLocalOffset();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Tarsk::CardData& c = *entries[i];
    const std::int64_t rarity = static_cast<std::int64_t>(c.Rarity()) & 0xFFFF;
    switch (sortType) {
      // Day 2 with rarity 3 gives 2 * 65536 + 3 = 131075, so rarity decides only between cards of
      // one day; the mask keeps it from spilling into the day.
      case CharaSortType::Obtain: keys[i] = CardSelectDayOf(c.Card().created_date_time, offset) * 65536 + rarity; break;
      case CharaSortType::Rare: keys[i] = rarity * 65536 + (static_cast<std::int64_t>(c.Level()) & 0xFFFF); break;
      case CharaSortType::Favorite: keys[i] = ((isFavorite && isFavorite(c.CardId())) ? 65536 : 0) + rarity; break;
      case CharaSortType::Anime: keys[i] = (c.IsAnimationCard() ? 65536 : 0) + rarity; break;
      default: return;
    }
  }
  std::vector<std::uint32_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
  std::vector<EntryPtr> sorted;
  sorted.reserve(entries.size());
  // Moving empties the old slots; order holds each index once, and the whole vector is replaced
  // right after.
  for (const std::uint32_t i : order) sorted.push_back(std::move(entries[i]));
  entries = std::move(sorted);
}

std::vector<EntryPtr> MakeSourceData(const std::vector<EntryPtr>& entries, Tarsk::BAND_CATEGORY tab,
                                     const std::vector<std::uint32_t>& searchList, CharaSortType sortType, bool isAscending,
                                     bool (*isFavorite)(std::uint32_t cardId)) {
  std::vector<EntryPtr> list;
  for (const auto& e : entries) {
    if (tab != Tarsk::BAND_CATEGORY::NONE && e->BandCategory() != tab) continue;
    if (!searchList.empty() && std::find(searchList.begin(), searchList.end(), e->CharacterId()) == searchList.end()) continue;
    list.push_back(e);
  }
  std::stable_sort(list.begin(), list.end(), [](const EntryPtr& a, const EntryPtr& b) { return a->CardId() < b->CardId(); });
  SortEntries(list, sortType, isFavorite);
  // Ties flip as well: among equal keys the higher card id now comes first, and an evolved card
  // precedes its unevolved look.
  if (!isAscending) std::reverse(list.begin(), list.end());
  return list;
}

}  // namespace Lumeva::ProfileCardSelect
