#pragma once
// Fixture of the managers' call tests: the real gateway against the API test peer, with
// scripted answers per call and a look at what was sent.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "peers/api/ApiPeer.h"
#include "tarsk/data/enums/RESULT_CODE.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace Tarsk::ManagerTesting {

class ManagerPeerTest : public Network::Doubles::PeerTransportTest {
 protected:
  // A code the transport lets through after its dialog, without a reset.
  static constexpr RESULT_CODE kFailingCode = RESULT_CODE::ERROR_FUNCTION_LOCK;

  // The next answer of `call` (its name, "friend_request"): that payload, code 0.
  void Answer(const std::string& call, std::string dataJson) {
    ::Testing::ApiAnswer answer;
    answer.dataJson = std::move(dataJson);
    peer->Script(call, std::move(answer));
  }
  void Fail(const std::string& call, RESULT_CODE code = kFailingCode) {
    ::Testing::ApiAnswer answer;
    answer.code = static_cast<std::int32_t>(code);
    peer->Script(call, std::move(answer));
  }

  // The routes of the requests the peer received, in order.
  std::vector<std::string> Routes() const {
    std::vector<std::string> routes;
    for (const auto& attempt : peer->Attempts()) routes.push_back(attempt.route);
    return routes;
  }
  // The decrypted body of the last request of that route ("" when there was none).
  std::string LastBody(const std::string& route) const {
    std::string body;
    for (const auto& attempt : peer->Attempts())
      if (attempt.route == route) body = attempt.json;
    return body;
  }

  // Runs frames until every queued request has been answered and handled.
  bool Settle() {
    const bool settled = RunUntil([] {
      return Protocol::Engine().IsEmpty() && Protocol::Engine().StateType() == Network::NetworkStateType::Ready;
    });
    Tick(3);
    return settled;
  }
};

}  // namespace Tarsk::ManagerTesting
