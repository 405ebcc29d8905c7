// The home character's balloon: accepted taps run the text-play subscribers once, the tap
// wait and the lock ignore taps, the speaker's name, line breaks, the event mode through the
// character image port, the name plate, and the card the home character stands for.
#include <gtest/gtest.h>

#include <set>

#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/home/HomeCardSource.h"
#include "tarsk/ui/home/SerifUIController.h"

namespace {

using namespace Tarsk;

// References are written as paths from the root object. Name2 lies outside Window/Root, so hiding
// the message window does not hide that label. The tap wait is 1.5 s instead of the default 1 s,
// and a character takes 0.05 s to type. There is no image controller, so a test of the event mode
// has to supply a port.
const char* kSerifJson =
    R"({"name":"Serif","rect":{},"components":[{"type":"Tarsk.SerifUIController","m_textController":"Window",)"
    R"("m_playButton":"Tap","m_AppendPlayButtonList":["Tap2"],"m_TapWaitTime":1.5}],"children":[)"
    R"({"name":"Window","rect":{},"components":[{"type":"Tarsk.Scenes.MemberIllustrateCharaTop.SerifTextController",)"
    R"("m_messageUI":"Window/Root","m_characterNameUIs":["Window/Root/Name","Window/Name2"],"m_root":"Window",)"
    R"("m_frameObj":"Window/Frame"}],"children":[)"
    R"({"name":"Frame","rect":{}},)"
    R"({"name":"Name2","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},)"
    R"({"name":"Root","rect":{},"components":[{"type":"Tarsk.UI.SelfMessageUI","m_Text":"Window/Root/Message","m_Interval":0.05}],)"
    R"("children":[)"
    R"({"name":"Name","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},)"
    R"({"name":"Message","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]}]},)"
    R"({"name":"Tap","rect":{},"components":[{"type":"Tarsk.ButtonEvent"}]},)"
    R"({"name":"Tap2","rect":{},"components":[{"type":"Tarsk.ButtonEvent"}]}]})";

// Answers inside Create itself, so a whole event start runs within one EventCreate call. `succeed`
// chooses which of the two callbacks is run.
class FakeImagePort final : public ICharacterImagePort {
 public:
  void Create(std::uint32_t id, System::Action<> onCompleted, System::Action<> onFailed) override {
    created.push_back(id);
    (succeed ? onCompleted : onFailed).Call();
  }
  void Clear() override { ++cleared; }
  bool succeed = true;
  std::vector<std::uint32_t> created;
  int cleared = 0;
};

// Sets up the balloon with one known character, id 11. `plays` counts the subscriber calls, which
// is how a test tells an accepted tap from an ignored one.
class SerifTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The character row below names release label 1, so an open label with that id is loaded
    // first.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>("id,name,name_ruby,master_release_label_id\n11,春野ひより,はるの ひより,1\n"));
    root = Engine::SceneTemplate::Parse(kSerifJson, "serif")->Instantiate(canvas->transform());
    serif = root->GetComponent<SerifUIController>();
    Frames();
  }
  std::string Text(const char* path) {
    return root->transform()->Find(path)->sceneObject()->GetComponent<TextMeshUI>()->GetText();
  }
  void Tap(const char* button = "Tap") {
    // Runs the button's click action directly, with no pointer input involved.
    root->transform()->Find(button)->sceneObject()->GetComponent<ButtonEvent>()->OnClick().Call();
  }
  // A subscription is used up by one accepted tap, so a test calls this again before each tap it
  // wants counted.
  void Subscribe() {
    serif->AddTextPlayEvent([this] { ++plays; });
  }
  Engine::SceneObject* root = nullptr;
  SerifUIController* serif = nullptr;
  int plays = 0;
};

TEST_F(SerifTest, EachAcceptedTapRunsTheSubscribersOnceAndStartsTheWait) {
  serif->Init(11, SerifUIController::DEFAULT_CATEGORY);
  Subscribe();
  Tap();
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(serif->IsTapWaitTime());
  // Added during the wait. The ignored tap must leave it in place, so that the first tap after the
  // wait runs it.
  Subscribe();
  Tap("Tap2");  // during the wait: ignored
  EXPECT_EQ(plays, 1);
  Frames(80);  // 1.33 s
  EXPECT_TRUE(serif->IsTapWaitTime());
  // 95 frames in all, about 1.58 s, are past the wait of 1.5 s.
  Frames(15);
  EXPECT_FALSE(serif->IsTapWaitTime());
  Tap("Tap2");
  EXPECT_EQ(plays, 2);
  Frames(100);
  Tap();  // nobody subscribed again: nothing runs
  EXPECT_EQ(plays, 2);
}

