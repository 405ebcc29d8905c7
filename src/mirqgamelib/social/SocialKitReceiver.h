#pragma once
// The receiver of social login results: a behaviour on the scene object
// "GameLibSocialKitReceiver" that survives scene changes. It holds the callbacks of the one
// pending login and answers it at most once: "LoginSuccess" with the account JSON,
// "LoginFailed" with the error JSON, or, when focus returns to the game and no result has come
// 1.0 s later, failure 1100 "Login Dismissed". Access tokens are never logged.

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "mirqgamelib/social/SocialUserAccount.h"
#include "system/Delegate.h"

namespace MirqGameLib::SocialKit {

class SocialKitReceiver final : public Engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "GameLibSocialKitReceiver";
  static constexpr float kDismissDelaySeconds = 1.0f;

  using SuccessAction = System::Action<const SocialUserAccount&>;
  using FailureAction = System::Action<std::int32_t, const std::optional<std::string>&>;

  // The receiver, made (with its object) when there is none or the old one was destroyed.
  static SocialKitReceiver* Instance();
  // The receiver when one exists, else null.
  static SocialKitReceiver* Existing();

  // Stores both callbacks and marks a login pending.
  void LoginProcessStart(SuccessAction loginSuccess, FailureAction loginFailure);
  // Messages from the native kit or the browser flows (main thread). A JSON that does not read
  // throws, leaving the login pending.
  void LoginSuccess(const std::string& userAccountJson);
  void LoginFailed(const std::string& errorJson);
  void LoginProcessFinished();
  void RaiseLoginDismissedError();

  // Sends a named message ("LoginSuccess", "LoginFailed", "LoginProcessFinished") to the
  // receiver from any thread; it is delivered on the main thread.
  static void SendMessage(const std::string& method, const std::string& argument);

  bool IsLoginDoing() const { return isLoginDoing; }
  // Called whenever a pending login ends, however it ends (the browser logins stop their
  // browser step with it).
  static void SetOnLoginEnded(System::Action<> onEnded);
  // Whether the pending login has this generation (each LoginProcessStart makes a new one).
  std::uint64_t LoginGeneration() const { return m_Generation; }

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  void Clear();

  SuccessAction loginSuccessAction;
  FailureAction loginFailureAction;
  bool isLoginDoing = false;
  std::uint64_t m_Generation = 0;
  bool m_DismissScheduled = false;
  float m_DismissAt = 0.0f;
};

}  // namespace MirqGameLib::SocialKit
