#pragma once
// TitleMenuDialog: the title's menu while the service runs: the official account page, the
// account take-over, the help, the cache clear, the sign-in to the platform games service,
// the deletion of the game data (only once the first-run tutorial has ended) and closing.
// The overlays it opens give the menu back when they close. What it asks of the platform
// facade and of screens built elsewhere comes through TitleMenuPorts.

#include <memory>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

class ITitleMenuPorts {
 public:
  using Next = System::Action<>;
  virtual ~ITitleMenuPorts() = default;
  // DataTakeOverScene.Open and HelpScene.Open; `onClosed` when the overlay is closed.
  virtual void OpenDataTakeOver(Next onClosed) = 0;
  virtual void OpenHelp(Next onClosed) = 0;
  // The platform games service (SocialApi): signed in already, and the sign-in (success flag).
  virtual bool IsSocialLogined() = 0;
  virtual void SocialSignIn(System::Action<bool> onComplete) = 0;
  // MngMGLData.DeleteUserData: the platform library forgets this device (false on failure).
  virtual void DeleteUserData(System::Action<bool> onComplete) = 0;
  // The home presets and the live module's boost choices back to their defaults.
  virtual void ResetLocalState() = 0;
};

class TitleMenuPorts {
 public:
  // Null when not installed.
  static ITitleMenuPorts* Get();
  static void Set(std::shared_ptr<ITitleMenuPorts> ports);
};

class TitleMenuDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kDeleteFailure = "Faild Reset Gamelib User";

  void ExternalSiteJump();
  void DataTakeOverOpen();
  void GooglePlayLogin();
  // Asks `dialogId`; the first appended button runs `next`, any other closing reopens the menu.
  void DeleteGameConfirmOpen(const std::string& dialogId, Action next);
  void DeleteGameData();

  Tarsk::ButtonEvent* DeleteGameDataButton() const { return m_DeleteGameDataButton.Get(); }
  Tarsk::ButtonEvent* ClearCacheButton() const { return m_ClearCacheButton.Get(); }
  Tarsk::ButtonEvent* CloseButton() const { return m_CloseButton.Get(); }
  Tarsk::TextDialogObject* TextDialogObject() const { return m_TextDialog.Get(); }

 protected:
  void DoStart() override;

 private:
  void Reopen();

  Engine::Ref<Tarsk::ButtonEvent> m_ExternalSiteButton;
  Engine::Ref<Tarsk::ButtonEvent> m_InheritDataButton;
  Engine::Ref<Tarsk::ButtonEvent> m_HelpButton;
  Engine::Ref<Tarsk::ButtonEvent> m_ClearCacheButton;
  Engine::Ref<Tarsk::ButtonEvent> m_GooglePlayLoginButton;
  Engine::Ref<Tarsk::ButtonEvent> m_DeleteGameDataButton;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  // The shared text dialog the deletion asks through, made from this template when the menu
  // starts (the title has no main UI of its own).
  Engine::Ref<Engine::SceneTemplate> m_TextDialogTemplate;
  Engine::Ref<Tarsk::TextDialogObject> m_TextDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleMenuDialog);
};

}  // namespace Lumeva
