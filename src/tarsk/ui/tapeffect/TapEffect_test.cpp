// Tap effects: bursts and trails from pools, five touches followed at once, trails let go
// on release, effects hiding once their particles die out, and the manager's switch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace {

using Engine::InputEvent;
using Tarsk::TapEffect;
using Tarsk::TapEffectManager;
using Tarsk::TapSubEffectCreator;

// A burst plays once for 0.2 s, a trail loops; their particles live 0.3 s.
TapEffect* MakeEffect(const char* name, bool loop) {
  auto* o = Engine::SceneObject::Create(name);
  // The object is off before its components go on, so the original that the pool copies is not
  // itself a playing effect.
  o->SetActive(false);
  auto* p = o->AddComponent<Engine::ParticleSystem>();
  p->setLoop(loop);
  p->setDuration(0.2f);
  p->setStartLifetime(0.3f);
  return o->AddComponent<TapEffect>();
}

// Fixture with one running manager: bursts come from the manager's own pool, trails from the
// creator on its child object. Each MakeManager call overwrites creator, while manager is set only
// in SetUp, so after a second call the two belong to different managers.
class TapEffectTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    manager = MakeManager();
  }
  TapEffectManager* MakeManager() {
    auto* o = Engine::SceneObject::Create("TapEffectManager");
    // Both objects stay off while they are wired, so the components start only once the originals
    // and the creator are in place.
    o->SetActive(false);
    auto* creatorObject = Engine::SceneObject::Create("TapSubEffectCreator");
    creatorObject->SetActive(false);
    creatorObject->transform()->SetParent(o->transform());
    creator = creatorObject->AddComponent<TapSubEffectCreator>();
    creator->SetOriginalComponent(MakeEffect("Trail", true));
    auto* m = o->AddComponent<TapEffectManager>();
    m->SetOriginalComponent(MakeEffect("Burst", false));
    m->setSubEffectCreator(creator);
    // The child is switched on under a parent that is still off; activating the parent then brings
    // up both together.
    creatorObject->SetActive(true);
    o->SetActive(true);
    return m;
  }
  // Counts the effects in use. An entry may be a dead Ref, hence the check before its object is
  // read.
  static int Shown(const Tarsk::PoolSystem<TapEffect>& pool) {
    int n = 0;
    for (const auto& e : pool.List())
      if (e && e->sceneObject()->activeSelf()) ++n;
    return n;
  }
  // Counts hidden copies too: after five effects have died out, Stocked is still 5 while Shown is
  // 0.
  static int Stocked(const Tarsk::PoolSystem<TapEffect>& pool) { return static_cast<int>(pool.List().size()); }
  // Reads the first particle system only, which is enough because MakeEffect adds exactly one; an
  // effect without any would break front().
  static bool Loops(const TapEffect* e) { return e->ParticleSystems().front()->loop(); }
  // Fingers 1..n down (or moved) at distinct places.
  void Fingers(int n, InputEvent::Type type) {
    // All events go into a single step, so the manager sees the n touches together. Finger ids
    // start at 1 and touch indexes at 0: finger 3 lands at (300, 300) and is index 2.
    std::vector<InputEvent> events;
    for (int i = 1; i <= n; ++i) events.push_back({type, i, {100.0f * static_cast<float>(i), 300}});
    Step(events);
  }
  // Advances in steps of 0.05 s with one to spare: 0.6 s gives 12 + 1 = 13 frames, or 0.65 s. That
  // outlasts a burst, which emits for 0.2 s and whose last particle lives 0.3 s more.
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(std::ceil(seconds / 0.05f)) + 1; ++i) Frames(1, 0.05);
  }

  TapEffectManager* manager = nullptr;
  TapSubEffectCreator* creator = nullptr;
};

TEST_F(TapEffectTest, FiveTouchesReuseTheirPool) {
  Fingers(5, InputEvent::Type::TouchDown);
  EXPECT_EQ(Stocked(*manager), 5);
  EXPECT_EQ(Shown(*manager), 5);
  EXPECT_TRUE(TapEffectManager::IsToch());
  Fingers(5, InputEvent::Type::TouchMove);
  EXPECT_EQ(Shown(*creator), 5);
  Fingers(5, InputEvent::Type::TouchUp);
  // The step that carries the lifts may still list the touches, so a frame without events runs
  // before the flag is read.
  Frames();
  EXPECT_FALSE(TapEffectManager::IsToch());
  Wait(0.6f);  // bursts and trails die out and hide
  EXPECT_EQ(Shown(*manager), 0);
  EXPECT_EQ(Shown(*creator), 0);

  // The second round must take the hidden copies again; if they were not free, both stocks would
  // grow to 10.
  Fingers(5, InputEvent::Type::TouchDown);
  Fingers(5, InputEvent::Type::TouchMove);
  EXPECT_EQ(Stocked(*manager), 5);  // the same five copies
  EXPECT_EQ(Shown(*manager), 5);
  EXPECT_EQ(Stocked(*creator), 5);
  EXPECT_EQ(Shown(*creator), 5);
}

