// The event screens: the widgets' labels and the ranking list's paging rules; pictures of the
// top of an icon-collection, a solo-point and a tallying event, of a ranking page and of the
// star event top at 1920 x 1080, 19.5:9 and 4:3; and every sample event's top opened against
// the game of the API test peer, with a ranking paged past the end of its first page.
#include <gtest/gtest.h>

#include "engine/templates/TemplateAssets.h"
#include "tarsk/mst/music/LiveMstTable.h"

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <optional>
#include <sstream>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/event/EventRankingScene.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/event/EventRewardScene.h"
#include "lumeva/event/EventSelectScene.h"
#include "lumeva/event/EventTopScene.h"
#include "lumeva/event/EventOpening.h"
#include "lumeva/event/EventUtil.h"
#include "lumeva/event/FavoriteMembers.h"
#include "lumeva/event/MultiEventTopView.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/event/StarEventTopScene.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/multi/core/MultiEventTopInput.h"
#include "lumeva/story/StoryChapterListScene.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/scene/SceneRegistry.h"
#include "lumeva/loginnotice/LoginNotice.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/profile/ShareManager.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/NavigationDialogs.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "ScratchFolder.h"
#include "engine/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/OneBgmSoundManager.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::EventRankingScene;
using Lumeva::EventTopScene;
using Lumeva::StarEventTopScene;
using Lumeva::StarEventTopView;
using Lumeva::Event::Ranking::EventRankingListController;
using Lumeva::Event::Ranking::RankingRows;
using Tarsk::RANKING_TYPE;

constexpr std::int64_t kEventSampleNow = 1798459200;  // 2026-12-28 12:00 UTC
constexpr std::uint32_t kStarEvent = 1, kLanternEvent = 3, kCountdownEvent = 4, kDuetEvent = 5, kMedleyEvent = 6, kFrostEvent = 7;

// Every shipped table, and the event records built from them.
void LoadEventTables() {
  Tarsk::SampleTesting::LoadEveryShippedTable();
  Tarsk::ManagerPorts::Install();
  Tarsk::MngEventData::Init();
  Tarsk::MngEventData::CreateWithMst();
  Tarsk::MngStoryData::CreateWithMst();
}

// Pictures from the built content; card pictures by the card's character from the node art;
// anything else by its file name from the node art (reward icons).
class EventArtSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    const std::string stem = file.stem().string();
    if (assetPath.starts_with("BundleObjects/Character/") || assetPath.starts_with("Tarsk/Textures/Card/")) {
      const std::string illust = assetPath.starts_with("Tarsk/") ? stem : stem.substr(2);
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card->IllustId() == illust || card->EvolveIllustId() == illust)
          file = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / ("chara_" + std::to_string(card->MasterCharacterId()) + ".png");
    } else if (file.extension() != ".png") {
      file += ".png";
    }
    // Home banners lie in folders by kind.
    if (!fs::exists(file) && assetPath.starts_with("BundleObjects/HomeBanner/"))
      for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUMEVA_UI_BUILT) / "BundleObjects/HomeBanner"))
        if (entry.path().stem() == stem) file = entry.path();
    if (!fs::exists(file)) file = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (stem + ".png");
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

void UseEventArt() {
  Testing::Mission::UseMissionArt();
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Event", "UI/Event");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Decor", "UI/Decor", ".png");
  // A ranking row opens the player's profile, drawn with its own art and templates.
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Profile", "UI/Profile");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Book", "UI/Book");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect");  // the star top's level buttons
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards");  // the reward overlay's card
  ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the ranking rows' and the tops' card icons
  Tarsk::SpriteLoader::SetSource(std::make_shared<EventArtSource>());
}

// A finger down and, a frame later, up on the middle of the control as drawn.
void Press(Engine::Component* control, const std::function<void()>& frame) {
  auto* rect = static_cast<Engine::RectTransform*>(control->transform());
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const Engine::Vector2 at = Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  Engine::Input::queue().Push({Engine::InputEvent::Type::TouchDown, 1, at});
  frame();
  Engine::Input::queue().Push({Engine::InputEvent::Type::TouchUp, 1, at});
  frame();
}

std::string LabelOf(Tarsk::TextMeshUI* label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

Tarsk::ProtocolData::RankingDetail RankingRow(std::uint32_t rank, std::int32_t score, std::uint64_t userId = 0) {
  Tarsk::ProtocolData::RankingDetail row;
  row.rank = rank;
  row.score = score;
  row.user_detail.user.id = userId == 0 ? 500000 + rank : userId;
  row.user_detail.user.name = "Producer " + std::to_string(rank);
  row.user_detail.user.level = static_cast<std::int32_t>(30 - rank % 20);
  row.user_detail.user.exp = 50 * row.user_detail.user.level * (row.user_detail.user.level - 1);
  row.user_detail.user.master_title_ids = {1 + rank % 3, 0};
  row.user_detail.favorite_card.master_card_id = 1001 + rank % 20;
  row.user_detail.favorite_card.id = rank;
  return row;
}

RankingRows RankingPage(std::uint32_t first, std::size_t count) {
  RankingRows rows;
  for (std::size_t i = 0; i < count; ++i)
    rows.push_back(RankingRow(first + static_cast<std::uint32_t>(i), 2400000 / static_cast<std::int32_t>(first + i)));
  return rows;
}

// ---- rules ----

class EventRulesTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kEventSampleNow);
    LoadEventTables();
  }
  std::shared_ptr<Tarsk::EventData> Event(std::uint32_t id) { return Tarsk::MngEventData::GetEventData(id); }
};

TEST_F(EventRulesTest, TheSampleEventsStandInTheirPeriodsAndRouteByTheirType) {
  struct Case {
    std::uint32_t id;
    bool inSession, tallying, results;
    Tarsk::SceneType top;
  };
  const Case cases[] = {
      {kStarEvent, true, false, false, Tarsk::SceneType::StarEventTopScene},
      {kLanternEvent, true, false, false, Tarsk::SceneType::EventTopScene},
      {kCountdownEvent, true, false, false, Tarsk::SceneType::EventTopScene},
      {kDuetEvent, true, false, false, Tarsk::SceneType::MultiEventTopScene},
      {kMedleyEvent, false, true, true, Tarsk::SceneType::EventTopScene},
      {kFrostEvent, false, false, true, Tarsk::SceneType::EventTopScene},
  };
  for (const auto& c : cases) {
    const auto e = Event(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_EQ(e->IsInSession(), c.inSession) << c.id;
    EXPECT_EQ(e->IsAgreegating(), c.tallying) << c.id;
    EXPECT_EQ(e->IsInResultSession(), c.results) << c.id;
    EXPECT_EQ(Lumeva::EventSelectScene::TopSceneType(e->EventType()), c.top) << c.id;
  }
  // The past multiplayer event is not listed; the others are, in master order.
  std::vector<std::uint32_t> listed;
  for (const auto& e : Tarsk::MngEventData::FindAvaliableEventDataCollection()) listed.push_back(e->EventId());
  EXPECT_EQ(listed, (std::vector<std::uint32_t>{1, 3, 4, 5, 6, 7}));
  // The top scenes take their own record or a plain id (as the home's banners hand it over).
  EXPECT_EQ(Lumeva::EventIdOf<EventTopScene::MyInput>(Lumeva::EventSelectScene::TopSceneInput(*Event(kLanternEvent))), kLanternEvent);
  EXPECT_EQ(Lumeva::EventIdOf<StarEventTopScene::MyInput>(Lumeva::EventSelectScene::TopSceneInput(*Event(kStarEvent))), kStarEvent);
  // The multiplayer top reads only its own record, entered without its selection view open.
  const std::any multi = Lumeva::EventSelectScene::TopSceneInput(*Event(kDuetEvent));
  const auto* multiInput = std::any_cast<Lumeva::MultiEventTopInput>(&multi);
  ASSERT_NE(multiInput, nullptr);
  EXPECT_EQ(multiInput->EventId, kDuetEvent);
  EXPECT_FALSE(multiInput->OpenSelectionView);
  EXPECT_EQ(Lumeva::EventIdOf<EventTopScene::MyInput>(std::any(std::uint32_t{4})), 4u);
  EXPECT_EQ(Lumeva::EventIdOf<EventTopScene::MyInput>(std::any(std::string("4"))), 0u);
}

TEST_F(EventRulesTest, PointAndRankFiguresShowDashesForZeroAndNegatives) {
  EXPECT_EQ(Lumeva::Event::FigureText(0, false), "---");
  EXPECT_EQ(Lumeva::Event::FigureText(0, true), "0");
  EXPECT_EQ(Lumeva::Event::FigureText(1234567, false), "1234567");
  EXPECT_EQ(Tarsk::TextMstTable::GetText("EventTop_Point", Lumeva::Event::FigureText(250, false)), "250pt");
  EXPECT_EQ(Lumeva::Scripts::Event::EventUtil::ConvertEventTypeToMissionTypeList(Tarsk::EVENT_TYPE::NONE).size(), 0u);
}

// The star top's points left to its next point reward: to a plain threshold, and past a
// repeating one's amount to its next repeat (on a repeat, a whole interval).
TEST_F(EventRulesTest, TheStarTopsPointsLeftGoToTheNextRepeatPastARepeatingThreshold) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventPointMstTable>(
      "master_event_id,number,amount,master_event_point_reward_id,repeat_interval,repeat_count,master_release_label_id\n"
      "1,1,1000,1,0,0,10\n1,2,1000,2,500,10,10\n"));
  const auto& rows = Tarsk::EventPointMstTable::Items();
  ASSERT_EQ(rows.size(), 2u);
  struct Case {
    std::size_t row;
    std::int64_t score, left;
  };
  for (const auto& c : {Case{0, 900, 100}, Case{0, 1000, 0}, Case{1, 1000, 0}, Case{1, 1250, 250}, Case{1, 1499, 1}, Case{1, 1500, 500}})
    EXPECT_EQ(StarEventTopView::PointsLeft(*rows[c.row], c.score), c.left) << "row " << c.row << ", " << c.score << " points";
}

// The star top's target: the one at the position shown last (a changed song there stays
// shown), else one drawn from the uncleared ones, else the first.
TEST_F(EventRulesTest, TheStarTopShowsTheTargetAtThePositionShownLastElseAnUnclearedOne) {
  using Mission = Tarsk::EventData::StarMission;
  const auto mission = [](std::uint32_t position, bool isClear) {
    Mission m{Tarsk::ProtocolData::StarEventMusicData{}};
    m.position = position;
    m.isClear = isClear;
    return m;
  };
  const std::vector<Mission> oneCleared{mission(1, true), mission(2, false), mission(3, false)};
  const std::vector<Mission> allCleared{mission(1, true), mission(2, true), mission(3, true)};
  std::vector<std::vector<int>> draws;
  const auto last = [&draws](const std::vector<int>& open) {
    draws.push_back(open);
    return open.back();
  };
  struct Case {
    const std::vector<Mission>* missions;
    std::optional<std::uint32_t> lastPosition;
    int shown;
    bool draws;
  };
  for (const auto& c : {Case{&oneCleared, std::nullopt, 2, true}, Case{&oneCleared, 9u, 2, true}, Case{&oneCleared, 1u, 0, false},
                        Case{&oneCleared, 2u, 1, false}, Case{&allCleared, std::nullopt, 0, false}}) {
    draws.clear();
    EXPECT_EQ(StarEventTopView::ChooseTarget(*c.missions, c.lastPosition, last), c.shown);
    ASSERT_EQ(draws.size(), c.draws ? 1u : 0u);
    if (c.draws) EXPECT_EQ(draws[0], (std::vector<int>{1, 2})) << "only the uncleared ones are drawn from";
  }
}

// A target is skippable when the best score is above its target score, unless it is cleared.
TEST_F(EventRulesTest, AStarTargetIsSkippableOnlyWhenTheBestScoreIsAboveItsTarget) {
  Tarsk::MngLiveData::CreateWithMst();
  const auto live = Tarsk::MngLiveData::GetLiveData(11);
  ASSERT_NE(live, nullptr);
  Tarsk::EventData::StarMission m{Tarsk::ProtocolData::StarEventMusicData{}};
  m.liveId = 11;
  m.targetScore = 800000;
  struct Case {
    std::int32_t best;
    bool isClear, skippable;
  };
  for (const auto& c : {Case{800000, false, false}, Case{800001, false, true}, Case{800001, true, false}}) {
    live->SetPlayerLiveHighScore(Tarsk::LIVE_LEVEL::HARD, c.best);
    m.isClear = c.isClear;
    EXPECT_EQ(Lumeva::StarEventMusicTarget::IsSkippable(m), c.skippable) << c.best << (c.isClear ? " cleared" : "");
  }
}

// The logo of a star target's song: its music's group, but for the groups named "ソロ" or "その他"
// the group of the live's band category.
TEST_F(EventRulesTest, AStarSongOfTheSoloOrOtherGroupShowsTheLogoOfItsLivesCategory) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
      "id,name,category,image_color,recommend_list_text_color,sort_priority,recommended_deck_view,is_category_judge,music_select_sort_view,"
      "home_bgm_sound_key,master_release_label_id\n"
      "1,Lumina,TRUV,FF6FA8,D0306F,1,1,1,1,,1\n2,Starlit,PLOMRE,4F6FFF,2A3AB2,2,1,1,1,,1\n"
      "50,ソロ,OTHER,FFFFFF,000000,3,1,0,1,,1\n60,その他,OTHER,FFFFFF,000000,4,1,0,1,,1\n"));
  using Tarsk::BAND_CATEGORY;
  EXPECT_EQ(StarEventTopView::LogoGroupId(1, BAND_CATEGORY::PLOMRE), 1u) << "a group's own song";
  EXPECT_EQ(StarEventTopView::LogoGroupId(50, BAND_CATEGORY::PLOMRE), 2u);
  EXPECT_EQ(StarEventTopView::LogoGroupId(60, BAND_CATEGORY::TRUV), 1u);
  EXPECT_EQ(StarEventTopView::LogoGroupId(77, BAND_CATEGORY::TRUV), 77u) << "no group row: the id as it is";
}

TEST_F(EventRulesTest, TheNextRewardIsTheFirstThresholdAboveThePoints) {
  const auto e = Event(kLanternEvent);
  struct Case {
    std::int64_t points;
    std::int32_t next;  // 0: every reward reached
  };
  for (const Case c : {Case{0, 500}, Case{499, 500}, Case{500, 2000}, Case{7999, 8000}, Case{8000, 0}}) {
    e->PointScore = c.points;
    const auto row = Lumeva::Event::EventNextRewardTopView::NextRow(*e);
    EXPECT_EQ(row ? row->Amount() : 0, c.next) << c.points;
  }
  // The star event's story parts: the fewest points still needed.
  const auto star = Event(kStarEvent);
  star->PointScore = 0;
  const std::int64_t needed = Lumeva::Event::EventNextStoryTopView::NeededPoints(*star);
  star->PointScore = 1'000'000'000;
  EXPECT_EQ(Lumeva::Event::EventNextStoryTopView::NeededPoints(*star), 0);
  EXPECT_GE(needed, 0);
}

// A threshold reached exactly counts as obtained: the points' rows and the star levels' rows.
TEST_F(EventRulesTest, ARewardRowOnItsThresholdIsObtainedAndOneBelowItIsNot) {
  using Lumeva::Event::Reward::RewardListType;
  // Whether every row of the list `type` titled `title` is marked obtained; nullopt without a row.
  const auto obtained = [](const Tarsk::EventData& e, RewardListType type, const std::string& title) -> std::optional<bool> {
    std::optional<bool> all;
    for (const auto& list : Lumeva::Event::Reward::BuildRewardLists(e)) {
      if (list.type != type) continue;
      for (const auto& row : list.rows)
        if (row.title == title) all = all.value_or(true) && row.isAcquired;
    }
    return all;
  };
  const auto lantern = Event(kLanternEvent);
  const std::string threshold = Tarsk::TextMstTable::GetText("Common_EventPoint", 2000);
  for (const auto& [points, expected] : {std::pair<std::int64_t, bool>{1999, false}, {2000, true}}) {
    lantern->PointScore = points;
    EXPECT_EQ(obtained(*lantern, RewardListType::RewardPoint, threshold), std::optional<bool>(expected)) << points;
  }
  const auto star = Event(kStarEvent);
  const std::string level = Tarsk::TextMstTable::GetText("DeckEdit_SkillLvValue", "5");
  for (const auto& [starLevel, expected] : {std::pair<std::uint32_t, bool>{4, false}, {5, true}}) {
    Tarsk::ProtocolData::StarEventData data;
    data.star_level = starLevel;
    star->SetStarData(&data, {}, {});
    EXPECT_EQ(obtained(*star, RewardListType::RewardStarLevel, level), std::optional<bool>(expected)) << starLevel;
  }
}

