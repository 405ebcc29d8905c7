/*
 * Checks the read-mark sections by saving them to real files and loading them again, so that each
 * expectation covers the JSON keys, the encryption and the file handling together. Some cases
 * compare the decrypted text itself through SaveDataUtil::LoadText, which pins the stored format
 * and not just the round trip. The registry case goes through MngSaveData and reloads it between
 * steps, since its sections would otherwise answer from memory.
 */
#include "tarsk/data/save/ReadMarkSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::MngSaveData;
using namespace Tarsk::Data::SaveData;
using namespace Tarsk::Data::SaveData::Testing;

class ReadMarkTest : public ::Testing::EngineTest {};

TEST_F(ReadMarkTest, EventLoginInfoIsAppendedOnceThenUpdated) {
  ReadSaveData read;
  EXPECT_FALSE(read.FindEventLoginInfo(5));
  read.ApplyEventLoginInfo(5, 100);
  read.ApplyEventLoginInfo(6, 50);
  // The second time for event 5 replaces 100 in the record that exists; the record keeps its place
  // ahead of event 6.
  read.ApplyEventLoginInfo(5, 200);
  ASSERT_TRUE(read.Save());
  const auto loaded = ReadSaveData::Load();
  EXPECT_EQ(loaded.FindEventLoginInfo(5)->CheckedTime(), 200);
  EXPECT_EQ(loaded.FindEventLoginInfo(6)->CheckedTime(), 50);
  // The raw text shows what the lookups cannot: one record for each event, in the order of first
  // use, under these exact keys.
  EXPECT_NE(SaveDataUtil::LoadText(ReadSaveData::FileName)
                ->Text.find("\"m_EventLoginBonusInfoList\":[{\"m_EventId\":5,\"m_CheckedTime\":200},"
                            "{\"m_EventId\":6,\"m_CheckedTime\":50}]"),
            std::string::npos);
}

TEST_F(ReadMarkTest, NoticeSetsRoundTripOnceEachAndSerialCodesKeepOnlyListedCampaigns) {
  ReadSaveData read;
  read.NoticeCardIdHash() = {3, 1, 2};
  read.NoticeGeneralIdHash() = {9};
  read.NoticeMusicIdHash() = {7, 8};
  read.NoticeGachaIdHash() = {4};
  read.NotifiedSerialCodeIdHash() = {10, 11, 12};
  ASSERT_TRUE(read.Save());
  ASSERT_TRUE(read.Save());  // saving twice does not repeat ids
  auto loaded = ReadSaveData::Load();
  EXPECT_EQ(loaded.NoticeCardIdHash(), (ReadSaveData::IdSet{1, 2, 3}));
  EXPECT_EQ(loaded.NoticeMusicIdHash(), (ReadSaveData::IdSet{7, 8}));
  EXPECT_EQ(loaded.NoticeGachaIdHash(), (ReadSaveData::IdSet{4}));
  EXPECT_EQ(loaded.NoticeGeneralIdHash(), (ReadSaveData::IdSet{9}));

  // The set {10, 11, 12} is cut down to the listed ids: 11 stays, 10 and 12 go, and 99 is not
  // added because it was not in the set.
  loaded.UpdateNotifiedSerialCodeIdHash({11, 99});
  // Loading afresh proves that the update saved by itself, as no Save call comes between.
  EXPECT_EQ(ReadSaveData::Load().NotifiedSerialCodeIdHash(), (ReadSaveData::IdSet{11}));
  loaded.UpdateNotifiedSerialCodeIdHash({});
  EXPECT_TRUE(ReadSaveData::Load().NotifiedSerialCodeIdHash().empty());
}

TEST_F(ReadMarkTest, RegistryClearsNoticesAndNavigationGuides) {
  MngSaveData::ReloadSaveData();
  MngSaveData::ReadSaveData().NoticeCardIdHash().insert(4);
  MngSaveData::ReadSaveData().AnnouncementCheckedTime(77);
  ASSERT_TRUE(MngSaveData::ReadSaveData().Save());
  MngSaveData::NavigationSaveData().NavigationIdHash().insert("guide_home");
  ASSERT_TRUE(MngSaveData::NavigationSaveData().Save());
  // Drops the state in memory, so the guide found next must have come from the file.
  MngSaveData::ReloadSaveData();
  EXPECT_TRUE(MngSaveData::NavigationSaveData().NavigationIdHash().contains("guide_home"));

  MngSaveData::DeleteNoticeRead();
  MngSaveData::DeleteNavigationRead();
  MngSaveData::ReloadSaveData();
  EXPECT_TRUE(MngSaveData::ReadSaveData().NoticeCardIdHash().empty());
  EXPECT_EQ(MngSaveData::ReadSaveData().AnnouncementCheckedTime(), 77);  // only the notices go
  EXPECT_TRUE(MngSaveData::NavigationSaveData().NavigationIdHash().empty());
}

TEST_F(ReadMarkTest, DialogFlagsSurviveADamagedMainFileThroughTheBackup) {
  DialogSaveData dialog;
  dialog.EventStaminaConfirmCheck(31);
  dialog.EventResultAnnounceCheck() = {1, 2};
  ASSERT_TRUE(dialog.Save());
  const auto main = Files("DialogSaveData", ".dat").at(0);
  auto bytes = ReadBytes(Dir() / main);
  // Flips one bit of the encrypted bytes while the file name stays, so the MD5 no longer matches
  // the name and the load has to turn to the backup.
  bytes[2] ^= 0x80;
  WriteBytes(Dir() / main, bytes);
  auto loaded = DialogSaveData::Load();
  EXPECT_EQ(loaded.EventStaminaConfirmCheck(), 31u);
  EXPECT_EQ(loaded.EventResultAnnounceCheck(), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(ReadMarkTest, ListSectionsStoreTheirKeys) {
  MissionSaveData mission;
  mission.ReadMissionIdList() = {5};
  PresentBoxSaveData present;
  // The largest 64-bit value, 2^64 - 1, would lose digits if the JSON code passed it through a
  // double or a signed integer.
  present.NotifiedExpirationPresentIdList() = {18446744073709551615ull};
  ItemSaveData item;
  item.NotifiedExpirationItemIdList() = {6, 7};
  BadgeAndVoiceConditionSaveData badge;
  badge.ConfirmedShopIDList({1});
  badge.ConfirmedEventIDList({2, 3});
  ASSERT_TRUE(mission.Save() && present.Save() && item.Save() && badge.Save());

  const std::pair<std::string_view, std::string> cases[] = {
      {MissionSaveData::FileName, R"({"m_ReadMissionIdList":[5]})"},
      {PresentBoxSaveData::FileName, R"({"m_NotifiedExpirationPresentIdList":[18446744073709551615]})"},
      {ItemSaveData::FileName, R"({"m_NotifiedExpirationItemIdList":[6,7]})"},
      {BadgeAndVoiceConditionSaveData::FileName, R"({"m_ConfirmedShopIDList":[1],"m_ConfirmedEventIDList":[2,3]})"},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(SaveDataUtil::LoadText(name)->Text, text) << name;
  EXPECT_EQ(PresentBoxSaveData::Load().NotifiedExpirationPresentIdList().at(0), 18446744073709551615ull);
}

}  // namespace