TEST_F(SerifTest, LockedTapsAreIgnored) {
  serif->Init(11, "");
  Subscribe();
  serif->SetLockPlaySerif(true);
  Tap();
  EXPECT_EQ(plays, 0);
  EXPECT_FALSE(serif->IsTapWaitTime());
  serif->SetLockPlaySerif(false);
  Tap();
  // The subscriber outlived the locked tap: PlaySerif returns before it takes the handlers out.
  EXPECT_EQ(plays, 1);
}

TEST_F(SerifTest, SpeakerNameLineBreaksAndEnd) {
  // A character without a row gives no name: the one shown stays.
  struct Case {
    std::uint32_t id;
    const char* name;
  } cases[] = {{11, "春野ひより"}, {99, "春野ひより"}};
  for (const auto& c : cases) {
    serif->Init(c.id, "");
    serif->SetCharacterName();
    EXPECT_EQ(Text("Window/Root/Name"), c.name);
    EXPECT_EQ(Text("Window/Name2"), c.name);
  }
  // This switches the display's root object, "Window", whose own flag is separate from that of
  // Window/Root inside it.
  serif->SetActiveTextController(false);
  EXPECT_FALSE(root->transform()->Find("Window")->sceneObject()->activeSelf());
  serif->SetActiveTextController(true);
  serif->PlayTalkText("おはよう<br>今日も<br>がんばろう");
  EXPECT_TRUE(root->transform()->Find("Window/Root")->sceneObject()->activeSelf());
  EXPECT_EQ(Text("Window/Root/Message"), "おはよう\r\n今日も\r\nがんばろう");
  Subscribe();
  serif->End();
  EXPECT_FALSE(root->transform()->Find("Window/Root")->sceneObject()->activeSelf());
  // Name2 is outside the window that End hides, so this proves that the labels are switched off
  // one by one.
  EXPECT_FALSE(root->transform()->Find("Window/Name2")->sceneObject()->activeSelf());
  EXPECT_EQ(Text("Window/Root/Message"), "");
  // Connects the buttons again; the tap is accepted and finds nobody to call.
  serif->Init(11, "");
  Tap();
  EXPECT_EQ(plays, 0);  // End dropped the subscriber
}

// ---- the spoken-line display ----

class SerifTextTest : public SerifTest {
 protected:
  using Display = Scenes::MemberIllustrateCharaTop::SerifTextController;
  // Works on the display directly, so typing, skipping and hiding are tested without the tap wait
  // and the lock.
  void SetUp() override {
    SerifTest::SetUp();
    display = serif->TextControllerUI();
    ASSERT_NE(display, nullptr);
  }
  // A null value writes the table with its header only, and the display then falls back to a hide
  // time of 0.
  void HideTime(const char* value) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(std::string("id,value,master_release_label_id\n") +
                                                         (value ? std::string("SERIF_HIDE_TIME,") + value + ",1\n" : "")));
  }
  // The number of characters the typing has uncovered; the text itself is set in full from the
  // start.
  int Visible() { return root->transform()->Find("Window/Root/Message")->sceneObject()->GetComponent<Engine::Text>()->maxVisibleCharacters(); }
  bool WindowShown() { return root->transform()->Find("Window/Root")->sceneObject()->activeSelf(); }
  bool FrameShown() { return root->transform()->Find("Window/Frame")->sceneObject()->activeSelf(); }
  Display* display = nullptr;
  int viewEnds = 0;
  // Counts how often a line is reported as fully shown, which must be once per completed line.
  System::Action<> CountViewEnd() {
    return System::Action<>([this] { ++viewEnds; });
  }
};

