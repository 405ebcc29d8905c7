// Building the shop's pages over 500 offers and 500 store products: the item page (the offers
// still on sale, buyable ones first) with every row's texts, and the paid-currency rows' texts,
// each beside a plain pass that only reads the same rows.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "system/Json.h"

#include "engine/Application.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/shop/scene/ShopPages.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

namespace fs = std::filesystem;
// Serves as game time, as the offers' start time source and as the time passed to ProductRowOf, so
// the deadline texts do not depend on the day of the run.
constexpr std::int64_t kBenchNow = 1767225600;
constexpr int kRows = 500;

// Writes and loads the tables, then builds the offers from the loaded shop rows, so the order of
// the steps matters. A failed load is reported through ok, which every benchmark checks before its
// loop.
struct ShopBenchSetup {
  ShopBenchSetup() {
    std::ostringstream folder;
    // The process id keeps two runs at the same time out of each other's folder. Removing the
    // folder first clears what an earlier process with the same id may have left.
    folder << "lumeva-bench-shop-" << ::getpid();
    path = fs::temp_directory_path() / folder.str();
    fs::remove_all(path);
    fs::create_directories(path);
    // The root has to point at the private folder before the tables are written and loaded.
    Engine::Application::SetRoot(path);
    Fenlow::GameTime::SetBaseTime(kBenchNow);
    Tarsk::OfferStatePort::SetStartTimeSource([] { return kBenchNow; });
    std::ostringstream items;
    items << "id,name,master_billing_shop_id,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,"
             "priority,sprite_name,time_reset_type,master_release_label_id\n";
    const char* resets[] = {"NONE", "DAILY", "WEEKLY", "MONTHLY"};
    // Remainders of i mix the cases. Row 15 costs 150 CHARGE_GEM, has buy limit 3, priority 485, a
    // MONTHLY reset and release label 3. Priority falls from 499 to 0 as the id rises, so sorting
    // by it has real work to do.
    for (int i = 1; i <= kRows; ++i)
      items << i << ",Offer " << i << ",2," << (i % 3 == 0 ? "CHARGE_GEM" : "GEM") << "," << 10 * i << ",1," << i % 4 << ",0,0,"
            << kRows - i << ",," << resets[i % 4] << "," << (i % 5 == 0 ? "3" : "1") << "\n";
    // The chain stops at the first table that fails and leaves ok false. Labels 1 and 3 are the
    // ones the generated items refer to.
    ok = Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
             "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n3,until,1,all,,2099-01-01 00:00:00\n") &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
             "id,text_ja,text_en,master_release_label_id\nShop_AllBuy,SOLD OUT,,1\nShop_BuyRemain,残り{0}回,,1\n"
             "Shop_BuyLimit,{0}まで,,1\nExchange_ShopResetMessage_Daily,毎日,,1\nExchange_ShopResetMessage_Weekly,毎週{0},,1\n"
             "Exchange_ShopResetMessage_Monthly,毎月,,1\nCommon_Monday,月曜,,1\nGemShopItem_LimitAmount,あと{0}回,,1\n"
             "Common_Remain,あと,,1\nCommon_Day,{0}日,,1\nCommon_Hour,{0}時間,,1\nCommon_Minute,{0}分,,1\n") &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopItemMstTable>(items.str());
    // Testing ok here means no row is looked up after a failed load, and both vectors stay empty.
    for (int i = 1; i <= kRows && ok; ++i) {
      auto item = std::make_shared<Tarsk::ShopItemData>(Tarsk::ShopItemMstTable::Get(static_cast<std::uint32_t>(i)));
      // Every seventh offer has already been bought three times. For offer 7 that equals its buy
      // limit of 3, so the page gets offers that are used up as well as buyable ones.
      item->Count = i % 7 == 0 ? 3 : 0;
      offers.push_back(std::move(item));
      const std::string end = i % 2 == 0 ? "2026-01-05 00:00:00" : "";
      std::ostringstream id, price;
      id << "p" << i;
      price << "¥" << 120 * i;
      // Product is built from JSON text, hence the dump. Product 2 becomes p2 at ¥240 with an end
      // date and a limited_count of 2, while product 3 has an empty end date and a count of 0.
      products.emplace_back(nullptr, MirqGameLib::Product(nlohmann::json{{"product_id", id.str()},
                                                                         {"formatted_price", price.str()},
                                                                         {"end_datetime", end},
                                                                         {"limited_count", i % 3}}.dump()));
    }
  }
  ~ShopBenchSetup() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    fs::remove_all(path, ec);
  }
  fs::path path;
  bool ok = false;
  std::vector<std::shared_ptr<Tarsk::ShopItemData>> offers;
  std::vector<Lumeva::ShopGemData> products;
};

// Built on the first call and shared by all four benchmarks. Each calls it before its timed loop,
// so table loading is never measured. The folder is removed when the program exits.
ShopBenchSetup& ShopBench() {
  static ShopBenchSetup setup;
  return setup;
}

void BM_ItemPage(benchmark::State& state) {
  auto& s = ShopBench();
  if (!s.ok) return state.SkipWithError("the tables did not load");
  for (auto _ : state) {
    const auto page = Lumeva::ShopPages::ItemPage(2, s.offers);
    std::size_t chars = 0;
    // Each row's texts are built in full, and summing the length of one of them gives a result
    // that depends on the work.
    for (const auto& offer : page) chars += Lumeva::ShopPages::ItemRowOf(*offer).remain.size();
    benchmark::DoNotOptimize(chars);
  }
  // Counts the 500 offers that went in, not the rows left on the page, so the rate compares
  // directly with the plain pass.
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ItemPage);

void BM_ItemPagePlainPass(benchmark::State& state) {
  auto& s = ShopBench();
  if (!s.ok) return state.SkipWithError("the tables did not load");
  for (auto _ : state) {
    // Visits all the offers in their stored order, with no filtering, sorting or text.
    std::uint64_t sum = 0;
    for (const auto& offer : s.offers) sum += offer->Price() + static_cast<std::uint64_t>(offer->Count);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ItemPagePlainPass);

void BM_ProductRows(benchmark::State& state) {
  auto& s = ShopBench();
  if (!s.ok) return state.SkipWithError("the tables did not load");
  for (auto _ : state) {
    std::size_t chars = 0;
    // The time is passed in as a constant, so each iteration builds the same deadline texts.
    for (const auto& gem : s.products) chars += Lumeva::ShopPages::ProductRowOf(gem, false, true, kBenchNow).deadline.size();
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ProductRows);

void BM_ProductRowsPlainPass(benchmark::State& state) {
  auto& s = ShopBench();
  if (!s.ok) return state.SkipWithError("the tables did not load");
  for (auto _ : state) {
    std::size_t chars = 0;
    // Reads a string the product already holds, so the difference from BM_ProductRows is the cost
    // of building the row texts.
    for (const auto& gem : s.products) chars += gem.Product()->getFormattedPrice().size();
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ProductRowsPlainPass);

}  // namespace

BENCHMARK_MAIN();
