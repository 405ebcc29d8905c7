// Pictures of the home character's balloon with a line and of the name plate, from their
// shipped templates and art, at the three screen shapes.
#include <gtest/gtest.h>

#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/ui/decor/testing/DecorPictures.h"
#include "tarsk/ui/home/SerifUIController.h"

namespace {

using namespace Tarsk;

// The suite is parameterised by screen shape, so its one test body runs again for each shape and
// compares a picture each time.
class CharacterPictureTest : public Testing::DecorPictureTest {};

TEST_P(CharacterPictureTest, BalloonAndNamePlate) {
  // The character row below points at release label 1, so the label table is loaded too, with that
  // label open.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>("id,name,name_ruby,master_release_label_id\n11,春野ひより,はるの ひより,1\n"));
  // A plain backdrop anchored from corner to corner with no extra size fills its parent at
  // whichever screen shape is running.
  auto* bg = Engine::SceneObject::CreateUI("Sky");
  bg->transform()->SetParent(screen->transform(), false);
  auto* rt = Rt(bg->transform());
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});
  rt->setSizeDelta({0, 0});
  bg->AddComponent<Engine::Image>()->setColor(Engine::Color(0.87f, 0.9f, 1.0f, 1));
  auto* balloon = Make("UI/Decor/SerifBalloon");
  Rt(balloon->transform())->setAnchoredPosition({0, 120});
  auto* serif = balloon->GetComponent<SerifUIController>();
  auto* plate = Make("UI/Decor/UpperNameplate");
  Rt(plate->transform())->setAnchoredPosition({0, -200});
  // Frames pass here so that the new components can start before the balloon is initialised.
  Frames();
  serif->Init(11, SerifUIController::DEFAULT_CATEGORY);
  serif->SetActiveTextController(true);
  serif->SetCharacterName();
  serif->TextControllerUI()->SetAutoDisableSerifHide(true);
  serif->PlayTalkText("おかえりなさい！<br>今日もいっしょにレッスンしよう♪");
  // Skipping straight after the line starts keeps the picture from depending on how far the text
  // has played.
  serif->TextControllerUI()->Skip();
  // The plate gets row 11, the same id the balloon was initialised with.
  plate->GetComponent<UpperNameplateLayout>()->Setup(CharacterMstTable::Get(11).get());
  Frames(2);
  EXPECT_TRUE(Matches(Name("balloon_and_plate"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CharacterPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
