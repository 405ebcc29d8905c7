// The home banner carousel: art loaded by banner kind and cached by id, late art for a
// refilled page dropped, timed moves restarted by each settle, flicks, taps, type icons and
// an empty row list.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/home/HomeBannerScroll.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using namespace Tarsk;

// A 600 by 300 looping carousel with a single item as the page prefab. The item names no atlas,
// event banner or gesture area, so those fields stay empty and the tests also pass through the
// code's null checks.
const char* kBannerJson =
    R"({"name":"HomeBanner","rect":{"sizeDelta":[600,300]},"components":[{"type":"Tarsk.SimpleScrollBanner",)"
    R"("m_scrollRect":"View","m_scrollContent":"View/Content","m_prefab":"View/Content/Item","m_itemSize":600,"m_isLoop":true},)"
    R"({"type":"Tarsk.HomeBannerScroll","m_Scroll":".","m_InputGestureRect":"View"}],"children":[)"
    R"({"name":"View","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[{"type":"RectMask2D"},)"
    R"({"type":"Tarsk.ScrollRectUI","m_Content":"View/Content","m_Horizontal":true,"m_Vertical":false},{"type":"Tarsk.InputGestureRect"}],"children":[)"
    R"({"name":"Content","rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"sizeDelta":[600,0]},)"
    R"("components":[{"type":"Tarsk.ScrollContent"}],"children":[{"name":"Item","rect":{"sizeDelta":[600,300]},)"
    R"("components":[{"type":"CanvasRenderer"},{"type":"Image"},{"type":"Tarsk.ButtonEvent"},)"
    R"({"type":"Tarsk.HomeBannerScrollItem","m_BannerButton":"View/Content/Item","m_BannerImage":"View/Content/Item/Art",)"
    R"("m_TypeImage":"View/Content/Item/Type"}],"children":[)"
    R"({"name":"Art","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]},)"
    R"({"name":"Type","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]}]}]}]}]})";

// Loads eight banner rows and a three second interval, and replaces the sprite source with a
// scripted one, so each test decides when a picture arrives and whether it does.
class HomeBannerTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The template names RectMask2D only as a string; this volatile copy of a member's address
    // makes the test binary really refer to the class.
    [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
    InputManager::Construct();
    source = std::make_shared<Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    // Rows 7 and 8 point at value 99, which stands for a place and a gacha without a row. The
    // sprite names ending in _unused belong to kinds that take their art from another table, so
    // they should never appear in a request.
    ASSERT_TRUE(MstTesting::WriteAndLoad<HomeBannerMstTable>(
        "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
        "1,LOTTERY,1,0,gacha_spring,1,1,1\n2,EVENT,,0,event_live,1,2,1\n3,NOTICE,,0,campaign,1,3,1\n4,NOTICE,,0,../secret,1,4,1\n"
        "5,SHOP,1,0,shop_unused,1,5,1\n6,GPS,1,0,gps_unused,1,6,1\n7,GPS,99,0,gps_unused,1,7,1\n8,LOTTERY,99,0,gacha_unused,1,8,1\n"));
    // The rows the gacha, shop and location banners take their art from.
    SampleTesting::Load<LotteryMstTable, LotteryImageMstTable, BillingShopMstTable, LocationMstTable>();
    SetInterval("3");
  }
  void TearDown() override {
    // The source is set on the loader itself, not on the fixture, so it would outlive this test if
    // it were not cleared.
    SpriteLoader::SetSource(nullptr);
    ControlsTest::TearDown();
  }
  // Call it before Make: the carousel reads the interval in Setup, and whether timed moves run at
  // all is decided there.
  static void SetInterval(const char* seconds) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(std::string("id,value,master_release_label_id\nBANNER_MOVE_SECOND,") +
                                                        seconds + ",1\n"));
  }
  // Builds a carousel over the given row ids and runs three frames so its pages exist. It
  // overwrites root, so a test that calls it in a loop destroys the old tree first.
  HomeBannerScroll* Make(std::vector<std::uint32_t> ids, int start = 0) {
    root = Engine::SceneTemplate::Parse(kBannerJson, "home banner")->Instantiate(canvas->transform());
    auto* scroll = root->GetComponent<HomeBannerScroll>();
    std::vector<MstPtr<HomeBannerMst>> rows;
    for (auto id : ids) rows.push_back(HomeBannerMstTable::Get(id));
    // Set before Setup, because pages copy the handler while they are being filled.
    scroll->setOnClickBanner([this](int i) { taps.push_back(i); });
    scroll->Setup(rows, start, [this] { ++completed; });
    Frames(3);
    return scroll;
  }
  SimpleScrollBanner* Banner() const { return root->GetComponent<SimpleScrollBanner>(); }
  std::vector<HomeBannerScrollItem*> Pages() const { return root->GetComponentsInChildren<HomeBannerScrollItem>(); }
  // Plays time in steps of 0.05 s with one timer update per step: 2.9 s becomes 58 steps. The
  // added 0.5 rounds to the nearest step instead of cutting off.
  void Seconds(HomeBannerScroll* scroll, double s) {
    for (int i = 0; i < static_cast<int>(s * 20 + 0.5); ++i) {
      scroll->UpdateBanner();
      Frames(1, 0.05);
    }
  }

  std::shared_ptr<Testing::ScriptedSpriteSource> source;
  Engine::SceneObject* root = nullptr;
  std::vector<int> taps;
  int completed = 0;
};

