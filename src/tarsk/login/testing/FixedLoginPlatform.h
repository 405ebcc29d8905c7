#pragma once
// Test support: a login platform that says whether the platform library is in use and answers
// everything else at once (the device unchanged, payment authorised, user "1").

#include <string>

#include "tarsk/login/LoginPorts.h"

namespace Tarsk::Login::Testing {

class FixedLoginPlatform final : public ILoginPlatform {
 public:
  explicit FixedLoginPlatform(bool useMGL = true) : m_UseMGL(useMGL) {}
  bool IsUseMGL() const override { return m_UseMGL; }
  void CheckDeviceChanged(System::Action<bool> onCompleted, System::Action<>) override { onCompleted.Call(false); }
  void SendAuthPayment(System::Action<> onCompleted, System::Action<>, System::Action<>) override { onCompleted.Call(); }
  std::string GetUUID() const override { return "uuid"; }
  void SendGetUserId(System::Action<const std::string&> onCompleted, System::Action<>, System::Action<>) override {
    onCompleted.Call("1");
  }
  void DeleteUserData(System::Action<bool> onComplete) override { onComplete.Call(true); }

 private:
  bool m_UseMGL;
};

}  // namespace Tarsk::Login::Testing
