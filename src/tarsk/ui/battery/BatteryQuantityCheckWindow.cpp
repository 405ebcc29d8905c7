/*
 * Opens the dialog with its box ticked and, on closing, hands the clock's time or zero to one
 * store shared by all windows.
 */
#include "tarsk/ui/battery/BatteryQuantityCheckWindow.h"

#include "fenlow/time/GameTime.h"

namespace Tarsk {

namespace {

System::Action<std::int64_t>& Store() {
  static System::Action<std::int64_t> store;
  return store;
}

}  // namespace

void BatteryQuantityCheckWindow::SetOptionStore(System::Action<std::int64_t> store) { Store() = std::move(store); }
bool BatteryQuantityCheckWindow::IsOptionStoreInstalled() { return static_cast<bool>(Store()); }

void BatteryQuantityCheckWindow::DoOnOpen() {
  if (m_CheckBox) {
    m_CheckBox->SetSelect(true);
    // The handler captures a Ref to the box and tests it, so it does not rely on the window.
    Engine::Ref<ToggleButton> box = m_CheckBox;
    m_CheckBox->OnClick = [box] {
      if (box) box->InvertSelect();
    };
  }
  Setup(kDialogId);
}

void BatteryQuantityCheckWindow::DoOnClosed() {
  // A missing box counts as unticked.
  const bool keep = m_CheckBox && m_CheckBox->IsSelected();
  Store().Call(keep ? Fenlow::GameTime::NowUnixTime() : 0);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(BatteryQuantityCheckWindow, MstDialog, "Tarsk.BatteryQuantityCheckWindow", m_CheckBox);

}  // namespace Tarsk
