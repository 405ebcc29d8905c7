/*
 * Checks the rules that sort missions into tabs, decide their visibility, order and filter the
 * list, and pick the attention text. The fixture sets the game time, loads the shipped tables and
 * calls Init on the mission manager before a test body runs. Tests that need exact ties or hidden
 * rows then load a small mission table of their own, hand player records to UpdateMissionDataList
 * and compare the resulting id lists. Tables, clock and player records are reached through static
 * calls, not passed in, so a test must put them in place before the call it checks.
 */
#include "lumeva/mission/MissionSceneUtil.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/mission/MissionControls.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/mission/MissionNarrowDownDialog.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/events/EventTables.h"

namespace {

using Lumeva::MissionSceneUtil;
using Lumeva::MissionTabPeriodType;
using Lumeva::MissionTabType;
using Lumeva::Scenes::Mission::MissionDialog;
using Lumeva::Scenes::Mission::MissionNarrowDownDialog;
using Tarsk::MISSION_STATUS;
using Tarsk::MISSION_TYPE;
using Testing::Mission::Record;
using Kind = MissionNarrowDownDialog::RewardNarrowDownType;

constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC

// Rows in the tests follow these eleven columns by position. In "2,no
// reward,,MAIN,0,USER_RANK,[],5,0,10,1" the detail is empty, the parent is 0, the condition number
// is 5, the reward id is 0, the priority is 10 and the release label is 1.
const char* kMissionHeader =
    "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,master_mission_reward_id,"
    "priority,master_release_label_id\n";

class MissionRulesTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kNow);
    // A failed load returns from SetUp here, and gtest then skips the test body instead of running
    // it against missing rows.
    ASSERT_TRUE(Testing::Mission::LoadMissionTables());
    Tarsk::MngMissionData::Init();
  }
  // Loads the given rows as the mission table while the other tables stay as SetUp loaded them, so
  // the reward and release label ids in a row refer to shipped rows. The result is returned so
  // that the test can stop with ASSERT_TRUE.
  static bool Missions(const std::string& rows) {
    return Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(std::string(kMissionHeader) + rows);
  }
  // Keeps the order of the list, so comparing ids checks the sorting as well as the selection.
  static std::vector<std::uint32_t> Ids(const std::vector<Lumeva::MissionDataPtr>& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& m : list) ids.push_back(m->MissionId());
    return ids;
  }
  // The period comes last here, although CreateDisplayList takes it second, so that tests can
  // leave it out. The Daily tab is expected to list its missions under the default Main period
  // too.
  static std::vector<std::uint32_t> Listed(MissionTabType tab, Kind filter = Kind::None, bool ascend = true,
                                           MissionTabPeriodType period = MissionTabPeriodType::Main) {
    return Ids(MissionDialog::CreateDisplayList(tab, period, filter, ascend));
  }
};

TEST_F(MissionRulesTest, MissionAndEventTypesMapToTheirTabs) {
  struct Case {
    MISSION_TYPE type;
    MissionTabType tab;
  };
  // A campaign's daily and total missions share one tab, as CAMPAIGN_DAILY_4 and CAMPAIGN_4 show.
  // The types from WEEKLY on, with the raw value 36, must give None and so get no tab.
  const Case cases[] = {
      {MISSION_TYPE::DAILY, MissionTabType::Daily},          {MISSION_TYPE::MAIN, MissionTabType::Main},
      {MISSION_TYPE::SUBSCRIPTION, MissionTabType::Subscription},
      {MISSION_TYPE::CAMPAIGN_DAILY_4, MissionTabType::Campaign_4}, {MISSION_TYPE::CAMPAIGN_4, MissionTabType::Campaign_4},
      {MISSION_TYPE::CAMPAIGN_9, MissionTabType::Campaign_9}, {MISSION_TYPE::EVENT_DAILY, MissionTabType::Event},
      {MISSION_TYPE::EVENT_STAR_DAILY, MissionTabType::EventStar}, {MISSION_TYPE::EVENT_MULTI, MissionTabType::EventMulti},
      {MISSION_TYPE::WEEKLY, MissionTabType::None},          {MISSION_TYPE::BINGO, MissionTabType::None},
      {MISSION_TYPE::CHAT, MissionTabType::None},            {MISSION_TYPE::USER_BIRTHDAY_CHAT, MissionTabType::None},
      {MISSION_TYPE::NONE, MissionTabType::None},            {static_cast<MISSION_TYPE>(36), MissionTabType::None},
  };
  // The numeric type is streamed because the cases share this one assertion, and the line number
  // alone would not tell which of them failed.
  for (const Case& c : cases) EXPECT_EQ(MissionSceneUtil::ConvertMissionTabType(c.type), c.tab) << static_cast<int>(c.type);
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTabType(Tarsk::EVENT_TYPE::NONE), MissionTabType::None);
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTabType(Tarsk::EVENT_TYPE::STAR), MissionTabType::EventStar);
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTabType(Tarsk::EVENT_TYPE::ICON_COLLECTION), MissionTabType::EventIconCollection);
  EXPECT_EQ(MissionSceneUtil::ConvertEventType(MissionTabType::EventMulti), Tarsk::EVENT_TYPE::MULTI_RANKING);
  // The two directions are not inverses for the plain Event tab: event missions map to it, but it
  // names no event type of its own.
  EXPECT_EQ(MissionSceneUtil::ConvertEventType(MissionTabType::Event), Tarsk::EVENT_TYPE::NONE);

  using V = std::vector<MISSION_TYPE>;
  // A campaign or event tab needs the period to choose between its daily and its total type, so
  // Invalid leaves Campaign_3 with nothing, while Daily has a single type and ignores the period.
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTypes(MissionTabType::Campaign_3, MissionTabPeriodType::Invalid), V{});
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTypes(MissionTabType::Daily, MissionTabPeriodType::Invalid), V{MISSION_TYPE::DAILY});
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTypes(MissionTabType::Event, MissionTabPeriodType::Daily), V{MISSION_TYPE::EVENT_DAILY});
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTypes(MissionTabType::Campaign_3, MissionTabPeriodType::Main), V{MISSION_TYPE::CAMPAIGN_3});
  EXPECT_EQ(MissionSceneUtil::ConvertMissionTypes(MissionTabType::None, MissionTabPeriodType::Main), V{});
}

