#pragma once
// BatteryQuantityCheckWindow: the battery warning before a live, filled from the dialog row
// "Live_BatteryQuantityCheck", with a check box that starts ticked on every opening. When it
// has closed, the option save data's battery time becomes the game clock's unix time when the
// box is ticked, 0 when not, and the options are saved.

#include <cstdint>

#include "system/Delegate.h"
#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/dialog/MstDialog.h"

namespace Tarsk {

class BatteryQuantityCheckWindow : public MstDialog {
 public:
  static constexpr const char* kDialogId = "Live_BatteryQuantityCheck";

  // Stores ShowRemainingBatteryTime in the option save data and saves it (the save-data code
  // installs it; without one the value is dropped).
  static void SetOptionStore(System::Action<std::int64_t> store);
  static bool IsOptionStoreInstalled();
  void SetCheckBox(ToggleButton* checkBox) { m_CheckBox = checkBox; }

 protected:
  void DoOnOpen() override;
  void DoOnClosed() override;

 private:
  Engine::Ref<ToggleButton> m_CheckBox;

 public:
  LUMEVA_COMPONENT_DECLARE(BatteryQuantityCheckWindow);
};

}  // namespace Tarsk
