// The multi-reward dialog from its shipped template: the title and message of every variant,
// rows bound from rewards of several kinds, long lists, empty lists, the close callback, the
// owner's life, forced closes, the micro scene, and the expiring-presents row.
#include "tarsk/ui/reward/MultiRewardDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "UiPictures.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/reward/DueDateDialogScrollItem.h"
#include "tarsk/ui/reward/testing/RewardDialogTesting.h"

namespace {

using namespace Tarsk;
using Lumeva::MultiRewardDialog;
using Lumeva::MultiRewardDialogScrollItem;
using Settings = MultiRewardDialog::Settings;

// The tests vary only type, value and amount; the other two arguments stay fixed.
RewardData Reward(REWARD_TYPE type, std::uint32_t value, std::int32_t amount) {
  return RewardData(type, value, amount, 0, GIVE_TYPE::DIRECT);
}

// Tests that call Place have a registered dialog, so Open reaches it at once. Those that open
// without it go through the tag search or the micro scene.
class MultiRewardDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The shipped dialogs are laid out for the 1920 x 1080 screen the client's canvases scale to.
    Testing::FitScreen(canvas, {"1920x1080", 1920, 1080});
    // Storing the addresses in volatile variables keeps these two references in the program, so
    // the linker has to bring in the layout group and the mask.
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // against missing rows.
    ASSERT_TRUE(Testing::LoadRewardDialogRows());
    Testing::UseRewardDialogContent();
  }
  // The dialog placed on the screen by hand, as a screen that carries one would.
  MultiRewardDialog* Place() {
    // The copy itself is not returned but the registered instance, so a result other than null
    // also shows that the dialog woke and registered.
    Engine::SceneTemplate::Load("periphery/MultiRewardDialog")->Instantiate(canvas->transform());
    return MultiRewardDialog::Instance();
  }
  // Each open adds its own callback to the same counter. The callback captures the fixture, so it
  // may only run during the test.
  void OpenWith(std::vector<RewardData> rewards, Settings settings = Settings(), Engine::Component* owner = nullptr) {
    MultiRewardDialog::Open(owner, std::move(rewards), std::move(settings), System::Action<>([this] { ++closed; }));
  }
  // The path is relative to the row and must exist in the template, since the result of Find is
  // used unchecked.
  static std::string Text(Engine::Component* row, const char* path) {
    return row->transform()->Find(path)->sceneObject()->GetComponent<TextMeshUI>()->GetText();
  }
  // Looks at the object's own flag, not at that of its parents, so it tells what the row's Setup
  // chose even if the row is hidden.
  static bool Shown(Engine::Component* row, const char* path) {
    return row->transform()->Find(path)->sceneObject()->activeSelf();
  }
  // The index is that of the reward, not of a row object. A reward that no row shows at the
  // moment, or a row of another type, gives null.
  MultiRewardDialogScrollItem* Row(MultiRewardDialog* dialog, int index) {
    return dynamic_cast<MultiRewardDialogScrollItem*>(dialog->Scroll()->FetchItem(index));
  }
  // Counts over all opens of one test, so two opens closed together make 2.
  int closed = 0;
};

struct VariantCase {
  const char* name;
  MultiRewardDialog::Type type;
  const char* dialogId;
  const char* title;
  const char* message;
  // Makes the test framework print the case's name in messages instead of the struct's bytes.
  friend void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }
};

class MultiRewardVariantTest : public MultiRewardDialogTest, public ::testing::WithParamInterface<VariantCase> {};

// Every case also carries its own title and message. Seeing them on the dialog proves that no row
// was found; seeing other texts proves that a row took precedence.
TEST_P(MultiRewardVariantTest, TitleAndMessageComeFromTheRowOfTheVariantElseFromTheSettings) {
  const VariantCase& c = GetParam();
  auto* dialog = Place();
  ASSERT_NE(dialog, nullptr);
  Settings settings(c.type);
  settings.DialogId = c.dialogId;
  settings.TitleText = "自前のタイトル";
  settings.MessageText = "自前のメッセージ";
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 100)}, settings);
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText()->GetText(), c.title);
  EXPECT_EQ(dialog->MessageText()->GetText(), c.message);
}

