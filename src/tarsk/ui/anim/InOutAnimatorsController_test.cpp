/*
 * Checks that each play on a group of two animators calls back once, whether it finishes, is
 * replaced, cannot start or loses its controller. Counters are read again after extra frames to
 * catch a second call.
 */
#include "tarsk/ui/anim/InOutAnimatorsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "tarsk/ui/anim/testing/AnimTestSupport.h"

namespace {

using Lumeva::InOutAnimatorsController;

class InOutTest : public Testing::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    auto states = Testing::StatesOf({{"Idle", 0.0f}, {"Open", 0.2f}, {"Close", 0.4f}});
    controller = Engine::SceneObject::Create("Dialog")->AddComponent<InOutAnimatorsController>();
    for (int i = 0; i < 2; ++i) {
      auto* animator = Engine::SceneObject::Create("Part")->AddComponent<Engine::Animator>();
      animator->setController(states);
      controller->Animators().emplace_back(animator);
    }
    Frames(1);
  }
  InOutAnimatorsController* controller = nullptr;
};

TEST_F(InOutTest, CallsBackWhenEveryAnimatorHasPlayedItsState) {
  int opened = 0;
  controller->PlayOpen(Count(opened));
  // Six frames are 0.1 s of the 0.2 s state; ten more pass its end.
  Frames(6);
  EXPECT_EQ(opened, 0);
  Frames(10);
  EXPECT_EQ(opened, 1);
  Frames(10);
  EXPECT_EQ(opened, 1);
}

TEST_F(InOutTest, ANewerPlayEndsTheWaitingOneThenCallsBackAtItsOwnEnd) {
  int opened = 0, closed = 0;
  controller->PlayOpen(Count(opened));
  Frames(3);
  controller->PlayClose(Count(closed));
  EXPECT_EQ(opened, 1) << "the open's caller is not left waiting";
  // The open had nine frames left and ten pass here, while the close needs 24. A close called now
  // would have been ended by the open's timing.
  Frames(10);
  EXPECT_EQ(closed, 0) << "the close is longer than what was left of the open";
  Frames(30);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(InOutTest, InactiveEmptyOrDestroyedStillCallsBackOnce) {
  int n = 0;
  controller->sceneObject()->SetActive(false);
  controller->PlayClose(Count(n));
  EXPECT_EQ(n, 1);
  controller->sceneObject()->SetActive(true);

  controller->PlayOpen(Count(n));
  Frames(2);
  // Destroyed two frames into the open, the controller runs the stored callback itself.
  Engine::Object::DestroyImmediate(controller->sceneObject());
  EXPECT_EQ(n, 2);
  Frames(20);
  EXPECT_EQ(n, 2);

  auto* empty = Engine::SceneObject::Create("Empty")->AddComponent<InOutAnimatorsController>();
  Frames(1);
  empty->PlayReSign(Count(n));
  EXPECT_EQ(n, 3);
}

}  // namespace
