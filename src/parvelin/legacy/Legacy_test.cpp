/*
 * Runs the legacy bundle system from URI building up to the cluster asset, on bundles and
 * manifests built on the spot and put on a test peer. LegacyTransferTest writes the bundle files,
 * serves them and builds matching repositories; a test then starts a request and pumps frames
 * until a callback sets a captured local. The peer is shared by the whole process, so its files
 * and request counts carry over between tests: names or hash tags keep tests apart, and counts are
 * compared with a reading taken beforehand. Tests that depend on time pass the manager a clock of
 * their own, while the transfers themselves still need real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <thread>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/legacy/LegacyRepositoryCluster.h"
#include "parvelin/testing/CdnPeer.h"

namespace {

using namespace Mirq::Tov::LegacyAssetBundles;
using Parvelin::Bundles::AssetType;
using Parvelin::Bundles::Hash128;
namespace fs = std::filesystem;
using Form = ManifestObject::Form;

TEST(LegacyLocations, UrisFollowTheirDomainsAndPatterns) {
  auto server = std::make_shared<ServerDomain>("http://cdn.example/assets/");
  auto platform = std::make_shared<ToStringPlatformDomain>(server);
  const Hash128 hash{0x1234, 0x5678};
  // In a bundle pattern {0} is the identifier and {1} the hash, so "{1}/{0}" puts the hash folder
  // before the name. In a manifest pattern {0} is the hash, as a manifest has no identifier to
  // fill in.
  const BundleUri bundle{platform, BundleDirectory{"{1}/{0}"}};
  EXPECT_EQ(bundle.GetUri("Android", "ui_home", hash), "http://cdn.example/assets/Android/" + hash.ToString() + "/ui_home");
  const ManifestUri manifest{platform, ManifestDirectory{"manifest_{0}"}};
  EXPECT_EQ(manifest.GetUri("Android", hash), "http://cdn.example/assets/Android/manifest_" + hash.ToString());
  // Without a trailing "/" the last segment gives way.
  auto bare = std::make_shared<ToStringPlatformDomain>(std::make_shared<ServerDomain>("http://cdn.example/assets"));
  EXPECT_EQ(bare->GetUri("Android"), "http://cdn.example/Android/");
  // Streaming assets: an archive URI on Android, a file URI elsewhere; ToString gives the path.
  const StreamingAssetsDomain android("bundles/", "Android"), desktop("bundles/", "LinuxPlayer");
  const std::string dataPath = Engine::Application::dataPath().generic_string();
  EXPECT_EQ(android.uri(), "jar:file://" + dataPath + "!/assets/bundles/");
  EXPECT_EQ(desktop.uri(), "file://" + dataPath + "/StreamingAssets/bundles/");
  // Without a platform named, the running one.
  EXPECT_EQ(StreamingAssetsDomain("bundles/").uri(), android.uri());
  const ToStringPlatformDomain local(std::make_shared<StreamingAssetsDomain>(desktop));
  EXPECT_FALSE(local.ToString("LinuxPlayer").starts_with("file:")) << local.ToString("LinuxPlayer");
  // The URI assets' text forms: a path for file URIs, the URI's text otherwise.
  auto localPlatform = std::make_shared<ToStringPlatformDomain>(std::make_shared<StreamingAssetsDomain>(desktop));
  const std::string folder = localPlatform->ToString("LinuxPlayer");
  EXPECT_TRUE(folder.ends_with("bundles/LinuxPlayer/")) << folder;
  // ToString is given a platform but no identifier or hash, so the bundle and manifest forms stop
  // at the platform folder. The version pattern has no placeholder, and its file name is therefore
  // part of the text.
  EXPECT_EQ((BundleUri{localPlatform, BundleDirectory{"{1}/{0}"}}.ToString("LinuxPlayer")), folder);
  EXPECT_EQ((ManifestUri{localPlatform, ManifestDirectory{"manifest_{0}"}}.ToString("LinuxPlayer")), folder);
  EXPECT_EQ((VersionUri{localPlatform, VersionDirectory{"version.json"}}.ToString("LinuxPlayer")), folder + "version.json");
  EXPECT_EQ(bundle.ToString("Android"), "http://cdn.example/assets/Android/");
  EXPECT_EQ((VersionUri{platform, VersionDirectory{"version.json"}}.ToString("Android")), "http://cdn.example/assets/Android/version.json");
  // A placeholder beyond the pattern's values, and patterns that climb, are refused.
  EXPECT_THROW((BundleDirectory{"{2}"}.GetDirectory("a", hash)), System::FormatException);
  // With the identifier "a" this pattern gives "../a", which would leave the platform folder. The
  // refusal is an ArgumentException, where the placeholder without a value above gives a
  // FormatException.
  EXPECT_THROW((BundleUri{platform, BundleDirectory{"../{0}"}}.GetUri("Android", "a", hash)), System::ArgumentException);
}

TEST(LegacyLocations, RelativeReferencesMergeWithTheBasePath) {
  struct Case {
    const char* base;
    const char* relative;
    const char* expected;
  };
  const Case cases[] = {
      {"http://cdn.example", "Android/", "http://cdn.example/Android/"},  // a host and no path: below the root
      {"http://cdn.example/", "Android/", "http://cdn.example/Android/"},
      {"http://cdn.example:8080", "a/b", "http://cdn.example:8080/a/b"},
      {"http://cdn.example/assets", "Android/", "http://cdn.example/Android/"},  // the last segment gives way
      {"http://cdn.example/a/b/?v=3#top", "Android/", "http://cdn.example/a/b/Android/"},  // query and fragment drop
      {"http://cdn.example?v=3", "Android/", "http://cdn.example/Android/"},
      {"http://cdn.example#top", "Android/", "http://cdn.example/Android/"},
      {"http://cdn.example/a/index.html?x=/y/#z/w", "b", "http://cdn.example/a/b"},  // a "/" after "?" is no path
      {"file:///data/app/", "bundles/", "file:///data/app/bundles/"},
      {"jar:file:///data/app.apk!/assets/", "bundles/", "jar:file:///data/app.apk!/assets/bundles/"},
      {"http://cdn.example/a/", "https://other.example/b", "https://other.example/b"},  // a scheme stands as it is
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveUri(c.base, c.relative), c.expected) << c.base << " + " << c.relative;

  // A host-only server domain keeps its host on every URI below it.
  auto platform = std::make_shared<ToStringPlatformDomain>(std::make_shared<ServerDomain>("http://cdn.example"));
  EXPECT_EQ(platform->GetUri("Android"), "http://cdn.example/Android/");
  const Hash128 hash{0x1234, 0x5678};
  EXPECT_EQ((BundleUri{platform, BundleDirectory{"{1}/{0}"}}.GetUri("Android", "ui_home", hash)),
            "http://cdn.example/Android/" + hash.ToString() + "/ui_home");

  // Data and project domains: their directory below the data folder and the working directory;
  // a directory without a trailing "/" gives way to the platform folder, as a server URL does.
  // A domain's URI is worked out once.
  const std::string dataRoot = "file://" + Engine::Application::dataPath().generic_string() + "/";
  // The project root is the working directory of the test process, so it is read at run time; a
  // fixed path would tie the test to one way of starting it.
  const std::string projectRoot = "file://" + fs::current_path().generic_string() + "/";
  DataDomain data("bundles/");
  EXPECT_EQ(data.uri(), dataRoot + "bundles/");
  data.directory = "other/";
  EXPECT_EQ(data.uri(), dataRoot + "bundles/");
  EXPECT_EQ(DataDomain("bundles").uri(), dataRoot + "bundles");
  EXPECT_EQ(ToStringPlatformDomain(std::make_shared<DataDomain>("bundles")).GetUri("Android"), dataRoot + "Android/");
  EXPECT_EQ(ToStringPlatformDomain(std::make_shared<DataDomain>("bundles/")).GetUri("Android"), dataRoot + "bundles/Android/");
  EXPECT_EQ(ProjectDomain("cache/legacy/").uri(), projectRoot + "cache/legacy/");
  EXPECT_EQ(ToStringPlatformDomain(std::make_shared<ProjectDomain>("cache/")).ToString("LinuxPlayer"),
            fs::current_path().generic_string() + "/cache/LinuxPlayer/");
}

// One of two entries is removed before Start, so Start finds "b" still pending and must not
// finish. Removing "b" then finishes, and removing it a second time, with nothing left pending,
// must not run the callback again.
TEST(LegacySynchronizingObject, FinishesOnceWhenStartedAndNothingPends) {
  int finished = 0;
  SynchronizingObject sync([&] { ++finished; });
  sync.Add("a");
  sync.Add("b");
  sync.Remove("a");
  sync.Start();
  EXPECT_EQ(finished, 0);
  sync.Remove("b");
  sync.Remove("b");
  EXPECT_EQ(finished, 1);
}

// One manifest entry to serve. The id becomes the bundle's identifier, its name and the name of
// its one asset; the dependencies are ids too and need not exist, which the graph and collector
// tests rely on.
struct EntrySpec {
  std::string id;
  std::vector<std::string> dependencies;
};

// Base of the tests that need transfers. It adds to the engine fixture a cache folder, the shared
// peer, and helpers that come in pairs: what ServeRepository puts on the peer is laid out as the
// repositories from MakeRepository look for it.
class LegacyTransferTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    cache = (root / "cache").string();
    fs::create_directories(cache);
  }
  void TearDown() override {
    // The target frame rate is engine-wide, and the creation test changes it to 60 for one of its
    // cases. Setting it back here, also after a failed assertion, keeps it from reaching the next
    // test.
    Engine::Time::setTargetFrameRate(-1);
    ::Testing::EngineTest::TearDown();
  }
  // Gives the bytes of a bundle with a single text asset. The writer puts its output in a file, so
  // the bundle goes through the build folder and is read back from there.
  std::vector<std::uint8_t> BundleBytes(const std::string& name, const std::string& assetPath, std::vector<std::uint8_t> bytes) {
    const auto file = root / "build" / name;
    Parvelin::Bundles::AssetBundleWriter(name).Add(assetPath, AssetType::TextAsset, std::move(bytes)).Write(file);
    // Binary mode matters: a text stream may translate line ends on some platforms and so change
    // the bundle's bytes.
    std::ifstream in(file, std::ios::binary);
    // The default-constructed iterator stands for the end of the stream, so the vector takes the
    // whole file.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // A bundle with one text asset on the peer; its URL.
  std::string Serve(const std::string& name, const std::string& text = "hello") {
    // The name is also the last segment of the URL, which handlers use as their key. Two tests
    // serving the same name would replace each other's file on the shared peer and add to the same
    // request count.
    peer.Put("server", name, BundleBytes(name, "Assets/" + name + ".txt", {text.begin(), text.end()}));
    return peer.Url("server") + name;
  }
  // Pumps frames (the manager's frame step too, unless the engine drives it) until done.
  bool Pump(AssetBundleManager* manager, const std::function<bool()>& done) {
    // The limit turns a transfer that hangs into a false result instead of a run that does not
    // end. The condition is tested before each round, so one that already holds steps no frame.
    for (int i = 0; i < 3000 && !done(); ++i) {
      Engine::WebRequest::WaitForActivity(1);
      Parvelin::Background::WaitForActivity(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));  // real time for transfers
      Frames();
      // A manager must be stepped once per frame. For the one the engine's frames already drive,
      // callers pass null here, or it would be stepped twice in each round.
      if (manager != nullptr) manager->FrameStep();
    }
    // The condition is evaluated once more for the result, even when it has just ended the loop.
    // One with a side effect therefore runs an extra time: the stall test's clock gains another
    // 0.5 here.
    return done();
  }
  bool Pump(AssetBundleManager& manager, const std::function<bool()>& done) { return Pump(&manager, done); }
  static Parvelin::Testing::CdnPeer& SharedPeer() {
    // Built at the first call and kept until the process ends, so the tests share one peer with
    // whatever files, faults and counts earlier tests left on it.
    static Parvelin::Testing::CdnPeer shared(std::chrono::seconds(900));
    return shared;
  }
  // Hashes come from a text rather than from bundle content, so a test can work out a served
  // file's name by itself: entry "a" under the tag "deps" has HashOf("depsa").
  static Hash128 HashOf(const std::string& text) { return Hash128::Compute(text); }

  // The bundles of `entries` (a bundle per entry, its asset named after it) at
  // legacy/Android/<id>_<hash>.bundle and their manifest bundle, in `form`, at
  // legacy/Android/manifest_<hash>; the manifest's version.
  StoredVersion ServeRepository(const std::string& tag, const std::vector<EntrySpec>& entries, Form form) {
    // The manifest is put together once in its binary classes and converted afterwards if JSON is
    // asked for, so both forms carry the same entries in the same order.
    BinaryBundleSingleManifest manifest;
    for (const auto& e : entries) {
      BinaryBundleManifest m;
      m.m_identifier = m.m_name = e.id;
      // The hash depends on the tag and id alone. An id listed twice thus gets one hash and one
      // file name, and the second Put stores the same bundle again; only the two manifest entries
      // differ.
      m.m_hash = HashOf(tag + e.id).ToString();
      m.m_dependencies = e.dependencies;
      // This name has to match the "{0}_{1}" pattern and the ".bundle" extension in
      // MakeRepository. Changing one without the other makes the repositories ask for files the
      // peer does not have.
      const std::string file = e.id + "_" + m.m_hash + ".bundle";
      peer.Put("server", "legacy/Android/" + file, BundleBytes(file, e.id, {e.id.begin(), e.id.end()}));
      manifest.m_manifestCollection.push_back(std::move(m));
    }
    std::vector<std::uint8_t> bytes;
    if (form == Form::Binary) {
      bytes = manifest.Write();
    } else {
      JsonBundleSingleManifest json;
      for (const auto& m : manifest.m_manifestCollection) json.m_manifestCollection.emplace_back(m);
      const auto text = json.ToJson();
      bytes.assign(text.begin(), text.end());
    }
    // The form is part of the hashed text because the parameterised tests serve one tag in both
    // forms. With the tag alone, the second manifest would take the place of the first under the
    // same file name.
    const auto hash = HashOf(tag + (form == Form::Binary ? "binary" : "json"));
    const std::string file = "manifest_" + hash.ToString();
    peer.Put("server", "legacy/Android/" + file, BundleBytes(file, "Manifest", std::move(bytes)));
    // The version carries the manifest's hash, from which the "manifest_{0}" pattern in
    // MakeRepository leads back to the file just served.
    return StoredVersion(hash.ToString(), 0, 0);
  }
  std::shared_ptr<const PlatformDomain> Platform() {
    // The trailing "/" is needed: without it "legacy" would count as the last segment and give way
    // to the platform folder, leaving "Android/" directly below the server.
    return std::make_shared<ToStringPlatformDomain>(std::make_shared<ServerDomain>(peer.Url("server") + "legacy/"));
  }
  // Builds a repository that reads what ServeRepository serves. `every` is the number of entries
  // between possible pauses while bundle objects are created or collected; the default of 0 does
  // the work without pausing.
  std::shared_ptr<Repository> MakeRepository(const std::string& identifier, Form form, int every = 0) {
    const ManifestUri manifestUri{Platform(), ManifestDirectory{"manifest_{0}"}};
    std::shared_ptr<const ManifestObjectInstantiator> manifests;
    if (form == Form::Binary) manifests = std::make_shared<BinaryManifestObjectInstantiator>(manifestUri, "");
    else manifests = std::make_shared<JsonManifestObjectInstantiator>(manifestUri, "");
    return std::make_shared<Repository>(
        identifier, manifests, std::make_shared<BundleObjectInstantiator>(BundleUri{Platform(), BundleDirectory{"{0}_{1}"}}, ".bundle"),
        every);
  }
  // Loads the repository; true once it is ready.
  bool LoadRepository(AssetBundleManager& manager, Repository& repository, const Version& version, std::string* error = nullptr) {
    bool ready = false;
    std::string failure;
    repository.LoadAsync("Android", version, [&](Repository&) { ready = true; }, [&](const std::string& e) { failure = e; });
    // Either callback ends the wait, so a failed load does not use up the frame limit. A false
    // result with an empty error text means that neither callback reported anything in time.
    Pump(manager, [&] { return ready || !failure.empty(); });
    // Written on success too, as an empty text. A caller can therefore keep using one string, and
    // an error from an earlier load does not linger in it.
    if (error != nullptr) *error = failure;
    return ready;
  }

  Parvelin::Testing::CdnPeer& peer = SharedPeer();
  std::string cache;
  // The time for tests that hand the manager a clock reading this field. It moves only when a test
  // changes it, and it starts at 0 in each test, since gtest builds a new fixture object for each.
  double now = 0.0;
};

TEST_F(LegacyTransferTest, RequestsOfOneFileShareAHandlerAndTheBundleUnloadsWhenReleased) {
  AssetBundleManager manager(2, 2, {10}, 5);
  const auto url = Serve("legacy_a");
  const int before = peer.RequestCount("server", "legacy_a");  // the peer outlives the test
  int successes = 0;
  // The manager lists its requests by weak pointer only, so the caller has to keep them. A request
  // dropped here would be gone before it could complete.
  std::vector<BundleRequestPtr> requests;
  for (int i = 0; i < 3; ++i)
    requests.push_back(manager.Load(cache, "a", url, Hash128{1, 1}, 0, [&](AssetBundleHandler&) { ++successes; }, nullptr));
  // The handler is made or found during the Load call itself. The three URLs end in the same
  // segment, so this holds before a single frame has run.
  EXPECT_EQ(manager.HandlerCount(), 1u);
  ASSERT_TRUE(Pump(manager, [&] { return successes == 3; }));
  EXPECT_EQ(peer.RequestCount("server", "legacy_a") - before, 1);
  ASSERT_NE(requests[0]->assetCollection(), nullptr);
  ASSERT_EQ(requests[0]->assetCollection()->size(), 1u);
  // The id is taken while the asset is alive. After the unload the object pointer must not be
  // touched, but the id can still be looked up.
  const auto assetId = requests[0]->assetCollection()->front()->WeakId();
  for (auto& r : requests) r->Dispose();
  // Disposing the requests only lets go of the handler. It is this frame step that removes a
  // handler nobody holds, and the bundle and its assets go with it.
  manager.FrameStep();
  EXPECT_EQ(manager.HandlerCount(), 0u);
  EXPECT_FALSE(Engine::ObjectDB::IsAlive(assetId));
}

TEST_F(LegacyTransferTest, AFailureHoldsBackOtherCompletionsUntilItIsDisposed) {
  AssetBundleManager manager(2, 2, {10, 10}, 5);
  const auto good = Serve("legacy_good");
  peer.SetFault("server", "legacy_missing", Parvelin::Testing::Fault::NotFound);
  const int missingBefore = peer.RequestCount("server", "legacy_missing");
  const int goodBefore = peer.RequestCount("server", "legacy_good");
  LegacyErrorPtr failure;
  bool goodDone = false;
  // The request is kept in a variable because the block lasts for as long as the reported failure
  // is not disposed; the test needs to choose that moment itself.
  auto bad = manager.Download(cache, "missing", peer.Url("server") + "legacy_missing", Hash128{2, 2}, 0, nullptr,
                              [&](const LegacyErrorPtr& e) { failure = e; });
  ASSERT_TRUE(Pump(manager, [&] { return failure != nullptr; }));
  EXPECT_TRUE(failure->ToString().starts_with("404:missing:")) << failure->ToString();
  EXPECT_EQ(peer.RequestCount("server", "legacy_missing") - missingBefore, 2);  // one attempt per time-out
  auto other = manager.Download(cache, "good", good, Hash128{3, 3}, 0, [&](AssetBundleHandler&) { goodDone = true; }, nullptr);
  // Waits until the good bundle's download has begun and ended, so that a missing completion can
  // only come from the block and not from a slow transfer. The count is needed beside
  // IsDownloading, which is also false before the download starts.
  Pump(manager, [&] { return peer.RequestCount("server", "legacy_good") == goodBefore + 1 && !manager.IsDownloading("legacy_good"); });
  for (int i = 0; i < 20; ++i) manager.FrameStep();
  EXPECT_FALSE(goodDone);
  bad->Dispose();
  // One step is enough, since the download has long finished and only its completion was held
  // back.
  manager.FrameStep();
  EXPECT_TRUE(goodDone);
}

TEST_F(LegacyTransferTest, AStalledAttemptIsAbortedAfterTheStallInterval) {
  // The stall detector runs on the test's clock while the attempt's time-out of 30 is far longer
  // in real time, so the detector is the one to end the attempt. With one entry in the list there
  // is no second try, and the abort becomes the request's failure.
  AssetBundleManager manager(1, 1, {30}, 2, [this] { return now; });
  Serve("legacy_stall");
  peer.SetFault("server", "legacy_stall", Parvelin::Testing::Fault::Stall, 1);
  LegacyErrorPtr failure;
  auto request = manager.Download(cache, "stall", peer.Url("server") + "legacy_stall", Hash128{4, 4}, 0, nullptr,
                                  [&](const LegacyErrorPtr& e) { failure = e; });
  ASSERT_TRUE(Pump(manager, [&] {
    // Each evaluation stands for half a second, so the interval of 2 takes at least four of them:
    // 4 x 0.5 = 2.0.
    now += 0.5;
    return failure != nullptr;
  }));
  EXPECT_STREQ(failure->TypeName(), "ForceTimeoutException");
  EXPECT_GE(now, 2.0);
}

TEST_F(LegacyTransferTest, AnAttemptsTimeOutBoundsItsWholeTransfer) {
  // The stall detector never fires (its clock stands still); the attempt's one-second time-out
  // ends the stalled transfer as the web request's own time-out.
  AssetBundleManager manager(1, 1, {1}, 60, [] { return 0.0; });
  Serve("legacy_slow");
  peer.SetFault("server", "legacy_slow", Parvelin::Testing::Fault::Stall, 1);
  LegacyErrorPtr failure;
  auto request = manager.Download(cache, "slow", peer.Url("server") + "legacy_slow", Hash128{5, 5}, 0, nullptr,
                                  [&](const LegacyErrorPtr& e) { failure = e; });
  ASSERT_TRUE(Pump(manager, [&] { return failure != nullptr; }));
  // The type tells which limit ended the transfer. The stall detector reports a
  // ForceTimeoutException, as in the test before, while the web request's own time-out counts as a
  // network error.
  EXPECT_STREQ(failure->TypeName(), "NetworkErrorException");
  EXPECT_NE(failure->ToString().find("Request timeout"), std::string::npos) << failure->ToString();
}

TEST_F(LegacyTransferTest, BundlesBeyondThePipelinesWidthWaitTheirTurnAndAllArrive) {
  AssetBundleManager manager(1, 1, {10}, 5);
  std::vector<std::string> urls;
  for (const char* name : {"legacy_q1", "legacy_q2", "legacy_q3"}) urls.push_back(Serve(name));
  int successes = 0;
  std::size_t mostAtOnce = 0;
  std::vector<BundleRequestPtr> requests;
  // Different last segments give each bundle a handler of its own. With one shared key there would
  // be a single download and nothing would have to queue.
  for (std::size_t i = 0; i < urls.size(); ++i)
    requests.push_back(manager.Load(cache, "q" + std::to_string(i), urls[i], Hash128{6, i + 1}, 0,
                                    [&](AssetBundleHandler&) { ++successes; }, nullptr));
  // The condition doubles as a probe: it runs between frames, counts the downloads under way and
  // keeps the highest count. The final value must be exactly 1, so 2 breaks the width, and 0 would
  // mean that no download was ever observed.
  ASSERT_TRUE(Pump(manager, [&] {
    std::size_t atOnce = 0;
    for (const char* key : {"legacy_q1", "legacy_q2", "legacy_q3"}) atOnce += manager.IsDownloading(key) ? 1 : 0;
    mostAtOnce = std::max(mostAtOnce, atOnce);
    return successes == 3;
  }));
  EXPECT_EQ(mostAtOnce, 1u) << "one download at a time in a pipeline of one";
  for (auto& r : requests) ASSERT_NE(r->assetCollection(), nullptr);
  for (auto& r : requests) r->Dispose();
}

// ---- repositories, in both manifest forms ----

class LegacyRepositoryTest : public LegacyTransferTest, public ::testing::WithParamInterface<Form> {};

TEST_P(LegacyRepositoryTest, LoadsItsManifestAndBundlesAfterTheirDependencies) {
  AssetBundleManager manager(2, 2, {10}, 5);
  // "a" needs "b" and "c", and "c" needs "b" as well, so "b" is reached by two paths. Loading "a"
  // must still succeed once and release everything again at the end.
  const auto version = ServeRepository("deps", {{"a", {"b", "c"}}, {"b", {}}, {"c", {"b"}}}, GetParam());
  auto repository = MakeRepository("legacy_repo", GetParam());
  repository->Initialize(manager);
  std::string error;
  ASSERT_TRUE(LoadRepository(manager, *repository, version, &error)) << error;
  EXPECT_TRUE(repository->IsResolvedManifest());
  EXPECT_EQ(repository->GetIdentiferCollection(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ((*repository)["a"]->url(), Platform()->GetUri("Android") + "a_" + HashOf("depsa").ToString() + ".bundle");

  std::vector<std::string> order;
  auto request = (*repository)["a"]->LoadAsync(
      [&](BundleObject& b) {
        order.push_back(b.identifier());
        // Checked inside the callback because the order is the point: when "a" reports success,
        // both dependencies must already have their assets. Checking after the pump would not show
        // which came first.
        EXPECT_NE((*repository)["b"]->objectCollection(), nullptr);
        EXPECT_NE((*repository)["c"]->objectCollection(), nullptr);
      },
      [&](const LegacyErrorPtr& e) { error = e->ToString(); }, true);
  EXPECT_EQ(request->own(), nullptr);  // the own load waits for both dependencies
  ASSERT_TRUE(Pump(manager, [&] { return !order.empty() || !error.empty(); }));
  ASSERT_TRUE(error.empty()) << error;
  // The dependencies are loaded on behalf of "a" and do not report through its callback, so one
  // name is expected and not three.
  EXPECT_EQ(order, std::vector<std::string>{"a"});
  EXPECT_TRUE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  const auto& a = *(*repository)["a"];
  ASSERT_NE(a["a"], nullptr);  // the asset by name
  EXPECT_EQ(a["none"], nullptr);
  EXPECT_TRUE(a.isVersionCached());
  EXPECT_EQ(a.referenceCount(), 1u);
  // Disposing the outer request also releases the holds it took on the dependencies, which is why
  // the count of "b" is checked along with that of "a".
  request->Dispose();
  EXPECT_EQ(a.referenceCount(), 0u);
  EXPECT_EQ((*repository)["b"]->referenceCount(), 0u);

  repository->Clear();
  EXPECT_FALSE(repository->IsResolvedManifest());
  EXPECT_TRUE(repository->GetIdentiferCollection().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, LegacyRepositoryTest, ::testing::Values(Form::Binary, Form::Json),
                         [](const ::testing::TestParamInfo<Form>& info) { return info.param == Form::Binary ? "Binary" : "Json"; });

TEST_F(LegacyTransferTest, AManifestThatDoesNotReadFailsTheLoadAndLeavesTheRepositoryEmpty) {
  AssetBundleManager manager(2, 2, {10}, 5);
  // A JSON manifest read by a binary repository, and a manifest naming an unsafe bundle.
  const auto version = ServeRepository("wrong-form", {{"a", {}}}, Form::Json);
  auto binary = MakeRepository("legacy_wrong", Form::Binary);
  binary->Initialize(manager);
  std::string error;
  EXPECT_FALSE(LoadRepository(manager, *binary, version, &error));
  EXPECT_NE(error.find("Legacy manifest"), std::string::npos) << error;
  EXPECT_TRUE(binary->GetIdentiferCollection().empty());

  // The identifier ".." still makes a plain file name, ".._<hash>.bundle", so the bundle can be
  // built and served. The refusal comes from reading the manifest entry.
  const auto unsafe = ServeRepository("unsafe", {{"..", {}}}, Form::Json);
  auto json = MakeRepository("legacy_unsafe", Form::Json);
  json->Initialize(manager);
  EXPECT_FALSE(LoadRepository(manager, *json, unsafe, &error));
  EXPECT_NE(error.find("unsafe"), std::string::npos) << error;

  // A manifest bundle the server does not have.
  auto missing = MakeRepository("legacy_missing", Form::Json);
  missing->Initialize(manager);
  EXPECT_FALSE(LoadRepository(manager, *missing, StoredVersion(HashOf("nothing").ToString(), 0, 0), &error));
  EXPECT_TRUE(error.starts_with("404:Manifest:")) << error;
}

TEST_F(LegacyTransferTest, ALaterEntryOfOneIdentifierReplacesTheEarlierOne) {
  AssetBundleManager manager(2, 2, {10}, 5);
  // Both entries called "a" point to the same file, so the dependencies are what shows which of
  // them was kept: none for the first, "b" for the second.
  const auto version = ServeRepository("twice", {{"a", {}}, {"a", {"b"}}, {"b", {}}}, Form::Binary);
  auto repository = MakeRepository("legacy_twice", Form::Binary);
  repository->Initialize(manager);
  ASSERT_TRUE(LoadRepository(manager, *repository, version));
  EXPECT_EQ(repository->GetIdentiferCollection(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ((*repository)["a"]->dependencies(), std::vector<std::string>{"b"});
}

TEST_F(LegacyTransferTest, AMissingDependencyOrACycleIsRefusedBeforeAnythingStarts) {
  AssetBundleManager manager(2, 2, {10}, 5);
  const auto version =
      ServeRepository("graph", {{"lost", {"b", "gone"}}, {"b", {}}, {"x", {"y"}}, {"y", {"z"}}, {"z", {"x"}}, {"self", {"self"}}},
                      Form::Binary);
  auto repository = MakeRepository("legacy_graph", Form::Binary);
  repository->Initialize(manager);
  ASSERT_TRUE(LoadRepository(manager, *repository, version));
  // Read after the repository has loaded, so a handler left from the manifest is part of the
  // baseline and the later comparison sees only what the refused calls add.
  const auto handlers = manager.HandlerCount();
  EXPECT_THROW((*repository)["lost"]->DownloadAsync(nullptr, nullptr, true), System::KeyNotFoundException);
  EXPECT_THROW((*repository)["x"]->LoadAsync(nullptr, nullptr, true), System::InvalidOperationException);
  EXPECT_THROW((*repository)["self"]->DownloadAsync(nullptr, nullptr, true), System::InvalidOperationException);
  // "lost" lists the existing "b" before the missing "gone". A call that took its holds while
  // walking the list would leave "b" with a count of 1, so zero everywhere shows that the whole
  // graph is checked first.
  for (const auto& id : repository->GetIdentiferCollection()) EXPECT_EQ((*repository)[id]->referenceCount(), 0u) << id;
  EXPECT_EQ(manager.HandlerCount(), handlers);
  // Without dependencies the bundle itself still loads.
  bool done = false;
  // "x" is part of the cycle x, y, z, but with the last argument false its dependencies are not
  // followed and the cycle does not matter.
  auto request = (*repository)["x"]->LoadAsync([&](BundleObject&) { done = true; }, nullptr, false);
  EXPECT_TRUE(Pump(manager, [&] { return done; }));
}

TEST_F(LegacyTransferTest, CreationPausesAtEveryNthEntryOnceAFrameIsSpent) {
  const std::vector<EntrySpec> entries{{"e0", {}}, {"e1", {}}, {"e2", {}}, {"e3", {}}, {"e4", {}}};
  const auto version = ServeRepository("many", entries, Form::Json);
  // `pauses` is the number of extra frame steps the creation of five entries needs. With every = 2
  // it pauses after the second and fourth entry, which makes 2; with every = 1 it pauses after
  // each one, the last included, which makes 5; with 0 it does not pause.
  struct Case {
    int every;
    int targetFrameRate;
    int pauses;
  };
  // The fixed clock never advances: only a negative budget (the platform default) pauses.
  for (const Case c : {Case{0, -1, 0}, Case{2, -1, 2}, Case{1, -1, 5}, Case{1, 60, 0}}) {
    SCOPED_TRACE("every " + std::to_string(c.every) + " at " + std::to_string(c.targetFrameRate));
    Engine::Time::setTargetFrameRate(c.targetFrameRate);
    AssetBundleManager manager(2, 2, {10}, 5, [] { return 0.0; });
    auto repository = MakeRepository("legacy_many", Form::Json, c.every);
    repository->Initialize(manager);
    bool ready = false;
    repository->LoadAsync("Android", version, [&](Repository&) { ready = true; }, nullptr);
    // The first identifiers appear once the manifest has been read, so the steps counted below
    // belong to the creation and not to the transfer. Without pauses the creation is already
    // complete at this point and the loop does not run.
    ASSERT_TRUE(Pump(manager, [&] { return !repository->GetIdentiferCollection().empty(); }));
    int steps = 0;
    // The limit of 10 lies above the largest expected count of 5, so a creation that does not end
    // shows up as a failed check and not as an endless loop.
    while (!ready && steps < 10) {
      manager.FrameStep();
      ++steps;
    }
    EXPECT_TRUE(ready);
    EXPECT_EQ(steps, c.pauses);
    EXPECT_EQ(repository->GetIdentiferCollection().size(), entries.size());
  }
  // Clearing during the creation ends it without a callback.
  Engine::Time::setTargetFrameRate(-1);
  AssetBundleManager manager(2, 2, {10}, 5, [] { return 0.0; });
  auto repository = MakeRepository("legacy_many", Form::Json, 1);
  repository->Initialize(manager);
  bool called = false;
  repository->LoadAsync("Android", version, [&](Repository&) { called = true; }, [&](const std::string&) { called = true; });
  ASSERT_TRUE(Pump(manager, [&] { return !repository->GetIdentiferCollection().empty(); }));
  // With a pause after each entry the creation is still under way here. Neither callback may
  // follow, and the manager's routine list must become empty, or the routine would go on working
  // for a cleared repository.
  repository->Clear();
  for (int i = 0; i < 10; ++i) manager.FrameStep();
  EXPECT_FALSE(called);
  EXPECT_EQ(manager.RoutineCount(), 0u);
}

// ---- the collector ----

struct CollectCase {
  // One collector run. A null `match` accepts every bundle object, `recursive` adds the
  // dependencies of those accepted, and `expected` lists the identifiers in the order they must
  // arrive.
  const char* name;
  bool recursive;
  std::function<bool(const BundleObject&)> match;
  std::vector<std::string> expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CollectCase& c, std::ostream* os) { *os << c.name; }

class LegacyCollectorTest : public LegacyTransferTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(LegacyCollectorTest, CollectsEachBundleObjectOnceInOrder) {
  // Map order: a, b, c, d, e, lost; a -> d -> e -> d (a cycle), c -> gone (missing).
  const auto version = ServeRepository(
      "collect", {{"a", {"d"}}, {"b", {}}, {"c", {"gone"}}, {"d", {"e"}}, {"e", {"d"}}, {"lost", {}}}, Form::Json);
  // The result must not depend on how the work is split: in one go, with a pause at each entry, or
  // with pauses that fall in the middle of the six entries.
  for (const int every : {0, 1, 3}) {
    SCOPED_TRACE("every " + std::to_string(every));
    AssetBundleManager manager(2, 2, {10}, 5, [] { return 0.0; });
    auto repository = MakeRepository("legacy_collect", Form::Json, every);
    repository->Initialize(manager);
    ASSERT_TRUE(LoadRepository(manager, *repository, version));
    std::vector<std::string> collected;
    int calls = 0;
    repository->CollectBundleObject(
        [&](std::vector<std::shared_ptr<BundleObject>> list) {
          ++calls;
          for (const auto& b : list) collected.push_back(b->identifier());
        },
        GetParam().match, GetParam().recursive);
    if (every == 1) {
      EXPECT_EQ(calls, 0);  // spread over frames
    }
    // Steps frames only while the callback is outstanding. For a collection that finished inside
    // the call the loop does nothing, and the count of 1 below holds for both ways, an empty
    // result included.
    for (int i = 0; i < 20 && calls == 0; ++i) manager.FrameStep();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(collected, GetParam().expected);
  }
}

// In the recursive case "a" is taken and brings "d", which brings "e"; "e" leads back to "d",
// which is already in the list. "b" is refused by the match, "c" is taken while its missing
// dependency is skipped, and "lost" comes last: a, d, e, c, lost. In the last case only "b" and
// "lost" have no dependencies.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyCollectorTest,
    ::testing::Values(CollectCase{"All", false, nullptr, {"a", "b", "c", "d", "e", "lost"}},
                      CollectCase{"Nothing", true, [](const BundleObject&) { return false; }, {}},
                      CollectCase{"RecursiveDependenciesFollow", true, [](const BundleObject& b) { return b.identifier() != "b"; },
                                  {"a", "d", "e", "c", "lost"}},
                      CollectCase{"Matched", false, [](const BundleObject& b) { return b.dependencies().empty(); }, {"b", "lost"}}),
    [](const ::testing::TestParamInfo<CollectCase>& info) { return std::string(info.param.name); });

TEST_F(LegacyTransferTest, RecursiveCollectionPutsADependencyRightAfterItsFirstDependent) {
  const auto version = ServeRepository("collect-order", {{"a", {"z"}}, {"m", {}}, {"z", {}}}, Form::Binary);
  AssetBundleManager manager(2, 2, {10}, 5);
  auto repository = MakeRepository("legacy_order", Form::Binary);
  repository->Initialize(manager);
  ASSERT_TRUE(LoadRepository(manager, *repository, version));
  std::vector<std::string> ids;
  repository->CollectBundleObject([&](auto list) { for (const auto& b : list) ids.push_back(b->identifier()); }, nullptr, true);
  // Plain map order would be a, m, z. "z" moves ahead of "m" because it is collected together with
  // "a", and it is not listed again when its own turn comes.
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "z", "m"}));
  EXPECT_THROW(repository->CollectBundleObject(nullptr, nullptr, false), System::ArgumentNullException);
}

// ---- the cluster ----

TEST_F(LegacyTransferTest, ClusterLookupsPreferLaterRepositoriesAndMonitorsCountEachBundleOnce) {
  AssetBundleManager manager(2, 2, {10}, 5);
  const auto version = ServeRepository("cluster", {{"a", {"b"}}, {"b", {}}}, Form::Binary);
  RepositoryCluster cluster(2, 2, {10}, 5, {MakeRepository("legacy_one", Form::Binary), MakeRepository("legacy_two", Form::Binary)});
  cluster.Initialize(manager);
  int loaded = 0;
  for (std::size_t i = 0; i < cluster.Count(); ++i)
    cluster.LoadAsync(i, "Android", version, [&](Repository&) { ++loaded; }, nullptr);
  ASSERT_TRUE(Pump(manager, [&] { return loaded == 2; }));
  // Both repositories load the same version and so both know "a". The lookup must give the object
  // of the one with the higher index, which the next check confirms by telling the two objects
  // apart.
  EXPECT_EQ(cluster["a"], cluster.GetRepository(1)["a"]);
  EXPECT_NE(cluster["a"], cluster.GetRepository(0)["a"]);
  EXPECT_EQ(cluster["none"], nullptr);

  std::vector<std::array<int, 4>> reports;
  auto monitor = std::make_shared<ProgressMonitor>(
      [&](int d, int l, int dr, int lr) { reports.push_back({d, l, dr, lr}); }, nullptr, nullptr);
  // Attached before the downloads are requested, because a request picks up the attached monitors
  // when its callbacks are registered.
  cluster.AttachProgressMonitor(monitor);
  int done = 0;
  std::vector<BundleObjectRequestPtr> requests;
  // Three requests for one bundle must count as one in the monitor. The third number of the
  // reports therefore stays at 1, and the first goes from 0 to 1 when the download is complete.
  for (int i = 0; i < 3; ++i) requests.push_back(cluster["b"]->DownloadAsync([&](BundleObject&) { ++done; }, nullptr, false));
  ASSERT_TRUE(Pump(manager, [&] { return done == 3; }));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(reports.back(), (std::array<int, 4>{1, 0, 1, 0}));
  EXPECT_EQ(monitor->downloadCount(), 1);
  for (auto& r : requests) r->Dispose();
  cluster.DetachProgressMonitor(monitor);

  std::vector<std::string> collected;
  cluster.CollectBundleObject(0, [&](auto list) { for (const auto& b : list) collected.push_back(b->identifier()); }, nullptr, false);
  // An index beyond the two repositories is passed over without a callback or an exception.
  // CleanCache(2) below likewise answers false, whereas GetRepository(2) throws.
  cluster.CollectBundleObject(5, [&](auto) { FAIL() << "no repository 5"; }, nullptr, false);
  EXPECT_EQ(collected, (std::vector<std::string>{"a", "b"}));

  EXPECT_TRUE(cluster.CleanCache());
  EXPECT_FALSE(cluster.CleanCache(2));
  EXPECT_THROW(cluster.GetRepository(2), System::ArgumentOutOfRangeException);
  cluster.Clear();
  EXPECT_FALSE(cluster.IsResolvedManifest(0));
  // A cluster without repositories has nothing that could fail to be cleaned, so the answer is
  // true.
  EXPECT_TRUE(RepositoryCluster(1, 1, {}, 0, {}).CleanCache());
}

TEST_F(LegacyTransferTest, TheResourcesClusterDrivesItsRepositoriesFromTheEngineFrame) {
  EXPECT_THROW(RepositoryCluster::instance(), System::FileNotFoundException);
  const auto version = ServeRepository("resources", {{"a", {}}}, Form::Binary);
  const std::string uri = R"({"m_platformDomain": {"type": "ToStringPlatformDomain", "domain": {"type": "ServerDomain", "url": ")" +
                          peer.Url("server") + R"(legacy/"}}, "m_directory": {"format": "FORMAT"}})";
  // Fills the one varying part of the URI text, so the manifest and bundle URIs share the rest. In
  // the replacement text of regex_replace only "$" is special, so the braces go in as they are.
  auto withFormat = [&](const std::string& format) { return std::regex_replace(uri, std::regex("FORMAT"), format); };
  const std::string asset = R"({"bundleDownloadPipelineSize": 2, "bundleLoadPipelineSize": 2, "timeoutCollection": [10],
    "forceTimeoutInterval": 5, "repositoryCollection": [{"identifier": "legacy_resources", "numberOfBundlesToProgress": 4,
    "manifestObjectInstantiator": {"type": "BinaryManifestObjectInstantiator", "extenstion": "", "manifestUri": )" +
                            withFormat("manifest_{0}") + R"(}, "bundleObjectInstantiator": {"extension": ".bundle", "bundleUri": )" +
                            withFormat("{0}_{1}") + "}}]}";
  fs::create_directories(Engine::Application::resourcesPath());
  // The stream is a temporary that is destroyed at the end of this statement. The file is thus
  // written out and closed before instance() reads it.
  std::ofstream(Engine::Application::resourcesPath() / "RepositoryCluster.json") << asset;

  auto& cluster = RepositoryCluster::instance();
  EXPECT_EQ(&cluster, &RepositoryCluster::instance());
  ASSERT_EQ(cluster.Count(), 1u);
  EXPECT_EQ(&cluster.assetBundleManager(), AssetBundleManager::instance());
  EXPECT_EQ(cluster.GetRepository(0).cache(), (Engine::Application::persistentDataPath() / "legacy_resources").string());
  // A second manager request keeps the first manager's sizes.
  EXPECT_EQ(&AssetBundleManager::Instantiate(9, 9, {}, 0), AssetBundleManager::instance());

  bool ready = false;
  cluster.LoadAsync(0, "Android", version, [&](Repository&) { ready = true; }, nullptr);
  ASSERT_TRUE(Pump(nullptr, [&] { return ready; }));  // the engine's frames drive the manager
  bool loaded = false;
  auto request = cluster["a"]->LoadAsync([&](BundleObject&) { loaded = true; }, nullptr, true);
  ASSERT_TRUE(Pump(nullptr, [&] { return loaded; }));
}

TEST(LegacyClusterAsset, BadAssetsAreRefused) {
  const std::string uri = R"({"m_platformDomain": {"type": "ToStringPlatformDomain", "domain": {"type": "ServerDomain", "url": "http://x/"}}, "m_directory": {"format": "{0}"}})";
  // Wraps repository entries in an otherwise complete cluster text. `head` holds the whole
  // time-out member and not just its value, so a case can put a wrong type or a negative number
  // there.
  const auto cluster = [&](const std::string& repository, const std::string& head = R"("timeoutCollection": [10])") {
    return R"({"bundleDownloadPipelineSize": 2, "bundleLoadPipelineSize": 2, "forceTimeoutInterval": 5, )" + head +
           R"(, "repositoryCollection": [)" + repository + "]}";
  };
  const auto repository = [&](const std::string& identifier, const std::string& kind, const std::string& domain = "ServerDomain") {
    std::string u = uri;
    // 12 is the length of "ServerDomain". The altered text is used for the manifest URI and for
    // the bundle URI alike.
    u.replace(u.find("ServerDomain"), 12, domain);
    return R"({"identifier": ")" + identifier + R"(", "numberOfBundlesToProgress": 1, "manifestObjectInstantiator": {"type": ")" + kind +
           R"(", "extenstion": "", "manifestUri": )" + u + R"(}, "bundleObjectInstantiator": {"extension": "", "bundleUri": )" + u + "}}";
  };
  const auto good = cluster(repository("base", "JsonManifestObjectInstantiator"));
  // The unaltered text must read first. Otherwise a mistake in the templates would make the cases
  // below throw for a reason other than the one they are meant to show.
  const auto read = RepositoryCluster::FromJson(std::vector<std::uint8_t>(good.begin(), good.end()));
  EXPECT_EQ(read->Count(), 1u);
  EXPECT_EQ(read->timeoutCollection(), std::vector<int>{10});
  // The cases cover an unknown instantiator, an unknown domain, a negative time-out, a time-out
  // list that is a number, repository entries that are empty or no object, a root that is an
  // array, and text that breaks off. Each must give the same exception type, so a caller needs to
  // handle only one.
  for (const std::string& bad : {cluster(repository("base", "OtherInstantiator")), cluster(repository("base", "JsonManifestObjectInstantiator", "FtpDomain")),
                                cluster(repository("base", "JsonManifestObjectInstantiator"), R"("timeoutCollection": [-1])"),
                                cluster(repository("base", "JsonManifestObjectInstantiator"), R"("timeoutCollection": 10)"),
                                cluster("{}"), cluster("1"), std::string("[]"), std::string("{")}) {
    EXPECT_THROW(RepositoryCluster::FromJson(std::vector<std::uint8_t>(bad.begin(), bad.end())), System::InvalidDataException) << bad;
  }
  // An identifier that is not a plain folder name cannot become a cache folder.
  for (const std::string identifier : {"..", "a/b", "C:x", ""}) {
    const auto text = cluster(repository(identifier, "JsonManifestObjectInstantiator"));
    // Reading the text accepts these identifiers; they are refused by Initialize. The manager can
    // have an empty time-out list, as no request is made on it.
    auto unsafe = RepositoryCluster::FromJson(std::vector<std::uint8_t>(text.begin(), text.end()));
    AssetBundleManager manager(1, 1, {}, 0);
    EXPECT_THROW(unsafe->Initialize(manager), System::ArgumentException) << identifier;
  }
}

}  // namespace
