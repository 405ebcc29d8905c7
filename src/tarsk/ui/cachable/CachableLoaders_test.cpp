/*
 * Exercises the shared sprite caches and the icon loaders' sprite loads against small content
 * packages that the fixture writes, boots and logs in to. A test asks for a sprite with a
 * component as context, runs frames until the callback has filled `delivered`, then reads the
 * reference counts of the bundles behind it. The pictures differ in width, so a sprite's texture
 * width tells which picture was loaded. Tests that unload bundles by label derive from a second
 * fixture that serves the bundles from the download group alone. Destroying the context component,
 * disposing a handle and releasing a cache each give references back, and the tests check these
 * ways one by one.
 */
#include "tarsk/ui/cachable/CachableLoaders.h"

#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderTesting.h"
#include "tarsk/loader/TarskManifestConfig.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace {

using namespace Tarsk;
using Parvelin::Bundles::AssetType;
using Tarsk::Content::AssetSource;
using Tarsk::Content::BundleSource;
using Tarsk::Content::ContentPackage;
using Tarsk::Downloads::TarskManifestConfig;
using Tarsk::LoaderTesting::Pump;

// Keeps its ".png", since this is the full asset path that `Loader::GetReference` is asked for.
// Its bundle depends on the "shared" bundle, so tests can follow both counts from one load.
constexpr const char* kGroupIcon = "Tarsk/Textures/GroupIcon/group_1_icon.png";

// Adds nothing to Behaviour: it only serves as the context of loads, whose references end when its
// scene object is destroyed.
class Node final : public Engine::Behaviour {};

// Builds a real PNG of the given width and a height of 2. Only the encoded bytes go into the
// source, so the texture is destroyed here and no sprite under test can share it.
AssetSource Picture(std::string path, int width) {
  auto* texture = Engine::Texture2D::Create(width, 2);
  auto png = texture->EncodeToPNG();
  Engine::Object::DestroyImmediate(texture);
  return {std::move(path), AssetType::Sprite, std::move(png)};
}