TEST_F(MissionRulesTest, TabBannersComeFromReleasedBannerRowsOrTheDefaultNames) {
  // The shipped banner row names CAMPAIGN_1; a banner of a daily campaign type is never used.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionBannerMstTable>(
      "id,type,banner_file_name,master_release_label_id\n1,CAMPAIGN_1,campaign_1_banner,1\n2,CAMPAIGN_DAILY_2,daily_2,1\n"
      "3,CAMPAIGN_3,closed_3,3\n"));
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::Campaign_1), "BundleObjects/Mission/Tab/Campaign/campaign_1_banner");
  // The only row for the second campaign has the daily type, so the default name is used, with the
  // campaign number padded to eight digits: 2 becomes 00000002.
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::Campaign_2), "BundleObjects/Mission/Tab/Campaign/mt_campaign_00000002");
  // Row 3 has the right type, but its release label 3 is not open at kNow, so its file name must
  // not appear.
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::Campaign_3), "BundleObjects/Mission/Tab/Campaign/mt_campaign_00000003");
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::Subscription), "BundleObjects/Mission/Tab/Subscription/mt_subscription");
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::Event), "");
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::Daily), "");
  // No star event runs; an icon-collection event of an open label gives its id.
  EXPECT_EQ(MissionSceneUtil::GetTabImagePath(MissionTabType::EventStar), "");
  std::uint32_t open = 0;
  // The expected id is worked out from the shipped rows, so no event id is fixed in the test. The
  // check on 0 keeps the first open row instead of the last, and 0 remains the expected answer
  // when no such event is open.
  for (const auto& row : Tarsk::EventMstTable::Items())
    if (row->Type() == Tarsk::EVENT_TYPE::ICON_COLLECTION && Tarsk::IGameMstExtensions::IsAvailable(*row) && open == 0) open = row->Id();
  EXPECT_EQ(MissionSceneUtil::GetAvailableEventId(MissionTabType::EventIconCollection), open);
}

TEST_F(MissionRulesTest, RewardKindsOfTheFilter) {
  struct Case {
    Tarsk::REWARD_TYPE type;
    std::uint32_t value;
    Kind kind;
  };
  // For POINT and ITEM the type alone does not settle the kind, the value does: POINT 1 is Gold
  // while POINT 2 is Other. Item values without a kind of their own, such as 2 and 9999, must fall
  // back to Other.
  const Case cases[] = {
      {Tarsk::REWARD_TYPE::GEM, 0, Kind::Gem},         {Tarsk::REWARD_TYPE::CARD, 1001, Kind::Card},
      {Tarsk::REWARD_TYPE::TITLE, 1, Kind::Title},     {Tarsk::REWARD_TYPE::POINT, 1, Kind::Gold},
      {Tarsk::REWARD_TYPE::POINT, 2, Kind::Other},     {Tarsk::REWARD_TYPE::ITEM, 1, Kind::Stamina},
      {Tarsk::REWARD_TYPE::ITEM, 4, Kind::Evolve},     {Tarsk::REWARD_TYPE::ITEM, 7, Kind::LotteryTicket},
      {Tarsk::REWARD_TYPE::ITEM, 9, Kind::CardExp},    {Tarsk::REWARD_TYPE::ITEM, 10, Kind::CardSkillExp},
      {Tarsk::REWARD_TYPE::ITEM, 2, Kind::Other},      {Tarsk::REWARD_TYPE::ITEM, 9999, Kind::Other},
      {Tarsk::REWARD_TYPE::MUSIC, 1, Kind::Other},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MissionNarrowDownDialog::ToRewardNarrowDownType(Tarsk::RewardData(c.type, c.value, 1, 0, Tarsk::GIVE_TYPE::DIRECT)), c.kind)
        << static_cast<int>(c.type) << "/" << c.value;
}

