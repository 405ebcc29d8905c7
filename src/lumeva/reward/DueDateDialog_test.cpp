// The due-date dialog over its shipped template: which presents are announced and in what
// order, that each is announced once, that ids of presents gone from the box are forgotten,
// the close callback, and a picture at the three screen shapes.
#include "lumeva/reward/DueDateDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "lumeva/reward/testing/RewardTesting.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;

// The clock is pinned here, so the expiry times below can be written as offsets from it and the
// same presents fall due on any day the test runs.
constexpr std::int64_t kNow = 1797768000;  // 2026-12-20 12:00 UTC
constexpr std::int64_t kHour = 3600;

// Builds one present as the server would send it. The value comes from the id, 1 + id % 3, so ids
// 1, 3 and 4 give 2, 1 and 2. A received present keeps its amount, so the flag and the receive
// time are what tell it from an open one.
ProtocolData::Gift Gift(std::uint64_t id, std::int32_t amount, std::int64_t expire, const char* reason, bool received = false) {
  ProtocolData::Gift g;
  g.id = id;
  g.reward_type = static_cast<std::int32_t>(REWARD_TYPE::ITEM);
  g.value = 1 + static_cast<std::uint32_t>(id % 3);
  g.amount = amount;
  g.created_date_time = kNow - 86400;
  g.expire_date_time = expire;
  g.reason_text = reason;
  g.is_receive = received ? 1 : 0;
  g.received_date_time = received ? kNow - kHour : 0;
  return g;
}

class DueDateDialogTest : public Testing::UiPictureTest {
 protected:
  // The tables and the clock are set before a present is judged, since the check depends on the
  // configured hours and the current time.
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadRewardAnnouncerRows());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,\"×{0:#,0}\",\"x{0:#,0}\",1\n"
        "Button_Close,閉じる,Close,1\nCommon_WhiteText,{0},{0},1\nDueDate_Dialog_ItemNum,\"{0:#,0}個\",\"x{0:#,0}\",1\n"
        "DueDate_DialogTitle_PresentBox,期限間近のプレゼント,Presents expiring soon,1\n"
        "DueDate_DialogCaution_PresentBox,受け取り期限が近いプレゼントがあります。,Some presents expire soon.,1\n"
        "Common_DateTimeFormat,\"{0:yyyy/MM/dd HH:mm}\",\"{0:yyyy/MM/dd HH:mm}\",1\n"));
    // With 24 hours the limit is kNow + 86400 seconds, which present 4 meets to the second and
    // present 2 passes by six hours.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
        "id,value,master_release_label_id\nPRESENT_BOX_EXPIRE_NOTIFY_HOUR,24,1\n"));
    Testing::UseRewardContent();
    Fenlow::GameTime::SetBaseTime(kNow);
    // The save data outlives a single test, so ids announced by an earlier test or screen shape
    // would otherwise keep presents out of this one.
    MngSaveData::PresentBoxSaveData().NotifiedExpirationPresentIdList().clear();
    // Presents 5 and 7 expire first of all, so either would head the list if its zero amount or
    // its received flag were overlooked.
    MngPresentBoxData::SetPresentDataList({Gift(1, 3, kNow + 2 * kHour, "メンテナンスのお詫び"),
                                           Gift(2, 1, kNow + 30 * kHour, "ウィンターキャンペーン報酬"),
                                           Gift(3, 5, kNow + 5 * kHour, "イベント報酬"),
                                           Gift(4, 2, kNow + 24 * kHour, "ログインボーナス"),
                                           Gift(5, 0, kNow + kHour, "空のプレゼント"),
                                           Gift(6, 1, 0, "期限なし"),
                                           Gift(7, 1, kNow + kHour, "受け取り済み", true)});
    Testing::PlaceTemplate("reward/DueDateDialog", screen->transform())->SetActive(false);
  }
  // Keeps the order of the list, so comparing ids also checks the sorting.
  static std::vector<std::uint64_t> Ids(const DueDateDialog::PresentList& list) {
    std::vector<std::uint64_t> ids;
    for (const auto& p : list) ids.push_back(p->UniqueId());
    return ids;
  }
  int closed = 0;
};

