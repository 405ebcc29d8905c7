/*
 * Runs the refine dialog against an in-memory filter and save record, so the effect of a button
 * can be read straight from those two objects. The fixture installs both, opens the dialog and
 * waits some frames; a case then ticks boxes, clicks, and compares the saved settings, the number
 * of saves, the layout callback count and the mark object. The save record is set on the class
 * rather than on the dialog, so setup and teardown must stay paired.
 */
#include "tarsk/ui/sortdialog/FriendListRefineDialog.h"

#include <gtest/gtest.h>

#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

// Groups 1 and 2, members 101, 102 and 201, all off until set.
class ScriptedFilter final : public IFriendListRefineFilter {
 public:
  // Every call is counted, but the lists are filled once, so ticks survive a second call. A
  // reopened dialog that shows the saved state must therefore have put it back through SetToggles.
  void Initialize() override {
    ++initializations;
    if (!bands.empty()) return;
    bands = {{1, false}, {2, false}};
    members = {{101, false}, {102, false}, {201, false}};
  }
  void SetToggles(const std::vector<RefineCheck>& groups, const std::vector<RefineCheck>& ms) override {
    // Each box goes off first and then takes the flag of a matching pair, so an id missing from
    // the incoming list ends up off. With {1, true} alone, box 1 is on and box 2 off.
    const auto apply = [](std::vector<RefineCheck>& into, const std::vector<RefineCheck>& from) {
      for (auto& [id, on] : into) {
        on = false;
        for (const auto& [fid, fon] : from)
          if (fid == id) on = fon;
      }
    };
    apply(bands, groups);
    apply(members, ms);
  }
  void AllToggleCheck(bool isCheck) override {
    for (auto& b : bands) b.second = isCheck;
    for (auto& m : members) m.second = isCheck;
  }
  std::vector<RefineCheck> BandCheckList() const override { return bands; }
  std::vector<RefineCheck> MemberCheckList() const override { return members; }

  std::vector<RefineCheck> bands, members;
  int initializations = 0;
};

// Hands out references to its own vectors, so a case can fill them before opening and read what
// the dialog wrote afterwards.
class CountingSave final : public IFriendRefineSaveData {
 public:
  std::vector<FriendRefineBandSetting>& BandSettings() override { return bands; }
  std::vector<FriendRefineMemberSetting>& MemberSettings() override { return members; }
  void Save() override { ++saves; }
  std::vector<FriendRefineBandSetting> bands;
  std::vector<FriendRefineMemberSetting> members;
  int saves = 0;
};