TEST_F(TapEffectTest, ASixthFingerGetsNoBurstAndNoTrail) {
  Fingers(6, InputEvent::Type::TouchDown);
  EXPECT_EQ(Stocked(*manager), 5);
  Fingers(6, InputEvent::Type::TouchMove);
  EXPECT_EQ(Stocked(*creator), 5);
  for (int i = 0; i < 5; ++i) EXPECT_NE(manager->CurrentSubEffect(i), nullptr) << i;
  // Index 5 lies past the last followed touch, so the query has to answer none for it as well.
  EXPECT_EQ(manager->CurrentSubEffect(5), nullptr);
}

TEST_F(TapEffectTest, TrailsFollowTheirFingerAndTheCameraPlacesEffects) {
  // An orthographic camera 6 units high over the 800 x 600 screen: 100 pixels a unit.
  auto* cameraObject = Engine::SceneObject::Create("TapCamera");
  cameraObject->transform()->setPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(3);
  manager->setMainCamera(camera);
  // The screen centre (400, 300) is the camera's origin, so (500, 300) is 100 pixels to the right
  // and lands at (1, 0).
  Step({{InputEvent::Type::TouchDown, 1, {500, 300}}});
  const Engine::Vector3 burst = manager->List().front()->transform()->localPosition();
  EXPECT_NEAR(burst.x, 1.0f, 1e-4f);
  EXPECT_NEAR(burst.y, 0.0f, 1e-4f);
  // The first move creates the trail and the next one only shifts it: (700, 500) is 300 and 200
  // pixels from the centre, hence (3, 2).
  Step({{InputEvent::Type::TouchMove, 1, {600, 400}}});
  TapEffect* trail = manager->CurrentSubEffect(0);
  ASSERT_NE(trail, nullptr);
  Step({{InputEvent::Type::TouchMove, 1, {700, 500}}});
  EXPECT_EQ(manager->CurrentSubEffect(0), trail);  // one trail per finger, moved along
  EXPECT_NEAR(trail->transform()->localPosition().x, 3.0f, 1e-4f);
  EXPECT_NEAR(trail->transform()->localPosition().y, 2.0f, 1e-4f);
  EXPECT_EQ(Stocked(*creator), 1);

  // A position that is not a number is placed at 0.
  manager->setMainCamera(nullptr);
  Step({{InputEvent::Type::TouchDown, 2, {std::numeric_limits<float>::quiet_NaN(), 250}}});
  const Engine::Vector3 odd = manager->List().back()->transform()->localPosition();
  EXPECT_EQ(odd.x, 0.0f);
  // Without a camera the screen position is used as it is, so y arrives as 250 and only the x that
  // is not a number is replaced.
  EXPECT_EQ(odd.y, 250.0f);
}

TEST_F(TapEffectTest, ReleaseStopsLoopingAndTheTrailHidesWhenItsParticlesAreGone) {
  Fingers(2, InputEvent::Type::TouchDown);
  Fingers(2, InputEvent::Type::TouchMove);
  TapEffect* first = manager->CurrentSubEffect(0);
  TapEffect* second = manager->CurrentSubEffect(1);
  ASSERT_TRUE(first && second);
  Step({{InputEvent::Type::TouchUp, 1, {100, 300}}});
  // Letting go turns looping off but leaves the object active, so the particles already out can
  // finish.
  EXPECT_FALSE(Loops(first));
  EXPECT_TRUE(Loops(second));
  EXPECT_EQ(manager->CurrentSubEffect(0), nullptr);
  EXPECT_TRUE(first->sceneObject()->activeSelf());  // still dying out
  Wait(0.6f);
  EXPECT_FALSE(first->sceneObject()->activeSelf());
  EXPECT_TRUE(second->sceneObject()->activeSelf());  // finger 2 still down, looping

  // Finger 2 is now index 0: a move gives it a new trail there, while slot 1 keeps the old
  // one looping; a new finger at index 1 releases that trail before its burst.
  Step({{InputEvent::Type::TouchMove, 2, {220, 300}}});
  // Two trails now loop for one finger, because slots go by the position in the touch list and not
  // by finger id.
  EXPECT_NE(manager->CurrentSubEffect(0), second);
  EXPECT_EQ(manager->CurrentSubEffect(1), second);
  Step({{InputEvent::Type::TouchDown, 3, {400, 300}}});
  EXPECT_FALSE(Loops(second));
  // The slot stays empty after the touch down, since a trail is created by a move and finger 3 has
  // not moved yet.
  EXPECT_EQ(manager->CurrentSubEffect(1), nullptr);

  // Lifting every finger stops every trail in the same frame.
  TapEffect* last = manager->CurrentSubEffect(0);
  Step({{InputEvent::Type::TouchUp, 2, {220, 300}}, {InputEvent::Type::TouchUp, 3, {400, 300}}});
  Frames();
  EXPECT_FALSE(Loops(last));
  Wait(0.6f);
  EXPECT_EQ(Shown(*creator), 0);
  EXPECT_EQ(Shown(*manager), 0);
}

