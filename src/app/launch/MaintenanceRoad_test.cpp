// The online title against a maintenance file that is no JSON: the title's initialisation
// stops on the application's error dialog, whose closing resets the application, and no tap
// prompt comes.
#include <gtest/gtest.h>

#include "app/launch/testing/ClientRoadTest.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace {

using App::Testing::ClientDriver;

class MaintenanceRoad : public App::Testing::ClientRoadTest {};

TEST_F(MaintenanceRoad, AMaintenanceFileThatIsNoJsonEndsInTheErrorDialogAndTheReset) {
  auto launch = StartPeers();
  peers->cdn->Put("server", "maintenance/maintenance.json", std::string("<html>maintenance</html>"));
  Boot(launch);
  auto errorShown = [] {
    auto* dialog = Tarsk::SystemDialog::Object();
    return dialog && dialog->IsOpened() && dialog->Row() && std::string(dialog->Row()->Id()) == "ErrorTitle";
  };
  ASSERT_TRUE(Until(errorShown, 60)) << Trail();
  EXPECT_GE(peers->cdn->RequestCount("server", "maintenance/maintenance.json"), 1);
  EXPECT_FALSE(ClientDriver::Shown("TapToStart"));
  EXPECT_TRUE(Logged("The maintenance file is no JSON object"));
  // Closing it resets the application, which loads the title again.
  const auto before = scenes.size();
  Tap(Tarsk::SystemDialog::Object()->transform()->Find("Panel/Buttons/Slot0")->sceneObject(), "the error dialog's button");
  ASSERT_TRUE(Until([&] { return scenes.size() > before && scenes.back() == "TitleScene"; }, 30)) << Trail();
  EXPECT_EQ(scenes[before], "ResetScene");
}

}  // namespace
