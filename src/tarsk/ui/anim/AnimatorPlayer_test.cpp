/*
 * Steps the engine frame by frame and checks when the two animator players call back, and with
 * what. The fixture puts an animator with three short states and a player on one object; callbacks
 * raise counters, which are read before and after a state's end so that an early or doubled call
 * shows. The closing test uses the plain engine fixture, for a component that runs an action when
 * a watched one is destroyed.
 */
#include "tarsk/ui/anim/AnimatorPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/anim/testing/AnimTestSupport.h"
#include "tarsk/ui/anim/LifecycleCheckObject.h"

namespace {

using Tarsk::AnimatorPlayer;

// At 60 frames a second In lasts 12 frames and Out 18. The frame counts in the tests lie around
// these ends, so changing a length means checking them again.
class AnimatorPlayerTest : public Testing::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    auto states = Testing::StatesOf({{"Idle", 0.0f}, {"In", 0.2f}, {"Out", 0.3f}});
    auto* object = Engine::SceneObject::Create("Panel");
    animator = object->AddComponent<Engine::Animator>();
    animator->setController(states);
    player = object->AddComponent<AnimatorPlayer>();
    Frames(1);
  }
  Engine::Animator* animator = nullptr;
  AnimatorPlayer* player = nullptr;
};

// Replaying the running state keeps the first caller waiting instead of dropping it. Nine frames
// after the first play neither is called; after 19 both are, even if the second play restarted the
// state, since 3 + 12 is 15.
TEST_F(AnimatorPlayerTest, SameStateTwiceCallsBothAtTheEnd) {
  int a = 0, b = 0;
  player->Play("In", Count(a));
  Frames(3);
  player->Play("In", Count(b));
  Frames(6);
  EXPECT_EQ(a + b, 0);
  Frames(10);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(player->CurrentStateInfo().Layer, 0) << "the found layer is kept";
}

// A different state discards the waiting callback without running it. The 30 frames cover Out and
// also what was left of In, so a late call would show.
TEST_F(AnimatorPlayerTest, AnotherStateDropsTheFirstCallback) {
  int in = 0, out = 0;
  player->Play("In", Count(in));
  Frames(2);
  player->Play("Out", Count(out));
  Frames(30);
  EXPECT_EQ(in, 0);
  EXPECT_EQ(out, 1);
}

TEST_F(AnimatorPlayerTest, OutOfRangeMissingStateAndSkip) {
  int n = 0;
  // The fixture fills in no state list, so index 5 is out of range.
  player->Play(5, Count(n));
  EXPECT_EQ(n, 1);
  player->Play("Nowhere", Count(n));
  Frames(2);
  EXPECT_EQ(n, 2) << "a state no layer holds completes after one late update";
  // Ready records the state and holds it at speed 0; the Play that takes just a callback then
  // plays that record and sets the speed back to 1.
  player->Ready("Out");
  EXPECT_EQ(animator->speed(), 0.0f);
  player->Play(Count(n));
  EXPECT_EQ(animator->speed(), 1.0f);
  Frames(2);
  // Out needs 18 frames and three have passed at the check, so the third call comes from Skip.
  player->Skip();
  Frames(1);
  EXPECT_EQ(n, 3);
}

