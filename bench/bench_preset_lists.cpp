// The home preset editor's character change window over 3,000 owned cards: each page's list
// built from the owned cards as an opening does (the card illustration page: UR cards, an
// evolved card twice; the member page: every card, an evolved card twice), then filtered by a
// band tab, or by the searched characters, and sorted by each sort type (stable, two keys).
// Beside it, in the same run, the baseline: one hash lookup per owned card (a plain loop doing
// one unordered_map find per card and pushing the entry found). The redraw cases draw the list
// again from the entries alone, as a tab, sort or search change does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "lumeva/home/preset/CharaChangeWindow.h"
#include "lumeva/home/preset/testing/OwnedCardRecords.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace {

using Lumeva::CharaChangeWindowController;
using Lumeva::CharaSortType;
using Lumeva::HomePreset::PresetCardListBase;
using Owned = std::vector<Tarsk::ProtocolData::PossessionCardData>;

constexpr int kCards = 3000;
constexpr int kAllTab = CharaChangeWindowController::kAllTab;
const char* const kBands[] = {"TRUV", "PLOMRE", "KORVENDA", "ULVENA", "OSKREL"};

// The player as the pages see it: 60 characters in five bands, 3,000 cards owned once each in
// a shuffled obtained order (a quarter UR, some UR cards without an album unit, so animated),
// two in five evolved, one in five a favourite; the tables and the owned cards are made once
// under a scratch root that is removed again.
const Owned& OwnedCards() {
  static const Owned owned = [] {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    const auto root = std::filesystem::temp_directory_path() / ("lumeva-bench-preset-lists-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    Engine::Application::SetRoot(root);
    std::mt19937 random(11);
    std::string characters = "id,name,category\n";
    for (int c = 1; c <= 60; ++c) characters += std::to_string(c) + ",Member " + std::to_string(c) + "," + kBands[(c - 1) / 12] + "\n";
    std::string cards = "id,master_character_id,name,type,rarity,illust_id,evolve_illust_id,master_card_level_id,album_unit_m_id\n";
    for (int id = 1; id <= kCards; ++id) {
      const char* rarity = random() % 4 == 0 ? "UR" : random() % 2 ? "SR" : "R";
      cards += std::to_string(id) + "," + std::to_string(1 + random() % 60) + ",Card,SMILE," + rarity + ",card_" + std::to_string(id) +
               ",card_" + std::to_string(id) + "_evolved,1," + (random() % 3 == 0 ? "7" : "0") + "\n";
    }
    std::string levels = "id,level,exp,hp_ratio,smile_ratio,pure_ratio,cool_ratio\n";
    for (int level = 1; level <= 80; ++level) levels += "1," + std::to_string(level) + "," + std::to_string(100 * (level - 1)) + ",1,1,1,1\n";
    using Tarsk::MstTesting::WriteAndLoad;
    const bool loaded = WriteAndLoad<Tarsk::CharacterMstTable>(characters) && WriteAndLoad<Tarsk::CardMstTable>(cards) &&
                        WriteAndLoad<Tarsk::CardLevelMstTable>(levels) &&
                        WriteAndLoad<Tarsk::CardRarityMstTable>("rarity,max_level,base_evolve_count,master_card_skill_level_id\n"
                                                                "R,80,0,1\nSR,80,0,1\nUR,80,0,1\n");
    if (!loaded) std::abort();
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 1; id <= kCards; ++id) ids.push_back(id);
    std::shuffle(ids.begin(), ids.end(), random);
    std::vector<Tarsk::ProtocolData::Card> records;
    Owned list;
    auto& favourites = Tarsk::MngSaveData::CardSaveData().FavoriteCardIdList();
    favourites.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const auto exp = static_cast<std::int32_t>(random() % 8000);
      Tarsk::ProtocolData::Card record = ::Testing::OwnedCardRecord(500000 + i, ids[i], random() % 5 < 2);
      record.exp = exp;
      record.created_date_time = 1767225600 + static_cast<std::int64_t>(i) * 3600;
      if (random() % 5 == 0) favourites.push_back(ids[i]);
      records.push_back(record);
      Tarsk::ProtocolData::PossessionCardData possessed;
      possessed.id = static_cast<std::uint32_t>(record.id);
      possessed.master_card_id = ids[i];
      list.push_back(possessed);
    }
    Tarsk::MngCardData::SetCardDataList(records);
    std::filesystem::remove_all(root);
    return list;
  }();
  return owned;
}

