/*
 * Keeps a list of lock records and shows a touch-catching canvas while that list is not empty. The
 * static lock and touch functions forward to the single instance, so Construct has to run before a
 * lock or touch request has any effect. Each frame update first releases the records whose life
 * object is gone, then derives the device's multi-touch setting from the request list. The key
 * counter lives beside the instance, not in it.
 */
#include "tarsk/system/InputManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Statics.h"
#include "tarsk/screen/MainLayer.h"

namespace Tarsk {

namespace {

Engine::Ref<InputManager> ms_Instance;
// Survives Construct and Initialize, so keys are not reused when the list is cleared. DoUnlock
// compares keys, so a record from before the clearing matches no newer lock.
std::uint64_t ms_SerialNumber = 0;

System::StaticReset resetInputManager([] {
  ms_Instance = nullptr;
  ms_SerialNumber = 0;
});

std::string FileInfo(const std::source_location& caller) {
  return std::filesystem::path(caller.file_name()).filename().string() + "(Line-" + std::to_string(caller.line()) + ")";
}

// Locking again while a record is held keeps the first one, so a single Unlock is enough. Without
// an InputManager instance the record stays null, and a later Lock tries again.
class LockHandle final : public IInputLockHandle {
 public:
  bool IsLocked() const override { return m_LockData != nullptr; }
  IInputLockHandle& Lock(Engine::EngineObject* lifeCycleObject, std::source_location caller) override {
    if (!m_LockData) m_LockData = InputManager::Lock(lifeCycleObject, caller);
    return *this;
  }
  IInputLockHandle& Lock(std::source_location caller) override {
    if (!m_LockData) m_LockData = InputManager::Lock(caller);
    return *this;
  }
  void Unlock(std::source_location caller) override {
    if (!m_LockData) return;
    InputManager::Unlock(m_LockData, caller);
    m_LockData = nullptr;
  }

 private:
  InputManager::LockPtr m_LockData;
};

}  // namespace

// A record made without a life object counts as not alive, so the next OnUpdate releases it.
bool InputManager::LockData::IsLifeAlive() const { return HasLifeCycleObject && Engine::ObjectDB::IsAlive(LifeCycleObject); }

std::string InputManager::LockData::ToString() const { return "Key: " + std::to_string(Key); }

void InputManager::Construct() {
  if (ms_Instance) Engine::Object::DestroyImmediate(ms_Instance->sceneObject());
  auto* object = Engine::SceneObject::Create(kName);
  Engine::Object::DontDestroyOnLoad(object);
  ms_Instance = object->AddComponent<InputManager>();
  Initialize();
  Engine::Log::Message("Construct InputManager()");
}

InputManager* InputManager::Instance() { return ms_Instance.Get(); }

void InputManager::Initialize() {
  if (ms_Instance) ms_Instance->Init();
}

void InputManager::Awake() {
  sceneObject()->setName(kName);
  // A negative layer is not applied; the canvas and its image then copy the layer the object
  // already has.
  const int layer = MainLayer::Layer();
  if (layer >= 0) sceneObject()->setLayer(layer);
  auto* canvasObject = Engine::SceneObject::CreateUI("CanvasLock");
  canvasObject->setLayer(sceneObject()->layer());
  canvasObject->transform()->SetParent(transform(), false);
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->setRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas->setSortingOrder(kCanvasLockSortingOrder);
  canvasObject->AddComponent<Engine::GraphicRaycaster>();
  auto* imageObject = Engine::SceneObject::CreateUI("CanvasLockImage");
  imageObject->setLayer(sceneObject()->layer());
  auto* rect = static_cast<Engine::RectTransform*>(imageObject->transform());
  rect->SetParent(canvasObject->transform(), false);
  // Anchors on opposite corners with zero offsets stretch the image over the whole canvas at any
  // resolution.
  rect->setAnchorMin({0, 0});
  rect->setAnchorMax({1, 1});
  rect->setOffsetMin({0, 0});
  rect->setOffsetMax({0, 0});
  // Draws nothing visible but takes every touch.
  imageObject->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0});
  m_CanvasLock = canvasObject;
  // Must start hidden, because UpdateLayer touches the canvas only when the count moves between
  // zero and non-zero.
  canvasObject->SetActive(false);
  Fenlow::RoutineManager::Update(this);
}

