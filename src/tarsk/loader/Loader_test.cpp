/*
 * Drives the static Loader facade through set-up, login, loading, storage clearing and failure,
 * with a CdnPeer standing in for the content server. Most tests publish a sample with Serve,
 * construct the facade with Start, pass LoggedIn, and then judge the outcome by loaded text, the
 * peer's request counts and the error log. Results mostly arrive in callbacks run by engine
 * frames, so a test waits with Pump before it reads them. Facade, storage manager and clock are
 * static state, which is why TearDown and Restart reset it. The last fixture boots a package
 * folder from disk with no peer at all.
 */
#include "tarsk/loader/Loader.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "parvelin/bundles/Caching.h"
#include "parvelin/downloads/AssetLoadOperation.h"
#include "parvelin/media/SoundFileManager.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/loader/LoaderTesting.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/loader/TarskLoader.h"
#include "tarsk/loader/TarskManifestConfig.h"
#include "tarsk/loader/TarskPaths.h"

namespace {

using namespace Tarsk;
using namespace Tarsk::LoaderTesting;
using Parvelin::Bundles::AssetType;
using Parvelin::Testing::CdnPeer;
using Parvelin::Testing::Fault;
using Tarsk::Content::BundleSource;
using Tarsk::Content::ContentPackage;
using Tarsk::Downloads::TarskManifestConfig;
namespace fs = std::filesystem;

// The 4 by 2 size matters: the facade test checks a width of 4, and the atlas rectangle of 2 by 2
// has to fit inside the picture. The texture is destroyed by hand once its bytes are encoded, as
// no owner holds it.
std::vector<std::uint8_t> Png() {
  auto* texture = Engine::Texture2D::Create(4, 2);
  auto png = texture->EncodeToPNG();
  Engine::Object::DestroyImmediate(texture);
  return png;
}

// Sample content: master data, a template and a picture in three bundles.
ContentPackage Sample(const std::string& constText) {
  // Both "mst" and "ui" depend on "base", so the first load from either brings two bundles. Only
  // `constText` differs between versions, so "mst" gets a new hash while "base" and "ui" keep
  // theirs. "base" carries both labels, which makes a query for "ui" find two bundles. The sound
  // bank is the split one; the movie is whole.
  ContentPackage package;
  package.AddBundle(BundleSource{"mst", {{"Mst/const.bytes", AssetType::TextAsset, Bytes(constText)}}, {"base"}, {"master"}});
  package.AddBundle(BundleSource{"ui", {{"UI/Title.json", AssetType::TextAsset, Bytes("{\"title\":1}")},
                                        {"UI/Logo.png", AssetType::Texture2D, Png()},
                                        {"UI/Skin/mark.png", AssetType::Sprite, Png()},
                                        {"UI/Skin/skin.spriteatlas", AssetType::SpriteAtlas,
                                         Bytes(R"({"sprites": [{"name": "mark_1", "picture": "mark.png", "rect": [0, 0, 2, 2]}]})")}},
                                       {"base"}, {"ui"}});
  package.AddBundle(BundleSource{"base", {{"Shared/base.txt", AssetType::TextAsset, Bytes("base")}}, {}, {"ui", "master"}});
  package.AddSound(Tarsk::Content::MediaSource{"BGM", std::vector<std::uint8_t>(70000, 3), std::vector<std::uint8_t>(80000, 4), true, {"bgm"}});
  package.AddMovie(Tarsk::Content::MediaSource{"intro", Bytes("movie"), {}, false, {"movie"}});
  return package;
}

// An empty component: the tests only need something with a lifetime that a load can be bound to.
class LoaderOwner final : public Engine::Behaviour {};

// Gives each test its own peer, storage folder and built-in package, and the steps to serve a
// version, start, log in and restart.
class LoaderTest : public ::Testing::EngineTest {
 protected:
  // The engine fixture goes first, because the folders below are built on its root.
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    storage = root / "storage";
    builtIn = root / "package";
    // The built-in package holds a path the sample doesn't have, so the text "shipped" can only
    // have come from here.
    ContentPackage package;
    package.AddBundle(BundleSource{"boot", {{"Boot/hello.txt", AssetType::TextAsset, Bytes("shipped")}}, {}, {"boot"}});
    package.Write(builtIn, "prod");
  }
  void TearDown() override {
    // Statics are reset before the engine fixture goes down, so the facade is let go while the
    // engine is still there and no state reaches the next test.
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  // Content version `version` of the sample on the peer.
  void Serve(const std::string& version, const std::string& constText) {
    // Each version is written to a folder of its own, so serving "v2" leaves the files of "v1" as
    // they were.
    const auto folder = root / ("server-" + version);
    const auto written = Sample(constText).Write(folder, "prod");
    // Holds the hash of the version served last. A test that still needs an older one has to keep
    // its own copy.
    versionHash = written.VersionHash;
    Publish(peer, folder, written, version);
    // The peer switches over only after the files are published, so the version it names already
    // has its content.
    peer.SetVersion(version);
  }
  // The usual pair of groups: "download" reads from the peer and "builtIn" from the package
  // folder, both keeping their files in the same storage.
  void Start() {
    Start(TarskManifestConfig(TarskManifestConfig::Group("download", peer.Url("server"), "", storage, "prod", 1),
                              TarskManifestConfig::Group("builtIn", builtIn.string(), "", storage, "prod", 0)));
  }
  void Start(TarskManifestConfig config) {
    // Content root and configuration are set before Construct, so the facade finds them when its
    // set-up begins. Nothing creates the "resources" folder here; a test that wants a loose file
    // writes it there.
    Loader::SetContentRoot(root / "resources");
    Loader::SetConfig(std::move(config));
    Loader::Construct();
    ASSERT_TRUE(Pump([] { return Loader::IsInit(); }));
  }
  // Works in either state: if the facade is logged in already, the callback runs inside Login and
  // Pump returns without running a frame.
  void LoggedIn() {
    bool done = false;
    Loader::Login([&done] { done = true; });
    ASSERT_TRUE(Pump([&done] { return done; }));
  }
  // Restarts the client: every engine object and static state goes, the storage stays.
  void Restart() {
    // The reset also takes the engine's clock and root folder, so both are put back before Start
    // uses them. The peer is a member of the fixture and keeps its counts, so request numbers
    // after a restart cover both runs.
    System::Statics::ResetAll();
    Engine::Time::SetClock(clock);
    Engine::Application::SetRoot(root);
    Start();
  }
  // Returns the asset's text, "<failed>" when the failure callback ran, or "<pending>" when
  // neither callback came before Pump gave up. A load that hangs therefore shows up as a wrong
  // text in the caller's comparison.
  std::string LoadText(const std::string& path) {
    std::string text = "<pending>";
    auto handle = Loader::LoadAsset<Engine::TextAsset>(
        path, [&text](Engine::TextAsset* asset) { text = asset->text(); }, [&text] { text = "<failed>"; });
    Pump([&text] { return text != "<pending>"; });
    return text;
  }
  // The request path is built from the hash in the manifest loaded now, as in
  // "Android/<hash>/mst.bundle". After a version change, fetches of the bundle under its former
  // hash are no longer counted. The result is 0 when no record has the identifier.
  int BundleRequests(const std::string& id) {
    int count = 0;
    for (const auto* record : Loader::GetAllABList())
      if (record->Identifier() == id) count += peer.RequestCount("server", "Android/" + record->Cachable().Hash + "/" + id + ".bundle");
    return count;
  }

  // Destroyed after TearDown has run, so it outlives the facade that sends it requests.
  CdnPeer peer;
  // `storage` receives what is downloaded and survives Restart; `builtIn` is written once in
  // SetUp.
  fs::path storage, builtIn;
  // Empty until Serve has run.
  std::string versionHash;
};

TEST_F(LoaderTest, FirstStartSetsUpFromThePackageThenLogsInAndDownloads) {
  Serve("v1", "const-v1");
  Start();
  // The built-in group is there before any login, with no request to the server.
  EXPECT_EQ(peer.TotalRequests(), 0);
  // The built-in group answers before any login, while the state is still None.
  EXPECT_EQ(LoadText("Boot/hello.txt"), "shipped");
  EXPECT_EQ(Loader::State(), Loader::LoginStatus::None);

  LoggedIn();
  EXPECT_EQ(Loader::State(), Loader::LoginStatus::Completed);
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  EXPECT_EQ(LoadText("ui/title.JSON"), "{\"title\":1}");  // lookups ignore letter case
  EXPECT_EQ(BundleRequests("mst"), 1);
  // Nothing was loaded from "base" directly. It came as a dependency of "mst", and "ui" then used
  // the same copy, hence one request and not two.
  EXPECT_EQ(BundleRequests("base"), 1);
  EXPECT_EQ(BundleRequests("ui"), 1);
  EXPECT_TRUE(StorageManager::HasCachedAsset("Mst/const.bytes"));
  EXPECT_FALSE(StorageManager::HasCachedAsset("Not/There.txt"));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(LoaderTest, SecondStartLoadsFromTheCacheWithoutDownloading) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  ASSERT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  // From here on the facade knows only what the storage kept.
  Restart();
  LoggedIn();
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  // Still the one request of the first run; a second download would make it 2.
  EXPECT_EQ(BundleRequests("mst"), 1);
  EXPECT_EQ(BundleRequests("base"), 1);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(LoaderTest, AVersionChangeBringsTheNewBundlesAndKeepsUnchangedOnes) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  ASSERT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  // The facade is still logged in to "v1" here. The new version is taken up by the login that
  // follows the logout.
  Serve("v2", "const-v2");
  bool out = false;
  Loader::Logout([&out] { out = true; });
  // The logout runs over several frames, so the state is read only after its callback.
  ASSERT_TRUE(Pump([&out] { return out; }));
  EXPECT_EQ(Loader::State(), Loader::LoginStatus::None);
  LoggedIn();
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v2");
  // "mst" has a new hash in "v2", so the fetch made for "v1" is not part of this count.
  EXPECT_EQ(BundleRequests("mst"), 1);   // the new version's file, once
  EXPECT_EQ(BundleRequests("base"), 1);  // same hash in both versions: not fetched again
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(LoaderTest, AFailedDownloadTakesTheErrorRouteAndLeavesNothingHalfWritten) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  // The fault is set on a path that contains the bundle's hash, and the hash is known only once
  // the login has loaded the manifest.
  for (const auto* record : Loader::GetAllABList())
    if (record->Identifier() == "mst")
      peer.SetFault("server", "Android/" + record->Cachable().Hash + "/mst.bundle", Fault::Truncate);
  EXPECT_EQ(LoadText("Mst/const.bytes"), "<failed>");
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);  // the pipeline's failure, as an error entry
  // The truncated file must not count as cached, or a later load would read it instead of fetching
  // the bundle again.
  EXPECT_FALSE(StorageManager::HasCachedAsset("Mst/const.bytes"));
  // The other bundles of the group are unharmed.
  peer.ClearFaults();
  EXPECT_EQ(LoadText("UI/Title.json"), "{\"title\":1}");
}

