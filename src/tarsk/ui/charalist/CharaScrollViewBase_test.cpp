// The preset lists' filter and sort, the background picture's info panel, and the dropdown
// entry separator.
#include <gtest/gtest.h>

#include "engine/controls/Dropdown.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/decor/GroupMaterials.h"

namespace {

using Lumeva::CharaSortType;
using Tarsk::BAND_CATEGORY;
using Tarsk::RARITY;

// A concrete list with its four hooks stubbed, so the tests reach the base class's own Search,
// MakeList and Sort. The two hooks that take a completion call it at once, so a caller waiting on
// one is not left hanging.
class TestList final : public CharaScrollViewBase {
 public:
  void ShowSearchView(System::Action<bool> onComplete) override { onComplete.Call(true); }
  void Initialized(System::Action<> onComplete) override { onComplete.Call(); }
  void UpdateScrollView() override {}
  void ScrollTo(int, float, int, Lumeva::Alignment) override {}
};

// Reduces a list to its ids in list order, so one vector comparison checks both which entries are
// present and how they are ordered.
std::vector<std::uint32_t> Ids(const CharaScrollViewBase::CharaList& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& d : list) ids.push_back(d.m_Id);
  return ids;
}

// Holds five entries whose fields disagree on purpose: ids run 1 to 5 while unique ids run 50, 10,
// 30, 20, 40, so a sort on the wrong field gives a visibly different order.
class CharaListTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // SearchList is static and so shared by every list. It is cleared here and again in TearDown,
    // otherwise the characters chosen in one test would filter the next.
    CharaScrollViewBase::SearchList().clear();
    list = Engine::SceneObject::Create("List")->AddComponent<TestList>();
    // id, character, group, rarity, level, anime, favourite, evolved, time, unique id
    list->Entries() = {{1, 3, BAND_CATEGORY::TRUV, RARITY::SR, 40, 0, 1, false, "", 50},
                       {2, 7, BAND_CATEGORY::TRUV, RARITY::SR, 20, 1, 0, false, "", 10},
                       {3, 7, BAND_CATEGORY::PLOMRE, RARITY::R, 10, 0, 0, false, "", 30},
                       {4, 3, BAND_CATEGORY::TRUV, RARITY::UR, 30, 1, 1, true, "", 20},
                       {5, 9, BAND_CATEGORY::VALDIMOURA, RARITY::R, 5, 0, 0, false, "", 40}};
  }
  void TearDown() override {
    CharaScrollViewBase::SearchList().clear();
    ControlsTest::TearDown();
  }
  TestList* list = nullptr;
};

// Checks the two filters together. With characters {7, 3} on the TRUV tab, character 7 gives entry
// 2 (entry 3 is PLOMRE and drops out), then character 3 gives entries 1 and 4, so the result
// follows the search order, not the entry order. VALDIMOURA lists nothing although entry 5 belongs
// to it, while OSKREL is empty because no entry has it.
TEST_F(CharaListTest, SearchByTabAndChosenCharacters) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> searchList;
    BAND_CATEGORY tab;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {"AllTab", {}, BAND_CATEGORY::NONE, {1, 2, 3, 4, 5}},
      {"AllTabChosen", {7}, BAND_CATEGORY::NONE, {2, 3}},
      {"GroupTab", {}, BAND_CATEGORY::TRUV, {1, 2, 4}},
      {"GroupTabInSearchOrder", {7, 3}, BAND_CATEGORY::TRUV, {2, 1, 4}},
      {"ValdimouraListsNothing", {}, BAND_CATEGORY::VALDIMOURA, {}},
      {"EmptyGroup", {}, BAND_CATEGORY::OSKREL, {}},
  };
  for (const auto& c : cases) {
    CharaScrollViewBase::SearchList() = c.searchList;
    // The output starts with a dummy entry 99, so a Search that cleared or overwrote its target
    // would fail.
    CharaScrollViewBase::CharaList out{{99, 0, BAND_CATEGORY::NONE, RARITY::R, 0, 0, 0, false, "", 0}};
    list->Search(out, c.tab);
    std::vector<std::uint32_t> expected{99};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Ids(out), expected) << c.name;  // appended after what the list held
  }
}

