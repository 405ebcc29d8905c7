/*
 * Checks the debug menu in one UI test: its canvas goes from active to hidden over the first
 * frames, and a drag on the handle moves the panel that the mover was given as its target.
 */
#include "lumeva/multi/core/RoomServiceDebugMenu.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/events/testing/UiTestScene.h"

namespace {

class RoomServiceDebugMenuTest : public Testing::UiTest {};

TEST_F(RoomServiceDebugMenuTest, TheMenuStartsHiddenAndItsHandleMovesThePanelWithTheFinger) {
  auto* menuCanvas = MakeCanvas("DebugMenu", 10);
  auto* panel = Place("Panel", canvas->transform(), {100, 100, 300, 200});
  auto* handle = MakeImage("Handle", panel->transform(), {100, 260, 300, 40});
  auto* mover = handle->sceneObject()->AddComponent<Lumeva::RoomServiceMenuMover>();
  mover->SetTarget(Rt(panel->transform()));
  auto* menu = Engine::SceneObject::Create("Menu")->AddComponent<Lumeva::RoomServiceDebugMenuCanvas>();
  menu->SetCanvas(menuCanvas->sceneObject());
  EXPECT_TRUE(menu->IsActive()) << "active as made";
  Frames();
  EXPECT_FALSE(menu->IsActive());
  EXPECT_FALSE(menuCanvas->sceneObject()->activeSelf()) << "hidden once started";

  // The depth of 7 is there for the later z check: a mover that wrote a flat position would lose
  // it.
  Rt(panel->transform())->setPosition(Engine::Vector3(100, 100, 7));
  const Engine::Vector3 before = Rt(panel->transform())->position();
  // The swipe starts on the handle and travels 200 across and 100 up, so the panel's y change
  // doubled should match its x change.
  Swipe({200, 280}, {400, 380}, 10);
  const Engine::Vector3 after = Rt(panel->transform())->position();
  EXPECT_GT(after.x - before.x, 100.0f);
  EXPECT_LE(after.x - before.x, 200.0f);
  EXPECT_NEAR((after.y - before.y) * 2.0f, after.x - before.x, 2.0f) << "along the finger's path";
  EXPECT_EQ(after.z, before.z);
  // A press beside the handle moves nothing.
  Swipe({600, 500}, {700, 550}, 5);
  EXPECT_EQ(Rt(panel->transform())->position().x, after.x);
}

}  // namespace
