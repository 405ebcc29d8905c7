/*
 * Checks the text labels against small tables written by the tests themselves. Each test builds a
 * label on the fixture's canvas, drives it through the adapter, the badge or the label's own
 * methods, and reads the shown text back. Tables have to be loaded before the code that looks
 * texts up in them.
 */
#include "tarsk/ui/controls/TextLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

class TextLabelsTest : public Testing::ControlsTest {
 protected:
  // The plain text component is added first, since TextMeshUI looks for one on its own object.
  TextMeshUI* Label() {
    auto* o = Place("Label", canvas->transform(), {0, 0, 200, 50});
    o->AddComponent<Engine::Text>();
    return o->AddComponent<TextMeshUI>();
  }
  // Both language columns get the same text, so the results don't depend on the language in use.
  void Texts(const char* hello) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(std::string("id,text_ja,text_en,master_release_label_id\n") +
                                                       "Hello," + hello + "," + hello + ",1\n"
                                                       "Common_CountBadge,{0},{0},1\nCommon_CountBadgeOverLimit,{0}+,{0}+,1\n"));
  }
};

TEST_F(TextLabelsTest, AdapterFollowsReloadsOfTheTextTable) {
  Texts("こんにちは");
  TextMeshUI* label = Label();
  auto* adapter = label->sceneObject()->AddComponent<TextIdAdapter>();
  adapter->SetTextId("Hello");
  // The adapter subscribes in Start, so a frame has to run before the reload below can reach it.
  Frames();
  EXPECT_EQ(label->GetText(), "こんにちは");
  // No frame runs after this reload: the label has to change within the table's notification.
  Texts("Hello!");
  EXPECT_EQ(label->GetText(), "Hello!");
  adapter->SetTextId("  ");
  label->SetText("kept");
  adapter->SetText();
  EXPECT_EQ(label->GetText(), "kept");
}

// Every way of writing a label shows the same text; the per-frame forms build it in place.
TEST_F(TextLabelsTest, PlainFormattedAndPerFrameTexts) {
  TextMeshUI* label = Label();
  struct Case {
    std::function<void(TextMeshUI&)> write;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {[](TextMeshUI& l) { l.SetText("{0}/{1}", 3, 5); }, "3/5"},
      {[](TextMeshUI& l) { l.SetText(-12LL); }, "-12"},
      {[](TextMeshUI& l) { l.SetText(2.5f); }, "2.5"},
      {[](TextMeshUI& l) { l.UpdateText(42LL); }, "42"},
      {[](TextMeshUI& l) { l.UpdateText(0.25f); }, "0.25"},
      {[](TextMeshUI& l) {
         // The array has no terminating zero, so the length must come from the span.
         const char chars[] = {'L', 'v', '9'};
         l.UpdateText(std::span<const char>(chars));
       },
       "Lv9"},
      {[](TextMeshUI& l) { l.SetEmptyText(); }, ""},
  };
  for (const Case& c : cases) {
    // Resetting the label shows that each form really writes, above all the one that empties it.
    label->SetText("before");
    c.write(*label);
    EXPECT_EQ(label->GetText(), c.shown);
  }
}

// A canvas label keeps its text and its canvas keeps its order.
TEST_F(TextLabelsTest, SortingOrderOfACanvasLabelChangesNothing) {
  TextMeshUI* label = Label();
  label->SetText("{0}/{1}", 3, 5);
  canvas->setSortingOrder(7);
  label->SetSortingOrder(120);
  EXPECT_EQ(label->GetText(), "3/5");
  EXPECT_EQ(canvas->sortingOrder(), 7);
  EXPECT_TRUE(label->TextMesh()->enabled());
}

TEST_F(TextLabelsTest, BadgeCapsAtTheConstantAndHidesAtZero) {
  Texts("x");
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nCOUNT_BADGE_MAX,99,1\n"));
  TextMeshUI* label = Label();
  auto* badge = label->sceneObject()->AddComponent<CountBadge>();
  badge->SetLabel(label);
  // Below, at and above the limit of 99: only counts beyond it get the plus form.
  badge->SetCount(5);
  EXPECT_EQ(label->GetText(), "5");
  badge->SetCount(99);
  EXPECT_EQ(label->GetText(), "99");
  badge->SetCount(100);
  EXPECT_EQ(label->GetText(), "99+");
  badge->SetCount(120);
  EXPECT_EQ(label->GetText(), "99+");
  badge->SetCount(0);
  // Badge and label share one object, so the label's active state shows whether the badge hid
  // itself. The notice then has to switch it on again.
  EXPECT_FALSE(label->sceneObject()->activeSelf());
  badge->SetNotice(true);
  EXPECT_EQ(label->GetText(), "!");
  EXPECT_TRUE(label->sceneObject()->activeSelf());
}

}  // namespace
