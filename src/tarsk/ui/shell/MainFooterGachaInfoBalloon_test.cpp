// The gacha information balloon: the start-dash window, the first gacha that has one, the
// time text, fades, and loads that fail or answer after the balloon is gone.
#include <gtest/gtest.h>

#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Tarsk;
using Testing::ShellTest;

// One lottery row's two times, the seconds since the player's start, and the expected remainder,
// where nullopt stands for no open window.
struct WindowCase {
  std::uint32_t startdash, expire;
  std::int64_t elapsed;
  std::optional<std::int64_t> remain;
};

class StartdashWindow : public ShellTest {};

TEST_F(StartdashWindow, LastsFromTheStartForExpiryMinusStartSeconds) {
  // The rows cover both sides of the end: at 259199 of 259200 seconds one is left, at 259200 none.
  // The last row uses the largest unsigned 32-bit expiry, where 4294967295 - 100 = 4294967195 no
  // longer fits a signed 32-bit value.
  const WindowCase cases[] = {
      {0, 259200, 0, 259200},
      {0, 259200, 259199, 1},
      {0, 259200, 259200, std::nullopt},  // equal to its length: over
      {3600, 7200, 0, 3600},
      {0, 0, 0, std::nullopt},            // no window
      {7200, 3600, 0, std::nullopt},      // expiry before its start: no window, not a wrapped one
      {7200, 7200, 0, std::nullopt},
      {0, 4294967295u, 100, 4294967195},
  };
  std::string csv = "id,startdash_time,startdash_expire_time\n";
  // Ids are the case index plus one, and the lookup below relies on the same shift.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    csv += std::to_string(i + 1) + "," + std::to_string(cases[i].startdash) + "," + std::to_string(cases[i].expire) + "\n";
  ASSERT_TRUE(MstTesting::WriteAndLoad<LotteryMstTable>(csv));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto row = LotteryMstTable::Get(static_cast<std::uint32_t>(i + 1));
    ASSERT_TRUE(row);
    EXPECT_EQ(MainFooterGachaInfoBalloon::StartdashRemain(*row, c.elapsed), c.remain)
        << c.startdash << " " << c.expire << " " << c.elapsed;
  }
}

// Minutes are cut, not rounded, so 59 seconds still read 00:00, while 360300 seconds show that
// hours may pass 99. Negative input counts as zero.
TEST(StartdashText, IsHoursAndMinutes) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00"}, {59, "00:00"}, {3660, "01:01"}, {360300, "100:05"}, {-5, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(MainFooterGachaInfoBalloon::RemainText(seconds), text) << seconds;
}

// Sprites answered only when the test says so.
struct HeldSprites : IShellSprites {
  // Callbacks stay in the list after being called, so a test can answer the same load twice.
  std::vector<System::Action<Engine::Sprite*>> pending;
  void Load(const std::string&, System::Action<Engine::Sprite*> onLoaded) override {
    pending.push_back(std::move(onLoaded));
  }
};

class BalloonTest : public ShellTest {
 protected:
  // The balloon is taken from an entered footer, and the elapsed time is set to zero last, so a
  // test that does not set it starts with the full window.
  void SetUp() override {
    ShellTest::SetUp();
    MakeMainUI();
    MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
    Frames();
    balloon = footer->GachaBalloon();
    ASSERT_NE(balloon, nullptr);
    SetElapsed(0);
  }
  // The start is worked out once and captured by value. Elapsed time therefore goes on growing
  // with the game clock after this call instead of standing still at `seconds`.
  static void SetElapsed(std::int64_t seconds) {
    const std::int64_t start = Fenlow::GameTime::NowUnixTime() - seconds;
    OfferStatePort::SetStartTimeSource([start] { return start; });
  }
  std::string Text() { return Find(balloon, "Time")->GetComponent<TextMeshUI>()->GetText(); }
  float Alpha() { return balloon->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(); }
  MainFooterGachaInfoBalloon* balloon = nullptr;
};

TEST_F(BalloonTest, OpensForTheFirstRunnableStartDashGacha) {
  struct Case {
    std::vector<std::uint32_t> available, runnable;
    std::int64_t elapsed;
    std::uint32_t shown;
  };
  // A `shown` of 0 stands for a closed balloon. All rows run on one balloon, so the closed rows
  // that follow an open one also prove that Open() hides what was showing before.
  const Case cases[] = {
      {{1}, {1}, 0, 1},
      {{2, 1}, {1, 2}, 3600, 1},     // the first with a window wins
      {{1}, {}, 0, 0},               // not runnable
      {{1}, {1}, 259200, 0},         // the window is over
      {{3, 2}, {2, 3}, 0, 0},        // an expiry before its start never counts
      {{9}, {9}, 0, 0},              // no lottery row
  };
  for (const auto& c : cases) {
    state->gachas = c.available;
    state->runnable = c.runnable;
    SetElapsed(c.elapsed);
    MainFooter::OpenGachaInformationBalloon();
    Frames();
    EXPECT_EQ(balloon->IsShow(), c.shown != 0) << c.elapsed;
    EXPECT_EQ(balloon->sceneObject()->activeSelf(), c.shown != 0);
    if (c.shown != 0) {
      EXPECT_EQ(balloon->Lottery()->Id(), c.shown);
    }
  }
}

