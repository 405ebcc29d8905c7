/*
 * Drives the login flows frame by frame inside the engine fixture and counts how often they
 * complete or cancel. The setup points the client at a local address that refuses connections and
 * registers a terms scene whose component answers as soon as it is opened, so neither a player nor
 * a server takes part. A test picks the service state through LumevaGameUtil before it builds a
 * flow, because some conditions are fixed at that moment, and then runs frames until one of the
 * two counters moves.
 */
#include "tarsk/login/LoginFlow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/scene/SceneName.h"

namespace {

using namespace Tarsk::Login;

// The terms screen as the terms screens build it: it agrees, or declines, when opened.
class AgreeingTerms final : public Engine::Behaviour, public ITermsOfServiceAgree {
 public:
  // Statics outlive a single test, so SetUp puts both back; a test that wants a refusal clears
  // agrees before the flow opens the screen.
  static inline bool agrees = true;
  static inline int opened = 0;
  void Open(System::Action<> onAgree, System::Action<> onNoAgree) override {
    ++opened;
    (agrees ? onAgree : onNoAgree).Call();
  }
};

// The delegates capture the fixture itself, so a flow may call them only while the test object is
// alive.
class LoginFlowTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    auto config = std::make_shared<Tarsk::AccessConfigJson>();
    config->api_server = "http://127.0.0.1:1";  // nothing listens: refused at once
    Tarsk::MngLoginData::SetServerType(config);
    const std::string name = Tarsk::SceneName::GetSceneName(Tarsk::SceneType::TermsOfServiceAgreeScene);
    // The component sits on an object created with the scene, which is where
    // OpenTermsOfServiceAgree looks for it when no opener is installed.
    Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) { Engine::SceneObject::Create(name)->AddComponent<AgreeingTerms>(); });
    AgreeingTerms::agrees = true;
    AgreeingTerms::opened = 0;
  }
  int finished = 0;
  int cancelled = 0;
  System::Action<> Finish() {
    return System::Action<>([this] { ++finished; });
  }
  System::Action<> Cancelled() {
    return System::Action<>([this] { ++cancelled; });
  }
};

TEST_F(LoginFlowTest, TheOfflineBootWithoutThePlatformMakesAUuidAsksTheTermsAndEnds) {
  Lumeva::LumevaGameUtil::SetIsServerNotFound(true);  // past the refund period
  Tarsk::MngSaveData::UserSaveData().UserID(77);
  Tarsk::MngSaveData::UserSaveData().IsInit(true);
  auto flow = Tarsk::LoginFlow::OfflineBoot(false, Finish(), Cancelled());
  // The bound of 20 frames turns a stalled flow into a failed count instead of a hang.
  for (int i = 0; i < 20 && finished + cancelled == 0; ++i) Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(AgreeingTerms::opened, 1);
  EXPECT_FALSE(Tarsk::MngSaveData::UserSaveData().UUID().empty());
}

TEST_F(LoginFlowTest, DecliningTheTermsCancelsTheOfflineBoot) {
  Lumeva::LumevaGameUtil::SetIsServerNotFound(true);
  AgreeingTerms::agrees = false;
  auto flow = Tarsk::LoginFlow::OfflineBoot(false, Finish(), Cancelled());
  for (int i = 0; i < 20 && finished + cancelled == 0; ++i) Frames(1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(LoginFlowTest, TheAssetHashFlowIsEmptyAfterTheServiceEndAndTheRemoteMastersFinishAtOnceBefore) {
  Lumeva::LumevaGameUtil::SetIsServerNotFound(true);
  // The flow ends inside the call, so the counter is checked without running a frame.
  Tarsk::LoginFlow::TitleInit_GetAssetHash(Finish(), Cancelled());
  EXPECT_EQ(finished, 1);
  Lumeva::LumevaGameUtil::SetIsServerNotFound(false);  // no service-end date: the service runs
  EXPECT_EQ(Tarsk::LoginFlow::TitleInit_RemoteMstTable(Finish(), Cancelled()), nullptr);
  // The counter carries over from the flow above: one completion there and one here make 2.
  EXPECT_EQ(finished, 2);
}

TEST_F(LoginFlowTest, TheTitleInitialisationAfterTheRefundPeriodNeedsNoNetwork) {
  Lumeva::LumevaGameUtil::SetIsServerNotFound(true);
  // With no network, the reachability check passes only through its IsEndPayback branch; otherwise
  // it would open the retry dialog.
  InternetReachability::SetSource([] { return NetworkReachability::NotReachable; });
  // An address the client does not fetch counts as no answer: after the refund period the
  // client goes on offline.
  auto flow = Tarsk::LoginFlow::TitleInit(Finish(), Cancelled());
  // 1000 rounds with a 2 ms sleep allow at least two seconds of real time, which requests need and
  // bare frames would not give.
  for (int i = 0; i < 1000 && finished + cancelled == 0; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The collected log is printed with a failed expectation, so the step that stopped the flow can
  // be found.
  std::string seen;
  for (const auto& e : logs) seen += e.message + "\n";
  EXPECT_EQ(finished, 1) << seen;
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(Lumeva::LumevaGameUtil::IsServerNotFound());
}

}  // namespace
