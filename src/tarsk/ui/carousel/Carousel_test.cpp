// The favourite-group carousel and its scroller: arrows, flicks and taps, a second tap
// during a scroll, content animations of the selected card and its neighbours, poses kept
// across disable and enable, drag and snap through the drag area, and empty lists.
#include <gtest/gtest.h>

#include "engine/events/EventData.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/carousel/FavoriteBandSettingScroll.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Lumeva;
using namespace Lumeva::Scripts::Tutorial::FavoriteBandSettingScene;

// Component references in the template are paths from the carousel root: "." is the root,
// "Content/Cell" the card. The card has two animators, one on itself for the pose and one on Logo
// for the content animation, so the two can be checked apart. The cell interval of 500 pixels is
// the number the drag tests divide by.
const char* kCarouselJson =
    R"({"name":"Carousel","rect":{"sizeDelta":[1600,700]},"components":[{"type":"Lumeva.Scroller","m_CellInterval":500},)"
    R"({"type":"Lumeva.FavoriteBandSettingScroll","m_Scroller":".","m_Prefab":"Content/Cell","m_LeftArrow":"Left",)"
    R"("m_RightArrow":"Right","m_ScrollSpeed":0.5,"m_FlickList":["Flick"]}],"children":[)"
    R"({"name":"Content","rect":{},"children":[{"name":"Cell","rect":{"sizeDelta":[520,640]},"components":[)"
    R"({"type":"CanvasRenderer"},{"type":"Image"},{"type":"Tarsk.ButtonEvent"},{"type":"Animator"},)"
    R"({"type":"Lumeva.FavoriteBandSettingElement","m_BandImage":"Content/Cell","m_BandLogo":"Content/Cell/Logo",)"
    R"("m_BandInfo":"Content/Cell/Info","m_Animator":"Content/Cell","m_ContentAnimator":"Content/Cell/Logo",)"
    R"("m_Button":"Content/Cell"}],"children":[)"
    R"({"name":"Logo","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"},{"type":"Animator"}]},)"
    R"({"name":"Info","rect":{"sizeDelta":[480,100]},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]}]},)"
    R"({"name":"Left","rect":{},"components":[{"type":"Tarsk.ButtonEvent"}]},)"
    R"({"name":"Right","rect":{},"components":[{"type":"Tarsk.ButtonEvent"}]},)"
    R"({"name":"Flick","rect":{},"components":[{"type":"Tarsk.InputGestureRect"}]},)"
    R"({"name":"Area","rect":{},"components":[{"type":"Lumeva.ScrollerDragArea"}]}]})";

// Each test gets a fresh carousel under the canvas of ControlsTest, with no items until it calls
// Fill. The sounds asked of UiSound are collected in a list instead of being played, so a test can
// tell an accepted tap from an ignored one.
class CarouselTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    // The cards look their text up in this table when they are filled, so it has to be loaded
    // before the first Fill.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nBand_Info_1,ルミナ,Lumina info,1\n"));
    root = Engine::SceneTemplate::Parse(kCarouselJson, "carousel")->Instantiate(canvas->transform());
    scroll = root->GetComponent<FavoriteBandSettingScroll>();
    scroller = root->GetComponent<Scroller>();
    Frames();
  }
  // The sound player set in SetUp captures this fixture, so it is removed before the fixture goes
  // away; a later sound would otherwise call into a dead object.
  void TearDown() override {
    Tarsk::UiSound::SetPlayer(nullptr);
    ControlsTest::TearDown();
  }
  // The items carry just a text id; both sprites stay null and the category keeps its default. A
  // count of 0 gives an empty list.
  void Fill(int count) {
    std::vector<FavoriteBandSettingItem> items(count);
    for (int i = 0; i < count; ++i) items[i].TextId = "Band_Info_1";
    scroll->UpdateData(items);
  }
  Tarsk::ButtonEvent* Button(const char* name) {
    return root->transform()->Find(name)->sceneObject()->GetComponent<Tarsk::ButtonEvent>();
  }
  // Reads the animator on Logo, which plays the content states, and not the one on the card
  // itself, which holds the scroll pose. A cell number out of range throws from at().
  std::string ContentState(int cell) {
    return scroll->Cells().at(cell)->transform()->Find("Logo")->sceneObject()->GetComponent<Engine::Animator>()
        ->GetCurrentAnimatorStateInfo(0).name;
  }
  Engine::SceneObject* root = nullptr;
  FavoriteBandSettingScroll* scroll = nullptr;
  Scroller* scroller = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(CarouselTest, FirstCardIsSelectedWithItsNeighboursOut) {
  Fill(4);
  EXPECT_EQ(scroll->CurrentIndex(), 0);
  // With card 0 selected, the previous card wraps to 3 and the next is 1, so both play out. Card 2
  // is neither and stays in the controller's first state, Idle.
  const std::vector<std::string> expected{"BandContentIn", "BandContentOut", "Idle", "BandContentOut"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ContentState(i), expected[i]) << i;
  EXPECT_EQ(scroll->Cells()[0]->transform()->Find("Info")->sceneObject()->GetComponent<Tarsk::TextMeshUI>()->GetText(),
            "ルミナ");
}