TEST_F(LoaderTest, AManifestLoadCanTakeItsVersionFromTheLoginInsteadOfTheVersionList) {
  Serve("v1", "const-v1");
  const auto group = TarskManifestConfig::Group("download", peer.Url("server"), "", storage, "prod", 1);
  // A copy of its own, which the callback below reads at each load, so emptying it later changes
  // what the next load sees.
  std::string loginHash = versionHash;
  Parvelin::Downloads::RuntimeManifestLoader loader(
      std::make_unique<Tarsk::TarskVersionLoader>(std::make_shared<Tarsk::TarskVersionPath>([&loginHash] { return loginHash; }),
                                                  "prod"),
      storage / "login-manifests");
  // The manifest loader is run here without the facade, so RunRoutine has to step its nested
  // routines and pump the frames.
  ASSERT_TRUE(RunRoutine(loader.LoadWait("Android", *group.Manifest.Entry, false)));
  EXPECT_FALSE(loader.Error().has_value());
  ASSERT_NE(loader.GetManifest(Tarsk::Downloads::TarskManifestNames::BundleManifest), nullptr);
  EXPECT_EQ(peer.RequestCount("server", Tarsk::Downloads::TarskManifestNames::VersionList), 0);
  // No hash at the login: the load ends with the reason and nothing is requested.
  loginHash.clear();
  // Taken before the second load, so the comparison shows that this load added no request of any
  // kind.
  const int requests = peer.TotalRequests();
  // RunRoutine returns true because the routine came to its end; whether the load succeeded is
  // told by Error alone.
  ASSERT_TRUE(RunRoutine(loader.LoadWait("Android", *group.Manifest.Entry, false)));
  EXPECT_TRUE(loader.Error().has_value());
  EXPECT_EQ(peer.TotalRequests(), requests);
}