// The lists' entries: titles of thresholds, repeating and looping rows, rank bands; the reached
// rows go behind the others in table order; group score rankings by the order their groups
// first occur.
TEST_F(EventRulesTest, RewardEntriesTitleRepeatingRowsAsSuchAndSortTheReachedOnesLast) {
  using Lumeva::Event::Reward::RewardListType;
  using Tarsk::TextMstTable;
  const auto listOf = [](const Tarsk::EventData& e, RewardListType type) -> std::optional<Lumeva::Event::Reward::RewardList> {
    for (auto& list : Lumeva::Event::Reward::BuildRewardLists(e))
      if (list.type == type) return list;
    return std::nullopt;
  };
  // Titles of the sorted rows, one per entry (the first row of each background run).
  const auto titles = [](const Lumeva::Event::Reward::RewardList& list) {
    std::vector<std::pair<std::string, bool>> out;
    int background = -1;
    for (const auto& row : list.rows)
      if (row.background != background || out.empty()) {
        out.emplace_back(row.title, row.isAcquired);
        background = row.background;
      }
    return out;
  };
  struct Rank {
    std::uint32_t high, low;
    std::string expected;
  };
  for (const Rank& r : {Rank{1, 1, TextMstTable::GetText("Common_RankingRank", 1)}, Rank{2, 10, TextMstTable::GetText("EventReward_RankingFromTo", 2, 10)},
                        Rank{1001, 0, TextMstTable::GetText("EventReward_RankingFromToEnd", 1001)}})
    EXPECT_EQ(Lumeva::Event::Reward::RankText(r.high, r.low), r.expected) << r.high << "-" << r.low;
  EXPECT_EQ(Lumeva::Event::Reward::RankText(1001, 0), "1001位～");

  // Star points 1000, 5000, 10000, 30000 and one every 10000 from 30000, with 1,000,000 points:
  // the repeating row comes first and is never obtained.
  const auto star = Event(kStarEvent);
  star->PointScore = 1'000'000;
  const auto points = listOf(*star, RewardListType::RewardPoint);
  ASSERT_TRUE(points.has_value());
  const std::string pt = TextMstTable::GetText("Common_EventPoint", 1000);
  ASSERT_GE(titles(*points).size(), 5u);
  EXPECT_EQ(titles(*points)[0], std::make_pair(TextMstTable::GetText("Event_PointRewardLoop", 10000), false));
  EXPECT_EQ(titles(*points)[1], std::make_pair(pt, true));
  EXPECT_EQ(points->rows.front().category, TextMstTable::GetText("EventReward_Category_EventPoint"));
  // Star levels 1, 2, 3, 5, 10 and the loop from 11, at level 5: 10 and the loop, then the reached.
  Tarsk::ProtocolData::StarEventData data;
  data.star_level = 5;
  star->SetStarData(&data, {}, {});
  const auto levels = listOf(*star, RewardListType::RewardStarLevel);
  ASSERT_TRUE(levels.has_value());
  const auto lv = [](int level) { return TextMstTable::GetText("DeckEdit_SkillLvValue", std::to_string(level)); };
  EXPECT_EQ(titles(*levels), (std::vector<std::pair<std::string, bool>>{{lv(10), false},
                                                                          {TextMstTable::GetText("StarEvent_LevelRewardLoop"), false},
                                                                          {lv(1), true}, {lv(2), true}, {lv(3), true}, {lv(5), true}}));
  EXPECT_EQ(levels->rows.front().category, TextMstTable::GetText("StarEvent_StarLevel"));
  data.star_level = 1000;
  star->SetStarData(&data, {}, {});
  EXPECT_EQ(titles(*listOf(*star, RewardListType::RewardStarLevel)).front(), std::make_pair(TextMstTable::GetText("StarEvent_LevelRewardLoop"), false))
      << "the loop is never obtained";

  // The multiplayer event ranks scores over all players and in groups of one and two.
  const auto duet = Event(2);
  ASSERT_NE(duet, nullptr);
  std::vector<RewardListType> types;
  for (const auto& list : Lumeva::Event::Reward::BuildRewardLists(*duet)) types.push_back(list.type);
  EXPECT_EQ(std::count(types.begin(), types.end(), RewardListType::RewardScoreGroupRanking), 1);
  const auto groups = listOf(*duet, RewardListType::RewardScoreGroupRanking);
  ASSERT_TRUE(groups.has_value());
  EXPECT_EQ(groups->tabText, TextMstTable::GetText("EventReward_GroupScoreRankingReward"));
  EXPECT_EQ(groups->entries.size(), 2u) << "a band of group count 1 and one of group count 2";
  EXPECT_EQ(groups->rows.front().category, TextMstTable::GetText("EventReward_Category_EventScore"));
  EXPECT_EQ(groups->rows.front().title, TextMstTable::GetText("EventReward_RankingFromTo", 1, 10));
  const auto at = std::find(types.begin(), types.end(), RewardListType::RewardScoreGroupRanking);
  ASSERT_NE(at, types.begin());
  EXPECT_EQ(*(at - 1), RewardListType::RewardScoreRanking) << "the group rankings follow the score ranking";
}

// The card beside a list: the first entry with a card not yet obtained; when all are obtained,
// the last card with a dash and the obtained mark; none without a card.
TEST_F(EventRulesTest, TheRewardCardIsTheFirstUnobtainedCardElseTheLastOneObtained) {
  using Lumeva::Event::Reward::RewardEntry;
  const auto gift = Tarsk::GIVE_TYPE::GIFT;
  const Tarsk::RewardData x(Tarsk::REWARD_TYPE::CARD, 1011, 1, 1, gift), y(Tarsk::REWARD_TYPE::CARD, 1012, 1, 1, gift), gems(Tarsk::REWARD_TYPE::GEM, 0, 50, 0, gift);
  std::vector<RewardEntry> entries{{{x}, 1, "A", true}, {{gems}, 0, "B", false}, {{gems, y}, 0, "C", false}};
  auto card = Lumeva::Event::Reward::PickCardReward(&entries);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->cardData->CardId(), 1012u);
  EXPECT_EQ(card->title, "C");
  EXPECT_FALSE(card->isAcquired);
  EXPECT_TRUE(card->cardData->IsSampleCard());
  entries[2].isAcquired = true;
  card = Lumeva::Event::Reward::PickCardReward(&entries);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->cardData->CardId(), 1012u);
  EXPECT_EQ(card->title, Tarsk::TextMstTable::GetText("Common_Dash"));
  EXPECT_TRUE(card->isAcquired);
  entries.erase(entries.begin());
  entries.erase(entries.begin() + 1);
  EXPECT_FALSE(Lumeva::Event::Reward::PickCardReward(&entries).has_value()) << "no card reward";
  EXPECT_FALSE(Lumeva::Event::Reward::PickCardReward(nullptr).has_value()) << "no list";
}

TEST_F(EventRulesTest, BandsFollowThePresetsWithTheMasterLowRanksAboveTheirFloor) {
  using Band = Lumeva::Event::Settings::RankBandInfo;
  const auto e = Event(kLanternEvent);  // point bands end at 1, 10, 500 and open
  EXPECT_EQ(EventRankingListController::CreateEventRankBandInfos(*e, RANKING_TYPE::POINT, {Band(true, 0), Band(false, 1)}),
            (std::vector<Band>{Band(true, 0), Band(false, 1), Band(false, 10), Band(false, 500)}));
  EXPECT_EQ(EventRankingListController::CreateEventRankBandInfos(*e, RANKING_TYPE::POINT, {Band(true, 0), Band(false, 10)}),
            (std::vector<Band>{Band(true, 0), Band(false, 10), Band(false, 500)}));
  EXPECT_EQ(EventRankingListController::CreateEventRankBandInfos(*e, RANKING_TYPE::SCORE, {Band(true, 0)}), (std::vector<Band>{Band(true, 0)}));
  // Member bands are those of the chosen member only.
  const auto member = Event(kCountdownEvent);
  member->EmotionalGroupID = 101;
  EXPECT_EQ(EventRankingListController::CreateEventRankBandInfos(*member, RANKING_TYPE::MEMBER, {}), (std::vector<Band>{Band(false, 10)}));
  member->EmotionalGroupID = 0;
  EXPECT_TRUE(EventRankingListController::CreateEventRankBandInfos(*member, RANKING_TYPE::MEMBER, {}).empty());
  // Tabs: icon-collection events without a member ranking get two.
  EXPECT_EQ(EventRankingListController::RankingTypeOptions(*e), (std::vector<RANKING_TYPE>{RANKING_TYPE::POINT, RANKING_TYPE::SCORE}));
  EXPECT_EQ(EventRankingListController::RankingTypeOptions(*member).size(), 3u);
}

TEST_F(EventRulesTest, TheMemberChoiceListsTheMainGroupsAndTheNamedCategoriesBySortPriority) {
  using Lumeva::Event::EmotionalMemberDialog;
  using Tarsk::BAND_CATEGORY;
  // Main groups without a group row come first (enumeration order), then those with one by
  // their sort priority; a named character of a side category brings its category in.
  const auto plain = Tarsk::EventMstTable::Get(kCountdownEvent);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(EmotionalMemberDialog::CategoriesOf(*plain),
            (std::vector<BAND_CATEGORY>{BAND_CATEGORY::KORVENDA, BAND_CATEGORY::ULVENA, BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE}));
  std::vector<std::uint32_t> ids;
  for (const auto& c : Lumeva::Favorite::FavoriteGroupMemberView::MembersOf(BAND_CATEGORY::TRUV)) ids.push_back(c->Id());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{101, 102, 103, 104, 105}));
  EXPECT_TRUE(Lumeva::Favorite::FavoriteGroupMemberView::MembersOf(BAND_CATEGORY::KORVENDA).empty()) << "that panel is left out";
  EXPECT_EQ(Lumeva::Favorite::CharacterImagePath(101), "BundleObjects/Favorite/Character/00101");
  // A category without its own settings entry takes the last entry's backgrounds.
  Lumeva::Favorite::FavoriteSettings settings;
  EXPECT_EQ(settings.GetGroupInfo(BAND_CATEGORY::TRUV), nullptr);
  settings.m_GroupInfoList.resize(2);
  settings.m_GroupInfoList[0].m_BandCategory = BAND_CATEGORY::TRUV;
  settings.m_GroupInfoList[1].m_BandCategory = BAND_CATEGORY::OTHER;
  EXPECT_EQ(settings.GetGroupInfo(BAND_CATEGORY::TRUV), &settings.m_GroupInfoList[0]);
  EXPECT_EQ(settings.GetGroupInfo(BAND_CATEGORY::OSKREL), &settings.m_GroupInfoList[1]);
}

TEST_F(EventRulesTest, TheStarBonusFiguresComeFromTheConstantsWithoutWrapping) {
  using Lumeva::StarEventBonusContent;
  const auto e = Event(kStarEvent);
  struct Case {
    std::uint32_t plays, keeps, daily;
    float star, skill;
    bool max;
  };
  const Case cases[] = {
      {3, 4, 4, 0.075f, 0.2f, false},
      {0, 0, 5, 0.0f, 0.0f, true},
      {4000000000u, 1000000000u, 6, 100000000.0f, 50000000.0f, true},  // a 32-bit product would wrap
  };
  for (const auto& c : cases) {
    Tarsk::ProtocolData::StarEventData star;
    star.star_event_play_times_bonus_count = c.plays;
    star.star_event_bonus_count = c.keeps;
    star.star_event_bonus_daily_count = c.daily;
    e->SetStarData(&star, {}, {});
    const auto f = StarEventBonusContent::FiguresOf(*e);
    EXPECT_FLOAT_EQ(f.starBonus, c.star) << c.plays;
    EXPECT_FLOAT_EQ(f.skillBonus, c.skill) << c.keeps;
    EXPECT_EQ(f.IsMax(), c.max) << c.daily;
  }
  // A star live's guest selection takes a live input of the star type with the event.
  const auto input = std::any_cast<Lumeva::DeckConfirmScene::MyInput>(Lumeva::StarEventTopView::StarLiveInput(*e, 11, Tarsk::LIVE_LEVEL::HARD, true));
  EXPECT_EQ(input.LiveType, Tarsk::LIVE_TYPE::STAR);
  EXPECT_EQ(input.LiveId, 11u);
  EXPECT_EQ(input.LiveLevel, Tarsk::LIVE_LEVEL::HARD);
  EXPECT_EQ(input.LiveTypeValue, kStarEvent);
  EXPECT_TRUE(input.UseStarAssist);
}

// A card-bonus row of the test's own.
struct TestBonusRow final : Tarsk::IBonusMst {
  std::uint32_t target, event;
  std::vector<std::int32_t> points, items;
  TestBonusRow(std::uint32_t t, std::uint32_t e, std::vector<std::int32_t> p, std::vector<std::int32_t> i)
      : target(t), event(e), points(std::move(p)), items(std::move(i)) {}
  std::uint32_t TargetId() const override { return target; }
  std::uint32_t MasterEventId() const override { return event; }
  const std::vector<std::int32_t>& GetBonusList(Lumeva::Event::Bonus::BonusType b) const override {
    return b == Lumeva::Event::Bonus::BonusType::Point ? points : items;
  }
};

TEST_F(EventRulesTest, BonusCardsListTheLargestBonusFirstAndSkipRowsWithoutOne) {
  using Lumeva::Event::Bonus::BonusType;
  const TestBonusRow a(1005, 3, {100, 300}, {0}), b(1002, 3, {500}, {1}), c(1001, 3, {200, 300}, {0, 0}), d(1009, 3, {0, 0}, {2}),
      other(1003, 4, {900}, {9});
  const std::vector<const Tarsk::IBonusMst*> rows{&a, &b, &c, &d, &other};
  std::vector<std::uint32_t> order;
  for (const auto& r : Lumeva::EventBonusDetailDialog::BuildRows(3, BonusType::Point, rows)) order.push_back(r.targetId);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1002, 1001, 1005})) << "500 first, then 300 by card id; no all-zero row";
  order.clear();
  for (const auto& r : Lumeva::EventBonusDetailDialog::BuildRows(3, BonusType::Item, rows)) order.push_back(r.targetId);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1009, 1002}));
  EXPECT_EQ(Lumeva::Event::Bonus::EventBonusStep::ValueText(BonusType::Point, 2550), "+25%");
  EXPECT_EQ(Lumeva::Event::Bonus::EventBonusStep::ValueText(BonusType::Point, 99), "+0%");
  EXPECT_EQ(Lumeva::Event::Bonus::EventBonusStep::ValueText(static_cast<BonusType>(7), 5), "");
}

