// A 1 MB server answer through the transport (Base64, AES-256-CBC, JSON into the call's
// envelope, dispatch with its notify push) beside a raw AES-256-CBC decrypt and a bare
// nlohmann-json parse of the same bytes, measured in the same run; and the time of the frame
// that handles such an answer.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <memory>
#include "system/Json.h"
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/Time.h"
#include "tarsk/network/Base64.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Packer.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/testing/FakeHttpClient.h"

namespace {

using Tarsk::FuncId;
using Tarsk::Protocol;
namespace Network = Tarsk::Network;

// A user_get answer of about 1 MB: mostly cards, as the first answer after login is.
std::string AnswerJson() {
  nlohmann::json cards = nlohmann::json::array();
  std::size_t size = 0;
  for (int i = 0; size < (1u << 20); ++i) {
    nlohmann::json card = {{"id", 9000000000ull + static_cast<unsigned>(i)},
                           {"master_card_id", 100000 + i % 900},
                           {"exp", i * 37},
                           {"skill_exp", i % 1000},
                           {"evolve", {{{"type", 1}, {"count", i % 3}}, {{"type", 2}, {"count", i % 5}}}},
                           {"episode", {1, 2, i % 4}},
                           {"created_date_time", 1700000000 + i}};
    size += card.dump().size() + 1;
    cards.push_back(std::move(card));
  }
  nlohmann::json answer = {{"code", 0}, {"server_time", 1800000000}, {"data", {{"card_list", std::move(cards)}}}};
  return answer.dump();
}

struct Fixture {
  std::string json = AnswerJson();
  std::string wire = Network::Packer::EncodeString(json);
  std::vector<std::uint8_t> binary = Network::Base64::Decode(wire);
  std::string key{Network::NetworkSecrets::BodyKey().View()};
  std::size_t cards = 0;
};

Fixture& F() {
  static Fixture f;
  return f;
}

void Subscribe() {
  Protocol::OnUpdateCardListNotify() += [](const std::vector<Tarsk::ProtocolData::Card>& list) { F().cards = list.size(); };
}

// Raw AES-256-CBC of bytes 16.. under the IV in bytes 0..15.
std::string RawDecrypt(const Fixture& f) {
  std::string out(f.binary.size(), '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int n = 0;
  int last = 0;
  EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(f.key.data()),
                     f.binary.data());
  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n, f.binary.data() + 16,
                    static_cast<int>(f.binary.size() - 16));
  const int ok = EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &last);
  EVP_CIPHER_CTX_free(ctx);
  if (ok != 1) throw std::runtime_error("decrypt failed");
  out.resize(static_cast<std::size_t>(n + last));
  return out;
}

// Transport and baseline interleaved in each iteration, so load weighs on both alike. Time is
// the transport's; "ratio" is its time over the baseline's (target: 2 or less).
void BM_AnswerOverRawDecryptAndParse(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Fixture& f = F();
  Subscribe();
  double transport = 0;
  double baseline = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const std::string text = Network::Packer::DecodeString(f.wire);
    if (!Protocol::Dispatch(FuncId::USER_GET, text)) throw std::runtime_error("not dispatched");
    const auto t1 = Clock::now();
    auto parsed = nlohmann::json::parse(RawDecrypt(f));
    benchmark::DoNotOptimize(parsed);
    const auto t2 = Clock::now();
    transport += std::chrono::duration<double>(t1 - t0).count();
    baseline += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  if (f.cards == 0) throw std::runtime_error("no cards pushed");
  state.counters["ratio"] = transport / baseline;
  state.counters["baseline_ms"] = baseline * 1000.0 / static_cast<double>(state.iterations());
  state.counters["answer_bytes"] = static_cast<double>(f.wire.size());
  state.counters["cards"] = static_cast<double>(f.cards);
}
BENCHMARK(BM_AnswerOverRawDecryptAndParse)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frame in which the request engine notices the answer and dispatches it, beside an idle
// frame of the same engine ("idle_frame_ms").
void BM_FrameHandlingTheAnswer(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Fixture& f = F();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  auto http = std::make_shared<Network::Doubles::FakeHttpClient>();
  Network::HttpClient::Set(http);
  Subscribe();
  Protocol::Engine().SetServerUrl("https://api.example.com");
  Protocol::SetUserId(1);
  auto frame = [&] {
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
    Protocol::Update();
  };
  double idle = 0;
  for (auto _ : state) {
    Protocol::OnSent(FuncId::USER_GET, "GET", "/api/user_get", "{}");
    frame();  // sends
    const auto i0 = Clock::now();
    frame();  // waits
    const auto i1 = Clock::now();
    http->Last().AnswerRaw(f.wire);
    const auto t0 = Clock::now();
    frame();  // handles the answer
    const auto t1 = Clock::now();
    if (Protocol::Engine().StateType() != Network::NetworkStateType::Ready) throw std::runtime_error("not handled");
    http->started.clear();
    idle += std::chrono::duration<double>(i1 - i0).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["idle_frame_ms"] = idle * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameHandlingTheAnswer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