// A game server's download group loads the manifest of the login's asset hash from the
// server configuration's content root, whatever the version list there names newest.
TEST_F(LoaderTest, AGameServersDownloadGroupLoadsTheVersionOfTheLoginsAssetHash) {
  // Named apart from the "server-v2" folder that Serve writes, so the two contents don't mix.
  const auto older = root / "server-old";
  const auto written = Sample("const-v1").Write(older, "prod");
  Publish(peer, older, written, "");  // served in every version
  Serve("v2", "const-v2");             // the newest of the version list
  std::string cdn = peer.Url("server");
  // Starts with the older hash from `written`, since Serve has already set `versionHash` to that
  // of "v2".
  std::string loginHash = written.VersionHash;
  // The callbacks read the local variables by reference, so a new value of `loginHash` takes
  // effect at the next login without building the configuration again.
  const Tarsk::Downloads::LoginContent login{[&cdn] { return cdn; }, [&loginHash] { return loginHash; },
                                             [] { return std::string("prod"); }};
  // The package's own download root is not read.
  Start(TarskManifestConfig::FromJson(
      R"({"download": {"root": "no-such-folder", "environment": "prod"}, "builtIn": {"root": "package", "environment": "prod"}})",
      root, storage, &login));
  EXPECT_EQ(LoadText("Boot/hello.txt"), "shipped");
  LoggedIn();
  // The text of "v1" although the peer's version list names "v2": the login's hash decides.
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  EXPECT_EQ(peer.RequestCount("server", Tarsk::Downloads::TarskManifestNames::VersionList), 0);
  // The manifest is asked for under the login's hash, and once only.
  EXPECT_EQ(peer.RequestCount("server", "Android/" + written.VersionHash + "/manifest.bundle"), 1);
  // The next login takes the hash the login holds then.
  loginHash = versionHash;
  bool out = false;
  Loader::Logout([&out] { out = true; });
  ASSERT_TRUE(Pump([&out] { return out; }));
  LoggedIn();
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v2");
  EXPECT_EQ(peer.RequestCount("server", Tarsk::Downloads::TarskManifestNames::VersionList), 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(LoaderTest, ClearingTheStorageForgetsEveryDownload) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  ASSERT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  ASSERT_TRUE(StorageManager::HasABFile("mst"));
  // Three bundles carry one of the labels: "ui", "mst" and "base". The load above cached "mst" and
  // its dependency "base", which leaves one.
  EXPECT_EQ(StorageManager::GetUncachedAssetBundleList({"ui", "master"}).size(), 1u);  // only "ui" is not cached yet
  // Without the sound player's release nothing is cleared.
  EXPECT_THROW(StorageManager::ClearDLFiles(nullptr), System::InvalidOperationException);
  // The refusal comes before any file is touched.
  EXPECT_TRUE(StorageManager::HasABFile("mst"));
  std::vector<std::string> released;
  // Both callbacks write to one list, so the list also shows the order in which they ran.
  StorageManager::SetSoundRelease([&released](const std::string& cueSheet) { released.push_back(cueSheet); },
                                  [&released] { released.push_back("<unused>"); });
  ASSERT_EQ(StorageManager::GetSoundList().size(), 1u);
  // The name is copied out before the clearing starts, so the later comparisons don't depend on
  // the record.
  const std::string cueSheet = StorageManager::GetSoundList()[0]->CueSheet();
  bool cleared = false;
  StorageManager::ClearDLFiles([&cleared] { cleared = true; });
  // Every cue sheet of the manifest leaves the player, one a frame, before the files go.
  EXPECT_EQ(released, std::vector<std::string>{cueSheet});
  // No frame has run yet: the first cue sheet is released inside the ClearDLFiles call itself,
  // while the files and the completion callback wait for later frames.
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(StorageManager::HasABFile("mst"));
  ASSERT_TRUE(Pump([&cleared] { return cleared; }));
  // The release of unused sounds follows the last cue sheet.
  EXPECT_EQ(released, (std::vector<std::string>{cueSheet, "<unused>"}));
  EXPECT_FALSE(StorageManager::HasABFile("mst"));
  // Now all three labelled bundles are missing, including the two that were cached before.
  EXPECT_EQ(StorageManager::GetUncachedAssetBundleList({"ui", "master"}).size(), 3u);
  // An empty label list selects nothing, not everything.
  EXPECT_TRUE(StorageManager::GetUncachedAssetBundleList({}).empty());
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v1");
  // The hash is unchanged, so the count is one fetch before the clearing and one after it.
  EXPECT_EQ(BundleRequests("mst"), 2);
}

TEST_F(LoaderTest, LoginsWhileOneRunsShareItAndLogoutDropsWaitingCallbacks) {
  Serve("v1", "const-v1");
  Start();
  std::vector<std::string> calls;
  Loader::Login([&calls] { calls.push_back("first"); });
  // Joins the login that is already running; the callbacks then come in the order of the calls.
  Loader::Login([&calls] { calls.push_back("second"); });
  EXPECT_EQ(Loader::State(), Loader::LoginStatus::Loading);
  ASSERT_TRUE(Pump([&calls] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  Loader::Login([&calls] { calls.push_back("at once"); });
  // No frame is pumped in between, so the callback must have run inside Login.
  EXPECT_EQ(calls.back(), "at once");

  bool out = false;
  Loader::Logout([&out] { out = true; });
  // This login is asked for while the logout is still under way, and the second logout takes it
  // back before it can finish.
  Loader::Login([&calls] { calls.push_back("dropped"); });
  Loader::Logout([] {});
  ASSERT_TRUE(Pump([&out] { return out; }));
  // Leaves time for a dropped callback to show itself; without these frames its absence would
  // prove nothing.
  Frames(30);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "dropped"), 0);
  // The login abandoned by the logout did not mark the facade logged in.
  EXPECT_EQ(Loader::State(), Loader::LoginStatus::None);
  // A dropped login must not block the next one, which has to start afresh and finish.
  bool again = false;
  Loader::Login([&again] { again = true; });
  EXPECT_EQ(Loader::State(), Loader::LoginStatus::Loading);
  ASSERT_TRUE(Pump([&again] { return again; }));
}

TEST_F(LoaderTest, EveryAssetKindLoadsThroughTheFacade) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  Engine::Texture2D* texture = nullptr;
  bool done = false;
  // Success and failure both set `done`, so the wait ends either way and the pointer tells which
  // it was.
  Loader::LoadAsset<Engine::Texture2D>("UI/Logo.png", [&](Engine::Texture2D* t) { texture = t, done = true; },
                                       [&] { done = true; });
  ASSERT_TRUE(Pump([&done] { return done; }));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(LoadText("UI/Title.json"), "{\"title\":1}");
  EXPECT_EQ(LoadText("Shared/base.txt"), "base");
  // An atlas from a bundle, built of the bundle's picture.
  Engine::SpriteAtlas* atlas = nullptr;
  // The flag is shared with the texture load and has to be cleared, or the next Pump would return
  // at once.
  done = false;
  // There is no failure callback here, so if the atlas didn't load, the wait would run to Pump's
  // time limit and fail there.
  Loader::TryLoadAsset<Engine::SpriteAtlas>("UI/Skin/skin.spriteatlas", [&](Engine::SpriteAtlas* a) { atlas = a, done = true; });
  ASSERT_TRUE(Pump([&done] { return done; }));
  ASSERT_NE(atlas, nullptr);
  ASSERT_NE(atlas->GetSprite("mark_1"), nullptr);
  // The rectangle given for "mark_1" in the sample's atlas text.
  EXPECT_EQ(atlas->GetSprite("mark_1")->rect(), Engine::Rect(0, 0, 2, 2));
  // A path no database holds comes from the content root.
  Content::WriteFileAtomic(root / "resources" / "Config" / "Local.json", Bytes("local"));
  EXPECT_EQ(LoadText("Config/Local.json"), "local");
  // Neither a bundle nor the content root has this path, so the failure callback runs.
  EXPECT_EQ(LoadText("Config/Missing.json"), "<failed>");
}

