#pragma once
// AdventureMenuController: what the story player's menu switches. It keeps the button list open
// or closed, auto, quick and the hidden UI, reports each change through callbacks the UI manager
// binds (the talk's auto and quick, the playback speed, the shown text window, the halted
// script while the log is open), parks auto and quick while the skip confirmation or the log
// window is open and brings them back after, and keeps the screen awake while either plays.
// Auto and quick are never on together.
//
// The developer's screenshot tool of the story player (numbered captures of a camera per script
// into an export folder beside the application's data folder) is not part of this client: no
// operation of the player calls it, and a shipped client has no export folder to write to.

#include <memory>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/adventure/AdventureLogWindow.h"
#include "lumeva/adventure/AdventureMenu.h"
#include "system/Delegate.h"
#include "tarsk/system/SleepLock.h"

namespace Tarsk::Scenes::Adventure {

class AdventureMenuController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* SKIP_DIALOG_ID = "Adventure_Skip";

  void Init();
  void ToggleEnter();
  void SetMenuEnter(bool isEnter);
  void ToggleAuto();
  void ToggleQuick();
  void SetAuto(bool isAuto);
  void SetQuick(bool isQuick);
  void SetActiveButton(bool isHide);
  void SetMenuHide(bool isHide);
  void OpenSkip();
  void OpenSkipDialog() { OpenSkip(); }
  void OpenLog();
  // Auto off, quick off, the list closed.
  void ModifyStatus();
  void ChangeMenuActive(bool isActive);
  bool IsMenuActive() const;
  void End();

  bool CanSleep() const { return !m_isAuto && !m_isQuick; }
  bool IsOpen() const { return m_isOpen; }
  bool IsActive() const { return m_isActive; }
  bool IsAuto() const { return m_isAuto; }
  bool IsQuick() const { return m_isQuick; }
  AdventureMenu* Menu() const { return m_Menu.Get(); }
  AdventureLogWindow* LogWindow() const { return m_LogWindow.Get(); }
  const SleepLock* SleepLockOf() const { return m_SleepLock.get(); }

  AdventureLogProvider RequestLogList;
  System::Action<> OnSkipEnd;
  System::Action<bool> OnActive;
  System::Action<bool> OnQuick;
  System::Action<bool> OnAuto;
  System::Action<bool> OnLog;

 protected:
  void OnApplicationPause(bool pauseStatus) override;
  void OnDestroy() override;

 private:
  void Setup();
  void SetSleep();
  // Auto and quick as they were, after a dialog parked them.
  void Restore(bool wasAuto, bool wasQuick);

  Engine::Ref<AdventureMenu> m_Menu;
  Engine::Ref<AdventureLogWindow> m_LogWindow;
  std::unique_ptr<SleepLock> m_SleepLock;
  bool m_isOpen = false;
  bool m_isActive = false;
  bool m_isAuto = false;
  bool m_isQuick = false;
  bool m_svIsAuto = false;
  bool m_svIsQuick = false;
  bool m_IsSetup = false;
  // A skip confirmation or log window is open (one at a time).
  bool m_IsParked = false;

 public:
  LUMEVA_COMPONENT_DECLARE(AdventureMenuController);
};

}  // namespace Tarsk::Scenes::Adventure