TEST_F(CarouselTest, ArrowsScrollOneCardAndASecondTapDuringTheScrollIsIgnored) {
  Fill(4);
  std::vector<int> updates;
  scroll->setOnUpdate([&updates](int i) { updates.push_back(i); });
  Button("Right")->OnClick().Call();
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_TRUE(scroll->IsScroll());
  // Five frames leave the half-second scroll under way, so the next tap arrives in the middle of
  // it.
  Frames(5);
  Button("Right")->OnClick().Call();  // ignored: no sound, no move
  EXPECT_EQ(sounds.size(), 1u);
  Frames(40);
  EXPECT_FALSE(scroll->IsScroll());
  EXPECT_EQ(scroll->CurrentIndex(), 1);
  // The end position is exact: at the end of the scroll the easing gives 1, so the position is 0 +
  // (1 - 0) * 1.
  EXPECT_FLOAT_EQ(scroller->Position(), 1.0f);
  // One entry means the move from 0 to 1 was reported once, not on each frame, and the ignored tap
  // added nothing.
  EXPECT_EQ(updates, std::vector<int>{1});
  // Card 3 is left out because UpdateContent plays nothing on it while card 1 is selected; its
  // state there would be left from the earlier selection.
  const std::vector<std::string> expected{"BandContentOut", "BandContentIn", "BandContentOut"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ContentState(i), expected[i]) << i;
  Button("Left")->OnClick().Call();
  Frames(40);
  EXPECT_EQ(scroll->CurrentIndex(), 0);
  Button("Left")->OnClick().Call();  // no card before the first: the scroller keeps it
  Frames(40);
  EXPECT_EQ(scroll->CurrentIndex(), 0);
  EXPECT_FALSE(scroll->IsScroll());
}

// One flick and the card expected after it. dx and dy are handed to the flick action as they are,
// and name becomes the suffix of the test's name.
struct FlickCase {
  const char* name;
  int items;
  float dx, dy;
  int expected;
};
class FlickTest : public CarouselTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTest, FlicksTurnTheCarousel) {
  const auto& c = GetParam();
  Fill(c.items);
  // Starting at card 1 leaves a card on both sides, so either direction can show a move. With one
  // item the jump is clamped to 0, which is why that case expects 0.
  scroller->JumpTo(1);
  Frames();
  // Calls the action directly, so the test covers the carousel's answer to a flick and not the
  // recognition of the gesture.
  root->transform()->Find("Flick")->sceneObject()->GetComponent<Tarsk::InputGestureRect>()->FlickAction.Call({c.dx, c.dy});
  Frames(40);
  EXPECT_EQ(scroll->CurrentIndex(), c.expected);
}