// Ten characters at 0.05 s each type out over 0.5 s; the line counts as shown once, and the
// window and the frame hide SERIF_HIDE_TIME seconds later.
TEST_F(SerifTextTest, ALineTypesOutThenHidesAfterTheHideTime) {
  HideTime("1");
  display->Play("0123456789", CountViewEnd(), nullptr);
  EXPECT_TRUE(WindowShown());
  EXPECT_TRUE(FrameShown());
  EXPECT_TRUE(display->IsPlaying());
  Frames(15);  // 0.25 s
  EXPECT_GT(Visible(), 2);
  EXPECT_LT(Visible(), 8);
  EXPECT_EQ(viewEnds, 0);
  Frames(20);  // past 0.5 s
  EXPECT_FALSE(display->IsPlaying());
  EXPECT_EQ(viewEnds, 1);
  EXPECT_EQ(Text("Window/Root/Message"), "0123456789");
  // The line ends near frame 30 and the hide is due about 60 frames later. Frame 85 still shows
  // the window, frame 100 no longer does.
  Frames(50);  // 0.83 s after the end
  EXPECT_TRUE(WindowShown());
  Frames(15);
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(FrameShown());
  EXPECT_EQ(viewEnds, 1);
}

TEST_F(SerifTextTest, WithoutAHideTimeTheWindowHidesAsSoonAsTheLineIsShown) {
  HideTime(nullptr);
  display->Play("ab", CountViewEnd(), nullptr);
  // Two characters take 0.1 s, about 6 frames; the rest leaves room for the view-end check and a
  // hide wait of zero.
  Frames(12);
  EXPECT_EQ(viewEnds, 1);
  EXPECT_FALSE(WindowShown());
}

TEST_F(SerifTextTest, AutomaticHidingOffKeepsTheLine) {
  HideTime(nullptr);
  // With a hide time of 0 the window would close at once, so its staying open comes from this
  // switch alone.
  display->SetAutoDisableSerifHide(true);
  display->Play("ab", CountViewEnd(), nullptr);
  Frames(60);
  // The caller's action runs before the switch is looked at, so the line is still reported.
  EXPECT_EQ(viewEnds, 1);
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(Text("Window/Root/Message"), "ab");
}

// Skip shows the whole line while typing; the line then counts as shown on the next check.
// After the line is complete it changes nothing.
TEST_F(SerifTextTest, SkipShowsTheWholeLineOnlyWhileTyping) {
  HideTime("5");
  display->Play("0123456789", CountViewEnd(), nullptr);
  Frames(2);
  display->Skip();
  // All ten are visible before another frame has passed. The view end needs the frames below,
  // because Update is what reports it.
  EXPECT_EQ(Visible(), 10);
  Frames(2);
  EXPECT_EQ(viewEnds, 1);
  // IsPlaying is false by now, so the call does not reach the window.
  display->Skip();
  Frames(2);
  EXPECT_EQ(viewEnds, 1);
  EXPECT_EQ(Text("Window/Root/Message"), "0123456789");
}

// The continue marker is typed without itself, a line break follows, and neither End nor the
// automatic hide closes the window.
TEST_F(SerifTextTest, AContinuedLineKeepsTheWindowOpen) {
  HideTime(nullptr);
  display->Play("また(+)あとで(+)", CountViewEnd(), nullptr);
  // Both markers are gone, but only one line break is added.
  EXPECT_EQ(Text("Window/Root/Message"), "またあとで\n");
  // The five characters and the break take about 0.3 s, 18 frames. With a hide time of 0, an
  // ordinary line would have closed the window well before frame 40.
  Frames(40);
  EXPECT_EQ(viewEnds, 1);
  EXPECT_TRUE(WindowShown());
  display->End();
  EXPECT_TRUE(WindowShown());
  // Without a marker the line is no longer a continued one, so the next End does close the window.
  display->Play("つぎ", CountViewEnd(), nullptr);  // a reset line
  display->End();
  EXPECT_FALSE(WindowShown());
}

// An empty line types nothing and counts as shown on the next frame.
TEST_F(SerifTextTest, AnEmptyLineCountsAsShownOnTheNextFrame) {
  HideTime("5");
  display->Play("", CountViewEnd(), nullptr);
  // Play does not report even an empty line itself; that is left to the next Update.
  EXPECT_EQ(viewEnds, 0);
  Frames(1);
  EXPECT_EQ(viewEnds, 1);
}

