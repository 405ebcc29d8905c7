#pragma once
// Fixture of the managers' tests: the transport against the API test peer, fresh save
// sections under the test's root, and the game clock at a fixed time.

#include <cstdint>
#include <string>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace Tarsk::ManagerTesting {

inline constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC

class ManagerTest : public Network::Doubles::PeerTransportTest {
 protected:
  void SetUp() override {
    PeerTransportTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kNow);
    MngSaveData::LoadSaveData();
    // Every answer keeps the game clock where the test put it.
    ::Testing::ApiAnswer answer;
    answer.serverTime = kNow;
    peer->SetDefault(answer);
  }

  // Scripts one answer of `call` with code 0 and the data `json`.
  void Answer(const std::string& call, const std::string& json) {
    ::Testing::ApiAnswer answer;
    answer.serverTime = kNow;
    answer.dataJson = json;
    peer->Script(call, answer);
  }
  // Scripts one answer of `call` with a silent, non-resetting failure code.
  void Fail(const std::string& call) {
    ::Testing::ApiAnswer answer;
    answer.serverTime = kNow;
    answer.code = static_cast<std::int32_t>(RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE);
    peer->Script(call, answer);
  }
  // The decrypted body of the last request.
  std::string LastBody() const {
    const auto attempts = peer->Attempts();
    return attempts.empty() ? std::string() : attempts.back().json;
  }
  // Runs frames until the peer has answered `requests` requests and the gateway is idle again.
  bool Settle(std::size_t requests) {
    const bool done = RunUntil([&] {
      return peer->AttemptCount() >= requests && State() == Network::NetworkStateType::Ready;
    });
    Tick(2);
    return done;
  }
};

}  // namespace Tarsk::ManagerTesting
