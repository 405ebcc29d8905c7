/*
 * Exercises the keyed asset cache, its shared wrapper and its bundle references with a loader
 * whose loads finish when a test says so. DoLoad queues the callback and hands back one record, so
 * a test can look at the bundle's count between the start of a load and its arrival. The cases
 * then compare three things: how many real loads began, which assets were delivered, and how many
 * references the bundle still carries. The last test leaves the loader out and drives RefKeeper
 * against a real LoadDatabase with linked bundles.
 */
#include "tarsk/loader/CachableAssetLoader.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace {

using Parvelin::CachableAssetLoader;
using Parvelin::Downloads::AssetData;
using Parvelin::Downloads::CachableBundle;
using Parvelin::Downloads::LoadDatabase;
using Parvelin::Downloads::RuntimeBundleData;

class Owner final : public Engine::Behaviour {};

// Loads complete when the test says so; each key's asset record counts on one bundle.
class TextLoader final : public CachableAssetLoader<int, Engine::TextAsset> {
 public:
  TextLoader() : bundle(CachableBundle{"b", "b", "h", 0, 0}, nullptr) {}
  void CompleteAll() {
    // The queue is emptied before the callbacks run, so a load begun inside a callback waits for
    // the next CompleteAll instead of changing the vector being walked.
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& [key, onLoaded] : pending) {
      assets.push_back(Engine::TextAsset::Create(std::to_string(key), {}));
      onLoaded.Call(assets.back());
    }
  }
  int loads = 0;
  RuntimeBundleData bundle;
  // The keys share this one record, so the bundle's count equals the number of keepers holding it:
  // keys 1 and 2 loaded give 2.
  AssetData record{"path", &bundle, {}};
  std::vector<Engine::TextAsset*> assets;

 protected:
  AssetData* DoLoad(Engine::Component*, const int& key, System::Action<Engine::TextAsset*> onLoaded) override {
    ++loads;
    m_Pending.emplace_back(key, std::move(onLoaded));
    return &record;
  }

 private:
  std::vector<std::pair<int, System::Action<Engine::TextAsset*>>> m_Pending;
};

class CachableAssetLoaderTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    // The context has to be a live component: a cache hit checks it, and a finished load is
    // dropped when it is gone.
    context = Engine::SceneObject::Create("node")->AddComponent<Owner>();
  }
  System::Action<Engine::TextAsset*> Count() {
    return [this](Engine::TextAsset* asset) { delivered.push_back(asset); };
  }
  Owner* context = nullptr;
  std::vector<Engine::TextAsset*> delivered;
};

TEST_F(CachableAssetLoaderTest, ACachedKeyIsServedAtOnceAndItsBundleStaysUsed) {
  TextLoader loader;
  loader.Load(context, 1, Count());
  EXPECT_EQ(loader.bundle.RefCount(), 1);  // the keeper holds the record from the start of the load
  loader.CompleteAll();
  // Served from the table, so the callback runs inside Load and no second CompleteAll is needed.
  loader.Load(context, 1, Count());
  EXPECT_EQ(loader.loads, 1);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0], delivered[1]);
  // The keeper starts at 1 and the cache hit raises it to 2. That is its own user count; the
  // bundle is referenced once per keeper, however many hits follow.
  EXPECT_EQ(loader.Keeper(1)->RefCount(), 2);
  EXPECT_EQ(loader.bundle.RefCount(), 1);
}

TEST_F(CachableAssetLoaderTest, ReleaseGivesEveryReferenceBackOnceAndTheNextRequestLoadsAnew) {
  TextLoader loader;
  loader.Load(context, 1, Count());
  loader.Load(context, 2, Count());
  loader.CompleteAll();
  EXPECT_EQ(loader.bundle.RefCount(), 2);
  loader.Release();
  // The first Release took the bundle from 2 to 0 and emptied the keepers' lists, so the second
  // has nothing to give back.
  loader.Release();
  EXPECT_EQ(loader.bundle.RefCount(), 0);
  EXPECT_EQ(loader.CachedCount(), 0u);
  loader.Load(context, 1, Count());
  EXPECT_EQ(loader.loads, 3);
  EXPECT_EQ(loader.bundle.RefCount(), 1);  // the new keeper's reference only
}

TEST_F(CachableAssetLoaderTest, TwoLoadsOfOneKeyKeepOneReference) {
  TextLoader loader;
  loader.Load(context, 1, Count());
  // Key 1 enters the table when its load completes, so this request finds no entry and starts a
  // second real load. The old keeper is cleared before the new one is built, which takes the
  // bundle from 1 to 0 and back to 1.
  loader.Load(context, 1, Count());
  EXPECT_EQ(loader.loads, 2);
  EXPECT_EQ(loader.bundle.RefCount(), 1);
  loader.CompleteAll();
  // Both callbacks are delivered, each with its own asset; the later asset overwrites the table
  // entry, leaving one cached.
  EXPECT_EQ(delivered.size(), 2u);
  EXPECT_EQ(loader.CachedCount(), 1u);
}