TEST_F(EventRulesTest, PagingStartsHalfAPageBeforeTheBoundaryAndStopsAtTheEnds) {
  struct Case {
    const char* name;
    RankingRows page;
    int index;
    bool isUnder;
    std::optional<std::uint32_t> start;
  };
  const Case cases[] = {
      {"head at rank 1", RankingPage(1, 100), 0, true, std::nullopt},
      {"head at rank 30", RankingPage(30, 100), 0, true, 1u},
      {"head at rank 201", RankingPage(201, 100), 0, true, 151u},
      {"tail of a full page", RankingPage(201, 100), 99, false, 250u},
      {"tail of a short page", RankingPage(1101, 40), 39, false, std::nullopt},
      {"a single row above rank 1", RankingPage(77, 1), 0, false, 27u},
      {"a row inside the page", RankingPage(1, 100), 50, false, std::nullopt},
      {"an empty page", RankingRows{}, 0, true, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EventRankingListController::PagingStartRank(c.page, c.index, c.isUnder), c.start) << c.name;
}

TEST_F(EventRulesTest, TheConfirmedEventsArePrunedOfEndedEventsAndSavedOnlyWhenOneWent) {
  auto& list = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData().ConfirmedEventIDList();
  list = {kLanternEvent, 2, kStarEvent, 2};
  EXPECT_TRUE(Lumeva::Event::Select::EventSelectDialog::RemoveOldConfirmedEventID());
  EXPECT_EQ(list, (std::vector<std::uint32_t>{kLanternEvent, kStarEvent}));
  EXPECT_FALSE(Lumeva::Event::Select::EventSelectDialog::RemoveOldConfirmedEventID());
  EXPECT_TRUE(Lumeva::EventTopViewController::ConfirmEvent(kFrostEvent));
  EXPECT_FALSE(Lumeva::EventTopViewController::ConfirmEvent(kFrostEvent));
  EXPECT_EQ(list.back(), kFrostEvent);
}

// ---- pictures ----

class EventPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    StarEventTopView::ForgetSelection();  // no target shown before: each picture starts alike
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(kEventSampleNow);
    LoadEventTables();
    UseEventArt();
    // Screens from the sources; the parts they name ("UI/...") from the build, as the client reads them.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("UI/") ? built(path) : content(path);
    });
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  template <class T>
  T* Place(const std::string& scene) {
    auto* root = Engine::SceneTemplate::Load("scenes/" + scene)->Instantiate(nullptr);
    return root ? root->GetComponent<T>() : nullptr;
  }
  // The event top of `id` opened from the client copy, with the player's standing.
  EventTopScene* OpenTop(std::uint32_t id, std::int64_t points, std::uint32_t rank) {
    auto e = Tarsk::MngEventData::GetEventData(id);
    if (!e) return nullptr;
    e->SetPointScore(points, rank);
    auto* top = Place<EventTopScene>("EventTopScene");
    if (!top) return nullptr;
    bool opened = false;
    top->ViewController()->Open(e, System::Action<>([&] { opened = true; }));
    Frames(30);
    return opened ? top : nullptr;
  }
  // The star event at level 4 with three targets, none cleared, as after a login; its assist
  // adds `assistBonus`.
  static std::shared_ptr<Tarsk::EventData> StarEventAtLevelFour(std::uint32_t assistBonus = 0) {
    Tarsk::MngLiveData::CreateWithMst();
    auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
    if (!e) return nullptr;
    Tarsk::ProtocolData::StarEventData star;
    star.star_level = 4;
    star.star_assist_bonus = assistBonus;
    star.star_music_list = {{1, 1, 0, 40000}, {4, 2, 0, 50000}, {3, 3, 0, 60000}};
    e->SetStarData(&star, {}, {});
    return e;
  }
  // The card-bonus dialog opened through the top's bonus button, its opening over.
  bool OpenBonus(Lumeva::EventTopButtons* buttons, Lumeva::EventBonusDetailDialog* dialog) {
    if (!buttons || !dialog) return false;
    buttons->BonusDetail()->SimulateClick();
    for (int i = 0; i < 60 && !(dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0); ++i) Frames(1);
    return dialog->IsOpened();
  }
  // The dialog closed through its close button.
  bool CloseBonus(Lumeva::EventBonusDetailDialog* dialog) {
    dialog->EscapeButton()->SimulateClick();
    for (int i = 0; i < 60 && !(dialog->IsClosed() && Tarsk::InputManager::LockCount() == 0); ++i) Frames(1);
    return dialog->IsClosed();
  }
};

// The reward list dialog (no event screen opens it): the ranking reward title over a row per
// reward with its name and amount, in the order given; its close button ends it.
TEST_P(EventPictureTest, TheRewardListDialogListsARowPerReward) {
  auto* root = Engine::SceneTemplate::Load("event/EventRewardListDialog")->Instantiate(Root());
  auto* dialog = root ? root->GetComponent<Lumeva::Event::Reward::EventRewardListDialog>() : nullptr;
  ASSERT_NE(dialog, nullptr);
  const auto gift = Tarsk::GIVE_TYPE::GIFT;
  const std::vector<Tarsk::RewardData> rewards{Tarsk::RewardData(Tarsk::REWARD_TYPE::GEM, 0, 300, 0, gift),
                                               Tarsk::RewardData(Tarsk::REWARD_TYPE::ITEM, 2, 12, 0, gift),
                                               Tarsk::RewardData(Tarsk::REWARD_TYPE::CARD, 1011, 1, 1, gift)};
  dialog->Open(rewards);
  for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
  Frames(10);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText(), "ランキング報酬");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    auto* row = dialog->ItemOf(static_cast<int>(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->NameText(), rewards[i].RewardName()) << i;
    EXPECT_EQ(row->AmountText(), std::to_string(rewards[i].RewardAmount)) << i;
  }
  EXPECT_EQ(dialog->ItemOf(3), nullptr);
  if (GetParam().width == 1920) {
    EXPECT_TRUE(Matches(Name("event_reward_list_dialog"), Drawn()));
  }
  auto* close = dialog->transform()->Find("Panel/CloseButton");
  ASSERT_NE(close, nullptr);
  Press(close, [this] { Frames(1); });
  for (int i = 0; i < 60 && !dialog->IsClosed(); ++i) Frames(1);
  EXPECT_TRUE(dialog->IsClosed());
}

TEST_P(EventPictureTest, TheTopOfAnIconCollectionEvent) {
  Tarsk::ProtocolData::EventPoint icons;
  icons.master_event_id = kLanternEvent;
  icons.type = static_cast<std::int32_t>(Tarsk::EVENT_POINT_TYPE::ICON);
  icons.amount = 12;
  Tarsk::MngEventData::GetEventData(kLanternEvent)->SetEventPoint(icons);
  auto* top = OpenTop(kLanternEvent, 1450, 2);
  ASSERT_NE(top, nullptr);
  auto* view = top->ViewController()->Current();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(LabelOf(view->TermLabel()), "01/10 21:00まで");
  EXPECT_EQ(view->TotalPoint()->Total()->Text(), "1450pt");
  EXPECT_TRUE(view->PointRankingView()->sceneObject()->activeSelf());
  EXPECT_EQ(view->PointRankingView()->Rank()->Text(), "2位");
  EXPECT_TRUE(view->PointRankingView()->Effect()->activeSelf()) << "a top-three rank";
  EXPECT_FALSE(view->Favorite()->sceneObject()->activeSelf());
  EXPECT_EQ(view->NextReward()->NextPoint()->Text(), "550pt");
  EXPECT_TRUE(view->GachaBanner()->sceneObject()->activeSelf());
  EXPECT_TRUE(view->Buttons()->BonusDetail()->sceneObject()->activeSelf());
  EXPECT_TRUE(view->Buttons()->ToEventLive()->enabled());
  EXPECT_FALSE(view->Buttons()->FavoriteRanking()->sceneObject()->activeSelf()) << "no member ranking";
  EXPECT_EQ(LabelOf(static_cast<Lumeva::EventTopViewIconCollection*>(view)->IconNumText()), "12");
  EXPECT_TRUE(Matches(Name("event_top_icon_collection"), Drawn()));
}

// The view's web-view dialog (no operation of the tops opens it): its window first, the page on
// the policy button, the back key back to the window, and either close button ends it.
TEST_P(EventPictureTest, TheWebViewDialogLeadsThroughItsWindowToThePage) {
  auto port = std::make_shared<::Testing::ScriptedWebViewPort>();
  WebView::WebViewWrapper::SetPort(port);
  Tarsk::BackKeyManager::Construct();
  auto* top = OpenTop(kCountdownEvent, 3200, 0);
  ASSERT_NE(top, nullptr);
  auto* dialog = top->ViewController()->Current()->WebViewDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->sceneObject()->SetActive(true);
  dialog->Open("https://lumeva.example/event/lantern", "イベント詳細");
  Frames(30);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(dialog->WindowParts()->activeSelf());
  EXPECT_FALSE(dialog->IsShowingPage());
  EXPECT_TRUE(port->Views.empty()) << "no page before the policy button";
  if (GetParam().width == 1920) {  // the other shapes were looked at when the layout was made
    EXPECT_TRUE(Matches(Name("event_top_web_view"), Drawn()));
  }
  const auto backKeys = Tarsk::BackKeyManager::Object()->ActionCount();
  dialog->transform()->Find("Panel/Window/Policy")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(dialog->IsShowingPage());
  EXPECT_FALSE(dialog->WindowParts()->activeSelf());
  ASSERT_EQ(port->Views.size(), 1u);
  ASSERT_FALSE(port->Views[0]->Loads.empty());
  EXPECT_EQ(port->Views[0]->Loads[0].Url, "https://lumeva.example/event/lantern");
  EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), backKeys + 1);
  // The banner strip holds the input while it glides; the back key waits for it.
  for (int i = 0; i < 600 && Tarsk::InputManager::LockCount() > 0; ++i) Frames(1);
  ASSERT_EQ(Tarsk::InputManager::LockCount(), 0);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Frames(4);
  EXPECT_FALSE(dialog->IsShowingPage());
  EXPECT_TRUE(dialog->WindowParts()->activeSelf());
  EXPECT_TRUE(port->Views[0]->Closed);
  EXPECT_TRUE(dialog->IsOpened()) << "the back key leaves the dialog on its window";
  EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), backKeys);
  dialog->transform()->Find("Panel/Window/Close")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(30);
  EXPECT_FALSE(dialog->IsOpened());
  WebView::WebViewWrapper::SetPort(nullptr);
}

TEST_P(EventPictureTest, TheTopOfASoloPointEventWithAMemberRanking) {
  auto e = Tarsk::MngEventData::GetEventData(kCountdownEvent);
  ASSERT_NE(e, nullptr);
  e->SetEmotionalScore(201, 3200, 14);
  auto* top = OpenTop(kCountdownEvent, 3200, 0);
  ASSERT_NE(top, nullptr);
  auto* view = top->ViewController()->Current();
  EXPECT_FALSE(view->PointRankingView()->sceneObject()->activeSelf()) << "solo-point events show no point ranking";
  EXPECT_TRUE(view->Favorite()->sceneObject()->activeSelf());
  EXPECT_EQ(view->Favorite()->Rank()->Text(), "14位");
  EXPECT_EQ(LabelOf(view->Favorite()->NameText()), Tarsk::CharacterMstTable::Get(201)->Name());
  EXPECT_FALSE(static_cast<Lumeva::EventTopViewIconCollection*>(view)->EventLiveArea()->sceneObject()->activeSelf());
  EXPECT_EQ(LabelOf(static_cast<Lumeva::EventTopViewIconCollection*>(view)->LiveButtonTitle()),
            Tarsk::TextMstTable::GetText("EventTop_Button_ToGeneral_2"));
  EXPECT_TRUE(Matches(Name("event_top_solo_point"), Drawn()));
}

// The member choice of a member-ranking event: a panel per group with members, the earlier
// member selected; in view-only mode a tap changes nothing.
TEST_P(EventPictureTest, TheFavouriteMemberChoice) {
  auto e = Tarsk::MngEventData::GetEventData(kCountdownEvent);
  ASSERT_NE(e, nullptr);
  e->SetEmotionalScore(202, 3200, 14);
  auto* top = OpenTop(kCountdownEvent, 3200, 0);
  ASSERT_NE(top, nullptr);
  auto* dialog = top->ViewController()->Current()->MemberDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->Open(e);
  dialog->SetViewOnly(false);
  for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
  Frames(10);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  const auto& members = dialog->Members();
  ASSERT_EQ(members.size(), 10u) << "the two groups with members";
  EXPECT_EQ(members.front()->CharacterMst()->Id(), 101u);
  EXPECT_EQ(members[5]->CharacterMst()->Id(), 201u);
  for (const auto& m : members) EXPECT_EQ(m->IsSelected(), m->CharacterMst()->Id() == 202u) << m->CharacterMst()->Id();
  EXPECT_EQ(dialog->SelectCharacterId(), 202u);
  EXPECT_TRUE(Matches(Name("event_favorite_members"), Drawn()));

  // Tapping another member selects only that one.
  members[1]->Toggle()->Button()->SimulateClick();
  Frames(2);
  EXPECT_EQ(dialog->SelectCharacterId(), 102u);
  EXPECT_TRUE(members[1]->IsSelected());
  EXPECT_FALSE(members[6]->IsSelected());
  // Looking only: a tap changes nothing.
  dialog->SetViewOnly(true);
  members[3]->Toggle()->Button()->SimulateClick();
  Frames(2);
  EXPECT_EQ(dialog->SelectCharacterId(), 102u);
  EXPECT_FALSE(members[3]->IsSelected());
  dialog->SetViewOnly(false);

  // Deciding asks first; the confirmation names the member.
  dialog->Decide();
  auto* confirm = dialog->ConfirmDialog();
  ASSERT_NE(confirm, nullptr);
  for (int i = 0; i < 60 && !confirm->IsOpened(); ++i) Frames(1);
  Frames(10);
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_EQ(confirm->DescText(), Tarsk::TextMstTable::GetText("Event_Favorite_Confirm_Desc", Tarsk::CharacterMstTable::Get(102)->Name()));
  // The confirmation on the wide screen only.
  if (std::string(GetParam().name) == "1920x1080") {
    EXPECT_TRUE(Matches(Name("event_favorite_confirm"), Drawn()));
  }
}

TEST_P(EventPictureTest, TheTopOfAnEventBeingTallied) {
  auto* top = OpenTop(kMedleyEvent, 5400, 37);
  ASSERT_NE(top, nullptr);
  auto* view = top->ViewController()->Current();
  EXPECT_EQ(LabelOf(view->TermLabel()), Tarsk::TextMstTable::GetText("EventTop_EventClose"));
  EXPECT_FALSE(view->Buttons()->PointRanking()->enabled()) << "the rankings wait for the tally";
  EXPECT_FALSE(view->Buttons()->ToEventLive()->enabled());
  EXPECT_FALSE(view->Buttons()->ToGeneralLive()->enabled());
  EXPECT_TRUE(Matches(Name("event_top_tallying"), Drawn()));
}

TEST_P(EventPictureTest, APageOfThePointRanking) {
  auto* scene = Place<EventRankingScene>("EventRankingScene");
  ASSERT_NE(scene, nullptr);
  RankingRows rows = RankingPage(1, 100);
  rows[4] = RankingRow(5, rows[4].score, 424242);
  bool created = false;
  scene->List()->Create(kLanternEvent, RANKING_TYPE::POINT, false, 0, 1, rows, System::Action<>([&] { created = true; }));
  Frames(20);
  ASSERT_TRUE(created);
  EXPECT_EQ(scene->List()->Scroll()->DataCount(), 100);
  auto* third = scene->List()->ItemOf(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->ScoreText(), std::to_string(2400000 / 3) + "pt");
  auto* fifth = scene->List()->ItemOf(4);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->RankText(), "5");
  EXPECT_EQ(scene->List()->Bands().size(), 4u);
  // The bands' selector offers every band by its label, showing the one the list is on.
  auto* bands = scene->List()->RankViewDropdown();
  ASSERT_NE(bands, nullptr);
  const auto& options = bands->DropdownText()->options();
  ASSERT_EQ(options.size(), scene->List()->Bands().size());
  for (std::size_t i = 0; i < options.size(); ++i) EXPECT_EQ(options[i].text, scene->List()->Bands()[i].RankBandString()) << i;
  EXPECT_EQ(bands->SelectedIndex(), scene->List()->SelectedRankViewIndex());
  EXPECT_TRUE(Matches(Name("event_ranking_point"), Drawn()));
}