TEST_F(LoaderTest, AMissingAssetWithoutFailureCallbackWritesTheLoadError) {
  // No login is needed: the path is looked up with only the built-in group present.
  Start();
  int loaded = 0;
  Loader::LoadAsset<Engine::TextAsset>("Nowhere/none.txt", [&loaded](Engine::TextAsset*) { ++loaded; });
  Frames(5);
  // The success callback must not be used to report a missing asset, for instance by passing null.
  EXPECT_EQ(loaded, 0);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().type, Engine::LogType::Error);
  EXPECT_EQ(logs.back().message, "LoadAsset Error:Nowhere/none.txt");
}

// The title suppresses downloads while the service is closed: an asset whose bundle is not
// cached reaches the caller as missing, and nothing stops the pipeline or writes an error.
TEST_F(LoaderTest, WithDownloadsSuppressedAnAssetNotCachedIsMissingWithoutAnError) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  Loader::SetAssetDownloadSuppression(true);
  EXPECT_EQ(LoadText("Mst/const.bytes"), "<failed>");
  // The load was turned down before a request went out, not after a failed one.
  EXPECT_EQ(BundleRequests("mst"), 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
  Loader::SetAssetDownloadSuppression(false);
  // The earlier miss is not remembered: the same path loads as soon as suppression is lifted.
  EXPECT_EQ(LoadText("Mst/const.bytes"), "const-v1");
}

