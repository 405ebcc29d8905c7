/*
 * Checks in which order the loader's sequences reach the managers, by comparing one shared trace
 * with the expected list. The asset manager is the real one and loads a package with a single
 * bundle from a local peer, while sound and movie are fakes that write down their calls. The
 * loader's error event writes into the same trace, so the place of an error between the calls is
 * checked too. Each test runs a routine to its end and then reads the trace, the bundle count or
 * both.
 */
#include "tarsk/loader/TarskLoader.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/VersionManifest.h"
#include "system/Statics.h"
#include "tarsk/loader/LoaderTesting.h"
#include "tarsk/loader/TarskMediaPort.h"

namespace {

using namespace Tarsk::Downloads;
using namespace Tarsk::LoaderTesting;
using Parvelin::Bundles::AssetType;
using Parvelin::Downloads::ParvelinResult;
using Parvelin::Downloads::ResultCode;
using Tarsk::Content::BundleSource;
using Tarsk::Content::ContentPackage;
using Trace = std::vector<std::string>;

// A media manager that writes each call into the trace; its login takes two frames.
class FakeMedia final : public IMediaFileManager {
 public:
  FakeMedia(std::string name, std::shared_ptr<Trace> trace) : m_Name(std::move(name)), m_Trace(std::move(trace)) {}
  // Keeps the loader's own handler, so a failure raised by the fake takes the real way through the
  // loader to its OnError.
  void SetOnError(System::Action<const std::vector<ResultCode>&> onError) override { OnError = std::move(onError); }
  Engine::Coroutine Setup(Parvelin::Platform, Parvelin::Downloads::IManifestLoader&) override {
    m_Trace->push_back(m_Name + ".Setup");
    co_return;
  }
  Engine::Coroutine Login(Parvelin::Platform, Parvelin::Downloads::IManifestLoader& manifest) override {
    // A missing bundle manifest changes the entry, so a plain "sound.Login" in an expected trace
    // also proves that the manifest was loaded before the media login.
    m_Trace->push_back(m_Name + ".Login" + (manifest.GetManifest("bundleManifest") ? "" : " without manifest"));
    // The suspensions make a missing wait visible: if the loader did not wait for sound,
    // "movie.Login" would come before "sound.LoggedIn".
    co_yield nullptr;
    co_yield nullptr;
    // Raised between the two entries, and the login still completes after it.
    if (FailLogin) OnError.Call(std::vector<ResultCode>{ParvelinResult::ClientError(m_Name + " failed")});
    m_Trace->push_back(m_Name + ".LoggedIn");
  }
  void Logout() override { m_Trace->push_back(m_Name + ".Logout"); }
  void DoUpdate() override {}
  void Stop() override { m_Trace->push_back(m_Name + ".Stop"); }
  Engine::Coroutine ClearStorage() override {
    m_Trace->push_back(m_Name + ".ClearStorage");
    co_return;
  }
  void DeleteUnusedSplitCache() override { m_Trace->push_back(m_Name + ".Clean"); }

  bool FailLogin = false;
  System::Action<const std::vector<ResultCode>&> OnError;

 private:
  std::string m_Name;
  std::shared_ptr<Trace> m_Trace;
};

class TarskLoaderTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    ContentPackage package;
    package.AddBundle(BundleSource{"ui", {{"UI/a.txt", AssetType::TextAsset, Bytes("a")}}, {}, {"ui"}});
    // Published under the same version that the peer is then told to announce; both must agree for
    // the login to find the package.
    Publish(peer, root / "server", package.Write(root / "server", "prod"), "v1");
    peer.SetVersion("v1");
    ConfigGroup group = Tarsk::Downloads::TarskManifestConfig::Group("download", peer.Url("server"), "", root / "storage", "prod", 1);
    // Runs inside the TarskLoader constructor, so `sound` is set once SetUp is done. The loader
    // owns the fake; the raw pointer is only for looking at it and ends with the loader.
    group.Sound = [this](const Parvelin::Platform&) {
      auto media = std::make_unique<FakeMedia>("sound", trace);
      sound = media.get();
      return media;
    };
    group.Movie = [this](const Parvelin::Platform&) {
      auto media = std::make_unique<FakeMedia>("movie", trace);
      movie = media.get();
      return media;
    };
    loader = std::make_unique<TarskLoader>(group, "Android");
    // Set after construction, which is early enough: the managers' handlers reach OnError through
    // ErrorDialog at the time of the report and keep no copy of it.
    loader->OnError = [this](const std::vector<ResultCode>& list) {
      for (const auto& code : list) trace->push_back("error: " + code.Message());
    };
  }
  void TearDown() override {
    // The loader and its managers go while the peer still runs; `sound` and `movie` must not be
    // used after this.
    loader.reset();
    // Closes the kept connections before the peer stops.
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  std::size_t Bundles() { return loader->GetBundleList().size(); }

  Parvelin::Testing::CdnPeer peer;
  std::shared_ptr<Trace> trace = std::make_shared<Trace>();
  FakeMedia* sound = nullptr;
  FakeMedia* movie = nullptr;
  std::unique_ptr<TarskLoader> loader;
};