void InputManager::OnDestroy() {
  // The check keeps a manager that is no longer the current one from clearing its successor's
  // reference.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

Engine::SceneObject* InputManager::CanvasLockObject() const { return m_CanvasLock.Get(); }

void InputManager::Init() {
  // Taken before the list is cleared, so that UpdateLayer can see the change from locked to
  // unlocked and rename the object.
  const auto previous = m_LockDataList.size();
  m_LockDataList.clear();
  m_LockToDestroyBuffer.clear();
  UpdateLayer(previous);
  // Hidden explicitly as well, since UpdateLayer returns early when no lock was held before.
  if (m_CanvasLock) m_CanvasLock->SetActive(false);
}

InputManager::LockPtr InputManager::Lock(Engine::EngineObject* lifeCycleObject, std::source_location caller) {
  if (!ms_Instance) return nullptr;
  // A null or dead object still yields a record, but one with no life object, which holds only
  // until the next OnUpdate.
  return ms_Instance->DoLock(lifeCycleObject, Engine::IsAlive(lifeCycleObject), caller);
}

InputManager::LockPtr InputManager::Lock(std::source_location caller) {
  if (!ms_Instance) return nullptr;
  // Ties the lock to the manager itself, so it lasts until it is unlocked or the list is cleared.
  return ms_Instance->DoLock(ms_Instance.Get(), true, caller);
}

InputManager::LockPtr InputManager::DoLock(Engine::EngineObject* lifeCycleObject, bool hasLifeCycleObject,
                                           const std::source_location& caller) {
  const auto previous = m_LockDataList.size();
  // The post-increment gives the first lock after a static reset key 0 and leaves the counter
  // equal to the number of keys issued. WeakId is read only from an object found alive.
  auto data = std::make_shared<LockData>(ms_SerialNumber++, hasLifeCycleObject ? lifeCycleObject->WeakId() : Engine::ObjectId{},
                                         hasLifeCycleObject, CallerName(caller.function_name()) + "()", FileInfo(caller));
  m_LockDataList.push_back(data);
  UpdateLayer(previous);
  return data;
}

void InputManager::Unlock(const LockPtr& lockData, std::source_location) {
  if (!ms_Instance || !lockData) return;
  if (auto* data = dynamic_cast<const LockData*>(lockData.get())) ms_Instance->DoUnlock(data);
}

void InputManager::DoUnlock(const LockData* lockData) {
  auto it = std::find_if(m_LockDataList.begin(), m_LockDataList.end(), [&](const auto& d) { return *d == *lockData; });
  if (it == m_LockDataList.end()) return;
  const auto previous = m_LockDataList.size();
  m_LockDataList.erase(it);
  UpdateLayer(previous);
}

// Expects the count from before the change and acts only when it crosses zero: 0 to 1 shows the
// layer, 1 to 2 does nothing, 1 to 0 hides it.
void InputManager::UpdateLayer(std::size_t previousCount) {
  const bool was = previousCount > 0;
  const bool is = !m_LockDataList.empty();
  if (was == is) return;
  if (m_CanvasLock) m_CanvasLock->SetActive(is);
  sceneObject()->setName(std::string(kName) + "(" + (is ? "Locked" : "Unlocked") + ")");
}

std::unique_ptr<IInputLockHandle> InputManager::CreateLockHandle() { return std::make_unique<LockHandle>(); }

int InputManager::LockCount() { return ms_Instance ? static_cast<int>(ms_Instance->m_LockDataList.size()) : 0; }

std::uint64_t InputManager::SerialNumber() { return ms_SerialNumber; }

// New requests go to the front, so OnUpdate meets the newest first. Removal matches on the
// component alone and takes its newest request.
void InputManager::AddTouchRequest(Engine::Component* component, bool isMultiTouch, bool add) {
  if (add) {
    m_MultiTouchDataList.push_front({Engine::Ref<Engine::Component>(component), isMultiTouch});
    return;
  }
  auto it = std::find_if(m_MultiTouchDataList.begin(), m_MultiTouchDataList.end(),
                         [&](const MultiTouchData& d) { return d.component.Get() == component; });
  if (it != m_MultiTouchDataList.end()) m_MultiTouchDataList.erase(it);
}

// The flag says whether to add or withdraw the request; false does not ask for single touch.
void InputManager::SetMultiTouch(Engine::Component* component, bool isMultiTouch) {
  if (ms_Instance) ms_Instance->AddTouchRequest(component, true, isMultiTouch);
}

void InputManager::SetSingleTouch(Engine::Component* component, bool isSingleTouch) {
  if (ms_Instance) ms_Instance->AddTouchRequest(component, false, isSingleTouch);
}

// Scans for the first opening parenthesis outside template arguments and walks back over the name
// before it. In "auto C::Run(int)::(lambda)" that parenthesis follows "Run", so the lambda part is
// never reached.
std::string InputManager::CallerName(std::string_view signature) {
  // The cast is needed because std::isalnum is undefined for negative char values.
  const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '~'; };
  int angles = 0;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    const char c = signature[i];
    // Parentheses inside angle brackets are skipped: in "Box<void (int)> C::Get()" the first one
    // lies at depth 1, so the result is "Get".
    if (c == '<') ++angles;
    else if (c == '>' && angles > 0) --angles;
    if (c != '(' || angles > 0) continue;
    std::size_t start = i;
    while (start > 0 && isName(signature[start - 1])) --start;
    if (start < i) return std::string(signature.substr(start, i - start));
    // "(anonymous namespace)" and the like: past its closing parenthesis.
    int depth = 0;
    // Stops on the matching closing parenthesis, and the outer loop's increment then steps past
    // it.
    for (; i < signature.size(); ++i) {
      if (signature[i] == '(') ++depth;
      else if (signature[i] == ')' && --depth == 0) break;
    }
  }
  return std::string(signature);
}

