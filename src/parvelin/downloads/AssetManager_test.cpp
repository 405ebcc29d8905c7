/*
 * Takes a real AssetManager through publishing, download, caching, loading, unloading, login and
 * logout, with bundles served by a CdnPeer. The fixture builds a new manager for each test;
 * Publish writes a bundle, serves it from the peer and records it in the manager's database, and
 * tests that name dependencies call Link once the bundles are in. Loads make progress while Pump
 * runs frames and DoUpdate, and coroutine methods while RunRoutine steps them, so a check placed
 * before either sees the state at the call itself. Evidence comes from reference counts, the
 * peer's request counts, files on disk and the list filled by the error handler.
 */
#include "parvelin/downloads/AssetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/AssetBundleWriter.h"
#include "parvelin/testing/CdnPeer.h"
#include "system/Statics.h"

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;
using Parvelin::Bundles::AssetType;
using Parvelin::Testing::CdnPeer;
using Parvelin::Testing::Fault;
namespace fs = std::filesystem;

// Manifests by name; a name without bytes is a manifest that did not arrive.
class FakeManifestLoader final : public IManifestLoader {
 public:
  // The bytes and the validity flag are independent, so a test can hand over a well-formed map
  // that still counts as not received. A consumer that looked at the bytes alone would accept it.
  struct Manifest final : IVersionManifest {
    std::vector<std::uint8_t> bytes;
    bool valid = true;
    const std::vector<std::uint8_t>& RawData() const override { return bytes; }
    bool IsValid() const override { return valid; }
  };
  // Ends without yielding: the manifests are placed with Put beforehand, so there is nothing to
  // wait for.
  Engine::Coroutine LoadWait(Platform, const EntryPoint&, bool) override { co_return; }
  // An unknown name gives null, which is a different case from a manifest that is present but
  // reports itself invalid. The login test covers both.
  VersionManifestPtr GetManifest(const std::string& name) const override {
    const auto it = manifests.find(name);
    return it == manifests.end() ? nullptr : it->second;
  }
  // Stores a new Manifest under the name instead of changing the old one, so a pointer handed out
  // earlier by GetManifest keeps the bytes it had.
  void Put(const std::string& name, std::vector<std::uint8_t> bytes, bool valid = true) {
    auto manifest = std::make_shared<Manifest>();
    manifest->bytes = std::move(bytes);
    manifest->valid = valid;
    manifests[name] = std::move(manifest);
  }
  std::map<std::string, std::shared_ptr<Manifest>> manifests;
};

// Gives each test its own peer, configuration and manager, plus the helpers that move time and
// coroutines forward. Tests that need a manager of another form reset this one and put theirs in
// the same member, so that TearDown ends it too.
class AssetManagerTest : public ::Testing::EngineTest {
 protected:
  // Runs the engine set-up first, then the configuration, then the manager that is constructed
  // from it.
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    // The two formats place the same bundle differently. For "ui/common" with hash "h1" the remote
    // path is "Android/ui/common_h1.bundle", while the cached file is "ui/common/h1.bundle" below
    // the save root. Path() and the version change test repeat these layouts and must follow any
    // change here.
    config = std::make_unique<GroupConfig>(
        "assets", "buildmap", std::make_shared<InputUrlPath>(peer.Url("server")), std::make_shared<InputUrlPath>(peer.Url("remote")),
        FilePathFormat("{0}/{1}_{2}", names),
        SaveDataConfig("storage.json", std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), "bundles"),
                       FilePathFormat("{1}/{2}", names)));
    manager = std::make_unique<AssetManager>(*config, "Android", ".bundle");
    RunRoutine(manager->Setup());
  }
  // The order matters: the manager is destroyed while the statics and the engine still stand, then
  // the statics are reset, and the engine fixture goes last.
  void TearDown() override {
    manager.reset();
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  // Steps a coroutine by hand, with a stack for nested ones. A yielded enumerator is pushed and
  // runs to its end before its parent resumes; any other yielded value lets frames pass. The stack
  // holds borrowed pointers, and taking the routine by value keeps the outermost one alive for the
  // whole loop. Each MoveNext, including the last one that returns false, counts towards the limit
  // of 100, after which the loop simply returns.
  void RunRoutine(Engine::Coroutine routine) {
    std::vector<Engine::IEnumerator*> stack{&routine};
    for (int i = 0; i < 100 && !stack.empty(); ++i) {
      if (!stack.back()->MoveNext()) {
        stack.pop_back();
        continue;
      }
      if (auto* nested = stack.back()->Current().AsEnumerator()) stack.push_back(nested);
      else Frames();
    }
  }
  // Publishes a bundle on the peer under `version` and adds it to the database.
  void Publish(const std::string& id, const std::string& hash, std::vector<std::string> assets,
               std::vector<std::string> deps = {}, const std::string& version = "", std::vector<std::string> labels = {}) {
    Bundles::AssetBundleWriter writer(id);
    // The text names its own origin: asset "a.txt" of "ui/common" with hash "h1" holds
    // "ui/common:a.txt:h1". A test can thus tell from the loaded text which bundle and which
    // version it came from.
    for (const auto& a : assets) writer.Add(a, AssetType::TextAsset, id + ":" + a + ":" + hash);
    // The file is named by the hash alone, so two bundles published with "h1" share this path.
    // That is why the bytes are read back here, before another Publish can write to it.
    const auto file = root / "build" / (hash + ".bundle");
    const auto crc = writer.Write(file);
    std::ifstream in(file, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the whole file is read.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The checksum and size are those of the file just written, so the record agrees with the
    // bytes the peer serves. The id serves as both name and identifier.
    const CachableBundle bundle{id, id, hash, crc, static_cast<std::int64_t>(bytes.size())};
    const auto url = config->GetUrl("Android", id, hash, ".bundle");
    // The peer is keyed by the path below its base address, so the base is cut off the front of
    // the full URL. What is left is the text that Path() builds, which lets tests ask for request
    // counts and set faults by id and hash.
    peer.Put("server", url->FullPath().substr(peer.Url("server").size()), bytes, version);
    // The dependencies are plain names at this point and may refer to bundles that are published
    // later, as "shared/base" is in the first test.
    manager->Database().AddBundle(bundle, url, std::move(assets), std::move(deps), std::move(labels));
  }
  // Must give the same text as the first format in SetUp, for example
  // "Android/shared/base_h1.bundle". If the two drift apart, request counts and faults refer to a
  // path that nobody asks for.
  std::string Path(const std::string& id, const std::string& hash) { return "Android/" + id + "_" + hash + ".bundle"; }
  // Each round waits briefly for network and background work, lets frames pass and then updates
  // the manager, so that results which have just arrived can be taken up in the same round. The
  // condition is tested before each round and once more at the end, so it must be free of side
  // effects, and false means that 3000 rounds were not enough.
  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      Engine::WebRequest::WaitForActivity(1);
      Background::WaitForActivity(1);
      Frames();
      manager->DoUpdate();
    }
    return done();
  }
  std::string Text(const AssetLoadOperationPtr& op) {
    auto* asset = dynamic_cast<Engine::TextAsset*>(op->Content());
    return asset != nullptr ? asset->text() : std::string("<none>");
  }

  // Declared before the configuration and the manager, so it exists when SetUp asks for its
  // addresses and, members being destroyed in reverse order, it outlives them both.
  CdnPeer peer;
  std::unique_ptr<GroupConfig> config;
  std::unique_ptr<AssetManager> manager;
};

