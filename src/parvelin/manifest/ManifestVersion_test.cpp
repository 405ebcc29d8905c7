/*
 * Checks the version list from text to chosen record, then the loader against a test peer. The
 * first three tests work on tables in memory: CSV normalisation and refusals, JSON round trip, and
 * selection order. The VersionLoaderTest cases store a list on the peer, run the loader's
 * coroutine through Load, and look at the version and at Error().
 */
#include "parvelin/manifest/ManifestVersion.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "parvelin/testing/CdnPeer.h"
#include "system/Statics.h"

namespace {

using namespace Parvelin;

const char* kHashUpper = "0123456789ABCDEF0123456789ABCDEF";
const char* kHash = "0123456789abcdef0123456789abcdef";

TEST(ManifestVersionTest, CsvIsReadInTheFixedColumnOrder) {
  // The header names the columns in another order than the values below, which shows that it is
  // skipped. The rows also mix line endings, date separators and a surplus fifth value.
  const auto table = ManifestVersionTable::ParseCsv(std::string("date_time,asset_hash,environment,develop_version\r\n") +
                                                    "prod,1.0," + kHashUpper + ",2026/01/02 03:04:05\r\n" +
                                                    "dev,1.1,00000000000000000000000000000001,2026-02-03T04:05:06,extra\n");
  ASSERT_EQ(table.m_list.size(), 2u);
  EXPECT_EQ(table.m_list[0].environment, "prod");
  EXPECT_EQ(table.m_list[0].develop_version, "1.0");
  EXPECT_EQ(table.m_list[0].asset_hash, kHash);
  EXPECT_EQ(table.m_list[1].date_time, "2026/02/03 04:05:06");
  const auto again = ManifestVersionTable::ParseCsv(table.WriteCsv());
  ASSERT_EQ(again.m_list.size(), 2u);
  EXPECT_EQ(again.m_list[1].asset_hash, table.m_list[1].asset_hash);
  EXPECT_EQ(again.m_list[1].date_time, table.m_list[1].date_time);

  EXPECT_TRUE(ManifestVersionTable::ParseCsv("environment,develop_version,asset_hash,date_time\n").m_list.empty());
  // In turn: three values only, no date, an empty line before a good record, and a day February
  // does not have.
  for (const char* bad : {"h\nprod,1.0,x\n", "h\nprod,1.0,x,yesterday\n", "h\n\nprod,1.0,x,2026/01/01 00:00:00\n",
                          "h\nprod,1.0,x,2026/02/30 00:00:00\n"})
    EXPECT_THROW(ManifestVersionTable::ParseCsv(bad), System::FormatException) << bad;
}

TEST(ManifestVersionTest, JsonKeepsValuesAsTheyStand) {
  ManifestVersionTable table;
  // ParseCsv would refuse this date and turn the hash to lower case; the JSON form must do
  // neither.
  table.m_list.push_back({"prod", "1.0", kHashUpper, "not a date"});
  const auto read = ManifestVersionTable::ParseJson(table.WriteJson());
  ASSERT_EQ(read.m_list.size(), 1u);
  EXPECT_EQ(read.m_list[0].asset_hash, kHashUpper);
  EXPECT_EQ(read.m_list[0].date_time, "not a date");
  EXPECT_THROW(ManifestVersionTable::ParseJson("[]"), System::FormatException);
}

TEST(ManifestVersionTest, NewestMatchingVersionWins) {
  ManifestVersionTable table;
  table.m_list = {{"prod", "1.0", "a", "2026/01/02 00:00:00"}, {"prod", "1.0", "b", "2026/01/01 00:00:00"},
                  {"prod", "1.0", "c", "2026/01/02 00:00:00"}, {"dev", "1.0", "d", "2027/01/01 00:00:00"},
                  {"prod", "1.1", "e", "2027/01/01 00:00:00"}, {"prod", "1.0", "f", "bad date"}};
  // Among the prod 1.0 records the order by date is f, b, a, c: f has no date and comes first, and
  // a and c tie, so the stable sort leaves c last.
  EXPECT_EQ(NewestVersionSelector::DoGet(table, "prod", "1.0")->asset_hash, "c");
  EXPECT_FALSE(NewestVersionSelector::DoGet(table, "prod\n", "1.0"));
  ManifestVersionTable undated;
  undated.m_list = {{"prod", "1.0", "f", "bad date"}};
  // An undated record still wins when it is the only match.
  EXPECT_EQ(NewestVersionSelector::DoGet(undated, "prod", "1.0")->asset_hash, "f");
  EXPECT_FALSE(NewestVersionSelector::DoGet({}, "prod", "1.0"));
}

class VersionLoaderTest : public ::Testing::EngineTest {
 protected:
  void TearDown() override {
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  // Steps the coroutine by hand, pumping frames in between. The limit of 3000 steps keeps a stuck
  // request from hanging the test; Get then finds no text and returns nothing.
  std::optional<ManifestVersion> Load(DLManifestVersionLoader& loader) {
    auto routine = loader.LoadWait();
    for (int i = 0; i < 3000 && routine.MoveNext(); ++i) {
      Engine::WebRequest::WaitForActivity(2);
      Frames();
    }
    return loader.Get("Android");
  }
  DLManifestVersionLoader Loader() {
    return DLManifestVersionLoader(Downloads::NetworkAccessPoint(peer.Url()).ToLocation("versions.csv"),
                                   DLManifestVersionLoader::Form::Csv,
                                   NewestVersionSelector(std::make_shared<TextEnvGetter>("prod"), std::make_shared<TextEnvGetter>("1.0")));
  }
  // A fixture member, so it outlives the loaders, which are locals of the test bodies.
  Parvelin::Testing::CdnPeer peer;
};

TEST_F(VersionLoaderTest, DownloadsTheListAndPicksTheVersion) {
  peer.Put("server", "versions.csv", std::string("h\nprod,1.0,") + kHash + ",2026/01/01 00:00:00\n");
  auto loader = Loader();
  auto version = Load(loader);
  ASSERT_TRUE(version);
  EXPECT_EQ(version->Hash().ToString(), kHash);
  EXPECT_FALSE(loader.Error());
}

TEST_F(VersionLoaderTest, AnErrorAnswerIsNotParsed) {
  peer.Put("server", "versions.csv", std::string("h\nprod,1.0,") + kHash + ",2026/01/01 00:00:00\n");
  // The stored list is the one that loads in the test above, so a version here would mean the
  // error answer had been parsed.
  peer.SetFault("server", "versions.csv", Parvelin::Testing::Fault::ServerError);
  auto loader = Loader();
  EXPECT_FALSE(Load(loader));
  ASSERT_TRUE(loader.Error());
  EXPECT_EQ(loader.Error()->Code(), 200500);

  peer.ClearFaults();
  // The first line is skipped as the header and "list" is a single value, so ParseCsv throws and
  // Get turns that into a client error.
  peer.Put("server", "versions.csv", std::string("not,a\nlist"));
  auto bad = Loader();
  EXPECT_FALSE(Load(bad));
  ASSERT_TRUE(bad.Error());
  EXPECT_EQ(bad.Error()->Code(), 300000);
}

}  // namespace