// A gacha banner shows its gacha's logo, a shop banner its shop's banner, a location banner
// its place's banner, every other kind its own picture under BundleObjects/HomeBanner/.
TEST_F(HomeBannerTest, ArtIsTakenByKindFromTheRowItNames) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {1, "BundleObjects/Gacha/GachaLogo/gacha_logo_1.png"},
      {2, "BundleObjects/HomeBanner/event_live.png"},
      {3, "BundleObjects/HomeBanner/campaign.png"},
      {5, "BundleObjects/Shop/ShopBanner/shop_banner_gem.png"},
      {6, "BundleObjects/Location/LocationBanner/location_harbor_plaza.png"}};
  for (const auto& [id, path] : cases) {
    // The log of requests is shared by all rounds, so it and the answered count start again for
    // each banner.
    source->requests.clear();
    source->answered = 0;
    auto* scroll = Make({id});
    // Checked first, since the loop below would pass without testing anything if no request had
    // been made.
    ASSERT_FALSE(source->requests.empty()) << id;
    for (const auto& r : source->requests) EXPECT_EQ(r.path, path) << id;
    source->AnswerAll();
    EXPECT_TRUE(scroll->IsCached(id)) << id;
    Engine::Object::DestroyImmediate(root);
  }
}

// A gacha or location banner whose gacha or place has no row shows no art and loads nothing.
TEST_F(HomeBannerTest, ABannerNamingAMissingRowShowsNoArt) {
  for (std::uint32_t id : {7u, 8u}) {
    source->requests.clear();
    source->answered = 0;
    auto* scroll = Make({id});
    EXPECT_TRUE(source->requests.empty()) << id;
    EXPECT_FALSE(scroll->IsCached(id)) << id;
    // The page was filled but no load began, so the art stays hidden as Setup left it.
    for (auto* page : Pages()) EXPECT_FALSE(page->transform()->Find("Art")->sceneObject()->activeSelf()) << id;
    Engine::Object::DestroyImmediate(root);
  }
}

// Starting a load must not mark the id as cached; only its answer does. This is why the same id is
// checked before and after AnswerAll.
TEST_F(HomeBannerTest, ArtIsCachedById) {
  auto* scroll = Make({1, 2, 3});
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(scroll->IsCached(1));
  source->AnswerAll();
  EXPECT_TRUE(scroll->IsCached(1));
  EXPECT_TRUE(scroll->IsCached(2));
  for (auto* page : Pages()) {
    // A page that was never filled still has index -1 and has no art to check.
    if (page->BannerIndex() >= 0) {
      EXPECT_TRUE(page->transform()->Find("Art")->sceneObject()->activeSelf());
    }
  }
  // Refilled pages take the cached art without loading again.
  const std::size_t before = source->requests.size();
  // Each move gets 20 frames of 0.05 s, one second, to settle before the next.
  Banner()->Move(1);
  Frames(20, 0.05);
  Banner()->Move(1);
  Frames(20, 0.05);
  // Only requests made after the moves are examined. A gacha logo among them would mean that
  // banner 1 was loaded again despite its cached sprite.
  for (std::size_t i = before; i < source->requests.size(); ++i)
    EXPECT_EQ(source->requests[i].path.find("GachaLogo"), std::string::npos);
}

