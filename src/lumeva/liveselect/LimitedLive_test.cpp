/*
 * Checks the level selector and the cassette on scene objects built in code. The first test takes
 * a selector with four buttons through Setup, Begin, a click, OnSelect and End, reading the
 * selection from the buttons and the reports from a NotifySelect callback. The second loads three
 * sample master tables, hands a live to a cassette and compares the text of a number node below it
 * with the row in the level table.
 */
#include "lumeva/liveselect/LimitedLive.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/nodes/RecordNodes.h"

namespace {

using namespace Tarsk::Scenes::LimitedLive;
using Tarsk::LIVE_LEVEL;

class LimitedLiveTest : public Testing::EngineTest {
 protected:
  static Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name) {
    auto* o = Engine::SceneObject::CreateUI(name);
    o->transform()->SetParent(parent->transform(), false);
    return o;
  }
  // A selector over four level buttons, each with its selected and unselected looks.
  LimitedLiveLevelSelector* Selector() {
    auto* root = Engine::SceneObject::CreateUI("selector");
    std::vector<LimitedLiveLevelSelectorButton*> buttons;
    for (int i = 0; i < 4; ++i) {
      auto* o = Child(root, "button");
      // The selected look is made first and so is child 0 of the button; the test finds it by that
      // index.
      auto* on = Child(o, "on");
      auto* off = Child(o, "off");
      auto* button = o->AddComponent<Tarsk::ButtonEvent>();
      auto* animator = o->AddComponent<Engine::Animator>();
      auto controller = std::make_shared<Engine::AnimatorController>();
      controller->AddState(0, "Idle", 1.0f);
      // Both flags are declared under the names the button class exposes, because the test reads
      // them back from this animator by those names.
      controller->AddParameter(LimitedLiveLevelSelectorButton::IS_VISIBLE, Engine::AnimatorControllerParameterType::Bool);
      controller->AddParameter(LimitedLiveLevelSelectorButton::IS_SELECT, Engine::AnimatorControllerParameterType::Bool);
      animator->setController(controller);
      auto* levelButton = o->AddComponent<LimitedLiveLevelSelectorButton>();
      // Configure takes the unselected look before the selected one, the reverse of the order in
      // which they were made.
      levelButton->Configure(button, animator, off, on);
      buttons.push_back(levelButton);
    }
    hint = Child(root, "hint");
    // Off at first, so that finding it on after Begin shows that Begin turned it on.
    hint->SetActive(false);
    auto* selector = root->AddComponent<LimitedLiveLevelSelector>();
    selector->Configure(buttons, hint);
    return selector;
  }
  // Set by Selector(), and null until a test has called it.
  Engine::SceneObject* hint = nullptr;
};

TEST_F(LimitedLiveTest, TheLevelButtonsFollowTheChoiceAndReportEveryLevel) {
  LimitedLiveLevelSelector* selector = Selector();
  selector->Setup();
  std::vector<LIVE_LEVEL> reported;
  // Hooked up before Begin, so that a report sent by Begin would land in the list and fail the
  // empty check below.
  selector->NotifySelect = System::Action<LIVE_LEVEL>([&](LIVE_LEVEL level) { reported.push_back(level); });
  // Button 0 holds level 1 and button 3 level 4. HARD is level 2 and MASTER level 4, hence the
  // expected indexes 1 and 3 below.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(selector->Button(i)->Level(), static_cast<LIVE_LEVEL>(i + 1));
  selector->Begin(LIVE_LEVEL::HARD);
  EXPECT_TRUE(hint->activeSelf());
  for (int i = 0; i < 4; ++i) {
    auto* animator = selector->Button(i)->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool(LimitedLiveLevelSelectorButton::IS_VISIBLE));
    EXPECT_EQ(animator->GetBool(LimitedLiveLevelSelectorButton::IS_SELECT), i == 1);
    EXPECT_EQ(selector->Button(i)->IsSelected(), i == 1);
    EXPECT_EQ(selector->Button(i)->transform()->GetChild(0)->sceneObject()->activeSelf(), i == 1) << "the selected look";
  }
  EXPECT_TRUE(reported.empty()) << "beginning reports nothing";
  // A click on the MASTER button selects it alone and reports it.
  Frames(1);
  selector->Button(3)->Button()->SimulateClick();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], LIVE_LEVEL::MASTER);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(selector->Button(i)->IsSelected(), i == 3);
  // A level no button holds leaves all unselected and is still reported.
  selector->OnSelect(LIVE_LEVEL::NONE);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], LIVE_LEVEL::NONE);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(selector->Button(i)->IsSelected());
  selector->End();
  // End takes back what Begin turned on: the hint, and IS_VISIBLE, which is read here on the first
  // button.
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(selector->Button(0)->GetComponent<Engine::Animator>()->GetBool(LimitedLiveLevelSelectorButton::IS_VISIBLE));
}

TEST_F(LimitedLiveTest, TheCassetteShowsItsSongsLevelNumbersAtTheChosenLevel) {
  // All three tables are needed: the live row names the song, and the level row is looked up by
  // song id and level.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music_level")));
  const auto liveRow = Tarsk::LiveMstTable::Get(11);
  ASSERT_NE(liveRow, nullptr);
  auto live = std::make_shared<const Tarsk::LiveData>(liveRow);
  // The expected number is read from the table, so the test does not depend on the figure in the
  // sample row.
  const auto hard = Tarsk::MusicLevelMstTable::Get(live->MusicId(), LIVE_LEVEL::HARD);
  ASSERT_NE(hard, nullptr);
  auto* root = Engine::SceneObject::CreateUI("cassette");
  auto* number = Child(root, "level");
  number->AddComponent<Engine::Text>();
  number->AddComponent<Tarsk::DataNode::MusicLevelNumber>();
  auto* cassette = root->AddComponent<LimitedLiveCassette>();
  // The song is null here, so the number below has to come by way of the live.
  cassette->Setup(live, nullptr);
  EXPECT_EQ(cassette->Live(), live);
  cassette->SetLevel(LIVE_LEVEL::HARD);
  EXPECT_EQ(number->GetComponent<Engine::Text>()->text(), std::to_string(hard->LevelNumber()));
}

}  // namespace