// The ranking types' tabs: one made from the template per option, shaped as one bar (a single
// tab whole, else rounded at the two ends); a press on a tab where it is drawn changes the
// ranking. A solo-point event shows no tabs.
TEST_P(EventPictureTest, TheRankingTypeTabsAreOneBarAndAPressChangesTheRanking) {
  auto* scene = Place<EventRankingScene>("EventRankingScene");
  ASSERT_NE(scene, nullptr);
  auto* list = scene->List();
  auto* tabs = list->RankingTypeTab();
  ASSERT_NE(tabs, nullptr);
  const auto shapes = [tabs] {
    std::vector<int> out;
    for (int i = 0; i < tabs->GetTabNum(); ++i) out.push_back(tabs->GetTab(i)->ShownShape());
    return out;
  };
  struct Case {
    int tabs;
    std::vector<int> shapes;  // 0 left, 1 middle, 2 right
  };
  for (const Case& c : {Case{1, {1}}, Case{2, {0, 2}}, Case{3, {0, 1, 2}}, Case{4, {0, 1, 1, 2}}}) {
    tabs->ClearAll();
    for (int i = 0; i < c.tabs; ++i) tabs->Add("tab " + std::to_string(i));
    tabs->Apply();
    EXPECT_EQ(shapes(), c.shapes) << c.tabs << " tabs";
  }
  // Built for the lantern event: its two options, the selected one first.
  list->Create(kLanternEvent, RANKING_TYPE::POINT, false, 0, 0, RankingPage(1, 20), nullptr);
  Frames(20);
  ASSERT_EQ(tabs->GetTabNum(), 2);
  EXPECT_EQ(shapes(), (std::vector<int>{0, 2}));
  EXPECT_EQ(LabelOf(tabs->GetTab(1)->GetComponentInChildren<Tarsk::TextMeshUI>()), Tarsk::TextMstTable::GetText("EventRanking_Tab_Score"));
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_EQ(tabs->sceneObject()->transform()->childCount(), 3) << "the template and the two tabs; the old ones are gone";
  tabs->GetTab(1)->Button()->SimulateClick();
  Frames(5);
  EXPECT_EQ(list->RankingType(), RANKING_TYPE::SCORE);
  EXPECT_EQ(tabs->SelectedIndex(), 1);
  // A solo-point event has no tabs.
  list->Create(kCountdownEvent, RANKING_TYPE::POINT, false, 0, 0, RankingPage(1, 20), nullptr);
  Frames(5);
  EXPECT_FALSE(tabs->sceneObject()->activeSelf());
}

// The rows appear in turn, 0.05 s apart, each holding its first frame until then; after a
// paging fetch they appear all at once. A row shows its player's first title.
TEST_P(EventPictureTest, TheRankingRowsAppearInTurnWithTheirPlayersTitle) {
  auto* scene = Place<EventRankingScene>("EventRankingScene");
  ASSERT_NE(scene, nullptr);
  auto* list = scene->List();
  list->Create(kLanternEvent, RANKING_TYPE::POINT, false, 0, 0, RankingPage(1, 100), nullptr);
  Frames(30);
  const auto at = [list](int index) { return list->ItemOf(index)->ScrollAnimator()->CurrentNormalizedTime(); };
  for (int i = 0; i < 4; ++i) {
    auto* row = list->ItemOf(i);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->ScrollAnimator(), nullptr);
    ASSERT_NE(row->MainTitleNode(), nullptr);
    ASSERT_NE(row->MainTitleNode()->Data(), nullptr);
    EXPECT_EQ(row->MainTitleNode()->Data()->TitleId(), 1 + (static_cast<std::uint32_t>(i) + 1) % 3) << "row " << i;
    EXPECT_FLOAT_EQ(row->WaitTime(), 0.05f);
  }
  list->SetAnimation(true);
  Frames(1);
  EXPECT_GT(at(0), 0.0f) << "the first row starts at once";
  EXPECT_FLOAT_EQ(at(2), 0.0f) << "the third waits 0.1 s on its first frame";
  Frames(5);  // 0.1 s
  EXPECT_GT(at(1), 0.0f);
  EXPECT_FLOAT_EQ(at(3), 0.0f) << "the fourth waits 0.15 s";
  Frames(8);  // 0.23 s
  EXPECT_GT(at(3), 0.0f);
  EXPECT_GT(at(0), at(1));
  EXPECT_GT(at(1), at(2));
  EXPECT_GT(at(2), at(3));
  // Again, all at once: the pending turns are dropped.
  list->SetAnimation(true);
  list->SetAnimation(false);
  Frames(2);
  EXPECT_FLOAT_EQ(at(0), at(3));
  EXPECT_GT(at(3), 0.0f);
}

TEST_P(EventPictureTest, TheStarEventTop) {
  Tarsk::MngLiveData::CreateWithMst();  // the lives' levels, as after a login
  auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
  ASSERT_NE(e, nullptr);
  Tarsk::ProtocolData::StarEventData star;
  star.star_level = 4;
  star.last_event_star_level = 2;
  star.music_change_count = 1;
  star.star_music_list = {{1, 1, 1, 40000}, {4, 2, 0, 50000}, {3, 3, 0, 60000}};
  star.star_event_play_times_bonus_count = 3;
  star.star_event_bonus_count = 4;
  star.star_event_bonus_daily_count = 2;
  e->SetStarData(&star, {}, {});
  Tarsk::ProtocolData::EventPoint point;
  point.master_event_id = kStarEvent;
  point.type = 1;
  point.amount = 12800;
  e->SetEventPoint(point);
  e->SetPointScore(12800, 8);
  // The shown target's levels start at the highest one not above the level last chosen.
  Tarsk::MngSaveData::LiveSaveData().SelectLiveLevelOffline = Tarsk::LIVE_LEVEL::HARD;
  auto* scene = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(scene, nullptr);
  scene->View()->Initialize(e);
  Frames(30);
  EXPECT_EQ(scene->View()->SelectingLevel(), Tarsk::LIVE_LEVEL::HARD);
  EXPECT_EQ(LabelOf(scene->View()->CurrentLevelText()), "4");
  EXPECT_EQ(scene->View()->LitStars(), 1);
  EXPECT_EQ(scene->View()->Targets()[1]->NameText(), Tarsk::MusicMstTable::Get(4)->Name());
  // One of three cleared; the next change is not the first, so not free.
  EXPECT_EQ(scene->View()->ClearCountText(), Tarsk::TextMstTable::GetText("StarEvent_ClearCount", 1, 3));
  EXPECT_FALSE(scene->View()->ShowsFirstFree());
  EXPECT_NE(scene->View()->SelectedIndex(), 0) << "an uncleared target is shown first";
  // The bonus strip: 25 x 3 thousandths, 5 x 4 hundredths, two plays of five today.
  auto* strip = scene->View()->BonusContent();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->sceneObject()->activeSelf());
  EXPECT_EQ(strip->StarBonusText(), Tarsk::TextMstTable::GetText("EventBonus_Point_Value", 0.075f));
  EXPECT_EQ(strip->SkillBonusText(), Tarsk::TextMstTable::GetText("StarEvent_SkillPercentUp", 0.2f));
  EXPECT_EQ(strip->PlayCountText(), "2/5回");
  EXPECT_FALSE(strip->ShowsMax());
  scene->View()->Select(1);
  Frames(20);  // the detail's "in" of the song shown now
  EXPECT_EQ(scene->View()->SelectingLevel(), Tarsk::LIVE_LEVEL::HARD);
  const auto& levels = scene->View()->LevelButtons();
  ASSERT_EQ(levels.size(), 4u);
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].selected->activeSelf(), i == 1) << i;
  EXPECT_EQ(LabelOf(levels[3].number.Get()), "27");
  EXPECT_TRUE(Matches(Name("star_event_top"), Drawn()));

  // A tap picks a level; the live starts at it, and leaving keeps it for normal play.
  levels[3].button->SimulateClick();
  EXPECT_EQ(scene->View()->SelectingLevel(), Tarsk::LIVE_LEVEL::MASTER);
  EXPECT_TRUE(levels[3].selected->activeSelf());
  EXPECT_FALSE(levels[1].selected->activeSelf());
  // Tapping another target keeps the level chosen; only a new filling seeds it from the save.
  ASSERT_NE(scene->View()->Targets()[2]->SelectButton(), nullptr);
  scene->View()->Targets()[2]->SelectButton()->SimulateClick();
  EXPECT_EQ(scene->View()->SelectedIndex(), 2);
  for (int i = 0; i < 3; ++i)  // the selected slot at full size, the others smaller
    EXPECT_FLOAT_EQ(scene->View()->Targets()[static_cast<std::size_t>(i)]->transform()->localScale().x, i == 2 ? 1.0f : 0.9f) << i;
  EXPECT_EQ(scene->View()->SelectingLevel(), Tarsk::LIVE_LEVEL::MASTER);
  EXPECT_TRUE(levels[3].selected->activeSelf());
  scene->ExitScene(false, System::Action<>());
  EXPECT_EQ(Tarsk::MngSaveData::LiveSaveData().SelectLiveLevelOffline, Tarsk::LIVE_LEVEL::MASTER);

  // A song without MASTER: its button is greyed and shows the missing level's marker in place
  // of a number, and the level falls back to EXPERT.
  const auto missing = [&](int level) {
    const auto& button = scene->View()->LevelButtons()[static_cast<std::size_t>(level)];
    EXPECT_NE(button.none.Get(), nullptr);
    return button.none && button.none->activeSelf() && !button.number->sceneObject()->activeSelf();
  };
  for (int level = 0; level < 4; ++level) EXPECT_FALSE(missing(level)) << "a song with every level, level " << level;
  star.star_music_list = {{8, 1, 0, 30000}};
  e->SetStarData(&star, {}, {});
  scene->View()->Initialize(e);
  EXPECT_EQ(scene->View()->SelectingLevel(), Tarsk::LIVE_LEVEL::EXPERT);
  for (int level = 0; level < 4; ++level) EXPECT_EQ(missing(level), level == 3) << level;
  EXPECT_NE(LabelOf(scene->View()->LevelButtons()[2].number.Get()), "");
  scene->View()->SelectLevel(Tarsk::LIVE_LEVEL::MASTER);
  EXPECT_EQ(scene->View()->SelectingLevel(), Tarsk::LIVE_LEVEL::EXPERT);
  EXPECT_TRUE(scene->View()->LevelButtons()[2].selected->activeSelf());
}

// The sprite loads asked for, each handed on to the event art.
class RecordedEventArt final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    paths.push_back(assetPath);
    art.Load(assetPath, std::move(onLoaded));
  }
  bool Asked(const std::string& path) const { return std::find(paths.begin(), paths.end(), path) != paths.end(); }
  std::vector<std::string> paths;
  EventArtSource art;
};

// Each target slot shows its song's jacket; the detail shows the shown song's jacket, the
// attribute icon of its live's type and the one change button (none for a cleared target, a
// press asks for another song at the shown target's position), and plays its "in" only when
// another song is shown. A name wider than its mask slides through it.
TEST_P(EventPictureTest, TheStarTargetsShowTheirJacketsAndTheDetailItsSong) {
  auto e = StarEventAtLevelFour();
  ASSERT_NE(e, nullptr);
  Tarsk::ProtocolData::StarEventData star;
  star.star_level = 4;
  star.star_music_list = {{1, 1, 1, 40000}, {4, 2, 0, 50000}, {3, 3, 0, 60000}};
  e->SetStarData(&star, {}, {});
  auto art = std::make_shared<RecordedEventArt>();
  Tarsk::SpriteLoader::SetSource(art);
  auto* scene = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(scene, nullptr);
  auto* view = scene->View();
  ASSERT_NE(view->DetailJacket(), nullptr);
  const Engine::Sprite* placeholder = view->DetailJacket()->sprite();
  view->Initialize(e);
  Frames(30);
  const auto jacketPath = [](std::uint32_t liveId) {
    return "BundleObjects/Music/Jacket/" + Tarsk::MusicMstTable::Get(Tarsk::LiveMstTable::Get(liveId)->MasterMusicId())->JacketImageName() + ".png";
  };
  const auto& missions = *e->StarMissions();
  for (std::size_t i = 0; i < missions.size(); ++i) {
    EXPECT_TRUE(art->Asked(jacketPath(missions[i].liveId))) << i;
    auto* jacket = view->Targets()[i]->JacketImage();
    ASSERT_NE(jacket, nullptr);
    EXPECT_TRUE(jacket->sceneObject()->activeSelf()) << i;
    EXPECT_NE(jacket->sprite(), nullptr) << i;
  }
  // The uncleared second target: its song in the detail, with its live's type icon.
  view->Targets()[1]->SelectButton()->SimulateClick();
  Frames(30);
  EXPECT_NE(view->DetailJacket()->sprite(), placeholder);
  const auto live = Tarsk::LiveMstTable::Get(missions[1].liveId);
  ASSERT_NE(view->AttributeIcon(), nullptr);
  EXPECT_TRUE(view->AttributeIcon()->sceneObject()->activeSelf());
  const char* typeIcon = live->Type() == Tarsk::CARD_TYPE::SMILE ? "type_smile" : live->Type() == Tarsk::CARD_TYPE::PURE ? "type_pure" : "type_cool";
  ASSERT_NE(view->AttributeIcon()->sprite(), nullptr);
  const std::string* iconPath = Engine::TemplateAssets::PathOf(view->AttributeIcon()->sprite());
  ASSERT_NE(iconPath, nullptr);
  EXPECT_EQ(*iconPath, std::string("UI/MusicSelect/") + typeIcon);
  EXPECT_EQ(view->DrawingMusicId(), live->MasterMusicId());
  auto* animator = view->DetailAnimator();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "SelectedMusicDetail_In");
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // The same song again: no new "in"; another song: the "in" from its start.
  view->Targets()[1]->SelectButton()->SimulateClick();
  Frames(1);
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // The one change button, on the detail; a press asks about the shown target's position.
  ASSERT_NE(view->ChangeMusicButton(), nullptr);
  EXPECT_TRUE(view->ChangeMusicButton()->sceneObject()->activeSelf());
  std::vector<std::uint32_t> asked;
  view->OnChangeMusic = System::Action<std::uint32_t>([&](std::uint32_t position) { asked.push_back(position); });
  view->ChangeMusicButton()->SimulateClick();
  EXPECT_EQ(asked, (std::vector<std::uint32_t>{missions[1].position}));
  view->Targets()[0]->SelectButton()->SimulateClick();
  Frames(1);
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  EXPECT_FALSE(view->ChangeMusicButton()->sceneObject()->activeSelf()) << "a cleared target is not changed";
  // The song's name fits its mask and stands still; in a narrower mask it slides.
  ASSERT_NE(view->MusicNameTween(), nullptr);
  EXPECT_FLOAT_EQ(view->MusicNameTween()->To().x, 0.0f);
  view->MusicNameMask()->setSizeDelta({120, view->MusicNameMask()->sizeDelta().y});
  view->Targets()[0]->SelectButton()->SimulateClick();
  EXPECT_LT(view->MusicNameTween()->To().x, 0.0f);
  auto* name = static_cast<Engine::RectTransform*>(view->MusicNameTween()->transform());
  EXPECT_FLOAT_EQ(name->anchoredPosition().x, 0.0f) << "from its front";
  Frames(60);
  EXPECT_LT(name->anchoredPosition().x, 0.0f);
}

