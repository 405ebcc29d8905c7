/*
 * Checks the edge points that Init derives at the judged end and the moves that UpdateEndPos makes
 * for the length and offset options. The fixture lays out a vertical lane of length 6 in the
 * stage's local space, so the expected coordinates can be worked out by hand. Each test gets a
 * fresh lane, so the layout saved by the first UpdateEndPos does not carry over to the next test.
 */
#include "lumeva/live/LaneSettings.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"

namespace Lumeva::Scenes::Live {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

class LaneGeometry : public Testing::EngineTest {
 protected:
  void SetUp() override {
    Testing::EngineTest::SetUp();
    auto* stage = SceneObject::Create("stage");
    auto* start = SceneObject::Create("start");
    auto* end = SceneObject::Create("end");
    start->transform()->SetParent(stage->transform(), false);
    end->transform()->SetParent(stage->transform(), false);
    // A lane running straight down the screen.
    start->transform()->setLocalPosition({1.0f, 4.0f, 0.0f});
    end->transform()->setLocalPosition({1.0f, -2.0f, 0.0f});
    lane.m_start = start->transform();
    lane.m_end = end->transform();
  }
  LaneSettings lane;
};

void ExpectNear(Engine::Vector2 got, float x, float y) {
  EXPECT_NEAR(got.x, x, 1e-5f);
  EXPECT_NEAR(got.y, y, 1e-5f);
}

TEST_F(LaneGeometry, EdgesLieAcrossTheLaneAtTheEnd) {
  lane.Init(0.5f, 2.0f);  // w = 1
  // The lane points along (0, -6), an angle of minus a quarter turn; the added quarter turn makes
  // it 0, so the edges lie at x = 1 - 1 and x = 1 + 1.
  ExpectNear(lane.EndLeftPos, 0.0f, -2.0f);
  ExpectNear(lane.EndRightPos, 2.0f, -2.0f);
  ExpectNear(lane.EndMidPos, 1.0f, -2.0f);
  ExpectNear(lane.StartLeftPos, 1.0f, 4.0f);
  ExpectNear(lane.StartRightPos, 1.0f, 4.0f);
}

TEST_F(LaneGeometry, ZeroWidthPutsBothEdgesOnTheEnd) {
  // The half width is the product of both values, so a zero in either one is enough.
  for (auto [width, size] : {std::pair{0.0f, 2.0f}, std::pair{0.5f, 0.0f}}) {
    lane.Init(width, size);
    ExpectNear(lane.EndLeftPos, 1.0f, -2.0f);
    ExpectNear(lane.EndRightPos, 1.0f, -2.0f);
  }
}

TEST_F(LaneGeometry, LengthOneKeepsTheEndAndShiftsByPosition) {
  lane.Init(0.5f, 2.0f);
  lane.UpdateEndPos(1.0f, 2.0f, 0.0f);
  const Vector3 end = lane.EndPosition();
  EXPECT_NEAR(end.x, 1.0f, 1e-5f);
  EXPECT_NEAR(end.y, -2.0f + 0.3f, 1e-5f);
  EXPECT_NEAR(lane.StartPosition().y, 4.0f + 0.3f, 1e-5f);
  ExpectNear(lane.EndLeftPos, 0.0f, -1.7f);
}

// The lane grows or shrinks from its start point: the end moves along the lane.
TEST_F(LaneGeometry, LengthMovesTheEndAlongTheLaneFromItsStart) {
  lane.Init(0.5f, 2.0f);
  // Length 1.5 puts the end 9 below the start and 0.5 puts it 3 below. The last entry returns to
  // -2 only because lengths scale the saved layout, not the previous result.
  for (auto [length, endY] : {std::pair{1.5f, 4.0f - 9.0f}, std::pair{0.5f, 4.0f - 3.0f}, std::pair{1.0f, -2.0f}}) {
    lane.UpdateEndPos(length, 0.0f, 0.0f);
    EXPECT_NEAR(lane.EndPosition().x, 1.0f, 1e-5f) << length;
    EXPECT_NEAR(lane.EndPosition().y, endY, 1e-4f) << length;
    EXPECT_NEAR(lane.StartPosition().y, 4.0f, 1e-5f) << length;
  }
}

TEST_F(LaneGeometry, RepeatedOptionChangesDoNotAccumulate) {
  lane.Init(0.5f, 2.0f);
  lane.UpdateEndPos(1.0f, 1.0f, 1.0f);
  lane.UpdateEndPos(1.0f, 1.0f, 1.0f);
  EXPECT_NEAR(lane.StartPosition().y, 4.0f + 0.15f + 0.15f, 1e-5f);
  // The start offset does not reach the end at length 1: from a start at 4.3 the full way still
  // leads to -2, and only the lane position's 0.15 is added.
  EXPECT_NEAR(lane.EndPosition().y, -2.0f + 0.15f, 1e-5f);
  lane.UpdateEndPos(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(lane.StartPosition().y, 4.0f, 1e-5f);
  EXPECT_NEAR(lane.EndPosition().y, -2.0f, 1e-5f);
}

TEST_F(LaneGeometry, MissingPointThrows) {
  LaneSettings empty;
  EXPECT_ANY_THROW(empty.Init(1.0f, 1.0f));
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
