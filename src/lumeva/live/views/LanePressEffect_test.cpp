// The lane press effect: a press fades in, a release fades out from where it stands, and a
// trigger that agrees with what is already playing changes nothing.

#include "lumeva/live/views/LanePressEffect.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"

namespace Lumeva::Scenes::Live {
namespace {

using D = LanePressEffect::Direction;

class LanePressEffectTest : public ::Testing::EngineTest {
 protected:
  LanePressEffect* Make() { return Engine::SceneObject::Create("press")->AddComponent<LanePressEffect>(); }
};

TEST_F(LanePressEffectTest, TriggersFollowTheDirectionAndTheEnds) {
  LanePressEffect* e = Make();
  e->Initialize();
  e->Trigger(false);  // at its start: nothing
  EXPECT_EQ(e->Playing(), D::Stopped);
  e->Trigger(true);
  EXPECT_EQ(e->Playing(), D::Forward);
  e->Step(0.025f);  // half the appear time
  EXPECT_NEAR(e->Factor(), 0.5f, 1e-5f);
  e->Trigger(true);  // already fading in
  e->Step(0.025f);
  EXPECT_NEAR(e->Factor(), 1.0f, 1e-5f);
  EXPECT_EQ(e->Playing(), D::Stopped);
  e->Trigger(true);  // at its end: nothing
  EXPECT_EQ(e->Playing(), D::Stopped);
  e->Trigger(false);
  EXPECT_EQ(e->Playing(), D::Backward);
  e->Step(0.05f);  // half the vanish time
  EXPECT_NEAR(e->Factor(), 0.5f, 1e-5f);
  e->Trigger(false);  // already fading out
  EXPECT_EQ(e->Playing(), D::Backward);
  e->Trigger(true);  // pressed again: fades in from where it stands
  EXPECT_EQ(e->Playing(), D::Forward);
  EXPECT_NEAR(e->Factor(), 0.5f, 1e-5f);
}

TEST_F(LanePressEffectTest, ABlinkRisesFallsAndLeavesTheHighlightHidden) {
  LanePressEffect* e = Make();
  e->Initialize();
  e->Blink();
  e->Step(0.1f);  // half the blink time: at its brightest
  EXPECT_NEAR(e->Alpha(), 1.0f, 1e-4f);
  e->Step(0.1f);
  EXPECT_NEAR(e->Alpha(), 0.0f, 1e-4f);
  EXPECT_EQ(e->Playing(), D::Stopped);
  e->Trigger(true);  // a press after the blink still shows
  e->Step(0.05f);
  EXPECT_NEAR(e->Alpha(), 1.0f, 1e-4f);
  e->Vanish();
  EXPECT_NEAR(e->Alpha(), 1.0f, 1e-4f);
  e->Step(0.1f);
  EXPECT_NEAR(e->Alpha(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
