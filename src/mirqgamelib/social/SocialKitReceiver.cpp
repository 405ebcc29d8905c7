/*
 * Carries the outcome of a social login from whichever thread reports it to the callbacks of the
 * waiting caller. SendMessage posts to the main thread, where the message goes to the handler of
 * the same name on the current receiver. The paths that answer a caller share one order: copy the
 * callback, Clear the state, then call the copy. That order lets a callback start another login
 * without having its fresh state wiped afterwards.
 */
#include "mirqgamelib/social/SocialKitReceiver.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "mirqgamelib/social/SocialKit.h"
#include "mirqgamelib/social/UiThreadInvoker.h"
#include "system/Statics.h"

namespace MirqGameLib::SocialKit {

namespace {

Engine::Ref<SocialKitReceiver> ms_Instance;
System::Action<> ms_OnLoginEnded;
const System::StaticReset s_socialKitReceiverReset([] {
  ms_Instance = nullptr;
  ms_OnLoginEnded = nullptr;
});

}  // namespace

SocialKitReceiver* SocialKitReceiver::Existing() { return ms_Instance.Get(); }

SocialKitReceiver* SocialKitReceiver::Instance() {
  // A receiver already marked for destruction is passed over, so a new login does not start on an
  // object about to vanish.
  if (auto* existing = ms_Instance.Get(); existing && !existing->IsDestroyPending()) return existing;
  auto* object = Engine::SceneObject::Create(kObjectName);
  Engine::Object::DontDestroyOnLoad(object);
  ms_Instance = object->AddComponent<SocialKitReceiver>();
  return ms_Instance.Get();
}

void SocialKitReceiver::Awake() { Engine::Object::DontDestroyOnLoad(sceneObject()); }

void SocialKitReceiver::LoginProcessStart(SuccessAction loginSuccess, FailureAction loginFailure) {
  if (isLoginDoing) {
    // A new login replaces the pending one: its caller is told, so it is not left waiting.
    auto failure = loginFailureAction;
    Clear();
    if (failure) failure(SocialKit::ERROR_CODE_LOGIN_FAILED, std::optional<std::string>("Login Superseded"));
  }
  loginSuccessAction = std::move(loginSuccess);
  loginFailureAction = std::move(loginFailure);
  isLoginDoing = true;
  // Drops a dismissal timer left by an earlier login. Clear does not reset it, and it would
  // otherwise end this login early.
  m_DismissScheduled = false;
  ++m_Generation;
  UiThreadInvoker::Hook();
}

void SocialKitReceiver::LoginSuccess(const std::string& userAccountJson) {
  const SocialUserAccount account(userAccountJson);
#ifndef NDEBUG
  Engine::Log::Message("Login success: " + std::to_string(static_cast<int>(account.platform)) + " " +
                       account.userID.value_or(""));
#endif
  if (!loginSuccessAction) {
    Engine::Log::Warning("loginSuccessAction is not set!");
    return;
  }
  auto success = loginSuccessAction;
  Clear();
  success(account);
}

void SocialKitReceiver::LoginFailed(const std::string& errorJson) {
#ifndef NDEBUG
  Engine::Log::Message("Login failed: " + errorJson);
#endif
  if (!loginFailureAction) {
    Engine::Log::Warning("loginFailureAction is not set!");
    return;
  }
  const auto error = SocialLoginError::FromJson(errorJson);
  auto failure = loginFailureAction;
  Clear();
  failure(error.code, error.message);
}

void SocialKitReceiver::LoginProcessFinished() { Clear(); }

void SocialKitReceiver::RaiseLoginDismissedError() {
  m_DismissScheduled = false;
  auto failure = isLoginDoing ? loginFailureAction : FailureAction();
  Clear();
  if (failure) failure(SocialKit::ERROR_CODE_LOGIN_FAILED, std::optional<std::string>("Login Dismissed"));
}

void SocialKitReceiver::SendMessage(const std::string& method, const std::string& argument) {
  // The receiver is looked up at delivery, not when posting, and is not created here, so a message
  // that outlives it is only logged.
  UiThreadInvoker::Post([method, argument] {
    auto* receiver = Existing();
    if (!receiver) {
      Engine::Log::Warning("SocialKitReceiver: no receiver for " + method);
      return;
    }
    if (method == "LoginSuccess") receiver->LoginSuccess(argument);
    else if (method == "LoginFailed") receiver->LoginFailed(argument);
    else if (method == "LoginProcessFinished") receiver->LoginProcessFinished();
    else Engine::Log::Warning("SocialKitReceiver: unknown message " + method);
  });
}

void SocialKitReceiver::Update() {
  if (m_DismissScheduled && Engine::Time::unscaledTime() >= m_DismissAt) RaiseLoginDismissedError();
}

void SocialKitReceiver::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !isLoginDoing) return;
#ifndef NDEBUG
  Engine::Log::Message("SocialKitReceiver: the login activity was closed; the login is dismissed");
#endif
  m_DismissScheduled = true;
  // Each return of focus during a login moves the deadline: back at 10.0 s gives 11.0 s, back
  // again at 10.5 s gives 11.5 s.
  m_DismissAt = Engine::Time::unscaledTime() + kDismissDelaySeconds;
}

void SocialKitReceiver::OnDestroy() {
  // Instance() may already have put a replacement here while this one waited for destruction; that
  // one must stay.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  // A pending login still gets its one answer.
  auto failure = isLoginDoing ? loginFailureAction : FailureAction();
  Clear();
  if (failure) failure(SocialKit::ERROR_CODE_LOGIN_FAILED, std::optional<std::string>(SocialKit::ERROR_MESSAGE_LOGIN_FAILED));
}

void SocialKitReceiver::SetOnLoginEnded(System::Action<> onEnded) { ms_OnLoginEnded = std::move(onEnded); }

void SocialKitReceiver::Clear() {
  // Read before the reset, so a repeated Clear does not run the hook again. The hook sees an empty
  // state and runs before the caller's own callback.
  const bool wasPending = isLoginDoing;
  loginSuccessAction = nullptr;
  loginFailureAction = nullptr;
  isLoginDoing = false;
  if (wasPending) ms_OnLoginEnded.Call();
}

}  // namespace MirqGameLib::SocialKit
