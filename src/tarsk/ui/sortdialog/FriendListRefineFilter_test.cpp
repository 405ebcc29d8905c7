/*
 * Loads small master tables, builds the filter from a scene template and checks which boxes
 * appear, in what order, and how their states travel. The rows are out of order and include some
 * that must be left out, so the expected lists prove both the sorting and the availability check.
 * Build has to follow the loading of the tables, since the boxes are created from the rows at that
 * point.
 */
#include "tarsk/ui/sortdialog/FriendListRefineFilter.h"

#include <gtest/gtest.h>

#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using Tarsk::RefineCheck;
using Tarsk::Scenes::FriendList::FriendListRefineFilter;
using Tarsk::Scenes::FriendList::FriendListRefineFilterButton;
using Checks = std::vector<RefineCheck>;
using Ids = std::vector<std::uint32_t>;

// Groups of categories 1 to 4 and one under an unknown release label (not available); members
// of each, one without a group and one not available.
class RefineFilterTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    // Label 1 is the only one loaded, so the rows below that name label 9 are not available.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    // Group 2 comes before 1, which tells load order from id order.
    ASSERT_TRUE(WriteAndLoad<Tarsk::GroupMstTable>(
        "id,name,category,master_release_label_id\n2,Starlit,PLOMRE,1\n1,Lumina,TRUV,1\n3,Korv,KORVENDA,1\n4,Ulv,ULVENA,1\n5,Later,TRUV,9\n"));
    // Rin and Aoi share display order 2 and are loaded with the higher id first, so the id
    // tie-break has to swap them; Mei goes ahead with display order 1.
    ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>(
        "id,name,category,master_group_id,display_order,master_release_label_id\n"
        "202,Nagi,PLOMRE,2,1,1\n102,Rin,TRUV,1,2,1\n101,Aoi,TRUV,1,2,1\n103,Mei,TRUV,1,1,1\n301,Kor,KORVENDA,3,1,1\n"
        "401,Ulva,ULVENA,4,1,1\n900,Nobody,NONE,0,1,1\n104,Soon,TRUV,1,9,9\n"));
  }
  // A filter with its box template, check-box groups and member roots, built.
  void Build() {
    // Both kinds of box share one prefab, and Bands serves as check-box group and as parent of its
    // boxes, while member boxes go under three other roots.
    root = Engine::SceneTemplate::Parse(
        std::string(R"({"name": "F", "rect": {}, "active": false, "components": [{"type": "Tarsk.Scenes.FriendList.FriendListRefineFilter",)") +
        R"("m_NarrowDownBandCheckBox": "Bands", "m_NarrowDownMemberCheckBox": "Members", "m_BandCheckBoxRoot": "Bands",)"
        R"("m_BandTogglePrefab": "Prefab", "m_MemberTogglePrefab": "Prefab", "m_MemberCheckBoxRoot_Quovik": "Quovik",)"
        R"("m_MemberCheckBoxRoot_Dorvant": "Dorvant", "m_MemberCheckBoxRoot_Drux": "Drux"}],)"
        R"("children": [{"name": "Prefab", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"},)"
        R"({"type": "Tarsk.Scenes.FriendList.FriendListRefineFilterButton", "m_button": "Prefab", "m_Text": "Prefab/Label"}],)"
        R"("children": [{"name": "Label", "rect": {}, "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]},)"
        R"({"name": "Bands", "rect": {}, "components": [{"type": "Tarsk.ToggleCheckBox"}]},)"
        R"({"name": "Members", "rect": {}, "components": [{"type": "Tarsk.ToggleCheckBox"}]},)"
        R"({"name": "Quovik", "rect": {}}, {"name": "Dorvant", "rect": {}}, {"name": "Drux", "rect": {}}]})",
        "Filter.json")
               ->Instantiate(canvas->transform());
    filter = root->GetComponent<FriendListRefineFilter>();
    // The template starts inactive, so it is activated and given frames before the boxes are
    // built.
    root->SetActive(true);
    Frames();
    filter->Initialize();
  }
  std::vector<std::string> Names(const char* under) {
    std::vector<std::string> names;
    // Inactive children are skipped, so a name in the result means a box that is switched on.
    for (auto* child : root->transform()->Find(under)->children())
      if (child->sceneObject()->activeSelf()) names.push_back(child->sceneObject()->name());
    return names;
  }
  Tarsk::ToggleCheckBox* Box(const char* name) { return root->transform()->Find(name)->sceneObject()->GetComponent<Tarsk::ToggleCheckBox>(); }

  Engine::SceneObject* root = nullptr;
  FriendListRefineFilter* filter = nullptr;
};

