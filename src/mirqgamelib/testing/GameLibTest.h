#pragma once
// Fixture of tests over the scriptable platform library: installs a ScriptedGameLib and runs
// the main-thread queue on demand.

#include <gtest/gtest.h>

#include <memory>

#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"

namespace MirqGameLib::Testing {

class GameLibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = std::make_shared<ScriptedGameLib>();
    Payment::SetImplementation(lib);
    MGLUIThreadInvoker::Init();
  }
  void TearDown() override { Payment::SetImplementation(nullptr); }

  // Runs the main-thread queue until nothing is left; answers the number of actions run.
  static int Pump() {
    int total = 0;
    for (int i = 0; i < 100; ++i) {
      auto* invoker = MGLUIThreadInvoker::Instance();
      if (!invoker || invoker->Pending() == 0) break;
      total += invoker->ProcessQueue();
    }
    return total;
  }

  std::shared_ptr<ScriptedGameLib> lib;
};

}  // namespace MirqGameLib::Testing
