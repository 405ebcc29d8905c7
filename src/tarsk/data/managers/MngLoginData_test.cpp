#include "tarsk/data/managers/MngLoginData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/SaveDataUtil.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/network/TransportPorts.h"

namespace {

using Tarsk::MngLoginData;

class MngLoginDataTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::Loader::SetContentRoot(root / "package");
  }
  void TearDown() override {
    Tarsk::Loader::SetContentRoot({});
    EngineTest::TearDown();
  }
  void WriteBuiltIn(const std::string& hash) {
    const std::filesystem::path path = MngLoginData::BuiltInAssetHashPath("Android");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << hash << "\n";
  }
};

TEST_F(MngLoginDataTest, TheBuiltInHashIsTakenWhenNoOtherWasUsed) {
  WriteBuiltIn("aaaa");
  Tarsk::MngSaveData::OfflineGameSaveData().SetAssetHash("");
  MngLoginData::LoadAssetHash("Android");
  EXPECT_EQ(MngLoginData::AssetHash(), "aaaa");
  EXPECT_EQ(Tarsk::MngSaveData::OfflineGameSaveData().BuiltInAssetHash(), "aaaa");
  EXPECT_EQ(Tarsk::Network::ClientInfoPort::Get().AssetHash, "aaaa");
  // A hash once set stays for the process.
  WriteBuiltIn("cccc");
  MngLoginData::LoadAssetHash("Android");
  EXPECT_EQ(MngLoginData::AssetHash(), "aaaa");
}

TEST_F(MngLoginDataTest, TheHashLastUsedWinsWithoutAHistory) {
  WriteBuiltIn("aaaa");
  Tarsk::MngSaveData::OfflineGameSaveData().SetAssetHash("bbbb");
  MngLoginData::LoadAssetHash("Android");
  EXPECT_EQ(MngLoginData::AssetHash(), "bbbb");
}

// Built-in hash A; the hash last used, the platform's history and the cached manifests vary.
// The history is tried from its end, the hash last used first when the history lacks it; the
// first cached one wins, none cached gives the built-in hash; without a history (or with an
// empty one) the hash last used is taken without a cache check.
TEST_F(MngLoginDataTest, TheHashIsChosenByHistoryOrderAndTheCache) {
  using Hashes = std::vector<std::string>;
  struct Case {
    const char* what;
    const char* front;
    std::optional<Hashes> history;
    std::set<std::string> cached;
    const char* expected;
    Hashes tried;
  } cases[] = {
      {"only the oldest cached", "B", Hashes{"H1", "H2"}, {"H1"}, "H1", {"B", "H2", "H1"}},
      {"nothing cached", "B", Hashes{"H1", "H2"}, {}, "A", {"B", "H2", "H1"}},
      {"the hash last used cached", "B", Hashes{"H1", "H2"}, {"B", "H1"}, "B", {"B"}},
      {"the newest cached before an older one", "B", Hashes{"H1", "H2"}, {"H1", "H2"}, "H2", {"B", "H2"}},
      {"the hash last used in the history", "H1", Hashes{"H1", "H2", "H3"}, {"H1"}, "H1", {"H3", "H2", "H1"}},
      {"no history", "B", std::nullopt, {}, "B", {}},
      {"an empty history", "B", Hashes{}, {}, "B", {}},
      {"no hash last used", "", Hashes{"H1"}, {"H1"}, "A", {}},
      {"the hash last used is the built-in one", "A", Hashes{"H1"}, {"H1"}, "A", {}},
  };
  WriteBuiltIn("A");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hashes tried;
    std::vector<std::string> platforms;
    MngLoginData::SetAssetHashHistorySource([&c, &platforms](const std::string& platform) {
      platforms.push_back(platform);
      return c.history;
    });
    MngLoginData::SetManifestCacheCheck([&c, &tried](const std::string& hash) {
      tried.push_back(hash);
      return c.cached.contains(hash);
    });
    MngLoginData::SetAssetHash("");
    Tarsk::MngSaveData::OfflineGameSaveData().SetAssetHash(c.front);
    MngLoginData::LoadAssetHash("Android");
    EXPECT_EQ(MngLoginData::AssetHash(), c.expected);
    EXPECT_EQ(tried, c.tried);
    if (!platforms.empty()) {
      EXPECT_EQ(platforms, std::vector<std::string>{"Android"});
    }
  }
  MngLoginData::SetManifestCacheCheck(nullptr);
}

