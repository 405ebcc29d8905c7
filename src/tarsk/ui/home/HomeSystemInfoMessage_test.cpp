// The home balloon's system messages from their template: the order of messages over taps
// (alternating pairs, rounds of three or more without a repeat at the seam), the tap wait on
// the manual clock, the lock, line breaks, the tap-next marker, End and an empty list.
#include "tarsk/ui/home/HomeSystemInfoMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiPictures.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;
using Messages = std::vector<std::string>;

// Loads the balloon from its template and drives it through its buttons, so a test covers the
// click handlers set by Init as well as the message order.
class SystemInfoTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Thirty seconds keep the automatic hide out of the tests that let about a second pass between
    // taps; the hide test loads a shorter time of its own.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nSERIF_HIDE_TIME,30,1\n"));
    Testing::CopyArt(LUMEVA_PERIPHERY_ART, "UI/Periphery");
    Testing::UseTemplateFolder(LUMEVA_PERIPHERY_CONTENT);
    root = Engine::SceneTemplate::Load("periphery/HomeSystemInfoMessage")->Instantiate(canvas->transform());
    info = root->GetComponent<HomeSystemInfoMessage>();
    Frames();
  }
  Engine::SceneObject* Find(const char* path) { return root->transform()->Find(path)->sceneObject(); }
  std::string Shown() { return Find("Window/Root/Message")->GetComponent<TextMeshUI>()->GetText(); }
  void Tap(const char* button = "TapArea") { Find(button)->GetComponent<ButtonEvent>()->SimulateClick(); }
  // Taps once per wait and collects what each tap showed.
  Messages TapRounds(int taps) {
    Messages shown;
    for (int i = 0; i < taps; ++i) {
      Tap();
      shown.push_back(Shown());
      // At 60 frames a second, 64 frames are about 1.07 s, just past the one-second wait, so the
      // next tap is accepted.
      Frames(64);
    }
    return shown;
  }
  Engine::SceneObject* root = nullptr;
  HomeSystemInfoMessage* info = nullptr;
};

// One list and what successive taps must show. The length of `shown` is also the number of taps
// made.
struct OrderCase {
  const char* name;
  Messages messages;
  Messages shown;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class SystemInfoOrderTest : public SystemInfoTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SystemInfoOrderTest, TapsShowTheMessagesInTurn) {
  info->Init(GetParam().messages);
  EXPECT_EQ(TapRounds(static_cast<int>(GetParam().shown.size())), GetParam().shown);
}

