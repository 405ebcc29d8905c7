/*
 * Runs the banner against small master tables, a clock set by hand and a sprite source that holds
 * its requests until told to answer. That makes the time between SetUp and the picture's arrival
 * visible, so the tests can replace or destroy a banner in the middle of a load. Texts and picture
 * are read back from the instantiated scene objects, not from the banner's fields.
 */
#include "tarsk/ui/banner/EventBanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "fenlow/time/DateTimePattern.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using Tarsk::Scripts::UI::Banner::EventBanner;
using Tarsk::MstTesting::WriteAndLoad;

// Event 1 (icon collection) runs through 2027-01-31 with its aggregation up to 2027-02-03 and a
// home banner; event 2 (type none) has no banner row. The texts are the Japanese ones.
class EventBannerTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Label 1 has no dates and serves the rows that are always available. Label 2 gives both
    // events their January period.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,event,1,all,2027-01-01 00:00:00,2027-01-31 23:59:00\n"));
    // The result date, February 7, lies after the aggregation date, February 3, so a test between
    // them can tell which one ends the aggregation text.
    ASSERT_TRUE(WriteAndLoad<Tarsk::EventMstTable>(
        "id,name,type,member_ranking_type,result_closed_date,aggregation_date,master_release_label_id\n"
        "1,Icons,ICON_COLLECTION,NONE,2027-02-07 00:00:00,2027-02-03 00:00:00,2\n"
        "2,Plain,NONE,NONE,2027-02-07 00:00:00,2027-02-03 00:00:00,2\n"));
    // The lottery row also has value 1, so a lookup by value alone would find the wrong banner for
    // event 1.
    ASSERT_TRUE(WriteAndLoad<Tarsk::HomeBannerMstTable>(
        "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
        "7,LOTTERY,1,0,banner_lottery,1,1,1\n8,EVENT,1,0,banner_event_icons,2,2,1\n"));
    // Only type number 1 has a category text; event 2 therefore tests the missing one.
    ASSERT_TRUE(WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nEventTop_TermTitle,開催期間：,Until ,1\n"
        "EventTop_Aggregate,集計中,Tallying results,1\nEventTop_EventClose,終了しました,Event over,1\n"
        "Event_CategoryName_1,アイコン収集,Icon collection,1\n"));
    Tarsk::SpriteLoader::SetSource(sprites);
    // The component's fields name child objects. Image and button are both on "Picture", so the
    // picture itself is what gets tapped.
    const std::string json = R"({"name": "Banner", "rect": {"sizeDelta": [600, 240]}, "components": [
      {"type": "Tarsk.Scripts.UI.Banner.EventBanner", "m_EventTermText": "Term", "m_EventDetailText": "Detail",
       "m_EventBannerImage": "Picture", "m_EventButton": "Picture"}],
      "children": [
       {"name": "Picture", "rect": {"sizeDelta": [600, 200]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"},
         {"type": "Tarsk.ButtonEvent"}]},
       {"name": "Term", "rect": {"sizeDelta": [400, 40]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text", "m_RaycastTarget": false}, {"type": "Tarsk.TextMeshUI"}]},
       {"name": "Detail", "rect": {"sizeDelta": [400, 40]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text", "m_RaycastTarget": false}, {"type": "Tarsk.TextMeshUI"}]}]})";
    banner = Engine::SceneTemplate::Parse(json, "Banner.json")->Instantiate(canvas->transform())->GetComponent<EventBanner>();
    icons = std::make_unique<Tarsk::EventData>(Tarsk::EventMstTable::Get(1));
    plain = std::make_unique<Tarsk::EventData>(Tarsk::EventMstTable::Get(2));
  }
  // The source is set on the loader class, not on the banner, so it would outlast this test if it
  // were not removed.
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ControlsTest::TearDown();
  }
  // Sets the game clock to a local time written as "2027-01-15 12:00:00".
  static void At(const char* local) {
    Fenlow::GameTime::SetBaseTime(Fenlow::GameTime::TryParseLocal(local).UnixTime());
  }
  std::string Text(const char* child) const {
    return banner->transform()->Find(child)->GetComponent<Engine::Text>()->text();
  }
  Engine::Sprite* Picture() const { return banner->transform()->Find("Picture")->GetComponent<Engine::Image>()->sprite(); }

  std::shared_ptr<Testing::ScriptedSpriteSource> sprites = std::make_shared<Testing::ScriptedSpriteSource>();
  // The scene owns the banner; this pointer is no longer valid once a test destroys the object.
  EventBanner* banner = nullptr;
  std::unique_ptr<Tarsk::EventData> icons;
  std::unique_ptr<Tarsk::EventData> plain;
};

TEST_F(EventBannerTest, ThePeriodTextFollowsTheClock) {
  struct Case {
    const char* now;
    std::string term;
  };
  // Built with the same pattern as the banner's text, so the test checks which text is chosen and
  // not how a date is written.
  const std::string until = "開催期間：" + icons->ClosedAt().ToPattern(Fenlow::DateTimePattern::YMD_HM);
  // The cases are open, in aggregation, after it and before the opening. February 5 is past the
  // aggregation date but before the result date and must already read as closed.
  for (const Case& c : {Case{"2027-01-15 12:00:00", until}, Case{"2027-02-01 12:00:00", "集計中"},
                        Case{"2027-02-05 12:00:00", "終了しました"}, Case{"2026-12-20 12:00:00", "終了しました"}}) {
    At(c.now);
    // No picture is ever answered here: the texts must be right without waiting for it.
    banner->SetUp(icons.get(), System::Action<>());
    EXPECT_EQ(Text("Term"), c.term) << c.now;
    EXPECT_EQ(Text("Detail"), "アイコン収集");
  }
}

TEST_F(EventBannerTest, ThePictureIsTheEventsHomeBannerAndCompletesOnce) {
  At("2027-01-15 12:00:00");
  int completed = 0;
  banner->SetUp(icons.get(), [&completed] { ++completed; });
  // Stops the test here if there is no request, since the next line reads the first one.
  ASSERT_EQ(sprites->requests.size(), 1u);
  EXPECT_NE(sprites->requests[0].path.find("banner_event_icons"), std::string::npos) << sprites->requests[0].path;
  EXPECT_EQ(completed, 0) << "the picture is not in place yet";
  sprites->AnswerAll();
  EXPECT_EQ(completed, 1);
  ASSERT_NE(Picture(), nullptr);
  EXPECT_NE(Picture()->name().find("banner_event_icons"), std::string::npos);
}

// Both callbacks have run before any sprite is answered: the older one because the newer SetUp
// ends it, the newer one because it has no picture to wait for.
TEST_F(EventBannerTest, ANewerSetUpDropsTheOlderPicture) {
  At("2027-01-15 12:00:00");
  int older = 0, newer = 0;
  banner->SetUp(icons.get(), [&older] { ++older; });
  banner->SetUp(plain.get(), [&newer] { ++newer; });  // no banner row: completes at once
  EXPECT_EQ(older, 1) << "the superseded set-up ends when the newer one begins";
  EXPECT_EQ(newer, 1);
  EXPECT_EQ(Picture(), nullptr);
  // Answers the first event's request late; its load was disposed, so neither the count nor the
  // picture may change.
  sprites->AnswerAll();
  EXPECT_EQ(older, 1) << "and only once";
  EXPECT_EQ(Picture(), nullptr) << "the older event's picture does not come back";
  EXPECT_EQ(Text("Detail"), "") << "a type without a category text";
}

TEST_F(EventBannerTest, ABannerDestroyedWhileItsPictureLoadsEndsItsSetUpOnce) {
  At("2027-01-15 12:00:00");
  int completed = 0;
  banner->SetUp(icons.get(), [&completed] { ++completed; });
  EXPECT_EQ(completed, 0);
  // Destroying the object runs OnDestroy, which ends the waiting set-up. From here on only the
  // local counter is read.
  Engine::Object::DestroyImmediate(banner->sceneObject());
  EXPECT_EQ(completed, 1);
  sprites->AnswerAll();
  EXPECT_EQ(completed, 1);
}

TEST_F(EventBannerTest, WithoutAnEventTheBannerSaysClosedAndHasNoPicture) {
  At("2027-01-15 12:00:00");
  // Fills the banner first, so that the set-up without an event has a text and a picture to
  // remove.
  banner->SetUp(icons.get(), System::Action<>());
  sprites->AnswerAll();
  int completed = 0;
  banner->SetUp(nullptr, [&completed] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Text("Term"), "終了しました");
  EXPECT_EQ(Text("Detail"), "");
  EXPECT_EQ(Picture(), nullptr);
}

TEST_F(EventBannerTest, TheTapHandlerIsTheButtons) {
  int taps = 0;
  banner->OnClick([&taps] { ++taps; });
  auto* button = banner->transform()->Find("Picture")->GetComponent<Tarsk::ButtonEvent>();
  button->SimulateClick();
  EXPECT_EQ(taps, 1);
}

}  // namespace