// The screens play their entrance states without a callback; a key-frame clip's end marker
// reaches the player, which watches the end itself. Neither throws or logs an error.
TEST_F(AnimatorPlayerTest, APlayWithoutCallbackEndsQuietlyAndTakesTheEndMarker) {
  player->Play("In", nullptr);
  Frames(30);
  EXPECT_EQ(CountLogs(Engine::LogType::Exception), 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
  Engine::AnimationEvent end;
  end.functionName = "AnimationEvent_NotifyEnd";
  EXPECT_TRUE(player->ReceiveAnimationEvent(end.functionName, end));
  end.functionName = "AnimationEvent_Unknown";
  EXPECT_FALSE(player->ReceiveAnimationEvent(end.functionName, end));
  int n = 0;
  player->Play("Out", Count(n));
  Frames(30);
  EXPECT_EQ(n, 1) << "a later play still calls back";
}

// Just the component is destroyed, two frames into Out, while the animator lives on; 30 more
// frames pass the point where the end would be reported.
TEST_F(AnimatorPlayerTest, DestroyedPlayerNeverCallsBack) {
  int n = 0;
  player->Play("Out", Count(n));
  Frames(2);
  Engine::Object::DestroyImmediate(player);
  Frames(30);
  EXPECT_EQ(n, 0);
}

TEST_F(AnimatorPlayerTest, LitePlaysSkipsAndForwardsEvents) {
  auto* lite = animator->sceneObject()->AddComponent<Tarsk::AnimatorPlayerLite>();
  Frames(1);
  EXPECT_FALSE(lite->IsPlaying());
  lite->Play("In", 0);
  Frames(2);
  EXPECT_TRUE(lite->IsPlaying());
  EXPECT_GT(lite->CurrentNormalizedTime(), 0.0f);
  lite->SetSpeed(0.5f);
  EXPECT_EQ(animator->speed(), 0.5f);
  lite->Pause();
  EXPECT_EQ(animator->speed(), 0.0f);
  // Resume returns to the last SetSpeed value, 0.5, not to 1 as AnimatorPlayer does.
  lite->Resume();
  EXPECT_EQ(animator->speed(), 0.5f);
  // Skip plays the current state again at normalized time 1, so IsPlaying is false with no frame
  // in between.
  lite->Skip();
  EXPECT_FALSE(lite->IsPlaying());
  EXPECT_FALSE(lite->IsSamePlayingStateIndex(0)) << "no list entries";
  int ends = 0, once = 0;
  std::string key = "none";
  lite->NotifyEnd = [&] { ++ends; };
  lite->NotifyEndOnce = [&] { ++once; };
  lite->RequestPlaySoundKey = [&](const std::string& k) { key = k; };
  Engine::AnimationEvent event;
  event.stringParameter = "Button_Se_Decide00";
  EXPECT_TRUE(lite->ReceiveAnimationEvent("AnimationEvent_NotifyEnd", event));
  EXPECT_TRUE(lite->ReceiveAnimationEvent("AnimationEvent_NotifyEnd", event));
  EXPECT_TRUE(lite->ReceiveAnimationEvent("AnimationEvent_PlaySoundKey", event));
  EXPECT_FALSE(lite->ReceiveAnimationEvent("Unknown", event));
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(key, "Button_Se_Decide00");
}

// A key-frame clip's event names an object of its template: the lite player passes on the
// copy's object, and null once that object is destroyed.
TEST_F(AnimatorPlayerTest, LitePassesTheClipEventsObjectOnAndNullOnceItIsGone) {
  // The event sits at 0.05 s of a 0.1 s clip and ten frames cover about 0.17 s, so each play
  // delivers it once.
  const auto* proto = Engine::SceneTemplate::Parse(R"({"name": "Badge", "components": [{"type": "Animator"},
      {"type": "Tarsk.KeyframeClips", "m_States": [{"m_Name": "Show", "m_Length": 0.1,
        "m_Events": [{"m_Time": 0.05, "m_Function": "AnimationEvent_NotifyObject", "m_Object": "Body/Icon"}]}]},
      {"type": "Tarsk.AnimatorPlayerLite"}],
      "children": [{"name": "Body", "children": [{"name": "Icon"}]}]})",
                                                   "Test/Badge");
  auto* badge = proto->Instantiate(nullptr);
  Engine::SceneObject* icon = badge->transform()->Find("Body/Icon")->sceneObject();
  auto* lite = badge->GetComponent<Tarsk::AnimatorPlayerLite>();
  std::vector<Engine::EngineObject*> passed;
  lite->NotifyObject = [&](Engine::EngineObject* o) { passed.push_back(o); };
  lite->Play("Show", 0);
  Frames(10);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0], icon) << "the object of this copy";
  Engine::Object::DestroyImmediate(icon);
  lite->Play("Show", 0);
  Frames(10);
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_EQ(passed[1], nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The state played by index is the list entry itself: a later play by name rewrites it.
TEST_F(AnimatorPlayerTest, LitePlayByNameAfterAnIndexRewritesThatEntry) {
  auto* holder = Engine::SceneObject::Create("Holder");
  holder->SetActive(false);  // the player wakes once its animator is there
  auto* object = Engine::SceneTemplate::Parse(R"({"name": "Lite", "components": [{"type": "Tarsk.AnimatorPlayerLite",
      "m_StateInfoList": [{"m_StateName": "Idle", "m_Layer": 0}, {"m_StateName": "In", "m_Layer": 0}]}]})",
                                              "Test/Lite")
                     ->Instantiate(holder->transform());
  object->AddComponent<Engine::Animator>()->setController(Testing::StatesOf({{"Idle", 0.0f}, {"In", 0.2f}, {"Out", 0.3f}}));
  holder->SetActive(true);
  auto* lite = object->GetComponent<Tarsk::AnimatorPlayerLite>();
  lite->Play(1);
  Frames(2);
  EXPECT_TRUE(lite->IsSamePlayingStateIndex(1));
  EXPECT_FALSE(lite->IsSamePlayingStateIndex(0));
  // Entry 1 is current, so this overwrites its In with Out. Index 1 still counts as the one
  // playing, and entry 0 keeps Idle.
  lite->Play("Out", 0);
  Frames(2);
  EXPECT_EQ(lite->StateAt(1)->m_StateName, "Out");
  EXPECT_EQ(lite->StateAt(1)->m_Layer, 0);
  EXPECT_TRUE(lite->IsSamePlayingStateIndex(1));
  EXPECT_TRUE(lite->IsPlaying());
  EXPECT_EQ(lite->StateAt(0)->m_StateName, "Idle");
}

using LifecycleCheckTest = Testing::EngineTest;

TEST_F(LifecycleCheckTest, RunsOnceWhenTheWatchedComponentGoesAndNotAfterRelease) {
  auto* shared = Engine::SceneObject::Create("Dialog");
  auto* screen = Engine::SceneObject::Create("Screen");
  auto* checker = shared->AddComponent<Tarsk::LifecycleCheckObject>();
  int closed = 0;
  checker->SetLifecycleComponent(screen->transform(), [&] { ++closed; });
  Frames(2);
  EXPECT_EQ(closed, 0);
  Engine::Object::Destroy(screen);
  Frames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(shared->GetComponent<Tarsk::LifecycleCheckObject>(), nullptr);

  auto* other = Engine::SceneObject::Create("Other");
  auto* second = shared->AddComponent<Tarsk::LifecycleCheckObject>();
  second->SetLifecycleComponent(other->transform(), [&] { ++closed; });
  // Released before the watched object goes, so the count stays at the 1 from the first half.
  second->Release();
  Frames(1);
  Engine::Object::Destroy(other);
  Frames(3);
  EXPECT_EQ(closed, 1);
}

}  // namespace