TEST_F(AssetManagerTest, AGroupDownloadsLoadsAndUnloads) {
  Publish("ui/common", "h1", {"Assets/UI/title.txt"}, {"shared/base"});
  Publish("shared/base", "h1", {"Assets/Shared/font.txt"}, {"ui/common"});  // a cycle ends
  manager->Database().Link();
  // Neither of the two published bundles is cached yet, so both are listed.
  EXPECT_EQ(manager->GetNeedDownloadList().size(), 2u);

  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  int completions = 0;
  auto op = manager->LoadAsset("Assets/UI/title.txt", AssetType::TextAsset);
  op->OnCompleted = [&](Engine::EngineObject*) { ++completions; };
  auto* common = manager->Database().GetBundleData("ui/common");
  auto* base = manager->Database().GetBundleData("shared/base");
  // The load takes its references at the call, before any frame has run, on the bundle and on its
  // dependency alike. One each also shows that the cycle back to "ui/common" does not count it a
  // second time.
  EXPECT_EQ(common->RefCount(), 1);
  EXPECT_EQ(base->RefCount(), 1);
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  // The streamed part is evaluated only when the check fails, so front() is not reached while the
  // list is empty.
  EXPECT_TRUE(errors.empty()) << errors.front().ToString();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Text(op), "ui/common:Assets/UI/title.txt:h1");
  EXPECT_TRUE(common->IsOnMemory());
  EXPECT_TRUE(base->IsOnMemory());
  EXPECT_TRUE(manager->GetNeedDownloadList().empty());
  EXPECT_EQ(peer.RequestCount("server", Path("ui/common", "h1")), 1);

  // This Ref watches the asset without keeping it alive: it tests false below, once the bundle has
  // left memory.
  Engine::Ref<Engine::EngineObject> asset = op->Content();
  RunRoutine(manager->Unload(false));
  EXPECT_TRUE(common->IsOnMemory());  // still used by the operation
  // Gives back the references on both bundles, so the next unforced Unload finds them free, where
  // the one before had to leave them.
  op->Dispose();
  EXPECT_EQ(common->RefCount(), 0);
  EXPECT_EQ(base->RefCount(), 0);
  RunRoutine(manager->Unload(false));
  EXPECT_FALSE(common->IsOnMemory());
  EXPECT_FALSE(base->IsOnMemory());
  EXPECT_FALSE(asset);
  EXPECT_TRUE(Bundles::AssetBundle::GetAllLoadedAssetBundles().empty());

  // Cached now: a second load opens without downloading.
  auto again = manager->LoadAsset("Assets/Shared/font.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return again->IsEnded(); }));
  EXPECT_EQ(Text(again), "shared/base:Assets/Shared/font.txt:h1");
  // Still the single request made by the first load, in which this bundle was a dependency.
  EXPECT_EQ(peer.RequestCount("server", Path("shared/base", "h1")), 1);
}

TEST_F(AssetManagerTest, ConcurrentRequestsForOneBundleAreMerged) {
  Publish("ui/common", "h1", {"a.txt", "b.txt"});
  manager->Database().Link();
  auto a = manager->LoadAsset("a.txt", AssetType::TextAsset);
  auto b = manager->LoadAsset("b.txt", AssetType::TextAsset);
  // Asks for an asset that is already being loaded. It receives the same content object as the
  // first request but holds a reference of its own, which makes three on the bundle: references
  // count operations, not assets.
  auto a2 = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return a->IsEnded() && b->IsEnded() && a2->IsEnded(); }));
  EXPECT_EQ(Text(a), "ui/common:a.txt:h1");
  EXPECT_EQ(Text(b), "ui/common:b.txt:h1");
  EXPECT_EQ(a2->Content(), a->Content());
  EXPECT_EQ(peer.RequestCount("server", Path("ui/common", "h1")), 1);
  EXPECT_EQ(manager->Database().GetBundleData("ui/common")->RefCount(), 3);
  // Walks over the addresses of the three handles, so no further handles are made, and gives back
  // one reference each, from 3 to 0.
  for (auto* op : {&a, &b, &a2}) (*op)->Dispose();
  EXPECT_EQ(manager->Database().GetBundleData("ui/common")->RefCount(), 0);
}

