// The room service on the loopback room server. (1) Publishing the combo after every note of a
// 2000-note chart in a room with three bots, one frame a note at 60 frames a second, beside a
// plain store of the value: heap allocations per published note on the client and messages
// sent per chart (sends are coalesced per send tick, 3 a second). (2) A round trip through
// the room server (a ping answered by its pong) beside a raw loopback TCP echo of the same
// size.
#include <benchmark/benchmark.h>

#include <boost/asio.hpp>
#include <chrono>
#include <memory>
#include <thread>

#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "peers/room/RoomPeer.h"
#include "support/CountingNew.h"

namespace {

constexpr int kNotes = 2000;

struct BenchRoom {
  double now = 0.0;
  std::unique_ptr<Testing::RoomPeer> peer;
  Lumeva::Multi::RoomServiceClient* client = nullptr;

  BenchRoom() {
    Testing::RoomPeerOptions options;
    options.authSalt = Lumeva::MultiPlayProtocol::AuthSalt();
    options.lifeTime = std::chrono::seconds(600);
    peer = std::make_unique<Testing::RoomPeer>(options);
    Lumeva::RoomServiceManager::SetDefaultServer(*Lumeva::Multi::RoomServerAddress::Parse(peer->Url()), "bench");
    Lumeva::MultiPlayManager::AuthToken = Lumeva::MultiPlayProtocol::CreateAuthToken(100001);
    Lumeva::MultiPlayManager::CreateMultiPlayManager(nullptr);
    client = &Lumeva::RoomServiceManager::Instance()->NetworkingClient();
    client->SetClock([this] { return now; });
    client->SetTimeout(std::chrono::hours(1));
    if (!Lumeva::MultiPlayManager::Connect(100001)) throw std::runtime_error("no connect");
    Until([&] { return client->State() == Lumeva::Multi::ClientState::ConnectedToMaster; });
    Lumeva::RoomServiceManager::Instance()->CreateRoom("bench", 4, false, true, {}, {});
    Until([&] { return client->State() == Lumeva::Multi::ClientState::InRoom; });
    for (int i = 1; i <= 3; ++i) peer->BotJoin(peer->AddBot(std::to_string(200000 + i)), "bench");
    Until([&] { return Lumeva::MultiPlayManager::PlayerCount() == 4; });
  }
  template <class P>
  void Until(P done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) throw std::runtime_error("the room server does not answer");
      now += 1.0 / 60.0;
      Lumeva::RoomServiceManager::Service();
      std::this_thread::yield();
    }
  }
  static BenchRoom& Get() {
    static BenchRoom room;
    return room;
  }
};

void BM_StoreComboPlain(benchmark::State& state) {
  std::int32_t stored = 0;
  for (auto _ : state)
    for (int note = 1; note <= kNotes; ++note) {
      stored = note;
      benchmark::DoNotOptimize(stored);
    }
  state.counters["per_note"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNotes,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreComboPlain);

void BM_PublishComboEveryNote(benchmark::State& state) {
  BenchRoom& room = BenchRoom::Get();
  // The client's allocations per published note, counted while the room server's thread is
  // quiet (the counter sees every thread): a chart's notes between two send ticks.
  for (int frame = 0; frame < 30; ++frame) {
    room.now += 1.0 / 60.0;
    Lumeva::RoomServiceManager::Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Lumeva::MultiPlayManager::PublishLiveCombo(0);  // the tick's slot exists
  const long long quietBefore = Bench::AllocationCount();
  for (int note = 1; note <= kNotes; ++note) Lumeva::MultiPlayManager::PublishLiveCombo(note);
  const long long quietAllocations = Bench::AllocationCount() - quietBefore;
  std::uint64_t sends = 0;
  for (auto _ : state) {
    const auto sentBefore = room.client->SentMessages();
    for (int note = 1; note <= kNotes; ++note) {
      Lumeva::MultiPlayManager::PublishLiveCombo(note);
      room.now += 1.0 / 60.0;  // one note a frame
      Lumeva::RoomServiceManager::Service();
    }
    sends += room.client->SentMessages() - sentBefore;
  }
  const double charts = static_cast<double>(state.iterations());
  state.counters["allocs_per_note"] = static_cast<double>(quietAllocations) / kNotes;
  state.counters["sends_per_chart"] = static_cast<double>(sends) / charts;
  state.counters["per_note"] = benchmark::Counter(charts * kNotes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PublishComboEveryNote)->Unit(benchmark::kMillisecond);

void BM_RoomServerRoundTrip(benchmark::State& state) {
  BenchRoom& room = BenchRoom::Get();
  for (auto _ : state) {
    room.now += 1.0;  // the ping leaves with the next send tick, at once
    const auto received = room.client->ReceivedMessages();
    room.client->Ping();
    while (room.client->ReceivedMessages() == received) Lumeva::RoomServiceManager::Service();
  }
}
BENCHMARK(BM_RoomServerRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_RawLoopbackEcho(benchmark::State& state) {
  namespace asio = boost::asio;
  using tcp = asio::ip::tcp;
  asio::io_context io;
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  std::thread server([&] {
    tcp::socket s = acceptor.accept();
    s.set_option(tcp::no_delay(true));
    char buffer[64];
    boost::system::error_code ec;
    while (asio::read(s, asio::buffer(buffer), ec) == sizeof buffer && !ec) asio::write(s, asio::buffer(buffer), ec);
  });
  tcp::socket client(io);
  client.connect(acceptor.local_endpoint());
  client.set_option(tcp::no_delay(true));
  char message[64] = R"({"op":"ping"})";
  for (auto _ : state) {
    asio::write(client, asio::buffer(message));
    asio::read(client, asio::buffer(message));
  }
  client.close();
  server.join();
}
BENCHMARK(BM_RawLoopbackEcho)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
