/*
 * Prepares, before each test, the result-code table, a scripted library installed as the payment
 * implementation, a recording dialog and a reset hook that counts into the fixture. A test scripts
 * answers through lib, runs the queued callbacks with Pump, then reads dialog, resets and Idle to
 * see the outcome. The ports and the payment implementation are process-wide, so each test
 * installs its own doubles.
 */
#pragma once
// Fixture of tests over the platform-library request layer: the scriptable library, the
// recording system dialog, a counted application reset, and the platform result-code rows
//   1000 "NetworkError" (stay), 17214 "NotPermitted" (stay, silent), 10006 "Maintenance" (reset),
//   5555 "StayOther" (stay).

#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/network/testing/RecordingSystemDialog.h"

namespace Tarsk::MGL::Testing {

class MGLTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    // A failed load leaves SetUp here, so lib and dialog stay null.
    ASSERT_TRUE(MstTesting::WriteAndLoad<GamelibResultCodeMstTable>(
        "result_code,master_dialog_id,stay_flag,silent_flag\n"
        "1000,NetworkError,1,0\n17214,NotPermitted,1,1\n10006,Maintenance,0,0\n5555,StayOther,1,0\n"));
    lib = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
    MirqGameLib::Payment::SetImplementation(lib);
    MirqGameLib::MGLUIThreadInvoker::Init();
    dialog = std::make_shared<Network::Doubles::RecordingSystemDialog>();
    Network::SystemDialog::Set(dialog);
    Network::ApplicationPorts::SetResetApplication([this] { ++resets; });
  }
  void TearDown() override {
    MirqGameLib::Payment::SetImplementation(nullptr);
    ::Testing::EngineTest::TearDown();
  }

  // Runs queued callbacks round by round, since a callback may queue another, and returns the sum
  // of what ProcessQueue reports. The limit of 100 rounds keeps a callback that always queues
  // itself again from hanging the test.
  static int Pump() {
    int total = 0;
    for (int i = 0; i < 100; ++i) {
      auto* invoker = MirqGameLib::MGLUIThreadInvoker::Instance();
      if (!invoker || invoker->Pending() == 0) break;
      total += invoker->ProcessQueue();
    }
    return total;
  }
  // True once no input lock and no loading indicator is still counted.
  static bool Idle() { return Network::InputLock::Count() == 0 && Network::LoadingIndicator::Count() == 0; }

  std::shared_ptr<MirqGameLib::Testing::ScriptedGameLib> lib;
  std::shared_ptr<Network::Doubles::RecordingSystemDialog> dialog;
  int resets = 0;
};

}  // namespace Tarsk::MGL::Testing