// The login sends the user request once per login: a second login without a logout answers at
// once; a tutorial left after its first live without a made user makes it first. The login
// flag turns on only when the login has completed.
struct LoginCase {
  const char* what;
  bool reLogin;
  bool logoutBetween;
  std::vector<std::string> routes;
};

class SendLoginTest : public Tarsk::ManagerTesting::ManagerTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(SendLoginTest, TheUserDataIsAskedOncePerLogin) {
  const LoginCase& c = GetParam();
  MngLoginData::Init();
  bool reLogin = c.reLogin;
  MngLoginData::SetTutorialReLoginCheck([&reLogin] { return reLogin; });
  for (const auto& route : c.routes) Answer(route, "{}");
  int done = 0;
  MngLoginData::SendLogin([&done, &reLogin] {
    ++done;
    reLogin = false;  // the user is made now
  });
  EXPECT_FALSE(MngLoginData::IsLogin());
  ASSERT_TRUE(RunUntil([&] { return done == 1; }));
  EXPECT_TRUE(MngLoginData::IsLogin());
  if (c.logoutBetween) {
    MngLoginData::Logout();
    EXPECT_FALSE(MngLoginData::IsLogin());
  }
  MngLoginData::SendLogin([&done] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done == 2; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Routes(), c.routes);
  EXPECT_TRUE(MngLoginData::IsLogin());
  EXPECT_EQ(done, 2);
}

INSTANTIATE_TEST_SUITE_P(Login, SendLoginTest,
                         ::testing::Values(LoginCase{"TwiceWithoutALogout", false, false, {"user_get"}},
                                           LoginCase{"AgainAfterALogout", false, true, {"user_get", "user_get"}},
                                           LoginCase{"TutorialReLoginMakesTheUserFirst", true, false,
                                                     {"user_get", "user_initialize", "user_get"}}),
                         [](const ::testing::TestParamInfo<LoginCase>& info) { return info.param.what; });

TEST_F(MngLoginDataTest, AMissingBuiltInFileIsReported) {
  MngLoginData::LoadAssetHash("Android");
  EXPECT_TRUE(MngLoginData::AssetHash().empty());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
}

TEST_F(MngLoginDataTest, InitLogsOutAndClearsTheRefundData) {
  MngLoginData::SetLogin(true);
  MngLoginData::Init();
  EXPECT_FALSE(MngLoginData::IsLogin());
  const auto& codes = Tarsk::MngPaybackData::PaybackCodeData();
  EXPECT_EQ(codes.TotalGem, "0");
  EXPECT_EQ(codes.ChargeGem, "0");
  EXPECT_FALSE(codes.IsRepayable());
  EXPECT_FALSE(Tarsk::MngPaybackData::IsAcquiredPaybackCode());
}

// Each server answer sets the game clock and hands the access date to the save writer; after a
// flush the latest one is on disk and the stored section is otherwise unchanged.
TEST_F(MngLoginDataTest, ServerAnswersLeaveTheLatestAccessDateOnDisk) {
  Tarsk::MngSaveData::LoadSaveData();
  Tarsk::MngSaveData::UserSaveData().UserName("Player");
  ASSERT_TRUE(Tarsk::MngSaveData::UserSaveData().Save());
  for (std::int64_t t = 1767225600; t < 1767225610; ++t) Tarsk::MngGameTimeData::OnRecvGameTimeData(t);
  Tarsk::Data::SaveData::SaveDataUtil::FlushWrites();
  const auto stored = Tarsk::Data::SaveData::UserSaveData::Load();
  EXPECT_EQ(stored.LatestAccessDate(), 1767225609);
  EXPECT_EQ(stored.UserName(), "Player");
}

TEST(PaybackCodesTest, RepayableNeedsPaidGemsAndACode) {
  struct Case {
    const char* charge;
    const char* code;
    bool repayable;
  };
  for (const Case& c : {Case{"1", "CODE", true}, Case{"0", "CODE", false}, Case{"5", " ", false}, Case{"x", "CODE", false}}) {
    Tarsk::MngPaybackData::Codes codes;
    codes.ChargeGem = c.charge;
    codes.PaybackCode = c.code;
    EXPECT_EQ(codes.IsRepayable(), c.repayable) << c.charge << "/" << c.code;
  }
}

}  // namespace