// The title along the top and the three buttons along the bottom, apart as on the screen.
constexpr const char* kDialog = R"({"name": "Refine", "rect": {}, "active": false,
  "components": [{"type": "Tarsk.FriendListRefineDialog", "m_escapeButton": "Close", "m_appendButtonList": ["Apply"],
    "m_AllSelectButton": "AllSelect", "m_AllReleaseButton": "AllRelease", "m_titleText": "Title", "m_sordAdaptionObj": "Mark"}],
  "children": [{"name": "Close", "rect": {"sizeDelta": [80, 60], "anchoredPosition": [320, 240]},
      "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]},
    {"name": "Apply", "rect": {"sizeDelta": [200, 60], "anchoredPosition": [0, -220]},
      "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]},
    {"name": "AllSelect", "rect": {"sizeDelta": [200, 60], "anchoredPosition": [250, -220]},
      "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]},
    {"name": "AllRelease", "rect": {"sizeDelta": [200, 60], "anchoredPosition": [-250, -220]},
      "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]},
    {"name": "Title", "rect": {"sizeDelta": [500, 60], "anchoredPosition": [0, 240]},
      "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
    {"name": "Mark", "rect": {}, "active": false}]})";

class FriendRefineTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nSortDialog_FilteringTitle,絞り込み,Filter,1\n"));
    FriendListRefineDialog::SetSaveData(save);
    dialog = Engine::SceneTemplate::Parse(kDialog, "Refine.json")->Instantiate(canvas->transform())->GetComponent<FriendListRefineDialog>();
    dialog->SetFilter(filterPtr);
    dialog->SetOnUpdateLayout([this] { ++layouts; });
  }
  void TearDown() override {
    // Taken back because the record belongs to the class and would otherwise still be set when the
    // next case starts.
    FriendListRefineDialog::SetSaveData(nullptr);
    DialogTest::TearDown();
  }
  void OpenAndWait() {
    dialog->Open();
    // Opening takes several frames. A failed ASSERT here ends this helper but not the case that
    // called it.
    Frames(4);
    ASSERT_TRUE(dialog->IsOpened());
  }
  bool Mark() const { return dialog->SortAdaptionObj()->activeSelf(); }

  std::shared_ptr<CountingSave> save = std::make_shared<CountingSave>();
  std::shared_ptr<ScriptedFilter> filterPtr = std::make_shared<ScriptedFilter>();
  // Must stay declared after filterPtr: members are initialized in declaration order, and this
  // reference is bound to the pointer's object.
  ScriptedFilter& filter = *filterPtr;
  FriendListRefineDialog* dialog = nullptr;
  int layouts = 0;
};

TEST_F(FriendRefineTest, FirstOpeningShowsTheInitialStateWithoutMark) {
  OpenAndWait();
  EXPECT_EQ(filter.initializations, 1);
  EXPECT_TRUE(dialog->GetRefineBandIds().empty());
  EXPECT_FALSE(Mark());
  EXPECT_EQ(dialog->TitleText()->GetText(), "絞り込み");
}

TEST_F(FriendRefineTest, ApplySavesTheBoxesRaisesTheLayoutAndCloses) {
  OpenAndWait();
  // Index 1 is group 2 and index 0 is member 101; writing the flags directly plays the part of a
  // tap.
  filter.bands[1].second = true;
  filter.members[0].second = true;
  EXPECT_EQ(dialog->GetRefineBandIds(), std::vector<std::uint32_t>{2});
  EXPECT_EQ(dialog->GetRefineMemberIds(), std::vector<std::uint32_t>{101});
  dialog->AppendButton(0)->SimulateClick();
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(save->saves, 1);
  EXPECT_EQ(layouts, 1);
  // All boxes are saved in box order, the unchecked ones included, not just the checked ids.
  EXPECT_EQ(save->bands, (std::vector<FriendRefineBandSetting>{{1, false}, {2, true}}));
  EXPECT_EQ(save->members, (std::vector<FriendRefineMemberSetting>{{101, true}, {102, false}, {201, false}}));
  EXPECT_TRUE(Mark());
}

TEST_F(FriendRefineTest, ReleaseAllAndApplySavesEverythingUnchecked) {
  save->bands = {{1, true}};
  OpenAndWait();
  EXPECT_EQ(dialog->GetRefineBandIds(), std::vector<std::uint32_t>{1});
  dialog->AllSelectButton()->SimulateClick();
  EXPECT_EQ(dialog->GetRefineMemberIds().size(), 3u);
  dialog->AllReleaseButton()->SimulateClick();
  dialog->AppendButton(0)->SimulateClick();
  Frames(4);
  EXPECT_EQ(layouts, 1);
  // These loops would also pass on empty lists; the size check below shows that the three members
  // were written.
  for (const auto& b : save->bands) EXPECT_FALSE(b.IsCheck);
  for (const auto& m : save->members) EXPECT_FALSE(m.IsCheck);
  EXPECT_EQ(save->members.size(), 3u);
  // The mark follows the checked boxes, not the fact that something was saved.
  EXPECT_FALSE(Mark());
}

TEST_F(FriendRefineTest, LeavingWithoutApplyKeepsTheSavedState) {
  save->members = {{102, true}};
  OpenAndWait();
  // Ticks every box without applying, so the second opening has something to undo: it must return
  // to member 102 alone.
  filter.AllToggleCheck(true);
  dialog->OnClickEscapeButton();
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(save->saves, 0);
  EXPECT_EQ(layouts, 0);
  OpenAndWait();
  EXPECT_EQ(filter.initializations, 2);
  EXPECT_TRUE(dialog->GetRefineBandIds().empty());
  EXPECT_EQ(dialog->GetRefineMemberIds(), std::vector<std::uint32_t>{102});
  EXPECT_TRUE(Mark());
}

TEST_F(FriendRefineTest, WithoutFilterNothingFails) {
  // The fixture still holds the filter, so just the dialog loses it; Apply is expected to save
  // once all the same.
  dialog->SetFilter(nullptr);
  OpenAndWait();
  EXPECT_TRUE(dialog->GetRefineBandIds().empty());
  dialog->AppendButton(0)->SimulateClick();
  Frames(4);
  EXPECT_EQ(save->saves, 1);
}

}  // namespace