// The value 7 matches no enumerator, so DialogIdOf takes its default branch and uses the settings'
// id, which names the view row. Custom falls back to the settings' own texts in two ways: an id
// without a row, and no id at all.
INSTANTIATE_TEST_SUITE_P(
    Variants, MultiRewardVariantTest,
    ::testing::Values(
        VariantCase{"Directly", MultiRewardDialog::Type::ReceiveDirectly, "", "報酬獲得", "以下の報酬を獲得しました。"},
        VariantCase{"PresentBox", MultiRewardDialog::Type::ReceivePresentBox, "", "報酬獲得",
                    "以下の報酬をプレゼントBOXに送りました。"},
        // The type's own row wins over a custom id.
        VariantCase{"View", MultiRewardDialog::Type::View, "MultiReward_EventDirectly", "報酬一覧",
                    "獲得できる報酬の一覧です。"},
        VariantCase{"EventDirectly", MultiRewardDialog::Type::Custom, "MultiReward_EventDirectly", "イベント報酬",
                    "イベント報酬を獲得しました。"},
        VariantCase{"EventPresentBox", MultiRewardDialog::Type::Custom, "MultiReward_EventPresentBox", "イベント報酬",
                    "イベント報酬をプレゼントBOXに送りました。"},
        VariantCase{"IntoPresentBox", MultiRewardDialog::Type::Custom, "MultiReward_IntoPresentBox", "プレゼントBOX",
                    "受け取りきれなかった報酬はプレゼントBOXに送られました。"},
        VariantCase{"CustomWithoutRow", MultiRewardDialog::Type::Custom, "NoSuchDialog", "自前のタイトル", "自前のメッセージ"},
        VariantCase{"CustomWithoutId", MultiRewardDialog::Type::Custom, "", "自前のタイトル", "自前のメッセージ"},
        VariantCase{"UnknownType", static_cast<MultiRewardDialog::Type>(7), "MultiReward_CommonView", "報酬一覧",
                    "獲得できる報酬の一覧です。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiRewardDialogTest, RowsShowEachRewardsIconNameAmountAndBonus) {
  auto* dialog = Place();
  Settings settings;
  settings.BonusDispList = {false, true};  // shorter than the list: the rest are no bonus
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 300), Reward(REWARD_TYPE::ITEM, 2, 5), Reward(REWARD_TYPE::CARD, 1001, 1),
            Reward(REWARD_TYPE::POINT, 1, 12000), Reward(REWARD_TYPE::TITLE, 1, 1)},
           settings);
  Frames(4);
  struct Expect {
    const char* name;
    const char* amount;
    const char* chara;
    bool bonus;
  };
  // The amounts pass through the text row's number format, so 12000 reads with a comma. The card
  // shows its eponym as the name and is the only one with a character name; the empty strings of
  // the others check that this field is cleared. The title reward shows no amount.
  const Expect expected[] = {{"ジュエル", "×300", "", false},
                             {"ライブチケット", "×5", "", true},
                             {"[First Step]", "×1", "Aoi Hoshino", false},
                             {"コイン", "×12,000", "", false},
                             {"新人プロデューサー", "", "", false}};
  for (int i = 0; i < 5; ++i) {
    auto* row = Row(dialog, i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(Text(row, "Node/Name"), expected[i].name) << i;
    EXPECT_EQ(Text(row, "Node/Amount"), expected[i].amount) << i;
    EXPECT_EQ(Text(row, "Node/CharacterName"), expected[i].chara) << i;
    EXPECT_EQ(Shown(row, "Bonus"), expected[i].bonus) << i;
    EXPECT_TRUE(Shown(row, "Icon/Body")) << i;  // the picture arrived
  }
}

TEST_F(MultiRewardDialogTest, ALongListRecyclesItsRowsAndRebindsThemWhileScrolling) {
  auto* dialog = Place();
  std::vector<RewardData> rewards;
  // Item ids run 1, 2, 3 and start over, and amounts count up from 1. The last entry, i = 11, is
  // item 1 + 11 % 3 = 3 with amount 12, which the end of the test looks for.
  for (int i = 0; i < 12; ++i) rewards.push_back(Reward(REWARD_TYPE::ITEM, 1 + i % 3, i + 1));
  OpenWith(rewards);
  Frames(4);
  EXPECT_EQ(dialog->Scroll()->DataCount(), 12);
  // Fewer row objects than rewards means the rows are reused; without this the test would not
  // exercise rebinding.
  EXPECT_LT(dialog->Scroll()->ItemCount(), 12);
  dialog->Scroll()->ScrollItemToTail(11);
  Frames(2);
  auto* last = Row(dialog, 11);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(Text(last, "Node/Name"), "スキップチケット");
  EXPECT_EQ(Text(last, "Node/Amount"), "×12");
}

TEST_F(MultiRewardDialogTest, AnEmptyListOpensEmptyAndClosesWithOneCallback) {
  auto* dialog = Place();
  OpenWith({});
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  // Create still runs, with a count of 0: no row is made, and the scroll's view object is switched
  // off.
  EXPECT_EQ(dialog->Scroll()->ItemCount(), 0);
  EXPECT_FALSE(dialog->Scroll()->transform()->Find("View")->sceneObject()->activeSelf());
  dialog->Close();
  Frames(2);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 1);
}

