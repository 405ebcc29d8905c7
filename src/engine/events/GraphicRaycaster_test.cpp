/*
 * Checks which graphics a canvas raycaster reports at a screen point and in what order, by
 * building small scenes, drawing them with Frames and comparing the names that Hits returns.
 * Frames has to run after graphics are added, since hits are looked up among the drawn ones;
 * moves, scales and padding take effect without it. The last test sends touches instead, to show
 * that a covering layer keeps them from a button below.
 */
#include "engine/events/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include "engine/Renderers.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Mask.h"

namespace {

using namespace Engine;

class GraphicRaycasterTest : public Testing::UiTest {
 protected:
  // Names of the objects hit at the point, topmost first.
  std::string Hits(float x, float y) {
    PointerEventData data(eventSystem);
    data.position = {x, y};
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(data, hits);
    std::string out;
    for (const auto& h : hits) out += (out.empty() ? "" : " ") + h.gameObject->name();
    return out;
  }
};

TEST_F(GraphicRaycasterTest, LaterDrawnIsHitFirstAndTargetsFilter) {
  MakeImage("Back", canvas->transform(), {0, 0, 400, 400});
  Image* front = MakeImage("Front", canvas->transform(), {100, 100, 100, 100});
  Image* ghost = MakeImage("Ghost", canvas->transform(), {100, 100, 50, 50});
  ghost->setRaycastTarget(false);
  Image* hidden = MakeImage("Hidden", canvas->transform(), {100, 100, 50, 50});
  hidden->sceneObject()->SetActive(false);
  EXPECT_EQ(Hits(120, 120), "") << "nothing is hit before it was drawn";
  Frames();
  EXPECT_EQ(Hits(120, 120), "Front Back");
  EXPECT_EQ(Hits(300, 300), "Back");
  EXPECT_EQ(Hits(500, 500), "");
  // No Frames follows: the raycaster checks that a graphic is enabled at the time of the query, so
  // Front drops out although it is still in the drawn list.
  front->setEnabled(false);
  EXPECT_EQ(Hits(120, 120), "Back");
}

// Hits follow the transforms as they are now, not as last drawn: a graphic moved, scaled,
// turned or given padding since the draw is hit where it is; one scaled to nothing has no
// area and takes no hit anywhere.
TEST_F(GraphicRaycasterTest, HitsFollowMovesScalesTurnsAndPaddingSinceTheDraw) {
  MakeImage("Back", canvas->transform(), {0, 0, 400, 400});
  Image* front = MakeImage("Front", canvas->transform(), {100, 100, 100, 100});
  Frames();
  EXPECT_EQ(Hits(150, 150), "Front Back");
  auto* rt = static_cast<RectTransform*>(front->transform());
  // Front now spans 300 to 400 in x and 100 to 200 in y, while the drawn list still dates from its
  // old place.
  rt->setPosition(rt->position() + Vector3(200, 0, 0));
  EXPECT_EQ(Hits(150, 150), "Back");
  EXPECT_EQ(Hits(350, 150), "Front Back");
  // The pivot is at the left edge, so the doubled width reaches from 300 to 500; Back ends at 400
  // and is missed at 450.
  rt->setLocalScale({2, 2, 1});
  EXPECT_EQ(Hits(450, 150), "Front") << "twice as wide from its pivot";
  rt->setLocalScale({1, 1, 1});
  EXPECT_EQ(Hits(450, 150), "");
  // Outward padding widens the area, inward narrows it.
  front->setRaycastPadding({-20, 0, 0, 0});
  // The left edge moves to 280 with a padding of -20 and to 330 with 30, so 290 is inside and 320
  // is outside.
  EXPECT_EQ(Hits(290, 150), "Front Back");
  front->setRaycastPadding({30, 0, 0, 0});
  EXPECT_EQ(Hits(320, 150), "Back");
  front->setRaycastPadding({});
  // Turned a quarter about its pivot: hit through the exact test.
  rt->setLocalRotation(Quaternion::Euler({0, 0, 90}));
  // A quarter turn about (300, 100) takes the square to 200 to 300 in x, so 250 is hit and 350,
  // inside before the turn, is not.
  EXPECT_EQ(Hits(250, 150), "Front Back");
  EXPECT_EQ(Hits(350, 150), "Back");
  rt->setLocalRotation(Quaternion::identity());
  rt->setLocalScale({0, 1, 1});
  EXPECT_EQ(Hits(350, 150), "Back");
  EXPECT_EQ(Hits(1, 150), "Back");
}

TEST_F(GraphicRaycasterTest, CanvasSortOrderDecidesBetweenCanvases) {
  MakeImage("Low", canvas->transform(), {0, 0, 100, 100});
  Canvas* top = MakeCanvas("Top", 10);
  MakeImage("High", top->transform(), {0, 0, 100, 100});
  Canvas* under = MakeCanvas("Under", -5);
  MakeImage("Lowest", under->transform(), {0, 0, 100, 100});
  Canvas* twin = MakeCanvas("Twin", 0);  // the same order as the first: drawn after it
  MakeImage("Later", twin->transform(), {0, 0, 100, 100});
  Frames();
  // The orders are 10, 0, 0 and -5; the tie between Low and Later goes to the one drawn later.
  EXPECT_EQ(Hits(50, 50), "High Later Low Lowest");
  twin->sceneObject()->SetActive(false);
  Frames();
  top->setSortingOrder(-10);
  Frames();
  EXPECT_EQ(Hits(50, 50), "Low Lowest High");
}

TEST_F(GraphicRaycasterTest, CamerasByDepthUnderTheOverlays) {
  // Each camera canvas has an image over the left half of the screen.
  auto cameraCanvas = [](const char* name, float depth) {
    auto* camera = SceneObject::Create(std::string(name) + "Camera")->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setDepth(depth);
    Canvas* c = MakeCanvas(name, 0);
    c->setRenderMode(RenderMode::ScreenSpaceCamera);
    c->setWorldCamera(camera);
    c->setPlaneDistance(10);
    auto* o = SceneObject::CreateUI((std::string(name) + "Image").c_str());
    o->transform()->SetParent(c->transform(), false);
    auto* rt = static_cast<RectTransform*>(o->transform());
    // Anchors from 0 to 0.5 cover the left half whatever the size of the canvas, which puts x =
    // 300 inside the image and x = 500 outside.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0.5f, 1});
    rt->setSizeDelta({0, 0});
    o->AddComponent<Image>();
    return camera;
  };
  Camera* back = cameraCanvas("Back", 0);
  cameraCanvas("Front", 5);
  MakeImage("Overlay", canvas->transform(), {0, 0, 100, 100});
  Frames();
  EXPECT_EQ(Hits(50, 50), "Overlay FrontImage BackImage");
  EXPECT_EQ(Hits(300, 500), "FrontImage BackImage");
  EXPECT_EQ(Hits(500, 500), "");
  back->setDepth(9);
  Frames();
  EXPECT_EQ(Hits(300, 500), "BackImage FrontImage");
}

TEST_F(GraphicRaycasterTest, NestedCanvasWithOverrideSortingComesFirst) {
  SceneObject* nested = Place("Nested", canvas->transform(), {0, 0, 800, 600});
  Canvas* inner = nested->AddComponent<Canvas>();
  // Override sorting gives the nested canvas an order of its own, 3 against 0, which outweighs
  // Outer coming later in the hierarchy.
  inner->setOverrideSorting(true);
  inner->setSortingOrder(3);
  MakeImage("Inner", nested->transform(), {0, 0, 100, 100});
  MakeImage("Outer", canvas->transform(), {0, 0, 100, 100});  // later in the hierarchy
  Frames();
  EXPECT_EQ(Hits(50, 50), "Inner Outer") << "the nested canvas has no raycaster: the root's serves it";
}

struct GroupCase {
  const char* name;
  bool parentBlocks, childBlocks, childIgnoresParents;
  const char* hits;
};
class CanvasGroupRaycastTest : public GraphicRaycasterTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRaycastTest, BlocksRaycastsDownTheTree) {
  const auto& c = GetParam();
  // Back lies outside the groups and is hit in every case, so a child that lets the ray through
  // leaves Back alone. Panel has no graphic and is never listed.
  MakeImage("Back", canvas->transform(), {0, 0, 400, 400});
  SceneObject* panel = Place("Panel", canvas->transform(), {0, 0, 200, 200});
  panel->AddComponent<CanvasGroup>()->setBlocksRaycasts(c.parentBlocks);
  Image* child = MakeImage("Child", panel->transform(), {0, 0, 100, 100});
  auto* group = child->sceneObject()->AddComponent<CanvasGroup>();
  group->setBlocksRaycasts(c.childBlocks);
  group->setIgnoreParentGroups(c.childIgnoresParents);
  Frames();
  EXPECT_EQ(Hits(50, 50), c.hits);
}
// The child is hit only if its own group blocks and the parent's does too, unless it ignores
// parent groups; then the parent's false no longer matters.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupRaycastTest,
                         ::testing::Values(GroupCase{"AllBlock", true, true, false, "Child Back"},
                                           GroupCase{"ParentLetsThrough", false, true, false, "Back"},
                                           GroupCase{"ChildLetsThrough", true, false, false, "Back"},
                                           GroupCase{"ChildIgnoresParent", false, true, true, "Child Back"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicRaycasterTest, ClipAndMaskLimitHits) {
  SceneObject* clip = Place("Clip", canvas->transform(), {0, 0, 100, 100});
  clip->AddComponent<RectMask2D>();
  MakeImage("Clipped", clip->transform(), {0, 0, 300, 100});
  Image* maskImage = MakeImage("MaskShape", canvas->transform(), {400, 0, 100, 100});
  maskImage->sceneObject()->AddComponent<Mask>();
  MakeImage("Masked", maskImage->transform(), {400, 0, 300, 100});
  Frames();
  // Clipped is 300 wide but its clip ends at 100, so (150, 50) is in its rect and still gives no
  // hit. Masked is cut at 500 in the same way, hence the miss at 550.
  EXPECT_EQ(Hits(50, 50), "Clipped");
  EXPECT_EQ(Hits(150, 50), "");
  EXPECT_EQ(Hits(450, 50), "Masked MaskShape");
  EXPECT_EQ(Hits(550, 50), "");
  // A mask whose graphic is not shown still takes hits (a scroll view's viewport does).
  maskImage->sceneObject()->GetComponent<Mask>()->setShowMaskGraphic(false);
  Frames();
  EXPECT_EQ(Hits(450, 50), "Masked MaskShape");
}

TEST_F(GraphicRaycasterTest, LockLayerAboveSwallowsTouches) {
  struct Clicks final : public Behaviour, public IPointerClickHandler, public IPointerDownHandler {
    int downs = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
  };
  Image* button = MakeImage("Button", canvas->transform(), {0, 0, 100, 100});
  auto* clicks = button->sceneObject()->AddComponent<Clicks>();
  Canvas* lock = MakeCanvas("CanvasLock", 5000);
  Image* layer = MakeImage("CanvasLockImage", lock->transform(), {0, 0, 800, 600});
  // A fully transparent colour does not stop the hit: the layer catches touches without being
  // seen.
  layer->setColor(Color::clear());
  Frames();
  Step({Testing::TouchDown(50, 50)});
  Step({Testing::TouchUp(50, 50)});
  // Order 5000 puts the layer on top, and the search for a down handler climbs from there through
  // the lock canvas, so it does not reach Button in the other canvas.
  EXPECT_EQ(clicks->downs, 0);
  lock->sceneObject()->SetActive(false);
  Frames();
  Step({Testing::TouchDown(50, 50)});
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(clicks->downs, 1);
  EXPECT_EQ(clicks->clicks, 1);
}

}  // namespace
