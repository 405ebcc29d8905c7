/*
 * Routes one release of the escape key to a single handler. The static functions forward to one
 * scene object, created on first use and kept across scene loads, which owns the action stack. Its
 * frame update notices the release and hands it to OnBackKey, which weighs the stack, the input
 * lock count and the shell port in that order. No explicit Construct call has to come first.
 */
#include "tarsk/system/BackKeyManager.h"

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Statics.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/ShellPorts.h"
#include "tarsk/system/TarskUtils.h"

namespace Tarsk {

namespace {
Engine::Ref<BackKeyManagerObject> ms_Object;
System::StaticReset resetBackKey([] { ms_Object = nullptr; });

BackKeyManagerObject* EnsureObject() {
  if (!ms_Object) {
    auto* object = Engine::SceneObject::Create("BackKeyManager");
    Engine::Object::DontDestroyOnLoad(object);
    ms_Object = object->AddComponent<BackKeyManagerObject>();
  }
  return ms_Object.Get();
}
}  // namespace

void BackKeyManagerObject::PushAction(System::Action<> action, bool ignoresInputLock) {
  m_ActionStack.push_back({std::move(action), ignoresInputLock});
}

void BackKeyManagerObject::PopAction(const System::Action<>& action) {
  // The search starts at the top, so of an action pushed twice the newer entry goes.
  for (auto it = m_ActionStack.rbegin(); it != m_ActionStack.rend(); ++it) {
    if (it->Action == action) {
      // base() lies one element past its reverse iterator; for index 2 of 3, it.base() is end()
      // and next(it).base() is index 2.
      m_ActionStack.erase(std::next(it).base());
      return;
    }
  }
}

void BackKeyManagerObject::Start() { Fenlow::RoutineManager::Update(this); }

void BackKeyManagerObject::OnUpdate(float) {
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) OnBackKey();
}

void BackKeyManagerObject::OnBackKey() {
  if (!m_ActionStack.empty() && m_ActionStack.back().IgnoresInputLock) {
    // Called through a copy, because the action may pop itself or clear the stack while it runs.
    auto action = m_ActionStack.back().Action;
    action.Call();
    return;
  }
  if (InputManager::LockCount() > 0) return;
  if (!m_ActionStack.empty()) {
    auto action = m_ActionStack.back().Action;
    action.Call();
    return;
  }
  if (!ShellPorts::Get().TryHeaderBackButton() && m_EnableQuitApplication) TarskUtils::QuitApplication();
}

void BackKeyManager::Construct() { EnsureObject(); }

BackKeyManagerObject* BackKeyManager::Object() { return EnsureObject(); }

void BackKeyManager::PushAction(System::Action<> action, bool ignoresInputLock) {
  EnsureObject()->PushAction(std::move(action), ignoresInputLock);
}

void BackKeyManager::PopAction(const System::Action<>& action) { EnsureObject()->PopAction(action); }

void BackKeyManager::ClearActionStack() { EnsureObject()->ClearActionStack(); }

void BackKeyManager::SetEnableQuitApplication(bool value) { EnsureObject()->SetEnableQuitApplication(value); }

}  // namespace Tarsk