TEST_P(DueDateDialogTest, ListsPresentsExpiringWithinTheHoursOnceEarliestFirst) {
  // 2 h, 5 h and exactly at the limit; not 30 h, an empty one, one without expiry, a received one.
  EXPECT_EQ(Ids(DueDateDialog::CollectExpiringPresents()), (std::vector<std::uint64_t>{1, 3, 4}));
  // The direct call above did not mark anything as announced, so this check still finds all three
  // presents.
  DueDateDialog::CheckPresentBox(System::Action<>([this] { ++closed; }));
  Frames(5);
  auto* dialog = DueDateDialog::Instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->Scroll()->DataCount(), 3);
  // The ids are saved while the dialog is still open; the close comes only afterwards.
  EXPECT_EQ(MngSaveData::PresentBoxSaveData().NotifiedExpirationPresentIdList(), (std::vector<std::uint64_t>{1, 3, 4}));
  EXPECT_TRUE(Matches(Name("due_date"), Drawn()));
  dialog->Close();
  Frames(4);
  EXPECT_EQ(closed, 1);
  // A second check right after shows nothing and answers at once.
  DueDateDialog::CheckPresentBox(System::Action<>([this] { ++closed; }));
  // No frames pass between the call and this line, so the callback must have run inside
  // CheckPresentBox.
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(dialog->sceneObject()->activeSelf() && dialog->IsOpened());
}

TEST_P(DueDateDialogTest, IdsOfPresentsThatLeftTheBoxAreForgotten) {
  // Id 1 is still in the box and was announced before; id 99 matches no present there.
  MngSaveData::PresentBoxSaveData().NotifiedExpirationPresentIdList() = {1, 99};
  EXPECT_EQ(Ids(DueDateDialog::CollectExpiringPresents()), (std::vector<std::uint64_t>{3, 4}));
  // Collecting drops 99 but does not add 3 and 4, because only showing the dialog marks presents
  // as announced.
  EXPECT_EQ(MngSaveData::PresentBoxSaveData().NotifiedExpirationPresentIdList(), (std::vector<std::uint64_t>{1}));
}

TEST_P(DueDateDialogTest, AnExpiredPresentStillInTheBoxIsListedOnceAndAMissingConstantCountsAsNoHours) {
  if (GetParam().name != std::string("1920x1080")) GTEST_SKIP() << "one screen is enough";
  // The three expiries lie before, at and one second after the time set below, which pins the
  // limit as inclusive.
  MngPresentBoxData::SetPresentDataList({Gift(8, 2, kNow + kHour, "期限切れ"), Gift(9, 1, kNow + 2 * kHour, "今まで"),
                                         Gift(10, 1, kNow + 2 * kHour + 1, "一秒後")});
  // Two hours later the first has expired while it stayed in the box, the second expires now.
  Fenlow::GameTime::SetBaseTime(kNow + 2 * kHour);
  // The reloaded table has no notify-hour row, so the limit becomes the current time itself.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value,master_release_label_id\nOTHER,1,1\n"));
  // With no hours configured only what expires by now is announced.
  EXPECT_EQ(Ids(DueDateDialog::CollectExpiringPresents()), (std::vector<std::uint64_t>{8, 9}));
  DueDateDialog::CheckPresentBox(System::Action<>([this] { ++closed; }));
  Frames(4);
  ASSERT_TRUE(DueDateDialog::Instance()->IsOpened());
  DueDateDialog::Instance()->Close();
  Frames(4);
  EXPECT_EQ(closed, 1);
  // Presents 8 and 9 are now saved as announced, and 10 still lies beyond the limit, so nothing is
  // left.
  EXPECT_TRUE(DueDateDialog::CollectExpiringPresents().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DueDateDialogTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