TEST_F(AssetManagerTest, AVersionChangeReplacesTheBundleAndRemovesTheOldVersion) {
  Publish("ui/common", "h1", {"a.txt"});
  manager->Database().Link();
  auto v1 = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return v1->IsEnded(); }));
  EXPECT_EQ(Text(v1), "ui/common:a.txt:h1");
  // Follows the save format "{1}/{2}": the slash in the identifier makes two directories, and the
  // hash becomes the file name.
  const auto oldFile = manager->Storage().SaveDirRoot() / "ui" / "common" / "h1.bundle";
  EXPECT_TRUE(fs::exists(oldFile));
  // The old bundle is released and forced out of memory while its record still exists, since the
  // database is cleared a few steps later.
  v1->Dispose();
  RunRoutine(manager->Unload(true));

  peer.SetVersion("v2");
  // Drops the h1 record, because the new bundle has the same identifier and the same asset path.
  // The cached h1 file is not part of this step; it is still to be replaced when h2 is loaded.
  manager->Database().Clear();
  Publish("ui/common", "h2", {"a.txt"}, {}, "v2");
  manager->Database().Link();
  auto v2 = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return v2->IsEnded(); }));
  EXPECT_EQ(Text(v2), "ui/common:a.txt:h2");
  // Nothing in the test deletes this file. It goes in the course of loading h2, and the cache list
  // then holds a single entry for the identifier.
  EXPECT_FALSE(fs::exists(oldFile));
  ASSERT_EQ(manager->Storage().GetCachedList().size(), 1u);
  EXPECT_EQ(manager->Storage().GetCachedList()[0].m_hash, "h2");
}

TEST_F(AssetManagerTest, AFailedDownloadEndsTheLoadOnceWithItsCode) {
  Publish("ui/common", "h1", {"a.txt"}, {"shared/base"});
  Publish("shared/base", "h1", {"b.txt"});
  manager->Database().Link();
  // The fault is on the dependency, not on the bundle that holds the asset, so the test shows that
  // a failure below reaches the load that was asked for.
  peer.SetFault("server", Path("shared/base", "h1"), Fault::NotFound);
  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  int failures = 0, completions = 0;
  auto op = manager->LoadAsset("a.txt", AssetType::TextAsset);
  op->OnError = [&](ResultCode) { ++failures; };
  op->OnCompleted = [&](Engine::EngineObject*) { ++completions; };
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  // A condition that is never true runs the full 3000 rounds. This gives a repeated report or a
  // second request time to show up before the counts are checked.
  Pump([] { return false; });
  EXPECT_TRUE(op->IsError());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(completions, 0);
  // Ends the test here if the list is empty, since the next line reads its first element.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].Code(), 200404);
  EXPECT_EQ(peer.RequestCount("server", Path("shared/base", "h1")), 1);
  // The failed download leaves no entry in the storage for the bundle.
  EXPECT_FALSE(manager->Storage().HasStorage(manager->Database().GetBundleData("shared/base")->Cachable()));
  op->Dispose();
  EXPECT_EQ(manager->Database().GetBundleData("ui/common")->RefCount(), 0);
}

TEST_F(AssetManagerTest, LifeCyclesKeepBundlesUntilForcedOut) {
  Publish("ui/common", "h1", {"a.txt"}, {"shared/base"});
  Publish("shared/base", "h1", {"b.txt"});
  manager->Database().Link();
  // A life cycle holds a bundle in place of an operation. Unlike LoadAsset, which references the
  // bundle at the call, this one takes its reference when the preload is done.
  auto preload = manager->AddLifeCycle("a.txt", std::make_shared<EternalLifeCycle>());
  auto* common = manager->Database().GetBundleData("ui/common");
  auto* base = manager->Database().GetBundleData("shared/base");
  EXPECT_EQ(common->RefCount(), 0);  // no reference before the preload completed
  ASSERT_TRUE(Pump([&] { return preload->IsEnded(); }));
  EXPECT_TRUE(preload->IsCompleted());
  EXPECT_EQ(common->RefCount(), 1);
  EXPECT_EQ(base->RefCount(), 1);
  // Two unforced passes, to show that a pass does not use up the life cycle.
  for (int i = 0; i < 2; ++i) RunRoutine(manager->Unload(false));
  EXPECT_TRUE(common->IsOnMemory());
  // Forcing ends the life cycle as well as the loaded state: the count falls to zero and the
  // provider has no life cycle left.
  RunRoutine(manager->Unload(true));
  EXPECT_FALSE(common->IsOnMemory());
  EXPECT_FALSE(base->IsOnMemory());
  EXPECT_EQ(common->RefCount(), 0);
  EXPECT_EQ(manager->UnloadProvider().LifeCycleCount(), 0u);
}

TEST_F(AssetManagerTest, LabelsChooseWhatIsUnloaded) {
  Publish("ab", "h", {"ab.txt"}, {}, "", {"a", "b"});
  Publish("a", "h", {"a.txt"}, {}, "", {"a"});
  Publish("b", "h", {"b.txt"}, {}, "", {"b"});
  manager->Database().Link();
  std::vector<AssetLoadOperationPtr> ops;
  // The order fixes the indexes used below: 0 is "ab", 1 is "a" and 2 is "b". The vector keeps the
  // operations, and with them their references, until each is disposed.
  for (const char* path : {"ab.txt", "a.txt", "b.txt"}) ops.push_back(manager->LoadAsset(path, AssetType::TextAsset));
  ASSERT_TRUE(Pump([&] { return std::all_of(ops.begin(), ops.end(), [](const auto& op) { return op->IsEnded(); }); }));
  ops[1]->Dispose();  // "a" is used by nobody now; "ab" and "b" still are
  ops[0]->Dispose();
  // Several labels must all be present on a bundle, and an unforced pass also needs it to be free.
  // "ab" meets both conditions; "a" is free but lacks a label; "b" lacks label a and is still held
  // by its operation.
  RunRoutine(manager->Unload({"a", "b"}, false));
  auto& db = manager->Database();
  EXPECT_FALSE(db.GetBundleData("ab")->IsOnMemory());
  EXPECT_TRUE(db.GetBundleData("a")->IsOnMemory());  // free, but without label b
  EXPECT_TRUE(db.GetBundleData("b")->IsOnMemory());
  // Forcing lifts the condition on use but not the one on labels. "b" goes although its operation
  // was not disposed, and its count drops to zero, while "a" stays because it does not carry this
  // label.
  RunRoutine(manager->Unload({"b"}, true));  // used or not
  EXPECT_FALSE(db.GetBundleData("b")->IsOnMemory());
  EXPECT_EQ(db.GetBundleData("b")->RefCount(), 0);
  EXPECT_TRUE(db.GetBundleData("a")->IsOnMemory());
}