TEST_F(MultiRewardDialogTest, ClosingHidesTheEffectsClearsTheListAndCallsBackOnce) {
  auto* dialog = Place();
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10), Reward(REWARD_TYPE::ITEM, 1, 1)});
  Frames(4);
  EXPECT_TRUE(dialog->FxRoot()->activeSelf());
  EXPECT_EQ(dialog->Scroll()->ItemCount(), 2);
  // Closes through the button a player would press instead of calling Close directly.
  dialog->EscapeButton()->SimulateClick();
  Frames(2);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_FALSE(dialog->FxRoot()->activeSelf());
  EXPECT_EQ(dialog->Scroll()->ItemCount(), 0);
  EXPECT_EQ(closed, 1);
  // Time for a stray second callback to arrive; the count must still be 1.
  Frames(5);
  EXPECT_EQ(closed, 1);

  // Reused: opened again, without effects.
  Settings quiet;
  quiet.UseRewardEffectEnable = false;
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 20)}, quiet);
  Frames(4);
  // The same object serves again. The new amount shows that the rows were bound afresh after the
  // list had been cleared by the close.
  EXPECT_EQ(MultiRewardDialog::Instance(), dialog);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_FALSE(dialog->FxRoot()->activeSelf());
  EXPECT_EQ(Text(Row(dialog, 0), "Node/Amount"), "×20");
}

TEST_F(MultiRewardDialogTest, RewardRowsOfAMasterTableAreShownAsRewards) {
  // Two rewards of one shop entry. The second line is item 3 with amount 2, which is what row 1
  // must show.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ShopRewardMstTable>(
      "id,number,type,value,amount,master_release_label_id\n10,1,ITEM,1,5,1\n10,2,ITEM,3,2,1\n"));
  auto* dialog = Place();
  // Takes the template overload, which turns each master row into reward data before the common
  // path. Both the owner and the callback are null here, so the dialog has to open and show
  // without either.
  MultiRewardDialog::Open(nullptr, ShopRewardMstTable::Items(), Settings(MultiRewardDialog::Type::View), nullptr);
  Frames(4);
  EXPECT_EQ(dialog->Scroll()->DataCount(), 2);
  EXPECT_EQ(Text(Row(dialog, 1), "Node/Name"), "スキップチケット");
  EXPECT_EQ(Text(Row(dialog, 1), "Node/Amount"), "×2");
}

TEST_F(MultiRewardDialogTest, TheOwnersEndClosesTheDialogRightAfterItOpenedWithoutCallingBack) {
  auto* dialog = Place();
  // Any component will do as an owner; only its end matters.
  auto* owner = Engine::SceneObject::Create("Owner")->AddComponent<Engine::Image>();
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)}, Settings(), owner);
  Engine::Object::Destroy(owner->sceneObject());  // while the dialog is still opening
  // The owner's end comes too early to close at once, so the close is armed for the moment the
  // dialog has opened. The frames cover the opening and that close.
  Frames(6);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  // The close callback was dropped when the owner's end cleared the events.
  EXPECT_EQ(closed, 0);
  // A later open without an owner stays open: no close is left armed.
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)});
  // The open above passed no owner, which also released the earlier watch.
  Frames(6);
  EXPECT_TRUE(dialog->IsOpened());
}

TEST_F(MultiRewardDialogTest, ForceCloseClosesAnOpenOrOpeningDialogAndLeavesAClosedOneClosed) {
  auto* dialog = Place();
  MultiRewardDialog::ForceCloseDialog();  // closed: stays closed and hidden
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)});
  Frames(4);
  EXPECT_TRUE(dialog->IsOpened());  // no close left armed by the earlier call
  MultiRewardDialog::ForceCloseDialog();
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 0);  // a forced close drops the callback
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)});
  MultiRewardDialog::ForceCloseDialog();  // still opening
  // The call above only arms a close, so these frames have to cover the rest of the opening and
  // then the closing.
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
}

