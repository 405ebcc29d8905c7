// The server calls' own cost, each beside its baseline in the same run:
//  - live_end with 100 skill-log entries: the call's body (record to JSON, queued) beside a bare
//    nlohmann dump of the same record, and the whole send through the transport to the API test
//    peer on 127.0.0.1 until the caller hears the answer;
//  - a user_get answer of 1000 cards through the dispatch (read into the envelope, notify pushes,
//    listeners, the caller) beside a bare nlohmann parse of the same text.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include "system/Json.h"
#include <stdexcept>
#include <string>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "mirqgamelib/Payment.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Protocol.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tarsk::FuncId;
using Tarsk::Protocol;
namespace Network = Tarsk::Network;
namespace PD = Tarsk::ProtocolData;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Builds a result with 100 skill-log entries. Entry 12, for example, has card 100012, level 2 and
// the note range 120 to 127. Fields not set here keep their defaults and are still written into
// the body.
PD::LiveScore Score() {
  PD::LiveScore score;
  score.hp = 40;
  score.score = 1234567;
  score.perfect = 900;
  score.max_combo = 1000;
  score.play_time = 128.25f;
  for (int i = 0; i < 100; ++i)
    score.skill_log_list.push_back(
        {.master_card_id = 100000u + static_cast<std::uint32_t>(i), .level = i % 10, .notes_num_range = {i * 10, i * 10 + 7}});
  return score;
}

// The same body written with nlohmann alone (keys in the same order).
std::string BareDump(std::uint32_t liveId, std::int32_t level, const PD::LiveScore& s, std::uint32_t lp, std::uint32_t icon) {
  // ordered_json keeps the keys in the order they are inserted, while plain nlohmann::json would
  // sort them by name.
  nlohmann::ordered_json logs = nlohmann::ordered_json::array();
  for (const auto& log : s.skill_log_list)
    logs.push_back({{"master_card_id", log.master_card_id}, {"level", log.level}, {"notes_num_range", log.notes_num_range}});
  nlohmann::ordered_json score = {{"hp", s.hp},           {"score", s.score},
                                  {"perfect", s.perfect}, {"great", s.great},
                                  {"good", s.good},       {"bad", s.bad},
                                  {"miss", s.miss},       {"max_combo", s.max_combo},
                                  {"total_param", s.total_param}, {"multi_total_score", s.multi_total_score},
                                  {"play_time", s.play_time},     {"skill_log_list", std::move(logs)}};
  nlohmann::ordered_json body = {{"master_live_id", liveId}, {"level", level}, {"live_score", std::move(score)},
                                 {"use_lp", lp},             {"use_icon", icon}};
  return body.dump();
}