TEST_F(AssetManagerTest, SearchTakesTheKeyAsTextWithWildcards) {
  Publish("ui", "h", {"Assets/UI/title.png", "Assets/UI/a+b(1).png", "Assets/Sound/se.acb"});
  EXPECT_EQ(manager->SearchFileList("").size(), 3u);
  // The star stands for any run of characters, and the key may match inside the path: "Assets/"
  // comes before the matched part in both results.
  EXPECT_EQ(manager->SearchFileList("UI/*.png"), (std::vector<std::string>{"Assets/UI/title.png", "Assets/UI/a+b(1).png"}));
  // The plus sign and the brackets are taken literally. Read as a regular expression, this key
  // would look for "aab1" or the like and miss the file.
  EXPECT_EQ(manager->SearchFileList("a+b(1)"), std::vector<std::string>{"Assets/UI/a+b(1).png"});
  // As a regular expression this would be an unclosed set and an error; as text it is just a
  // character that no path contains.
  EXPECT_TRUE(manager->SearchFileList("[").empty());
  // Read as a regular expression, the dollar sign would anchor the key to the end and match
  // "se.acb". As text it has to occur in the path, and it does not.
  EXPECT_TRUE(manager->SearchFileList(".acb$").empty());
  EXPECT_EQ(manager->SearchFileList("Sound"), std::vector<std::string>{"Assets/Sound/se.acb"});
}

TEST_F(AssetManagerTest, LoginReadsTheBuildMap) {
  Publish("ui/common", "h1", {"a.txt"});
  const auto* record = manager->Database().GetBundleData("ui/common");
  // Built before the first Login, because that call empties the database and the record cannot be
  // read afterwards. The checksum and size are copied into the text; the peer goes on serving the
  // published bytes.
  const std::string map = R"({"m_bundleList":[{"m_name":"ui/common","m_identifier":"ui/common","m_assets":["a.txt"],
    "m_hash":"h1","m_crc":)" + std::to_string(record->Cachable().Crc) + R"(,"m_fileSize":)" +
                          std::to_string(record->Cachable().PreviewSize) +
                          R"(}],"m_assetDBList":[{"m_path":"a.txt","m_guid":"0a"}]})";
  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  // Without a map the login fails, but it has already cleared the database: the failure does not
  // bring the earlier records back.
  EXPECT_EQ(manager->Login(nullptr).Message(), "Manifest Load Error");
  EXPECT_TRUE(manager->Database().BundleList().empty());
  ASSERT_TRUE(manager->Login(&map).IsSuccess());
  // The record read from the map knows its save location and asks the manager whether it is
  // cached: not before the load downloads it, then so.
  const auto* read = manager->Database().GetBundleData("ui/common");
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read->SavePath(), nullptr);
  EXPECT_EQ(read->SavePath()->FullPath(), manager->GetSaveLocation(*read)->FullPath());
  EXPECT_FALSE(read->IsCached());
  auto op = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  EXPECT_EQ(Text(op), "ui/common:a.txt:h1");
  EXPECT_TRUE(read->IsCached());
  EXPECT_TRUE(read->IsOnMemory());
  EXPECT_FALSE(read->IsScene());
  // The one entry comes from the login without a map. The successful login and the load added
  // nothing.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message(), "Manifest Load Error");

  // A new login clears the database: its bundles leave memory with their records, and the
  // operation still held lets go of them.
  Engine::Ref<Engine::EngineObject> asset = op->Content();
  // Makes sure that something is in memory before the second login; otherwise the check for an
  // empty list after it would prove nothing.
  ASSERT_FALSE(Bundles::AssetBundle::GetAllLoadedAssetBundles().empty());
  ASSERT_TRUE(manager->Login(&map).IsSuccess());
  EXPECT_TRUE(op->IsDisposed());
  EXPECT_TRUE(Bundles::AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_FALSE(asset);
  auto again = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return again->IsEnded(); }));
  EXPECT_EQ(Text(again), "ui/common:a.txt:h1");
}

TEST_F(AssetManagerTest, LevelsLoadFromBundlesOrTheBuildAndOthersFail) {
  // The two scenes add different amounts, 1 for Title and 10 for Home, so the 11 checked below
  // means that each was built exactly once.
  int built = 0;
  Engine::SceneManager::RegisterScene("Title", [&](Engine::Scene) { ++built; });
  Engine::SceneManager::RegisterScene("Home", [&](Engine::Scene) { built += 10; });
  // A scene bundle: its index lists the scene path.
  Bundles::AssetBundleWriter writer("scenes/home");
  const auto file = root / "build" / "home.bundle";
  // Written by hand instead of through Publish, which adds its entries as text assets.
  const auto crc = writer.AddScene("Assets/Scenes/Home.scene").Write(file);
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto url = config->GetUrl("Android", "scenes/home", "h", ".bundle");
  peer.Put("server", url->FullPath().substr(peer.Url("server").size()), bytes);
  manager->Database().AddBundle({"scenes/home", "scenes/home", "h", crc, static_cast<std::int64_t>(bytes.size())}, url,
                                {"Assets/Scenes/Home.scene"});

  auto home = manager->LoadLevel("Assets/Scenes/Home.scene", Engine::LoadSceneMode::Single);
  // This path is in no bundle. It is served by the scene registered as "Title", the file name
  // without folder and extension, whereas Home comes from its bundle record.
  auto title = manager->LoadLevel("Assets/Scenes/Title.scene", Engine::LoadSceneMode::Additive);
  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  // Neither a bundle nor a registered scene fits, so the operation is already in error when it is
  // returned, before any frame has run.
  auto none = manager->LoadLevel("Assets/Scenes/None.scene", Engine::LoadSceneMode::Single);
  EXPECT_TRUE(none->IsError());
  ASSERT_TRUE(Pump([&] { return home->IsEnded() && title->IsEnded(); }));
  EXPECT_TRUE(home->IsCompleted());
  EXPECT_TRUE(title->IsCompleted());
  EXPECT_TRUE(manager->Database().GetBundleData("scenes/home")->IsScene());
  EXPECT_EQ(built, 11);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message(), "Assets/Scenes/None.scene(Parvelin.Downloads.ISceneLoadFactory)\nをロード出来る機能がありません");
}