// A package holding one picture per icon kind, booted offline and logged in, with a card and
// two title rows.
class CachableLoadersTest : public ::Testing::EngineTest {
 protected:
  // The order matters: packages are on disk before the config names their directories, the config
  // is set before Construct, and the login comes once the loader reports itself initialised.
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    const auto package = root / "package";
    ContentPackage content;
    // Lists "shared" as a dependency, so a reference on this bundle shows up on that one too.
    // Widths run from 1 to 12 over all the bundles without a repeat; a new picture needs a width
    // of its own.
    content.AddBundle(BundleSource{"groups", {Picture(kGroupIcon, 3), Picture("BundleObjects/UnitLogo/unit_1.png", 4)},
                                   {"shared"}, {"group"}});
    content.AddBundle(BundleSource{"shared", {Picture("Shared/frame.png", 1)}, {}, {"shared"}});
    // The names are what the formats give for card 7 and character 101: 101 padded to five digits
    // is "sign_00101", and type text "m", type number 1 and evolved digit 1 give "m_bg_1_01". The
    // sub-deck thumbnail exists only in its evolved form, so a load of key {7, false} would find
    // no picture.
    content.AddBundle(BundleSource{"cards",
                                   {Picture("BundleObjects/Character/ThumbnailSmall/p_card_7.png", 5),
                                    Picture("BundleObjects/Character/ThumbnailSmall/p_card_7_ev.png", 6),
                                    Picture("BundleObjects/Character/Thumbnail/t_card_7_ev.png", 7),
                                    Picture("BundleObjects/NameIcon/101_name.png", 8),
                                    Picture("BundleObjects/Character2/Sign/sign_00101.png", 9),
                                    Picture("BundleObjects/CardBg/m_bg_1_01.png", 10)},
                                   {},
                                   {"card"}});
    content.AddBundle(BundleSource{"titles",
                                   {Picture("BundleObjects/Title/TitleImage/title_rookie.png", 11),
                                    Picture("Tarsk/Textures/TitleImage/title_dummy.png", 12)},
                                   {},
                                   {"title"}});
    content.Write(package, "prod");
    // Bundles the built-in group also holds come from its records, which a labelled unload
    // does not walk.
    auto builtIn = package;
    // By default both groups read the same package. When the hook says no, the built-in group gets
    // a package without bundles, which leaves the download group as the only source.
    if (!BuiltInHoldsTheBundles()) {
      builtIn = root / "builtin";
      ContentPackage().Write(builtIn, "prod");
    }
    const auto storage = root / "storage";
    Loader::SetContentRoot(root / "resources");
    Loader::SetConfig(TarskManifestConfig(TarskManifestConfig::Group("download", package.string(), "", storage, "prod", 1),
                                          TarskManifestConfig::Group("builtIn", builtIn.string(), "", storage, "prod", 0)));
    Loader::Construct();
    ASSERT_TRUE(Pump([] { return Loader::IsInit(); }));
    LogIn();
    ASSERT_TRUE(MstTesting::WriteAndLoad<CardMstTable>("id,type,illust_id,evolve_illust_id\n7,SMILE,card_7,card_7_ev\n"));
    // Title 1 names a packaged picture. Title 2 names "title_gone", which no bundle holds, so its
    // load has to fall back to the placeholder of width 12.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TitleMstTable>("id,sprite_name\n1,title_rookie\n2,title_gone\n"));
    node = Engine::SceneObject::Create("node")->AddComponent<Node>();
  }
  // Asked from SetUp, after construction has finished, so a derived fixture's override takes
  // effect.
  virtual bool BuiltInHoldsTheBundles() const { return true; }
  void TearDown() override {
    // Runs before the base teardown, while the engine fixture is still up.
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
  // Used again by the test that logs out and in. It returns void because gtest's ASSERT macros
  // need that.
  void LogIn() {
    bool done = false;
    Loader::Login([&done] { done = true; });
    ASSERT_TRUE(Pump([&done] { return done; }));
  }
  // Records null sprites as well, so the size of `delivered` counts callbacks, not successful
  // loads. The callback holds `this` and must not run after the fixture is gone.
  SpriteLoaded Collect() {
    return [this](Engine::Sprite* sprite) { delivered.push_back(sprite); };
  }
  // Runs frames until `count` sprites have been delivered.
  bool Delivered(std::size_t count) {
    // Passes at `count` or more, so it can't show that a callback came only once. Tests that need
    // this run further frames and compare the exact size.
    return Pump([&] { return delivered.size() >= count; }, 600);
  }
  // Looks the record up anew on each call, so after another login it reads the new record's count
  // and not that of the replaced one.
  static int GroupIconRefs() { return Loader::GetReference(kGroupIcon)->BundleData->RefCount(); }
  static Parvelin::Downloads::RuntimeBundleData* BundleOf(const std::string& path) {
    return Loader::GetReference(path)->BundleData;
  }
  // Unloads the unused bundles carrying the label.
  static bool Unload(const std::string& label) {
    // Returns false when the callback doesn't come while pumping, so callers assert on the result
    // before they look at the bundle.
    bool done = false;
    Loader::UnloadUnusedAssets(label, [&done] { done = true; });
    return Pump([&done] { return done; });
  }

  Node* node = nullptr;
  // Raw pointers that keep nothing alive. A test that looks at a sprite after an unload first
  // takes an Engine::Ref, which turns false once the sprite is destroyed.
  std::vector<Engine::Sprite*> delivered;
};

// One request of a key through the shared loader of a kind.
struct KindCase {
  const char* name;
  std::function<void(Engine::Component*, SpriteLoaded)> load;
  int width;  // of the picture expected; 0 for none
};

// Gives a closure because the parameter list is built before a fixture has booted the loader: the
// key is copied now, and Create runs only when the test calls it. Create and Dispose are paired
// within one call, so a cache hit on the second call also shows that the entry outlives its user's
// disposal.
template <class TLoader>
std::function<void(Engine::Component*, SpriteLoaded)> Request(typename TLoader::Key key) {
  return [key](Engine::Component* context, SpriteLoaded onLoaded) {
    auto* shared = TLoader::Create();
    shared->Load(context, key, std::move(onLoaded));
    shared->Dispose();
  };
}

