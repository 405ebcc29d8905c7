// The home preset editor's character change window over 3,000 owned cards: each page's list
// (the card illustration page: UR cards, an evolved card twice; the member page: every card,
// an evolved card twice) filtered by a band tab, or by the searched characters, and sorted by
// each sort type (stable, two keys), beside a baseline in the same run: a plain std::sort of
// the same keys of the same entries, worked out once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "lumeva/home/preset/CharaChangeWindow.h"

namespace {

using Lumeva::CharaChangeWindowController;
using Lumeva::CharaSortType;
using Lumeva::HomePreset::PresetCardListBase;

constexpr int kCards = 3000;
constexpr int kAllTab = CharaChangeWindowController::kAllTab;

// The owned cards as the pages see them: 60 characters in five bands, a quarter UR, two in
// five evolved, some favourites and animated evolved pictures, unique ids in obtained order.
std::vector<CharaData> OwnedCards() {
  std::mt19937 random(11);
  std::vector<CharaData> cards;
  for (int i = 0; i < kCards; ++i) {
    const auto chara = 1 + static_cast<std::uint32_t>(random() % 60);
    const auto band = static_cast<Tarsk::BAND_CATEGORY>(1 + (chara - 1) / 12);
    const auto rarity = static_cast<Tarsk::RARITY>(random() % 4 == 0 ? 3 : 1 + random() % 2);
    cards.emplace_back(100000 + static_cast<std::uint32_t>(random() % 900), chara, band, rarity, static_cast<std::int32_t>(1 + random() % 80),
                       0, random() % 7 == 0 ? 1 : 0, random() % 5 < 2, "2026-0" + std::to_string(1 + i % 9) + "-15 12:00:00",
                       static_cast<std::uint64_t>(i + 1));
  }
  return cards;
}

// The entries of a page (`illust`: the card illustration page), as its entries from the card list.
std::vector<CharaData> PageEntries(bool illust) {
  std::vector<CharaData> entries;
  for (CharaData card : OwnedCards()) {
    if (illust && card.m_Rare != Tarsk::RARITY::UR) continue;
    const bool evolved = card.m_IsEvolveCard;
    card.m_IsEvolveCard = false;
    entries.push_back(card);
    if (!evolved) continue;
    card.m_IsEvolveCard = true;
    card.m_IsAnime = illust && card.m_Level % 3 == 0 ? 1 : 0;
    entries.push_back(card);
  }
  return entries;
}

PresetCardListBase* Page(bool illust) {
  static PresetCardListBase* pages[2] = {};
  PresetCardListBase*& page = pages[illust ? 1 : 0];
  if (page == nullptr) {
    auto* object = Engine::SceneObject::Create(illust ? "PhotoSelect" : "CharaSelect");
    page = illust ? static_cast<PresetCardListBase*>(object->AddComponent<Lumeva::HomePreset::CardIllust::PhotoSelectWindow>())
                  : object->AddComponent<Lumeva::HomePreset::CharaSelect::CharaSelectWindow>();
    page->Entries() = PageEntries(illust);
    page->AllTab = kAllTab;
  }
  return page;
}

// range(0): 1 for the illustration page; range(1): the sort type; range(2): 0 the all tab, 1 one
// band's tab, 2 the all tab with three searched characters.
enum Filter { All = 0, Band = 1, Searched = 2 };

void SetFilter(PresetCardListBase* page, int filter) {
  page->NowBandCategoryTab = filter == Band ? Tarsk::BAND_CATEGORY::TRUV : static_cast<Tarsk::BAND_CATEGORY>(kAllTab);
  CharaScrollViewBase::SearchList() = filter == Searched ? std::vector<std::uint32_t>{3, 17, 42} : std::vector<std::uint32_t>{};
}

std::string Label(const benchmark::State& state) {
  static const char* filters[] = {"all", "one band", "three characters"};
  return std::string(state.range(0) ? "illustrations" : "members") + ", " + std::string(filters[state.range(2)]) + ", sort " +
         std::to_string(state.range(1));
}

// The page's list drawn again, as a tab, sort or search change does (no scroll view here).
void BM_PresetPageList(benchmark::State& state) {
  PresetCardListBase* page = Page(state.range(0) != 0);
  SetFilter(page, static_cast<int>(state.range(2)));
  page->SortType = static_cast<CharaSortType>(state.range(1));
  page->IsAsc = false;
  for (auto _ : state) {
    page->UpdateScrollView();
    benchmark::DoNotOptimize(page->Shown().data());
  }
  state.counters["shown"] = static_cast<double>(page->Shown().size());
  state.SetLabel(Label(state));
  CharaScrollViewBase::SearchList().clear();
}

// The baseline: the same entries' two keys worked out once, a plain std::sort of a copy.
void BM_PresetPageListBaseline(benchmark::State& state) {
  PresetCardListBase* page = Page(state.range(0) != 0);
  SetFilter(page, static_cast<int>(state.range(2)));
  std::vector<CharaData> list;
  page->Search(list, page->NowBandCategoryTab);
  CharaScrollViewBase::SearchList().clear();
  using Key = std::tuple<std::uint64_t, int, std::uint32_t>;
  std::vector<Key> keys;
  for (std::uint32_t i = 0; i < list.size(); ++i) {
    const CharaData& d = list[i];
    const int rare = static_cast<int>(d.m_Rare);
    switch (static_cast<CharaSortType>(state.range(1))) {
      case CharaSortType::Obtain: keys.emplace_back(d.m_UniqueId, rare, i); break;
      case CharaSortType::Rare: keys.emplace_back(rare, d.m_Level, i); break;
      case CharaSortType::Favorite: keys.emplace_back(d.m_IsFavorite, rare, i); break;
      default: keys.emplace_back(d.m_IsAnime, rare, i); break;
    }
  }
  for (auto _ : state) {
    std::vector<Key> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
  }
  state.counters["shown"] = static_cast<double>(keys.size());
  state.SetLabel(Label(state));
}

void Cases(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{0, 1},
                  {static_cast<int>(CharaSortType::Obtain), static_cast<int>(CharaSortType::Rare), static_cast<int>(CharaSortType::Favorite),
                   static_cast<int>(CharaSortType::Anime)},
                  {All, Band, Searched}})
      ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_PresetPageList)->Apply(Cases);
BENCHMARK(BM_PresetPageListBaseline)->Apply(Cases);

}  // namespace

BENCHMARK_MAIN();