TEST_F(RefineFilterTest, BuildsAvailableGroupsAndTheMembersOfTheFirstThreeCategories) {
  Build();
  EXPECT_EQ(filter->BandCheckList(), (Checks{{2, false}, {1, false}, {3, false}, {4, false}}));  // load order
  EXPECT_EQ(Names("Bands"), (std::vector<std::string>{"Starlit", "Lumina", "Korv", "Ulv"}));
  // By group, display order, id; the ULVENA member, the one without a group and the unreleased one get none.
  EXPECT_EQ(filter->MemberCheckList(), (Checks{{103, false}, {101, false}, {102, false}, {202, false}, {301, false}}));
  EXPECT_EQ(Names("Quovik"), (std::vector<std::string>{"Mei", "Aoi", "Rin"}));
  EXPECT_EQ(Names("Dorvant"), (std::vector<std::string>{"Nagi"}));
  EXPECT_EQ(Names("Drux"), (std::vector<std::string>{"Kor"}));
  EXPECT_FALSE(root->transform()->Find("Prefab")->sceneObject()->activeSelf());
  // The copy's text reference must point at its own label, not at the prefab's.
  EXPECT_EQ(root->transform()->Find("Quovik/Aoi/Label")->sceneObject()->GetComponent<Engine::Text>()->text(), "Aoi");

  filter->Initialize();  // a second time changes nothing
  // A rebuild would give ten pairs and six boxes here.
  EXPECT_EQ(filter->MemberCheckList().size(), 5u);
  EXPECT_EQ(Names("Quovik").size(), 3u);
  EXPECT_TRUE(filter->GetRefineBandIds().empty());
  EXPECT_TRUE(filter->GetRefineMemberIds().empty());
}

TEST_F(RefineFilterTest, TogglesFollowSetTogglesAllChecksAndTaps) {
  Build();
  // Id 77 has no group and member 401 no box, so both are ignored.
  filter->SetToggles({{1, true}, {1, false}, {3, true}, {77, true}}, {{202, true}, {101, true}, {401, true}});
  EXPECT_EQ(filter->GetRefineBandIds(), (Ids{1, 3}));  // the first pair of an id counts
  // Passed as 202, 101 but returned in box order.
  EXPECT_EQ(filter->GetRefineMemberIds(), (Ids{101, 202}));
  // Index 1 is Aoi, after Mei; this asks the box itself, not the mirrored pair.
  EXPECT_TRUE(Box("Members")->GetToggle(1)->IsSelected());

  Box("Bands")->SelectToggle(0);  // a tap on "Starlit"
  EXPECT_EQ(filter->GetRefineBandIds(), (Ids{2, 1, 3}));
  // Empty lists uncheck every box, the tapped one included.
  filter->SetToggles({}, {});
  EXPECT_TRUE(filter->GetRefineBandIds().empty());
  EXPECT_TRUE(filter->GetRefineMemberIds().empty());
  filter->AllToggleCheck(true);
  EXPECT_EQ(filter->GetRefineBandIds(), (Ids{2, 1, 3, 4}));
  EXPECT_EQ(filter->GetRefineMemberIds(), (Ids{103, 101, 102, 202, 301}));
  filter->AllToggleCheck(false);
  EXPECT_TRUE(filter->GetRefineMemberIds().empty());
}

TEST_F(RefineFilterTest, ThePortForgetsADestroyedFilter) {
  Build();
  auto port = FriendListRefineFilter::Port(filter);
  port->AllToggleCheck(true);
  EXPECT_EQ(port->BandCheckList().size(), 4u);
  // Takes effect at once and leaves the fixture's filter pointer dangling, so from here on the
  // case talks to the port alone.
  Engine::Object::DestroyImmediate(root);
  EXPECT_NO_THROW(port->Initialize());
  EXPECT_NO_THROW(port->SetToggles({{1, true}}, {}));
  EXPECT_TRUE(port->BandCheckList().empty());
  EXPECT_TRUE(port->MemberCheckList().empty());
}

}  // namespace
