/*
 * Checks the save store against real files in the save directory. Most tests save a section
 * through SaveDataUtil and then look at the outcome from outside: the file names through Files,
 * the raw bytes through ReadBytes. Damaged or misnamed files are planted with WriteBytes, past the
 * store, so that the load and check paths meet them. The tests count on a save directory without
 * leftovers, since they index the listing directly and expect exact file counts.
 */
#include "tarsk/data/save/SaveDataUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "EngineFixture.h"
#include "fenlow/native/testing/ScriptedBridge.h"
#include "tarsk/data/save/SaveTesting.h"
#include "tarsk/data/save/UserSaveData.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::Data::SaveData::Json;
using Tarsk::Data::SaveData::SaveDataEncrypt;
using Tarsk::Data::SaveData::SaveDataUtil;
using Tarsk::Data::SaveData::UserSaveData;
using FileCheck = SaveDataUtil::FileCheck;
using namespace Tarsk::Data::SaveData::Testing;

class SaveStoreTest : public ::Testing::EngineTest {};

TEST_F(SaveStoreTest, MainFileIsNamedByTheMd5OfItsBytesAndReplacesTheOlderVariantOnly) {
  // Sample::Number starts at 5, so the 1 here and the 2 below can't be mistaken for a default
  // record.
  ASSERT_TRUE(SaveDataUtil::Save(Sample{1, "a"}, "SampleData.dat"));
  ASSERT_TRUE(SaveDataUtil::Duplicate("SampleData.dat"));
  const auto first = Files("SampleData");
  ASSERT_EQ(first.size(), 2u);  // main and backup

  // Key and IV are fixed, so equal JSON gives equal cipher text, an equal MD5 and therefore the
  // same file name. An IV drawn per write would break this, and the removal of older variants must
  // not take the file just written.
  ASSERT_TRUE(SaveDataUtil::Save(Sample{1, "a"}, "SampleData.dat"));  // same content, same name
  EXPECT_EQ(Files("SampleData"), first);

  ASSERT_TRUE(SaveDataUtil::Save(Sample{2, "b"}, "SampleData.dat"));
  // Files compares the end of the name, so ".dat" leaves out the backup, which ends in ".dat_bk".
  const auto mains = Files("SampleData", ".dat");
  ASSERT_EQ(mains.size(), 1u);
  const auto bytes = ReadBytes(Dir() / mains[0]);
  // The hash covers the encrypted bytes as they lie on disk, not the JSON, so a file can be
  // checked without decrypting it.
  EXPECT_EQ(mains[0], "SampleData_" + SaveDataUtil::CheckSum_MD5(bytes) + ".dat");
  EXPECT_EQ(bytes.size() % 16, 0u);
  // In the sorted listing a main file comes before the same name with "_bk", so first[0] is the
  // first main file. Its backup still holds Number 1 here, because only Duplicate replaces
  // backups.
  EXPECT_EQ(Files("SampleData", ".dat_bk"), std::vector<std::string>{first[0] + "_bk"});  // backup untouched
  EXPECT_EQ(SaveDataUtil::Load<Sample>("SampleData.dat")->Number, 2);
}