TEST_F(MultiRewardDialogTest, ASecondOpenWhileShownKeepsItShownWithTheNewRewardsAndCallsBothBack) {
  auto* dialog = Place();
  // A counter of its own, so that the two callbacks can be told apart: a sum of 2 could also come
  // from one of them running twice.
  int first = 0;
  MultiRewardDialog::Open(nullptr, {Reward(REWARD_TYPE::GEM, 0, 10)}, Settings(), System::Action<>([&first] { ++first; }));
  Frames(4);
  // The dialog is in use at this point, so the first caller's callback is taken over and chained
  // before the new one, while title and list are replaced.
  OpenWith({Reward(REWARD_TYPE::ITEM, 1, 3), Reward(REWARD_TYPE::ITEM, 2, 4)}, Settings(MultiRewardDialog::Type::View));
  Frames(4);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(dialog->sceneObject()->activeInHierarchy());
  EXPECT_EQ(dialog->TitleText()->GetText(), "報酬一覧");
  EXPECT_EQ(dialog->Scroll()->DataCount(), 2);
  dialog->Close();
  Frames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(MultiRewardDialogTest, ADialogThatNeverWokeIsFoundUnderTheTaggedObject) {
  auto* tagged = Engine::SceneObject::CreateUI("Rewards");
  tagged->transform()->SetParent(canvas->transform(), false);
  tagged->setTag(MultiRewardDialog::kTag);
  auto* hidden = Engine::SceneObject::CreateUI("Hidden");
  hidden->transform()->SetParent(tagged->transform(), false);
  // Has to happen before the template is instantiated below: under an active parent the copy would
  // wake and register itself, and the tag search would not be reached. The tagged parent stays
  // active, because the search looks for active objects.
  hidden->SetActive(false);
  auto* dialog = Engine::SceneTemplate::Load("periphery/MultiRewardDialog")
                     ->Instantiate(hidden->transform())
                     ->GetComponent<MultiRewardDialog>();
  ASSERT_EQ(MultiRewardDialog::Instance(), nullptr);  // not awake: not registered
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)});
  EXPECT_EQ(MultiRewardDialog::Instance(), dialog);
}

// These tests place no dialog, so opening has to load the micro scene, which needs the scene
// controller. Registering the scenes is left to each test, so that one can let the load fail.
class MultiRewardSceneTest : public MultiRewardDialogTest {
 protected:
  void SetUp() override {
    MultiRewardDialogTest::SetUp();
    SceneController::Init();
  }
};

TEST_F(MultiRewardSceneTest, TwoOpensBeforeTheMicroSceneHasLoadedEndWithOneInstance) {
  SceneRegistry::RegisterScenes(LUMEVA_SCENE_TEMPLATES);
  ASSERT_EQ(MultiRewardDialog::Instance(), nullptr);
  // Neither call finds a dialog, so both start a load. The first copy registers and opens; the
  // second gives way, and its continuation finds the first dialog in use.
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)});
  OpenWith({Reward(REWARD_TYPE::ITEM, 1, 2)});
  Frames(8);
  auto* dialog = MultiRewardDialog::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(DialogBase::ActiveInstanceCount(), 1);  // the second copy gave way
  // The later open replaced the first one's rewards, so the first row shows item 1 with amount 2.
  EXPECT_EQ(Text(Row(dialog, 0), "Node/Amount"), "×2");
  dialog->Close();
  Frames(2);
  // Both callers hear of the single close, because their callbacks were chained.
  EXPECT_EQ(closed, 2);
}

TEST_F(MultiRewardSceneTest, ADialogThatCannotBeLoadedStillCallsBackOnce) {
  // No scene registered: the micro scene does not load.
  OpenWith({Reward(REWARD_TYPE::GEM, 0, 10)});
  Frames(6);
  EXPECT_EQ(MultiRewardDialog::Instance(), nullptr);
  // This call comes from the branch for a missing dialog in Open, not from a close.
  EXPECT_EQ(closed, 1);
}

TEST_F(MultiRewardDialogTest, TheExpiringPresentRowShowsTitleAmountAndExpiryAndCallsBackOnce) {
  auto* row = Engine::SceneTemplate::Load("periphery/DueDateDialogScrollItem")
                  ->Instantiate(canvas->transform())
                  ->GetComponent<Scenes::MainUIScene::DueDateDialogScrollItem>();
  ASSERT_NE(row, nullptr);
  ProtocolData::Gift gift;
  // The gift carries its type as a plain integer, hence the cast.
  gift.reward_type = static_cast<std::int32_t>(REWARD_TYPE::ITEM);
  gift.value = 2;
  gift.amount = 1500;
  gift.expire_date_time = 1767225600;
  const PresentBoxData present(gift);
  int done = 0;
  row->Setup(present, System::Action<>([&done] { ++done; }));
  Frames(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Text(row, "Node/Name"), "ライブチケット");
  // 1500 goes through the row's own text format, which groups the thousands and adds the counter
  // word.
  EXPECT_EQ(Text(row, "Node/Num"), "1,500個");
  // The expected text is made with the same local conversion, so the test does not depend on the
  // machine's time zone.
  EXPECT_EQ(Text(row, "Node/DueDate"), Fenlow::GameTime::CreateLocal(1767225600).ToPattern(Fenlow::DateTimePattern::YMD_HM));
}

}  // namespace