// A single message stays at the head because Reorder leaves lists shorter than two alone. Three
// messages are followed for one round only: the third tap shuffles, so a fourth would depend on
// the seed.
INSTANTIATE_TEST_SUITE_P(Lists, SystemInfoOrderTest,
                         ::testing::Values(OrderCase{"One", {"A"}, {"A", "A", "A"}},
                                           OrderCase{"TwoAlternate", {"A", "B"}, {"A", "B", "A", "B", "A"}},
                                           OrderCase{"ThreeFirstRoundInOrder", {"A", "B", "C"}, {"A", "B", "C"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemInfoTest, EveryRoundShowsEachMessageOnceAndNeverRepeatsAtTheSeam) {
  const Messages messages{"A", "B", "C", "D", "E"};
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    info->SetRandomSeed(seed);
    // Init puts the list back in order and the counter at 0, so a seed starts with a full round of
    // A to E whatever the previous one left behind.
    info->Init(messages);
    const Messages shown = TapRounds(5 * 4);
    for (int round = 0; round < 4; ++round) {
      // Round 1 covers taps 5 to 9. Sorted, it must equal the list, which rules out both a missing
      // and a doubled message.
      Messages one(shown.begin() + round * 5, shown.begin() + round * 5 + 5);
      std::sort(one.begin(), one.end());
      EXPECT_EQ(one, messages) << "seed " << seed << " round " << round;
      if (round > 0) {
        // The seam: for round 1 this compares tap 5 with tap 4, the last of round 0.
        EXPECT_NE(shown[static_cast<std::size_t>(round * 5)], shown[static_cast<std::size_t>(round * 5 - 1)]) << seed;
      }
    }
  }
}

TEST_F(SystemInfoTest, TheFourthOfThreeIsNeverTheThird) {
  bool sawA = false, sawB = false;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    info->SetRandomSeed(seed);
    // After the third tap the list is C, A, B. The head then changes places with index 1 or 2,
    // which puts A or B first.
    info->Init({"A", "B", "C"});
    const Messages shown = TapRounds(4);
    ASSERT_EQ(shown[2], "C");
    EXPECT_NE(shown[3], "C") << seed;
    sawA = sawA || shown[3] == "A";
    sawB = sawB || shown[3] == "B";
  }
  EXPECT_TRUE(sawA && sawB);  // either may lead the next round
}

TEST_F(SystemInfoTest, TapsDuringTheWaitOrWhileLockedAreIgnored) {
  info->Init({"A", "B"});
  Tap();
  EXPECT_EQ(Shown(), "A");
  EXPECT_TRUE(info->IsTapWaitTime());
  Frames(30);  // 0.5 s
  Tap();
  EXPECT_EQ(Shown(), "A");
  Frames(34);  // past 1 s
  EXPECT_FALSE(info->IsTapWaitTime());
  // The wait is over by now, so the lock alone must stop the next tap.
  info->SetLockPlaySerif(true);
  Tap();
  EXPECT_EQ(Shown(), "A");
  info->SetLockPlaySerif(false);
  Tap("TapArea");
  // Neither ignored tap used up B: PlayMessage returns before it reorders the list.
  EXPECT_EQ(Shown(), "B");
}

TEST_F(SystemInfoTest, ALineBreakSplitsTheMessageAndTheMarkerShowsOnlyWithMore) {
  info->Init({"ライブに<br>挑戦しよう"});
  EXPECT_FALSE(Find("Window/Root/TapNext")->activeSelf());
  // Called directly instead of through a button; it takes the same path as a tap.
  info->PlayMessage();
  EXPECT_EQ(Shown(), "ライブに\r\n挑戦しよう");
  EXPECT_TRUE(Find("Window/Root")->activeSelf());
  info->Init({"A", "B"});
  EXPECT_TRUE(Find("Window/Root/TapNext")->activeSelf());
}

// A system message is not typed out: it shows whole at once, and the balloon hides the hide
// time after it.
TEST_F(SystemInfoTest, AMessageShowsWholeAtOnceAndHidesAfterTheHideTime) {
  // Replaces the 30 seconds from SetUp with one second.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nSERIF_HIDE_TIME,1,1\n"));
  info->Init({"0123456789"});
  Tap();
  // Checked before any frame has passed: PlayMessageText skips the typing in the same call that
  // starts it.
  EXPECT_EQ(Find("Window/Root/Message")->GetComponent<Engine::Text>()->maxVisibleCharacters(), 10);
  // 50 frames are 0.83 s, short of the hide time; the next 20 bring it to about 1.17 s.
  Frames(50);
  EXPECT_TRUE(Find("Window/Root")->activeSelf());
  Frames(20);
  EXPECT_FALSE(Find("Window/Root")->activeSelf());
}

TEST_F(SystemInfoTest, EndStopsTheWaitAndClosesTheBalloon) {
  info->Init({"A", "B"});
  Tap();
  info->End();
  EXPECT_FALSE(info->IsTapWaitTime());
  EXPECT_FALSE(Find("Window/Root")->activeSelf());
  EXPECT_EQ(Shown(), "");
  Tap();  // at once: the wait is over
  // The first tap had already moved A behind B, and End does not touch that order.
  EXPECT_EQ(Shown(), "B");
  info->DisposeTapWaitCoroutine();  // stops the wait, taps stay ignored
  // Two seconds pass without the flag falling, since the stopped coroutine was what would have
  // cleared it.
  Frames(120);
  EXPECT_TRUE(info->IsTapWaitTime());
  Tap();
  // An accepted tap would have shown A, which is at the head again.
  EXPECT_EQ(Shown(), "B");
}

TEST_F(SystemInfoTest, AnEmptyListShowsNothingAndDestroyingDuringTheWaitIsSafe) {
  info->Init({});
  Tap();
  EXPECT_EQ(Shown(), "");
  // PlayMessage returns on an empty list before it starts a wait.
  EXPECT_FALSE(info->IsTapWaitTime());
  EXPECT_FALSE(Find("Window/Root/TapNext")->activeSelf());
  info->Init({"A"});
  Tap();
  // Destroyed with the wait still pending. The 90 frames, 1.5 s, run past the moment the wait
  // would have ended, when its callback would have touched the component.
  Engine::Object::Destroy(root);
  Frames(90);
}

}  // namespace
