#pragma once
// The once-only guides for a screen's tests: the navigation tables as shipped in the sample
// content, the overlay's art from the built content, and whether a guide's pages are open.

#include <gtest/gtest.h>

#include <filesystem>

#include "UiPictures.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"

namespace Lumeva::GuideTesting {

// `built`: the build's content folder (where UI/Tutorial stands).
inline ::testing::AssertionResult UseSampleGuides(const std::filesystem::path& built) {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  if (!WriteAndLoad<Tarsk::NavigationMstTable>(ReadSource("Mst/navigation")) ||
      !WriteAndLoad<Tarsk::NavigationDialogPageMstTable>(ReadSource("Mst/navigation_dialog_page")) ||
      !WriteAndLoad<Tarsk::NavigationConditionMstTable>(ReadSource("Mst/navigation_condition")))
    return ::testing::AssertionFailure() << "the sample navigation tables do not load";
  ::Testing::CopyArt(built / "UI/Tutorial", "UI/Tutorial", ".png");
  return ::testing::AssertionSuccess();
}

// A guide's pages are open over the screen.
inline bool GuideOpen() {
  auto* navigation = Tarsk::Navigation::Instance();
  return navigation && navigation->Dialog() && navigation->Dialog()->IsOpened();
}

}  // namespace Lumeva::GuideTesting