TEST_F(HomeBannerTest, LateArtForARefilledPageIsDroppedAndNotCached) {
  auto* scroll = Make({1, 2});
  auto* page = Pages().front();
  // The size before the call is the position the next request will take, so it picks out the load
  // of row 3 later.
  const std::size_t first = source->requests.size();
  // This load's cache callback fails the test if it ever runs.
  page->Setup(0, *HomeBannerMstTable::Get(3), false, nullptr, [](std::uint32_t, Engine::Sprite*) { FAIL(); });
  // The refill moves the page from index 0 to index 1 and shows a ready sprite, so it needs no
  // cache callback.
  page->Setup(1, *HomeBannerMstTable::Get(2), true, Testing::ScriptedSpriteSource::MakeSprite("cached"), nullptr);
  source->Answer(first);  // the art of row 3 arrives after the page moved on
  EXPECT_EQ(page->transform()->Find("Art")->sceneObject()->GetComponent<Engine::Image>()->sprite()->name(), "cached");
  EXPECT_FALSE(scroll->IsCached(3));
}

// A picture that does not arrive leaves its page without art, uncached, with a warning; the
// carousel goes on.
TEST_F(HomeBannerTest, AMissingPictureKeepsThePageHiddenWithAWarning) {
  auto* scroll = Make({2});
  // Passing false makes every waiting load fail, so the callback receives a null sprite.
  source->AnswerAll(false);
  EXPECT_FALSE(scroll->IsCached(2));
  for (auto* page : Pages()) EXPECT_FALSE(page->transform()->Find("Art")->sceneObject()->activeSelf());
  // One warning for each page that asked.
  const auto named = std::count_if(logs.begin(), logs.end(), [](const ::Testing::LogEntry& e) {
    // The colon after the number keeps ids such as 20 from matching.
    return e.type == Engine::LogType::Warning && e.message.find("home banner 2:") != std::string::npos;
  });
  EXPECT_EQ(static_cast<std::size_t>(named), source->requests.size());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
  // Runs past the three second interval, so a timed move also happens while the art is missing.
  Seconds(scroll, 3.5);
  EXPECT_EQ(completed, 1);
}

// Row 4's sprite name climbs out of the banner folder with "../". The refusal shows as an empty
// request list: no path is ever asked for.
TEST_F(HomeBannerTest, ARefusedSpriteNameShowsNoArt) {
  auto* scroll = Make({4});
  source->AnswerAll();
  EXPECT_FALSE(scroll->IsCached(4));
  EXPECT_TRUE(source->requests.empty());
  EXPECT_FALSE(Pages().front()->transform()->Find("Art")->sceneObject()->activeSelf());
}

TEST_F(HomeBannerTest, TimedMovesAndSettlesRestartTheInterval) {
  auto* scroll = Make({1, 2, 3});
  // 2.9 s stays just short of the 3 s interval, and the next 0.2 s crosses it.
  Seconds(scroll, 2.9);
  EXPECT_EQ(Banner()->SelectIndex(), 0);
  Seconds(scroll, 0.2);
  EXPECT_EQ(Banner()->SelectIndex(), 1);
  Seconds(scroll, 2.0);
  scroll->OnFlick({-400, 10});  // a settle after a flick gives a full interval again
  Seconds(scroll, 1.5);
  // The flick moved from 1 to 2. About one second was left on the timer before it, so without the
  // restart another move would have come within these 1.5 s.
  EXPECT_EQ(Banner()->SelectIndex(), 2);
  EXPECT_GT(scroll->SecondsToMove(), 1.0f);
  // With roughly 1.5 s left, two more seconds are enough for the timed move from 2 back to 0.
  Seconds(scroll, 2.0);
  EXPECT_EQ(Banner()->SelectIndex(), 0);  // wraps from the last banner
}

