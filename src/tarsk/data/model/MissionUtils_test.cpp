/*
 * Checks the challenge buttons by pressing them and comparing the calls that reach scripted
 * screens. SetUp loads small master tables and installs lookups, held cards, screens and a mission
 * source, all backed by the fixture. Mission adds a table row and builds a mission from it,
 * Challenge makes its button with callbacks that log "update" and "change", and the tests compare
 * the shared log. Because callbacks and screen calls land in the same list, their order is tested
 * too.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionUtils.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"

namespace Tarsk {
namespace {

using Condition = MISSION_CONDITION_TYPE;
using ModelTesting::ScriptedScreens;

// Captions read as their own ids. Live 3 is a free live, live 4 an event live; event 9 runs.
// The player owns card 1 (unique id 77).
class MissionChallengeTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string texts = "id,text_ja,text_en,master_release_label_id\n";
    // Each pass adds a row such as Mission_ChallengeButton_Photo,Photo,,1, so the caption for that
    // id comes back as the short word Photo.
    for (const char* id : {"MusicSelect", "Photo", "CardReinforce", "CardEvolve", "GachaTop", "EventTop", "Migration",
                           "Twitter", "Line", "MainStory", "DeckEdit", "Home", "Chat"})
      texts += std::string("Mission_ChallengeButton_") + id + "," + id + ",,1\n";
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(texts));
    ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(
        "id,url,master_release_label_id\nMission_TwitterOfficial,https://social.example/a,1\n"
        "Mission_LineOfficial,https://chat.example/b,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MusicMstTable>("id,name\n1,Song\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<LiveMstTable>("id,master_music_id\n3,1\n4,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>("id,name,type\n9,Festival,STAR\n"));
    // Label 1, which the text, address and event live rows refer to, opened in 2000 and has an
    // empty closing time.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>("id,opened_at,closed_at\n1,2000/01/01 00:00:00,\n"));
    // This row ties live 4 to event 9 and is what makes it an event live; live 3 has no such row.
    ASSERT_TRUE(MstTesting::WriteAndLoad<EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n9,4,1\n"));
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    freeLive = std::make_unique<LiveData>(LiveMstTable::Get(3));
    eventLive = std::make_unique<LiveData>(LiveMstTable::Get(4));
    // Stops here if the tables did not link up, since the free and event cases below would
    // otherwise fail in confusing ways.
    ASSERT_TRUE(eventLive->IsEventLive());
    LiveDataPort::SetLookup([this](std::uint32_t id) -> const LiveData* {
      // Other ids, such as 5 in the cases below, are unknown lives and exercise the choice by
      // mission type.
      return id == 3 ? freeLive.get() : id == 4 ? eventLive.get() : nullptr;
    });
    event = std::make_unique<EventData>(EventMstTable::Get(9));
    EventDataPort::SetGetEventData([this](std::uint32_t id) { return id == 9 ? event.get() : nullptr; });
    // The flag is read at each lookup, so a test can end the running event by clearing it, while
    // lookup by id still finds event 9.
    EventDataPort::SetFindInSessionEventData([this] { return inSession ? event.get() : nullptr; });
    ProtocolData::Card record;
    // The unique id differs from the master id 1, so a mix-up of the two would show in the card
    // scene's input.
    record.id = 77;
    record.master_card_id = 1;
    card = std::make_unique<CardData>(record);
    held = ModelTesting::SettableHeldAmounts::Install();
    held->cards[1] = card.get();
    // The fixture keeps its own pointer to the screens, so the log can still be read after a test
    // uninstalls the port.
    MissionChallengePort::Set(screens);
    MissionDataPort::Set(missions);
  }

  // A mission of one new row; the row ids count up.
  std::shared_ptr<MissionData> Mission(Condition condition, const std::string& values = "[]",
                                       const char* type = "MAIN") {
    // Ids start at 1, and the condition is written as its number while the type is written by
    // name. Values like [3] hold no comma, so they stay within one column.
    rows += std::to_string(++lastId) + ",M," + type + "," + std::to_string(static_cast<int>(condition)) + "," + values + "\n";
    // The whole table is written again with the earlier rows included, so the ids of missions made
    // before remain in it.
    EXPECT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,type,condition_type,condition_values\n" + rows));
    ProtocolData::Mission record;
    // Only the mission id is set; the remaining fields keep the record's defaults.
    record.master_mission_id = lastId;
    return std::make_shared<MissionData>(record);
  }
  std::optional<MissionUtils::ChallengeInfo> Challenge(const std::shared_ptr<MissionData>& mission) {
    // The callbacks capture the fixture, so the returned info must not be run after the test ends.
    return MissionUtils::SetChallengeScene(
        mission, [this] { screens->calls.push_back("update"); }, [this] { screens->calls.push_back("change"); });
  }
  // Builds the log entry expected for a pushed scene, using the scene's number.
  static std::string Scene(SceneType type) { return "push " + std::to_string(static_cast<int>(type)); }

  std::string rows;
  std::uint32_t lastId = 0;
  bool inSession = true;
  // The lookups hand out raw pointers to these objects, so the fixture has to own them for the
  // whole test.
  std::unique_ptr<LiveData> freeLive, eventLive;
  std::unique_ptr<EventData> event;
  std::unique_ptr<CardData> card;
  std::shared_ptr<ModelTesting::SettableHeldAmounts> held;
  std::shared_ptr<ScriptedScreens> screens = std::make_shared<ScriptedScreens>();
  std::shared_ptr<ModelTesting::MissionList> missions = std::make_shared<ModelTesting::MissionList>();
};

TEST_F(MissionChallengeTest, DestinationsAndCaptionsByConditionType) {
  const std::string memberList = Scene(SceneType::MemberListScene);
  // One row per mission: its condition, values and type, then the caption and the exact log
  // expected after pressing. A null caption means that no button may be offered.
  const struct Case {
    Condition condition;
    const char* values;
    const char* type;
    const char* caption;
    std::vector<std::string> calls;
  } cases[] = {
      {Condition::USER_RANK, "[]", "MAIN", "MusicSelect", {"free 0"}},
      {Condition::TITLE_ACHIEVEMENT, "[5]", "MAIN", "MusicSelect", {"free 0"}},
      {Condition::LIVE_SCORE, "[3]", "EVENT", "MusicSelect", {"free 3"}},        // the live decides, not the type
      {Condition::LIVE_SCORE, "[4]", "MAIN", "MusicSelect", {"event 9"}},        // an event live
      {Condition::LIVE_SCORE_COUNT, "[5]", "EVENT", "MusicSelect", {"event 9"}},  // unknown live of an event mission
      {Condition::LIVE_SCORE_COUNT, "[5]", "MAIN", "MusicSelect", {"free 5"}},
      {Condition::LIVE_CLEAR_MUSIC_COUNT, "[]", "MAIN", "MusicSelect", {"free 0"}},
      {Condition::CARD_LEVEL_COUNT, "[]", "MAIN", "Photo", {"change", memberList}},
      {Condition::CARD_EVOLVE_COUNT, "[]", "MAIN", "Photo", {"change", memberList}},
      {Condition::CARD_SKILLLEVEL_COUNT, "[]", "MAIN", "Photo", {"change", memberList}},
      {Condition::TARGET_CARD_LEVEL, "[1]", "MAIN", "CardReinforce", {"change", Scene(SceneType::PracticeScene)}},
      {Condition::TARGET_CARD_LEVEL, "[2]", "MAIN", "Photo", {"change", memberList}},  // a card not owned
      {Condition::CARD_EVOLVE_TARGET_COUNT, "[1]", "MAIN", "CardEvolve", {"change", Scene(SceneType::TrainingScene)}},
      {Condition::CARD_EVOLVE_TARGET_COUNT, "[]", "MAIN", "Photo", {"change", memberList}},
      {Condition::CARD_COUNT, "[]", "MAIN", "GachaTop", {"wipe", "change", Scene(SceneType::GachaScene)}},
      {Condition::GACHA_COUNT, "[15]", "MAIN", "GachaTop", {"wipe", "change", Scene(SceneType::GachaScene)}},
      {Condition::POINT_COUNT, "[]", "MAIN", "EventTop", {"wipe", "event select 9"}},
      {Condition::SET_MIGRATION, "[]", "MAIN", "Migration", {"takeover", "update"}},
      {Condition::OFFICIAL_TWITTER_FOLLOW, "[]", "MAIN", "Twitter", {"browser https://social.example/a", "update"}},
      {Condition::OFFICIAL_LINE_FOLLOW, "[]", "MAIN", "Line", {"browser https://chat.example/b", "update"}},
      {Condition::STORY_CLEAR, "[]", "MAIN", "MainStory", {"wipe", "change", Scene(SceneType::StoryTopScene)}},
      {Condition::DECK_CARD_TYPE, "[]", "MAIN", "DeckEdit", {"change", Scene(SceneType::DeckEditScene)}},
      {Condition::USER_UPDATE_HOME_PRESET, "[]", "MAIN", "Home", {"change", Scene(SceneType::HomePresetScene)}},
      {Condition::CHAT_COUNT, "[]", "MAIN", "Chat", {"change", Scene(SceneType::ChatScene)}},
      {Condition::NONE, "[]", "MAIN", nullptr, {}},
      {Condition::LIVE_TOTAL_PARAM, "[]", "MAIN", nullptr, {}},
      {Condition::LIVE_FULL_COMBO_COUNT, "[]", "MAIN", nullptr, {}},
      {Condition::USER_BIRTHDAY_CHAT, "[]", "MAIN", nullptr, {}},
      {Condition::STAR_EVENT_SHARE, "[]", "MAIN", nullptr, {}},
  };
  for (const Case& c : cases) {
    // Names the failing row, since all rows share the same assertions.
    SCOPED_TRACE(std::string(Fenlow::EnumTraits<Condition>::Name(c.condition)) + " " + c.values + " " + c.type);
    const auto mission = Mission(c.condition, c.values, c.type);
    const auto info = Challenge(mission);
    if (c.caption == nullptr) {
      EXPECT_FALSE(info.has_value());
      continue;
    }
    ASSERT_TRUE(info.has_value());
    // The info must carry the very mission it was asked for, not merely an equal one.
    EXPECT_EQ(info->MissionData, mission);
    EXPECT_EQ(info->ChallengeText, c.caption);
    // The screens are shared by all rows, so the previous row's calls have to go before this
    // press.
    screens->calls.clear();
    info->ChangeScene.Invoke();
    EXPECT_EQ(screens->calls, c.calls);
  }
}

TEST_F(MissionChallengeTest, SceneInputsNameTheFollowUpScreenCardAndGacha) {
  // Presses a new button and returns the input the screens last received. It dereferences the info
  // unchecked, so it suits only conditions that have a destination.
  const auto input = [this](Condition condition, const char* values) {
    Challenge(Mission(condition, values))->ChangeScene.Invoke();
    return screens->lastInput;
  };
  EXPECT_EQ(std::any_cast<MemberListInput>(input(Condition::CARD_EVOLVE_COUNT, "[]")).nextScene, SceneType::TrainingScene);
  EXPECT_EQ(std::any_cast<MemberListInput>(input(Condition::CARD_SKILLLEVEL_COUNT, "[]")).nextScene,
            SceneType::SkillPracticeScene);
  // Card 2 is not owned, so the member list opens, but it still has to lead on to the practice
  // scene.
  EXPECT_EQ(std::any_cast<MemberListInput>(input(Condition::TARGET_CARD_LEVEL, "[2]")).nextScene, SceneType::PracticeScene);
  const auto target = std::any_cast<CardSceneInput>(input(Condition::TARGET_CARD_LEVEL, "[1]"));
  EXPECT_EQ(target.cardUniqueId, 77u);
  EXPECT_EQ(target.previousScene, SceneType::SizeOf);
  EXPECT_EQ(target.previousTargetScene, SceneType::SizeOf);
  EXPECT_EQ(std::any_cast<GachaSceneInput>(input(Condition::GACHA_COUNT, "[15]")).gachaId, 15u);
  // A value of 15 is given and must be ignored. The gacha input from the line before must also be
  // gone, so an empty input really was passed.
  EXPECT_FALSE(input(Condition::CARD_COUNT, "[15]").has_value());
}

TEST_F(MissionChallengeTest, EventChallengesFollowTheRunningEvent) {
  // A null mission returns before either callback is used, so null callbacks are enough here.
  EXPECT_FALSE(MissionUtils::SetChallengeScene(nullptr, nullptr, nullptr).has_value());

  // Already on an event top screen: only onChangeScene.
  for (SceneType top : {SceneType::EventTopScene, SceneType::MultiEventTopScene, SceneType::StarEventTopScene}) {
    screens->top = top;
    screens->calls.clear();
    // The top scene is set before the press, and the action reads it at that moment. The missing
    // wipe in the log shows that it stopped early.
    Challenge(Mission(Condition::EVENT_POINT_COUNT))->ChangeScene.Invoke();
    EXPECT_EQ(screens->calls, std::vector<std::string>{"change"});
  }
  // Leaves the event top screens, so the rest does not depend on the loop's last value.
  screens->top = SceneType::MissionScene;

  // The lookups happen when the button is made: an event live found then keeps its event.
  const auto live = Challenge(Mission(Condition::LIVE_SCORE, "[4]"));
  inSession = false;
  EXPECT_FALSE(Challenge(Mission(Condition::POINT_COUNT)).has_value());  // no event runs: no button
  const auto noEvent = Challenge(Mission(Condition::LIVE_SCORE, "[4]"));
  screens->calls.clear();
  live->ChangeScene.Invoke();
  noEvent->ChangeScene.Invoke();  // the selection is told that no event runs
  // The first button finds event 9 by its stored id although the event no longer runs. The second
  // stored 0, and its null event is logged as event 0.
  EXPECT_EQ(screens->calls, (std::vector<std::string>{"event 9", "event 0"}));
}

TEST_F(MissionChallengeTest, FollowOpensTheAddressOnlyAfterTheClearRequest) {
  // Completions now wait in the pending list until the test runs them, which separates the request
  // from its answer.
  missions->hold = true;
  const auto mission = Mission(Condition::OFFICIAL_TWITTER_FOLLOW);
  Challenge(mission)->ChangeScene.Invoke();
  EXPECT_EQ(missions->clearRequests, std::vector<std::uint32_t>{mission->MissionId()});
  // Neither the browser nor the update may happen while the request is unanswered.
  EXPECT_TRUE(screens->calls.empty());
  // Stops the test before the first entry is accessed if no request is waiting.
  ASSERT_EQ(missions->pending.size(), 1u);
  missions->pending[0].Invoke();
  EXPECT_EQ(screens->calls, (std::vector<std::string>{"browser https://social.example/a", "update"}));

  // Without a mission manager or screens the follow completes without opening anything.
  MissionDataPort::Set(nullptr);
  // With both ports removed, the clear request completes at once and the browser call does
  // nothing, so only the update remains.
  MissionChallengePort::Set(nullptr);
  int updates = 0;
  MissionUtils::CreateOfficialFollowAction("https://social.example/a", *mission, [&] { ++updates; }).Invoke();
  EXPECT_EQ(updates, 1);
  // Still the two entries from the first half: the second follow did not reach the old screens.
  EXPECT_EQ(screens->calls.size(), 2u);
}

// Uses the substitute screens to show that an action's callbacks do not depend on a real port.
TEST_F(MissionChallengeTest, WithoutScreensTheActionsStillCallBackOnce) {
  MissionChallengePort::Set(nullptr);
  int changes = 0, updates = 0;
  // The counters are captured by reference and add up across runs, so the later checks compare
  // running totals.
  const auto run = [&](Condition condition) {
    MissionUtils::SetChallengeScene(Mission(condition), [&] { ++updates; }, [&] { ++changes; })->ChangeScene.Invoke();
  };
  run(Condition::STORY_CLEAR);  // the wipe is ready at once
  run(Condition::DECK_CARD_TYPE);
  // One change each from the wiped story scene and the unwiped deck scene.
  EXPECT_EQ(changes, 2);
  run(Condition::SET_MIGRATION);  // the transfer screen closes at once
  run(Condition::POINT_COUNT);    // no top screen: prepares and asks the (absent) selection
  // The migration adds the single update. The event button adds to neither count, because it goes
  // through the wipe to the event selection.
  EXPECT_EQ(std::pair(changes, updates), std::pair(2, 1));
  EXPECT_TRUE(screens->calls.empty());
}

}  // namespace
}  // namespace Tarsk