TEST_F(TarskLoaderTest, LoginLogsInTheManagersOneAfterAnotherThenCleansUp) {
  movie->FailLogin = true;
  ASSERT_TRUE(RunRoutine(loader->Login("Android")));
  // The movie error neither ends the sequence nor keeps the cleaning from running, and the
  // cleaning comes after both logins.
  EXPECT_EQ(*trace, (Trace{"sound.Login", "sound.LoggedIn", "movie.Login", "error: movie failed", "movie.LoggedIn",
                           "sound.Clean", "movie.Clean"}));
  EXPECT_EQ(Bundles(), 1u);
}

TEST_F(TarskLoaderTest, PreLoginLogsInTheBundlesOnlyAndALaterLoginAllThree) {
  ASSERT_TRUE(RunRoutine(loader->PreLoginManifest("Android")));
  // The sequence starts with a logout even if nobody was logged in, and no login entry follows for
  // either media manager.
  EXPECT_EQ(*trace, (Trace{"sound.Logout", "movie.Logout"}));
  EXPECT_EQ(Bundles(), 1u);
  trace->clear();
  ASSERT_TRUE(RunRoutine(loader->Login("Android")));
  EXPECT_EQ((*trace)[0], "sound.Login");
  // Sound writes two entries, at 0 and 1, so movie's login stands at 2.
  EXPECT_EQ((*trace)[2], "movie.Login");
}

TEST_F(TarskLoaderTest, ReSetupLoadsTheGivenManifestAndLeavesEveryManagerLoggedOut) {
  ASSERT_TRUE(RunRoutine(loader->Login("Android")));
  trace->clear();
  ASSERT_TRUE(RunRoutine(loader->ReSetupManifest("Android", loader->Config())));
  // Just the logouts: the manifest load that follows them logs no media manager in again.
  EXPECT_EQ(*trace, (Trace{"sound.Logout", "movie.Logout"}));
  EXPECT_TRUE(loader->GetBundleAsset("UI/a.txt") != nullptr);  // entries stay, their bundles unloaded
  EXPECT_FALSE(loader->GetBundleAsset("UI/a.txt")->BundleData->IsOnMemory());
}

TEST_F(TarskLoaderTest, AMissingManifestReportsItsErrorAndTheSequenceGoesOn) {
  peer.SetVersion("none");
  // The version list is made unavailable as well, so the manifest load has to fail.
  peer.SetFault("server", "versions.csv", Parvelin::Testing::Fault::NotFound);
  ASSERT_TRUE(RunRoutine(loader->Login("Android")));
  // Keeps the index and back() below from reading an empty trace.
  ASSERT_GE(trace->size(), 2u);
  // rfind from position 0 matches only at the start, so this tests the prefix and leaves the
  // wording open. The error stands first because the manifest is loaded before any media login.
  EXPECT_EQ((*trace)[0].rfind("error: ", 0), 0u) << (*trace)[0];
  // The very last step of a login, so none of the failures cut the sequence short.
  EXPECT_EQ(trace->back(), "movie.Clean");
  EXPECT_EQ(Bundles(), 0u);
}

TEST_F(TarskLoaderTest, CacheClearAndStopReachEveryManagerInOrder) {
  ASSERT_TRUE(RunRoutine(loader->CacheClear()));
  loader->Stop();
  // The asset manager writes no entries, so the trace shows the order of the two media managers
  // only.
  EXPECT_EQ(*trace, (Trace{"sound.ClearStorage", "movie.ClearStorage", "sound.Stop", "movie.Stop"}));
}

}  // namespace