// While a live runs the pipeline's update stands still: loads wait, and go on once it clears.
TEST_F(LoaderTest, WhileTheUpdateIsStoppedLoadsWaitAndGoOnAfterwards) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  Loader::SetIsStopUpdate(true);
  std::string text = "<pending>";
  auto handle = Loader::LoadAsset<Engine::TextAsset>(
      "Mst/const.bytes", [&text](Engine::TextAsset* asset) { text = asset->text(); }, [&text] { text = "<failed>"; });
  // Plain frames instead of Pump, since nothing is expected to happen and there is no condition to
  // wait for.
  Frames(120);
  EXPECT_EQ(text, "<pending>");
  // The load is held back before its download, so the peer has seen nothing of it.
  EXPECT_EQ(BundleRequests("mst"), 0);
  Loader::SetIsStopUpdate(false);
  ASSERT_TRUE(Pump([&text] { return text != "<pending>"; }));
  EXPECT_EQ(text, "const-v1");
}

// Without the facade a scene load or a preload is handed an operation that has already ended
// failed, a new one each time.
TEST_F(LoaderTest, WithoutTheLoaderScenesAndPreloadsEndFailedAtOnce) {
  // Start is not called in this test. The check makes sure no facade is left from elsewhere, as
  // the rest would otherwise test another path.
  ASSERT_FALSE(Loader::Exists());
  // Each call is made twice so that the results can be compared: handing out one shared operation
  // would fail the checks for distinct pointers below.
  const Parvelin::Downloads::LoadProcessPtr ended[] = {Loader::LoadLevel("Assets/Scenes/Home.scene", Engine::LoadSceneMode::Single),
                                                       Loader::LoadLevel("Assets/Scenes/Home.scene", Engine::LoadSceneMode::Single),
                                                       Loader::PreLoad("Mst/const.bytes"), Loader::PreLoad("Mst/const.bytes")};
  for (const auto& op : ended) {
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->IsCompleted());
    EXPECT_TRUE(op->IsError());
    // A routine that waits on the operation goes on straight away instead of hanging.
    EXPECT_FALSE(op->MoveNext());
  }
  EXPECT_NE(ended[0], ended[1]);
  EXPECT_NE(ended[2], ended[3]);
  // Asking for a scene or a preload must not construct the facade as a side effect.
  EXPECT_FALSE(Loader::Exists());
}