TEST_F(HomeBannerTest, ZeroIntervalNeverMoves) {
  // Ten seconds would be more than three moves at the usual interval, so staying on 0 shows that
  // zero turns the timer off.
  SetInterval("0");
  auto* scroll = Make({1, 2, 3});
  Seconds(scroll, 10);
  EXPECT_EQ(Banner()->SelectIndex(), 0);
}

// One flick and the banner expected after it; with several banners the carousel starts on index 1,
// so next is 2 and previous is 0 without wrapping.
struct FlickCase {
  const char* name;
  int banners;
  float dx, dy;
  int expected;
};
class HomeBannerFlickTest : public HomeBannerTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(HomeBannerFlickTest, FlicksMovePages) {
  const auto& c = GetParam();
  std::vector<std::uint32_t> ids{1, 2, 3};
  ids.resize(static_cast<std::size_t>(c.banners));
  auto* scroll = Make(ids, c.banners > 1 ? 1 : 0);
  // Calls the action on the view's gesture area instead of OnFlick, which also proves that Start
  // connected the two.
  root->transform()->Find("View")->sceneObject()->GetComponent<InputGestureRect>()->FlickAction.Call({c.dx, c.dy});
  Frames(20, 0.05);
  EXPECT_EQ(Banner()->SelectIndex(), c.expected);
  (void)scroll;
}

INSTANTIATE_TEST_SUITE_P(Flicks, HomeBannerFlickTest,
                         ::testing::Values(FlickCase{"LeftShowsTheNext", 3, -300, 50, 2},
                                           FlickCase{"RightShowsThePrevious", 3, 300, -20, 0},
                                           FlickCase{"VerticalDoesNothing", 3, 100, 300, 1},
                                           FlickCase{"OneBannerDoesNothing", 1, -300, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeBannerTest, TapsReportTheRowIndex) {
  // Opens on the last row, so a tap that reported a default index of 0 would be noticed.
  Make({1, 2, 3}, 2);
  for (auto* page : Pages()) {
    if (page->BannerIndex() == 2) page->sceneObject()->GetComponent<ButtonEvent>()->SimulateClick();
  }
  // Exactly one entry is expected, so a tap reported twice would fail as well.
  EXPECT_EQ(taps, std::vector<int>{2});
}

TEST_F(HomeBannerTest, TypeIconsByBannerType) {
  const std::pair<HOME_BANNER_TYPE, const char*> cases[] = {{HOME_BANNER_TYPE::LOTTERY, "home_icon_banner_gacha"},
                                                            {HOME_BANNER_TYPE::EVENT, "home_icon_banner_event"},
                                                            {HOME_BANNER_TYPE::NOTICE, "home_icon_banner_others"}};
  // NOTICE has no case of its own and stands for the kinds that share the default icon.
  for (const auto& [type, name] : cases) EXPECT_STREQ(HomeBannerScrollItem::TypeSpriteName(type), name);
  auto* atlas = Engine::SpriteAtlas::Create("home");
  for (const auto& [type, name] : cases) atlas->Add(Testing::ScriptedSpriteSource::MakeSprite(name));
  Make({2});
  auto* page = Pages().front();
  auto* badge = page->transform()->Find("Type")->sceneObject();
  // Without an atlas there is no icon: the badge is hidden, not a blank plate.
  EXPECT_FALSE(badge->activeSelf());
  // Setting the atlas alone changes nothing on screen; the icon is looked up again only by
  // SetTypeSprite.
  page->setAtlas(atlas);
  page->SetTypeSprite(HOME_BANNER_TYPE::EVENT);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(badge->GetComponent<Engine::Image>()->sprite()->name(), "home_icon_banner_event");
}

// With no rows the completion must still arrive once, or whoever waits for it would hang. Eight
// seconds let the timer run out more than once, and the flick is ignored because the list holds
// fewer than two rows.
TEST_F(HomeBannerTest, AnEmptyListCompletesAndNeverMoves) {
  auto* scroll = Make({});
  EXPECT_EQ(completed, 1);
  Seconds(scroll, 8);
  scroll->OnFlick({-300, 0});
  Frames(5);
  EXPECT_TRUE(source->requests.empty());
}

}  // namespace