TEST_F(AssetManagerTest, TimerLifeCyclesEndWhenTheProviderUpdates) {
  Publish("ui/common", "h1", {"a.txt"});
  manager->Database().Link();
  auto preload = manager->AddLifeCycle("a.txt", std::make_shared<TimerLifeCycle>(5.0f));
  ASSERT_TRUE(Pump([&] { return preload->IsEnded(); }));
  auto* record = manager->Database().GetBundleData("ui/common");
  EXPECT_EQ(record->RefCount(), 1);
  // Advancing by 4 stays within the 5 of the timer, and the count holds. The further 2 make 6,
  // which is past it, and the next provider update gives the reference back.
  clock->Advance(4.0);
  manager->UnloadProvider().DoUpdate();
  EXPECT_EQ(record->RefCount(), 1);
  clock->Advance(2.0);
  manager->UnloadProvider().DoUpdate();
  EXPECT_EQ(record->RefCount(), 0);
  EXPECT_EQ(manager->UnloadProvider().LifeCycleCount(), 0u);
  // An ended life cycle gives up its reference, so this pass needs no force to take the bundle out
  // of memory.
  RunRoutine(manager->Unload(false));
  EXPECT_FALSE(record->IsOnMemory());
}

TEST(ResourcesKeyTest, KeysOfPathsOutsideTheDatabase) {
  struct Case {
    const char* path;
    const char* key;
  };
  // The key starts after a "Resources/" folder inside the path and drops the extension. The cases
  // mark the limits: with nothing before it, "Resources/" stays in the key; a space before the
  // word is enough, but the letters of "NoResources" are not; "x.txt.txt" loses both endings; and
  // the dot in "dir.v2/file" belongs to a folder, so nothing is cut.
  for (const auto& c : {Case{"Assets/Game/Resources/UI/icon.png", "UI/icon"}, Case{"Resources/x.png", "Resources/x"},
                        Case{"a.png/Resources/b.png", "b"}, Case{"x.txt.txt", "x"}, Case{"Config/local", "Config/local"},
                        Case{"My Resources/a.json", "a"}, Case{"dir.v2/file", "dir.v2/file"}, Case{"NoResources/a", "NoResources/a"}})
    EXPECT_EQ(ResourcesKey(c.path), c.key) << c.path;
}

TEST_F(AssetManagerTest, PathsOutsideTheDatabaseLoadFromResources) {
  // The folders must exist first, as an ofstream does not create them.
  fs::create_directories(root / "resources" / "Config");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the load looks for it.
  std::ofstream(root / "resources" / "Config" / "local.json") << "{}";
  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  auto op = manager->LoadAsset("Config/local.json", AssetType::TextAsset);
  auto missing = manager->LoadAsset("Config/none", AssetType::TextAsset);
  // Collects the delivered pointers instead of counting calls, so a single comparison shows both
  // that the handler ran once and that it was given null.
  std::vector<Engine::EngineObject*> nothing;
  missing->OnCompleted = [&](Engine::EngineObject* asset) { nothing.push_back(asset); };
  ASSERT_TRUE(Pump([&] { return op->IsEnded() && missing->IsEnded(); }));
  // The operation has already disposed itself by now, as checked below, yet its content can still
  // be read.
  EXPECT_EQ(Text(op), "{}");
  // A key the folder does not hold completes with no content and reports nothing.
  EXPECT_EQ(nothing, std::vector<Engine::EngineObject*>{nullptr});
  EXPECT_FALSE(missing->IsError());
  EXPECT_TRUE(errors.empty());
  // Delivered, it has ended by itself and left the routine.
  EXPECT_TRUE(op->IsCompleted());
  EXPECT_TRUE(op->IsDisposed());
  manager->DoUpdate();
  EXPECT_EQ(manager->RunningOperations(), 0u);
}

// A handler of a delivered load that resets every load (a login into new manifests, or the
// stop after an error) while other loads of the same frame wait for their delivery: the
// handler's own load ends whole, the others end once as cancelled, and none is left alive.
TEST_F(AssetManagerTest, AResetFromALoadHandlerCancelsTheLoadsNotYetDelivered) {
  // A well-formed map with nothing in it: the login succeeds, so what the test observes comes from
  // the reset and not from a failed map.
  const std::string emptyMap = R"({"m_bundleList":[],"m_assetDBList":[]})";
  struct Case {
    const char* name;
    std::function<void(AssetManager&)> reset;
  };
  const Case cases[] = {
      {"login", [&](AssetManager& m) { EXPECT_TRUE(m.Login(&emptyMap).IsSuccess()); }},
      {"stop", [](AssetManager& m) { m.Stop(); }},
  };
  fs::create_directories(root / "resources" / "Config");
  for (const char* name : {"first", "second", "third"}) std::ofstream(root / "resources" / "Config" / (std::string(name) + ".json")) << name;
  // Both cases run on the same manager, so the second also shows that loads still work after the
  // reset of the first.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> delivered;
    std::vector<std::string> failed;
    // Weak pointers let the test see whether the manager has let go of the loads without keeping
    // them alive itself.
    std::vector<std::weak_ptr<AssetLoadOperation>> loads;
    // Held by nothing but the manager, as a load whose owner waits for its handler.
    for (const char* name : {"first", "second", "third"}) {
      auto op = manager->LoadAsset(std::string("Config/") + name + ".json", AssetType::TextAsset);
      // The loop variable is captured by value because the handler runs after its iteration is
      // over. The operation is not captured: a handler holding its own operation would keep it
      // alive, and the expiry check would fail.
      op->OnCompleted = [&, name](Engine::EngineObject* asset) {
        delivered.push_back(name);
        ASSERT_NE(asset, nullptr);
        // The name is added before this test, so the size is 1 just for the first delivery and the
        // reset happens once.
        if (delivered.size() == 1) test.reset(*manager);
      };
      op->OnError = [&, name](ResultCode code) { failed.push_back(std::string(name) + ": " + code.Message()); };
      loads.push_back(op);
    }
    // A single update reaches the first delivery, whose handler performs the reset while "second"
    // and "third" are still waiting their turn.
    manager->DoUpdate();
    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
    EXPECT_EQ(failed, (std::vector<std::string>{"second: LoadAsset Canceled: Config/second.json",
                                                 "third: LoadAsset Canceled: Config/third.json"}));
    for (const auto& weak : loads) EXPECT_TRUE(weak.expired());
    EXPECT_EQ(manager->RunningOperations(), 0u);
    // Another update must bring neither a late delivery nor a second cancellation, so both lists
    // keep their sizes.
    manager->DoUpdate();
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(failed.size(), 2u);
  }
}

}  // namespace

