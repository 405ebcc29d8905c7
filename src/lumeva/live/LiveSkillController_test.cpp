#include "lumeva/live/LiveSkillController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "lumeva/live/testing/LiveTestCards.h"
#include "lumeva/live/testing/LiveRunFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/testing/ModelTables.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;

// Skills at level 1 (probability 100 %): 1 score +300 after 2 icons, 3 s; 2 score +200 on
// PERFECT after 2 perfect taps, 3 s; 3 and 4 enhanced detection 3 (2 s) and 1 (5 s) at combo
// 3; 5 an effect without a picture after 1 icon; 6 enhanced detection 7 at combo 3.
class SkillControllerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    ASSERT_TRUE(Tarsk::ModelTesting::LoadCardTables());
    ASSERT_TRUE(WriteAndLoad<Tarsk::NewSkillMstTable>(
        "id,name,trigger,trigger_value,probability,effective_milli_secs,sub_target,target_group_id,target_school_grade,"
        "effect_type,effective_values\n"
        "1,Score,RHYTHM_ICON,[2],[100000],[3000],NONE,0,0,SCORE,[300]\n"
        "2,Perfect Score,PERFECT_TAP,[2],[100000],[3000],PERFECT,0,0,SCORE,[200]\n"
        "3,Detect 3,COMBO,[3],[100000],[2000],NONE,0,0,ENHANCED_DETECTION,[3]\n"
        "4,Detect 1,COMBO,[3],[100000],[5000],NONE,0,0,ENHANCED_DETECTION,[1]\n"
        "5,Plain,RHYTHM_ICON,[1],[100000],[1000],NONE,0,0,NONE,[0]\n"
        "6,Detect 7,COMBO,[3],[100000],[2000],NONE,0,0,ENHANCED_DETECTION,[7]\n"
        "7,Smile Up,COMBO,[3],[100000],[5000],NONE,0,0,SMILE_POW,[50000]\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
        "id,master_character_id,name,type,master_skill_center_id,master_skill_id,rarity,hp,smile,cool,pure,"
        "master_card_level_id\n"
        "21,11,S1,SMILE,0,1,R,10,100,100,100,1\n"
        "22,11,S2,PURE,0,2,R,10,100,100,100,1\n"
        "23,12,S3,COOL,0,3,R,10,100,100,100,1\n"
        "24,12,S4,SMILE,0,4,R,10,100,100,100,1\n"
        "25,11,S5,SKILL,0,5,R,10,100,100,100,1\n"
        "26,12,S6,SMILE,0,6,R,10,100,100,100,1\n"
        "27,12,None,SMILE,0,0,R,10,100,100,100,1\n"
        "28,12,S7,SMILE,0,7,R,10,100,100,100,1\n"
        "29,12,Lead,SMILE,2,0,R,10,100,100,100,1\n"));
  }
  const Tarsk::CardData* Card(std::uint32_t cardId) { return cards.Add(cardId); }
  // A controller over `deck`, counting its events.
  LiveSkillController& Make(const std::vector<const Tarsk::CardData*>& deck, bool display = true,
                            const std::vector<std::uint64_t>* deckIds = nullptr) {
    controller = std::make_unique<LiveSkillController>([](std::int32_t lo, std::int32_t) { return lo; });
    controller->Initialize(deck, false, display, deckIds, false);
    controller->OnEnableSkill = [this](const Tarsk::SkillData& s) { enabled.push_back(s.SkillId()); };
    controller->OnDisableSkill = [this] { ++disabled; };
    controller->PlaySkillVoice = [this](const Tarsk::CardData&) { ++voices; };
    controller->PlayCutIn = [this](int i) { cutIns.push_back(i); };
    return *controller;
  }
  std::vector<R> Table() const { return controller->SkillResultUpList(); }

  Testing::OwnedCards cards{100};
  std::unique_ptr<LiveSkillController> controller;
  std::vector<std::uint32_t> enabled;
  std::vector<int> cutIns;
  int disabled = 0;
  int voices = 0;
};

const std::vector<R> kIdentity = {R::NONE, R::PERFECT, R::GREAT, R::GOOD, R::BAD, R::MISS};