// A new line cancels the pending hide of the last one and replaces its callback.
TEST_F(SerifTextTest, ANewLineCancelsThePendingHide) {
  HideTime("0.5");
  int first = 0;
  display->Play("a", System::Action<>([&first] { ++first; }), nullptr);
  // One character is done after about 3 frames, which puts the first hide, 0.5 s later, near frame
  // 33.
  Frames(5);
  EXPECT_EQ(first, 1);
  Frames(20);  // the hide of the first line is pending
  display->Play("0123456789", CountViewEnd(), nullptr);
  // Now at frame 45, past the time of the first hide. The second line began at frame 25 and types
  // until about frame 55.
  Frames(20);  // past the first line's hide time, the second still typing
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(first, 1);
  Frames(20);
  EXPECT_EQ(viewEnds, 1);
}

// End while typing: the line never counts as shown.
TEST_F(SerifTextTest, EndWhileTypingDropsTheShownCallback) {
  HideTime(nullptr);
  display->Play("0123456789", CountViewEnd(), nullptr);
  Frames(3);
  display->End();
  // A full second, twice the typing time of the line: Update would have reported it by now if End
  // had left the display playing.
  Frames(60);
  EXPECT_EQ(viewEnds, 0);
  EXPECT_FALSE(WindowShown());
}

TEST_F(SerifTest, EventModeCreatesTheImageThenPlaysOnce) {
  // Both outcomes of the image creation go through the same steps; they differ only in whether the
  // subscriber runs.
  for (bool succeed : {true, false}) {
    auto port = std::make_shared<FakeImagePort>();
    port->succeed = succeed;
    // Begins each pass without a tap wait or old subscribers, either of which would upset the
    // count of plays.
    serif->End();
    serif->setCharacterImagePort(port);
    plays = 0;
    Subscribe();
    int done = 0;
    // The blank category name is replaced by the default one. The fake answers at once, so done is
    // already 1 on the next line.
    serif->EventCreate(7, 11, "  ", [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(port->created, std::vector<std::uint32_t>{11});
    EXPECT_TRUE(serif->IsEvent());
    EXPECT_EQ(serif->EventId(), 7u);
    // After a failure Init and PlaySerif are left out, but onComplete has still run.
    EXPECT_EQ(plays, succeed ? 1 : 0);
    serif->EventEnd();
    EXPECT_FALSE(serif->IsEvent());
    EXPECT_EQ(serif->EventId(), 0u);
    // EventEnd reaches the port through CommonEnd, and clears it after a failed creation too.
    EXPECT_EQ(port->cleared, 1);
  }
}

TEST_F(SerifTest, NamePlateShowsNameAndReading) {
  auto* plate = Engine::SceneTemplate::Parse(
                    R"({"name":"Plate","rect":{},"components":[{"type":"Tarsk.UpperNameplateLayout","m_rubyText":"Ruby","m_nameText":"Name"}],)"
                    R"("children":[{"name":"Ruby","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},)"
                    R"({"name":"Name","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]})",
                    "plate")
                    ->Instantiate(canvas->transform());
  auto* layout = plate->GetComponent<UpperNameplateLayout>();
  // Without a row Setup returns early, so the label keeps its empty text.
  layout->Setup(nullptr);
  EXPECT_EQ(plate->transform()->Find("Name")->sceneObject()->GetComponent<TextMeshUI>()->GetText(), "");
  layout->Setup(CharacterMstTable::Get(11).get());
  EXPECT_EQ(plate->transform()->Find("Name")->sceneObject()->GetComponent<TextMeshUI>()->GetText(), "春野ひより");
  EXPECT_EQ(plate->transform()->Find("Ruby")->sceneObject()->GetComponent<TextMeshUI>()->GetText(), "はるの ひより");
}

// Cards are named by unique id; unique id N is a card of master id N / 10 (0 is an empty place).
struct ShowCardCase {
  const char* name;
  bool showFavorite;
  std::uint32_t favoriteId;
  std::vector<std::uint64_t> deck;
  std::vector<std::uint64_t> owned;
  std::set<std::uint64_t> expected;  // every card the choice may give; empty: none
};