TEST_F(LoaderTest, ALoadWhoseOwnerIsDestroyedCallsNothing) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  auto* owner = Engine::SceneObject::Create("owner");
  auto* component = owner->AddComponent<LoaderOwner>();
  // One counter serves both callbacks, so zero means that neither success nor failure was
  // reported.
  int calls = 0;
  Loader::LoadAsset<Engine::TextAsset>(component, "Mst/const.bytes", [&calls](Engine::TextAsset*) { ++calls; },
                                       [&calls] { ++calls; });
  // The owner goes before a single frame has run, while the load is still open.
  Engine::Object::DestroyImmediate(owner);
  Frames(60);
  EXPECT_EQ(calls, 0);
  // The abandoned load must also give back its hold on the bundle, or the bundle could never be
  // unloaded as unused.
  EXPECT_EQ(Loader::GetReference("Mst/const.bytes")->BundleData->RefCount(), 0);
}

TEST_F(LoaderTest, LabelledUnloadNeverUnloadsABundleInUse) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  // Brings "ui" and, as its dependency, "base" into memory. Both are still there after LoadText
  // has returned, which the checks below rely on.
  ASSERT_EQ(LoadText("UI/Title.json"), "{\"title\":1}");
  auto* base = Loader::GetReference("Shared/base.txt")->BundleData;
  auto* ui = Loader::GetReference("UI/Title.json")->BundleData;
  ASSERT_TRUE(base->IsOnMemory());
  ASSERT_TRUE(ui->IsOnMemory());
  // Keep "ui" (and so "base") in use through the eternal life cycle.
  auto kept = Loader::KeepMemoryEternal("UI/Title.json");
  ASSERT_TRUE(Pump([&kept] { return kept->IsEnded(); }));
  bool done = false;
  // Both bundles carry the label "ui", so both are candidates. "base" is protected only through
  // "ui", which depends on it.
  Loader::UnloadUnusedAssets("ui", [&done] { done = true; });
  ASSERT_TRUE(Pump([&done] { return done; }));
  EXPECT_TRUE(ui->IsOnMemory());
  EXPECT_TRUE(base->IsOnMemory());
  EXPECT_EQ(Loader::GetAllABList({"ui"}).size(), 2u);
  // An empty list gives no bundles, unlike the call without an argument that BundleRequests uses.
  EXPECT_TRUE(Loader::GetAllABList(std::vector<std::string>{}).empty());
}