// "LimitedLiveSaveData" ends in "LiveSaveData", so a lookup that matched the section name anywhere
// but at the start of the file name would delete or load the wrong section.
TEST_F(SaveStoreTest, SectionsWithSharedNameEndingsKeepEachOthersFiles) {
  ASSERT_TRUE(SaveDataUtil::Save(Sample{1, "limited"}, "LimitedLiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Duplicate("LimitedLiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Save(Sample{2, "live"}, "LiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Duplicate("LiveSaveData.dat"));
  // Number 3 gives a new hash, so this save and the Duplicate after it must clear the older main
  // and backup. If neither did, the section would show four files instead of two.
  ASSERT_TRUE(SaveDataUtil::Save(Sample{3, "live"}, "LiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Duplicate("LiveSaveData.dat"));

  EXPECT_EQ(Files("LimitedLiveSaveData").size(), 2u);  // its main and its backup survive
  EXPECT_EQ(Files("LiveSaveData").size(), 2u);
  EXPECT_EQ(SaveDataUtil::Load<Sample>("LimitedLiveSaveData.dat")->Text, "limited");
  const auto live = SaveDataUtil::GetFileNameWithHash("LiveSaveData.dat");
  ASSERT_TRUE(live);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(live->rfind("LiveSaveData_", 0), 0u);
  EXPECT_EQ(live->substr(live->size() - 4), ".dat");  // never the backup
}

TEST_F(SaveStoreTest, CheckIsExactOnTheHashInTheName) {
  ASSERT_TRUE(SaveDataUtil::Save(Sample{}, "SampleData.dat"));
  const std::string good = Files("SampleData")[0];
  const std::string hash = SaveDataUtil::GetFileNameToHash(good);
  ASSERT_EQ(hash.size(), 32u);
  const auto bytes = ReadBytes(Dir() / good);
  auto flipped = bytes;
  // Flips a single bit of the fourth byte; the file is then stored under the hash of the unflipped
  // bytes.
  flipped[3] ^= 0x10;
  std::string upper = hash;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });

  struct Case {
    const char* what;
    std::string name;
    std::vector<std::uint8_t> bytes;
    FileCheck expected;
  };
  // Each case has its own prefix so the planted files don't overwrite one another. The prefix
  // plays no part in the check, which takes the text between the first "_" and the extension.
  const Case cases[] = {
      {"intact", good, bytes, FileCheck::Success},
      {"one bit changed", "Flip_" + hash + ".dat", flipped, FileCheck::Error},
      {"31 digits", "Short_" + hash.substr(1) + ".dat", bytes, FileCheck::Error},
      {"upper-case digits", "Upper_" + upper + ".dat", bytes, FileCheck::Error},
  };
  for (const auto& c : cases) {
    WriteBytes(Dir() / c.name, c.bytes);
    EXPECT_EQ(SaveDataUtil::CheckFile(Dir() / c.name), c.expected) << c.what;
  }
  // A missing file has its own answer and is not reported as a hash mismatch.
  EXPECT_EQ(SaveDataUtil::CheckFile(Dir() / "Missing_0.dat"), FileCheck::NoFile);
}

TEST_F(SaveStoreTest, DamagedOrUndecryptableFileLoadsAsNoneAndTheDefaultReplacesIt) {
  ASSERT_TRUE(SaveDataUtil::Save(Sample{9, "stored"}, "SampleData.dat"));
  const std::string good = Files("SampleData")[0];
  auto bytes = ReadBytes(Dir() / good);
  bytes.back() ^= 0x01;  // one bit

  // Bytes that hash right but are no cipher text of ours: 15 bytes, bad padding.
  const std::vector<std::uint8_t> junk(15, 0x41);
  struct Case {
    const char* what;
    std::string name;
    std::vector<std::uint8_t> bytes;
  };
  // The two cases fail at different stages. The first keeps its old name over changed bytes and
  // fails the hash check. The second passes that check and fails in decryption, as 15 bytes are
  // not a whole number of 16-byte blocks.
  const Case cases[] = {
      {"hash mismatch", good, bytes},
      {"bad padding under a matching hash", "SampleData_" + SaveDataUtil::CheckSum_MD5(junk) + ".dat", junk},
  };
  for (const auto& c : cases) {
    // The previous round ended by saving a default record. Left in place, it could be loaded
    // instead of the planted file.
    for (const auto& f : Files("SampleData")) fs::remove(Dir() / f);
    WriteBytes(Dir() / c.name, c.bytes);
    logs.clear();
    // Declared outside the macro so that the result is still in scope for the check after it.
    std::optional<Sample> loaded;
    EXPECT_NO_THROW(loaded = SaveDataUtil::Load<Sample>("SampleData.dat")) << c.what;
    EXPECT_FALSE(loaded) << c.what;
    // One warning names the file that went.
    ASSERT_EQ(CountLogs(Engine::LogType::Warning), 1u) << c.what;
    EXPECT_NE(logs.back().message.find(c.name), std::string::npos) << logs.back().message;
    const Sample fallback = Tarsk::Data::SaveData::LoadOrDefault<Sample>("SampleData.dat");
    // 5 is the member initialiser of Sample, which shows that nothing of the stored 9 came
    // through.
    EXPECT_EQ(fallback.Number, 5) << c.what;
    const auto left = Files("SampleData");
    ASSERT_EQ(left.size(), 1u) << c.what;  // only the new default
    EXPECT_EQ(SaveDataUtil::CheckFile(Dir() / left[0]), FileCheck::Success) << c.what;
  }
}

TEST_F(SaveStoreTest, JsonIsCompactInDeclarationOrderAndKeepsLargeIntegersExactly) {
  UserSaveData user;
  user.UUID("d3c1");
  // Both extremes lie beyond the 53 bits a double holds exactly, so a detour through floating
  // point would change their digits in the text.
  user.UserID(std::numeric_limits<std::uint64_t>::max());
  user.LastPayTime(std::numeric_limits<std::int64_t>::min());
  ASSERT_TRUE(user.Save());
  const auto found = SaveDataUtil::LoadText(UserSaveData::FileName);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Text,
            "{\"m_uuid\":\"d3c1\",\"m_userStatus\":0,\"m_tutorialEnd\":0,\"m_userId\":18446744073709551615,"
            "\"m_userName\":\"\",\"m_firstStartup\":false,\"m_IsSkipLiveTutorial\":false,\"m_FavoriteGroup\":0,"
            "\"m_FavoriteMember\":1001,\"m_ChatNoticeMissionId\":0,\"m_firstPayEnded\":false,"
            "\"m_lastPayTime\":-9223372036854775808,\"m_latestAccessDate\":0}");
  const auto loaded = UserSaveData::Load();
  EXPECT_EQ(loaded.UserID(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(loaded.LastPayTime(), std::numeric_limits<std::int64_t>::min());

  // A key the text lacks keeps the constructed value; unknown keys are ignored; a wrong kind fails.
  const auto partial = SaveDataUtil::Parse<UserSaveData>("{\"m_uuid\":\"x\",\"m_other\":1}");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->UUID(), "x");
  EXPECT_EQ(partial->FavoriteMember(), 1001u);
  // A number where text is expected makes the whole parse answer none; the record is not returned
  // half filled.
  EXPECT_FALSE(SaveDataUtil::Parse<UserSaveData>("{\"m_uuid\":3}"));
  EXPECT_FALSE(SaveDataUtil::Parse<UserSaveData>(""));
  // Text cut off in the middle makes the parser throw, and Parse turns that into none.
  EXPECT_FALSE(SaveDataUtil::Parse<UserSaveData>("{\"m_uuid\":"));
}

TEST_F(SaveStoreTest, FileContentIsAesOfTheJsonUnderTheSaveKeySetting) {
  ASSERT_TRUE(SaveDataUtil::Write("SampleData.dat", "{\"a\":1}"));
  const auto bytes = ReadBytes(Dir() / Files("SampleData")[0]);
  // Decrypts the file directly, without LoadText, so the stored format itself is pinned.
  EXPECT_EQ(SaveDataUtil::BytesToString(SaveDataEncrypt::DecryptSaveData(bytes)), "{\"a\":1}");
  EXPECT_EQ(SaveDataEncrypt::GetKey().size(), 32u);
  EXPECT_EQ(SaveDataEncrypt::GetIV().size(), 16u);
}

TEST_F(SaveStoreTest, EncodeFileNameIsUrlSafeBase64WithPadding) {
  // The last cases reach the two characters that differ from plain Base64. FB FF splits into
  // 111110, 111111 and 1111 filled up to 111100, that is 62, 63 and 60, giving "-_8" and one "=".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "-_8="}, {"\xfb\xef\xbe", "----"},
      {"\xff\xff\xff", "____"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(SaveDataUtil::EncodeFileName(text), expected) << expected;
}

TEST_F(SaveStoreTest, EmptyDirectoryLooksUpNothingAndLoadsDefaultsThatAreSaved) {
  EXPECT_FALSE(SaveDataUtil::GetFileNameWithHash("UserSaveData.dat"));
  // Load by itself writes nothing; the defaults are saved by the section's own Load, called next.
  EXPECT_FALSE(SaveDataUtil::Load<Sample>("SampleData.dat"));
  const auto user = UserSaveData::Load();
  EXPECT_EQ(user.FavoriteMember(), 1001u);
  EXPECT_EQ(Files("UserSaveData", ".dat").size(), 1u);
  EXPECT_EQ(Files("UserSaveData", ".dat_bk").size(), 1u);
}

TEST_F(SaveStoreTest, DeleteRemovesOnlyTheNamedSection) {
  ASSERT_TRUE(SaveDataUtil::Save(Sample{}, "LiveSaveData.dat"));
  ASSERT_TRUE(SaveDataUtil::Save(Sample{}, "LimitedLiveSaveData.dat"));
  // HasData takes the stored name with its hash, so the name is fetched while the file still
  // exists.
  const auto live = *SaveDataUtil::GetFileNameWithHash("LiveSaveData.dat");
  EXPECT_TRUE(SaveDataUtil::HasData(live));
  SaveDataUtil::DeleteData("LiveSaveData.dat");
  EXPECT_FALSE(SaveDataUtil::HasData(live));
  EXPECT_EQ(Files("LimitedLiveSaveData").size(), 1u);
  SaveDataUtil::DeleteData("LiveSaveData.dat");  // nothing left: no effect
  SaveDataUtil::Delete("");
}

TEST_F(SaveStoreTest, FileSystemFailuresAreAnsweredNotThrown) {
  fs::remove_all(Dir());
  // WriteBytes creates only the parent folder and then a file at the path itself, which blocks the
  // directory for every call below.
  WriteBytes(Dir(), {1});  // "Data" is a plain file: no directory can be made there
  EXPECT_FALSE(SaveDataUtil::Write("SampleData.dat", "{}"));
  EXPECT_FALSE(SaveDataUtil::Load<Sample>("SampleData.dat"));
  EXPECT_FALSE(SaveDataUtil::Duplicate("SampleData.dat"));
  EXPECT_FALSE(SaveDataUtil::RecoverFile("SampleData.dat"));
  EXPECT_NO_THROW(SaveDataUtil::DeleteData("SampleData.dat"));
  UserSaveData user;
  EXPECT_NO_THROW(user = UserSaveData::Load());
  // The default record is still handed out in memory although it could not be saved.
  EXPECT_EQ(user.FavoriteMember(), 1001u);
  EXPECT_GT(CountLogs(Engine::LogType::Warning), 0u);
}

// The save folder sits in the data folder the platform gives; a platform that gives none saves nothing.
TEST_F(SaveStoreTest, TheSaveFolderIsTheDataFolderOfThePlatform) {
  auto bridge = std::make_shared<Fenlow::Native::Testing::ScriptedBridge>();
  bridge->files = (root / "platform-files").string();
  Fenlow::Native::Android::SetBridge(bridge);
  EXPECT_EQ(SaveDataUtil::GetSaveDataPath(), root / "platform-files" / "Data");
  ASSERT_TRUE(SaveDataUtil::Save(Sample{}, "SampleData.dat"));
  // The folder that Dir() names stays absent, so the save went to the folder given by the bridge.
  EXPECT_FALSE(fs::exists(Dir()));
  bridge->files.reset();
  Fenlow::Native::Android::SetBridge(bridge);
  // Asking for the path directly throws, while Write, which needs the same path, turns the failure
  // into false.
  EXPECT_THROW(SaveDataUtil::GetSaveDataPath(), fs::filesystem_error);
  EXPECT_FALSE(SaveDataUtil::Write("SampleData.dat", "{}"));
}

}  // namespace
