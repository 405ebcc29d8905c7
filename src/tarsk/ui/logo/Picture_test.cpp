// Pictures of the logo sequence from its shipped template and art: the first logo fully
// shown and the second half faded in, at the three screen shapes.
#include <gtest/gtest.h>

#include "tarsk/ui/decor/testing/DecorPictures.h"
#include "tarsk/ui/logo/LogoProductionUI.h"

namespace {

using Lumeva::Scenes::Logo::LogoProductionUI;

class LogoPictureTest : public Testing::DecorPictureTest {};

TEST_P(LogoPictureTest, LogoShownAndFading) {
  auto* logo = Make("UI/Decor/LogoProduction")->GetComponent<LogoProductionUI>();
  ASSERT_NE(logo, nullptr);
  Frames();
  logo->Play(nullptr);
  Frames(60);  // fade-in 0.6 s done, watching
  EXPECT_TRUE(Matches(Name("logo_shown"), Drawn()));
  Frames(72 + 36 + 18);  // the rest of the watch, the fade-out, half the next fade-in
  EXPECT_TRUE(Matches(Name("logo_fading"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, LogoPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
