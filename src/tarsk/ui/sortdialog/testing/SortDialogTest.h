/*
 * Prepares what a sort dialog needs before it can be built: registered components, templates and
 * small master tables written as CSV. The tables are tied together by ids, from card to character
 * to group, and each row names the release label that opens it. A derived fixture calls this SetUp
 * first, then installs its own sprite source and builds the dialog with MakeSortDialog.
 */
#pragma once
// Test support: the sort dialogs' built templates, their texts, and groups, characters and
// cards where group 3 (KORVENDA) has no available card and the OTHER group is 9999.

#include <memory>

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/menus/testing/MenusTemplates.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"
#include "tarsk/ui/sortdialog/MemberSortDialog.h"

namespace Testing {

class SortDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Link the registrations of the components the template names.
    auto* scratch = Engine::SceneObject::CreateUI("Scratch");
    scratch->AddComponent<Engine::GridLayoutGroup>();
    scratch->AddComponent<Engine::LayoutElement>();
    scratch->AddComponent<Engine::ContentSizeFitter>();
    scratch->AddComponent<Engine::RectMask2D>();
    auto* scratch2 = Engine::SceneObject::CreateUI("Scratch2");
    scratch2->AddComponent<Engine::VerticalLayoutGroup>();
    // The scratch objects were needed just for the AddComponent calls, so they are removed before
    // a test can find them in the scene.
    Engine::Object::DestroyImmediate(scratch);
    Engine::Object::DestroyImmediate(scratch2);
    UseMenusTemplates();
    using Tarsk::MstTesting::WriteAndLoad;
    // Label 1 is the one release label in the table and has no opening or closing time. Rows that
    // name it are available.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,always open,1,all,,\n"));
    // TRUV has two groups, 12 with priority 0 and 1 with priority 3, so tests can tell which of
    // them places the category.
    ASSERT_TRUE(WriteAndLoad<Tarsk::GroupMstTable>(
        "id,name,category,sort_priority,master_release_label_id\n"
        "12,Lumina Sub,TRUV,0,1\n1,Lumina,TRUV,3,1\n2,Starlit,PLOMRE,1,1\n3,Korv,KORVENDA,2,1\n4,Ulv,ULVENA,5,1\n"
        "9999,Others,OTHER,99,1\n"));
    // One character for each group except 12, which has none.
    ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterGroupMstTable>(
        "character_id,group_id,master_release_label_id\n101,1,1\n201,2,1\n301,3,1\n401,4,1\n901,9999,1\n"));
    // Card 3001 names release label 9, which the label table lacks. It is the only card of
    // character 301, the only character of group 3, and so KORVENDA has no available card.
    ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
        "id,master_character_id,rarity,master_release_label_id\n1001,101,R,1\n2001,201,SR,1\n3001,301,R,9\n"
        "4001,401,UR,1\n9001,901,R,1\n"));
    // The two colour texts carry a {0} where the label's own text goes. The texts for suits,
    // awakening and live skills are the ones the label checks compare with.
    ASSERT_TRUE(WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nSortDialog_SortTitle,並び替え,Sort,1\n"
        "SortDialog_FilteringTitle,絞り込み,Filter,1\nSortDialog_SortSoul,ソウル,Soul,1\n"
        "SortDialog_SortTechnic,テクニック,Technic,1\nSortDialog_SortAppeal,アピール,Appeal,1\n"
        "Common_GroupOther,その他,Other,1\nSortDialog_Awakened,特訓済み,Awakened,1\nSortDialog_Unawakened,未特訓,Not awakened,1\n"
        "SortDialog_LiveSkillScoreUp,スコアアップ,Score up,1\n"
        "SortDialog_LiveSkillConditionalScoreUp,条件付きスコアアップ,Conditional,1\n"
        "SortDialog_LiveSkillPowerHeal,ライフ回復,Heal,1\nSortDialog_LiveSkillEnhance,強化,Enhance,1\n"
        "SortDialog_LiveSkillOther,その他,Other,1\n"
        "Common_PinkText,<color=#F0508E>{0}</color>,<color=#F0508E>{0}</color>,1\n"
        "Common_NormalColor,<color=#4A4A5A>{0}</color>,<color=#4A4A5A>{0}</color>,1\n"));
  }
  void TearDown() override {
    // The source is set for the whole SpriteLoader, so it is taken out here to keep one test's
    // source from serving the next.
    Tarsk::SpriteLoader::SetSource(nullptr);
    DialogTest::TearDown();
  }

  Tarsk::MemberSortDialog* MakeSortDialog(Engine::Transform* parent) {
    // The instance hangs under the given parent. The returned pointer is valid as long as that
    // object exists.
    auto* o = Engine::SceneTemplate::Load("UI/Menus/MemberSortDialog")->Instantiate(parent);
    return o->GetComponent<Tarsk::MemberSortDialog>();
  }
};

}  // namespace Testing
