/*
 * Tests the tester's scenario records and its menu. The record tests look up story parts in small
 * tables loaded by the fixture and check the type, path, ids and commands made from them. The menu
 * is tested on a template written in the test, where clicks, labels and both slides are checked
 * step by step, and on the shipped template, drawn over a background and compared with a picture
 * for each screen of the suite. Both menu tests run engine frames so that a slide ends before its
 * position is read.
 */
#include "lumeva/adventure/tester/AdventureTest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace Tarsk::Scenes::AdventureTest {
namespace {

using Adventure::CommandType;

class ScenarioTesterTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Story 4, of type NONE, and story 99, which has no row, serve the parts that must give no
    // record. A fatal failure in SetUp keeps the test body from running, which matters because the
    // bodies dereference the rows they look up.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryMstTable>("id,type\n1,MAIN\n2,SUB\n3,EVENT\n4,NONE\n"));
    // Part 31 has both a script and a movie, to show that the script wins; part 32 has script id 0
    // and a leading zero among its movie ids, for the movie route.
    ASSERT_TRUE(MstTesting::WriteAndLoad<StoryPartMstTable>(
        "id,master_story_id,scenario_id,movie_ids\n"
        "11,1,10101,[]\n21,2,20001,[]\n31,3,7,[5]\n32,3,0,[0/31/32]\n41,4,9,[]\n51,99,9,[]\n"));
  }
};

TEST_F(ScenarioTesterTest, AStoryPartPlaysAsItsStorysScenarioType) {
  struct Case {
    std::uint32_t part;
    ADV_SCENARIO_TYPE type;
    const char* path;
  };
  for (const Case c : {Case{11, ADV_SCENARIO_TYPE::MAIN, "BundleObjects/Adventure/Scenario/MainStory/00010101.csv"},
                       Case{21, ADV_SCENARIO_TYPE::SUB, "BundleObjects/Adventure/Scenario/SubStory/00020001.csv"},
                       Case{31, ADV_SCENARIO_TYPE::EVENT, "BundleObjects/Adventure/Scenario/Event/00000007.csv"}}) {
    const auto data = ScenarioData::CreateFromDirect(*StoryPartMstTable::Get(c.part));
    ASSERT_TRUE(data) << c.part;
    EXPECT_EQ(data->Type, c.type) << c.part;
    EXPECT_EQ(data->Path, c.path);
    EXPECT_EQ(data->StoryPartMstId, std::to_string(c.part));
    EXPECT_EQ(data->Name, "PartId : " + std::to_string(c.part));
    EXPECT_TRUE(data->IsExistsFile);
    EXPECT_TRUE(data->Commands.empty()) << "a part with a script plays the file, not its movies";
  }
  EXPECT_EQ(ScenarioData::CreateFromDirect(*StoryPartMstTable::Get(31))->ScenarioId, "00000007");
}

TEST_F(ScenarioTesterTest, APartWithoutAScriptPlaysItsMoviesOneLineEach) {
  const auto data = ScenarioData::CreateFromDirect(*StoryPartMstTable::Get(32));
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->IsExistsFile);
  ASSERT_EQ(data->Commands.size(), 2u);  // the zero id is left out, its line number kept
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& c = *data->Commands[i];
    EXPECT_EQ(c.CommandType(), CommandType::ShowMovie);
    EXPECT_EQ(c.LineNum(), static_cast<int>(i) + 2);
    EXPECT_EQ(c.GetUintParam(0), 31u + i);
    EXPECT_EQ(c.ParamCount(), 1u);
  }
}

TEST_F(ScenarioTesterTest, PartsOfOtherOrMissingStoriesGiveNothing) {
  // Part 41 fails on its story's type, part 51 on the lookup of its story; CreateFromDirect and
  // IsValidCreateData have to agree on both.
  for (std::uint32_t part : {41u, 51u}) {
    EXPECT_FALSE(ScenarioData::CreateFromDirect(*StoryPartMstTable::Get(part))) << part;
    EXPECT_FALSE(ScenarioData::IsValidCreateData(*StoryPartMstTable::Get(part))) << part;
  }
  EXPECT_TRUE(ScenarioData::IsValidCreateData(*StoryPartMstTable::Get(11)));
  // Starts from a value that GetAdvScenarioType never writes, so an overwrite would show.
  ADV_SCENARIO_TYPE type = ADV_SCENARIO_TYPE::DEBUG;
  EXPECT_FALSE(ScenarioData::GetAdvScenarioType(STORY_TYPE::NONE, type));
  EXPECT_EQ(type, ADV_SCENARIO_TYPE::DEBUG) << "left as it was";
}

TEST_F(ScenarioTesterTest, AScriptPathNamesItsRecord) {
  const auto tutorial = ScenarioData::Create("BundleObjects/Adventure/Scenario/Tutorial/00000101.csv");
  EXPECT_EQ(tutorial.Type, ADV_SCENARIO_TYPE::TUTORIAL);
  EXPECT_EQ(tutorial.ScenarioId, "00000101");
  EXPECT_EQ(tutorial.Name, "00000101");
  EXPECT_EQ(tutorial.Path, "BundleObjects/Adventure/Scenario/Tutorial/00000101.csv");
  EXPECT_TRUE(tutorial.StoryPartMstId.empty());
  EXPECT_TRUE(tutorial.Commands.empty());
  EXPECT_TRUE(tutorial.IsExistsFile);
  // A path outside the scenario folders gives the debug type.
  EXPECT_EQ(ScenarioData::Create("scripts/try_this.csv").Type, ADV_SCENARIO_TYPE::DEBUG);
}