TEST_F(BalloonTest, TheTextCountsDownEverySecond) {
  state->gachas = {1};
  state->runnable = {1};
  SetElapsed(3600);
  MainFooter::OpenGachaInformationBalloon();
  Frames();
  // The window of lottery 1 is 259200 seconds; less 3600 that leaves 255600, which is 71 hours
  // exactly.
  EXPECT_EQ(Text(), "71:00");
  EXPECT_NE(Find(balloon, "Art")->GetComponent<Engine::Image>()->sprite(), nullptr);
  // 259200 - 3661 = 255539 seconds, or 70:58 and 59 seconds. The extra second beyond the minute
  // leaves room for the 1.5 seconds of frames below without the text changing again.
  SetElapsed(3600 + 61);
  Frames(6, 0.25);
  EXPECT_EQ(Text(), "70:58");
}

TEST_F(BalloonTest, CloseCallsBackAtOnceAndHidesAfterTheFade) {
  int calls = 0;
  // Closing a balloon that was never opened has nothing to fade, yet the callback must still run.
  MainFooter::CloseGachaInformationBalloon([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(balloon->IsShow());
  state->gachas = {1};
  state->runnable = {1};
  MainFooter::OpenGachaInformationBalloon();
  Frames(30);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
  MainFooter::CloseGachaInformationBalloon([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  // The callback has already run here while the object is still active, since only the end of the
  // fade hides it.
  EXPECT_TRUE(balloon->sceneObject()->activeSelf());
  Frames(30);
  EXPECT_FALSE(balloon->IsShow());
  EXPECT_FALSE(balloon->sceneObject()->activeSelf());
}

TEST_F(BalloonTest, OpeningAgainReplaysTheFadeFromTransparent) {
  state->gachas = {1};
  state->runnable = {1};
  MainFooter::OpenGachaInformationBalloon();
  Frames(30);
  ASSERT_NEAR(Alpha(), 1.0f, 1e-3f);
  MainFooter::OpenGachaInformationBalloon();
  // Checked without a frame in between: rewinding the tween has to apply the transparent start
  // value at once.
  EXPECT_NEAR(Alpha(), 0.0f, 1e-3f);
  Frames(30);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
}

TEST_F(BalloonTest, AnArtThatDoesNotLoadStillShowsTheBalloon) {
  auto sprites = std::make_shared<HeldSprites>();
  ShellPorts::SetSprites(sprites);
  state->gachas = {1};
  state->runnable = {1};
  MainFooter::OpenGachaInformationBalloon();
  // Nothing is shown while the load is pending; the answer, even a null one, is what shows the
  // balloon.
  EXPECT_FALSE(balloon->IsShow());
  ASSERT_EQ(sprites->pending.size(), 1u);
  sprites->pending[0].Call(nullptr);
  EXPECT_TRUE(balloon->IsShow());
  EXPECT_EQ(Find(balloon, "Art")->GetComponent<Engine::Image>()->sprite(), nullptr);
  EXPECT_EQ(Text(), "72:00");
  // A second answer of the source is dropped.
  sprites->pending[0].Call(nullptr);
  EXPECT_TRUE(balloon->IsShow());
}

TEST_F(BalloonTest, ALoadAnsweredAfterTheFooterIsGoneIsDropped) {
  auto sprites = std::make_shared<HeldSprites>();
  ShellPorts::SetSprites(sprites);
  state->gachas = {1};
  state->runnable = {1};
  MainFooter::OpenGachaInformationBalloon();
  ASSERT_EQ(sprites->pending.size(), 1u);
  // The frames after Destroy() let the removal take effect, so the answer below reaches a callback
  // whose balloon no longer exists.
  Engine::Object::Destroy(footer->sceneObject());
  Frames();
  sprites->pending[0].Call(nullptr);
  Frames();
  EXPECT_EQ(MainFooter::Object(), nullptr);
  // Without the footer the caller still hears back.
  int calls = 0;
  MainFooter::CloseGachaInformationBalloon([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

// Dots and hyphens inside a name are fine, but an empty name, "..", either kind of slash and a
// colon are refused.
TEST(ShellSpriteNames, OnlyPlainFileNamesBecomePaths) {
  const std::pair<const char*, bool> cases[] = {
      {"gacha_balloon_1", true}, {"title-1.v2", true}, {"", false},        {"..", false},       {"a/../b", false},
      {"../secret", false},      {"dir/name", false},  {"dir\\name", false}, {"http://x", false}, {"file:name", false},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(ResourceShellSprites::IsPlainName(name), plain) << name;
  EXPECT_EQ(ResourceShellSprites::PathOf("b"), "UI/Shell/Balloon/b");
}

TEST_F(BalloonTest, AHostileSpriteNameLoadsNothing) {
  int answers = 0;
  // A non-null marker that is never dereferenced. It tells an answer of null apart from no answer
  // at all.
  Engine::Sprite* got = reinterpret_cast<Engine::Sprite*>(1);
  ShellPorts::LoadSprite(nullptr, "../../etc/passwd", [&](Engine::Sprite* s) {
    ++answers;
    got = s;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(got, nullptr);
}

}  // namespace
