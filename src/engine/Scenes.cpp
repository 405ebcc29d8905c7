/*
 * Keeps the loaded scenes as lists of root object ids in one shared State, and builds, switches
 * and tears them down. A direct load goes straight to DoLoad, while asynchronous requests queue in
 * pending until ProcessPending runs them through the same DoLoad and Unload. A Scene is just a
 * handle that Find looks up on use, so one that has been unloaded reads as invalid instead of
 * dangling. Builders and handlers run in the middle of this work and may call back in, so several
 * loops walk a copy of their list.
 */
#include "engine/Scenes.h"

#include <algorithm>
#include <map>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"

namespace Engine {

namespace {

constexpr int kKeptHandle = -1;

struct SceneData {
  int handle = 0;
  std::string name;
  bool loaded = false;
  std::vector<ObjectId> roots;
};

// A load uses name and mode, an unload uses handle. The name is matched to its builder when the
// request runs, so a builder replaced in between takes effect.
struct PendingOp {
  enum class Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  int handle = 0;
  std::shared_ptr<AsyncOperation> op;
  std::int64_t requestedFrame = 0;
};

struct State {
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<SceneData> scenes;  // loaded scenes in load order; the kept scene is separate
  SceneData kept{kKeptHandle, "DontDestroyOnLoad", true, {}};
  int activeHandle = 0;
  int nextHandle = 0;
  std::vector<PendingOp> pending;
  System::Event<Scene, LoadSceneMode> loaded;
  System::Event<Scene> unloaded;
  bool processing = false;

  // Creates the first scene, handle 1, so there is an active scene before anything is loaded.
  State() { activeHandle = NewScene("Untitled"); }

  int NewScene(std::string name) {
    SceneData d;
    // Counting starts at 1, so 0 can stand for no scene and -1 for the kept one.
    d.handle = ++nextHandle;
    d.name = std::move(name);
    d.loaded = true;
    scenes.push_back(std::move(d));
    return scenes.back().handle;
  }
};

State& S() {
  static State state;
  return state;
}

System::StaticReset s_scenesReset([] { S() = State{}; });

// A pointer into scenes holds until that vector changes, so don't keep it across a load or unload.
SceneData* Find(int handle) {
  auto& s = S();
  if (handle == kKeptHandle) return &s.kept;
  for (auto& d : s.scenes)
    if (d.handle == handle) return &d;
  return nullptr;
}

void DestroyRoots(SceneData& data) {
  // Works on a copy, since destroying a root may remove it from data.roots through RemoveRoot
  // during the loop.
  std::vector<ObjectId> roots = data.roots;
  for (ObjectId id : roots)
    if (auto* o = ObjectDB::Resolve(id)) Object::DestroyImmediate(o);
  data.roots.clear();
}

void Unload(int handle) {
  auto& s = S();
  auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const SceneData& d) { return d.handle == handle; });
  if (it == s.scenes.end()) return;
  DestroyRoots(*it);
  // Destruction may run callbacks that change s.scenes, so the earlier iterator is not reused.
  it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const SceneData& d) { return d.handle == handle; });
  if (it == s.scenes.end()) return;
  it->loaded = false;
  s.scenes.erase(it);
  // Some scene must stay active: the earliest loaded one left takes over, or a new empty
  // "Untitled" when none is left.
  if (s.activeHandle == handle) s.activeHandle = s.scenes.empty() ? s.NewScene("Untitled") : s.scenes.front().handle;
  // Raised after the erase, so in a handler the passed Scene is no longer valid and its name is
  // empty.
  s.unloaded.Call(Scene{handle});
}

Scene DoLoad(const std::string& name, LoadSceneMode mode) {
  auto& s = S();
  // A copy, so the builder stays alive even if its name is registered again while it runs.
  auto builder = s.builders.at(name);
  if (mode == LoadSceneMode::Single) {
    // Objects marked to be kept move to the kept scene first.
    for (auto& d : s.scenes) {
      std::vector<ObjectId> stay;
      for (ObjectId id : d.roots) {
        auto* o = static_cast<SceneObject*>(ObjectDB::Resolve(id));
        if (o != nullptr && o->keepAcrossSceneLoads()) s.kept.roots.push_back(id);
        else stay.push_back(id);
      }
      d.roots = std::move(stay);
    }
    std::vector<int> handles;
    for (auto& d : s.scenes) handles.push_back(d.handle);
    for (int h : handles) Unload(h);
    // Unloading the last scene created an "Untitled" placeholder: with scenes 1 and 2 loaded,
    // unloading both leaves a new scene 3. It is dropped here unless it gained roots, and the
    // scene made below becomes active instead.
    s.scenes.erase(std::remove_if(s.scenes.begin(), s.scenes.end(), [](const SceneData& d) { return d.roots.empty() && d.name == "Untitled"; }), s.scenes.end());
  }
  const int handle = s.NewScene(name);
  const int previousActive = s.activeHandle;
  // Active while the builder runs, so the objects it creates join this scene; an additive load
  // then gives the role back to the previous scene if that still exists.
  s.activeHandle = handle;
  Lifecycle::Guard([&] { builder.Invoke(Scene{handle}); });
  if (mode == LoadSceneMode::Additive && Find(previousActive) != nullptr) s.activeHandle = previousActive;
  s.loaded.Call(Scene{handle}, mode);
  return Scene{handle};
}

}  // namespace