// Obtain follows the unique id: 10, 20, 30, 40, 50 gives entries 2, 4, 3, 5, 1. In the Favorite
// and Anime cases entries 3 and 5 tie on the flag and on rarity R, so their order shows that equal
// entries keep their input order.
TEST_F(CharaListTest, SortsStablyOnTwoKeysAndReversesForDescending) {
  struct Case {
    CharaSortType type;
    std::vector<std::uint32_t> ascending;
  } cases[] = {{CharaSortType::Obtain, {2, 4, 3, 5, 1}},
               {CharaSortType::Rare, {5, 3, 2, 1, 4}},
               {CharaSortType::Favorite, {3, 5, 2, 1, 4}},
               {CharaSortType::Anime, {3, 5, 1, 2, 4}}};
  for (const auto& c : cases) {
    // MakeList takes no arguments and reads SortType and IsAsc from the list, so both must be set
    // before each call.
    list->SortType = c.type;
    list->IsAsc = true;
    EXPECT_EQ(Ids(list->MakeList()), c.ascending) << static_cast<int>(c.type);
    // Descending is the whole ascending result reversed, ties included: Favorite gives 4, 1, 2, 5,
    // 3, with 5 now ahead of 3. Sorting with an inverted comparison instead would keep 3 ahead of
    // 5 and fail here.
    list->IsAsc = false;
    auto descending = c.ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(Ids(list->MakeList()), descending) << static_cast<int>(c.type);
  }
  // A sort type outside the cases above leaves the entries in input order, and an empty list sorts
  // to an empty list.
  EXPECT_EQ(Ids(CharaScrollViewBase::Sort(static_cast<CharaSortType>(9), list->Entries())), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(CharaScrollViewBase::Sort(CharaSortType::Rare, {}).empty());
}

// The file name is read as a card id, and the panel is filled from the card, its character and
// that character's group. Card 200 points to character 42, which has no row, to cover a broken
// link in that chain.
TEST_F(CharaListTest, InfoPanelShowsTheCardOfTheFileName) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,name,name_ruby,category,master_release_label_id\n11,春野ひより,はるの,TRUV,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardMstTable>(
      "id,master_character_id,name,type,rarity,master_release_label_id\n100,11,春色ステージ,PURE,SR,1\n200,42,迷子,COOL,R,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
      "id,name,category,image_color,recommend_list_text_color,sort_priority,master_release_label_id\n1,Lumina,TRUV,FF6FA8,D0306F,1,1\n"));
  // The CharaInfoGroup fields refer to the child objects by name, so the names in both halves of
  // the template must match.
  auto* o = Engine::SceneTemplate::Parse(
                R"({"name":"Info","rect":{},"components":[{"type":"CharaInfoGroup","m_CharaName":"Chara","m_CardName":"Card",)"
                R"("m_RankImage":"Rank","m_SkillIconImage":"Skill"}],"children":[)"
                R"({"name":"Chara","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"}]},)"
                R"({"name":"Card","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"}]},)"
                R"({"name":"Rank","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]},)"
                R"({"name":"Skill","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]}]})",
                "info")
                ->Instantiate(canvas->transform());
  auto* info = o->GetComponent<CharaInfoGroup>();
  auto* common = Engine::SpriteAtlas::Create("common");
  auto* cardUI = Engine::SpriteAtlas::Create("cardUI");
  auto* texture = Engine::Texture2D::Create(4, 4);
  // Both rarity sprites are in the atlas, so finding the SR one proves a choice and not just a
  // lookup that takes whatever is there.
  for (const char* name : {"common_icon_rarity_sr", "common_icon_rarity_r"}) {
    auto* s = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    s->setName(name);
    common->Add(s);
  }
  auto* skill = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  skill->setName("cardUI_icon_type_2_c");
  cardUI->Add(skill);
  info->SetAtlases(common, cardUI);
  auto* truvFont = Engine::Material::Create("truv font");
  // The TRUV material comes second, so taking the first pair without comparing the category would
  // fail.
  info->SetNameColors({{BAND_CATEGORY::PLOMRE, Engine::Material::Create("other")}, {BAND_CATEGORY::TRUV, truvFont}});

  // Covers text that is not a number, zero, an empty name, trailing letters, an unknown card and a
  // card without a character. The object is switched on before each call, so only SetUp can have
  // hidden it.
  for (const char* hidden : {"abc", "0", "", "12x", "999", "200"}) {
    o->SetActive(true);
    info->SetUp(hidden);
    EXPECT_FALSE(o->activeSelf()) << hidden;
  }
  // The object is still hidden from the last bad name, so this also checks that a good name shows
  // it again.
  info->SetUp("100");
  ASSERT_TRUE(o->activeSelf());
  auto child = [o](const char* name) { return o->transform()->Find(name)->sceneObject(); };
  EXPECT_EQ(child("Chara")->GetComponent<Engine::Text>()->text(), "春野ひより");
  EXPECT_EQ(child("Card")->GetComponent<Engine::Text>()->text(), "春色ステージ");
  EXPECT_EQ(child("Rank")->GetComponent<Engine::Image>()->sprite()->name(), "common_icon_rarity_sr");
  EXPECT_EQ(child("Skill")->GetComponent<Engine::Image>()->sprite(), skill);
  EXPECT_EQ(child("Chara")->GetComponent<Engine::Text>()->material(), truvFont);
  EXPECT_EQ(child("Card")->GetComponent<Engine::Text>()->color(), Lumeva::LumevaColorUtil::ToMstColor(BAND_CATEGORY::TRUV));
}

// The middle entry has the same label as the last option and hides its separator too, which shows
// that the match is made on the text and not on the position.
TEST_F(CharaListTest, OnlyEntriesLabelledLikeTheLastOptionHideTheirSeparator) {
  auto* dropdownObject = Engine::SceneObject::CreateUI("Dropdown");
  dropdownObject->transform()->SetParent(canvas->transform(), false);
  auto* dropdown = dropdownObject->AddComponent<Engine::Dropdown>();
  dropdown->setOptions({{"レベル", nullptr}, {"レアリティ", nullptr}, {"レアリティ", nullptr}});
  std::vector<Engine::SceneObject*> separators;
  for (const char* label : {"レベル", "レアリティ", "レアリティ"}) {
    auto* entry = Engine::SceneTemplate::Parse(
                      std::string(R"({"name":"Item","rect":{},"components":[{"type":"DropDawnItem","m_TextMesh":"Label",)") +
                          R"("m_Separator":"Line"}],"children":[{"name":"Label","rect":{},"components":[{"type":"CanvasRenderer"},)" +
                          R"({"type":"Text","m_text":")" + label + R"("}]},{"name":"Line","rect":{}}]})",
                      "entry")
                      ->Instantiate(dropdownObject->transform());
    separators.push_back(entry->transform()->Find("Line")->sceneObject());
  }
  // The separators are read only after frames have run, once the entries have had their turn to
  // update.
  Frames();
  EXPECT_TRUE(separators[0]->activeSelf());
  EXPECT_FALSE(separators[1]->activeSelf());
  EXPECT_FALSE(separators[2]->activeSelf());
}

}  // namespace