TEST_F(LoaderTest, TheManifestCacheKnowsTheLoggedInVersion) {
  Serve("v1", "const-v1");
  Start();
  // Set-up alone does not fetch the download group's manifest; the login does.
  EXPECT_FALSE(Loader::CheckDownloadedManifestFile(versionHash));
  LoggedIn();
  EXPECT_TRUE(Loader::CheckDownloadedManifestFile(versionHash));
  // Has the length of a hash but names no stored manifest, while the next string isn't a hash at
  // all. Both give false and neither throws.
  EXPECT_FALSE(Loader::CheckDownloadedManifestFile(std::string(32, '1')));
  EXPECT_FALSE(Loader::CheckDownloadedManifestFile("not a hash"));
  Loader::ClearAllCachedManifest();
  EXPECT_FALSE(Loader::CheckDownloadedManifestFile(versionHash));
}

TEST_F(LoaderTest, SoundBanksAndMoviesDownloadThroughTheirManagers) {
  Serve("v1", "const-v1");
  Start();
  LoggedIn();
  ASSERT_EQ(Loader::GetAllSoundList().size(), 1u);
  ASSERT_EQ(Loader::GetAllMovieList().size(), 1u);
  const std::string cueSheet = Loader::GetAllSoundList()[0]->CueSheet();
  EXPECT_EQ(StorageManager::GetUncachedSoundList({"bgm"}).size(), 1u);
  // The bank is labelled "bgm" only, so asking by the movie's label finds no sound.
  EXPECT_TRUE(StorageManager::GetUncachedSoundList({"movie"}).empty());
  EXPECT_EQ(StorageManager::GetUncachedMovieList({"movie"}).size(), 1u);
  auto* owner = Engine::SceneObject::Create("owner")->AddComponent<LoaderOwner>();
  int completed = 0;
  auto soundHandle = Loader::PrepareSoundForPlaying(owner, cueSheet, [&completed] { ++completed; });
  auto movie = Loader::PrepareMovieForCaching("intro");
  ASSERT_NE(movie, nullptr);
  // The two report differently: the sound through its callback, the movie through the handle,
  // which is asked directly.
  ASSERT_TRUE(Pump([&] { return completed == 1 && movie->IsEnded(); }));
  EXPECT_TRUE(movie->IsCompleted());
  // The split bank was merged into its whole files.
  EXPECT_EQ(Loader::GetSplitFileSoundCacheList(), std::vector<std::string>{cueSheet});
  EXPECT_TRUE(StorageManager::GetUncachedSoundList({"bgm"}).empty());
  EXPECT_TRUE(StorageManager::GetUncachedMovieList({"movie"}).empty());
  // The media queries of the storage answer from the same managers.
  EXPECT_TRUE(StorageManager::HasPlayableSoundFile(cueSheet));
  EXPECT_FALSE(StorageManager::NeedsSoundCacheDownload(cueSheet));
  ASSERT_NE(StorageManager::FindSoundData(cueSheet), nullptr);
  // The storage must give the same path as the sound manager itself, so the two can't drift apart.
  EXPECT_EQ(StorageManager::GetLocation(*StorageManager::FindSoundData(cueSheet)).first->FullPath(),
            Loader::GameLoader()->SoundFiles()->GetFileLocation(cueSheet).first->FullPath());
  EXPECT_EQ(StorageManager::FindSoundData("nothing"), nullptr);
  // Caching what is cached completes through the handle's callback, bound or not.
  int cached = 0;
  // Two calls on files that are cached by now, the first without an owner and the second bound to
  // one. Both have to report completion.
  auto soundCache = Loader::PrepareSoundForCaching(cueSheet, [&cached] { ++cached; });
  auto movieCache = Loader::PrepareMovieForCaching(owner, "intro", [&cached] { ++cached; });
  ASSERT_TRUE(Pump([&cached] { return cached == 2; }));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(LoaderTest, TheErrorRouteWritesEveryMessageInOrder) {
  Start();
  Loader::ErrorDialog({Parvelin::Downloads::ParvelinResult::ClientError("first"),
                       Parvelin::Downloads::ParvelinResult::ClientError("second")});
  ASSERT_GE(logs.size(), 2u);
  // Counted from the end, because Start may have written entries of its own. The size check above
  // keeps the subtraction from going below zero.
  EXPECT_EQ(logs[logs.size() - 2].message, "first");
  EXPECT_EQ(logs.back().message, "second");
}

}  // namespace

