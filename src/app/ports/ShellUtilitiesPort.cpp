// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include <memory>
#include <string>

#include "app/ports/ShellEdges.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/system/ShellPorts.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace App {

namespace {

// The shell utilities' edge: the header's back button, the confirm dialogs through the
// system dialog, quitting through the engine loop and the release of unused bundles.
class ClientShellPort final : public Tarsk::IShellPort {
 public:
  bool TryHeaderBackButton() override { return PressHeaderBackButton(); }
  bool OpenConfirmDialog(const std::string& dialogId, System::Action<> onConfirm) override {
    if (Tarsk::SystemDialog::Object() == nullptr) return false;
    Tarsk::SystemDialog::Create(dialogId, {});
    Tarsk::SystemDialog::SetButtonEvent(1, std::move(onConfirm));
    Tarsk::SystemDialog::Open();
    return true;
  }
  void CloseConfirmDialog() override { Tarsk::SystemDialog::Close(); }
  void Quit() override {
    Engine::Log::Message("lumeva: quitting as the player asked");
    Engine::Player::Quit();
  }
  void UnloadUnusedAssets(System::Action<> onCompleted) override { Tarsk::Loader::UnloadUnusedAssets(std::move(onCompleted)); }
};

}  // namespace

void InstallShellUtilitiesPort() { Tarsk::ShellPorts::Set(std::make_shared<ClientShellPort>()); }
bool IsShellUtilitiesPortInstalled() { return Tarsk::ShellPorts::IsInstalled(); }

}  // namespace App