namespace {

TEST_F(AssetManagerTest, QueriesDeleteStorageClearAndLogout) {
  Publish("ui/a", "h1", {"Assets/A.txt"}, {"ui/b"});
  Publish("ui/b", "h1", {"Assets/B.txt"});
  manager->Database().Link();
  EXPECT_TRUE(manager->HasBundleData("ui/a"));
  EXPECT_TRUE(manager->HasAsset("Assets/A.txt"));
  EXPECT_EQ(manager->GetAsset("Assets/A.txt")->BundleData, manager->Database().GetBundleData("ui/a"));
  EXPECT_EQ(manager->GetList().size(), 2u);
  EXPECT_FALSE(manager->HasCachedBundle("ui/a"));
  EXPECT_FALSE(manager->HasCachedBundle("unknown"));

  // A single download fetches the bundle alone, not what it depends on.
  auto single = manager->SingleDownload("ui/a");
  ASSERT_TRUE(Pump([&] { return single->IsCompleted() || single->IsError(); }));
  EXPECT_TRUE(manager->HasCachedBundle("ui/a"));
  EXPECT_FALSE(manager->HasCachedBundle("ui/b"));
  EXPECT_EQ(peer.RequestCount("server", Path("ui/b", "h1")), 0);
  // An unknown identifier has nothing to fetch: the operation is complete when it is returned,
  // without any update.
  EXPECT_TRUE(manager->SingleDownload("unknown")->IsCompleted());
  // Taken while the bundle is cached, so the same path can be checked again after Delete.
  const auto saved = manager->GetSaveLocation(*manager->Database().GetBundleData("ui/a"));
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(std::filesystem::exists(saved->FullPath()));

  const auto missing = manager->Delete("unknown");
  EXPECT_EQ(missing.Code(), 300300);
  EXPECT_EQ(missing.Message(), "Not Found Identifier. unknown");
  EXPECT_TRUE(manager->Delete("ui/a").IsSuccess());
  EXPECT_FALSE(manager->HasCachedBundle("ui/a"));
  EXPECT_FALSE(std::filesystem::exists(saved->FullPath()));

  // StorageClear unloads the bundles in memory before emptying the cache.
  auto op = manager->LoadAsset("Assets/A.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  EXPECT_TRUE(manager->Database().GetBundleData("ui/a")->IsOnMemory());
  // The load is still held and has not been disposed, so the clear takes bundles out of memory
  // even when they are in use. "ui/b" had been cached by this load as a dependency, and its entry
  // goes too.
  RunRoutine(manager->StorageClear());
  EXPECT_FALSE(manager->Database().GetBundleData("ui/a")->IsOnMemory());
  EXPECT_FALSE(manager->HasCachedBundle("ui/a"));
  EXPECT_FALSE(manager->HasCachedBundle("ui/b"));
  EXPECT_TRUE(manager->Storage().GetCachedList().empty());

  // No frame runs between this call and Logout, so the load is still under way when it is cut off.
  auto pending = manager->LoadAsset("Assets/B.txt", AssetType::TextAsset);
  RunRoutine(manager->Logout());
  EXPECT_TRUE(pending->IsDisposed());
  // A finished operation its owner still holds lets go of the cleared records at once.
  EXPECT_TRUE(op->IsDisposed());
  op.reset();
  EXPECT_FALSE(manager->HasAsset("Assets/A.txt"));
  EXPECT_TRUE(manager->GetList().empty());
  EXPECT_TRUE(Bundles::AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace

namespace {

TEST_F(AssetManagerTest, SuppressedDownloadsThroughTheInterfaceOnlyOpenCachedBundles) {
  Publish("ui/a", "h1", {"Assets/A.txt"});
  IAssetManager& api = *manager;
  std::vector<ResultCode> errors;
  api.SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  api.SetDownloadSuppression(true);
  auto op = api.LoadAsset("Assets/A.txt", AssetType::TextAsset);
  std::vector<Engine::EngineObject*> delivered;
  op->OnCompleted = [&](Engine::EngineObject* asset) { delivered.push_back(asset); };
  // The load must end by itself: with downloads suppressed, waiting for the missing bundle would
  // use up the rounds and fail here.
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  EXPECT_EQ(peer.RequestCount("server", Path("ui/a", "h1")), 0);
  // Nothing is cached to open: the load completes once with no content, and nothing reaches
  // the error handler (which would stop the pipeline and show the error dialog).
  EXPECT_EQ(delivered, std::vector<Engine::EngineObject*>{nullptr});
  EXPECT_TRUE(op->IsCompleted());
  EXPECT_FALSE(op->IsError());
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(manager->Database().GetBundleData("ui/a")->IsOnMemory());

  // The suppressed load has already ended, so a new one is needed. It makes the first request that
  // the peer sees for this bundle.
  api.SetDownloadSuppression(false);
  auto fetched = api.LoadAsset("Assets/A.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return fetched->IsEnded(); }));
  EXPECT_EQ(Text(fetched), "ui/a:Assets/A.txt:h1");
  EXPECT_EQ(peer.RequestCount("server", Path("ui/a", "h1")), 1);

  // An asset the bundle does not hold as the requested type completes with no content too;
  // a step that gives no process fails the load with the bundle load's text.
  auto otherType = api.LoadAsset("Assets/A.txt", AssetType::Texture2D);
  ASSERT_TRUE(Pump([&] { return otherType->IsEnded(); }));
  EXPECT_TRUE(otherType->IsCompleted());
  EXPECT_EQ(otherType->Content(), nullptr);
  EXPECT_TRUE(errors.empty());
  // Built directly, outside the manager, with a single step whose factory returns a null process.
  // Since no manager updates it, the test calls Run and Update itself.
  AssetLoadOperation broken("Assets/A.txt", AssetType::TextAsset, manager->Database().GetAssetData("Assets/A.txt"),
                            {[] { return LoadProcessPtr(); }});
  std::vector<ResultCode> failed;
  broken.SetOnError([&](ResultCode code) { failed.push_back(std::move(code)); });
  broken.Run();
  broken.Update();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Code(), 300200);
  // Compares just the beginning, up to the line break, and leaves the text after it open.
  EXPECT_TRUE(failed[0].Message().starts_with("AssetBundle Assets Load Error :: Assets/A.txt\n")) << failed[0].Message();
}

TEST_F(AssetManagerTest, SetupAndLoginFillTheGroupsFromTheManifestLoader) {
  Publish("ui/common", "h1", {"a.txt"});
  const auto* published = manager->Database().GetBundleData("ui/common");
  // Two maps for two groups: own describes the manager's group and repeats the published checksum
  // and size, because its bundle is really loaded; package belongs to the built-in group, of which
  // the test looks at the database alone.
  BuildMapDataTable own, package;
  own.Add(BundleBuildData{"ui/common", "ui/common", {"a.txt"}, {}, "h1", published->Cachable().Crc, published->Cachable().PreviewSize, {}});
  own.Add(AssetBuildData{"a.txt", "0a"});
  package.Add(BundleBuildData{"boot", "boot", {"boot.txt"}, {}, "h0", 1, 1, {}});
  package.Add(AssetBuildData{"boot.txt", "0b"});
  // Sets the form in which the build maps are read. From here on a map in binary form is accepted,
  // and the same table written as JSON counts as no map.
  manager->SetBuildMapBuilder(std::make_shared<BinaryBuildMapDataTableBuilder>());
  PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
  GroupConfig builtIn("builtin", "builtin-map", std::make_shared<InputUrlPath>("file:///package/"),
                      std::make_shared<InputUrlPath>("file:///package/"), FilePathFormat("{1}_{2}", names),
                      SaveDataConfig("unused.json", std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), "bundles"),
                                     FilePathFormat("{1}/{2}", names)));
  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  FakeManifestLoader loader;

  // Without its manifest the package group records the fault and reports nothing.
  RunRoutine(manager->Setup("Android", loader, builtIn));
  auto* packageDb = dynamic_cast<LoadDatabase*>(manager->Databases().Get("builtin"));
  ASSERT_NE(packageDb, nullptr);
  EXPECT_EQ(packageDb->CreateResult().Message(), "BuildMap Get Error");
  loader.Put("builtin-map", BuildMapDataTable::ToBinary(package));
  // The same group is set up a second time, now with its manifest in place, and the fill succeeds
  // where the first had recorded an error.
  RunRoutine(manager->Setup("Android", loader, builtIn));
  EXPECT_TRUE(manager->HasBundleData("boot"));
  EXPECT_TRUE(manager->HasAsset("boot.txt"));

  // A later fill that fails leaves the group its filled database; only a map that is no map
  // reports.
  struct Failed {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool valid;
    // The number of errors expected at the handler, which is what separates the two failures.
    std::size_t reported;
  };
  // The second case carries correct binary bytes and fails through its flag alone, so it tests the
  // validity check and not the parser.
  for (const Failed& f : {Failed{"not a map", BuildMapDataTable::ToJson(package), true, 1},
                          Failed{"not received", BuildMapDataTable::ToBinary(package), false, 0}}) {
    errors.clear();
    loader.Put("builtin-map", f.bytes, f.valid);
    RunRoutine(manager->Setup("Android", loader, builtIn));
    manager->DoUpdate();
    EXPECT_EQ(errors.size(), f.reported) << f.name;
    EXPECT_TRUE(manager->HasBundleData("boot")) << f.name;
    EXPECT_TRUE(manager->HasAsset("boot.txt")) << f.name;
    auto* kept = dynamic_cast<LoadDatabase*>(manager->Databases().Get("builtin"));
    ASSERT_NE(kept, nullptr) << f.name;
    EXPECT_TRUE(kept->CreateResult().IsSuccess()) << f.name;
  }
  errors.clear();
  // Puts a good map back, so that the absence of "boot" after the login is due to the login
  // clearing the groups and not to a bad manifest.
  loader.Put("builtin-map", BuildMapDataTable::ToBinary(package));

  // A login clears every group and fills the manager's own from the current manifest.
  loader.Put("buildmap", BuildMapDataTable::ToBinary(own));
  RunRoutine(manager->Login("Android", loader, *config));
  EXPECT_FALSE(manager->HasBundleData("boot"));
  auto op = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  EXPECT_EQ(Text(op), "ui/common:a.txt:h1");
  EXPECT_TRUE(errors.empty());

  // A manifest that did not arrive, and one that is no build map, each report once.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool valid;
    const char* message;
  };
  for (const Case& c : {Case{"invalid", BuildMapDataTable::ToBinary(own), false, "Manifest Load Error"},
                        Case{"not a map", BuildMapDataTable::ToJson(own), true, "Json Parse Error"}}) {
    errors.clear();
    loader.Put("buildmap", c.bytes, c.valid);
    RunRoutine(manager->Login("Android", loader, *config));
    // Unlike Setup, which leaves the group its filled database after a failure, a failed login
    // leaves the group empty.
    EXPECT_FALSE(manager->HasBundleData("ui/common")) << c.name;
    manager->DoUpdate();
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_TRUE(errors[0].Message().starts_with(c.message)) << c.name << ": " << errors[0].Message();
  }
  // Now the loader returns null instead of an invalid manifest. The message is the same for both.
  loader.manifests.erase("buildmap");
  errors.clear();
  RunRoutine(manager->Login("Android", loader, *config));
  manager->DoUpdate();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message(), "Manifest Load Error");
}

TEST_F(AssetManagerTest, StartAndStopOfEveryLoadAreReported) {
  Publish("ui/common", "h1", {"a.txt"});
  int starts = 0, stops = 0;
  manager->SetOnStartAny([&] { ++starts; });
  manager->SetOnStopAny([&] { ++stops; });
  auto op = manager->LoadAsset("a.txt", AssetType::TextAsset);
  // In no database and not among the resources, so it ends without content. It still counts as one
  // start and one stop.
  auto missing = manager->LoadAsset("Nowhere/none.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return op->IsEnded() && missing->IsEnded(); }));
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(stops, 2);
  // The load has already been counted as stopped when it ended; disposing of it afterwards must
  // not count it again.
  op->Dispose();
  manager->DoUpdate();
  EXPECT_EQ(stops, 2);
}

TEST_F(AssetManagerTest, ALifeCycleOfABundleRecordKeepsItAndItsDependencies) {
  Publish("ui/common", "h1", {"a.txt"}, {"shared/base"});
  Publish("shared/base", "h1", {"b.txt"});
  manager->Database().Link();
  auto* common = manager->Database().GetBundleData("ui/common");
  auto* base = manager->Database().GetBundleData("shared/base");
  // Takes the record itself instead of an asset path. The operation then carries the bundle's
  // name, and the dependency is kept along with it.
  auto preload = manager->AddLifeCycle(*common, std::make_shared<EternalLifeCycle>());
  ASSERT_TRUE(Pump([&] { return preload->IsCompleted() || preload->IsError(); }));
  EXPECT_TRUE(preload->IsFinish());
  EXPECT_EQ(preload->ToString(), "ui/common");
  // The preload may be complete before the life cycle has taken its reference, so a few more
  // rounds are allowed. The result is ignored because the exact counts are checked below.
  Pump([&] { return common->RefCount() > 0; });
  EXPECT_TRUE(common->IsOnMemory());
  EXPECT_TRUE(base->IsOnMemory());
  EXPECT_EQ(common->RefCount(), 1);
  EXPECT_EQ(base->RefCount(), 1);
  for (int i = 0; i < 2; ++i) RunRoutine(manager->Unload(false));
  EXPECT_TRUE(base->IsOnMemory());
  RunRoutine(manager->Unload(true));
  EXPECT_FALSE(common->IsOnMemory());
  EXPECT_EQ(base->RefCount(), 0);
}

TEST_F(AssetManagerTest, AConfiguredGroupBuildsItsManagerWithTheChosenForms) {
  Publish("ui/common", "h1", {"a.txt"});
  // Read before the manager is reset, since the record belongs to its database. The map keeps
  // copies of the values.
  const auto* published = manager->Database().GetBundleData("ui/common");
  BuildMapDataTable map;
  map.Add(BundleBuildData{"ui/common", "ui/common", {"a.txt"}, {}, "h1", published->Cachable().Crc, published->Cachable().PreviewSize, {}});
  map.Add(AssetBuildData{"a.txt", "0a"});
  manager.reset();
  const AssetBundleConfig group(*config, BundleName(".bundle"),
                                std::make_shared<RuntimeAssetManagerBuilder>(std::make_shared<AssetProviderBuilder>(),
                                                                             std::make_shared<DownloadProviderBuilder>(3),
                                                                             std::make_shared<BinaryBundleSaveDataBuilder>()),
                                std::make_shared<BuildMapLoadDatabaseBuilder>(std::make_shared<BinaryBuildMapDataTableBuilder>()), 5);
  auto built = group.BuildManager("Android");
  // Checks the real type before the next line, where static_cast does no check of its own. There
  // release gives up ownership and reset takes it over, so the object has one owner throughout.
  ASSERT_NE(dynamic_cast<AssetManager*>(built.get()), nullptr);
  manager.reset(static_cast<AssetManager*>(built.release()));
  FakeManifestLoader loader;
  loader.Put("buildmap", BuildMapDataTable::ToBinary(map));
  RunRoutine(manager->Setup("Android", loader, group));
  EXPECT_EQ(manager->Database().Priority(), 5);
  auto op = manager->LoadAsset("a.txt", AssetType::TextAsset);
  ASSERT_TRUE(Pump([&] { return op->IsEnded(); }));
  EXPECT_EQ(Text(op), "ui/common:a.txt:h1");
  // The storage table is written in the binary form.
  manager->Storage().Sync();
  const auto binary = BinaryBundleSaveDataBuilder().Build();
  const auto table = StorageFileTable::Read(manager->Storage().VersionFile(), &binary);
  ASSERT_EQ(table.m_list.size(), 1u);
  EXPECT_EQ(table.m_list[0].m_key, "ui/common");
  // Reading the same file without the binary form has to fail. This proves that the configured
  // form was used for writing, which the successful read alone would not.
  EXPECT_THROW(StorageFileTable::Read(manager->Storage().VersionFile()), System::InvalidDataException);
}

// A group whose configuration names the empty database reads no build map: its database
// holds nothing, ranks -1 and reports success.
TEST_F(AssetManagerTest, AGroupOfTheEmptyDatabaseReadsNoBuildMap) {
  manager.reset();
  const AssetBundleConfig group(*config, BundleName(".bundle"),
                                std::make_shared<RuntimeAssetManagerBuilder>(std::make_shared<AssetProviderBuilder>(),
                                                                             std::make_shared<DownloadProviderBuilder>(1),
                                                                             std::make_shared<JsonBundleSaveDataBuilder>()),
                                std::make_shared<EmptyDatabaseBuilder>());
  auto built = group.BuildManager("Android");
  manager.reset(static_cast<AssetManager*>(built.release()));
  std::vector<ResultCode> errors;
  manager->SetOnError([&](const std::vector<ResultCode>& list) { errors.insert(errors.end(), list.begin(), list.end()); });
  FakeManifestLoader loader;  // no build map at all
  // Setup and Login both run against a loader that holds nothing. With a database that needs a
  // build map this would be reported as a missing manifest.
  RunRoutine(manager->Setup("Android", loader, group));
  RunRoutine(manager->Login("Android", loader, group));
  auto* empty = dynamic_cast<EmptyDatabase*>(manager->Databases().Get(group.Identifier()));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Priority(), -1);
  EXPECT_TRUE(empty->CreateResult().IsSuccess());
  EXPECT_FALSE(manager->HasAsset("a.txt"));
  // Lookups in the empty database answer with null and empty lists instead of failing.
  EXPECT_EQ(empty->GetAssetData("a.txt"), nullptr);
  EXPECT_EQ(empty->GetBundleData("ui/common"), nullptr);
  EXPECT_TRUE(empty->BundleList().empty());
  EXPECT_TRUE(empty->AssetPaths().empty());
  // An update comes before the check, so that a report still waiting for delivery would be seen.
  manager->DoUpdate();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
