/*
 * Checks which factory the container picks for a path. The fixture puts paths in a database and
 * registers scenes by name, so that a path can be known to one source, to both or to neither; the
 * parameterised cases run against the set from Build, and the last test makes its own container to
 * force a tie.
 */
#include "parvelin/downloads/LoadFactories.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "system/Exceptions.h"

namespace {

using namespace Parvelin::Downloads;

class LoadFactoriesTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    // "Both" is held here and registered below, so two factories can load it and priority has to
    // decide. "Title" is only registered.
    database.AddBundle({"b", "b", "h", 0, 1}, nullptr, {"Assets/Held.txt", "Assets/Scenes/Both.scene"});
    Engine::SceneManager::RegisterScene("Both", [](Engine::Scene) {});
    Engine::SceneManager::RegisterScene("Title", [](Engine::Scene) {});
  }
  LoadDatabase database;
};

struct ChoiceCase {
  const char* name;
  bool scene;
  const char* path;
  const char* expected;  // factory class, or nullptr when refused
};

class LoadFactoryChoice : public LoadFactoriesTest, public testing::WithParamInterface<ChoiceCase> {};

// Names the concrete class behind the interface. The four classes are final and unrelated by
// inheritance, so at most one cast succeeds and their order does not matter.
const char* KindOf(ILoadOperateFactory& factory) {
  if (dynamic_cast<AssetBundleLoadFactory*>(&factory)) return "AssetBundleLoadFactory";
  if (dynamic_cast<ResourcesLoadFactory*>(&factory)) return "ResourcesLoadFactory";
  if (dynamic_cast<BuiltInSceneLoadFactory*>(&factory)) return "BuiltInSceneLoadFactory";
  if (dynamic_cast<SceneLoadFactory*>(&factory)) return "SceneLoadFactory";
  return "?";
}

TEST_P(LoadFactoryChoice, PicksTheFirstOfTheHighestPriorityThatCanLoad) {
  auto container = FactoryContainer::Build(database);
  const auto& c = GetParam();
  // Refusal is tested through scenes alone, because in the built set the resources factory accepts
  // any asset path.
  if (c.expected == nullptr) {
    try {
      container.GetFromScene(c.path);
      FAIL() << "no factory should load " << c.path;
    } catch (const System::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), std::string(c.path) + "(Parvelin.Downloads.ISceneLoadFactory)\nをロード出来る機能がありません");
    }
    return;
  }
  // The getters return different interfaces, so both sides are cast to their shared base to give
  // the conditional one type.
  ILoadOperateFactory& picked = c.scene ? static_cast<ILoadOperateFactory&>(container.GetFromScene(c.path))
                                        : static_cast<ILoadOperateFactory&>(container.GetFromAsset(c.path));
  EXPECT_STREQ(KindOf(picked), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFactoryChoice,
    testing::Values(ChoiceCase{"HeldAssetGoesToItsBundle", false, "Assets/Held.txt", "AssetBundleLoadFactory"},
                    ChoiceCase{"OtherAssetsGoToResources", false, "Assets/Resources/Other.txt", "ResourcesLoadFactory"},
                    ChoiceCase{"SceneInBothGoesToTheBundle", true, "Assets/Scenes/Both.scene", "SceneLoadFactory"},
                    ChoiceCase{"BuiltInScene", true, "Assets/Scenes/Title.scene", "BuiltInSceneLoadFactory"},
                    ChoiceCase{"UnknownSceneIsRefused", true, "Assets/Scenes/None.scene", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// With both priorities at 1 the resources factory wins by position, although the database holds
// the path and the built set would send it to the bundle factory.
TEST_F(LoadFactoriesTest, EqualPrioritiesKeepTheEarlierFactory) {
  std::vector<std::unique_ptr<IAssetLoadFactory>> assets;
  assets.push_back(std::make_unique<ResourcesLoadFactory>(1));
  assets.push_back(std::make_unique<AssetBundleLoadFactory>(database, 1));
  FactoryContainer container(std::move(assets), {});
  EXPECT_STREQ(KindOf(container.GetFromAsset("Assets/Held.txt")), "ResourcesLoadFactory");
  // The scene list is empty, so even the registered "Title" is refused: the lookup knows only the
  // factories it was given.
  EXPECT_THROW(container.GetFromScene("Assets/Scenes/Title.scene"), System::InvalidOperationException);
}

}  // namespace
