// The banner strip on a horizontal list from a template: start page and markers, timed moves
// that wrap, arrows on looping and plain lists, one page, and the input lock of a glide.
#include <gtest/gtest.h>

#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/banner/SimpleScrollBanner.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

// The banner's fields name other objects by path from its root, so renaming a child means changing
// its path here too. An item is 600 wide, the same as the strip, so one page fills the view, and
// the content is anchored and pivoted at its left edge, so page i rests at x = -600 * i. The loop
// flag is joined in without quotes because it has to be a JSON boolean.
std::string BannerJson(bool loop) {
  return std::string(R"({"name":"Banner","rect":{"sizeDelta":[600,300]},"components":[{"type":"Tarsk.SimpleScrollBanner",)"
                     R"("m_scrollRect":"View","m_scrollContent":"View/Content","m_prefab":"View/Content/Item","m_itemSize":600,)"
                     R"("m_isLoop":)") +
         (loop ? "true" : "false") +
         R"(,"m_LeftArrowButton":"Left","m_RightArrowButton":"Right","m_PageMarker":"Marker"}],"children":[)"
         R"({"name":"View","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[{"type":"RectMask2D"},)"
         R"({"type":"Tarsk.ScrollRectUI","m_Content":"View/Content","m_Horizontal":true,"m_Vertical":false}],"children":[)"
         R"({"name":"Content","rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"sizeDelta":[600,0]},)"
         R"("components":[{"type":"Tarsk.ScrollContent"}],"children":[{"name":"Item","rect":{"sizeDelta":[600,300]},)"
         R"("components":[{"type":"CanvasRenderer"},{"type":"Image"},{"type":"Tarsk.ButtonEvent"},)"
         R"({"type":"Tarsk.SimpleScrollItem","m_Button":"View/Content/Item"}]}]}]},)"
         R"({"name":"Left","rect":{"sizeDelta":[60,60]},"components":[{"type":"Tarsk.ButtonEvent"}]},)"
         R"({"name":"Right","rect":{"sizeDelta":[60,60]},"components":[{"type":"Tarsk.ButtonEvent"}]},)"
         R"({"name":"Marker","rect":{},"components":[{"type":"Tarsk.ScrollPageMarker","m_PageMarkerItemPrefab":"Marker/Dot",)"
         R"("m_PageMarkerItemRoot":"Marker"}],"children":[{"name":"Dot","rect":{},"components":[{"type":"Tarsk.ScrollPageMarkerItem",)"
         R"("m_OnObject":"Marker/Dot/On"}],"children":[{"name":"On","rect":{}}]}]}]})";
}

class BannerTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The test names RectMask2D only inside the template's text. This volatile use makes the
    // program refer to it in code as well, so a linker has a reason to keep it.
    [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
    InputManager::Construct();
  }
  // The callback writes to a local by reference, so it has to run before Make returns. The three
  // frames give it that time, and the count shows that it ran exactly once.
  SimpleScrollBanner* Make(bool loop, int pages, int start = 0) {
    auto* o = Engine::SceneTemplate::Parse(BannerJson(loop), "banner")->Instantiate(canvas->transform());
    auto* banner = o->GetComponent<SimpleScrollBanner>();
    int done = 0;
    banner->Create(pages, start, [&done] { ++done; }, false);
    Frames(3);
    EXPECT_EQ(done, 1);
    return banner;
  }
  // Lists the on state of the active dots in child order. The prefab dot is itself a child of
  // Marker, so inactive children are skipped, or the list could hold more entries than there are
  // pages.
  static std::vector<bool> Markers(SimpleScrollBanner* banner) {
    std::vector<bool> on;
    auto* root = banner->transform()->Find("Marker");
    for (int i = 0; i < root->childCount(); ++i) {
      auto* dot = root->GetChild(i);
      if (!dot->sceneObject()->activeSelf()) continue;
      on.push_back(dot->Find("On")->sceneObject()->activeSelf());
    }
    return on;
  }
  static float ContentX(SimpleScrollBanner* banner) {
    return static_cast<Engine::RectTransform*>(banner->transform()->Find("View/Content"))->anchoredPosition().x;
  }
  static bool Shown(SimpleScrollBanner* banner, const char* child) {
    return banner->transform()->Find(child)->sceneObject()->activeSelf();
  }
  // Twenty steps of 0.05 make one second, well past the 0.2 second default glide time that the
  // template leaves unchanged.
  void Glide() { Frames(20, 0.05); }
};

// With three pages the valid indices are 0 to 2. A start of 3 falls back to page 0, not to the
// last page, while 2 is kept.
TEST_F(BannerTest, AStartIndexPastTheDataStartsAtPageZero) {
  auto* banner = Make(false, 3, 3);
  EXPECT_EQ(banner->SelectIndex(), 0);
  EXPECT_EQ(Markers(banner), (std::vector<bool>{true, false, false}));
  auto* other = Make(false, 3, 2);
  EXPECT_EQ(other->SelectIndex(), 2);
  EXPECT_EQ(Markers(other), (std::vector<bool>{false, false, true}));
}

