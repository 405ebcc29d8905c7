// The stage's screen (background movie or rehearsal picture, brightness, monitor), its colours
// and its effects, switched by the live's state and the player's options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/live/views/LiveScreenControl.h"
#include "lumeva/live/views/LiveStageColorControl.h"
#include "lumeva/live/views/LiveStageEffectControl.h"
#include "lumeva/live/views/testing/BgMovieTesting.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {
namespace {

// Answers every request inside the call itself, with no sprite, and notes the path. A test can so
// check which picture was asked for, and a load has to finish although its picture never comes.
class RecordingSprites : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& path, System::Action<Engine::Sprite*> onLoaded) override {
    paths.push_back(path);
    onLoaded.Call(nullptr);
  }
  std::vector<std::string> paths;
};

// Each test gets a screen wired to a monitor, a darkening layer, a rehearsal frame and a star
// assist object, with the recorder in place of the real sprite source.
class StagePerformanceTest : public Testing::BgMovieTest {
 protected:
  void SetUp() override {
    BgMovieTest::SetUp();
    // The fixture keeps its own share of the recorder, since the tests read and clear its paths
    // after handing it over.
    sprites = std::make_shared<RecordingSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    auto* object = Engine::SceneObject::CreateUI("Screen");
    screen = object->AddComponent<LiveScreenControl>();
    auto* monitorObject = Engine::SceneObject::Create("Monitor");
    animator = monitorObject->AddComponent<Engine::Animator>();
    auto* monitor = monitorObject->AddComponent<Tarsk::AnimatorPlayerLite>();
    brightness = Engine::SceneObject::CreateUI("Brightness")->AddComponent<Engine::Image>();
    // The blue of 0.2 lets a test tell a change of alpha alone from a whole colour written over
    // this one.
    brightness->setColor(Engine::Color(0.1f, 0.0f, 0.2f, 1.0f));
    rehearsalObject = Engine::SceneObject::CreateUI("RehearsalFrame");
    starAssist = Engine::SceneObject::CreateUI("StarAssist");
    screen->SetForTesting(nullptr, brightness, Engine::SceneObject::CreateUI("Rehearsal")->AddComponent<Engine::Image>(),
                          {rehearsalObject}, starAssist, monitor);
  }
  void TearDown() override {
    // The source is static and would otherwise carry this test's recorder into the next one.
    Tarsk::SpriteLoader::SetSource(nullptr);
    BgMovieTest::TearDown();
  }
  // Can be called repeatedly on the one screen, as the count restarts each time. It does not fail
  // when the load never ends; a test that cares checks `loaded` itself.
  void LoadScreen(LiveScreenControl::Params params) {
    loaded = 0;
    screen->Init(nullptr, std::move(params));
    screen->Load([this] { ++loaded; });
    // Waits at most five frames for the end of the load. The extra frame after it gives a wrongly
    // repeated callback the chance to raise the count to 2.
    for (int i = 0; i < 5 && loaded == 0; ++i) Frames(1);
    Frames(1);
  }

  std::shared_ptr<RecordingSprites> sprites;
  LiveScreenControl* screen = nullptr;
  Engine::Animator* animator = nullptr;
  Engine::Image* brightness = nullptr;
  Engine::SceneObject* rehearsalObject = nullptr;
  Engine::SceneObject* starAssist = nullptr;
};

// The option is the percentage of brightness left, so the layer's alpha is its complement: 30
// gives 1 - 0.30 = 0.7. Above 100 the alpha is held at 0, as 250 shows.
TEST_F(StagePerformanceTest, BrightnessOptionSetsTheDarkeningLayer) {
  struct Case {
    std::uint32_t option;
    float alpha;
  };
  for (const Case& c : {Case{30, 0.7f}, Case{0, 1.0f}, Case{100, 0.0f}, Case{250, 0.0f}}) {
    EXPECT_FLOAT_EQ(LiveScreenControl::BrightnessAlpha(c.option), c.alpha) << c.option;
    // The same screen is loaded again for each case, so the alpha has to follow the new option up
    // as well as down: 0.7, then 1, then 0.
    LoadScreen({.liveType = Tarsk::LIVE_TYPE::REHEARSAL, .rehearsalImagePath = "bg_01", .movieBrightness = c.option});
    EXPECT_FLOAT_EQ(brightness->color().a, c.alpha);
    EXPECT_FLOAT_EQ(brightness->color().b, 0.2f);  // the colour is kept
  }
}

