// The fixed-section rate blocks over the sample premium ten-draw's ensured slot (SR 80 %, UR
// 20 % with half of it on the one pickup card): the member block per rarity, the rarity-rate
// block, and the foldable member list with its off-screen check.
#include "lumeva/gacha/GachaDetailBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "engine/Screen.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"

namespace {

using Lumeva::Scenes::Gacha::CreateRarityRatioTable;
using Lumeva::Scenes::Gacha::FormatMemberRate;
using Lumeva::Scenes::Gacha::GachaDetailItemOffsetScreenCheck;
using Lumeva::Scenes::Gacha::GachaDetailMemberItem;
using Lumeva::Scenes::Gacha::GachaDetailMemberList;
using Lumeva::Scenes::Gacha::GachaDetailRareRate;
using Lumeva::Scenes::Gacha::GachaDetailRateListBase;
using Lumeva::Scenes::Gacha::RarityRatioTable;
using Lumeva::Scenes::Gacha::RarityRows;
using Tarsk::RARITY;

// Loads the shipped tables and keeps the ensured slot's photo items and its two rarity rows for
// both tests. The components under test are built from JSON templates, so the binding of their
// fields by name is exercised as well.
class GachaDetailBlocksTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to come before a template is instantiated: the off-screen check reads the screen size
    // once, in its Awake.
    Engine::Screen::SetResolution(1920, 1080);
    ::Testing::Gacha::LoadShippedTables();
    for (const auto& offer : Tarsk::MngGachaData::List())
      if (offer->MasterLotteryId() == 1) set = offer->CurrentSet();
    // A fatal failure in SetUp keeps the test body from running, so the tests use the set's data
    // without further checks.
    ASSERT_NE(set, nullptr);
    items = set->GetPhotoDataList(2);
    // The list can be null, and it may hold rows that are not ensured; those are left out, which
    // leaves one UR and one SR row.
    if (const auto* all = set->GetRarityList(2))
      for (const auto& row : *all)
        if (row && row->IsEnsure()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
  }
  // Instantiates a template without a parent and returns the component of its root object. The
  // result is null if nothing was made or the root lacks a T, so callers assert on it first.
  template <class T>
  static T* FromJson(const std::string& json) {
    auto* root = Engine::SceneTemplate::Parse(json, "blocks")->Instantiate(nullptr);
    return root ? root->GetComponent<T>() : nullptr;
  }
  // A member cell with its three texts.
  static std::string Cell(const std::string& path, bool active = false) {
    // References are written as paths from the template's root, so the caller passes the cell's
    // full path: UR/Cell leads to UR/Cell/Photo. The cell is inactive unless asked otherwise,
    // which means a clone of it shows up only if the code under test activates it.
    return R"({"name": "Cell", "rect": {}, )" + std::string(active ? "" : R"("active": false, )") +
           R"("components": [{"type": "Lumeva.Scenes.Gacha.GachaDetailMemberItem", "m_photoName": ")" + path +
           R"(/Photo", "m_charaName": ")" + path + R"(/Chara", "m_rate": ")" + path + R"(/Rate", "m_infoButton": ")" + path +
           R"(/Info"}], "children": [
        {"name": "Info", "rect": {}, "components": [{"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]},
        {"name": "Photo", "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
        {"name": "Chara", "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
        {"name": "Rate", "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]})";
  }
  // The object's name doubles as the reference by which a text field finds it.
  static std::string Text(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]})";
  }
  static std::string RateOf(const GachaDetailMemberItem* cell) { return cell->RateText()->GetText(); }

  Tarsk::IGachaSetData* set = nullptr;
  Tarsk::GachaPhotoList items;
  RarityRows rows;
};

// A block per rarity shows the members of its rows with the pickup or the other rate; a rarity
// without rows is hidden. The rarity-rate block writes each rarity's share in its two texts'
// patterns and hides a rarity without rows.
TEST_F(GachaDetailBlocksTest, TheMemberAndRarityRateBlocksShowTheRowsOfTheirRarity) {
  std::string blocks = R"({"name": "Members", "rect": {}, "components": [{"type": "Lumeva.Scenes.Gacha.GachaDetailMemberList",
      "m_TitleText": "Title", "m_MemberDataList": [)";
  // This order fixes the indices used below: block 0 is UR, 1 is SR and 2 is R. R has no row in
  // the slot and stands for the hidden case.
  const char* rarities[] = {"UR", "SR", "R"};
  // The block's object is also the root for its cells, so the clones become siblings of the
  // template cell.
  for (int i = 0; i < 3; ++i)
    blocks += std::string(i ? ", " : "") + R"({"m_Obj": ")" + rarities[i] + R"(", "m_Rarity": ")" + rarities[i] +
              R"(", "m_MemberItemRoot": ")" + rarities[i] + R"(", "m_MemberItemPrefab": ")" + rarities[i] + R"(/Cell"})";
  blocks += R"(]}], "children": [)" + Text("Title");
  for (const char* r : rarities) blocks += R"(, {"name": ")" + std::string(r) + R"(", "rect": {}, "children": [)" + Cell(r + std::string("/Cell")) + "]}";
  blocks += "]}";
  auto* members = FromJson<GachaDetailMemberList>(blocks);
  ASSERT_NE(members, nullptr);
  const RarityRatioTable ratio = CreateRarityRatioTable(rows);
  members->SetTitleText("rates");
  // Passes the rows of both rarities at once; each block has to pick out its own.
  members->SetMember(items, rows, ratio);
  Frames(1);
  auto& list = members->MemberDataList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[2].m_Obj->activeSelf()) << "no R row in the ensured slot";
  ASSERT_TRUE(list[0].m_Obj->activeSelf());
  // Counts the clones alone; the template cell is not part of the list.
  ASSERT_EQ(list[0].m_MemberItemList.size(), 5u);
  EXPECT_FALSE(list[0].m_MemberItemPrefab->sceneObject()->activeSelf()) << "the template stays hidden";
  // The pickup card first; 10 % on it, 2.5 % on each of the four others.
  const auto* first = list[0].m_MemberItemList[0].Get();
  // Card 1012 is the slot's one pickup card. Finding it in cell 0 shows that pickup is sorted
  // ahead of the card id.
  const auto card = Tarsk::CardMstTable::Get(1012);
  EXPECT_EQ(first->PhotoName()->GetText(), "[" + card->Name() + "]");
  // The expected text goes through the same formatter and text entry as the cell, so the check is
  // on the rate and does not depend on the number of digits.
  EXPECT_EQ(RateOf(first), Tarsk::TextMstTable::GetText("Common_Percent", FormatMemberRate(10.0f)));
  for (std::size_t i = 1; i < 5; ++i)
    EXPECT_EQ(RateOf(list[0].m_MemberItemList[i].Get()), Tarsk::TextMstTable::GetText("Common_Percent", FormatMemberRate(2.5f))) << i;
  EXPECT_FALSE(list[0].m_MemberItemList[0]->InfoButton()->sceneObject()->activeSelf()) << "no info action";
  ASSERT_TRUE(list[1].m_Obj->activeSelf());
  EXPECT_FALSE(list[1].m_MemberItemList.empty());
  // Fewer members later: the cells beyond them are hidden, none made.
  members->SetMember(Tarsk::GachaPhotoList(items.begin(), items.begin() + 1), rows, ratio);
  // activeSelf reads a cell's own flag, so the count does not depend on whether the block around
  // it is active.
  std::size_t shown = 0;
  for (const auto& cell : list[0].m_MemberItemList) shown += cell->sceneObject()->activeSelf() ? 1 : 0;
  // The cells made for the longer list are kept for reuse; one member must neither remove nor add
  // any.
  EXPECT_EQ(list[0].m_MemberItemList.size(), 5u);
  EXPECT_LE(shown, 1u);

  // Each item's object and rate text are the same scene object here, so hiding an item hides its
  // text with it.
  auto* rates = FromJson<GachaDetailRareRate>(R"({"name": "Rates", "rect": {}, "components": [
      {"type": "Lumeva.Scenes.Gacha.GachaDetailRareRate", "m_TitleText": "Title", "m_RateList": [
        {"m_Rarity": "UR", "m_Obj": "UR", "m_RateText": "UR"}, {"m_Rarity": "SR", "m_Obj": "SR", "m_RateText": "SR"},
        {"m_Rarity": "R", "m_Obj": "R", "m_RateText": "R"}]}], "children": [)" + Text("Title") + ", " + Text("UR") + ", " +
                                                       Text("SR") + ", " + Text("R") + "]}");
  ASSERT_NE(rates, nullptr);
  GachaDetailRareRate::RowsByRarity byRarity;
  for (const auto& row : rows) {
    // The key must exist before Find is dereferenced on the next line. R never gets a key, and
    // that is what hides its item.
    if (!byRarity.ContainsKey(row->Rarity())) byRarity.Add(row->Rarity(), {});
    byRarity.Find(row->Rarity())->push_back(row);
  }
  rates->SetRareRate(byRarity, ratio);
  const auto& rateItems = rates->RateList();
  // Literal texts on purpose: they cover both patterns together, the two decimals of the inner one
  // and the percent sign of the outer one.
  EXPECT_EQ(rateItems[0].m_RateText->GetText(), "20.00%");
  EXPECT_EQ(rateItems[1].m_RateText->GetText(), "80.00%");
  EXPECT_TRUE(rateItems[0].m_Obj->activeSelf());
  EXPECT_FALSE(rateItems[2].m_Obj->activeSelf());
}

