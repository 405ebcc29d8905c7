/*
 * Runs the provider against a real load database, storage database and job engine, with one bundle
 * written to disk and one whose server cannot be reached. SetUp finishes the storage's
 * initialization before it builds the provider, and each test then registers the bundles itself.
 * Outcomes are read from the returned processes and from the list of reported errors.
 */
#include "parvelin/downloads/DownloadProvider.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;
namespace fs = std::filesystem;

class DownloadProviderTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    // The first format names files on the server, the second in the cache: for "remote" with hash
    // "h" they give "Android/remote_h" and "remote/h" before any extension.
    config = std::make_unique<GroupConfig>(
        "assets", "map", std::make_shared<InputUrlPath>("http://127.0.0.1:1/server"), std::make_shared<InputUrlPath>("http://127.0.0.1:1/r"),
        FilePathFormat("{0}/{1}_{2}", names),
        SaveDataConfig("storage.json", std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), "bundles"),
                       FilePathFormat("{1}/{2}", names)));
    // Initialization is a stepped process, so the loop drives it to its end, running frames
    // between the steps.
    auto init = storage.Initialize("Android", *config, ".bundle");
    while (init.MoveNext()) Frames();
    provider = DownloadProvider::Build(database, storage);
    provider->OnDownloadError = [this](ResultCode code) { errors.push_back(code); };
  }
  // A bundle shipped in the package (a file:// URL) and one on the (unreachable) server.
  void AddBundles() {
    const auto file = root / "package" / "local.bundle";
    // The checksum returned by Write goes into the record, because LoadFile passes the record's
    // checksum to the open job.
    const auto crc = Bundles::AssetBundleWriter("local").Add("l.txt", Bundles::AssetType::TextAsset, "l").Write(file);
    database.AddBundle({"local", "local", "h", crc, 1}, std::make_shared<UrlLocation>("file://" + file.string()), {"l.txt"});
    database.AddBundle({"remote", "remote", "h", 0, 1}, config->GetUrl("Android", "remote", "h", ".bundle"), {"r.txt"});
  }
  std::unique_ptr<GroupConfig> config;
  LoadDatabase database;
  StorageDatabase storage;
  // Declared after both databases so that it is destroyed before them; it holds references to the
  // two.
  std::unique_ptr<DownloadProvider> provider;
  std::vector<ResultCode> errors;
};

TEST_F(DownloadProviderTest, NothingToDoGivesTheSharedSkipProcess) {
  AddBundles();
  // The comparison is by pointer, so it holds only while Empty() returns one shared instance.
  EXPECT_EQ(provider->CacheOrDownload("local"), SkipLoadProcess::Empty());  // ships in the package
  EXPECT_FALSE(provider->IsProcessing("local"));
  EXPECT_EQ(provider->CacheOrDownload("none"), SkipLoadProcess::Empty());
  // ASSERT rather than EXPECT, since the next check indexes the list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message(), "Target Bundle Data is Not Found. == none");
  EXPECT_EQ(provider->LoadFile("none", true), SkipLoadProcess::Empty());
  EXPECT_EQ(errors.size(), 1u);
  // The remote bundle is neither stored nor downloaded: opening it finds no file.
  EXPECT_EQ(provider->LoadFile("remote", true), SkipLoadProcess::Empty());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(provider->LoadFile("remote", false), SkipLoadProcess::Empty());
  ASSERT_EQ(errors.size(), 2u);
  // Only the start is compared, because the location's own text continues after it.
  EXPECT_TRUE(errors[1].Message().starts_with("Open File is Not Found. == remote for File :: ")) << errors[1].Message();
}

TEST_F(DownloadProviderTest, PackageBundlesOpenFromThePackageAndASecondOpenWaits) {
  AddBundles();
  auto first = provider->LoadFile("local", false);
  // The first open is still on the engine, so this call returns a wait instead of a second job.
  auto second = provider->LoadFile("local", false);
  EXPECT_NE(first, SkipLoadProcess::Empty());
  EXPECT_TRUE(provider->IsProcessing("local"));
  EXPECT_FALSE(second->IsCompleted());
  // The bound on the rounds turns a stuck job into failed expectations instead of an endless test.
  for (int i = 0; i < 2000 && !(first->IsCompleted() && second->IsCompleted()); ++i) {
    Background::WaitForActivity(2);
    Frames();
    provider->DoUpdate();
  }
  EXPECT_TRUE(first->IsCompleted());
  EXPECT_TRUE(second->IsCompleted());
  EXPECT_TRUE(database.GetBundleData("local")->IsOnMemory());
  EXPECT_EQ(provider->LoadFile("local", false), SkipLoadProcess::Empty());  // in memory now
  EXPECT_TRUE(errors.empty());
}

TEST_F(DownloadProviderTest, AWaiterIsReleasedWhenTheJobItWaitsForIsGone) {
  AddBundles();
  auto first = provider->CacheOrDownload("remote");
  auto second = provider->CacheOrDownload("remote");
  EXPECT_FALSE(second->IsCompleted());
  provider->Cancel();
  // The wait asks the engine directly, so it is over as soon as Cancel has dropped the job, with
  // no update in between.
  EXPECT_TRUE(second->IsCompleted());
  EXPECT_TRUE(first->IsError());
  EXPECT_FALSE(first->MoveNext());
}

}  // namespace
