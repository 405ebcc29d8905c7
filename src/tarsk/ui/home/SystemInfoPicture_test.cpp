// Pictures of the home balloon with a two-line system message and its tap-next marker, from
// its template and art, at the three screen shapes.
#include <gtest/gtest.h>

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/ui/decor/testing/DecorPictures.h"
#include "tarsk/ui/home/HomeSystemInfoMessage.h"

namespace {

using namespace Tarsk;

class SystemInfoPictureTest : public Testing::DecorPictureTest {};

TEST_P(SystemInfoPictureTest, BalloonWithATwoLineMessage) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nSERIF_HIDE_TIME,5,1\n"));
  Testing::CopyArt(LUMEVA_PERIPHERY_ART, "UI/Periphery");
  Testing::UseTemplateFolder(LUMEVA_PERIPHERY_CONTENT);
  Testing::AddBackground(screen->transform(), Engine::Color(0.87f, 0.9f, 1.0f, 1));
  auto* balloon = Make("periphery/HomeSystemInfoMessage");
  Rt(balloon->transform())->setAnchoredPosition({0, 80});
  Frames();
  auto* info = balloon->GetComponent<HomeSystemInfoMessage>();
  info->Init({"期間限定イベント開催中！<br>ライブに参加して報酬を手に入れよう。", "ショップに新しいパックが登場しました。"});
  info->PlayMessage();
  Frames(2);
  EXPECT_TRUE(Matches(Name("system_info_message"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, SystemInfoPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
