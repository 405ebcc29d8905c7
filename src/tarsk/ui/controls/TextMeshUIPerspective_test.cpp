/*
 * Checks the bending at two levels. The table cases pass a hand-made quad straight to the static
 * Bend and compare its corners with worked values. The fixture tests then let frames raise the
 * will-render event on live labels and measure the resulting mesh, including after a text change,
 * a removal and a destroyed label. The last test covers the FitSize helpers, which share nothing
 * with the bending.
 */
#include "tarsk/ui/controls/TextMeshUIPerspective.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;
using Engine::UIVertex;

// One glyph quad whose corners lie at x = -x0 .. x0 (lower-left, upper-left, upper-right, lower-right).
std::vector<UIVertex> Quad(float x0) {
  std::vector<UIVertex> q(4);
  q[0].position = {-x0, 0, 0};
  q[1].position = {-x0, 10, 0};
  q[2].position = {x0, 10, 0};
  q[3].position = {x0, 0, 0};
  return q;
}

struct BendCase {
  const char* name;
  float x0, width, minRange;
  float bottomX;  // |x| of the bent bottom corners
};

class BendTest : public ::testing::TestWithParam<BendCase> {};

// HalfWay has H = 100 and f = 1 - 50 * 0.1 / 100 = 0.95, so 50 becomes 47.5. BeyondTheEdge would
// get f = 0.7, which the floor lifts to 0.9, giving 270. A width of 1 truncates to H = 0 and Bend
// returns before dividing. The top corners are compared exactly because Bend skips them.
TEST_P(BendTest, BottomCornersMoveTowardsTheCentreTopCornersStay) {
  const BendCase& c = GetParam();
  auto q = Quad(c.x0);
  TextMeshUIPerspective::Bend(q, c.width, c.minRange);
  EXPECT_NEAR(q[0].position.x, -c.bottomX, 1e-4f);
  EXPECT_NEAR(q[3].position.x, c.bottomX, 1e-4f);
  EXPECT_EQ(q[1].position.x, -c.x0);
  EXPECT_EQ(q[2].position.x, c.x0);
  EXPECT_EQ(q[0].position.y, 0.0f);
}

// H = trunc(width / 2); f = 1 - |x| (1 - minRange) / H, within [minRange, 1].
INSTANTIATE_TEST_SUITE_P(Cases, BendTest,
                         ::testing::Values(BendCase{"HalfWay", 50, 200, 0.9f, 50 * 0.95f},
                                           BendCase{"AtTheEdge", 100, 200, 0.9f, 100 * 0.9f},
                                           BendCase{"BeyondTheEdgeKeepsTheFloor", 300, 200, 0.9f, 300 * 0.9f},
                                           BendCase{"CentreLineNeverMoves", 0, 200, 0.5f, 0},
                                           BendCase{"MinRangeOneLeavesItAlone", 80, 200, 1.0f, 80},
                                           BendCase{"OddWidthTruncatesTheHalf", 50, 201, 0.9f, 50 * 0.95f},
                                           BendCase{"NoHalfWidthLeavesItAlone", 3, 1, 0.5f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class PerspectiveTest : public Testing::ControlsTest {
 protected:
  Engine::Text* MakeText(const char* name, float y) {
    auto* o = Place(name, canvas->transform(), {0, y, 400, 60});
    auto* text = o->AddComponent<Engine::Text>();
    text->setText("ABCDEFGH");
    return text;
  }
  // Steps by four because each glyph is one quad: its vertex 0 is the lower-left corner and vertex
  // 3 the lower-right. An empty mesh gives a negative span, which the check on the flat label
  // catches.
  static float BottomSpan(Engine::Text* t) {
    float lo = 1e9f, hi = -1e9f;
    const auto& v = t->mesh().vertices();
    for (std::size_t i = 0; i < v.size(); i += 4) {
      lo = std::min(lo, v[i].position.x);
      hi = std::max(hi, v[i + 3].position.x);
    }
    return hi - lo;
  }
};

TEST_F(PerspectiveTest, BendsEveryRenderWithoutCompoundingAndStopsWhenRemoved) {
  Engine::Text* plain = MakeText("Plain", 0);
  Engine::Text* bent = MakeText("Bent", 100);
  auto* perspective = bent->sceneObject()->AddComponent<TextMeshUIPerspective>();
  perspective->SetMinRange(0.5f);
  perspective->RegisterWillRenderCanvases();
  perspective->RegisterWillRenderCanvases();
  EXPECT_TRUE(perspective->IsReady());
  Frames(1);
  const float flat = BottomSpan(plain);
  const float once = BottomSpan(bent);
  ASSERT_GT(flat, 0.0f);
  EXPECT_LT(once, flat);
  // The text stays the same, so the handler finds the positions it last wrote and skips Bend.
  // Without that comparison each frame would narrow the bottom further.
  Frames(3);
  EXPECT_FLOAT_EQ(BottomSpan(bent), once) << "a kept mesh is not bent again";

  bent->setText("ABCDEFGHIJ");  // built anew, bent anew
  plain->setText("ABCDEFGHIJ");
  Frames(1);
  EXPECT_LT(BottomSpan(bent), BottomSpan(plain));

  // One removal is enough after two registrations, since the second one returned early.
  perspective->RemoveWillRenderCanvases();
  EXPECT_FALSE(perspective->IsReady());
  // Removing the handler does not straighten the mesh; only new text builds it flat again. The
  // first text is used so that the span can be compared with the one measured at the start.
  bent->setText("ABCDEFGH");
  Frames(1);
  EXPECT_FLOAT_EQ(BottomSpan(bent), flat);
}

TEST_F(PerspectiveTest, PlayOnStartRegistersAndDestroyUnsubscribes) {
  Engine::Text* text = MakeText("Bent", 0);
  auto* perspective = text->sceneObject()->AddComponent<TextMeshUIPerspective>();
  // Must be set before the first frame, because Start reads the flag once.
  perspective->SetPlayOnStart(true);
  Frames(2);
  EXPECT_TRUE(perspective->IsReady());
  Engine::Object::DestroyImmediate(text->sceneObject());
  Frames(2);  // the event holds no handler of the destroyed label
}

TEST_F(PerspectiveTest, FitSizeTakesThePreferredSize) {
  Engine::Text* text = MakeText("Fit", 0);
  auto* rt = text->rectTransform();
  TextExtensions::FitSizeWidth(text);
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, text->preferredWidth());
  EXPECT_FLOAT_EQ(rt->sizeDelta().y, 60.0f);
  // Puts the width back to 400, so that the height-only fit can be seen to leave it alone.
  rt->setSizeDelta({400, 60});
  TextExtensions::FitSizeHight(text);
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 400.0f);
  EXPECT_FLOAT_EQ(rt->sizeDelta().y, text->preferredHeight());
  TextExtensions::FitSize(text);
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, text->preferredWidth());
  EXPECT_FLOAT_EQ(rt->sizeDelta().y, text->preferredHeight());
  TextExtensions::FitSize(nullptr);
}

}  // namespace