// With no movie behind the picture, the movie time stays 0 even after an update to 1.0, and the
// pause shows only in the monitor's animator speed.
TEST_F(StagePerformanceTest, RehearsalShowsAPictureAndPausesOnlyTheMonitor) {
  LoadScreen({.liveType = Tarsk::LIVE_TYPE::REHEARSAL, .rehearsalImagePath = "rehearsal_01"});
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(rehearsalObject->activeSelf());
  EXPECT_FALSE(starAssist->activeSelf());
  EXPECT_FALSE(screen->HasBackground());
  // Comparing the whole list also proves that the picture was requested exactly once.
  EXPECT_EQ(sprites->paths, std::vector<std::string>{"BundleObjects/Bg/rehearsal_01.png"});
  EXPECT_EQ(screen->BackgroundSet(), nullptr);  // a rehearsal loads no background set
  screen->LiveStart();
  screen->UpdateTime(1.0f);
  EXPECT_FLOAT_EQ(screen->GetMovieTime(), 0.0f);
  screen->Pause();
  EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
  screen->Resume();
  EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
}

// A name with a parent step, a slash or a colon, or an empty one, must never reach the sprite
// source. The load still has to report its end once, so that a bad name cannot hold up the live.
TEST_F(StagePerformanceTest, RehearsalPictureNamesThatAreNotFileNamesAreRefused) {
  for (const char* name : {"../secret", "a/b", "C:pic", ""}) {
    // The recorder is shared by all the names, so a path left from an earlier one would be counted
    // against this one.
    sprites->paths.clear();
    LoadScreen({.liveType = Tarsk::LIVE_TYPE::REHEARSAL, .rehearsalImagePath = name});
    EXPECT_EQ(loaded, 1) << name;
    EXPECT_TRUE(sprites->paths.empty()) << name;
  }
}

// Goes through the same pause as the rehearsal test, where the speed drops to 0; here light mode
// has to keep it at 1.
TEST_F(StagePerformanceTest, LightModeLeavesTheMonitorRunning) {
  LoadScreen({.liveType = Tarsk::LIVE_TYPE::REHEARSAL, .rehearsalImagePath = "", .lightMode = true});
  screen->LiveStart();
  screen->UpdateTime(0.0f);
  screen->Pause();
  EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
}

// Without its background set the live plays on: the load ends once and there is no background.
TEST_F(StagePerformanceTest, AMissingBackgroundSetLeavesTheLivePlaying) {
  // Every prefab request is answered with null, whatever its path.
  Tarsk::MemoriaLoader::SetPrefabSource([](const std::string&) -> Engine::SceneTemplate* { return nullptr; });
  LoadScreen({.rehearsalImagePath = ""});
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(screen->HasBackground());
  screen->LiveStart();
  // From here to the release, each call that would drive a movie has to cope with there being
  // none, and the time stays at 0.
  screen->UpdateTime(0.5f);
  screen->Pause();
  screen->Resume();
  EXPECT_FLOAT_EQ(screen->GetMovieTime(), 0.0f);
  screen->Release();
  // The prefab source is static too, so it is taken out before the test ends.
  Tarsk::MemoriaLoader::SetPrefabSource(nullptr);
}

// The two colours take different ways: the stage colour is written into the images, while the
// characters' colour is raised through the callback. A change of one must not set off the other.
TEST_F(StagePerformanceTest, StageColoursPassOnlyTheirChanges) {
  Fenlow::RoutineManager::Construct();
  auto* object = Engine::SceneObject::CreateUI("Stage");
  auto* environment = object->AddComponent<StageEnviroment>();
  auto* control = object->AddComponent<LiveStageColorControl>();
  auto* back = Engine::SceneObject::CreateUI("Back")->AddComponent<Engine::Image>();
  // Grey rather than white, so that an unwanted first write of the environment's white would show.
  back->setColor(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // The null entry checks that an unset image in the list is passed over.
  control->SetForTesting(environment, {back, nullptr});
  std::vector<Engine::Color> raised;
  control->OnStageColorChange = [&](Engine::Color c) { raised.push_back(c); };
  Frames(3);
  // Both start white: nothing is applied until the environment changes.
  EXPECT_TRUE(raised.empty());
  EXPECT_FLOAT_EQ(back->color().r, 0.5f);
  environment->StageColor = Engine::Color(1.0f, 0.2f, 0.3f, 1.0f);
  // As a float this alpha still differs from 1, so an exact comparison would raise a change here.
  environment->CharaColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f - 1e-6f);  // within equality
  Frames(2);
  EXPECT_TRUE(raised.empty());
  EXPECT_FLOAT_EQ(back->color().g, 0.2f);
  environment->CharaColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
  // Two frames pass but one call is expected: a colour is raised when it changes, not on each
  // frame it stays changed.
  Frames(2);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_FLOAT_EQ(raised[0].r, 0.0f);
  // The callback refers to the local list, so the control is destroyed, and a frame run, before
  // that list goes out of scope.
  Engine::Object::Destroy(object);
  Frames(1);
}