TEST_F(ScenarioTesterTest, TheMenuSearchesSlidesAndShowsBackOnlyForScenarios) {
  auto* menu = Engine::SceneTemplate::Parse(R"({"name": "AdvTestMenu", "rect": {}, "components": [
      {"type": "Tarsk.Scenes.AdventureTest.AdvTestMenu", "m_ClosedPosition": [-400, 0], "m_OpenPosition": [0, 0], "m_SlideTime": 0.2,
       "m_SearchField": "Search", "m_SearchButton": "SearchButton",
       "m_BackButton": "Back", "m_PlayModeButton": "Mode", "m_PlayModeText": "Mode/Label"}],
    "children": [
      {"name": "Search", "rect": {}, "components": [{"type": "Tarsk.InputFieldUI"}]},
      {"name": "SearchButton", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
      {"name": "Back", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
      {"name": "Mode", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}], "children": [
        {"name": "Label", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]}]})",
                                            "AdvTestMenu.json")
                  ->Instantiate(nullptr)
                  ->GetComponent<AdvTestMenu>();
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> searched;
  // Set after Awake has bound the search button: the click handler looks up OnFilter when it runs,
  // so this late assignment is the one called.
  menu->OnFilter = [&](const std::string& text) { searched.push_back(text); };
  menu->SearchField()->SetValue("10101");
  menu->SearchButton()->OnClick().Call();
  EXPECT_EQ(searched, (std::vector<std::string>{"10101"}));
  int backs = 0;
  menu->SetOnBack([&] { ++backs; });
  menu->BackButton()->OnClick().Call();
  EXPECT_EQ(backs, 1);
  menu->SetState(State::CategorySelect);
  EXPECT_FALSE(menu->BackButton()->sceneObject()->activeSelf());
  menu->SetState(State::ScenarioSelect);
  EXPECT_TRUE(menu->BackButton()->sceneObject()->activeSelf());
  menu->SetPlayMode("Auto");
  menu->SetLayerName("Front");  // no layer label in this menu: nothing happens
  EXPECT_EQ(menu->transform()->Find("Mode/Label")->sceneObject()->GetComponent<Tarsk::TextMeshUI>()->GetText(), "Auto");
  menu->Open();
  // 30 frames of 1/30 s are one second, well past the 0.2 s slide, so the tween has settled on its
  // end pose and the position can be compared exactly.
  Frames(30, 1.0 / 30);
  EXPECT_EQ(static_cast<Engine::RectTransform*>(menu->transform())->anchoredPosition(), (Engine::Vector2{0, 0}));
  menu->Close();
  Frames(30, 1.0 / 30);
  EXPECT_EQ(static_cast<Engine::RectTransform*>(menu->transform())->anchoredPosition(), (Engine::Vector2{-400, 0}));
}

// The shipped menu over a story background, slid in, while the scenarios of a category are
// listed (its back button shown).
class AdvTestMenuPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    namespace fs = std::filesystem;
    // The art is copied under the same relative folders before the test body loads a sprite by its
    // path, such as "BundleObjects/Bg/rooftop_day".
    for (const char* folder : {"UI/Adventure", "BundleObjects/Bg"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    Tarsk::InputManager::Construct();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
  }
};

TEST_P(AdvTestMenuPictureTest, TheMenuSlidesInOverTheStage) {
  auto* stage = Engine::SceneObject::CreateUI("Stage");
  stage->transform()->SetParent(screen->transform(), false);
  auto* rect = static_cast<Engine::RectTransform*>(stage->transform());
  // Anchors at opposite corners with a zero size delta stretch the stage over the whole screen
  // object, whatever its size.
  rect->setAnchorMin({0, 0});
  rect->setAnchorMax({1, 1});
  rect->setSizeDelta({0, 0});
  stage->AddComponent<Engine::Image>()->setSprite(
      static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), "BundleObjects/Bg/rooftop_day")));
  auto* menu = Engine::SceneTemplate::Load(AdvTestMenu::TEMPLATE)->Instantiate(screen->transform())->GetComponent<AdvTestMenu>();
  ASSERT_NE(menu, nullptr);
  // No slide has been asked for yet: the tween made in Awake is disabled and must not pull the
  // menu to its closed pose.
  Frames(2);
  EXPECT_EQ(static_cast<Engine::RectTransform*>(menu->transform())->anchoredPosition(), (Engine::Vector2{0, 0}))
      << "it stands where its template puts it until it is slid";
  // The menu already stands at its open place, so it is closed first; only then does the later
  // Open show a real slide. 20 frames of 0.05 s give each slide one second.
  menu->Close();
  Frames(20, 0.05);
  EXPECT_EQ(static_cast<Engine::RectTransform*>(menu->transform())->anchoredPosition(), (Engine::Vector2{-600, 0}));
  int slides = 0;
  menu->SetOnSlide([&] { ++slides; });
  menu->SetState(State::ScenarioSelect);
  menu->SetLayerName("前面");
  menu->SetPlayMode("オート");
  menu->SearchField()->SetValue("00010102");
  menu->Open();
  Frames(20, 0.05);
  EXPECT_EQ(static_cast<Engine::RectTransform*>(menu->transform())->anchoredPosition(), (Engine::Vector2{0, 0}));
  // Drawn once the labels, search text and back button are set and the slide has ended, so the
  // picture does not catch a moving menu.
  EXPECT_TRUE(Matches(Name("adventure_tester_menu"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, AdvTestMenuPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
}  // namespace Tarsk::Scenes::AdventureTest