// The foldable list: closed after Initialized, opened and closed by its button; stars by the
// rarity; a cell per member and one more (two without rows); its cells' texts switch off while
// the list is off screen, which its own off-screen check reports (nothing while it stays on).
TEST_F(GachaDetailBlocksTest, TheFoldableListTakesItsCellsAndMutesThemOffScreen) {
  // The start states are chosen to make changes visible: Main begins inactive and Support active,
  // the reverse of what rows with members produce. The line is 10 wide and the list 240 high, so
  // the line's new width can come only from the list's height.
  auto* fold = FromJson<GachaDetailRateListBase>(R"({"name": "Fold", "rect": {"sizeDelta": [400, 300]}, "components": [
      {"type": "Lumeva.Scenes.Gacha.GachaDetailRateListBase", "m_listItemPrefab": "List/Cell", "m_listItemParent": "List",
       "m_rarityStarList": ["Star0", "Star1", "Star2"], "m_lineTransformList": ["Line"], "m_OpenCloseButton": "Button",
       "m_OpenCloseButtonImage": "Button", "m_ListRoot": "List", "m_MainCard": "Main", "m_SupportCard": "Support"}],
      "children": [{"name": "Star0", "rect": {}}, {"name": "Star1", "rect": {}}, {"name": "Star2", "rect": {}},
        {"name": "Line", "rect": {"sizeDelta": [10, 4]}}, {"name": "Main", "rect": {}, "active": false}, {"name": "Support", "rect": {}},
        {"name": "Button", "rect": {"sizeDelta": [80, 40]}, "components": [{"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]},
        {"name": "List", "rect": {"sizeDelta": [400, 240]}, "children": [)" + Cell("List/Cell") + "]}]}");
  ASSERT_NE(fold, nullptr);
  // Near 300, 300 the 400 by 300 rectangle overlaps the 1920 by 1080 screen, so the check starts
  // out with nothing to report.
  fold->transform()->setPosition({300, 300, 0});
  auto* check = fold->GetComponent<GachaDetailItemOffsetScreenCheck>();
  ASSERT_NE(check, nullptr) << "the list adds its check";
  fold->Initialized();
  EXPECT_FALSE(fold->IsOpen());
  // Lets the one-frame wait started in OnEnable run out; the line is measured there, and its size
  // is checked further down.
  Frames(2);
  fold->OpenCloseButton()->SimulateClick();
  EXPECT_TRUE(fold->IsOpen());
  fold->OpenCloseButton()->SimulateClick();
  EXPECT_FALSE(fold->IsOpen());
  // The separator line takes the list's height as its width, centred below.
  auto* line = static_cast<Engine::RectTransform*>(fold->transform()->Find("Line"));
  // 10 + (240 - 10) = 240 for the width, and half the height downwards for the position.
  EXPECT_FLOAT_EQ(line->rect().width, 240.0f);
  EXPECT_FLOAT_EQ(line->localPosition().y, -120.0f);

  const RarityRatioTable ratio = CreateRarityRatioTable(rows);
  // Without rows, cell 0 is the single cell and cell 1 the extra one, whose position is returned.
  // The stars follow the rarity argument even though no row is passed.
  EXPECT_EQ(fold->SetItemRarity(items, {}, ratio, RARITY::SR), 1) << "one cell and one more";
  EXPECT_EQ(fold->MemberItems().size(), 2u);
  EXPECT_TRUE(fold->transform()->Find("Star1")->sceneObject()->activeSelf());
  EXPECT_FALSE(fold->transform()->Find("Star2")->sceneObject()->activeSelf());
  // Narrowed to the UR row, as the list takes every row it is given, whatever its rarity.
  RarityRows ur;
  for (const auto& row : rows)
    if (row->Rarity() == RARITY::UR) ur.push_back(row);
  EXPECT_EQ(fold->SetItemRarity(items, ur, ratio, RARITY::UR), 5) << "five members, then one more";
  // Cells 0 and 1 from the call before are reused and four are added: five members and the extra
  // one.
  EXPECT_EQ(fold->MemberItems().size(), 6u);
  EXPECT_TRUE(fold->transform()->Find("Main")->sceneObject()->activeSelf());
  EXPECT_FALSE(fold->transform()->Find("Support")->sceneObject()->activeSelf());
  EXPECT_TRUE(fold->transform()->Find("Star2")->sceneObject()->activeSelf());

  // Looks at the text component's enabled flag, not at the object's active flag, because muting
  // leaves the cell itself active.
  const auto textOn = [&] { return fold->MemberItems()[0]->PhotoName()->GetComponent<Engine::Text>()->enabled(); };
  // The frames here and after each move have to span at least one 0.2 second interval of the
  // check's timer.
  Frames(30);
  EXPECT_TRUE(check->IsCheck());
  EXPECT_TRUE(textOn()) << "on screen from the start: nothing reported";
  // With a width of 400 the right edge cannot reach past -4600, well left of the screen's edge at
  // 0.
  fold->transform()->setPosition({-5000, 300, 0});
  Frames(20);
  EXPECT_FALSE(check->IsCheck());
  EXPECT_FALSE(textOn());
  fold->transform()->setPosition({300, 300, 0});
  // Coming back is a change too, so the check reports true and the texts are enabled again.
  Frames(20);
  EXPECT_TRUE(textOn());
  Engine::Object::DestroyImmediate(fold->sceneObject());
  // A timed check is still pending when the object is destroyed. Running on past its due time
  // shows that the callback finds its reference empty and stops without touching the component.
  Frames(20);
}

}  // namespace
