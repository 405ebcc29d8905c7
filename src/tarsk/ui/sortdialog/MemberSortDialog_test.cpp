/*
 * Drives a dialog built from the template through its public interface and watches it from two
 * sides: Recorder collects what the events report, and a scripted sprite source holds logo
 * requests until a test answers them. The fixture installs the source and attaches the recorder
 * before anything opens, because opening already requests logos and reports states. Tests that
 * look at a later action therefore clear the recorded checks first. Frames are run after opening
 * and closing so the dialog can finish the change before it is examined.
 */
#include <gtest/gtest.h>

#include <map>

#include "tarsk/ui/sortdialog/testing/SortDialogTest.h"

namespace {

using namespace Tarsk;
using Lumeva::MemberSortGroupToggle;
using Lumeva::MemberSortGroupToggleCheckBox;
using Filter = MemberSortDialog::FilterType;

// Every (index, on) each row reported, by row.
struct Recorder {
  // Reports keep their order of arrival, so comparing a whole list checks order and count as well
  // as states. Reading a row that never reported yields an empty list.
  std::map<Filter, std::vector<std::pair<int, bool>>> checks;
  std::vector<int> sorts;
  void Attach(MemberSortDialog* d) {
    // The handlers keep a pointer to this Recorder, so it must stay in place while the dialog can
    // still report. The row is captured by value because the parameter f is gone once the handler
    // is returned.
    const auto into = [this](Filter f) { return MemberSortDialog::CheckAction([this, f](int i, bool on) { checks[f].emplace_back(i, on); }); };
    d->OnSuitTypeToggle = into(Filter::SUIT);
    d->OnGroupTypeToggle = into(Filter::GROUP);
    d->OnRarityTypeToggle = into(Filter::RARITY);
    d->OnAwakeningTypeToggle = into(Filter::AWAKENING);
    d->OnLiveSkillTypeToggle = into(Filter::LIVESKILL);
    d->OnSortTypeToggle = [this](int i) { sorts.push_back(i); };
  }
  // Counts the check-box reports over all rows; sort reports are not included.
  std::size_t Total() const {
    std::size_t n = 0;
    for (const auto& [f, list] : checks) n += list.size();
    return n;
  }
};

class MemberSortDialogTest : public Testing::SortDialogTest {
 protected:
  void SetUp() override {
    // The base goes first because it loads the master tables and templates that MakeSortDialog and
    // the openings draw on.
    SortDialogTest::SetUp();
    // The screen the template is laid out for: its buttons are pressed where they stand.
    Engine::Screen::SetResolution(1920, 1080);
    // The fixture keeps its own shared pointer to the source, so tests can look through the
    // requests and answer them when they choose. The base TearDown removes the source again.
    SpriteLoader::SetSource(sprites);
    dialog = MakeSortDialog(canvas->transform());
    recorder.Attach(dialog);
  }
  // The lists have the full row sizes 3, 8, 3, 2 and 5, so all five rows are built and the first
  // opening makes 21 reports.
  void OpenFilter(const std::vector<bool>& group = std::vector<bool>(8, false)) {
    dialog->OpenFilteringDialog({true, false, true}, group, {false, true, false}, {true, false},
                                {false, false, true, false, false});
    Frames(3);
  }
  MemberSortGroupToggle* Toggle(Filter f, int i) const { return dialog->Row(f)->GetToggle(i); }
  std::string Label(Filter f, int i) const { return Toggle(f, i)->LabelText(); }