class CachableKindTest : public CachableLoadersTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CachableKindTest, LoadsThroughTheFacadeOnceAndServesTheCacheAtOnce) {
  const KindCase& c = GetParam();
  c.load(node, Collect());
  // No frame has run yet. Cases without a picture are exempt, since their null may arrive within
  // the call.
  EXPECT_TRUE(delivered.empty() || c.width == 0);  // bundle assets arrive in a later frame
  ASSERT_TRUE(Delivered(1));
  if (c.width == 0) {
    EXPECT_EQ(delivered[0], nullptr);
    // Leaves here because the checks below read the sprite's texture.
    return;
  }
  ASSERT_NE(delivered[0], nullptr);
  EXPECT_EQ(delivered[0]->texture()->width(), c.width);
  c.load(node, Collect());
  // No frames are run between the load and this check, so a second delivery can only have come
  // within the call itself.
  ASSERT_EQ(delivered.size(), 2u);  // from the cache, within the call
  EXPECT_EQ(delivered[1], delivered[0]);
}

// Each width names the one picture that may arrive: key {7, true} leads to "p_card_7_ev" and so to
// 6, and title 2 leads to the placeholder and so to 12. The case names become part of the test
// names, so they must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CachableKindTest,
    ::testing::Values(KindCase{"GroupIcon", Request<CachableGroupIconLoader>(1), 3},
                      KindCase{"GroupIconName", Request<CachableGroupIconNameLoader>(1), 4},
                      KindCase{"CardIcon", Request<CachableCardIconLoader>({7, false}), 5},
                      KindCase{"CardIconEvolved", Request<CachableCardIconLoader>({7, true}), 6},
                      KindCase{"SubDeckCardIcon", Request<CachableSubDeckCardIconLoader>({7, true}), 7},
                      KindCase{"CardName", Request<CachableIconCardName>(101), 8},
                      KindCase{"CardSign", Request<CachableCardSignLoader>(101), 9},
                      KindCase{"CardIconBg", Request<CachableCardIconBgLoader>({7, true, "m"}), 10},
                      KindCase{"Title", Request<CachableTitleLoader>(1), 11},
                      KindCase{"TitlePlaceholder", Request<CachableTitleLoader>(2), 12},
                      // No card or title row, or a type text that would leave its folder: none, at once.
                      KindCase{"CardIconWithoutRow", Request<CachableCardIconLoader>({8, false}), 0},
                      KindCase{"CardIconBgUnsafeType", Request<CachableCardIconBgLoader>({7, true, "../m"}), 0},
                      KindCase{"TitleWithoutRow", Request<CachableTitleLoader>(9), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the text alone and loads nothing. Id 42 is padded to "00042"; card 8 has no row, which
// empties the card icon path but only sets the background's type number to 0, giving "l_bg_0_01".
// The title path is built from the id, while the title's sprite is loaded by its sprite name.
TEST_F(CachableLoadersTest, IconPathsAreTheFormatsOfTheirKinds) {
  EXPECT_EQ(CachableGroupIconLoader::IconPath(12), "Tarsk/Textures/GroupIcon/group_12_icon.png");
  EXPECT_EQ(CachableGroupIconNameLoader::IconPath(12), "BundleObjects/UnitLogo/unit_12");
  EXPECT_EQ(CachableCardIconLoader::IconPath({7, true}), "BundleObjects/Character/ThumbnailSmall/p_card_7_ev");
  EXPECT_EQ(CachableSubDeckCardIconLoader::IconPath({7, false}), "BundleObjects/Character/Thumbnail/t_card_7");
  EXPECT_EQ(CachableCardIconLoader::IconPath({8, false}), "");
  EXPECT_EQ(CachableIconCardName::IconPath(101), "BundleObjects/NameIcon/101_name");
  EXPECT_EQ(CachableCardSignLoader::IconPath(42), "BundleObjects/Character2/Sign/sign_00042");
  EXPECT_EQ(CachableCardIconBgLoader::IconPath({7, false, "l"}), "BundleObjects/CardBg/l_bg_1_00");
  EXPECT_EQ(CachableCardIconBgLoader::IconPath({8, true, "l"}), "BundleObjects/CardBg/l_bg_0_01");
  EXPECT_EQ(CachableTitleLoader::IconPath(1), "BundleObjects/Title/TitleImage/1");
}

// While the node lives its sprite load holds one reference and the key's keeper another.
TEST_F(CachableLoadersTest, ACachedIconKeepsItsBundleAndItsDependencyUsedUntilReleased) {
  auto* shared = CachableGroupIconLoader::Create();
  auto* dependency = Loader::GetReference("Shared/frame.png")->BundleData;
  shared->Load(node, 1, Collect());
  ASSERT_TRUE(Delivered(1));
  const int held = GroupIconRefs();
  EXPECT_EQ(held, 2);
  EXPECT_EQ(dependency->RefCount(), held);
  shared->Load(node, 1, Collect());  // served from the cache: no new reference
  EXPECT_EQ(GroupIconRefs(), held);

  CachableGroupIconLoader::ReleaseCache();
  EXPECT_EQ(GroupIconRefs(), held - 1);
  EXPECT_EQ(dependency->RefCount(), held - 1);
  CachableGroupIconLoader::ReleaseCache();  // gives nothing back twice
  EXPECT_EQ(GroupIconRefs(), held - 1);
  // A released key loads anew, and its new keeper holds the record again.
  shared->Load(node, 1, Collect());
  // Still two right after the call, so the emptied cache didn't answer and the third sprite has to
  // come in a later frame.
  EXPECT_EQ(delivered.size(), 2u);
  ASSERT_TRUE(Delivered(3));
  CachableGroupIconLoader::ReleaseCache();
  // The count goes 2 after the first load, 1 after the release, 3 after the second load and 2
  // here. The third load makes it 4 and the last release 3, one for each load made for the living
  // node, so the difference is 1.
  const int released = GroupIconRefs();
  shared->Load(node, 1, Collect());
  ASSERT_TRUE(Delivered(4));
  CachableGroupIconLoader::ReleaseCache();
  EXPECT_EQ(GroupIconRefs() - released, held - 1);  // what each load's operation keeps, no more
  shared->Dispose();
  // The node gone and the cache released, the bundles are free.
  Engine::Object::DestroyImmediate(node->sceneObject());
  // Destroying the node gives back the references of all three loads at once.
  EXPECT_EQ(GroupIconRefs(), 0);
  EXPECT_EQ(dependency->RefCount(), 0);
}

// The bundles from the download group alone, so that labelled unloads reach them.
class DownloadedIconsTest : public CachableLoadersTest {
 protected:
  bool BuiltInHoldsTheBundles() const override { return false; }
};

// Separates the two holders: destroying the node ends the load's reference, which leaves the
// keeper's as the only thing that stops the first unload. After ReleaseCache the same unload takes
// the bundle and its sprite.
TEST_F(DownloadedIconsTest, ACachedIconKeepsItsBundleLoadedAfterItsNodeIsGone) {
  auto* shared = CachableGroupIconLoader::Create();
  shared->Load(node, 1, Collect());
  ASSERT_TRUE(Delivered(1));
  const Engine::Ref<Engine::Sprite> sprite(delivered[0]);
  Engine::Object::DestroyImmediate(node->sceneObject());
  EXPECT_EQ(GroupIconRefs(), 1);  // the keeper's
  ASSERT_TRUE(Unload("group"));
  EXPECT_TRUE(BundleOf(kGroupIcon)->IsOnMemory());
  EXPECT_TRUE(sprite);
  CachableGroupIconLoader::ReleaseCache();
  ASSERT_TRUE(Unload("group"));
  EXPECT_FALSE(BundleOf(kGroupIcon)->IsOnMemory());
  EXPECT_FALSE(sprite);
  shared->Dispose();
}

// A sprite load through the icon loaders, and how its user lets go of it.
struct SpriteUseCase {
  const char* name;
  std::function<SpriteLoadHandle(Engine::Component*, SpriteLoaded)> load;
  const char* asset;  // whose bundle the sprite comes from
  // Must be a label of the bundle that holds `asset`. With another label, the unload would pass
  // the bundle by, and the check that it was kept would prove nothing.
  const char* label;  // of that bundle
  bool destroyUser;   // else the handle is disposed
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpriteUseCase; without it a failing case is printed as raw bytes.
void PrintTo(const SpriteUseCase& c, std::ostream* os) { *os << c.name; }

class SpriteUseTest : public DownloadedIconsTest, public ::testing::WithParamInterface<SpriteUseCase> {};

TEST_P(SpriteUseTest, TheBundleStaysWhileTheSpriteIsUsedAndUnloadsOnceLetGo) {
  const SpriteUseCase& c = GetParam();
  // A component of its own, so that destroying it leaves the fixture's `node` alone.
  auto* user = Engine::SceneObject::Create("user")->AddComponent<Node>();
  SpriteLoadHandle handle = c.load(user, Collect());
  ASSERT_TRUE(Delivered(1));
  // Gives a second callback the time to show itself before the exact count is checked.
  Frames(5);
  ASSERT_EQ(delivered.size(), 1u);  // once
  ASSERT_NE(delivered[0], nullptr);
  const Engine::Ref<Engine::Sprite> sprite(delivered[0]);
  auto* bundle = BundleOf(c.asset);
  // One, where the shared caches show two: these loads go past the caches, so there is no keeper.
  EXPECT_EQ(bundle->RefCount(), 1);
  ASSERT_TRUE(Unload(c.label));  // in use: kept
  EXPECT_TRUE(bundle->IsOnMemory());
  EXPECT_TRUE(sprite);

  if (c.destroyUser) Engine::Object::DestroyImmediate(user->sceneObject());
  else handle.Dispose();
  EXPECT_EQ(bundle->RefCount(), 0);
  // Also covers a handle disposed after its user was destroyed, since this line runs for both ways
  // of letting go.
  handle.Dispose();  // gives nothing back twice
  EXPECT_EQ(bundle->RefCount(), 0);
  ASSERT_TRUE(Unload(c.label));
  EXPECT_FALSE(bundle->IsOnMemory());
  EXPECT_FALSE(sprite);  // gone with its bundle
  Frames(5);
  EXPECT_EQ(delivered.size(), 1u);
}

SpriteLoadHandle PlainSprite(Engine::Component* user, SpriteLoaded onLoaded) {
  return SpriteLoader::TryLoadSprite(user, "Shared/frame", std::move(onLoaded));
}
SpriteLoadHandle GroupIcon(Engine::Component* user, SpriteLoaded onLoaded) {
  // This path already ends in ".png", unlike the one in PlainSprite; both forms reach their asset.
  return SpriteLoader::TryLoadSprite(user, CachableGroupIconLoader::IconPath(1), std::move(onLoaded));
}
SpriteLoadHandle CardIcon(Engine::Component* user, SpriteLoaded onLoaded) {
  return CardLoader::LoadIcon(user, CardMstTable::Get(7).get(), false, std::move(onLoaded));
}
// Title 2's image is missing: the placeholder comes instead.
SpriteLoadHandle TitlePlaceholder(Engine::Component* user, SpriteLoaded onLoaded) {
  return TitleLoader::LoadImage(user, 2, std::move(onLoaded));
}

INSTANTIATE_TEST_SUITE_P(
    Uses, SpriteUseTest,
    ::testing::Values(SpriteUseCase{"PlainUserDestroyed", PlainSprite, "Shared/frame.png", "shared", true},
                      SpriteUseCase{"PlainHandleDisposed", PlainSprite, "Shared/frame.png", "shared", false},
                      SpriteUseCase{"CardIconUserDestroyed", CardIcon,
                                    "BundleObjects/Character/ThumbnailSmall/p_card_7.png", "card", true},
                      SpriteUseCase{"CardIconHandleDisposed", CardIcon,
                                    "BundleObjects/Character/ThumbnailSmall/p_card_7.png", "card", false},
                      SpriteUseCase{"TitlePlaceholderUserDestroyed", TitlePlaceholder,
                                    "Tarsk/Textures/TitleImage/title_dummy.png", "title", true},
                      SpriteUseCase{"TitlePlaceholderHandleDisposed", TitlePlaceholder,
                                    "Tarsk/Textures/TitleImage/title_dummy.png", "title", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadedIconsTest, AGroupIconHoldsItsBundleAndItsDependencyUntilItsUserGoes) {
  auto* user = Engine::SceneObject::Create("user")->AddComponent<Node>();
  // The handle is dropped at once, yet the count below is 1: the load belongs to its user, and
  // only Dispose or the user's end gives it up.
  GroupIcon(user, Collect());
  ASSERT_TRUE(Delivered(1));
  auto* dependency = BundleOf("Shared/frame.png");
  EXPECT_EQ(GroupIconRefs(), 1);
  EXPECT_EQ(dependency->RefCount(), 1);
  // The unload names the dependency's own label, so only the reference held through the group
  // bundle keeps it in memory.
  ASSERT_TRUE(Unload("shared"));  // its dependency is in use
  EXPECT_TRUE(dependency->IsOnMemory());
  Engine::Object::DestroyImmediate(user->sceneObject());
  EXPECT_EQ(dependency->RefCount(), 0);
  ASSERT_TRUE(Unload("shared"));
  EXPECT_FALSE(dependency->IsOnMemory());
}

// The nodes' shared icon cache keeps a sprite's bundle for the nodes it hands the sprite to.
TEST_F(DownloadedIconsTest, TheNodesIconCacheKeepsItsBundleUntilItsLastUserLeaves) {
  auto* first = Engine::SceneObject::Create("first")->AddComponent<Node>();
  // Two handles of the same name share one cache, as the second node's immediate delivery shows.
  CachableLoaderHandle firstUse("GroupIcon"), secondUse("GroupIcon");
  firstUse.Use().Load(first, "1", kGroupIcon, Collect());
  ASSERT_TRUE(Delivered(1));
  EXPECT_EQ(GroupIconRefs(), 2);  // the first node's load and the cache's hold
  secondUse.Use().Load(node, "1", kGroupIcon, Collect());
  ASSERT_EQ(delivered.size(), 2u);  // from the cache
  const Engine::Ref<Engine::Sprite> sprite(delivered[1]);
  Engine::Object::DestroyImmediate(first->sceneObject());
  firstUse.Release();
  // The first load's reference went with its node, and the second node, served from the cache,
  // never took one. What is left is the cache's hold, on which the second node's sprite depends.
  EXPECT_EQ(GroupIconRefs(), 1);
  ASSERT_TRUE(Unload("group"));
  EXPECT_TRUE(BundleOf(kGroupIcon)->IsOnMemory());
  EXPECT_TRUE(sprite);
  secondUse.Release();  // the last user: the cache is emptied
  EXPECT_EQ(GroupIconRefs(), 0);
  ASSERT_TRUE(Unload("group"));
  EXPECT_FALSE(BundleOf(kGroupIcon)->IsOnMemory());
  EXPECT_FALSE(sprite);
}

TEST_F(CachableLoadersTest, ASpriteLoadWhoseUserIsGoneHoldsNothingAndCallsNothing) {
  auto* user = Engine::SceneObject::Create("user")->AddComponent<Node>();
  SpriteLoader::TryLoadSprite(user, "Shared/frame", Collect());
  // Destroyed before a frame has run, while the load is still pending. The count must fall to 0 at
  // once, and the frames that follow give a late callback its chance to appear.
  Engine::Object::DestroyImmediate(user->sceneObject());
  EXPECT_EQ(BundleOf("Shared/frame.png")->RefCount(), 0);
  Frames(30);
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(BundleOf("Shared/frame.png")->RefCount(), 0);
}

// Dispose calls must not outnumber Create calls: two of each leave the entry cached, and the third
// Dispose empties it for every user of the class. The pointer stays usable after that; the next
// Load simply loads anew.
TEST_F(CachableLoadersTest, TheSharedLoaderOutlivesItsNodesAndOneDisposeMoreDisposesIt) {
  auto* first = CachableCardSignLoader::Create();
  auto* second = CachableCardSignLoader::Create();
  EXPECT_EQ(first, second);
  first->Load(node, 101, Collect());
  ASSERT_TRUE(Delivered(1));
  first->Dispose();
  second->Dispose();  // as many disposals as users: still cached
  first->Load(node, 101, Collect());
  ASSERT_EQ(delivered.size(), 2u);
  first->Dispose();  // one more than there were users: the inner cache is emptied
  first->Load(node, 101, Collect());
  EXPECT_EQ(delivered.size(), 2u);
  ASSERT_TRUE(Delivered(3));
  EXPECT_EQ(CachableCardSignLoader::Create(), first);  // never rebuilt
}

TEST_F(CachableLoadersTest, AMissingPictureIsCachedEmptyAndAskedForAgain) {
  auto* shared = CachableGroupIconLoader::Create();
  // No bundle holds a picture for group 5, so the load ends with a null sprite.
  shared->Load(node, 5, Collect());
  ASSERT_TRUE(Delivered(1));
  EXPECT_EQ(delivered[0], nullptr);
  shared->Load(node, 5, Collect());
  // An empty entry doesn't count as a hit: a cached sprite would have made this 2 within the call.
  EXPECT_EQ(delivered.size(), 1u);  // not served from the cache
  ASSERT_TRUE(Delivered(2));
  EXPECT_EQ(delivered[1], nullptr);
}

TEST_F(CachableLoadersTest, ALoadWhoseNodeIsGoneCallsNothingAndCachesNothing) {
  auto* shared = CachableCardIconLoader::Create();
  auto* leaving = Engine::SceneObject::Create("leaving")->AddComponent<Node>();
  shared->Load(leaving, {7, false}, Collect());
  Engine::Object::DestroyImmediate(leaving->sceneObject());
  Frames(30);
  EXPECT_TRUE(delivered.empty());
  // Nothing was cached: the next node's request loads.
  shared->Load(node, {7, false}, Collect());
  // Had the abandoned load left a sprite in the cache, it would have been delivered within this
  // call.
  EXPECT_TRUE(delivered.empty());
  ASSERT_TRUE(Delivered(1));
}

TEST_F(CachableLoadersTest, ALoadPendingWhenTheCacheIsReleasedStillCallsBackOnce) {
  auto* shared = CachableGroupIconLoader::Create();
  shared->Load(node, 1, Collect());
  // Read before a frame runs, so the counts show references taken by Load itself. With one for the
  // load and one for its keeper this is 2; the second load makes it 3, as two loads share one
  // keeper, and the release brings it back to 2.
  const int one = GroupIconRefs();
  shared->Load(node, 1, Collect());  // the second load's keeper replaces the first one's
  const int two = GroupIconRefs();
  CachableGroupIconLoader::ReleaseCache();
  EXPECT_EQ(GroupIconRefs(), two - 1);
  EXPECT_EQ(two - one, 1);  // the second operation's own: its keeper replaced the first one
  // Releasing the cache drops the keeper but cancels nothing: both pending loads still deliver.
  ASSERT_TRUE(Delivered(2));
  Frames(10);
  EXPECT_EQ(delivered.size(), 2u);
  EXPECT_NE(delivered[0], nullptr);
}

TEST_F(CachableLoadersTest, ReleaseAfterALoginReplacedTheRecordsTouchesOnlyTheNewOnes) {
  auto* shared = CachableGroupIconLoader::Create();
  shared->Load(node, 1, Collect());
  ASSERT_TRUE(Delivered(1));
  // A new login builds new records; the keeper's old ones are gone.
  bool out = false;
  // The logout has to finish before the next login starts, hence the pump in between.
  Loader::Logout([&out] { out = true; });
  ASSERT_TRUE(Pump([&out] { return out; }));
  LogIn();
  EXPECT_EQ(GroupIconRefs(), 0);
  shared->Load(node, 1, Collect());  // the old keeper is cleared, a new one taken
  ASSERT_TRUE(Delivered(2));
  const int held = GroupIconRefs();
  ReleaseCachableLoadersOnReset();
  // Falls by exactly one, the new keeper's reference. A release that also counted the keeper of
  // the replaced record would take off more.
  EXPECT_EQ(GroupIconRefs(), held - 1);
}

}  // namespace