// The star assist (refused without a ticket) and the level-up after a star-event update.
TEST_P(EventPictureTest, TheStarAssistConfirmationAndTheLevelUp) {
  auto e = StarEventAtLevelFour(1500);
  ASSERT_NE(e, nullptr);
  auto* scene = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(scene, nullptr);
  scene->SetSceneDataBackward(0, Tarsk::SceneType::LiveGuestSelectScene, {}, StarEventTopScene::MySave{kStarEvent},
                              Tarsk::SceneType::StarEventTopScene, {});
  bool loaded = false;
  scene->LoadScene(false, System::Action<>([&] { loaded = true; }));
  Frames(20);
  ASSERT_TRUE(loaded);
  scene->View()->Select(0);  // the first target, as a tap shows it (an uncleared one is drawn at random)
  EXPECT_TRUE(scene->View()->ShowsFirstFree()) << "no change yet: the first is free";
  EXPECT_FALSE(scene->View()->ShowsScoreClearStamp());
  auto* assist = scene->AssistDialog();
  ASSERT_NE(assist, nullptr);
  Tarsk::MngItemData::UpdateItemDataTable({});
  scene->UseStarAssist(e->StarMissions()->front().liveId, Tarsk::LIVE_LEVEL::NORMAL);
  Frames(4);
  EXPECT_FALSE(assist->IsOpened()) << "no ticket: only the shortage message";
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, 2, 2, 0}});
  scene->View()->Initialize(e);
  Frames(2);
  scene->View()->AssistButton()->SimulateClick();
  for (int i = 0; i < 60 && !assist->IsOpened(); ++i) Frames(1);
  Frames(10);
  ASSERT_TRUE(assist->IsOpened());
  EXPECT_EQ(assist->BeforeText(), "2");
  EXPECT_EQ(assist->AfterText(), "1");
  EXPECT_EQ(assist->BuffText(), "スター獲得量 +15%");
  if (std::string(GetParam().name) == "1920x1080") {
    EXPECT_TRUE(Matches(Name("star_assist_confirm"), Drawn()));
  }
  assist->Close();
  for (int i = 0; i < 60 && !assist->IsClosed(); ++i) Frames(1);
  // The level-up from the level before; no reward in the update: no reward dialog after it.
  bool closed = false;
  scene->ShowLevelUp(System::Action<>([&] { closed = true; }));
  auto* levelUp = scene->LevelUpDialog();
  ASSERT_NE(levelUp, nullptr);
  for (int i = 0; i < 60 && !levelUp->IsOpened(); ++i) Frames(1);
  Frames(10);
  ASSERT_TRUE(levelUp->IsOpened());
  EXPECT_EQ(levelUp->BeforeText(), "3");
  EXPECT_EQ(levelUp->AfterText(), "4");
  if (std::string(GetParam().name) == "1920x1080") {
    EXPECT_TRUE(Matches(Name("star_level_up"), Drawn()));
  }
  levelUp->Close();
  for (int i = 0; i < 60 && !closed; ++i) Frames(1);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(EventPictureTest, TheCardBonusesOfAnEvent) {
  auto* top = OpenTop(kLanternEvent, 0, 0);
  ASSERT_NE(top, nullptr);
  auto* dialog = top->ViewController()->Current()->BonusDialog();
  ASSERT_TRUE(OpenBonus(top->ViewController()->Current()->Buttons(), dialog));
  Frames(10);
  const auto points = dialog->Views(0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0]->Step(0)->Value(), "+20%");
  EXPECT_EQ(points[0]->Step(1)->Value(), "+40%");
  EXPECT_EQ(points[1]->Step(0)->Value(), "+15%");
  EXPECT_EQ(dialog->DescText(), Tarsk::TextMstTable::GetText("EventBonus_PointBonus_Desc"));
  EXPECT_TRUE(Matches(Name("event_bonus_point"), Drawn()));
  dialog->Tabs()->SelectTab(1);
  Frames(4);
  EXPECT_EQ(dialog->DescText(), Tarsk::TextMstTable::GetText("EventBonus_ItemBonus_Desc"));
  EXPECT_FALSE(dialog->Views(0).front()->sceneObject()->activeInHierarchy());
  const auto items = dialog->Views(1);
  ASSERT_EQ(items.size(), 2u);
  // A tap on a bonus card opens its reward detail, headed as a card in possession.
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward", ".png");
  ASSERT_NE(Engine::SceneTemplate::Load("reward/RewardDetailDialog")->Instantiate(nullptr), nullptr);
  auto* detail = Lumeva::RewardDetailDialog::Instance();
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(items[0]->Button(), nullptr);
  items[0]->Button()->SimulateClick();
  for (int i = 0; i < 60 && !detail->IsOpened(); ++i) Frames(1);
  EXPECT_TRUE(detail->IsOpened());
  EXPECT_EQ(LabelOf(detail->NumTitleText()),
            Tarsk::TextMstTable::GetText(Lumeva::RewardDetailDialog::TextIdOf(Lumeva::RewardDetailDialog::RewardTextType::Possession)));
  detail->Close();
  for (int i = 0; i < 60 && detail->IsOpened(); ++i) Frames(1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The card-bonus dialog covers the top: a tap on the reward button behind it, at its place on
// the screen, opens no reward lists until the dialog is closed.
TEST_P(EventPictureTest, TheTopsBonusDialogTakesTheTapsOnTheTopBehindIt) {
  auto* top = OpenTop(kLanternEvent, 0, 0);
  ASSERT_NE(top, nullptr);
  auto* view = top->ViewController()->Current();
  ASSERT_TRUE(OpenBonus(view->Buttons(), view->BonusDialog()));
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");  // the reward lists' overlay
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes");
  const Engine::Vector2 rewards = ScreenMiddle(view->Buttons()->RewardDetail());
  TapAt(rewards);
  Frames(20);
  EXPECT_EQ(Lumeva::EventRewardScene::Instance(), nullptr) << "the reward lists opened behind the dialog";
  EXPECT_TRUE(view->BonusDialog()->IsOpened());
  ASSERT_TRUE(CloseBonus(view->BonusDialog()));
  TapAt(rewards);
  for (int i = 0; i < 60 && Lumeva::EventRewardScene::Instance() == nullptr; ++i) Frames(1);
  EXPECT_NE(Lumeva::EventRewardScene::Instance(), nullptr) << "the tap's place is the reward button's";
}

// The star top's card-bonus dialog covers it: a tap on a level button behind it, at its place
// on the screen, picks no level until the dialog is closed.
TEST_P(EventPictureTest, TheStarTopsBonusDialogTakesTheTapsOnTheTopBehindIt) {
  auto e = StarEventAtLevelFour();
  ASSERT_NE(e, nullptr);
  auto* scene = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(scene, nullptr);
  auto* view = scene->View();
  view->Initialize(e);
  Frames(30);
  view->Select(0);
  view->SelectLevel(Tarsk::LIVE_LEVEL::NORMAL);
  ASSERT_TRUE(OpenBonus(view->Buttons(), view->BonusDialog()));
  const Engine::Vector2 master = ScreenMiddle(view->LevelButtons()[3].button.Get());
  TapAt(master);
  Frames(2);
  EXPECT_EQ(view->SelectingLevel(), Tarsk::LIVE_LEVEL::NORMAL) << "a level was picked behind the dialog";
  EXPECT_TRUE(view->BonusDialog()->IsOpened());
  ASSERT_TRUE(CloseBonus(view->BonusDialog()));
  TapAt(master);
  Frames(2);
  EXPECT_EQ(view->SelectingLevel(), Tarsk::LIVE_LEVEL::MASTER) << "the tap's place is the level button's";
}

TEST_P(EventPictureTest, TheRewardListsOfAnEvent) {
  auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  ASSERT_NE(e, nullptr);
  e->SetPointScore(2400, 0);
  auto* root = Engine::SceneTemplate::Load("scenes/EventRewardScene")->Instantiate(nullptr);
  auto* scene = root ? root->GetComponent<Lumeva::EventRewardScene>() : nullptr;
  ASSERT_NE(scene, nullptr);
  auto* dialog = scene->Dialog();
  scene->ShowLists(e.get(), Lumeva::Event::Reward::RewardListType::None);
  dialog->Open();
  for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
  Frames(10);
  ASSERT_EQ(dialog->Lists().size(), 2u) << "point thresholds and point ranking bands";
  const auto& points = dialog->Lists()[0].rows;
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FALSE(points[0].isAcquired) << "the unreached threshold comes first";
  EXPECT_EQ(points[0].title, "8000pt");
  EXPECT_TRUE(points[1].isAcquired);
  EXPECT_EQ(dialog->Lists()[1].rows[0].title, "1位");
  EXPECT_EQ(dialog->Lists()[1].rows[3].title, Tarsk::TextMstTable::GetText("EventReward_RankingFromToEnd", 501));
  EXPECT_TRUE(Matches(Name("event_rewards_point"), Drawn()));
}

TEST_P(EventPictureTest, TheSelectionListsABannerPerAvailableEventOnce) {
  auto* root = Engine::SceneTemplate::Load("scenes/EventSelectScene")->Instantiate(nullptr);
  auto* scene = root ? root->GetComponent<Lumeva::EventSelectScene>() : nullptr;
  ASSERT_NE(scene, nullptr);
  auto* dialog = scene->Dialog();
  std::vector<std::uint32_t> chosen;
  dialog->OnClickEvent = System::Action<const Tarsk::EventData&>([&](const Tarsk::EventData& e) { chosen.push_back(e.EventId()); });
  for (int round = 0; round < 2; ++round) {
    dialog->Open();
    for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
    Frames(6);
    ASSERT_EQ(dialog->Banners().size(), 6u) << "round " << round;
    dialog->Close();
    for (int i = 0; i < 60 && !dialog->IsClosed(); ++i) Frames(1);
    Frames(2);
    EXPECT_TRUE(dialog->Banners().empty()) << "the banners go with the close";
  }
  EXPECT_TRUE(chosen.empty());
}

// An event's opening: the template of the event's opening name, the logo over the gradation of
// the group the event names, played for its length and then gone; an event without an opening
// goes on at once.
TEST_P(EventPictureTest, TheOpeningShowsTheEventsGradationForItsLengthAndGoes) {
  // The openings come from the built content, as the client reads them.
  Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                    built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
    return path.starts_with("UI/") || path.starts_with("BundleObjects/") ? built(path) : content(path);
  });
  using Lumeva::Scripts::Event::EventOpening;
  auto* scene = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(scene, nullptr);
  const auto live = [scene]() -> EventOpening* {
    for (auto* opening : scene->sceneObject()->GetComponentsInChildren<EventOpening>(true))
      if (opening->sceneObject()->activeInHierarchy()) return opening;
    return nullptr;
  };
  bool done = false;
  EventOpening::Start(scene, scene->transform(), kLanternEvent, System::Action<>([&] { done = true; }));
  Frames(3);
  auto* opening = live();
  ASSERT_NE(opening, nullptr) << "the lantern collection has an opening";
  EXPECT_FALSE(done);
  ASSERT_NE(opening->GetGradation(Tarsk::BAND_CATEGORY::TRUV), nullptr);
  auto* bg = opening->transform()->Find("Bg")->GetComponent<Engine::Image>();
  EXPECT_EQ(bg->color(), *opening->GetGradation(Tarsk::BAND_CATEGORY::TRUV)) << "the event's row names its group TRUV";
  EXPECT_NE(*opening->GetGradation(Tarsk::BAND_CATEGORY::TRUV), *opening->GetGradation(Tarsk::BAND_CATEGORY::PLOMRE));
  for (int i = 0; i < 240 && !done; ++i) Frames(1);
  EXPECT_TRUE(done) << "it ends after its length";
  EXPECT_EQ(live(), nullptr) << "and goes";
  bool atOnce = false;
  EventOpening::Start(scene, scene->transform(), kMedleyEvent, System::Action<>([&] { atOnce = true; }));
  EXPECT_TRUE(atOnce) << "the medley has no opening";
}

INSTANTIATE_TEST_SUITE_P(Screens, EventPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

// ---- against the peer's game ----

class EventPeerTest : public Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    ::Testing::ApiAnswer answer;
    answer.serverTime = kEventSampleNow;
    peer->SetDefault(answer);
    Fenlow::GameTime::SetBaseTime(kEventSampleNow);
    LoadEventTables();
    UseEventArt();
    // Screens from the sources; the templates other screens build (the profile's) from the build.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("UI/") ? built(path) : content(path);
    });
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Engine::Log::AddMainThreadHandler(logged);
  }
  void TearDown() override {
    Engine::Log::RemoveMainThreadHandler(logged);
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  Engine::Log::Handler logged = [](const std::string& message, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ADD_FAILURE() << message;
  };
  template <class T>
  T* Place(const std::string& scene) {
    auto* root = Engine::SceneTemplate::Load("scenes/" + scene)->Instantiate(nullptr);
    return root ? root->GetComponent<T>() : nullptr;
  }
  std::size_t Sent(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
  // Whether the scene stack rests on a screen of the type, input free.
  static std::function<bool()> Settled(Tarsk::SceneType type) {
    return [type] {
      return Tarsk::SceneController::TopSceneType() == type && !Tarsk::SceneController::IsSwitching() &&
             Tarsk::InputManager::LockCount() == 0;
    };
  }
  // The event's top entered through the scene stack, as the event selection enters it.
  EventTopScene* EnterTop(const Tarsk::EventData& e) {
    Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::EventTopScene, Lumeva::EventSelectScene::TopSceneInput(e));
    if (!RunUntil(Settled(Tarsk::SceneType::EventTopScene))) return nullptr;
    return dynamic_cast<EventTopScene*>(Tarsk::SceneController::LatestActiveScene(Tarsk::SceneType::EventTopScene));
  }
  // Loads the scene forward with the input and waits for its load.
  template <class S>
  bool LoadForward(S* scene, std::any input) {
    scene->SetInputData(std::move(input));
    bool loaded = false;
    scene->LoadScene(true, System::Action<>([&] { loaded = true; }));
    return RunUntil([&] { return loaded; }) && RunUntil([] { return Tarsk::InputManager::LockCount() == 0; });
  }
};

TEST_F(EventPeerTest, EveryEventTopOpensWithTheServersStateOfTheEvent) {
  for (const auto& e : Tarsk::MngEventData::FindAvaliableEventDataCollection()) {
    SCOPED_TRACE(e->EventName());
    const auto type = Lumeva::EventSelectScene::TopSceneType(e->EventType());
    const std::size_t before = Sent("event_get");
    if (type == Tarsk::SceneType::EventTopScene) {
      auto* top = Place<EventTopScene>("EventTopScene");
      ASSERT_NE(top, nullptr);
      ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
      EXPECT_EQ(top->CurrentEventId(), e->EventId());
      ASSERT_NE(top->ViewController()->Current(), nullptr);
      EXPECT_EQ(LabelOf(top->ViewController()->Current()->TermLabel()), Lumeva::EventTopViewBase::TermText(*e));
      EXPECT_TRUE(top->ViewController()->Current()->IsFirstTransition());
      EXPECT_FALSE(Lumeva::EventTopViewController::ConfirmEvent(e->EventId())) << "the top confirmed the event";
      Engine::Object::Destroy(top->sceneObject());
    } else if (type == Tarsk::SceneType::StarEventTopScene) {
      auto* top = Place<StarEventTopScene>("StarEventTopScene");
      ASSERT_NE(top, nullptr);
      ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
      // The server's targets: three songs with rising goals.
      ASSERT_TRUE(e->StarMissions().has_value());
      EXPECT_EQ(e->StarMissions()->size(), 3u);
      EXPECT_EQ(Sent("star_event"), 1u) << "a new star level is fetched once";
      const std::string first = top->View()->Targets()[0]->NameText();
      // A target change asks first, with the price (the first change is free) and the song it
      // replaces; closed with the back key, nothing is sent.
      const std::uint32_t position = (*e->StarMissions())[0].position;
      auto* change = top->ChangeDialog();
      ASSERT_NE(change, nullptr);
      top->MusicChange(position);
      ASSERT_TRUE(RunUntil([&] { return change->IsOpened(); }));
      const std::string coins = Tarsk::OverflowUtils::AdaptOverflowFormat_Coin(static_cast<std::int32_t>(Tarsk::MngCurrencyData::CoinAmount()), true);
      EXPECT_EQ(change->BeforeText(), coins);
      EXPECT_EQ(change->AfterText(), coins) << "the first change is free";
      EXPECT_EQ(change->InfoText(), Tarsk::TextMstTable::GetText("StarEvent_ChangeMusicMessage", first));
      change->OnClickEscapeButton();
      ASSERT_TRUE(RunUntil([&] { return change->IsClosed() && Tarsk::InputManager::LockCount() == 0; }));
      EXPECT_EQ(Sent("star_event_change_target_music"), 0u);
      EXPECT_EQ(top->View()->Targets()[0]->NameText(), first);
      // Asked again and confirmed, the change brings the next song into the slot and closes.
      top->MusicChange(position);
      ASSERT_TRUE(RunUntil([&] { return change->IsOpened(); }));
      change->OkButton()->SimulateClick();
      ASSERT_TRUE(RunUntil([&] { return change->IsClosed() && Tarsk::InputManager::LockCount() == 0; }));
      EXPECT_EQ(Sent("star_event_change_target_music"), 1u);
      EXPECT_NE(top->View()->Targets()[0]->NameText(), first);
      // The next change costs the price: the confirmation counts it off the coins.
      const auto again = Tarsk::MngEventData::GetEventData(e->EventId());
      EXPECT_GT(again->StarMissionChangePrice(), 0);
      change->Initialize(*again, position);
      EXPECT_EQ(change->AfterText(), Tarsk::OverflowUtils::AdaptOverflowFormat_Coin(
                                         static_cast<std::int32_t>(Tarsk::MngCurrencyData::CoinAmount() - again->StarMissionChangePrice()), true));
      Engine::Object::Destroy(top->sceneObject());
    } else {
      continue;  // the multiplayer top is a screen of the multiplayer lives
    }
    EXPECT_EQ(Sent("event_get"), before + 1);
  }
  EXPECT_GE(Sent("mission_get"), 5u) << "each top asks for the missions";
}

