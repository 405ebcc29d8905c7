/*
 * Drives the scene, its rows and its catalog on objects built by hand, with an icon that records
 * its loads in place of a real one. The fixture owns the cards and MakeScene wires the parts
 * together. A test then sets the scene data, forward or backward, before Setup, because that is
 * where the scene reads it. The sorted cards and the total can be checked straight away, while
 * checks on the list's rows first run some frames. The catalog's layout formula is tested without
 * the fixture.
 */
#include "tarsk/ui/classmate/ClassmateScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Mask.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

// An icon that records what it was asked to show and keeps its long-press action.
class RecordingIcon final : public Engine::Behaviour, public ICardIconView {
 public:
  // Each load adds an entry, so the size of loads tells a reload from a skipped one.
  void Load(const CardData& card, System::Action<> onComplete) override {
    loads.push_back(card.CardId());
    onComplete.Call();
  }
  // Keeps only the long press. A null action replaces the stored one, which lets a test see that a
  // row has cleared it.
  void SetButtonAction(System::Action<>, System::Action<> onLongPress) override { longPress = std::move(onLongPress); }
  std::vector<std::uint32_t> loads;
  System::Action<> longPress;
};

ProtocolData::Card Record(std::uint32_t cardId, std::int32_t exp, std::uint64_t id) {
  ProtocolData::Card card;
  card.id = id;
  card.master_card_id = cardId;
  card.exp = exp;
  return card;
}

class ClassmateTest : public Testing::ControlsTest {
 protected:
  // The tables are loaded before the cards are made, as the class status is worked out from them.
  // The first two cards come in as 10 then 12, so the list is not already in sorted order.
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    // Class statuses (HP / 10): 10, 12, 0, 5.
    for (auto [id, exp] : {std::pair{1u, 0}, {1u, 100}, {3u, 300}, {1u, 999}})
      cards.push_back(std::make_unique<CardData>(Record(id, exp, cards.size() + 1)));
  }
  // Borrowed pointers in creation order, valid as long as the fixture's cards vector is.
  std::vector<const CardData*> Pointers() const {
    std::vector<const CardData*> out;
    for (const auto& c : cards) out.push_back(c.get());
    return out;
  }
  // Builds the scene without a tween and its row without a button, so the tests using it also run
  // the paths where those optional parts are absent.
  ClassmateScene* MakeScene() {
    auto* root = Place("Classmate", canvas->transform(), {0, 0, 800, 600});
    auto* scene = root->AddComponent<ClassmateScene>();
    total = Label("Total", root->transform());
    // The list: a vertical 400 x 400 view, rows 100 long, each with a recording icon.
    const auto parts = MakeVerticalList(root->transform(), 400, 100);
    auto* listObject = parts.listObject;
    list = listObject->AddComponent<ClassmateCardList>();
    auto* itemObject = parts.itemObject;
    auto* item = itemObject->AddComponent<ClassmateCardItem>();
    item->Bind(itemObject->AddComponent<RecordingIcon>(), Label("Status", itemObject->transform()));
    list->Configure(parts.scroll, parts.content, item, 100);
    // Switched on only after Configure, so the list starts with its scroll, content and row
    // template set.
    listObject->SetActive(true);
    // The catalog with its icon template.
    auto* catalogObject = Place("Catalog", root->transform(), {0, 0, 800, 600});
    catalog = catalogObject->AddComponent<ClassmateCatalogWindow>();
    auto* iconPrefab = Place("CatalogIcon", root->transform(), {0, 0, 150, 150});
    iconPrefab->AddComponent<RecordingIcon>();
    // The template itself must not show; Setup switches on each copy it makes.
    iconPrefab->SetActive(false);
    catalog->SetIconPrefab(iconPrefab);
    open = MakeImage("Open", root->transform(), {0, 500, 100, 50})->sceneObject()->AddComponent<ButtonEvent>();
    close = MakeImage("Close", root->transform(), {100, 500, 100, 50})->sceneObject()->AddComponent<ButtonEvent>();
    scene->Bind(list, catalog, open, close, nullptr, total);
    return scene;
  }
  static TextMeshUI* Label(const char* name, Engine::Transform* parent) {
    auto* o = Place(name, parent, {0, 0, 100, 40});
    o->AddComponent<Engine::Text>();
    return o->AddComponent<TextMeshUI>();
  }
  std::vector<std::uint32_t> ListedStatuses(ClassmateScene* scene) {
    std::vector<std::uint32_t> out;
    for (const auto* c : scene->Cards()) out.push_back(static_cast<std::uint32_t>(c->ClassStatus()));
    return out;
  }

  std::vector<std::unique_ptr<CardData>> cards;
  ClassmateCardList* list = nullptr;
  ClassmateCatalogWindow* catalog = nullptr;
  ButtonEvent* open = nullptr;
  ButtonEvent* close = nullptr;
  TextMeshUI* total = nullptr;
};