void BM_LiveEndBodyOverBareDump(benchmark::State& state) {
  const PD::LiveScore score = Score();
  Protocol::SetUserId(0);  // nothing is sent: the queue is emptied every round
  double call = 0;
  double baseline = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // Between t0 and t1 the call builds its JSON and queues the request. Protocol::Update is not
    // called in this benchmark, so the request is still in the queue when it is looked at below.
    Protocol::send_live_end(3001, 4, score, 25, 0, [] {});
    const auto t1 = Clock::now();
    const std::string bare = BareDump(3001, 4, score, 25, 0);
    benchmark::DoNotOptimize(bare.data());
    const auto t2 = Clock::now();
    // This is a reference into the queued request, so it must be used before Cancel empties the
    // queue.
    const auto& request = *Protocol::Engine().Queue().back();
    // Only the lengths are compared. That is a cheap check that both sides wrote the same amount
    // of JSON, without which the ratio would mean little.
    if (request.JsonData.size() != bare.size()) throw std::runtime_error("the bodies differ");
    bytes = bare.size();
    Protocol::Cancel();
    call += Seconds(t0, t1);
    baseline += Seconds(t1, t2);
    // Only the call counts as the iteration's time. The bare dump, the length check and the
    // cancelling are left out.
    state.SetIterationTime(Seconds(t0, t1));
  }
  // Divides the two sums over all rounds, so 30 us per call against 20 us per bare dump gives 1.5.
  state.counters["ratio"] = call / baseline;
  state.counters["baseline_us"] = baseline * 1e6 / static_cast<double>(state.iterations());
  state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LiveEndBodyOverBareDump)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole road: body, encryption, signature, HTTP to the peer (which decrypts and checks the
// request), its answer decrypted and dispatched, the caller called.
void BM_LiveEndToThePeer(benchmark::State& state) {
  const PD::LiveScore score = Score();
  // One peer for every run: the engine's signature chain spans them.
  static Testing::ApiPeer peer({std::string(Network::NetworkSecrets::BodyKey().View()),
                                std::string(Network::NetworkSecrets::SignatureSecret().View()),
                                MirqGameLib::SigningSettings::Key()},
                               std::chrono::seconds(600));
  Testing::ApiAnswer answer;
  answer.dataJson = R"({"total_score":1234567})";
  // Every request without a more specific answer gets this one, so each round hears the same
  // score.
  peer.SetDefault(answer);
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  Protocol::Engine().SetServerUrl(peer.BaseUrl());
  // The body benchmark sets the user id to 0, and that setting outlives it, so this run puts its
  // own id in place before sending.
  Protocol::SetUserId(42);
  double baseline = 0;
  for (auto _ : state) {
    bool heard = false;
    const auto t0 = Clock::now();
    // The callback writes to heard by reference. The loop below does not go on until it has been
    // called, so the variable is still alive at that moment. A refusal throws instead of leaving
    // the loop waiting.
    Protocol::send_live_end(3001, 4, score, 25, 0, [&] { heard = true; }, [](Tarsk::RESULT_CODE) {
      throw std::runtime_error("the peer refused");
    });
    // Each turn moves the engine's clock by 1/600 s, runs a player frame and then lets the
    // protocol handle what has arrived. The limit of 100000 turns is about 167 seconds of engine
    // time, after which a missing answer becomes an error instead of an endless loop.
    for (int frame = 0; !heard; ++frame) {
      if (frame > 100000) throw std::runtime_error("no answer");
      clock->Advance(1.0 / 600.0);
      Engine::Player::Frame();
      Protocol::Update();
      // Sleeps until there is network activity, or briefly at most, instead of spinning. Once the
      // answer has been heard the wait is skipped, so it adds nothing to the measured time.
      if (!heard) Engine::WebRequest::WaitForActivity(1);
    }
    const auto t1 = Clock::now();
    // The bare dump runs after t1, so it is reported as its own counter and does not enter the
    // iteration's time.
    const std::string bare = BareDump(3001, 4, score, 25, 0);
    benchmark::DoNotOptimize(bare.data());
    baseline += Seconds(t1, Clock::now());
    state.SetIterationTime(Seconds(t0, t1));
  }
  // Looked at once after the loop, outside the measured time. A request the peer objected to fails
  // the run with the first problem as its message.
  if (!peer.Problems().empty()) throw std::runtime_error("the peer found problems: " + peer.Problems()[0]);
  state.counters["bare_dump_us"] = baseline * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LiveEndToThePeer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Builds the answer text once for all rounds. Card 905, for example, has id 9000000905, master
// card 100905 % 900 worked on the index alone, so 100005, exp 33485, and evolve counts 2 and 0.
// The ids are built as 64-bit numbers because 9000000000 does not fit in 32 bits.
std::string UserGetAnswer() {
  nlohmann::json cards = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i)
    cards.push_back({{"id", 9000000000ull + static_cast<unsigned>(i)},
                     {"master_card_id", 100000 + i % 900},
                     {"exp", i * 37},
                     {"skill_exp", i % 1000},
                     {"evolve", {{{"type", 1}, {"count", i % 3}}, {{"type", 2}, {"count", i % 5}}}},
                     {"episode", {1, 2, i % 4}},
                     {"created_date_time", 1700000000 + i}});
  // The empty deck list is spelled json::array() because an empty pair of braces would not come
  // out as an empty list.
  nlohmann::json answer = {
      {"code", 0},
      {"server_time", 1800000000},
      {"data", {{"user", {{"id", 42}, {"name", "Mio"}}}, {"card_list", std::move(cards)}, {"deck_list", nlohmann::json::array()}}}};
  return answer.dump();
}

void BM_UserGetDispatchOverBareParse(benchmark::State& state) {
  const std::string text = UserGetAnswer();
  std::size_t pushed = 0;
  std::size_t heard = 0;
  // The two handlers cover both ways the cards leave the dispatch: the card-list notify and the
  // listener for the whole answer. Each notes how many cards it saw.
  Protocol::OnUpdateCardListNotify() += [&](const std::vector<PD::Card>& list) { pushed = list.size(); };
  Protocol::recv_user_get_r() += [&](const Tarsk::RecvUserGetR& r) { heard = r.data->card_list->size(); };
  double dispatch = 0;
  double baseline = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // The plain JSON text goes straight into the dispatch, so neither network nor decryption is
    // part of this time.
    if (!Protocol::Dispatch(FuncId::USER_GET, text)) throw std::runtime_error("not dispatched");
    const auto t1 = Clock::now();
    // parsed lives to the end of the round, so freeing it falls after t2 and counts for neither
    // side.
    auto parsed = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(parsed);
    const auto t2 = Clock::now();
    dispatch += Seconds(t0, t1);
    baseline += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t0, t1));
  }
  // The handlers overwrite their counts, so this checks the last round. A dispatch that skipped
  // the cards would look fast, and here it fails instead.
  if (pushed != 1000 || heard != 1000) throw std::runtime_error("the cards did not arrive");
  state.counters["ratio"] = dispatch / baseline;
  state.counters["baseline_us"] = baseline * 1e6 / static_cast<double>(state.iterations());
  state.counters["answer_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_UserGetDispatchOverBareParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