// The event top's story button opens the chapter list of the story's group on its tab, with
// the event's story open at once: no error reaches the log (which would reset to the title).
TEST_F(EventPeerTest, TheStoryButtonOpensTheEventsStoryInItsGroupsChapterList) {
  // The lantern collection tells the winter story (group 1, an event story).
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventStoryMstTable>(
      "master_event_id,master_story_id,master_release_label_id\n1,4,10\n3,4,10\n"));
  Tarsk::MngEventData::CreateWithMst();
  const auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->MasterStoryId(), 4u);
  Tarsk::MngSaveData::EventSaveData().SaveFirstTransition(kLanternEvent);  // a later visit: no tips first
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Story", "UI/Story", ".png");
  auto* top = EnterTop(*e);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top->ViewController()->Current(), nullptr);
  auto* story = top->ViewController()->Current()->Buttons()->Story();
  ASSERT_NE(story, nullptr);
  story->SimulateClick();
  ASSERT_TRUE(RunUntil(Settled(Tarsk::SceneType::StoryChapterListScene)));
  auto* list = dynamic_cast<Lumeva::StoryChapterListScene*>(
      Tarsk::SceneController::LatestActiveScene(Tarsk::SceneType::StoryChapterListScene));
  ASSERT_NE(list, nullptr);
  // The story tab of group 1, holding the event's story.
  EXPECT_EQ(list->chapterController()->CurrentChapterType(), Tarsk::ChapterType::Story);
  const auto& chapters = list->chapterController()->StoryDataList();
  ASSERT_FALSE(chapters.empty());
  for (const auto& chapter : chapters) EXPECT_EQ(chapter->GroupId(), 1u);
  EXPECT_TRUE(std::any_of(chapters.begin(), chapters.end(), [](const auto& c) { return c->StoryId() == 4u; }));
  // Opened from the event: the story's parts at once, and back leaves the scene.
  ASSERT_EQ(list->Transition().size(), 1u);
  EXPECT_EQ(list->Transition().back(), Lumeva::StoryChapterListScene::ViewState::Section);
  ASSERT_NE(list->storyController()->CurrentStoryPartData(), nullptr);
  EXPECT_EQ(list->storyController()->CurrentStoryPartData()->StoryId(), 4u);
}

// A top's backdrop (the icon-collection view and the multiplayer view alike): the event's
// background effect when it has one, made once under the view's root for it and kept for later
// set-ups; otherwise the plain background.
TEST_F(EventPeerTest, TheTopsBackdropIsTheEventsBackgroundEffectMadeOnceElseThePlainBackground) {
  const std::string effectPath = "BundleObjects/Event/00000003/BgEffect";  // the lantern collection's
  const std::map<std::string, std::string> inline_ = {
      {effectPath, R"({"name": "BgEffect", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Lumeva.EventTopBackground", "m_BgImage": "."}]})"},
      // The multiplayer view with its backdrop parts only.
      {"test/MultiTop", R"({"name": "MultiTop", "rect": {},
        "components": [{"type": "Lumeva.Top.MultiEventTopView", "m_Bg": "Background", "m_BackImageRoot": "BackImageRoot"}],
        "children": [{"name": "Background", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"},
                       {"type": "Lumeva.EventTopBackground", "m_BgImage": "Background"}]},
                     {"name": "BackImageRoot", "rect": {}, "components": []}]})"}};
  Engine::SceneTemplate::SetSource([inline_, content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                    built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path)
                                       -> std::optional<std::vector<std::uint8_t>> {
    if (const auto found = inline_.find(path); found != inline_.end())
      return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    return path.starts_with("UI/") ? built(path) : content(path);
  });
  // Each kind of view opened for the event; it answers the view's object.
  using Opener = std::function<Engine::SceneObject*(const std::shared_ptr<Tarsk::EventData>&)>;
  const auto iconCollection = [this]() -> Opener {
    auto* top = Place<EventTopScene>("EventTopScene");
    return [this, top](const std::shared_ptr<Tarsk::EventData>& e) -> Engine::SceneObject* {
      bool opened = false;
      top->ViewController()->Open(e, System::Action<>([&] { opened = true; }));
      if (!RunUntil([&] { return opened; }) || !top->ViewController()->Current()) return nullptr;
      return top->ViewController()->Current()->sceneObject();
    };
  };
  const auto multi = [this]() -> Opener {
    auto* root = Engine::SceneTemplate::Load("test/MultiTop")->Instantiate(nullptr);
    auto* view = root ? root->GetComponent<Lumeva::Top::MultiEventTopView>() : nullptr;
    return [this, view](const std::shared_ptr<Tarsk::EventData>& e) -> Engine::SceneObject* {
      bool opened = false;
      view->Initialize(e, nullptr, System::Action<>([&] { opened = true; }));
      return RunUntil([&] { return opened; }) ? view->sceneObject() : nullptr;
    };
  };
  struct Case {
    const char* view;
    std::function<Opener()> make;
    std::uint32_t eventId;
    bool effect;
  };
  const Case cases[] = {
      {"icon collection", iconCollection, kLanternEvent, true},
      {"icon collection", iconCollection, kMedleyEvent, false},
      {"multiplayer", multi, kLanternEvent, true},
      {"multiplayer", multi, kMedleyEvent, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.eventId));
    const auto e = Tarsk::MngEventData::GetEventData(c.eventId);
    ASSERT_NE(e, nullptr);
    const Opener open = c.make();
    for (int round = 0; round < 2; ++round) {
      auto* view = open(e);
      ASSERT_NE(view, nullptr);
      auto* root = view->transform()->Find("BackImageRoot");
      auto* plain = view->transform()->Find("Background");
      ASSERT_NE(root, nullptr);
      ASSERT_NE(plain, nullptr);
      ASSERT_EQ(root->childCount(), c.effect ? 1 : 0) << "round " << round << ": made once";
      EXPECT_EQ(plain->sceneObject()->activeSelf(), !c.effect) << "round " << round;
      if (c.effect) EXPECT_NE(root->GetChild(0)->GetComponent<Lumeva::EventTopBackground>(), nullptr);
      if (round == 1) Engine::Object::Destroy(view->transform()->root()->sceneObject());
    }
  }
}

// The event tops' mission badge: a cleared mission of the event type's missions whose reward can
// still be received; a received one, one past its receive deadline or a mission of another type
// leaves it off. The icon-collection top shows it as it opens.
TEST_F(EventPeerTest, TheMissionBadgeStandsForAClearedMissionOfTheEventsTypesStillToReceive) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(
      "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,master_mission_reward_id,priority,"
      "master_release_label_id\n"
      "961,Collect lanterns,,EVENT_ICON_COLLECTION,0,LIVE_CLEAR_COUNT,[],1,1,10,1\n"
      "962,Collect lanterns today,,EVENT_ICON_COLLECTION_DAILY,0,LIVE_CLEAR_COUNT,[],1,1,10,1\n"
      "963,Count down,,EVENT_SOLO_POINT,0,LIVE_CLEAR_COUNT,[],1,1,10,1\n"
      "964,Clear a live today,,DAILY,0,LIVE_CLEAR_COUNT,[],1,1,10,1\n"));
  using S = Tarsk::MISSION_STATUS;
  using Testing::Mission::Record;
  const std::int64_t past = kEventSampleNow - 3600, later = kEventSampleNow + 3600;
  struct Case {
    const char* what;
    std::vector<Tarsk::ProtocolData::Mission> missions;
    bool iconCollection, soloPoint, multi;
  };
  const Case cases[] = {
      {"nothing cleared", {Record(961, S::PROGRESS, 0), Record(963, S::PROGRESS, 0)}, false, false, false},
      {"an icon mission waits", {Record(961, S::CLEAR, 1)}, true, false, false},
      {"a daily icon mission waits until its deadline", {Record(962, S::CLEAR, 1, later)}, true, false, false},
      {"past its receive deadline", {Record(962, S::CLEAR, 1, past)}, false, false, false},
      {"received", {Record(961, S::RECEIVED, 1)}, false, false, false},
      {"a solo-point mission waits", {Record(963, S::CLEAR, 1)}, false, true, false},
      {"only a daily mission waits", {Record(964, S::CLEAR, 1)}, false, false, false},
  };
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  using Lumeva::Scripts::Event::EventUtil;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tarsk::MngMissionData::Init();  // the case's missions alone
    Tarsk::MngMissionData::UpdateMissionDataList(c.missions);
    EXPECT_EQ(EventUtil::IsExistMissionComplete(*Tarsk::MngEventData::GetEventData(kLanternEvent)), c.iconCollection);
    EXPECT_EQ(EventUtil::IsExistMissionComplete(*Tarsk::MngEventData::GetEventData(kCountdownEvent)), c.soloPoint);
    EXPECT_EQ(EventUtil::IsExistMissionComplete(*Tarsk::MngEventData::GetEventData(kDuetEvent)), c.multi);
    bool opened = false;
    top->ViewController()->Open(Tarsk::MngEventData::GetEventData(kLanternEvent), System::Action<>([&] { opened = true; }));
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    ASSERT_NE(top->ViewController()->Current()->Buttons()->MissionBadge(), nullptr);
    EXPECT_EQ(top->ViewController()->Current()->Buttons()->MissionBadge()->activeSelf(), c.iconCollection);
  }
  EXPECT_TRUE(EventUtil::ConvertEventTypeToMissionTypeList(Tarsk::EVENT_TYPE::NONE).empty());
  Engine::Object::Destroy(top->sceneObject());
}

// The gacha banner strip of a top: three banners page on by themselves every BANNER_MOVE_SECOND
// seconds (5), wrapping after the last; a page the player brings in restarts the countdown; a
// second banner of one gacha shows the image loaded for the first.
TEST_F(EventPeerTest, TheBannerStripPagesOnByItselfWrapsAndLoadsAGachasImageOnce) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventTopBannerMstTable>(
      "master_event_id,master_gacha_id,sprite_name,priority,master_release_label_id\n3,1,,10,1\n3,2,,20,1\n3,1,,30,1\n"));
  const auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  ASSERT_NE(e, nullptr);
  e->UpdateTopBannerList();
  ASSERT_EQ(e->EventTopBannerList().size(), 3u);
  ASSERT_FLOAT_EQ(Lumeva::EventGachaBannerScroll::MoveSeconds(), 5.0f);
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  bool opened = false;
  top->ViewController()->Open(e, System::Action<>([&] { opened = true; }));
  ASSERT_TRUE(RunUntil([&] { return opened; }));
  auto* strip = top->ViewController()->Current()->GachaBanner();
  ASSERT_NE(strip, nullptr);
  auto* scroll = strip->Scroll();
  strip->setEnabled(false);  // the countdown runs by the steps below, not by the frames
  const auto settled = [&] { return RunUntil([&] { return !scroll->IsGliding(); }); };
  ASSERT_TRUE(settled());
  struct Step {
    float seconds;
    int page;  // after the step
  };
  const Step steps[] = {{4.75f, 0}, {0.25f, 1}, {5.0f, 2}, {4.5f, 2}, {0.5f, 0}};  // exact in binary
  for (const Step& step : steps) {
    strip->Tick(step.seconds);
    ASSERT_TRUE(settled());
    EXPECT_EQ(scroll->SelectIndex(), step.page) << "after " << step.seconds << " s";
  }
  EXPECT_FLOAT_EQ(strip->SecondsLeft(), 5.0f) << "a page reached restarts the countdown";
  strip->Tick(3.0f);
  scroll->OnClickArrow(1);
  ASSERT_TRUE(settled());
  EXPECT_EQ(scroll->SelectIndex(), 1);
  EXPECT_FLOAT_EQ(strip->SecondsLeft(), 5.0f) << "a page brought in by the player restarts it too";
  // Gachas 1 and 2 were loaded once each; the third banner shows the first one's image.
  EXPECT_EQ(strip->CachedCount(), 2u);
  std::map<int, Engine::Sprite*> shown;
  scroll->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
    if (auto* banner = dynamic_cast<Lumeva::EventGachaBannerScrollItem*>(item); banner && banner->Index() >= 0)
      shown[banner->Index()] = banner->BannerImage()->sprite();
  });
  if (shown.contains(0) && shown.contains(2)) EXPECT_EQ(shown[0], shown[2]);
  Engine::Object::Destroy(top->sceneObject());
}

// A tap on a gacha banner of the event top opens the gacha screen on that banner's lottery.
TEST_F(EventPeerTest, AGachaBannerOfTheTopOpensTheGachaOnItsLottery) {
  const auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  ASSERT_NE(e, nullptr);
  ASSERT_FALSE(e->EventTopBannerList().empty());
  Tarsk::MngSaveData::EventSaveData().SaveFirstTransition(kLanternEvent);  // a later visit: no tips first
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Gacha", "UI/Gacha", ".png");
  auto* top = EnterTop(*e);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top->ViewController()->Current(), nullptr);
  auto* strip = top->ViewController()->Current()->GachaBanner();
  ASSERT_NE(strip, nullptr);
  Lumeva::EventGachaBannerScrollItem* banner = nullptr;
  strip->Scroll()->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
    auto* shown = dynamic_cast<Lumeva::EventGachaBannerScrollItem*>(item);
    if (!banner && shown && shown->Index() >= 0 && shown->sceneObject()->activeInHierarchy()) banner = shown;
  });
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(banner->BannerButton(), nullptr);
  const std::uint32_t gachaId = e->EventTopBannerList()[static_cast<std::size_t>(banner->Index())]->MasterGachaId();
  banner->BannerButton()->SimulateClick();
  ASSERT_TRUE(RunUntil(Settled(Tarsk::SceneType::GachaScene)));
  auto* gacha = Tarsk::SceneController::LatestActiveScene(Tarsk::SceneType::GachaScene);
  ASSERT_NE(gacha, nullptr);
  const auto* input = std::any_cast<Lumeva::GachaSceneData::MyInput>(&gacha->InputData());
  ASSERT_NE(input, nullptr) << "the gacha top is entered with its own input record";
  EXPECT_EQ(input->GachaId, gachaId);
}

// Entered on a first visit, a top counts as entered and shows the event's tips; the event's
// login bonus of the day is asked for only once the tips are closed.
TEST_F(EventPeerTest, TheFirstVisitsTipsComeBeforeTheEventsLoginBonusCheck) {
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Tutorial", "UI/Tutorial", ".png");
  // The lantern collection has tips and no login bonus of its own: the check finds none.
  const auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(Tarsk::LoginNotice::IsEventLoginBonusCheckTime(kLanternEvent));
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
  bool entered = false;
  top->PostEnterScene(true, System::Action<>([&] { entered = true; }));
  const auto tips = [] {
    auto* navigation = Tarsk::Navigation::Instance();
    return navigation && navigation->Dialog() && navigation->Dialog()->IsOpened() ? navigation->Dialog() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return tips() != nullptr; }));
  EXPECT_TRUE(entered) << "the scene counts as entered while the tips show";
  Tick(30);
  EXPECT_EQ(Sent("login_bonus_event"), 0u) << "no login bonus over the tips";
  tips()->Close();
  EXPECT_TRUE(RunUntil([&] { return Sent("login_bonus_event") == 1 && Tarsk::InputManager::LockCount() == 0; }));
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  Engine::Object::Destroy(top->sceneObject());
}

