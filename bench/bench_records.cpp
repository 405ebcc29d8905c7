// Reading a 1 MB user_get answer into its envelope beside a bare nlohmann-json parse of the
// same text, measured in the same run.

#include <benchmark/benchmark.h>

#include "system/Json.h"

#include <string>

#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"

namespace {

using namespace Tarsk;

// A player with a large account: about 1 MB of JSON.
const std::string& Answer() {
  // Built once, on the first call. Both benchmarks call this before their timing loop, so neither
  // building nor writing the text is measured, and both read identical bytes.
  static const std::string text = [] {
    RecvUserGetR answer;
    answer.server_time = 1767000000;
    auto& data = answer.data.emplace();
    data.user = ProtocolData::User{.id = 123456789, .name = "Player", .comment = "Hello", .exp = 120000,
                                   .master_title_ids = {10001, 10002}, .profile_settings = {1, 2, 3},
                                   .last_login_time = 1767000000};
    data.gem = ProtocolData::Gem{1200, 200, 1000};
    auto& cards = data.card_list.emplace();
    // The ids lie above the 32-bit range, so reading them takes 64-bit integers. Master ids repeat
    // every 400 cards, which gives each one 8 cards.
    for (std::uint32_t i = 0; i < 3200; ++i)
      cards.push_back({.id = 9000000000ull + i, .master_card_id = 100000 + i % 400, .exp = static_cast<std::int32_t>(i * 37),
                       .skill_exp = static_cast<std::int32_t>(i * 3), .evolve = {{.type = 1, .count = 1}, {.type = 2, .count = 0}},
                       .episode = {2, 1}, .created_date_time = 1700000000 + i});
    auto& items = data.item_list.emplace();
    // Every third item carries a zero expiry, and amounts run from 0 to 998 before repeating.
    for (std::uint32_t i = 0; i < 2000; ++i)
      items.push_back({.id = 5000000000ull + i, .master_item_id = 200000 + i, .amount = static_cast<std::int32_t>(i % 999),
                       .expire_date_time = i % 3 == 0 ? 0 : 1800000000});
    auto& lives = data.live_list.emplace();
    // Four consecutive entries share a live id and differ in level: i = 7 gives id 300001 at level
    // 4, so 2000 entries cover 500 lives.
    for (std::uint32_t i = 0; i < 2000; ++i)
      lives.push_back({.master_live_id = 300000 + i / 4, .level = static_cast<std::int32_t>(i % 4 + 1), .clear_count = 5,
                       .high_score = 912345, .max_combo = 640, .auto_enable = 1, .updated_time = 1766000000});
    auto& stories = data.story_list.emplace();
    // Each story holds its own small array, which adds nested containers to the otherwise mostly
    // flat records.
    for (std::uint32_t i = 0; i < 300; ++i) stories.push_back({.master_story_id = 400000 + i, .master_story_part_ids = {1, 2, 3, 4, 5}});
    auto& characters = data.character_list.emplace();
    for (std::uint32_t i = 0; i < 40; ++i) characters.push_back({.master_character_id = 100 + i, .exp = 5000, .before_exp = 4000});
    data.master_music_ids.emplace();
    for (std::uint32_t i = 0; i < 400; ++i) data.master_music_ids->push_back(500000 + i);
    data.tutorial_step = 130;
    data.start_time = 1700000000;
    return WriteJson(answer);
  }();
  return text;
}

void BM_BareJsonParse(benchmark::State& state) {
  const std::string& text = Answer();
  for (auto _ : state) {
    // The document is local to the loop body, so freeing its tree counts in the time along with
    // parsing.
    auto j = nlohmann::json::parse(text.begin(), text.end());
    benchmark::DoNotOptimize(j);
  }
  // Bytes per iteration times iterations lets the library report throughput, comparable between
  // the two benchmarks even if the sample's size changes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

void BM_ReadUserGetAnswer(benchmark::State& state) {
  const std::string& text = Answer();
  for (auto _ : state) {
    // A fresh envelope each time keeps storage from an earlier pass from being reused, so
    // allocating and destroying the records is part of the figure, as it is for the bare parse.
    RecvUserGetR answer;
    ReadJson(text, answer);
    benchmark::DoNotOptimize(answer);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadUserGetAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