TEST_F(BannerTest, TimedMovesWrapAtBothEnds) {
  auto* banner = Make(true, 5, 4);
  // Page 4 plus 1 equals the data count of 5, which wraps to 0. The index and markers change at
  // once, before any frame of the glide has run.
  banner->Move(1);
  EXPECT_EQ(banner->SelectIndex(), 0);
  EXPECT_EQ(Markers(banner)[0], true);
  Glide();
  banner->Move(-1);
  EXPECT_EQ(banner->SelectIndex(), 4);
  Glide();
  // 4 - 2 = 2 needs no wrap, and the content then rests at 2 * -600 = -1200.
  banner->Move(-2);
  EXPECT_EQ(banner->SelectIndex(), 2);
  Glide();
  EXPECT_NEAR(ContentX(banner), -1200.0f, 0.5f);
  // Past the last page without landing on the data count: the last page, no wrap.
  banner->Move(7);
  // 2 + 7 = 9 is beyond the count of 5, so the move ends on page 4.
  EXPECT_EQ(banner->SelectIndex(), 4);
}

TEST_F(BannerTest, AGlideLocksInputUntilItLandsOnThePage) {
  auto* banner = Make(false, 3, 0);
  banner->Move(1);
  EXPECT_TRUE(banner->IsInputLocked());
  EXPECT_GT(InputManager::LockCount(), 0);
  // A step of 0.05 is a quarter of the 0.2 second glide, so the content must lie strictly between
  // page 0 at 0 and page 1 at -600.
  Frames(1, 0.05);
  EXPECT_LT(ContentX(banner), 0.0f);
  EXPECT_GT(ContentX(banner), -600.0f);
  Glide();
  EXPECT_FALSE(banner->IsGliding());
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_NEAR(ContentX(banner), -600.0f, 0.5f);
  // A second glide during the first locks once; the first to end releases.
  banner->Move(1);
  banner->Move(-1);
  EXPECT_EQ(InputManager::LockCount(), 1);
  Glide();
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(BannerTest, DisablingMidGlideReleasesTheLock) {
  auto* banner = Make(false, 3, 0);
  banner->Move(1);
  ASSERT_EQ(InputManager::LockCount(), 1);
  // A disabled banner gets no more steps to finish its glide, so disabling has to give the lock
  // back itself. Destroying it afterwards must leave the count at 0.
  banner->sceneObject()->SetActive(false);
  EXPECT_EQ(InputManager::LockCount(), 0);
  Engine::Object::Destroy(banner->sceneObject());
  Frames(2);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(BannerTest, ArrowsWrapOnlyOnALoopingList) {
  auto* plain = Make(false, 3, 2);
  plain->OnClickArrow(1);
  EXPECT_EQ(plain->SelectIndex(), 2);
  EXPECT_FALSE(plain->IsGliding());
  plain->OnClickArrow(-1);
  EXPECT_EQ(plain->SelectIndex(), 1);
  Glide();
  auto* loop = Make(true, 3, 2);
  // Clicking through the button's own event also checks that the banner has connected its arrow. 2
  // + 1 reaches the count of 3 and wraps to 0.
  loop->transform()->Find("Right")->sceneObject()->GetComponent<ButtonEvent>()->OnClick().Call();
  EXPECT_EQ(loop->SelectIndex(), 0);
  Glide();
  EXPECT_TRUE(Shown(loop, "Left"));
  EXPECT_TRUE(Shown(loop, "Right"));
}

TEST_F(BannerTest, ThePlainListShowsTheArrowsThatLeadSomewhere) {
  auto* banner = Make(false, 3, 0);
  Frames(2);
  EXPECT_FALSE(Shown(banner, "Left"));
  EXPECT_TRUE(Shown(banner, "Right"));
  // Going from page 0 to page 2 reaches the last page, so the two arrows swap visibility.
  banner->Move(2);
  Glide();
  EXPECT_TRUE(Shown(banner, "Left"));
  EXPECT_FALSE(Shown(banner, "Right"));
}

TEST_F(BannerTest, OnePageHidesTheArrowsAndStopsDragAndMoves) {
  // The list is a looping one on purpose: with a single page even looping must not bring back
  // arrows, dragging or glides.
  auto* banner = Make(true, 1, 0);
  Frames(2);
  EXPECT_FALSE(Shown(banner, "Left"));
  EXPECT_FALSE(Shown(banner, "Right"));
  EXPECT_FALSE(banner->IsScrollActive());
  banner->Move(1);
  EXPECT_EQ(banner->SelectIndex(), 0);
  EXPECT_FALSE(banner->IsGliding());
  EXPECT_EQ(InputManager::LockCount(), 0);
}

}  // namespace