  std::shared_ptr<Testing::ScriptedSpriteSource> sprites = std::make_shared<Testing::ScriptedSpriteSource>();
  MemberSortDialog* dialog = nullptr;
  Recorder recorder;
};

TEST_F(MemberSortDialogTest, RowSizes) {
  EXPECT_EQ(dialog->SuitToggleCheckBoxNum(), 3);
  EXPECT_EQ(MemberSortDialog::GroupToggleCheckBoxNum, 8);
  EXPECT_EQ(MemberSortDialog::RarityToggleCheckBoxNum, 3);
  EXPECT_EQ(MemberSortDialog::LiveSkillToggleCheckBoxNum, 5);
  EXPECT_EQ(MemberSortDialog::AwakeningToggleCheckBoxNum, 2);
}

// The group row: position c - 1 for category c, shown by its logo, OTHER by a text label,
// hidden without an available card or without a logo.
struct GroupSlot {
  int position;
  const char* logo;  // the requested logo path, or null when none is asked
  bool logoFound;
  bool shown;
  const char* label;
};

TEST_F(MemberSortDialogTest, GroupRowFollowsCategoriesCardsAndLogos) {
  std::vector<bool> group(8, false);
  // Position 3 is the one that starts selected; it belongs to category 4, whose logo is unit_4.
  group[3] = true;
  OpenFilter(group);
  const std::vector<GroupSlot> slots{
      {0, "BundleObjects/UnitLogo/unit_1.png", true, true, ""},  {1, "BundleObjects/UnitLogo/unit_2.png", false, false, ""},
      {2, nullptr, false, false, ""},                        {3, "BundleObjects/UnitLogo/unit_4.png", true, true, ""},
      {4, nullptr, false, false, ""},                        {5, nullptr, false, true, "その他"},
      {6, nullptr, false, false, ""},                        {7, nullptr, false, false, ""}};
  ASSERT_EQ(dialog->Row(Filter::GROUP)->ToggleCount(), 8);
  std::map<std::string, std::size_t> requests;
  // Keeps the latest request for each path. The size check below therefore counts distinct paths:
  // logos 1, 2 and 4, with none for position 2, whose group has no available card.
  for (std::size_t i = 0; i < sprites->requests.size(); ++i) requests[sprites->requests[i].path] = i;
  EXPECT_EQ(requests.size(), 3u);
  for (const GroupSlot& s : slots)
    if (s.logo != nullptr) {
      ASSERT_TRUE(requests.contains(s.logo)) << s.logo;
      // Answering after the opening tests the late path: the logo of position 1 is reported as not
      // found, and that slot has to end up hidden.
      sprites->Answer(requests[s.logo], s.logoFound);
    }
  for (const GroupSlot& s : slots) {
    MemberSortGroupToggle* t = Toggle(Filter::GROUP, s.position);
    ASSERT_NE(t, nullptr) << s.position;
    EXPECT_EQ(t->sceneObject()->activeSelf(), s.shown) << s.position;
    // A hidden slot is checked for its active state alone; its label, icon and selection are left
    // open.
    if (!s.shown) continue;
    EXPECT_EQ(t->LabelText(), s.label) << s.position;
    EXPECT_EQ(t->Icon()->sceneObject()->activeSelf(), s.logo != nullptr) << s.position;
    EXPECT_EQ(t->IsSelected(), s.position == 3) << s.position;
  }
  // Laid out by the groups' priority, answering to the category's position.
  const auto sibling = [&](int p) { return Toggle(Filter::GROUP, p)->transform()->GetSiblingIndex(); };
  // The priorities are 1, 2, 3, 5 and 99 for positions 1, 2, 0, 3 and 5. TRUV also has group 12
  // with priority 0, which would move position 0 to the front if it were the one used.
  EXPECT_LT(sibling(1), sibling(2));
  EXPECT_LT(sibling(2), sibling(0));
  EXPECT_LT(sibling(0), sibling(3));
  EXPECT_LT(sibling(3), sibling(5));
  Frames();
  // Drops the reports of the opening, so the list below holds just the click. Position 3 was on,
  // so the click reports it as off.
  recorder.checks.clear();
  Toggle(Filter::GROUP, 3)->Button()->SimulateClick();
  EXPECT_EQ(recorder.checks[Filter::GROUP], (std::vector<std::pair<int, bool>>{{3, false}}));
}

TEST_F(MemberSortDialogTest, FilterRowsAreLabelledAndSetFromTheLists) {
  OpenFilter();
  EXPECT_TRUE(dialog->FilteringLayout()->activeSelf());
  EXPECT_FALSE(dialog->SortLayout()->activeSelf());
  EXPECT_TRUE(dialog->AllSelectButton()->sceneObject()->activeSelf());
  EXPECT_EQ(dialog->TitleText()->GetText(), "絞り込み");
  const struct {
    Filter row;
    std::vector<std::string> labels;
    std::vector<bool> selected;
  } rows[] = {
      {Filter::SUIT, {"ソウル", "テクニック", "アピール"}, {true, false, true}},
      {Filter::RARITY, {"UR", "SR", "R"}, {false, true, false}},
      {Filter::AWAKENING, {"特訓済み", "未特訓"}, {true, false}},
      {Filter::LIVESKILL, {"スコアアップ", "条件付きスコアアップ", "ライフ回復", "強化", "その他"}, {false, false, true, false, false}},
  };
  for (const auto& r : rows) {
    ASSERT_EQ(dialog->Row(r.row)->ToggleCount(), static_cast<int>(r.labels.size()));
    for (std::size_t i = 0; i < r.labels.size(); ++i) {
      EXPECT_EQ(Label(r.row, static_cast<int>(i)), r.labels[i]);
      EXPECT_EQ(Toggle(r.row, static_cast<int>(i))->IsSelected(), r.selected[i]);
    }
    // Every check box of the list was reported once, with its state.
    std::vector<std::pair<int, bool>> expected;
    // For the suit row this gives (0, true), (1, false), (2, true): boxes that are off are
    // reported as well.
    for (std::size_t i = 0; i < r.selected.size(); ++i) expected.emplace_back(static_cast<int>(i), r.selected[i]);
    EXPECT_EQ(recorder.checks[r.row], expected);
  }
  // Hidden positions report too: the list has eight entries, although some groups have no card to
  // show.
  EXPECT_EQ(recorder.checks[Filter::GROUP].size(), 8u);
  // A label reads pink while its toggle is on, in the normal colour while off, and follows a tap.
  MemberSortGroupToggle* on = Toggle(Filter::RARITY, 1);
  MemberSortGroupToggle* off = Toggle(Filter::RARITY, 0);
  EXPECT_EQ(on->Label()->text(), "<color=#F0508E>SR</color>");
  EXPECT_EQ(off->Label()->text(), "<color=#4A4A5A>UR</color>");
  EXPECT_TRUE(on->Label()->richText());
  // A tap has to change both the state and the drawn colour, while the plain text SR stays the
  // same.
  on->Button()->SimulateClick();
  EXPECT_FALSE(on->IsSelected());
  EXPECT_EQ(on->Label()->text(), "<color=#4A4A5A>SR</color>");
  // Set up again without a label: the label hides and the toggle keeps its state.
  off->InvertSelect();
  off->SetUp(std::string());
  EXPECT_FALSE(off->Label()->sceneObject()->activeSelf());
  EXPECT_TRUE(off->IsSelected());
}

TEST_F(MemberSortDialogTest, EmptyAwakeningAndLiveSkillListsBuildNoRows) {
  dialog->OpenFilteringDialog({}, {}, {}, {}, {});
  Frames(3);
  EXPECT_EQ(dialog->Row(Filter::AWAKENING)->ToggleCount(), 0);
  EXPECT_EQ(dialog->Row(Filter::LIVESKILL)->ToggleCount(), 0);
  EXPECT_EQ(dialog->Row(Filter::RARITY)->ToggleCount(), 3);
  EXPECT_EQ(recorder.Total(), 0u);
  // Select-all works on the check boxes that exist, not on the lists given at opening. Suit, group
  // and rarity add up to 3 + 8 + 3 = 14, and the two empty rows add nothing.
  dialog->SetAllToggle(true);
  EXPECT_EQ(recorder.Total(), 3u + 8u + 3u);
}

TEST_F(MemberSortDialogTest, SecondOpeningBuildsNothingAndReportsEveryCheckBoxOnce) {
  OpenFilter();
  // Counts the child objects rather than the toggles, so objects left over from the first opening
  // would show up even if ToggleCount stayed the same.
  std::map<Filter, int> counts;
  for (Filter f : {Filter::SUIT, Filter::GROUP, Filter::RARITY, Filter::AWAKENING, Filter::LIVESKILL})
    counts[f] = dialog->Row(f)->transform()->childCount();
  dialog->Close();
  Frames(3);
  // Without this, the reports of both openings would add up and the counts below would be doubled.
  recorder.checks.clear();
  OpenFilter();
  for (const auto& [f, n] : counts) {
    EXPECT_EQ(dialog->Row(f)->transform()->childCount(), n);
    EXPECT_EQ(recorder.checks[f].size(), static_cast<std::size_t>(dialog->Row(f)->ToggleCount()));
  }
}

TEST_F(MemberSortDialogTest, SelectAllAndReleaseAllReportEveryCheckBox) {
  OpenFilter();
  for (bool select : {true, false}) {
    // Cleared in each pass, so neither the opening's reports nor those of the previous pass are
    // counted. In the first pass suits 0 and 2 are already on and still have to be reported.
    recorder.checks.clear();
    (select ? dialog->AllSelectButton() : dialog->AllReleaseButton())->SimulateClick();
    const std::map<Filter, int> sizes{{Filter::SUIT, 3}, {Filter::GROUP, 8}, {Filter::RARITY, 3}, {Filter::AWAKENING, 2},
                                      {Filter::LIVESKILL, 5}};
    for (const auto& [f, n] : sizes) {
      ASSERT_EQ(recorder.checks[f].size(), static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) EXPECT_EQ(recorder.checks[f][static_cast<std::size_t>(i)], std::make_pair(i, select));
    }
  }
}

TEST_F(MemberSortDialogTest, SortOpeningReportsOnlyAChange) {
  dialog->OpenSortDialog(2);
  Frames(3);
  // Going from no choice to 2 counts as a change, so the first opening reports it once.
  EXPECT_EQ(recorder.sorts, std::vector<int>{2});
  EXPECT_EQ(dialog->TitleText()->GetText(), "並び替え");
  EXPECT_FALSE(dialog->AllSelectButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(dialog->FilteringLayout()->activeSelf());
  dialog->Close();
  Frames(3);
  dialog->OpenSortDialog(2);
  Frames(3);
  // Still a single entry: the second opening asked for the type that was already selected.
  EXPECT_EQ(recorder.sorts, std::vector<int>{2});
  dialog->SortToggleRadio()->GetToggle(5)->Button()->SimulateClick();
  EXPECT_EQ(recorder.sorts, (std::vector<int>{2, 5}));
}

// A content height with the placement expected for it. At 280 the list fits, so scrolling is off
// and the pivot sits in the middle at 0.5; at 2000 it overflows, so scrolling is on and the pivot
// is at the top, 1.
struct SortPlacement {
  const char* name;
  float contentHeight;
  bool scrolls;
  float pivotY;
};

class SortPlacementTest : public MemberSortDialogTest, public ::testing::WithParamInterface<SortPlacement> {};

TEST_P(SortPlacementTest, ShortListsAreCentredAndLongOnesStartAtTheTop) {
  const SortPlacement c = GetParam();
  auto* content = static_cast<Engine::RectTransform*>(dialog->SortScrollRect()->content());
  content->setSizeDelta({content->sizeDelta().x, c.contentHeight});
  // Starts from a displaced position, so the final check for (0, 0) proves that opening resets it.
  content->setAnchoredPosition({0, -300});
  dialog->OpenSortDialog(0);
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->SortScrollRect()->enabled(), c.scrolls);
  EXPECT_EQ(content->pivot().y, c.pivotY);
  EXPECT_EQ(content->anchorMin().y, c.pivotY);
  EXPECT_EQ(content->anchoredPosition(), Engine::Vector2(0, 0));
}

// The last argument uses the case name as the test's suffix, which GoogleTest requires to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Heights, SortPlacementTest,
                         ::testing::Values(SortPlacement{"Short", 280, false, 0.5f}, SortPlacement{"Long", 2000, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberSortDialogTest, FilterBlocksShowAndHideByType) {
  OpenFilter();
  dialog->SetActiveFilterItem({Filter::AWAKENING, Filter::LIVESKILL}, false);
  // The state is read from the row's parent, since that is the object being switched; the row
  // itself is not examined.
  EXPECT_FALSE(dialog->Row(Filter::AWAKENING)->transform()->parent()->sceneObject()->activeSelf());
  EXPECT_FALSE(dialog->Row(Filter::LIVESKILL)->transform()->parent()->sceneObject()->activeSelf());
  EXPECT_TRUE(dialog->Row(Filter::SUIT)->transform()->parent()->sceneObject()->activeSelf());
  dialog->SetActiveFilterItem({Filter::LIVESKILL}, true);
  EXPECT_TRUE(dialog->Row(Filter::LIVESKILL)->transform()->parent()->sceneObject()->activeSelf());
}

TEST_F(MemberSortDialogTest, DecideButtonClosesWithTheFirstAppendedResult) {
  OpenFilter();
  // Starts with a code other than the expected one, so the final check fails if the callback never
  // runs.
  DialogResultCode result = DialogResultCode::Escape;
  dialog->OnClosedOnce = [&](DialogResultCode code) { result = code; };
  dialog->AppendButton(0)->SimulateClick();
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(result, DialogResultCode::Append_0);
}

TEST_F(MemberSortDialogTest, LogoArrivingAfterTheDialogIsGoneIsDropped) {
  OpenFilter();
  // The test needs requests that are still waiting; with none, the late answer below would prove
  // nothing.
  ASSERT_FALSE(sprites->requests.empty());
  // Destroys the object at once, so the answers below arrive when the dialog is already gone. The
  // dialog pointer must not be used after this.
  Engine::Object::DestroyImmediate(dialog->sceneObject());
  EXPECT_NO_THROW(sprites->AnswerAll(true));
}

}  // namespace