// The star top's share: the balloon stands while a share mission is open; a tap takes it away
// and shares, and whatever the share's outcome (none can be made here) the open share missions
// are reported cleared.
TEST_F(EventPeerTest, TheStarTopsShareReportsTheOpenShareMissionsWhateverItsOutcome) {
  const auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
  ASSERT_NE(e, nullptr);
  auto* top = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
  EXPECT_FALSE(top->View()->ShowsShareBalloon()) << "no share mission";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(
      "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,master_mission_reward_id,priority,"
      "master_release_label_id\n"
      "951,Share the star event,,EVENT,0,STAR_EVENT_SHARE,[],1,1,10,1\n952,Share once more,,EVENT,0,STAR_EVENT_SHARE,[],1,1,10,1\n"));
  Tarsk::MngMissionData::UpdateMissionDataList(
      {Tarsk::ProtocolData::Mission{951, static_cast<std::int32_t>(Tarsk::MISSION_STATUS::PROGRESS), 0, 0, 0},
       Tarsk::ProtocolData::Mission{952, static_cast<std::int32_t>(Tarsk::MISSION_STATUS::RECEIVED), 1, 0, 0}});
  EXPECT_EQ(StarEventTopView::OpenShareMissionIds(), (std::vector<std::uint32_t>{951}));
  top->View()->Initialize(e);
  EXPECT_TRUE(top->View()->ShowsShareBalloon());
  // The screen's share manager, over a sheet that saves to a scratch folder.
  ASSERT_NE(Lumeva::ShareManager::Instance(), nullptr);
  Lumeva::ShareManager::SetSheet(std::make_shared<Lumeva::DesktopShareSheet>(fs::temp_directory_path()));
  top->View()->ShareButton()->SimulateClick();
  EXPECT_FALSE(top->View()->ShowsShareBalloon());
  ASSERT_TRUE(RunUntil([&] { return !top->IsSharing() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(Sent("mission_clear"), 1u);
  Lumeva::ShareManager::SetSheet(nullptr);
  Engine::Object::Destroy(top->sceneObject());
}

// A star target change and the share's mission report let the loading indicator show while
// their request runs: a request that keeps it hidden is lifted for that time and is back once
// the request has ended, answered or refused; with none held, none is left behind.
TEST_F(EventPeerTest, TheStarTopsTargetChangeAndShareReportLetTheLoadingIndicatorShowWhileTheyRun) {
  using Lumeva::LoadingProgressUI;
  const auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
  ASSERT_NE(e, nullptr);
  auto* top = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
  ASSERT_EQ(LoadingProgressUI::DisableCount(), 0);
  auto* change = top->ChangeDialog();
  ASSERT_NE(change, nullptr);
  const std::uint32_t position = (*Tarsk::MngEventData::GetEventData(kStarEvent)->StarMissions())[0].position;
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused change" : "change");
    LoadingProgressUI::IsEnableLoading(false);  // a screen that keeps the indicator hidden
    if (refused) {
      ::Testing::ApiAnswer answer;
      answer.code = static_cast<std::int32_t>(kDialogCode);
      peer->Script("star_event_change_target_music", answer);
    }
    const std::size_t sent = Sent("star_event_change_target_music");
    top->MusicChange(position);
    ASSERT_TRUE(RunUntil([&] { return change->IsOpened(); }));
    Tick(3);
    change->OkButton()->SimulateClick();
    EXPECT_TRUE(LoadingProgressUI::IsEnableLoading()) << "shown while the change is sent";
    ASSERT_TRUE(RunUntil([&] { return Sent("star_event_change_target_music") > sent && !top->IsChanging(); }));
    if (refused) Tarsk::SystemDialog::Close();
    ASSERT_TRUE(RunUntil([&] { return change->IsClosed() && Tarsk::InputManager::LockCount() == 0; }));
    EXPECT_EQ(LoadingProgressUI::DisableCount(), 1);
    LoadingProgressUI::IsEnableLoading(true);
  }
  // The share's report, once with the indicator held hidden and once without.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(
      "id,title,detail,type,parent_master_mission_id,condition_type,condition_values,condition_number,master_mission_reward_id,priority,"
      "master_release_label_id\n951,Share the star event,,EVENT,0,STAR_EVENT_SHARE,[],1,1,10,1\n"));
  Lumeva::ShareManager::SetSheet(std::make_shared<Lumeva::DesktopShareSheet>(fs::temp_directory_path()));
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "share with the indicator held hidden" : "share");
    Tarsk::MngMissionData::UpdateMissionDataList(
        {Tarsk::ProtocolData::Mission{951, static_cast<std::int32_t>(Tarsk::MISSION_STATUS::PROGRESS), 0, 0, 0}});
    if (held) LoadingProgressUI::IsEnableLoading(false);
    const std::size_t sent = Sent("mission_clear");
    bool reporting = false;
    top->View()->ShareButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] {
      reporting = reporting || (top->IsSharing() && LoadingProgressUI::IsEnableLoading());
      return !top->IsSharing() && Tarsk::InputManager::LockCount() == 0;
    }));
    EXPECT_EQ(Sent("mission_clear"), sent + 1);
    EXPECT_TRUE(reporting) << "shown while the report is sent";
    EXPECT_EQ(LoadingProgressUI::DisableCount(), held ? 1 : 0);
    if (held) LoadingProgressUI::IsEnableLoading(true);
  }
  Lumeva::ShareManager::SetSheet(nullptr);
  Engine::Object::Destroy(top->sceneObject());
}

TEST_F(EventPeerTest, TheFavouriteMemberIsSentOnlyAfterItsConfirmationAndAFailureKeepsTheChoiceOpen) {
  auto e = Tarsk::MngEventData::GetEventData(kCountdownEvent);
  ASSERT_NE(e, nullptr);
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
  e = Tarsk::MngEventData::GetEventData(kCountdownEvent);
  ASSERT_EQ(e->EmotionalGroupID, 0u);
  auto* dialog = top->ViewController()->Current()->MemberDialog();
  ASSERT_NE(dialog, nullptr);
  bool closed = false;
  Tarsk::DialogResultCode result = Tarsk::DialogResultCode::Escape;
  dialog->Open(e);
  dialog->SetViewOnly(false);
  dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([&](Tarsk::DialogResultCode code) {
    closed = true;
    result = code;
  });
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Tick(3);
  // Nothing chosen: a message, nothing sent.
  dialog->Decide();
  EXPECT_EQ(dialog->ConfirmDialog(), nullptr);
  dialog->Members()[6]->Toggle()->Button()->SimulateClick();
  Tick(2);
  ASSERT_EQ(dialog->SelectCharacterId(), 202u);
  const auto answer = [&](bool ok) {
    dialog->Decide();
    auto* confirm = dialog->ConfirmDialog();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(RunUntil([&] { return confirm->IsOpened(); }));
    Tick(3);
    (ok ? confirm->AppendButton(0) : confirm->EscapeButton())->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return confirm->IsClosed(); }));
  };
  // The confirmation escaped: nothing sent, the choice stays open.
  answer(false);
  Tick(3);
  EXPECT_EQ(Sent("event_set_member"), 0u);
  EXPECT_TRUE(dialog->IsOpened());
  // A refused send: the transport says why, the locks go, the choice stays open and unchanged.
  ::Testing::ApiAnswer refused;
  refused.code = static_cast<std::int32_t>(kDialogCode);
  peer->Script("event_set_member", refused);
  answer(true);
  ASSERT_TRUE(RunUntil([&] { return Sent("event_set_member") == 1 && !dialog->IsSending(); }));
  Tarsk::SystemDialog::Close();
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_FALSE(closed);
  EXPECT_EQ(Tarsk::MngEventData::GetEventData(kCountdownEvent)->EmotionalGroupID, 0u);
  // Confirmed: sent once more, the record takes the member and the dialog closes with a choice.
  answer(true);
  ASSERT_TRUE(RunUntil([&] { return closed; }));
  EXPECT_EQ(Sent("event_set_member"), 2u);
  EXPECT_EQ(result, Tarsk::DialogResultCode::Append_0);
  EXPECT_EQ(Tarsk::MngEventData::GetEventData(kCountdownEvent)->EmotionalGroupID, 202u);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  Engine::Object::Destroy(top->sceneObject());
}

TEST_F(EventPeerTest, EnteringAMemberRankingEventWithoutAMemberAsksForOneAndShowsTheChoice) {
  auto e = Tarsk::MngEventData::GetEventData(kCountdownEvent);
  ASSERT_NE(e, nullptr);
  Tarsk::MngSaveData::EventSaveData().SaveFirstTransition(kCountdownEvent);  // a later visit: no tips first
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
  auto* view = top->ViewController()->Current();
  ASSERT_NE(view, nullptr);
  bool entered = false;
  top->ViewController()->PostEnterScene(System::Action<>([&] { entered = true; }));
  auto* dialog = view->MemberDialog();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); })) << "the choice opens on entry";
  Tick(3);
  EXPECT_FALSE(entered);
  dialog->Members()[2]->Toggle()->Button()->SimulateClick();
  Tick(2);
  dialog->Decide();
  auto* confirm = dialog->ConfirmDialog();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(RunUntil([&] { return confirm->IsOpened(); }));
  Tick(3);
  confirm->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return entered; })) << "the productions end once the member is set";
  EXPECT_EQ(Sent("event_set_member"), 1u);
  EXPECT_EQ(LabelOf(view->Favorite()->NameText()), Tarsk::CharacterMstTable::Get(103)->Name());
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  Engine::Object::Destroy(top->sceneObject());
}

// The entry productions ask for the event's login bonus after the view's own ones, unless those
// sent the player elsewhere (an escaped member choice leaves for home).
TEST_F(EventPeerTest, TheEntryProductionsAskForNoLoginBonusWhenTheViewLeaves) {
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);
  ASSERT_TRUE(Tarsk::LoginNotice::IsEventLoginBonusCheckTime(kCountdownEvent));
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  for (const bool leaving : {true, false}) {
    bool entered = false, viewDone = false;
    const std::size_t before = Sent("login_bonus_event");
    Lumeva::EventTopFlow::Productions(top, Tarsk::SceneType::EventTopScene, kCountdownEvent, EventTopScene::MyInput(kCountdownEvent),
                                      Fenlow::TaskSequence::Task([&](System::Action<> next) {
                                        viewDone = true;
                                        next.Call();
                                      }),
                                      System::Action<>([&] { entered = true; }), [leaving] { return leaving; });
    EXPECT_TRUE(entered);
    EXPECT_TRUE(viewDone);
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
    Tick(10);
    EXPECT_EQ(Sent("login_bonus_event"), before + (leaving ? 0u : 1u)) << (leaving ? "leaving" : "staying");
  }
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  Engine::Object::Destroy(top->sceneObject());
}

TEST_F(EventPeerTest, TheRankingPagesPastTheEndOfItsFirstPageAndComesBackFromAProfile) {
  auto* scene = Place<EventRankingScene>("EventRankingScene");
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(LoadForward(scene, EventRankingScene::MyInput(kLanternEvent, RANKING_TYPE::POINT)));
  auto* list = scene->List();
  ASSERT_TRUE(list->LoadedList().has_value());
  ASSERT_EQ(list->LoadedList()->size(), 100u);
  EXPECT_EQ(list->LoadedList()->front().rank, 1u);
  EXPECT_EQ(list->LoadedList()->back().rank, 100u);
  EXPECT_EQ(Sent("event_ranking_get"), 1u);
  // Scrolling to the last row asks for the page around rank 100.
  list->Scroll()->ScrollItemToTail(99);
  ASSERT_TRUE(RunUntil([&] { return Sent("event_ranking_get") == 2 && !list->IsPaging(); }));
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(list->LoadedList()->front().rank, 50u);
  EXPECT_EQ(list->LoadedList()->size(), 100u);
  // A band far down the ranking: its own window.
  const auto& bands = list->Bands();
  const auto far = std::find_if(bands.begin(), bands.end(), [](const auto& b) { return b.m_RankBand == 500; });
  ASSERT_NE(far, bands.end());
  ASSERT_NE(list->RankViewDropdown(), nullptr);
  list->RankViewDropdown()->SetValue(static_cast<int>(far - bands.begin()));  // as the player picks it
  ASSERT_TRUE(RunUntil([&] { return Sent("event_ranking_get") == 3; }));
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(list->LoadedList()->front().rank, 500u);
  // Leaving for a profile keeps the place; the return shows the same rows without a request.
  Tarsk::ProtocolData::UserDetail someone;
  someone.user.id = 900123;
  scene->OpenProfile(someone, Tarsk::FRIEND_STATUS::NONE, 7);
  const auto saved = scene->CreateSceneSaveData();
  auto* back = Place<EventRankingScene>("EventRankingScene");
  ASSERT_NE(back, nullptr);
  back->SetSceneDataBackward(0, Tarsk::SceneType::FriendProfileScene, {}, saved, Tarsk::SceneType::EventRankingScene, {});
  bool loaded = false;
  back->LoadScene(false, System::Action<>([&] { loaded = true; }));
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_EQ(Sent("event_ranking_get"), 3u);
  EXPECT_EQ(back->List()->LoadedList()->front().rank, 500u);
  EXPECT_EQ(back->List()->SelectedRankViewIndex(), static_cast<int>(far - bands.begin()));
}