// Hands GetShowCardData the lists and the favourite option of one case, in place of a player's
// real data.
class ScriptedCards final : public IHomeCardSource {
 public:
  std::uint32_t FavoriteMasterCardId() const override { return favoriteId; }
  bool IsShowFavoriteChara() const override { return showFavorite; }
  std::vector<std::shared_ptr<CardData>> MainDeckCards() const override { return deck; }
  const std::vector<std::shared_ptr<CardData>>& OwnedCards() const override { return owned; }
  bool showFavorite = false;
  std::uint32_t favoriteId = 0;
  std::vector<std::shared_ptr<CardData>> deck, owned;
};

// Unique ids 21 and 22 both give master id 2, two copies of the same card, which the favourite
// case relies on.
std::shared_ptr<CardData> Card(std::uint64_t uniqueId) {
  if (uniqueId == 0) return nullptr;
  ProtocolData::Card record;
  record.id = uniqueId;
  record.master_card_id = static_cast<std::uint32_t>(uniqueId / 10);
  return std::make_shared<CardData>(record);
}

class ShowCardTest : public Testing::ControlsTest, public ::testing::WithParamInterface<ShowCardCase> {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Gives each master id used in the cases, 1 to 4, a card row.
    ASSERT_TRUE(MstTesting::WriteAndLoad<CardMstTable>("id,master_character_id\n1,11\n2,11\n3,12\n4,12\n"));
    serif = Engine::SceneObject::Create("Serif")->AddComponent<SerifUIController>();
  }
  void TearDown() override {
    // The installed source is shared by the whole program, so it is taken out again. The test
    // without a source depends on finding none.
    HomeCardSource::Set(nullptr);
    ControlsTest::TearDown();
  }
  SerifUIController* serif = nullptr;
};

TEST_P(ShowCardTest, PicksOnlyAllowedCardsAndEachOfThem) {
  const auto& c = GetParam();
  auto source = std::make_shared<ScriptedCards>();
  source->showFavorite = c.showFavorite;
  source->favoriteId = c.favoriteId;
  for (auto id : c.deck) source->deck.push_back(Card(id));
  for (auto id : c.owned) source->owned.push_back(Card(id));
  HomeCardSource::Set(source);
  std::set<std::uint64_t> seen;
  // Fixed seeds keep the draws repeatable, and 64 of them give each of the two or three allowed
  // cards ample chance to turn up.
  for (std::uint32_t seed = 1; seed <= 64; ++seed) {
    serif->SetRandomSeed(seed);
    const auto card = serif->GetShowCardData();
    if (c.expected.empty()) {
      EXPECT_EQ(card, nullptr) << "seed " << seed;
      continue;
    }
    ASSERT_NE(card, nullptr) << "seed " << seed;
    seen.insert(card->UniqueId());
  }
  // Equal sets check both directions: no card outside the allowed ones was given, and none of the
  // allowed ones was left out.
  EXPECT_EQ(seen, c.expected);
}

// Card 22 is also a favourite in the first case but is not expected, because the first owned match
// wins. In the second case 31 is expected although the deck holds only 11, which shows that a
// missing favourite bypasses the deck. In the third, 21 is owned but not in the deck, so it must
// not appear.
const ShowCardCase kShowCardCases[] = {
    {"FavouriteOwned", true, 2, {11, 31}, {11, 21, 22, 31}, {21}},
    {"FavouriteNotOwnedTakesAnyOwnedCard", true, 4, {11}, {11, 31}, {11, 31}},
    {"FavouriteOptionOffTakesTheDeck", false, 2, {11, 31}, {11, 21, 31}, {11, 31}},
    {"DeckEmptyPlacesLeftOut", false, 2, {0, 11, 0, 0, 31, 0}, {11, 21, 31}, {11, 31}},
    {"DeckOfEmptyPlacesTakesOwnedCards", false, 0, {0, 0, 0}, {21, 41}, {21, 41}},
    {"NoDeckTakesOwnedCards", false, 0, {}, {11, 21, 41}, {11, 21, 41}},
    {"NoCardsAtAll", false, 0, {}, {}, {}},
    {"FavouriteWithoutCards", true, 1, {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShowCardTest, ::testing::ValuesIn(kShowCardCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ShowCardSourceTest = ShowCardTest;

// SetUp creates the controller but installs no source, so GetShowCardData returns before it looks
// at any list.
TEST_F(ShowCardSourceTest, NothingInstalledGivesNone) { EXPECT_EQ(serif->GetShowCardData(), nullptr); }

}  // namespace
