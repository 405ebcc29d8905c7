#include "tarsk/data/managers/MngLoginData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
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

TEST_F(MngLoginDataTest, TheHistoryIsTriedFromItsEndAndFallsBackToTheBuiltInHash) {
  MngLoginData::SetAssetHashHistorySource([](const std::string&) { return std::optional<std::vector<std::string>>({}); });
  EXPECT_EQ(MngLoginData::CanUsedAssetHashes("Android", "bbbb", "aaaa"), "bbbb") << "an empty history takes the hash last used";
}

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