TEST_F(MissionRulesTest, VisibilityAndTheMembershipMissionsAddedOnce) {
  ASSERT_TRUE(Missions(
      "1,a,,MAIN,0,USER_RANK,[],5,1,10,1\n2,no reward,,MAIN,0,USER_RANK,[],5,0,10,1\n3,bingo,,BINGO,0,USER_RANK,[],5,1,10,1\n"
      "4,hidden condition,,MAIN,0,STEALTH_APP_LOGIN,[],1,1,10,1\n5,member,,SUBSCRIPTION,0,LOGIN_COUNT,[],1,1,10,1\n"
      "6,member closed,,SUBSCRIPTION,0,LOGIN_COUNT,[],1,1,10,3\n7,member listed,,SUBSCRIPTION,0,LOGIN_COUNT,[],1,1,10,1\n"));
  EXPECT_TRUE(MissionSceneUtil::IsVisibleMission(1u));
  // Each hidden row fails for one reason: 2 has reward id 0, 3 is a bingo mission, 4 has a hidden
  // condition, and 99 has no row at all.
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMission(2u));
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMission(3u));
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMission(4u));
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMission(99u));
  // Mission 1 passed the check by id above, so only the flag in the player's record can hide it
  // here. The flag is set before MissionData is built from the record.
  auto hidden = Record(1, MISSION_STATUS::PROGRESS, 0);
  hidden.not_visible = 1;
  const Tarsk::MissionData hiddenData(hidden);
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMission(&hiddenData));

  Tarsk::MngMissionData::UpdateMissionDataList({Record(1, MISSION_STATUS::PROGRESS, 0), Record(7, MISSION_STATUS::CLEAR, 1)});
  const auto list = MissionSceneUtil::GetMissionDataList();
  // Mission 5 is added behind the player's own because its label is open and the player has no
  // record of it. Mission 7 is already there and is not repeated, and 6 stays out because label 3
  // is closed. The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(Ids(list), (std::vector<std::uint32_t>{1, 7, 5}));
  EXPECT_EQ(Tarsk::MngMissionData::MissionDataList().size(), 2u) << "the client state is left as it was";
  EXPECT_EQ(list[2]->Status(), MISSION_STATUS::NONE);
}