TEST_F(StagePerformanceTest, StageEffectsHonourTheLightModeAndTheSlotsInUse) {
  // Both arrays start out all null and only their first three entries are filled, hence the null
  // check when the costumes are switched off below.
  std::array<Tarsk::ParticleSystemGroup*, LiveStageEffectControl::kSlots> groups{};
  std::array<Engine::SceneObject*, LiveStageEffectControl::kSlots> costumes{};
  std::vector<Engine::ParticleSystem*> systems;
  for (int i = 0; i < 3; ++i) {
    auto* o = Engine::SceneObject::Create("LevelUp");
    auto* system = o->AddComponent<Engine::ParticleSystem>();
    groups[static_cast<std::size_t>(i)] = o->AddComponent<Tarsk::ParticleSystemGroup>();
    groups[static_cast<std::size_t>(i)]->SetSystems({system});
    // Started by hand so that the pause has a running system to act on.
    system->Play();
    systems.push_back(system);
    costumes[static_cast<std::size_t>(i)] = Engine::SceneObject::Create("Costume");
    // Starts off, so a costume found on later was switched on by the effect.
    costumes[static_cast<std::size_t>(i)]->SetActive(false);
  }
  // Both passes share the groups. The normal pass leaves their objects active, so light mode has
  // to switch them off itself to meet the check.
  for (bool light : {false, true}) {
    auto* control = Engine::SceneObject::Create("Effects")->AddComponent<LiveStageEffectControl>();
    // More slots in use than exist is held to the slots there are.
    control->SetForTesting(groups, costumes, light ? 3 : 9);
    control->Init(light);
    control->PlayChangeCostumeEffect();
    control->Pause();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(costumes[static_cast<std::size_t>(i)]->activeSelf(), !light) << i;
      EXPECT_EQ(groups[static_cast<std::size_t>(i)]->sceneObject()->activeSelf(), !light) << i;
      if (!light) {
        EXPECT_TRUE(systems[static_cast<std::size_t>(i)]->isPaused()) << i;
      }
    }
    control->Resume();
    if (!light) {
      for (auto* s : systems) EXPECT_FALSE(s->isPaused());
    }
    // Puts the costumes back to off, or the light pass would find them on from the normal one.
    for (auto* c : costumes)
      if (c) c->SetActive(false);
  }
}

// A level-up plays the groups of the slots in use from their start, also a group whose bursts
// a previous play switched off; the slots past the count stay still, and light mode plays none.
TEST_F(StagePerformanceTest, ALevelUpRestartsTheGroupsInUseOutsideLightMode) {
  std::array<Tarsk::ParticleSystemGroup*, LiveStageEffectControl::kSlots> groups{};
  std::array<Engine::ParticleSystem*, LiveStageEffectControl::kSlots> bursts{};
  for (int i = 0; i < 3; ++i) {
    auto* o = Engine::SceneObject::Create("LevelUp");
    auto* burst = Engine::SceneObject::Create("Burst");
    // The burst sits on a child, so it can switch off its own object while the group's object
    // stays active.
    burst->transform()->SetParent(o->transform(), false);
    bursts[static_cast<std::size_t>(i)] = burst->AddComponent<Engine::ParticleSystem>();
    bursts[static_cast<std::size_t>(i)]->setLoop(false);
    // Without looping, 0.2 s of emission and a particle life of 0.1 s end after about 0.3 s, which
    // the 60 frames below have to cover.
    bursts[static_cast<std::size_t>(i)]->setDuration(0.2f);
    bursts[static_cast<std::size_t>(i)]->setStartLifetime(0.1f);
    // Off from the beginning, so the first round already needs the play to switch the burst on.
    burst->SetActive(false);
    groups[static_cast<std::size_t>(i)] = o->AddComponent<Tarsk::ParticleSystemGroup>();
    groups[static_cast<std::size_t>(i)]->SetSystems({bursts[static_cast<std::size_t>(i)]});
  }
  auto* control = Engine::SceneObject::Create("Effects")->AddComponent<LiveStageEffectControl>();
  // The third group is a real one, so it stays still because of the count of 2 and not for want of
  // a group.
  control->SetForTesting(groups, {}, 2);
  control->Init(false);
  // The second round starts from bursts that switched themselves off at the end of the first.
  for (int round = 0; round < 2; ++round) {
    control->PlayLevelUpEffect();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(bursts[static_cast<std::size_t>(i)]->sceneObject()->activeSelf(), i < 2) << round << i;
      EXPECT_EQ(bursts[static_cast<std::size_t>(i)]->isPlaying(), i < 2) << round << i;
    }
    // The played bursts end and switch their objects off.
    Frames(60);
    for (auto* b : bursts)
      if (b) EXPECT_FALSE(b->sceneObject()->activeSelf()) << round;
  }
  auto* light = Engine::SceneObject::Create("Effects")->AddComponent<LiveStageEffectControl>();
  light->SetForTesting(groups, {}, 2);
  // All bursts are off by now, so one found active afterwards could only come from this light mode
  // play.
  light->Init(true);
  light->PlayLevelUpEffect();
  for (auto* b : bursts)
    if (b) EXPECT_FALSE(b->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