PresetCardListBase* Page(bool illust) {
  static PresetCardListBase* pages[2] = {};
  PresetCardListBase*& page = pages[illust ? 1 : 0];
  if (page == nullptr) {
    OwnedCards();
    auto* object = Engine::SceneObject::Create(illust ? "PhotoSelect" : "CharaSelect");
    page = illust ? static_cast<PresetCardListBase*>(object->AddComponent<Lumeva::HomePreset::CardIllust::PhotoSelectWindow>())
                  : object->AddComponent<Lumeva::HomePreset::CharaSelect::CharaSelectWindow>();
    page->AllTab = kAllTab;
  }
  return page;
}

// range(0): 1 for the illustration page; range(1): the sort type; range(2): 0 the all tab, 1 one
// band's tab, 2 the all tab with three searched characters, 3 one band's tab with them.
enum Filter { All = 0, Band = 1, Searched = 2, BandSearched = 3 };

void SetFilter(PresetCardListBase* page, int filter) {
  const bool band = filter == Band || filter == BandSearched;
  page->NowBandCategoryTab = band ? Tarsk::BAND_CATEGORY::TRUV : static_cast<Tarsk::BAND_CATEGORY>(kAllTab);
  CharaScrollViewBase::SearchList() = filter >= Searched ? std::vector<std::uint32_t>{3, 17, 8} : std::vector<std::uint32_t>{};
}

std::string Label(const benchmark::State& state) {
  static const char* filters[] = {"all", "one band", "three characters", "one band, three characters"};
  return std::string(state.range(0) ? "illustrations" : "members") + ", " + std::string(filters[state.range(2)]) + ", sort " +
         std::to_string(state.range(1));
}

// The page's list as an opening builds it: the entries from the owned cards, then the list
// drawn for the tab, search and sort (no scroll view here).
void BM_PresetPageList(benchmark::State& state) {
  PresetCardListBase* page = Page(state.range(0) != 0);
  const Owned& owned = OwnedCards();
  SetFilter(page, static_cast<int>(state.range(2)));
  page->SortType = static_cast<CharaSortType>(state.range(1));
  page->IsAsc = false;
  for (auto _ : state) {
    page->RebuildEntries(owned);
    page->UpdateScrollView();
    benchmark::DoNotOptimize(page->Shown().data());
  }
  state.counters["shown"] = static_cast<double>(page->Shown().size());
  state.SetLabel(Label(state));
  CharaScrollViewBase::SearchList().clear();
}

// The list drawn again from the entries alone, as a tab, sort or search change does.
void BM_PresetPageRedraw(benchmark::State& state) {
  PresetCardListBase* page = Page(state.range(0) != 0);
  const Owned& owned = OwnedCards();
  SetFilter(page, static_cast<int>(state.range(2)));
  page->SortType = static_cast<CharaSortType>(state.range(1));
  page->IsAsc = false;
  page->RebuildEntries(owned);
  for (auto _ : state) {
    page->UpdateScrollView();
    benchmark::DoNotOptimize(page->Shown().data());
  }
  state.counters["shown"] = static_cast<double>(page->Shown().size());
  state.SetLabel(Label(state));
  CharaScrollViewBase::SearchList().clear();
}

// The baseline: each owned card's entry found by one unordered_map find and pushed.
void BM_PresetPageListBaseline(benchmark::State& state) {
  PresetCardListBase* page = Page(state.range(0) != 0);
  const Owned& owned = OwnedCards();
  CharaScrollViewBase::SearchList().clear();
  page->RebuildEntries(owned);
  std::unordered_map<std::uint32_t, CharaData> byId;
  for (const CharaData& entry : page->Entries()) byId.emplace(entry.m_Id, entry);
  std::vector<CharaData> list;
  list.reserve(owned.size());
  for (auto _ : state) {
    list.clear();
    for (const auto& card : owned)
      if (const auto found = byId.find(card.master_card_id); found != byId.end()) list.push_back(found->second);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["shown"] = static_cast<double>(list.size());
  state.SetLabel(state.range(0) ? "illustrations" : "members");
}

void Cases(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{0, 1},
                  {static_cast<int>(CharaSortType::Obtain), static_cast<int>(CharaSortType::Rare), static_cast<int>(CharaSortType::Favorite),
                   static_cast<int>(CharaSortType::Anime)},
                  {All, Band, Searched, BandSearched}})
      ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_PresetPageList)->Apply(Cases);
BENCHMARK(BM_PresetPageRedraw)->Apply(Cases);
BENCHMARK(BM_PresetPageListBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