TEST_F(CachableAssetLoaderTest, AGoneContextOrAssetIsNotServedFromTheCache) {
  TextLoader loader;
  loader.Load(context, 1, Count());
  loader.CompleteAll();
  // The table entry remains but its reference is now dead, so the next Load falls through to a
  // real load.
  Engine::Object::DestroyImmediate(loader.assets[0]);
  loader.Load(context, 1, Count());
  EXPECT_EQ(loader.loads, 2);
  loader.CompleteAll();
  // A context destroyed before its asset arrives: nothing is called back or cached.
  auto* leaving = Engine::SceneObject::Create("leaving")->AddComponent<Owner>();
  loader.Load(leaving, 2, Count());
  Engine::Object::DestroyImmediate(leaving->sceneObject());
  const auto before = delivered.size();
  loader.CompleteAll();
  // Key 1 was loaded twice and key 2 once. Key 2's load did start, but its callback returned
  // before writing to the table.
  EXPECT_EQ(loader.loads, 3);
  EXPECT_EQ(loader.CachedCount(), 1u);
  EXPECT_EQ(delivered.size(), before);  // nothing called back for a gone context
}

TEST_F(CachableAssetLoaderTest, TheSharedLoaderOutlivesItsUsersDisposals) {
  auto inner = std::make_shared<TextLoader>();
  Parvelin::LoaderCache<TextLoader>::Construct<int, Engine::TextAsset>(inner);
  auto* shared = Parvelin::LoaderCache<TextLoader>::Get<int, Engine::TextAsset>();
  ASSERT_NE(shared, nullptr);
  shared->Load(context, 1, Count());
  inner->CompleteAll();
  // Get raised the count to 1 and this lowers it to 0. The wrapper looks at the count before
  // lowering it, so the inner loader is reached by the next call, which finds 0.
  shared->Dispose();  // one Get, one Dispose: still cached
  EXPECT_EQ(inner->CachedCount(), 1u);
  shared->Dispose();  // one more than there were Gets
  EXPECT_EQ(inner->CachedCount(), 0u);
  EXPECT_EQ(inner->bundle.RefCount(), 0);
  // Another loader type has its own static instance, and none was constructed for it. The extra
  // parentheses keep the commas of the template arguments from splitting the macro's arguments.
  EXPECT_EQ((Parvelin::LoaderCache<int>::Get<int, Engine::TextAsset>()), nullptr);
}

TEST(RefKeeperTest, GivesBackExactlyTheRecordsItTookOnceAndSkipsRecordsGone) {
  auto db = std::make_unique<LoadDatabase>();
  auto& base = db->AddBundle(CachableBundle{"base", "base", "h1", 0, 0}, nullptr, {"b.txt"});
  auto& top = db->AddBundle(CachableBundle{"top", "top", "h2", 0, 0}, nullptr, {"t.txt"}, {"base"});
  db->Link();
  {
    // The asset lies in "top", which depends on "base", so one keeper takes a reference on both.
    Parvelin::RefKeeper keeper(db->GetAssetData("t.txt"));
    EXPECT_EQ(top.RefCount(), 1);
    EXPECT_EQ(base.RefCount(), 1);
    EXPECT_FALSE(keeper.IsFree());
    // The keeper gives back the list it stored when it was built. Walking the dependencies again
    // here would miss "base" and leave it at 1.
    top.SetDependencies({});  // relinked after the reference was taken
    keeper.ClearRef();
    keeper.ClearRef();
    EXPECT_EQ(top.RefCount(), 0);
    EXPECT_EQ(base.RefCount(), 0);
    EXPECT_TRUE(keeper.IsFree());
  }
  {
    Parvelin::RefKeeper keeper(db->GetAssetData("t.txt"));
    EXPECT_EQ(top.RefCount(), 1);
  }  // a keeper destroyed holding its reference gives it back
  EXPECT_EQ(top.RefCount(), 0);
  // The database ends (a new login) while a keeper holds its records.
  auto keeper = std::make_unique<Parvelin::RefKeeper>(db->GetAssetData("b.txt"));
  // The keeper's user count is still 1, but its lifetime handle has expired. That makes it free,
  // and lets ClearRef skip the record without touching destroyed memory.
  db.reset();
  EXPECT_TRUE(keeper->IsFree());
  keeper->ClearRef();
  keeper.reset();
  EXPECT_TRUE(Parvelin::RefKeeper(nullptr).IsFree());
}

}  // namespace