namespace detail {

int ActiveSceneHandle() { return S().activeHandle; }

// An unknown handle falls back to the active scene. Roots are held as weak ids, so this list does
// not own the objects.
void AddRoot(int handle, SceneObject* object) {
  SceneData* d = Find(handle);
  if (d == nullptr) d = Find(S().activeHandle);
  if (d == nullptr) return;
  d->roots.push_back(object->WeakId());
}

void RemoveRoot(int handle, SceneObject* object) {
  SceneData* d = Find(handle);
  if (d == nullptr) return;
  auto& r = d->roots;
  r.erase(std::remove(r.begin(), r.end(), object->WeakId()), r.end());
}

}  // namespace detail

bool Scene::IsValid() const { return Find(handle) != nullptr; }
bool Scene::isLoaded() const {
  const SceneData* d = Find(handle);
  return d != nullptr && d->loaded;
}
std::string Scene::name() const {
  const SceneData* d = Find(handle);
  return d != nullptr ? d->name : std::string();
}
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
std::vector<SceneObject*> Scene::GetRootGameObjects() const {
  std::vector<SceneObject*> out;
  if (const SceneData* d = Find(handle))
    for (ObjectId id : d->roots)
      if (auto* o = static_cast<SceneObject*>(ObjectDB::Resolve(id))) out.push_back(o);
  return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return S().builders.contains(name); }

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) throw System::ArgumentException("Scene '" + name + "' couldn't be loaded because it has no builder");
  return DoLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has no builder");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  S().pending.push_back({PendingOp::Kind::Load, name, mode, 0, op, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  // The handle 0 that an unknown name yields fails here as well, and the kept scene can't be
  // unloaded.
  if (Find(scene.handle) == nullptr || scene.handle == kKeptHandle) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  S().pending.push_back({PendingOp::Kind::Unload, {}, LoadSceneMode::Single, scene.handle, op, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() { return Scene{S().activeHandle}; }
bool SceneManager::SetActiveScene(Scene scene) {
  const SceneData* d = Find(scene.handle);
  if (d == nullptr || scene.handle == kKeptHandle) return false;
  S().activeHandle = scene.handle;
  return true;
}
Scene SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& d : S().scenes)
    if (d.name == name) return Scene{d.handle};
  return Scene{0};
}
int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }
Scene SceneManager::GetSceneAt(int index) {
  const auto& scenes = S().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) throw System::ArgumentOutOfRangeException("scene index");
  return Scene{scenes[static_cast<std::size_t>(index)].handle};
}
Scene SceneManager::KeptScene() { return Scene{kKeptHandle}; }

namespace {
SceneObject* FindActiveTaggedUnder(Transform* t, const std::string& tag) {
  if (!t->sceneObject()->activeInHierarchy()) return nullptr;
  if (t->sceneObject()->CompareTag(tag)) return t->sceneObject();
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* found = FindActiveTaggedUnder(t->GetChild(i), tag)) return found;
  return nullptr;
}
}  // namespace

SceneObject* SceneManager::FindActiveWithTag(const std::string& tag) {
  std::vector<Scene> scenes;
  for (int i = 0; i < sceneCount(); ++i) scenes.push_back(GetSceneAt(i));
  scenes.push_back(KeptScene());
  for (const auto& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (auto* root : scene.GetRootGameObjects())
      if (auto* found = FindActiveTaggedUnder(root->transform(), tag)) return found;
  }
  return nullptr;
}

void SceneManager::AddSceneLoaded(System::Action<Scene, LoadSceneMode> handler) { S().loaded += std::move(handler); }
void SceneManager::RemoveSceneLoaded(const System::Action<Scene, LoadSceneMode>& handler) { S().loaded -= handler; }
void SceneManager::AddSceneUnloaded(System::Action<Scene> handler) { S().unloaded += std::move(handler); }

void SceneManager::ProcessPending() {
  auto& s = S();
  // A builder or handler that calls back here returns at once instead of starting a nested run.
  if (s.processing) return;
  s.processing = true;
  std::vector<PendingOp> ops;
  // Requests queued from here on land in the emptied pending list and are not run in this pass.
  ops.swap(s.pending);
  std::vector<PendingOp> waiting;
  for (auto& p : ops) {
    if (p.kind == PendingOp::Kind::Load) {
      if (!p.op->allowSceneActivation()) {
        p.op->SetProgress(0.9f);
        // A held load does not block what follows it: with a held load and then an unload queued,
        // the unload still runs now.
        waiting.push_back(std::move(p));
        continue;
      }
      DoLoad(p.name, p.mode);
    } else {
      Unload(p.handle);
    }
    // An unload whose scene is already gone completes too.
    p.op->Complete();
  }
  // Requests made while processing, and loads held back, wait for the next frame.
  waiting.insert(waiting.end(), std::make_move_iterator(s.pending.begin()), std::make_move_iterator(s.pending.end()));
  s.pending = std::move(waiting);
  s.processing = false;
}

}  // namespace Engine