// A negative dx turns to the next card and a positive one to the previous. The flick counts when
// dx is at least as large as dy in size: 100 against 300 is ignored, while 200 against 200 still
// turns from card 1 to 0.
INSTANTIATE_TEST_SUITE_P(Flicks, FlickTest,
                         ::testing::Values(FlickCase{"LeftGoesToTheNext", 4, -300, 20, 2},
                                           FlickCase{"RightGoesToThePrevious", 4, 300, -40, 0},
                                           FlickCase{"MostlyVerticalDoesNothing", 4, -100, 300, 1},
                                           FlickCase{"DiagonalCountsAsHorizontal", 4, 200, 200, 0},
                                           FlickCase{"OneItemNeverMoves", 1, -300, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselTest, TappingACardScrollsToIt) {
  Fill(4);
  // The click goes through the handler set in Bind, which reports the card's own index, here 3, to
  // the shared context.
  scroll->Cells()[3]->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->OnClick().Call();
  Frames(40);
  EXPECT_EQ(scroll->CurrentIndex(), 3);
  // Card 3's neighbours wrap at four: 2 and 0 play out.
  EXPECT_EQ(ContentState(2), "BandContentOut");
  EXPECT_EQ(ContentState(0), "BandContentOut");
  EXPECT_EQ(ContentState(3), "BandContentIn");
}

// Disabling and enabling a card runs OnEnable, which applies the stored position again. The test
// looks at both results of that: the anchored x and the frozen animator.
TEST_F(CarouselTest, ADisabledCellKeepsItsPose) {
  Fill(4);
  auto* cell = scroll->Cells()[1].Get();
  const float x = cell->GetAnchoredPositionX();
  const float position = cell->CurrentPosition();
  // The selected card sits at 0.5 and its neighbour 0.3 further on. With the default pose width of
  // 1800, x is 0.3 * 1800 = 540.
  EXPECT_NEAR(position, 0.8f, 1e-5f);
  // Moves the card off its pose first, so the later check on x can pass only if enabling really
  // placed it again.
  cell->SetAnchoredPositionX(0);
  cell->sceneObject()->SetActive(false);
  cell->sceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(cell->GetAnchoredPositionX(), x);
  auto* animator = cell->sceneObject()->GetComponent<Engine::Animator>();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, FavoriteBandSettingElement::kScrollState);
  // The position doubles as the normalized time of the scroll state, and speed 0 keeps it from
  // running on.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, position, 1e-5f);
  EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
}

TEST_F(CarouselTest, EmptyListDrawsNothingAndIgnoresInput) {
  Fill(0);
  EXPECT_EQ(scroll->CurrentIndex(), -1);
  Button("Right")->OnClick().Call();
  Frames(40);
  root->transform()->Find("Flick")->sceneObject()->GetComponent<Tarsk::InputGestureRect>()->FlickAction.Call({-300, 0});
  Frames(40);
  EXPECT_EQ(scroll->CurrentIndex(), -1);
  EXPECT_FALSE(scroll->IsScroll());
  // Growing to three and shrinking to one leaves cells without an item. The count below goes by
  // active objects, since Cells() may hold more cells than there are items.
  Fill(3);
  Fill(1);  // fewer items hide the spare cells
  int shown = 0;
  for (const auto& cell : scroll->Cells()) shown += cell->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

struct DragCase {
  const char* name;
  float dragPixels;  // total horizontal drag (negative: to the left)
  int expected;
};
class DragTest : public CarouselTest, public ::testing::WithParamInterface<DragCase> {};

// Sends a whole drag through the area object, which forwards it to the scroller on the root, and
// checks the position before the release and after the snap.
TEST_P(DragTest, DragsOnTheAreaMoveTheScrollerAndSnap) {
  Fill(4);
  scroller->JumpTo(1);
  auto* area = root->transform()->Find("Area")->sceneObject()->GetComponent<ScrollerDragArea>();
  ASSERT_EQ(area->scroller(), scroller);
  Engine::PointerEventData data(nullptr);
  area->OnBeginDrag(data);
  for (int i = 0; i < 10; ++i) {
    // Ten equal steps add up to the whole drag. The vertical 3 pixels must have no effect, since
    // this scroller is horizontal.
    data.delta = {GetParam().dragPixels / 10, 3};
    area->OnDrag(data);
  }
  // Dragging left raises the position by one per 500 pixels, so -200 gives 1 + 0.4 = 1.4. The
  // tolerance covers the rounding of ten float steps.
  EXPECT_NEAR(scroller->Position(), 1.0f - GetParam().dragPixels / 500, 1e-4f);  // clamped cases stay inside
  area->OnEndDrag(data);
  // Thirty frames are enough for the default snap of 0.25 seconds.
  Frames(30);
  EXPECT_FLOAT_EQ(scroller->Position(), static_cast<float>(GetParam().expected));
  EXPECT_EQ(scroll->CurrentIndex(), GetParam().expected);
}

// From card 1, -200 stops at 1.4 and returns to 1, -300 stops at 1.6 and goes on to 2, 260 stops
// at 0.48 and goes to 0, and -1000 lands on 3, the last card.
INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         ::testing::Values(DragCase{"ShortDragSnapsBack", -200, 1}, DragCase{"PastHalfSnapsToNext", -300, 2},
                                           DragCase{"RightwardsToPrevious", 260, 0}, DragCase{"TwoCards", -1000, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselTest, DragAreaLookup) {
  auto* outer = Engine::SceneObject::CreateUI("Outer");
  outer->transform()->SetParent(canvas->transform(), false);
  auto* far = outer->AddComponent<Scroller>();
  auto* inner = Engine::SceneObject::CreateUI("Inner");
  inner->transform()->SetParent(outer->transform(), false);
  auto* near = inner->AddComponent<Scroller>();
  // An area under Inner finds near first and far second, so the flag picks between them. Under
  // Outer there is a single scroller, so asking for the second gives null, as does the canvas,
  // which has none above.
  struct Case {
    Engine::Transform* parent;
    bool notSelf;
    Scroller* expected;
  } cases[] = {{inner->transform(), false, near}, {inner->transform(), true, far}, {outer->transform(), true, nullptr},
               {canvas->transform(), false, nullptr}};
  for (const auto& c : cases) {
    // The flag comes from the template because the lookup runs while the object starts up and
    // keeps the first scroller it finds.
    auto* o = Engine::SceneTemplate::Parse(std::string(R"({"name":"A","rect":{},"components":[{"type":"Lumeva.ScrollerDragArea",)") +
                                               R"("m_IsFindNotSelf":)" + (c.notSelf ? "true" : "false") + "}]}",
                                           "area")
                  ->Instantiate(c.parent);
    auto* area = o->GetComponent<ScrollerDragArea>();
    EXPECT_EQ(area->scroller(), c.expected);
    Engine::PointerEventData data(nullptr);
    data.delta = {-250, 0};
    area->OnBeginDrag(data);
    area->OnDrag(data);  // without a scroller: nothing happens
    area->OnEndDrag(data);
  }
}

}  // namespace
