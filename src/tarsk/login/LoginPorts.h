#pragma once
// What the login steps ask of services that live outside the boot code:
//  - LoginPlatform: the platform game library's facade (owner: the platform facade,
//    Tarsk::MngMGLData). Exactly the calls the steps make. Not installed: the library is not
//    in use (IsUseMGL false), and the boot takes the device-UUID road; a step that needs the
//    library without one reports an error.
//  - LoginServices: the analytics user id (owner: the analytics service) and the attribution
//    start (owner: the attribution service). Not installed: the call is logged as not made.
//  - InternetReachability: the device's network state (the engine's reachability query); by
//    default whether any non-loopback interface is up.
//  - TermsOfServiceAgree: the terms agreement screen, opened through the scene stack as the
//    micro scene of SceneType::TermsOfServiceAgreeScene; its root carries a component
//    implementing ITermsOfServiceAgree (owner: the terms screens).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "system/Delegate.h"

namespace Tarsk::Login {

class ILoginPlatform {
 public:
  virtual ~ILoginPlatform() = default;
  virtual bool IsUseMGL() const = 0;
  // Answers false at once when the device did not change; otherwise asks the player, registers
  // the device and answers true; onError when the player declines.
  virtual void CheckDeviceChanged(System::Action<bool> onCompleted, System::Action<> onError) = 0;
  virtual void SendAuthPayment(System::Action<> onCompleted, System::Action<> onMigratedDeviceError, System::Action<> onError) = 0;
  virtual std::string GetUUID() const = 0;
  // onCompleted with the platform user id as decimal text.
  virtual void SendGetUserId(System::Action<const std::string&> onCompleted, System::Action<> onTimeout, System::Action<> onError) = 0;
  virtual void DeleteUserData(System::Action<bool> onComplete) = 0;
};

class LoginPlatform {
 public:
  static ILoginPlatform* Get();
  static void Install(std::shared_ptr<ILoginPlatform> platform);
  static bool IsUseMGL();
};

class LoginServices {
 public:
  static void SetAnalyticsUserId(std::uint64_t userId);
  static void InitAttribution(bool isFirstLogin);
  static void InstallAnalyticsUserId(System::Action<std::uint64_t> setUserId);
  static void InstallAttribution(System::Action<bool> init);
};

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class InternetReachability {
 public:
  static NetworkReachability Get();
  static void SetSource(std::function<NetworkReachability()> source);
};

// The terms screens' own entry, when they install one: it loads and opens the agreement itself
// (agreed before: onAgree at once). Without it the step loads the micro scene and asks its
// ITermsOfServiceAgree component.
class TermsOfServiceAgree {
 public:
  using Opener = System::Action<System::Action<>, System::Action<>>;
  static void SetOpener(Opener opener);
  static const Opener& Get();
};

class ITermsOfServiceAgree {
 public:
  virtual ~ITermsOfServiceAgree() = default;
  // Calls onAgree at once when the current terms were agreed to before, else asks.
  virtual void Open(System::Action<> onAgree, System::Action<> onNoAgree) = 0;
};

}  // namespace Tarsk::Login