// The input claims a total of 999, while the cards give 12 + 10 + 5 + 0 = 27, so the two sources
// cannot be confused.
TEST_F(ClassmateTest, ForwardEntryListsTheInputCardsByClassStatusWithTheirTotal) {
  ClassmateScene* scene = MakeScene();
  scene->SetSceneDataForward(1, SceneType::HomeScene, ClassmateScene::CreateMyInput(Pointers(), 999));
  int done = 0;
  scene->Setup(true, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ListedStatuses(scene), (std::vector<std::uint32_t>{12, 10, 5, 0}));
  EXPECT_EQ(scene->TotalParam(), 27) << "the total is the cards' sum, not the input's";
  EXPECT_EQ(total->GetText(), "27");
  // The list needs frames to lay out its rows before their texts can be read.
  Frames(2);
  std::vector<std::string> statuses;
  list->ForEachScrollItem([&](ClassmateCardItem* item) {
    // Inactive rows are skipped, so only those on show are compared with the cards.
    if (item->sceneObject()->activeInHierarchy()) statuses.push_back(item->StatusText()->GetText());
  });
  EXPECT_EQ(statuses, (std::vector<std::string>{"12", "10", "5", "0"}));
}

// The input holds four cards and the save two, so a list of two proves that the save was used. The
// save's total of 0 is likewise replaced by 12 + 10 = 22. Setup is also given a null completion
// here.
TEST_F(ClassmateTest, BackwardEntryTakesItsOwnSaveAndIgnoresAForeignInput) {
  ClassmateScene* scene = MakeScene();
  auto saved = Pointers();
  saved.resize(2);
  ClassmateScene::MySave save{saved, 0};
  scene->SetSceneDataBackward(1, SceneType::SizeOf, ClassmateScene::CreateMyInput(Pointers(), 0), save, SceneType::HomeScene, {});
  scene->Setup(false, nullptr);
  EXPECT_EQ(ListedStatuses(scene), (std::vector<std::uint32_t>{12, 10}));
  EXPECT_EQ(scene->TotalParam(), 22);
  const auto again = std::any_cast<ClassmateScene::MySave>(scene->CreateSceneSaveData());
  EXPECT_EQ(again.ClassmateCardDataList, scene->Cards());

  // The same scene is entered forward with a string as its input. The cards left from the backward
  // entry must go too, not just the new ones fail to arrive.
  scene->SetSceneDataForward(1, SceneType::HomeScene, std::string("not an input"));
  scene->Setup(true, nullptr);
  EXPECT_TRUE(scene->Cards().empty());
  EXPECT_EQ(scene->TotalParam(), 0);
}

// The scene's push request is replaced by a recorder, so the test sees the target scene and its
// input without opening anything.
TEST_F(ClassmateTest, LongPressOnACardAsksForTheCardDetailAdditively) {
  ClassmateScene* scene = MakeScene();
  std::vector<SceneType> pushed;
  const CardData* detail = nullptr;
  scene->RequestPushSceneAdditive = [&](SceneType type, std::any input) {
    pushed.push_back(type);
    // any_cast needs the exact type, so the scene has to pass a const CardData pointer, not a copy
    // of the card or a pointer to non-const.
    if (auto* card = std::any_cast<const CardData*>(&input)) detail = *card;
  };
  scene->SetSceneDataForward(1, SceneType::HomeScene, ClassmateScene::CreateMyInput(Pointers(), 0));
  scene->Setup(true, nullptr);
  Frames(2);
  RecordingIcon* first = nullptr;
  list->ForEachScrollItem([&](ClassmateCardItem* item) {
    // The row is picked by its index, since the order in which rows are visited need not be the
    // order of the list.
    if (first == nullptr && item->Index() == 0) first = dynamic_cast<RecordingIcon*>(item->Icon());
  });
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->loads.size(), 1u);
  first->longPress.Call();
  EXPECT_EQ(pushed, (std::vector<SceneType>{SceneType::CardDetailScene}));
  EXPECT_EQ(detail, scene->Cards()[0]) << "the detail gets the pressed card";
}

// Follows the number of loads per place through opening, an equal list, a changed order and a
// shorter list. Each count includes the first load made when the window opened.
TEST_F(ClassmateTest, CatalogOpensWithItsButtonsAndReloadsOnlyChangedIcons) {
  ClassmateScene* scene = MakeScene();
  scene->SetSceneDataForward(1, SceneType::HomeScene, ClassmateScene::CreateMyInput(Pointers(), 0));
  scene->Setup(true, nullptr);
  EXPECT_FALSE(catalog->sceneObject()->activeSelf());
  open->SimulateClick();
  EXPECT_TRUE(catalog->sceneObject()->activeSelf());
  ASSERT_EQ(catalog->ShownCount(), 4);
  auto loadsOf = [&](int i) { return catalog->Icons()[static_cast<std::size_t>(i)]->GetComponent<RecordingIcon>()->loads; };
  EXPECT_EQ(loadsOf(0).size(), 1u);
  // The same cards again reload nothing; a changed order reloads the changed places only.
  catalog->Setup(scene->Cards());
  EXPECT_EQ(loadsOf(0).size(), 1u);
  auto swapped = scene->Cards();
  // Places 0 and 1 would not do for this: they hold two different cards with the same card id, and
  // the window compares ids, so swapping them would reload nothing.
  std::swap(swapped[2], swapped[3]);  // card 1 and card 3: both places change
  catalog->Setup(swapped);
  EXPECT_EQ(loadsOf(0).size(), 1u);
  EXPECT_EQ(loadsOf(2).size(), 2u);
  EXPECT_EQ(loadsOf(3).size(), 2u);
  // With one card left the other icons are hidden, not destroyed, so place 1 can still be asked
  // for its state.
  catalog->Setup({swapped[0]});
  EXPECT_EQ(catalog->ShownCount(), 1);
  EXPECT_FALSE(catalog->Icons()[1]->activeSelf());
  close->SimulateClick();
  EXPECT_FALSE(catalog->sceneObject()->activeSelf());
}

