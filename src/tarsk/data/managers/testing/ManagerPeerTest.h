#pragma once
// Fixture of the managers' call-wrapper tests: the transport against the API test peer, with
// scripted answers and the frames run until a wrapper's callback arrived.

#include <cstdint>
#include <optional>
#include <string>

#include "peers/api/ApiPeer.h"
#include "tarsk/data/enums/RESULT_CODE.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace Tarsk::ManagerTesting {

class ManagerPeerTest : public Network::Doubles::PeerTransportTest {
 protected:
  // A silent code: it reaches the caller's error callback without a dialog.
  static constexpr RESULT_CODE SilentError = RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE;

  // Release label 1 is open, 2 closed since 2000.
  static bool LoadReleaseLabels() {
    return MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n");
  }

  void Answer(const std::string& call, std::string dataJson, RESULT_CODE code = RESULT_CODE::SUCCESS,
              std::optional<std::int64_t> serverTime = std::nullopt) {
    ::Testing::ApiAnswer answer;
    answer.code = static_cast<std::int32_t>(code);
    answer.dataJson = std::move(dataJson);
    answer.serverTime = serverTime;
    peer->Script(call, answer);
  }
  // Runs until the peer has answered `count` requests and the answers were dispatched.
  bool RunUntilAnswered(std::size_t count = 1) {
    const bool answered = RunUntil([&] { return peer->AttemptCount() >= count; });
    const bool dispatched = answered && RunUntil([this] { return State() == Network::NetworkStateType::Ready; });
    Tick(3);
    return dispatched;
  }
  // Raises a call's persistent answer event as an answer of that call would.
  template <class R>
  static void Deliver(Network::AnswerEvent<R>& event, const R& answer) {
    Network::AnswerEvent<R>::CallAll(event.Snapshot(), answer);
  }
  std::string LastBody() const {
    const auto attempts = peer->Attempts();
    return attempts.empty() ? std::string() : attempts.back().json;
  }
};

}  // namespace Tarsk::ManagerTesting