// The event top's reward button opens the overlay on the point rewards: the unreached threshold
// first with its card (named with its member, the duplicate badge of the held card shown), the
// reached ones greyed and marked, and the card beside the list; a tab change shows the ranking
// bands and leaves no card. Reopened after the card's threshold, the card row is greyed without
// its badge and the card shows obtained. A list the event does not have selects no tab and
// shows nothing, and an event without data shows none of the previous event's lists.
// The reward overlay asks the server for the event only when its opening says so, opens on the
// list asked for (the first one for None), reports its close once, and is loaded once.
TEST_F(EventPeerTest, TheRewardOverlayFetchesTheEventOnlyWhenAskedAndReportsItsCloseOnce) {
  using Lumeva::EventRewardScene;
  using Lumeva::Event::Reward::RewardListType;
  struct Case {
    const char* what;
    std::function<void(System::Action<>)> open;
    std::size_t requests;
    RewardListType shown;
  };
  const Case cases[] = {
      {"by its record, refreshed",
       [](System::Action<> closed) {
         EventRewardScene::Open(EventRewardScene::MyInput(kLanternEvent, RewardListType::RewardPointRanking, true), closed);
       },
       1, RewardListType::RewardPointRanking},
      {"by the event alone", [](System::Action<> closed) { EventRewardScene::Open(kLanternEvent, false, closed); }, 0,
       RewardListType::RewardPoint},
      {"on a list, not refreshed",
       [](System::Action<> closed) { EventRewardScene::Open(kLanternEvent, RewardListType::RewardPointRanking, false, closed); }, 0,
       RewardListType::RewardPointRanking},
  };
  EventRewardScene* loaded = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = Sent("event_get");
    int closed = 0;
    c.open(System::Action<>([&] { ++closed; }));
    ASSERT_TRUE(RunUntil([] {
      auto* scene = EventRewardScene::Instance();
      return scene && scene->Dialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0;
    }));
    if (!loaded) loaded = EventRewardScene::Instance();
    EXPECT_EQ(EventRewardScene::Instance(), loaded) << "the overlay is loaded once";
    EXPECT_EQ(Sent("event_get"), before + c.requests);
    auto* dialog = EventRewardScene::Instance()->Dialog();
    EXPECT_EQ(dialog->GetCurrentRewardListType(), c.shown);
    dialog->Close();
    ASSERT_TRUE(RunUntil([&] { return !dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
    Tick(5);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(EventPeerTest, TheRewardButtonOpensTheListsWithTheNextCardAndShowsNothingOfAnotherEvent) {
  using Lumeva::Event::Reward::RewardListType;
  using Tarsk::TextMstTable;
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(1, 1011)});
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*Tarsk::MngEventData::GetEventData(kLanternEvent))));
  const auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  const auto open = [&](Tarsk::ButtonEvent* button) -> Lumeva::Event::Reward::EventRewardDialog* {
    button->SimulateClick();
    const bool opened = RunUntil([] {
      auto* scene = Lumeva::EventRewardScene::Instance();
      return scene && scene->Dialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0;
    });
    return opened ? Lumeva::EventRewardScene::Instance()->Dialog() : nullptr;
  };
  const auto close = [&](Lumeva::Event::Reward::EventRewardDialog* dialog) {
    dialog->Close();
    return RunUntil([&] { return !dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; });
  };
  const auto badge = [](Lumeva::Event::Reward::EventRewardListScrollCell* cell) {
    return cell->Icon()->transform()->Find("CardExchange")->sceneObject();
  };
  e->SetPointScore(2400, 0);
  auto* rewards = top->ViewController()->Current()->Buttons()->RewardDetail();
  auto* dialog = open(rewards);
  ASSERT_NE(dialog, nullptr);
  auto* cards = Lumeva::EventRewardScene::Instance()->CardView();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(dialog->GetCurrentRewardListType(), RewardListType::RewardPoint);
  EXPECT_EQ(dialog->Tabs()->SelectedIndex(), 0);
  const auto* card = Tarsk::CardMstTable::Get(1011).get();
  ASSERT_NE(card, nullptr);
  auto* next = dialog->CellOf(0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->TitleText(), TextMstTable::GetText("Common_EventPoint", 8000));
  EXPECT_EQ(next->CategoryText(), TextMstTable::GetText("EventReward_Category_EventPoint"));
  EXPECT_EQ(next->NameText(), card->Name() + "\n" + Tarsk::CharacterMstTable::Get(card->MasterCharacterId())->Name());
  EXPECT_EQ(next->AmountText(), "1");
  EXPECT_FALSE(next->Grayout()->IsGrayout());
  EXPECT_TRUE(badge(next)->activeSelf()) << "a duplicate of the held card turns into exchange items";
  auto* reached = dialog->CellOf(1);
  ASSERT_NE(reached, nullptr);
  EXPECT_EQ(reached->TitleText(), TextMstTable::GetText("Common_EventPoint", 500));
  EXPECT_TRUE(reached->Grayout()->IsGrayout());
  EXPECT_TRUE(reached->GetImage()->activeSelf());
  ASSERT_NE(cards->CurrentViewCardData(), nullptr);
  EXPECT_EQ(cards->CurrentViewCardData()->CardId(), 1011u);
  EXPECT_TRUE(cards->Root()->activeSelf());
  EXPECT_EQ(cards->TitleText(), TextMstTable::GetText("Common_EventPoint", 8000));
  EXPECT_FALSE(cards->GetImage()->activeSelf());
  EXPECT_EQ(cards->RewardEventTitle(), TextMstTable::GetText("EventReward_TotalEventPoint"));
  // The ranking tab: its bands, and no card among their rewards.
  dialog->Tabs()->GetTab(1)->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->CellOf(0) != nullptr; }));
  EXPECT_EQ(dialog->GetCurrentRewardListType(), RewardListType::RewardPointRanking);
  EXPECT_EQ(dialog->CellOf(0)->TitleText(), TextMstTable::GetText("Common_RankingRank", 1));
  EXPECT_EQ(cards->CurrentViewCardData(), nullptr);
  EXPECT_FALSE(cards->Root()->activeSelf());
  ASSERT_TRUE(close(dialog));

  // Past the card's threshold.
  e->SetPointScore(9000, 0);
  ASSERT_EQ(open(rewards), dialog) << "the overlay is reused";
  EXPECT_EQ(dialog->Tabs()->SelectedIndex(), 0);
  auto* obtained = dialog->CellOf(2);
  ASSERT_NE(obtained, nullptr);
  EXPECT_EQ(obtained->TitleText(), TextMstTable::GetText("Common_EventPoint", 8000));
  EXPECT_TRUE(obtained->Grayout()->IsGrayout());
  EXPECT_FALSE(badge(obtained)->activeSelf()) << "an obtained card shows no exchange";
  ASSERT_NE(cards->CurrentViewCardData(), nullptr);
  EXPECT_EQ(cards->CurrentViewCardData()->CardId(), 1011u);
  EXPECT_EQ(cards->TitleText(), TextMstTable::GetText("Common_Dash"));
  EXPECT_TRUE(cards->GetImage()->activeSelf());
  ASSERT_TRUE(close(dialog));

  // A list the event does not have: no tab, no rows, no card.
  Lumeva::Event::OpenEventRewards(kLanternEvent, static_cast<std::int32_t>(RewardListType::RewardStarLevel));
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(dialog->Tabs()->SelectedIndex(), -1);
  EXPECT_EQ(dialog->GetCurrentRewardListType(), RewardListType::RewardStarLevel);
  EXPECT_EQ(dialog->GetCurrentRewardList(), nullptr);
  EXPECT_EQ(dialog->CellOf(0), nullptr);
  EXPECT_FALSE(cards->Root()->activeSelf());
  ASSERT_TRUE(close(dialog));
  // An event the client has no data of.
  Lumeva::Event::OpenEventRewards(999, 0);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_TRUE(dialog->Lists().empty());
  EXPECT_EQ(dialog->CellOf(0), nullptr);
  EXPECT_FALSE(dialog->Tabs()->GetTab(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(cards->Root()->activeSelf());
  ASSERT_TRUE(close(dialog));
}

// The next point reward on the event top: a card the player holds shows what a duplicate turns
// into (an SR gives 3); a reward that is not a card shows no badge.
TEST_F(EventPeerTest, TheNextRewardIconShowsTheDuplicateExchangeOfAHeldCard) {
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(1, 1011)});
  auto* top = Place<EventTopScene>("EventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*Tarsk::MngEventData::GetEventData(kLanternEvent))));
  const auto e = Tarsk::MngEventData::GetEventData(kLanternEvent);
  auto* next = top->ViewController()->Current()->NextReward();
  ASSERT_NE(next, nullptr);
  auto* found = next->transform()->Find("RewardIcon/CardExchange");
  ASSERT_NE(found, nullptr);
  auto* badge = found->sceneObject();
  e->SetPointScore(2400, 0);  // next: the SR card at 8000
  next->Setup(*e);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(LabelOf(badge->transform()->Find("Label")->sceneObject()->GetComponent<Tarsk::TextMeshUI>()), "3");
  e->SetPointScore(1450, 0);  // next: tickets at 2000
  next->Setup(*e);
  EXPECT_FALSE(badge->activeSelf());
}

// The reward card view: a card the player does not hold opens on its normal side with the
// evolved side locked, no favourite toggle and no reveal; its enlarged view opens on a tap. A
// held evolved card opens on its evolved side without the reveal (shown on the normal side) and
// with the favourite toggle, which a tap turns on and saves.
TEST_F(EventPeerTest, TheRewardCardViewLocksTheEvolvedSideOfACardNotHeldAndOpensAHeldEvolvedCardOnIt) {
  auto* scene = Place<Lumeva::EventRewardScene>("EventRewardScene");
  ASSERT_NE(scene, nullptr);
  auto* view = scene->CardView()->CardView();
  ASSERT_NE(view, nullptr);
  scene->Dialog()->Open();
  ASSERT_TRUE(RunUntil([&] { return scene->Dialog()->IsOpened(); }));
  bool done = false;
  view->Setup(Tarsk::CardData::CreateSampleCard(1011, 0, false, 0), System::Action<>([&] { done = true; }));
  EXPECT_TRUE(done);
  EXPECT_EQ(view->CardTypeToggle()->SelectIndex(), 0);
  EXPECT_TRUE(view->CardTypeToggle()->IsLocked(1));
  EXPECT_FALSE(view->IconLayout()->IsEvolveCard());
  EXPECT_FALSE(view->FavoriteRoot()->activeSelf());
  EXPECT_FALSE(view->CardEffectButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(view->CardAnimeButton()->sceneObject()->activeSelf());
  view->ExpansionButton()->SimulateClick();
  EXPECT_TRUE(RunUntil([&] { return view->Expansion()->IsOpen(); }));
  EXPECT_EQ(view->Expansion()->BigCard()->sceneObject()->activeInHierarchy(), true);

  const std::shared_ptr<const Tarsk::CardData> held = Tarsk::CardData::CreateMultiPlaySampleCard(7, 1011, 1, 1, true, 1);
  const bool favourite = Tarsk::MngCardData::CheckFavoriteCardId(1011);
  view->Setup(held, nullptr);
  EXPECT_EQ(view->CardTypeToggle()->SelectIndex(), 1);
  EXPECT_FALSE(view->CardTypeToggle()->IsLocked(1));
  EXPECT_TRUE(view->IconLayout()->IsEvolveCard());
  EXPECT_FALSE(view->CardEffectButton()->sceneObject()->activeSelf()) << "the reveal replays the normal side";
  ASSERT_TRUE(view->FavoriteRoot()->activeSelf());
  EXPECT_EQ(view->IsFavoriteSelected(), favourite);
  view->FavoriteToggle()->SimulateClick();
  EXPECT_EQ(Tarsk::MngCardData::CheckFavoriteCardId(1011), !favourite);
  EXPECT_EQ(view->IsFavoriteSelected(), !favourite);
  view->CardTypeToggle()->SelectByIndex(0);
  EXPECT_FALSE(view->IconLayout()->IsEvolveCard());
  EXPECT_TRUE(view->CardEffectButton()->sceneObject()->activeSelf());
}

// The star event top previews the target it shows: the first on entering, another on its tap
// (the latest request bound to the one preview handle), and a second tap on the same target
// starts nothing again.
TEST_F(EventPeerTest, TheStarEventTopPreviewsTheTargetItShowsThroughTheOnePreviewQueue) {
  Tarsk::MngLiveData::CreateWithMst();  // the lives, as after a login
  const auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
  auto* top = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(LoadForward(top, Lumeva::EventSelectScene::TopSceneInput(*e)));
  auto* view = top->View();
  ASSERT_TRUE(e->StarMissions().has_value());
  const auto missions = *e->StarMissions();
  ASSERT_GE(missions.size(), 3u);
  for (const auto& m : missions) ASSERT_NE(Tarsk::MngLiveData::GetLiveData(m.liveId), nullptr) << m.liveId;
  const auto preview = [](std::uint32_t liveId) { return Tarsk::Sound::SoundId::Create(Tarsk::MngLiveData::GetLiveData(liveId)->PreviewBgmId()); };
  EXPECT_EQ(view->SelectingLiveId(), missions[view->SelectedIndex()].liveId);
  EXPECT_EQ(view->PreviewHandle().SoundId(), preview(missions[view->SelectedIndex()].liveId));
  view->Targets()[1]->SelectButton()->SimulateClick();
  view->Targets()[2]->SelectButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return !view->PreviewQueue().IsBusy(); }));
  EXPECT_EQ(view->SelectingLiveId(), missions[2].liveId);
  EXPECT_EQ(view->PreviewHandle().SoundId(), preview(missions[2].liveId));
  EXPECT_EQ(view->PreviewHandle().SoundType(), Tarsk::SOUND_TYPE::BGM);
  view->Targets()[2]->SelectButton()->SimulateClick();
  EXPECT_FALSE(view->PreviewQueue().IsBusy()) << "the same song queues nothing";
  EXPECT_EQ(view->PreviewHandle().SoundId(), preview(missions[2].liveId));
}

// The star event top under a sound manager and a finger on a 1920x1080 screen.
class StarTopSoundTest : public EventPeerTest {
 protected:
  void SetUp() override {
    EventPeerTest::SetUp();
    Tarsk::MngLiveData::CreateWithMst();  // the lives, as after a login
    Engine::Screen::SetResolution(1920, 1080);
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    const auto home = Tarsk::SoundKeyMstTable::Get(Lumeva::LumevaBgmUtil::GetHomeBgmSoundKey());
    ASSERT_NE(home, nullptr);
    const auto banks = ::Testing::ScratchFolder("lumeva-event-banks");
    sound.Install(banks, home->SoundId());
    Tarsk::SoundTesting::WriteBank(banks, "BGM_PREVIEW", {{"preview", 2000}});
    Engine::Object::DontDestroyOnLoad(Tarsk::SoundManager::Instance()->sceneObject());  // it outlives the scene switches
    // Every target's preview plays the one cue of its own sheet.
    std::vector<Tarsk::Sound::SoundMstData> previews;
    for (const auto& live : Tarsk::MngLiveData::LiveDataList())
      if (live && live->PreviewBgmId() != 0)
        previews.emplace_back(Tarsk::Sound::SoundId::Create(live->PreviewBgmId()), Tarsk::SOUND_TYPE::BGM, "BGM_PREVIEW", "preview", true);
    Tarsk::SoundManager::AddDataList(Tarsk::SOUND_TYPE::BGM, previews);
  }
  void TearDown() override {
    sound.Uninstall();
    EventPeerTest::TearDown();
  }
  static bool Playing(Tarsk::Sound::SoundId id) {
    for (const auto& bgm : Tarsk::SoundManager::GetPlayingBgmList())
      if (bgm.SoundId == id) return true;
    return false;
  }
  static Tarsk::Sound::SoundId PreviewOf(std::uint32_t liveId) {
    return Tarsk::Sound::SoundId::Create(Tarsk::MngLiveData::GetLiveData(liveId)->PreviewBgmId());
  }
  void Tap(Engine::Component* control) {
    Press(control, [this] { Frames(1); });
  }
  Tarsk::SoundTesting::OneBgmSoundManager sound;
};

// Entered through the scene stack (as the selection and the end of a star live enter it), the
// star top plays the preview of the target it shows, not the home theme, and a tap on that same
// target keeps the preview; its animation plays the enter state, and the leave state on exit.
TEST_F(StarTopSoundTest, TheTopEntersOnTheShownTargetsPreviewAndNotOnTheHomeTheme) {
  const auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
  ASSERT_NE(e, nullptr);
  Tarsk::MngSaveData::EventSaveData().SaveFirstTransition(kStarEvent);  // a later visit: no tips over the screen
  Tarsk::SoundManager::StopBgm();
  Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::StarEventTopScene, Lumeva::EventSelectScene::TopSceneInput(*e));
  ASSERT_TRUE(RunUntil(Settled(Tarsk::SceneType::StarEventTopScene)));
  auto* top = dynamic_cast<StarEventTopScene*>(Tarsk::SceneController::LatestActiveScene(Tarsk::SceneType::StarEventTopScene));
  ASSERT_NE(top, nullptr);
  auto* view = top->View();
  const auto* shown = view->SelectingMission();
  ASSERT_NE(shown, nullptr);
  const auto preview = PreviewOf(shown->liveId);
  EXPECT_TRUE(RunUntil([&] { return Playing(preview); })) << "the shown target's song";
  Frames(60);
  EXPECT_TRUE(Playing(preview));
  EXPECT_FALSE(sound.Plays()) << "the home theme took over the preview";
  ASSERT_NE(top->AnimatorPlayer(), nullptr);
  ASSERT_NE(top->AnimatorPlayer()->animator(), nullptr);
  EXPECT_EQ(top->AnimatorPlayer()->animator()->GetCurrentAnimatorStateInfo(0).name, "In");

  Tap(view->Targets()[static_cast<std::size_t>(view->SelectedIndex())]->SelectButton());
  Frames(30);
  EXPECT_TRUE(Playing(preview)) << "a tap on the target shown";
  EXPECT_FALSE(sound.Plays());
  top->ExitScene(true, nullptr);
  EXPECT_EQ(top->AnimatorPlayer()->animator()->GetCurrentAnimatorStateInfo(0).name, "Out");
}

// The banner strip shows only when some banner names a gacha whose lottery has an image row.
TEST_F(EventPeerTest, TheStarTopShowsItsBannerStripOnlyForAGachaWithAnImage) {
  Tarsk::MngLiveData::CreateWithMst();
  const auto e = Tarsk::MngEventData::GetEventData(kStarEvent);
  ASSERT_NE(e, nullptr);
  auto* top = Place<StarEventTopScene>("StarEventTopScene");
  ASSERT_NE(top, nullptr);
  struct Case {
    const char* rows;
    bool shown;
  };
  for (const Case& c : {Case{"1,77,,10,1\n", false}, Case{"1,77,,10,1\n1,1,,20,1\n", true}, Case{"", false}}) {
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventTopBannerMstTable>(
        std::string("master_event_id,master_gacha_id,sprite_name,priority,master_release_label_id\n") + c.rows));
    e->UpdateTopBannerList();
    top->View()->Initialize(e);
    Frames(2);
    ASSERT_NE(top->View()->GachaBanner(), nullptr);
    EXPECT_EQ(top->View()->GachaBanner()->sceneObject()->activeSelf(), c.shown) << c.rows;
  }
}

}  // namespace