namespace {

// The package the build ships, read with no server at all.
class OfflineBootTest : public ::Testing::EngineTest {
 protected:
  // The same order as in LoaderTest: statics first, then the engine.
  void TearDown() override {
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
};

TEST_F(OfflineBootTest, TheShippedPackageBootsAndLoadsWithoutAServer) {
  // The folder comes from a macro that the build has to define.
  ASSERT_TRUE(Tarsk::LoaderTesting::BootPackage(LUMEVA_PACKAGE));
  EXPECT_FALSE(Tarsk::Loader::GetAllABList().empty());
  // Every record must point to a local file; the identifier in the message names the one that
  // doesn't.
  for (const auto* record : Tarsk::Loader::GetAllABList()) EXPECT_TRUE(record->Url()->IsLocalFile()) << record->Identifier();
  for (const char* path : {"Mst/release_label.bytes", "Mst/const.bytes", "UI/Dialogs/TextDialog.json"}) {
    // Declared inside the loop, so the size of one asset can't pass for that of the next.
    std::size_t size = 0;
    bool done = false;
    Tarsk::Loader::LoadAsset(
        path, [&](Engine::TextAsset* asset) { size = asset->bytes().size(), done = true; }, [&done] { done = true; });
    ASSERT_TRUE(Tarsk::LoaderTesting::Pump([&done] { return done; })) << path;
    EXPECT_GT(size, 0u) << path;
    EXPECT_TRUE(Tarsk::StorageManager::HasCachedAsset(path)) << path;
  }
  // The live's sample skins come out of the package as built objects.
  Engine::SpriteAtlas* markers = nullptr;
  Engine::SpriteAtlas* lanes = nullptr;
  Engine::Material* line = nullptr;
  // A counter instead of a flag, as three loads run side by side. Failures count too, so the wait
  // ends at 3 in any case and a pointer left null shows which load failed.
  int done = 0;
  Tarsk::Loader::LoadAsset<Engine::SpriteAtlas>("BundleObjects/Live/LiveSkin/rhythm_icon_starlight.spriteatlas",
                                                [&](Engine::SpriteAtlas* a) { markers = a, ++done; }, [&done] { ++done; });
  Tarsk::Loader::LoadAsset<Engine::SpriteAtlas>("Tarsk/CommonScene/Atlas/LaneAtlases/lane_starlight/lane_starlight.spriteatlas",
                                                [&](Engine::SpriteAtlas* a) { lanes = a, ++done; }, [&done] { ++done; });
  Tarsk::Loader::LoadAsset<Engine::Material>("BundleObjects/Live/LiveSkin/NoteConnectLine_2_1.mat",
                                             [&](Engine::Material* m) { line = m, ++done; }, [&done] { ++done; });
  ASSERT_TRUE(Tarsk::LoaderTesting::Pump([&done] { return done == 3; }));
  ASSERT_NE(markers, nullptr);
  EXPECT_NE(markers->GetSprite("marker_base_1"), nullptr);
  ASSERT_NE(lanes, nullptr);
  EXPECT_NE(lanes->GetSprite("lane_stage"), nullptr);
  ASSERT_NE(line, nullptr);
  // A material without its texture would load as well, so the texture is checked on its own.
  EXPECT_NE(line->mainTexture(), nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

}  // namespace