TEST_F(MissionRulesTest, TheListPutsClearedFirstAndReceivedLastAndReversesForDescendingOrder) {
  // Equal priorities: 12 and 13 are cleared (listed by id), 11 runs, 14 is received. Among 21 to 24 (all
  // running, equal priority) the larger condition type comes first, then the earlier release,
  // then the lower id.
  ASSERT_TRUE(Missions(
      "11,run,,MAIN,0,LIVE_CLEAR_COUNT,[],5,1,10,1\n12,clear a,,MAIN,0,LIVE_CLEAR_COUNT,[],5,1,10,1\n"
      "13,clear b,,MAIN,0,LIVE_CLEAR_COUNT,[],5,1,10,1\n14,received,,MAIN,0,LIVE_CLEAR_COUNT,[],5,1,10,1\n"
      "21,low type,,DAILY,0,USER_RANK,[],5,1,10,1\n22,high type,,DAILY,0,GACHA_COUNT,[],5,1,10,1\n"
      "23,later release,,DAILY,0,LIVE_CLEAR_COUNT,[],5,1,10,2\n24,earlier release,,DAILY,0,LIVE_CLEAR_COUNT,[],5,1,10,1\n"
      "25,same as 24,,DAILY,0,LIVE_CLEAR_COUNT,[],5,1,10,1\n"));
  using S = MISSION_STATUS;
  // The records are passed in scrambled order, 13 before 12 and 25 before 24, so the expected
  // order can only come from sorting. Their expiry is left at 0, which must count as no deadline
  // and not as a time long past.
  Tarsk::MngMissionData::UpdateMissionDataList({Record(11, S::PROGRESS, 1), Record(14, S::RECEIVED, 5), Record(13, S::CLEAR, 5),
                                                Record(12, S::CLEAR, 5), Record(25, S::PROGRESS, 0), Record(23, S::PROGRESS, 0),
                                                Record(21, S::PROGRESS, 0), Record(24, S::PROGRESS, 0), Record(22, S::PROGRESS, 0)});
  EXPECT_EQ(Listed(MissionTabType::Main), (std::vector<std::uint32_t>{12, 13, 11, 14}));
  // Descending order reverses the whole list, ties included: received 14 moves to the front, and
  // the cleared pair turns from 12, 13 into 13, 12.
  EXPECT_EQ(Listed(MissionTabType::Main, Kind::None, false), (std::vector<std::uint32_t>{14, 11, 13, 12}));
  // GACHA_COUNT (63) > LIVE_CLEAR_COUNT (5) > USER_RANK (1); label 1 opens before label 2.
  const auto daily = Listed(MissionTabType::Daily);
  // Must be fatal, because front, back and the iterator arithmetic below are undefined on an empty
  // vector.
  ASSERT_EQ(daily.size(), 5u);
  EXPECT_EQ(daily.front(), 22u);
  EXPECT_EQ(daily.back(), 21u);
  // The middle three share a condition type, so the label decides first and puts 23 last; 24 and
  // 25 also share label 1, so the lower id leads.
  EXPECT_EQ(std::vector<std::uint32_t>(daily.begin() + 1, daily.end() - 1), (std::vector<std::uint32_t>{24, 25, 23}));
}

TEST_F(MissionRulesTest, ExpiredMissionsLeaveTheListReceivedOnesStayAndTheFilterNarrowsByTheFirstReward) {
  using S = MISSION_STATUS;
  // Shipped rows: 101 gives a stamina drink, 104 and 105 gems, 102 a live ticket.
  Tarsk::MngMissionData::UpdateMissionDataList({Record(101, S::PROGRESS, 0, kNow - 60), Record(102, S::CLEAR, 3, kNow - 60),
                                                Record(103, S::RECEIVED, 1, kNow - 60), Record(104, S::PROGRESS, 0, kNow + 3600),
                                                Record(105, S::CLEAR, 4, kNow + 3600)});
  // Expiry removes 101 and even the cleared 102, but 103 stays because it was received. The rest
  // follow the usual order: cleared 105, running 104, received 103.
  EXPECT_EQ(Listed(MissionTabType::Daily), (std::vector<std::uint32_t>{105, 104, 103}));
  EXPECT_EQ(Listed(MissionTabType::Daily, Kind::All), Listed(MissionTabType::Daily));
  EXPECT_EQ(Listed(MissionTabType::Daily, Kind::Gem), (std::vector<std::uint32_t>{105, 104}));
  // Filter kinds are bits that can be joined, and a mission passes when its kind is among them.
  // Adding Evolve to Gem brings back 103, which Gem alone dropped. The casts are needed because a
  // scoped enum has no built-in | operator.
  EXPECT_EQ(Listed(MissionTabType::Daily, static_cast<Kind>(static_cast<int>(Kind::Gem) | static_cast<int>(Kind::Evolve))),
            (std::vector<std::uint32_t>{105, 104, 103}));
  EXPECT_TRUE(Listed(MissionTabType::Daily, Kind::Card).empty());
}

}  // namespace