// Checks the first and last places of rows where the formula could slip. Index 16 is column 8 of
// row 1: (8 - 3.5) * 175 - 88 = 699.5.
TEST(ClassmateCatalogLayout, FiveRowsOfEightAndNineAlternately) {
  struct Case {
    int index;
    float x, y;
  } cases[] = {
      {0, -612.5f, 350},  {7, 612.5f, 350},          // first row: 8 icons, centred
      {8, -700.5f, 175},  {16, 699.5f, 175},         // second row: 9, shifted left by 88
      {17, -612.5f, 0},   {25, -700.5f, -175},       // third row, fourth row
      {34, -612.5f, -350}, {41, 612.5f, -350},       // fifth row ends the 42
  };
  for (const Case& c : cases) {
    const auto p = ClassmateCatalogWindow::IconPosition(c.index);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.index;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.index;
  }
  int total = 0;
  // The row lengths 8 + 9 + 8 + 9 + 8 must add up to kMaxIcons, so a change to one without the
  // other fails here.
  for (int r = 0; r < ClassmateCatalogWindow::kRows; ++r) total += ClassmateCatalogWindow::RowLength(r);
  EXPECT_EQ(total, ClassmateCatalogWindow::kMaxIcons);
}

TEST_F(ClassmateTest, TheTotalIsLabelledAndARowWithoutACardShowsZeroAndTakesNoTap) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nDeckEdit_ClassmateTotalParam,クラスメイト合計,Classmates' total,1\n"));
  ClassmateScene* scene = MakeScene();
  auto* layoutObject = Place("TotalLayout", scene->transform(), {0, 0, 300, 40});
  auto* layout = layoutObject->AddComponent<Scenes::Classmate::ClassmateTextLayout>();
  auto* word = Label("Word", layoutObject->transform());
  auto* number = Label("Number", layoutObject->transform());
  layout->Bind(word, number);
  // Attached before Setup, because the scene passes the total to the layout while it loads.
  scene->BindTextLayout(layout);
  scene->SetSceneDataForward(1, SceneType::HomeScene, ClassmateScene::CreateMyInput(Pointers(), 0));
  scene->Setup(true, nullptr);
  EXPECT_EQ(word->GetText(), TextMstTable::GetText("DeckEdit_ClassmateTotalParam"));
  EXPECT_EQ(number->GetText(), "27");

  // A row bound past the list's end: 0, no icon load, its button off.
  auto* rowObject = Place("Row", scene->transform(), {0, 0, 100, 100});
  auto* row = rowObject->AddComponent<ClassmateCardItem>();
  auto* icon = rowObject->AddComponent<RecordingIcon>();
  auto* button = MakeImage("RowButton", rowObject->transform(), {0, 0, 100, 100})->sceneObject()->AddComponent<ButtonEvent>();
  row->Bind(icon, Label("RowStatus", rowObject->transform()), button);
  // The row first gets a real card, so the null call below has a status, an icon and an action to
  // undo.
  row->Setup(cards[1].get(), cards[1]->ClassStatus());
  EXPECT_EQ(row->StatusText()->GetText(), "12");
  EXPECT_EQ(icon->loads.size(), 1u);
  // The 7 must be ignored: without a card the row shows 0 whatever status is passed.
  row->Setup(nullptr, 7);
  EXPECT_EQ(row->StatusText()->GetText(), "0");
  EXPECT_EQ(icon->loads.size(), 1u);
  EXPECT_FALSE(icon->longPress) << "no card, no detail to open";
  EXPECT_FALSE(button->enabled());
  // A reused row has to take taps again once it gets a card.
  row->Setup(cards[0].get(), cards[0]->ClassStatus());
  EXPECT_TRUE(button->enabled());
}

// Fifty pointers to one card are enough, as only the count matters. The limit holds for the icons
// created as well as for those shown.
TEST_F(ClassmateTest, CatalogShowsAtMostFortyTwo) {
  MakeScene();
  std::vector<const CardData*> many(50, cards[0].get());
  catalog->Setup(many);
  EXPECT_EQ(catalog->ShownCount(), 42);
  EXPECT_EQ(catalog->Icons().size(), 42u);
}

}  // namespace
