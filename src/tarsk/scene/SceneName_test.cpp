/*
 * Checks the scene name table in both directions, the types that scene classes report, the title
 * ids and the screen sleep rules. The name tests sweep the whole range for general rules, then pin
 * chosen names, folders and numbers by hand. The sleep test reads the engine's shared screen
 * timeout, so its steps build on each other and must keep their order.
 */
#include "tarsk/scene/SceneName.h"

#include <gtest/gtest.h>

#include <string>

#include "tarsk/scene/SceneSleep.h"
#include "tarsk/scene/SceneTitleId.h"
#include "tarsk/scene/SceneTypeClasses.h"
#include "engine/SceneObject.h"
#include "engine/platform/DeviceScreen.h"

namespace {

using Tarsk::SceneName;
using Tarsk::SceneType;

TEST(SceneNameTest, EveryTypeRoundTripsThroughItsName) {
  for (int i = 0; i < Tarsk::kSceneTypeCount; ++i) {
    const auto t = static_cast<SceneType>(i);
    const auto& name = SceneName::GetSceneName(t);
    // Stops at the first type without a name, since the comparisons below would say little about
    // an empty one.
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(SceneName::ToSceneType(name), t) << name;
    // The path must end in name plus suffix, and 6 is the length of ".scene". For HomeScene the
    // path has 49 characters, so the match has to start at 49 - 9 - 6 = 34, right after the
    // folder.
    EXPECT_EQ(SceneName::GetScenePath(t).rfind(name + SceneName::kSceneFileSuffix), SceneName::GetScenePath(t).size() - name.size() - 6);
  }
  EXPECT_EQ(Tarsk::kSceneTypeCount, 91);
}

TEST(SceneNameTest, NamesAndPathsOfChosenTypes) {
  struct Case {
    SceneType type;
    const char* name;
    const char* folder;
  } cases[] = {
      {SceneType::StampScene, "StampScene", "Assets/Tarsk/AssetsForAssetBundle/Scenes/"},
      {SceneType::CacheClearScene, "CacheClearScene", "Assets/Lumeva/Scenes/"},
      {SceneType::TitleScene, "TitleScene", "Assets/Lumeva/Scenes/"},
      {SceneType::AdventureScene, "AdventureScene", "Assets/Lumeva/AssetBundles/Scenes/"},
      {SceneType::HomeScene, "HomeScene", "Assets/Lumeva/AssetBundles/Scenes/"},
      {SceneType::TrainingScene, "TrainingScene", "Assets/Lumeva/AssetBundles/Scenes/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SceneName::GetSceneName(c.type), c.name);
    EXPECT_EQ(SceneName::GetScenePath(c.type), std::string(c.folder) + c.name + SceneName::kSceneFileSuffix);
  }
  // Pins the numbering at three places, so a type inserted ahead of one of them shifts its value
  // and fails here.
  EXPECT_EQ(static_cast<int>(SceneType::HomeScene), 46);
  EXPECT_EQ(static_cast<int>(SceneType::LiveScene), 53);
  EXPECT_EQ(static_cast<int>(SceneType::RealtimeRoomScene), 74);
}

TEST(SceneNameTest, NoSceneHasNoNameOrPath) {
  EXPECT_EQ(SceneName::GetSceneName(SceneType::SizeOf), "");
  EXPECT_EQ(SceneName::GetScenePath(SceneType::SizeOf), "");
  EXPECT_EQ(SceneName::GetSceneName(static_cast<SceneType>(-3)), "");
  EXPECT_EQ(SceneName::ToSceneType(""), SceneType::SizeOf);
  // Differs from a real name only in case, which shows that the lookup is exact.
  EXPECT_EQ(SceneName::ToSceneType("homescene"), SceneType::SizeOf);
}

TEST(SceneNameTest, OnlyTheThreeEventTopsAreEvents) {
  int events = 0;
  // Runs one past the last type on purpose, so the first value outside the table must not count as
  // an event either.
  for (int i = 0; i <= Tarsk::kSceneTypeCount; ++i) events += Tarsk::SceneTypeExtensions::IsEvent(static_cast<SceneType>(i));
  EXPECT_EQ(events, 3);
  EXPECT_TRUE(Tarsk::SceneTypeExtensions::IsEvent(SceneType::StarEventTopScene));
}

TEST(SceneNameTest, PlainSceneClassesAndUnselectedRoots) {
  EXPECT_EQ(Lumeva::EmptyScene().SceneType(), SceneType::EmptyScene);
  EXPECT_EQ(Lumeva::MultiRewardDialogScene().SceneType(), SceneType::MultiRewardDialogScene);
  EXPECT_EQ(Tarsk::StampScene().SceneType(), SceneType::StampScene);
  auto* object = Engine::SceneObject::Create("LimitedLiveTop");
  auto* unselected = object->AddComponent<Tarsk::LimitedLiveTopScene>();
  EXPECT_EQ(unselected->SceneType(), SceneType::SizeOf);
  // The expectations here do not end the test when they fail, so the object is still destroyed
  // below.
  EXPECT_THROW(unselected->LoadScene(true, nullptr), System::NotImplementedException);
  Engine::Object::DestroyImmediate(object);
}

TEST(SceneNameTest, TitleIdsHoldTheirOwnNames) {
  EXPECT_STREQ(Tarsk::SceneTitleId::DeckTop, "DeckTop");
  EXPECT_STREQ(Tarsk::SceneTitleId::StarEventRanking, "StarEventRanking");
}

TEST(SceneSleepTest, NeverSleepScenesKeepTheScreenAwakeUntilLeft) {
  Tarsk::SceneSleep sleep;
  struct Case {
    SceneType type;
    int timeout;
  } cases[] = {
      {SceneType::LiveScene, Engine::SleepTimeout::NeverSleep},
      {SceneType::HomeScene, Engine::SleepTimeout::SystemSetting},
      {SceneType::AdventureScene, Engine::SleepTimeout::NeverSleep},
      {SceneType::ShopScene, Engine::SleepTimeout::SystemSetting},
  };
  // One SceneSleep takes all cases in turn, and each NeverSleep scene is followed by a
  // SystemSetting one, so leaving a scene must lift its hold.
  for (const auto& c : cases) {
    sleep.SetScene(c.type);
    EXPECT_EQ(Engine::DeviceScreen::sleepTimeout(), c.timeout) << static_cast<int>(c.type);
  }
  // Another lock that forbids sleep wins.
  Tarsk::SleepLock other(false);
  // HomeScene alone gave SystemSetting in the loop, so NeverSleep now can only come from the other
  // lock.
  sleep.SetScene(SceneType::HomeScene);
  EXPECT_EQ(Engine::DeviceScreen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
  // Disposing does not re-apply; Init lets every lock sleep.
  other.Dispose();
  EXPECT_EQ(Engine::DeviceScreen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
  Tarsk::SleepLock third(false);
  Tarsk::SleepManager::Init();
  EXPECT_TRUE(third.CanSleep());
  EXPECT_EQ(Engine::DeviceScreen::sleepTimeout(), Engine::SleepTimeout::SystemSetting);
}

}  // namespace
