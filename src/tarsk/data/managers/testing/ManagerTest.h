#pragma once
// Fixture of the managers' tests: the real gateway against the API test peer with scripted
// answers per call and a look at what was sent, fresh save sections under the test's root,
// and, for the tests that ask for it, the game clock held at a fixed time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace Tarsk::ManagerTesting {

inline constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC

class ManagerTest : public Network::Doubles::PeerTransportTest {
 protected:
  // Free: the game clock is the test's own business. Held: the clock starts at kNow and every
  // answer without a time of its own keeps it there.
  enum class GameClock { Free, Held };

  explicit ManagerTest(GameClock clock = GameClock::Free) : m_HeldClock(clock == GameClock::Held) {}

  // A code the test result-code table lets through silently (no dialog, no reset).
  static constexpr RESULT_CODE kSilentCode = RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE;
  // A code the transport lets through after its dialog, without a reset.
  static constexpr RESULT_CODE kDialogCode = RESULT_CODE::ERROR_FUNCTION_LOCK;

  void SetUp() override {
    PeerTransportTest::SetUp();
    if (m_HeldClock) {
      Fenlow::GameTime::SetBaseTime(kNow);
      ::Testing::ApiAnswer answer;
      answer.serverTime = kNow;
      peer->SetDefault(answer);
    }
    // The sections of this test's own save directory.
    MngSaveData::ReloadSaveData();
  }

  // The game server in place of the scripted peer, playing the sample tables of the content
  // folder `content` (its player, decks and cards as the server holds them).
  void UseContentPeer(const std::string& content) {
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = content;
    peer = std::make_unique<::Testing::ApiPeer>(Network::Doubles::SharedKeys(), options);
    Connect();
  }

  // Release label 1 is open, 2 closed since 2000.
  static bool LoadReleaseLabels() {
    return MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n");
  }

  // Scripts the next answer of `call` (its name, "friend_request"): `code` with the data `json`.
  void Answer(const std::string& call, std::string json, RESULT_CODE code = RESULT_CODE::SUCCESS,
              std::optional<std::int64_t> serverTime = std::nullopt) {
    ::Testing::ApiAnswer answer;
    answer.code = static_cast<std::int32_t>(code);
    answer.dataJson = std::move(json);
    answer.serverTime = serverTime ? serverTime : HeldTime();
    peer->Script(call, std::move(answer));
  }
  // Scripts the next answer of `call` as a failure with `code`.
  void Fail(const std::string& call, RESULT_CODE code = kSilentCode) {
    ::Testing::ApiAnswer answer;
    answer.code = static_cast<std::int32_t>(code);
    answer.serverTime = HeldTime();
    peer->Script(call, std::move(answer));
  }

  // Raises a call's persistent answer event as an answer of that call would.
  template <class R>
  static void Deliver(Network::AnswerEvent<R>& event, const R& answer) {
    Network::AnswerEvent<R>::CallAll(event.Snapshot(), answer);
  }

  // The routes of the requests the peer received, in order.
  std::vector<std::string> Routes() const {
    std::vector<std::string> routes;
    for (const auto& attempt : peer->Attempts()) routes.push_back(attempt.route);
    return routes;
  }
  // The decrypted body of the last request ("" when there was none).
  std::string LastBody() const {
    const auto attempts = peer->Attempts();
    return attempts.empty() ? std::string() : attempts.back().json;
  }
  // The decrypted body of the last request of that route ("" when there was none).
  std::string LastBody(const std::string& route) const {
    std::string body;
    for (const auto& attempt : peer->Attempts())
      if (attempt.route == route) body = attempt.json;
    return body;
  }

  // Runs frames until the peer has answered `requests` requests, nothing is queued and the
  // gateway is idle again; false on a hang.
  bool Settle(std::size_t requests = 0) {
    const bool settled = RunUntil([&] {
      return peer->AttemptCount() >= requests && Protocol::Engine().IsEmpty() &&
             State() == Network::NetworkStateType::Ready;
    });
    Tick(3);
    return settled;
  }

 private:
  std::optional<std::int64_t> HeldTime() const { return m_HeldClock ? std::optional<std::int64_t>(kNow) : std::nullopt; }

  bool m_HeldClock;
};

}  // namespace Tarsk::ManagerTesting
