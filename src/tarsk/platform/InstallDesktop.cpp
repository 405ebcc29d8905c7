/*
 * Puts the desktop platform library, the gem shop port and the per-frame queue routine in place,
 * with one flag that guards the routine's registration and also keeps it alive.
 */
#include "tarsk/platform/InstallDesktop.h"

#include <memory>
#include <utility>

#include "engine/Application.h"
#include "fenlow/runtime/RoutineManager.h"
#include "mirqgamelib/DesktopGameLib.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "system/Statics.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/platform/GemShopBilling.h"

namespace Tarsk::Platform {
namespace {

bool s_installed = false;
System::StaticReset s_installDesktopReset([] { s_installed = false; });

// Clearing s_installed ends this routine, because IsAlive() reads the flag.
class InvokerRoutine final : public Fenlow::IUpdateRoutine {
 public:
  bool IsAlive() const override { return s_installed; }
  bool IsRunnable() const override { return true; }
  void OnUpdate(float) override {
    if (auto* invoker = MirqGameLib::MGLUIThreadInvoker::Instance()) invoker->ProcessQueue();
  }
};

}  // namespace

void InstallDesktop(MirqGameLib::DesktopGameLib::GemSource gems) {
  auto platform = std::make_shared<MirqGameLib::DesktopGameLib>(Engine::Application::persistentDataPath() / "MirqGameLib");
  // The gem source is set while `platform` is still held here; the next line moves the pointer
  // away.
  platform->SetGemSource(std::move(gems));
  MirqGameLib::Payment::SetImplementation(std::move(platform));
  MirqGameLib::GamelibAPI::Initialize();
  MirqGameLib::GamelibAPI::EnsureBridgeObjects();
  ShopUtils::SetGemShopPort(std::make_shared<GemShopBilling>());
  // Each call replaces the library and the port, but a second routine would process the queue
  // twice a frame.
  if (!s_installed) {
    s_installed = true;
    Fenlow::RoutineManager::Construct();
    Fenlow::RoutineManager::Update(std::make_shared<InvokerRoutine>());
  }
}

bool IsDesktopInstalled() { return s_installed; }

}  // namespace Tarsk::Platform
