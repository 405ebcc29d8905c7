// Swing decorations: the decaying sine swing, its restart and end, the decoration's button,
// and the key holder on the small physics body (impulses, simulation switch, drag pose),
// all on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/decor/Pendulum.h"

namespace {

using namespace Tarsk;

class PendulumTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Records the sound keys instead of playing them, so tests can compare the list.
    UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
  }
  void TearDown() override {
    // The player captures this fixture, so it must be gone before the fixture is.
    UiSound::SetPlayer(nullptr);
    ControlsTest::TearDown();
  }
  template <class T>
  T* MakeUI(const char* name) {
    return Place(name, canvas->transform(), {100, 100, 50, 200})->AddComponent<T>();
  }
  // Folds angles above 180 into negative ones, so 350 reads as -10 and can be compared with a
  // signed swing.
  static float ZAngle(Engine::Component* c) {
    float z = c->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  std::vector<std::string> sounds;
};

struct SwingCase {
  const char* name;
  float gravity;
  bool isLeft;
  // Differs from gravity in the cases where Play replaces a zero or negative value with 1.
  float expectedFrequency;
};
class SwingTest : public PendulumTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingTest, FollowsTheDecayingSine) {
  const auto& c = GetParam();
  auto* p = MakeUI<Pendulam>("Deco");
  p->SetTuning(30, 3, c.gravity, 0);
  Frames();
  p->Play(c.isLeft, nullptr);
  float t = 0;
  // Ninety steps of 1/30 s make 3 s, when the amplitude is still 30 - 9 = 21, so the formula below
  // needs no branch for a finished swing.
  for (int i = 0; i < 90; ++i) {
    Frames(1, 1.0 / 30.0);
    t += 1.0f / 30.0f;
    const float expected = (30 - 3 * t) * (c.isLeft ? -1.0f : 1.0f) * std::sin(t * c.expectedFrequency);
    ASSERT_NEAR(ZAngle(p), expected, 0.05f) << "at " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Tunings, SwingTest,
                         ::testing::Values(SwingCase{"Right", 2.0f, false, 2.0f}, SwingCase{"Left", 2.0f, true, 2.0f},
                                           SwingCase{"ZeroGravitySwingsAtOne", 0.0f, false, 1.0f},
                                           SwingCase{"NegativeGravitySwingsAtOne", -4.0f, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendulumTest, TheSwingDiesOutOnceAndRestsAtZero) {
  auto* p = MakeUI<Pendulam>("Deco");
  // Speed 10 over deceleration 2 gives a life of 5 s, or 300 frames at 60 a second. The checks
  // stand at 290 and 310 frames, on either side of the end.
  p->SetTuning(10, 2, 3, 0);
  Frames();
  int done = 0;
  p->Play(false, [&done] { ++done; });
  Frames(4 * 60 + 50);  // 4.83 s: still swinging
  EXPECT_TRUE(p->IsPlaying());
  EXPECT_EQ(done, 0);
  Frames(20);
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(ZAngle(p), 0.0f, 1e-4f);
  // Another second shows that the callback does not fire again.
  Frames(60);
  EXPECT_EQ(done, 1);
}

TEST_F(PendulumTest, WithoutDecelerationTheSwingNeverEnds) {
  auto* p = MakeUI<Pendulam>("Deco");
  p->SetTuning(10, 0, 1, 0);
  Frames();
  int done = 0;
  p->Play(true, [&done] { ++done; });
  // Sixty seconds in half-second steps: with no deceleration the amplitude stays at 10 and never
  // meets the end condition.
  Frames(120, 0.5);
  EXPECT_TRUE(p->IsPlaying());
  EXPECT_EQ(done, 0);
}

TEST_F(PendulumTest, PlayDuringASwingRestartsItAndDropsTheOldCallback) {
  auto* p = MakeUI<Pendulam>("Deco");
  // Each swing lasts 10 / 5 = 2 s.
  p->SetTuning(10, 5, 1, 0);
  Frames();
  int first = 0, second = 0;
  p->Play(false, [&first] { ++first; });
  Frames(60);
  p->Play(true, [&second] { ++second; });
  Frames(90);  // 1.5 s after the restart: the first swing would have ended at 2 s
  EXPECT_TRUE(p->IsPlaying());
  // Now 2.5 s after the restart, so the second swing is over. Its callback has run once, while the
  // first was overwritten by the second Play.
  Frames(60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(PendulumTest, RandomAmplitudeStaysWithinTheLimit) {
  auto* p = MakeUI<Pendulam>("Deco");
  // A random limit of 4 on a speed of 10 bounds the amplitude to 10 to 14.
  p->SetTuning(10, 1, 1, 4);
  Frames();
  bool sawLeft = false, sawRight = false;
  for (int i = 0; i < 64; ++i) {
    p->PlayRandomDirection(nullptr);
    EXPECT_GE(p->Amplitude(), 10.0f);
    EXPECT_LE(p->Amplitude(), 14.0f);
    // After half a second the angle is at least 9.5 · sin(0.5) ≈ 4.5 degrees either way, so its
    // sign tells the direction. Sixty-four fair draws landing on one side has a chance of 1 in
    // 2^63.
    Frames(1, 0.5);
    (ZAngle(p) < 0 ? sawLeft : sawRight) = true;
  }
  EXPECT_TRUE(sawLeft);
  EXPECT_TRUE(sawRight);
}

TEST_F(PendulumTest, DestroyedMidSwingNeverCallsBack) {
  auto* p = MakeUI<Pendulam>("Deco");
  p->SetTuning(10, 5, 1, 0);
  Frames();
  int done = 0;
  p->Play(false, [&done] { ++done; });
  Frames(10);
  Engine::Object::Destroy(p->sceneObject());
  // The swing would have ended 120 frames after Play, so 200 more frames go well past the moment
  // the callback was due.
  Frames(200);
  EXPECT_EQ(done, 0);
}

TEST_F(PendulumTest, DecorationButtonPlaysTheSoundSwingsAndReports) {
  // The template leaves m_PlayButton unset, so DoStart has to find the ButtonEvent on the child.
  auto* o = Engine::SceneTemplate::Parse(
                R"({"name":"Deco","rect":{"sizeDelta":[80,200]},"components":[{"type":"Tarsk.PendulamDecoration",)"
                R"("m_InitSpeed":12,"m_Deceleration":6,"m_Gravity":4}],"children":[{"name":"Hit","rect":{"sizeDelta":[80,200]},)"
                R"("components":[{"type":"CanvasRenderer"},{"type":"Image"},{"type":"Tarsk.ButtonEvent"}]}]})",
                "deco")
                ->Instantiate(canvas->transform());
  auto* deco = o->GetComponent<PendulamDecoration>();
  int clicks = 0;
  deco->setOnClick([&clicks] { ++clicks; });
  // Start must run before the click, because that is where the button gets its handler.
  Frames();
  o->GetComponentInChildren<ButtonEvent>()->SimulateClick();
  EXPECT_EQ(sounds, std::vector<std::string>{PendulamDecoration::kDecoSound});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(deco->IsPlaying());
  // Exactly the template's speed, as the random limit keeps its default of 0.
  EXPECT_FLOAT_EQ(deco->Amplitude(), 12.0f);
  // The swing lasts 12 / 6 = 2 s; 150 frames are 2.5 s.
  Frames(150);
  EXPECT_FALSE(deco->IsPlaying());
}

TEST_F(PendulumTest, HangAngleTowardsTheFinger) {
  // Down is 0 and right is positive. Straight up lies on the seam between 180 and -180: negating
  // the zero x difference gives -0, atan2 then returns -π, and the sign flip makes it +180.
  struct Case {
    Engine::Vector3 point;
    float degrees;
  } cases[] = {{{0, -10, 0}, 0}, {{10, 0, 0}, 90}, {{-10, 0, 0}, -90}, {{10, -10, 0}, 45}, {{0, 10, 0}, 180}};
  for (const auto& c : cases) EXPECT_NEAR(PendulamKeyHolder::HangAngle({0, 0, 0}, c.point), c.degrees, 1e-3f);
  // The same offset of (10, 0) from a moved pivot gives the same angle, so just the difference
  // counts.
  EXPECT_NEAR(PendulamKeyHolder::HangAngle({5, 5, 0}, {15, 5, 0}), 90, 1e-3f);
}

class KeyHolderTest : public PendulumTest {
 protected:
  void SetUp() override {
    PendulumTest::SetUp();
    // Gravity is shared by the whole physics world. Without it, impulses and drag alone move the
    // key; TearDown has to put it back for other tests.
    Engine::Physics2D::setGravity({0, 0});
    root = Engine::SceneTemplate::Parse(
               R"({"name":"Holder","components":[{"type":"Tarsk.PendulamKeyHolder","m_SwingForce":3,)"
               R"("m_RotateObj":"Arm","m_BodyObj":"Arm/Key","m_Body2D":"Arm/Key"}],"children":[)"
               R"({"name":"Arm","children":[{"name":"Key","components":[{"type":"Rigidbody2D","m_LinearDrag":2,"m_Mass":1.5}]}]}]})",
               "holder")
               ->Instantiate(nullptr);
    holder = root->GetComponent<PendulamKeyHolder>();
    body = root->GetComponentInChildren<Engine::Rigidbody2D>();
    key = body->transform();
    // Must come before the frame below: Start records this position as the rest pose that later
    // tests expect back.
    key->setLocalPosition({0, -40, 0});
    Frames();
  }
  void TearDown() override {
    Engine::Physics2D::setGravity({0, -9.81f});
    PendulumTest::TearDown();
  }
  Engine::SceneObject* root = nullptr;
  PendulamKeyHolder* holder = nullptr;
  Engine::Rigidbody2D* body = nullptr;
  Engine::Transform* key = nullptr;
};

TEST_F(KeyHolderTest, ASwingPushesAlongTheBodysRightAndSettlesUnderDrag) {
  holder->PlaySwing();
  EXPECT_EQ(sounds, std::vector<std::string>{PendulamDecoration::kDecoSound});
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);  // 3 / 1.5
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
  float previous = body->velocity().x;
  // Drag 2 cuts the speed to about e^-2 of itself each second, so six seconds bring 2 down to
  // around 0.00001.
  for (int second = 0; second < 6; ++second) {
    Frames(60);
    EXPECT_LT(body->velocity().x, previous);
    previous = body->velocity().x;
  }
  EXPECT_LT(previous, 0.01f);
  // The distance covered tends to speed over drag, 2 / 2 = 1, so 0.5 leaves ample room.
  EXPECT_GT(key->localPosition().x, 0.5f);
  // Turned a quarter: the push goes along the turned right (world up).
  body->setVelocity({0, 0});
  key->setRotation(Engine::Quaternion::AngleAxis(90, {0, 0, 1}));
  holder->PlaySwing();
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 2.0f, 1e-4f);
}

TEST_F(KeyHolderTest, HeldKeyFollowsTheFingerNotPhysics) {
  Engine::PointerEventData data(nullptr);
  holder->OnPointerDown(data);
  EXPECT_FALSE(body->simulated());
  EXPECT_EQ(sounds.size(), 1u);
  holder->PlaySwing();  // no impulse while not simulated
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
  // Moves the key off its rest pose so that the reset in OnBeginDrag shows.
  key->setLocalPosition({30, -10, 0});
  holder->OnBeginDrag(data);
  EXPECT_NEAR(key->localPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(key->localPosition().y, -40.0f, 1e-5f);
  data.position = {100, 0};  // to the right of the arm at the origin (no main camera)
  holder->OnDrag(data);
  auto* arm = root->transform()->Find("Arm");
  // The finger is level with the pivot and to its right, which HangAngle turns into 90.
  EXPECT_NEAR(arm->eulerAngles().z, 90.0f, 1e-3f);
  holder->OnPointerUp(data);
  EXPECT_TRUE(body->simulated());
}

TEST_F(KeyHolderTest, DisablingPutsTheKeyBackAndSimulationOn) {
  Engine::PointerEventData data(nullptr);
  holder->OnPointerDown(data);
  key->setLocalPosition({12, 3, 0});
  // Disabled with the pointer still down: no OnPointerUp follows, so ResetBody has to restore both
  // pose and simulation.
  holder->setEnabled(false);
  EXPECT_TRUE(body->simulated());
  EXPECT_NEAR(key->localPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(key->localPosition().y, -40.0f, 1e-5f);
}

}  // namespace