void InputManager::AppendLockTableInfo(std::string& sb) {
  if (!ms_Instance) return;
  for (const auto& d : ms_Instance->m_LockDataList)
    sb += d->ToString() + " -- " + d->CallerMethodName + " -- " + d->CallerFileInfo + "\n";
}

void InputManager::AppendMultiTouchInfo(std::string& sb) {
  if (!ms_Instance) return;
  for (const auto& d : ms_Instance->m_MultiTouchDataList) {
    // A destroyed component can stay listed until the next OnUpdate removes its entry.
    if (!d.component) continue;
    auto* object = d.component->sceneObject();
    sb += object->name() + " isActive=\"" + (object->activeSelf() ? "True" : "False") + "\", " + (d.isMultiTouch ? "MT" : "ST") + "\n";
  }
}

void InputManager::OnUpdate(float) {
  // Dead records are gathered first, because DoUnlock erases from the list that this loop walks.
  m_LockToDestroyBuffer.clear();
  for (const auto& d : m_LockDataList)
    if (!d->IsLifeAlive()) m_LockToDestroyBuffer.push_back(d);
  for (const auto& d : m_LockToDestroyBuffer) DoUnlock(d.get());
  m_LockToDestroyBuffer.clear();

  // Has to precede the loop below, which uses each component without checking it.
  m_MultiTouchDataList.remove_if([](const MultiTouchData& d) { return !d.component; });
  // With no request from an active object, multi-touch is off.
  bool multiTouch = false;
  for (const auto& d : m_MultiTouchDataList) {
    if (d.component->sceneObject()->activeSelf()) {
      multiTouch = d.isMultiTouch;
      break;
    }
  }
  if (Engine::Input::multiTouchEnabled() != multiTouch) Engine::Input::setMultiTouchEnabled(multiTouch);
}

}  // namespace Tarsk