TEST_F(TapEffectTest, ACancelledTouchKeepsItsTrailUntilAllTouchesEnd) {
  Fingers(2, InputEvent::Type::TouchDown);
  Fingers(2, InputEvent::Type::TouchMove);
  TapEffect* cancelled = manager->CurrentSubEffect(1);
  Step({{InputEvent::Type::TouchCancel, 2, {}}});
  // A cancel does not release slot 1, and with finger 1 still down the release of all slots does
  // not run either.
  EXPECT_TRUE(Loops(cancelled));
  Frames();
  EXPECT_TRUE(Loops(cancelled));
  Step({{InputEvent::Type::TouchUp, 1, {100, 300}}});
  Frames();
  // Finger 1's lift concerns slot 0; slot 1 is emptied because no touch is left at all.
  EXPECT_FALSE(Loops(cancelled));
  EXPECT_EQ(manager->CurrentSubEffect(1), nullptr);
}

TEST_F(TapEffectTest, SwitchingOffDestroysTheBurstsAndStopsTheTrails) {
  Fingers(3, InputEvent::Type::TouchDown);
  Fingers(3, InputEvent::Type::TouchMove);
  TapEffect* trail = manager->CurrentSubEffect(0);
  // Held as a Ref because switching off destroys the burst, and a Ref then tests false. The trail
  // can stay a raw pointer: it is only let go and remains in the creator's pool.
  Engine::Ref<TapEffect> burst = manager->List().front().Get();
  TapEffectManager::SetEnableEffect(false);
  // No frame runs between the switch and these checks, so the setter itself has to do the whole
  // clean-up.
  EXPECT_FALSE(TapEffectManager::EnableEffect());
  EXPECT_FALSE(TapEffectManager::IsToch());
  EXPECT_EQ(Stocked(*manager), 0);
  EXPECT_FALSE(burst);
  EXPECT_FALSE(Loops(trail));
  EXPECT_EQ(manager->CurrentSubEffect(0), nullptr);
  Fingers(3, InputEvent::Type::TouchMove);  // not watched
  EXPECT_EQ(manager->CurrentSubEffect(0), nullptr);
  EXPECT_FALSE(TapEffectManager::IsToch());

  TapEffectManager::SetEnableEffect(true);
  EXPECT_TRUE(TapEffectManager::EnableEffect());
  // The three earlier fingers have to leave the input first; then finger 7 is the only touch and
  // the stock of 1 is its burst alone.
  Fingers(3, InputEvent::Type::TouchUp);
  Frames();
  Step({{InputEvent::Type::TouchDown, 7, {50, 50}}});
  EXPECT_EQ(Stocked(*manager), 1);  // a fresh pool
}

TEST_F(TapEffectTest, OneManagerAtATime) {
  Engine::Ref<TapEffectManager> second = MakeManager();
  // The second manager gives way to the registered one; the frame lets a deferred removal take
  // effect before the Ref is read.
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(TapEffectManager::Instance(), manager);
  // From here on the manager pointer dangles, so the rest of the test uses static calls only.
  Engine::Object::DestroyImmediate(manager->sceneObject());
  EXPECT_EQ(TapEffectManager::Instance(), nullptr);
  EXPECT_FALSE(TapEffectManager::EnableEffect());
  TapEffectManager::SetEnableEffect(true);  // ignored
  // Still false after being set to true: the switch lives in the manager and is not remembered for
  // a later one.
  EXPECT_FALSE(TapEffectManager::EnableEffect());
  Step({{InputEvent::Type::TouchDown, 1, {50, 50}}});  // nothing watches, nothing breaks
}

TEST_F(TapEffectTest, AnEffectShownAgainLoopsAgainAndForceEndHidesAtOnce) {
  TapEffect* trail = creator->CreateSubEffect(1, 2, 0);
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(Loops(trail));
  // OnEnd only stops the looping, while ForceEnd also hides the object, and being hidden is what
  // frees it for the pool.
  trail->OnEnd();
  EXPECT_FALSE(Loops(trail));
  trail->ForceEnd();
  EXPECT_FALSE(trail->sceneObject()->activeSelf());
  EXPECT_EQ(creator->CreateSubEffect(3, 4, 0), trail);  // free again: reused
  // Reuse has to restore the looping that OnEnd took away, or the trail would die out under a
  // moving finger.
  EXPECT_TRUE(Loops(trail));
  EXPECT_EQ(trail->transform()->localPosition().x, 3.0f);
}

}  // namespace
