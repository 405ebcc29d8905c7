/*
 * Boots the desktop form twice and checks that requests made through MngMGLData are answered by
 * the frame update and not inside the call.
 */
#include "tarsk/platform/InstallDesktop.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "mirqgamelib/Payment.h"
#include "tarsk/platform/MngMGLData.h"

namespace {

using namespace Tarsk;

class InstallDesktopTest : public ::Testing::EngineTest {};

TEST_F(InstallDesktopTest, TheClientRunsTheDesktopFormAndItsAnswersArriveWithTheFrames) {
  Platform::InstallDesktop();
  Platform::InstallDesktop();  // once is enough; twice changes nothing
  EXPECT_TRUE(Platform::IsDesktopInstalled());
  int authorised = 0;
  MngMGLData::SendAuthPayment([&authorised] { ++authorised; }, nullptr, nullptr);
  // Still zero here: the answer waits in the queue until a frame runs.
  EXPECT_EQ(authorised, 0);
  Frames(1);
  EXPECT_EQ(authorised, 1);
  EXPECT_TRUE(MngMGLData::HasUUID());
  EXPECT_TRUE(std::filesystem::exists(Engine::Application::persistentDataPath() / "MirqGameLib" /
                                      MirqGameLib::DesktopGameLib::StateFile));

  std::optional<int> total;
  MngMGLData::SendGetMyCredit([&total](const MirqGameLib::Balance& b) { total = b.getTotal(); }, nullptr);
  Frames(1);
  // No gem source was given to InstallDesktop(), and the balance then totals 0.
  EXPECT_EQ(total, 0);
  // Both counts must be back at zero once the requests have finished.
  EXPECT_EQ(Network::InputLock::Count(), 0);
  EXPECT_EQ(Network::LoadingIndicator::Count(), 0);
}

}  // namespace