namespace {

TEST_F(MissionRulesTest, TheShippedMissionsSortIntoNormalChatSpecialAndHiddenAndTheirTabs) {
  // The shipped tables as they stand (this fixture loads them), while the second campaign runs.
  Fenlow::GameTime::SetBaseTime(1797768000);
  // Hands out a raw pointer without keeping what Get returned, so the row has to be kept alive
  // elsewhere while the checks use it.
  const auto mst = [](std::uint32_t id) { return Tarsk::MissionMstTable::Get(id).get(); };
  EXPECT_TRUE(MissionSceneUtil::IsVisibleMissionSpecial(mst(801))) << "a card for a deck's type points";
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMissionNormal(mst(801)));
  EXPECT_TRUE(MissionSceneUtil::IsVisibleMissionChat(mst(701)));
  EXPECT_FALSE(MissionSceneUtil::IsVisibleMission(mst(901))) << "a hidden condition";
  EXPECT_TRUE(MissionSceneUtil::IsVisibleMissionNormal(mst(602)));
  // One button per tab with missions, in tab order; chat and bingo missions get none.
  Tarsk::MngMissionData::UpdateMissionDataList({Record(701, MISSION_STATUS::CLEAR, 1), Record(411, MISSION_STATUS::PROGRESS, 0),
                                                Record(521, MISSION_STATUS::PROGRESS, 2), Record(101, MISSION_STATUS::CLEAR, 1),
                                                Record(801, MISSION_STATUS::PROGRESS, 0), Record(901, MISSION_STATUS::CLEAR, 1)});
  // TabMissions gives one mission for each button, and its type is turned back into a tab for
  // comparison. Daily mission 101 is fourth among the records, yet its tab must come first.
  std::vector<MissionTabType> tabs;
  for (const auto& m : Lumeva::Scenes::Mission::MissionListTab::TabMissions(MissionSceneUtil::GetMissionDataList()))
    tabs.push_back(MissionSceneUtil::ConvertMissionTabType(m->Type()));
  EXPECT_EQ(tabs, (std::vector<MissionTabType>{MissionTabType::Daily, MissionTabType::Main, MissionTabType::Subscription,
                                                MissionTabType::Campaign_2}));
}

}  // namespace

namespace {

// The attention line above the list, per tab kind: the daily note, a campaign or event
// mission's deadline (after the daily note when both apply), the membership note.
TEST_F(MissionRulesTest, TheAttentionLineShowsTheDailyNoteTheDeadlineOrTheMembershipNote) {
  // Art, sprite source and template folder are set up before the dialog is loaded, since building
  // it draws on them.
  Testing::Mission::UseMissionArt();
  Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
  auto* root = Engine::SceneTemplate::Load("mission/MissionDialog")->Instantiate(nullptr);
  auto* dialog = root->GetComponent<MissionDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* attention = dialog->Attention();
  ASSERT_NE(attention, nullptr);
  const std::string daily = Tarsk::TextMstTable::GetText("Mission_Attention_Daily");
  // An empty note would make the text checks below pass over the daily cases silently, because
  // empty expected texts are not compared.
  ASSERT_FALSE(daily.empty());
  const std::string until = Tarsk::TextMstTable::GetText("Mission_Attention_ExpireTime", "2026/01/02 12:00:00");
  // 2026-01-02 03:00 UTC is 12:00 in the display offset.
  const auto withDeadline = std::make_shared<Tarsk::MissionData>(Record(1, MISSION_STATUS::PROGRESS, 0, kNow + 27 * 3600));
  // Without a recognised deadline the cases below that expect one would not test what their names
  // say.
  ASSERT_TRUE(withDeadline->ExistsChallengeTimeLimit());
  struct Case {
    const char* name;
    MissionTabType tab;
    Lumeva::MissionDataPtr mission;
    bool isDaily;
    bool general, timeIcon;
    std::string text;  // of the shown root (the time icon's when neither shows)
  };
  // The tab is decisive: None and Main show nothing even with a deadline and the daily flag, Daily
  // shows its note with neither, and the membership tab ignores both. Campaign and event tabs
  // combine the two inputs, joining the texts with a line break when both apply.
  const Case cases[] = {
      {"none", MissionTabType::None, withDeadline, true, false, false, ""},
      {"main", MissionTabType::Main, withDeadline, true, false, false, ""},
      {"daily", MissionTabType::Daily, nullptr, false, false, true, daily},
      {"membership", MissionTabType::Subscription, withDeadline, true, true, false,
       Tarsk::TextMstTable::GetText("Mission_Attention_Subscription")},
      {"campaign daily without deadline: set but hidden", MissionTabType::Campaign_1, nullptr, true, false, false, daily},
      {"campaign deadline", MissionTabType::Campaign_9, withDeadline, false, false, true, until},
      {"event daily with deadline", MissionTabType::EventStar, withDeadline, true, false, true, daily + "\n" + until},
  };
  // One attention object serves all cases in turn, so Setup must also hide what the case before
  // showed: membership follows daily and has to switch the time icon off again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attention->Setup(c.tab, c.mission, c.isDaily);
    EXPECT_EQ(attention->IsGeneralTextShown(), c.general);
    EXPECT_EQ(attention->IsTimeIconTextShown(), c.timeIcon);
    if (c.general) EXPECT_EQ(attention->GeneralText(), c.text);
    else if (!c.text.empty()) EXPECT_EQ(attention->TimeIconText(), c.text);
  }
  // The sprite source is shared static state, so it is cleared for later tests once the dialog
  // that used it has been destroyed.
  Engine::Object::Destroy(root);
  Tarsk::SpriteLoader::SetSource(nullptr);
}

}  // namespace
