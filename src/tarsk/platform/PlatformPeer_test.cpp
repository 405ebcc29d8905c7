// The purchase road over the scriptable store in the same frames as the transport's calls to
// the API test peer: the platform's authorisation and signature reach the server's checks,
// and neither side's input lock or loading count outlives its work.

#include <gtest/gtest.h>

#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/testing/PeerTransportTest.h"
#include "tarsk/platform/MngMGLData.h"

namespace {

using namespace Tarsk;

class PlatformPeerTest : public Network::Doubles::PeerTransportTest {};

TEST_F(PlatformPeerTest, ABuyAndTheServerCallsAroundItShareTheFrames) {
  auto lib = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
  lib->SetProducts({{"gem.100", "100 Gems", 120, 100, false}});
  MirqGameLib::Payment::SetImplementation(lib);
  MirqGameLib::MGLUIThreadInvoker::Init();
  auto pump = [] { MirqGameLib::MGLUIThreadInvoker::Instance()->ProcessQueue(); };

  int authorised = 0, bought = 0, before = 0, after = 0;
  MngMGLData::SendAuthPayment([&authorised] { ++authorised; }, nullptr, nullptr);
  ASSERT_TRUE(RunUntil([&] {
    pump();
    return authorised == 1;
  }));
  Protocol::send_user_get([&before](const Tarsk::RecvUserGetR&) { ++before; }, [](Tarsk::RESULT_CODE) {});
  MngMGLData::SendGetPaymentItems(
      [&bought](const MirqGameLib::ProductList& list) {
        MngMGLData::SendBuyOrder(*list.getProduct(0), [&bought] { ++bought; }, nullptr, nullptr);
      },
      nullptr);
  ASSERT_TRUE(RunUntil([&] {
    pump();
    return before == 1 && bought == 1;
  }));
  Protocol::send_user_get([&after](const Tarsk::RecvUserGetR&) { ++after; }, [](Tarsk::RESULT_CODE) {});
  ASSERT_TRUE(RunUntil([&] {
    pump();
    return after == 1;
  }));

  EXPECT_EQ(lib->Balance(), 100);
  EXPECT_EQ(lib->GrantedCount(), 1);
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
  ASSERT_EQ(peer->AttemptCount(), 2u);
  for (const auto& attempt : peer->Attempts()) EXPECT_EQ(attempt.Header("LUMEVA-IS-AUTHORIZED"), "TRUE");
  EXPECT_EQ(Network::InputLock::Count(), 0);
  EXPECT_EQ(Network::LoadingIndicator::Count(), 0);
}

}  // namespace