TEST_F(SkillControllerTest, EmptySlotsSkillLessCardsAndShortDecksHoldNoSkill) {
  // Five cards (the sample-deck fallback), one slot empty, one card without a skill.
  auto& c = Make({Card(21), nullptr, Card(27), Card(24), Card(22)});
  for (int i : {1, 2, 5, 6, 7, 8}) EXPECT_EQ(c.Skill(i).Entity, nullptr) << i;
  EXPECT_NE(c.Skill(0).Entity, nullptr);
  EXPECT_EQ(c.Skill(2).CardData->CardId(), 27u);
  for (int i = 0; i < 4; ++i) c.CheckRthyhmIconCount(), c.CheckPerfectTapCount(), c.CheckComboCount(i);
  c.UpdateTime(1.0f, 0.0f, false, false);
  EXPECT_EQ(enabled, (std::vector<std::uint32_t>{1, 4, 2}));  // positions 0, 3 and 4
  // More than nine cards: the rest are not the live's.
  std::vector<const Tarsk::CardData*> many(12, Card(21));
  auto& d = Make(many);
  EXPECT_NE(d.Skill(8).Entity, nullptr);
}

TEST_F(SkillControllerTest, ScoreSkillsTriggerRunAndEnd) {
  auto& c = Make({Card(21), Card(22)});
  c.CheckRthyhmIconCount();
  c.UpdateTime(0.5f, 0.0f, false, false);
  EXPECT_TRUE(enabled.empty());
  c.CheckRthyhmIconCount();
  c.CheckPerfectTapCount();
  c.CheckPerfectTapCount();
  c.UpdateTime(1.0f, 0.0f, false, false);
  EXPECT_EQ(enabled, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(voices, 2);
  EXPECT_FLOAT_EQ(c.GetScoreUpValue(R::PERFECT), 500.0f);
  EXPECT_FLOAT_EQ(c.GetScoreUpValue(R::GREAT), 300.0f);  // the PERFECT-only bonus stays out
  ASSERT_EQ(c.SkillLogProtocolDataList().size(), 2u);
  EXPECT_EQ(c.SkillLogProtocolDataList()[0].master_card_id, 21u);
  EXPECT_EQ(c.SkillLogProtocolDataList()[0].level, 1);
  EXPECT_EQ(c.SkillLogProtocolDataList()[0].notes_num_range, (std::vector<std::int32_t>{0, 0}));
  ASSERT_EQ(c.ShownPictures().size(), 2u);
  EXPECT_EQ(c.ShownPictures()[0].index, 0);
  c.UpdateTime(3.99f, 0.0f, false, false);
  EXPECT_EQ(c.PlayingSkillList().size(), 2u);
  c.UpdateTime(4.0f, 0.0f, false, false);  // started at 1.0 for 3 s
  EXPECT_TRUE(c.PlayingSkillList().empty());
  EXPECT_EQ(disabled, 1);
  EXPECT_FLOAT_EQ(c.GetScoreUpValue(R::PERFECT), 0.0f);
}

TEST_F(SkillControllerTest, EnhancedDetectionTableAcrossTwoSkills) {
  auto& c = Make({Card(23), Card(24)});
  c.CheckComboCount(3);
  c.UpdateTime(1.0f, 0.0f, false, false);
  EXPECT_EQ(Table(), (std::vector<R>{R::NONE, R::PERFECT, R::PERFECT, R::PERFECT, R::PERFECT, R::MISS}));
  c.UpdateTime(3.0f, 0.0f, false, false);  // the value-3 skill ends; its upgrades stay while the other runs
  EXPECT_EQ(c.PlayingSkillList().size(), 1u);
  EXPECT_EQ(Table(), (std::vector<R>{R::NONE, R::PERFECT, R::PERFECT, R::PERFECT, R::PERFECT, R::MISS}));
  c.UpdateTime(6.0f, 0.0f, false, false);
  EXPECT_EQ(Table(), kIdentity);
  EXPECT_EQ(disabled, 2);
}

TEST_F(SkillControllerTest, EnhancedDetectionPastTheTableStopsAtItsEnd) {
  auto& c = Make({Card(26)});
  c.CheckComboCount(3);
  c.UpdateTime(1.0f, 0.0f, false, false);
  EXPECT_EQ(Table(), (std::vector<R>{R::NONE, R::PERFECT, R::PERFECT, R::PERFECT, R::PERFECT, R::PERFECT}));
  EXPECT_EQ(c.ShownPictures().at(0).index, 4);
}

TEST_F(SkillControllerTest, ASkillWithoutAPictureStillPlays) {
  for (bool display : {true, false}) {
    SCOPED_TRACE(display);
    enabled.clear();
    auto& c = Make({Card(25), Card(21)}, display);
    c.CheckRthyhmIconCount();
    c.CheckRthyhmIconCount();
    c.UpdateTime(1.0f, 0.0f, false, false);
    EXPECT_EQ(enabled, (std::vector<std::uint32_t>{5, 1}));  // the picture-less one does not hold the next back
    EXPECT_EQ(c.SkillLogProtocolDataList().size(), 2u);
    EXPECT_EQ(c.ShownPictures().size(), display ? 1u : 0u);
  }
  EXPECT_EQ(LiveSkillController::PictureIndex(*Card(25)->SkillData()), -1);
}

TEST_F(SkillControllerTest, AutoPlayEndsByTheHeadMarkerAndMarkerEndStopsActivations) {
  auto& c = Make({Card(21)});
  c.CheckRthyhmIconCount();
  c.CheckRthyhmIconCount();
  c.UpdateTime(1.0f, 0.0f, false, true);
  ASSERT_EQ(c.PlayingSkillList().size(), 1u);
  c.UpdateTime(9.0f, 0.0f, false, true);  // no marker in play: the head time reads 0
  EXPECT_EQ(c.PlayingSkillList().size(), 1u);
  c.UpdateTime(9.0f, 4.0f, false, true);
  EXPECT_TRUE(c.PlayingSkillList().empty());
  c.CheckRthyhmIconCount();
  c.CheckRthyhmIconCount();
  c.UpdateTime(10.0f, 0.0f, true, true);  // every marker done
  EXPECT_EQ(enabled.size(), 1u);
}

TEST_F(SkillControllerTest, CutInsFollowTheDeckOrder) {
  const auto* a = Card(21);
  const auto* b = Card(22);
  const std::vector<std::uint64_t> deck = {999, b->UniqueId(), a->UniqueId()};
  auto& c = Make({a, b}, true, &deck);
  c.CheckRthyhmIconCount();
  c.CheckRthyhmIconCount();
  c.UpdateTime(1.0f, 0.0f, false, false);
  EXPECT_EQ(cutIns, (std::vector<int>{2}));
}

TEST_F(SkillControllerTest, AttributePowerSkillsRaiseTheLiveAttributesParameter) {
  const auto* up = Card(28);
  const std::vector<const Tarsk::CardData*> deck = {up, nullptr, Card(21)};
  const std::vector<const Tarsk::SkillData*> playing = {&*up->SkillData()};

  struct Case {
    Tarsk::CARD_TYPE attribute;
    std::int32_t base;
    bool raised;
  };
  for (const Case& c : {Case{Tarsk::CARD_TYPE::SMILE, 200, true}, Case{Tarsk::CARD_TYPE::PURE, 200, false},
                        Case{Tarsk::CARD_TYPE::NONE, 0, false}}) {
    SCOPED_TRACE(static_cast<int>(c.attribute));
    const SkillRaisedParam p(777, deck, c.attribute);
    EXPECT_EQ(p.Base(), c.base);
    EXPECT_EQ(p.Get({}), c.base);
    if (c.raised)
      EXPECT_GT(p.Get(playing), c.base);
    else
      EXPECT_EQ(p.Get(playing), c.base);
  }
  EXPECT_EQ(SkillRaisedParam(777, {nullptr}, Tarsk::CARD_TYPE::SMILE).Get(playing), 777);  // no deck
}

// The leader at position 4 and the guest's card raise the parameter by their centre skills
// (card 29's adds 200 to every member); empty positions keep the leader where it stands. A
// power skill in play (+50 % smile) raises the base values only.
TEST_F(SkillControllerTest, TheLeadersAndTheGuestsCentreSkillsRaiseTheLiveParameter) {
  const auto* plain = Card(21);
  const auto* lead = Card(29);
  const auto* up = Card(28);
  const std::vector<const Tarsk::SkillData*> playing = {&*up->SkillData()};
  struct Case {
    const char* what;
    std::vector<const Tarsk::CardData*> deck;
    const Tarsk::CardData* guest;
    std::int32_t base;
    std::int32_t raised;
  };
  const Case cases[] = {
      {"no centre skill", {plain}, nullptr, 100, 150},
      {"guest", {plain}, lead, 300, 350},
      {"leader behind empty positions", {nullptr, plain, nullptr, nullptr, lead}, nullptr, 600, 700},
      {"leader and guest", {nullptr, plain, nullptr, nullptr, lead}, lead, 1000, 1100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SkillRaisedParam p(777, c.deck, Tarsk::CARD_TYPE::SMILE, c.guest);
    EXPECT_EQ(p.Base(), c.base);
    EXPECT_EQ(p.Get(playing), c.raised);
  }
  EXPECT_EQ(SkillRaisedParam(777, {nullptr, nullptr}, Tarsk::CARD_TYPE::SMILE, lead).Base(), 777);  // no card in the deck
}

TEST_F(SkillControllerTest, SkillsPlayThroughAWholeLiveAlikeAtEveryFrameRate) {
  // Eight taps 0.5 s apart in auto play; the score skill fires after every second judgement
  // while notes remain, and stays in play (no marker in play reads 0) to the end.
  std::vector<Testing::Row> rows;
  for (int i = 0; i < 8; ++i) rows.push_back({i + 1, 8 + 4 * i, i % 9, 1.0f + 0.5f * static_cast<float>(i)});
  LiveRunConfig cfg = Testing::RunConfig(rows, true);
  cfg.useStarAssist = true;
  cfg.mainCards = {Card(21), nullptr, Card(27)};
  std::string first;
  for (int fps : {30, 60, 120}) {
    SCOPED_TRACE(fps);
    cfg.fps = fps;
    const LiveRunResult r = RunLive(cfg);
    // The deck's SMILE is 100 + 100: ceil(200 * 0.0125) = 3 per note; +300 on each of the six
    // judgements after the second.
    EXPECT_EQ(r.liveScore.total_param, 200);
    EXPECT_EQ(r.liveScore.score, 2 * 3 + 6 * 303);
    ASSERT_EQ(r.liveScore.skill_log_list.size(), 3u);  // after judgements 2, 4 and 6; none once all are done
    EXPECT_EQ(r.liveScore.skill_log_list[0].master_card_id, 21u);
    const std::string json = LiveRunResultJson(r);
    if (first.empty()) first = json;
    EXPECT_TRUE(json == first);
  }
}

TEST_F(SkillControllerTest, SkillVoicesByCardTypeLoadOnceForTheDeck) {
  struct Case {
    Tarsk::CARD_TYPE type;
    Tarsk::SYSTEM_VOICE_TYPE voice;
  };
  using T = Tarsk::CARD_TYPE;
  using V = Tarsk::SYSTEM_VOICE_TYPE;
  for (const Case& c : {Case{T::SMILE, V::SKILL_SMAIL}, Case{T::PURE, V::SKILL_PURE}, Case{T::COOL, V::SKILL_COOL},
                        Case{T::SKILL, V::SKILL_SMAIL}})
    EXPECT_EQ(LiveSkillController::SkillVoiceType(c.type), c.voice) << static_cast<int>(c.type);
  // Without voice lines every preparation ends at once; the load completes once.
  int loaded = 0;
  Make({Card(21), Card(22), nullptr, Card(23)}).Load([&] { ++loaded; });
  EXPECT_EQ(loaded, 1);
  Make({}).Load([&] { ++loaded; });
  EXPECT_EQ(loaded, 2);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
