#include "engine/SceneObject.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/EngineCoroutines.h"
#include "engine/Lifecycle.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"

namespace Engine {

// ---------------------------------------------------------------------------------------
// Component

std::unique_ptr<Component> ComponentType::Create() const {
  if (m_Create == nullptr) throw System::InvalidOperationException(std::string("Cannot create component ") + m_Name);
  return std::unique_ptr<Component>(m_Create());
}

Transform* Component::transform() const { return m_SceneObject->transform(); }
const std::string& Component::name() const {
  return m_SceneObject != nullptr ? m_SceneObject->name() : EngineObject::name();
}
void Component::setName(std::string name) {
  if (m_SceneObject != nullptr) m_SceneObject->setName(std::move(name));
  else EngineObject::setName(std::move(name));
}
const std::string& Component::tag() const { return m_SceneObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_SceneObject->CompareTag(tag); }

// ---------------------------------------------------------------------------------------
// Lifecycle

namespace {
struct LifecycleState {
  std::vector<Lifecycle::Entry> behaviours;  // every behaviour, creation order
  std::vector<Lifecycle::Entry> unstarted;   // creation order
  // The behaviours taking part in the FixedUpdate, Update and LateUpdate passes; one that
  // turns out not to override a callback leaves that pass's list.
  std::array<std::vector<Lifecycle::Entry>, 3> passes;
};
LifecycleState& LState() {
  static LifecycleState state;
  return state;
}
}  // namespace

std::vector<Lifecycle::Entry>& Lifecycle::Behaviours() { return LState().behaviours; }

void Lifecycle::Register(Behaviour* b) {
  auto& s = LState();
  const Entry entry{b->WeakId(), b};
  s.behaviours.push_back(entry);
  s.unstarted.push_back(entry);
  for (auto& pass : s.passes) pass.push_back(entry);
}

void Lifecycle::Reset() { LState() = LifecycleState{}; }

void Lifecycle::AwakeAndEnable(Behaviour* b) {
  const ObjectId id = b->WeakId();
  if (!b->m_Awoken) {
    b->m_Awoken = true;
    Guard([&] { b->Awake(); });
  }
  if (ObjectDB::Resolve(id) == nullptr) return;
  if (b->m_Enabled && !b->m_OnEnableCalled && b->sceneObject()->activeInHierarchy()) {
    b->m_OnEnableCalled = true;
    Guard([&] { b->OnEnable(); });
  }
}

void Lifecycle::Disable(Behaviour* b) {
  if (!b->m_OnEnableCalled) return;
  b->m_OnEnableCalled = false;
  Guard([&] { b->OnDisable(); });
}

void Lifecycle::CollectTree(SceneObject* root, std::vector<ObjectId>& out) {
  out.push_back(root->WeakId());
  for (Transform* child : root->transform()->children()) CollectTree(child->sceneObject(), out);
}

void Lifecycle::RefreshActive(SceneObject* root) {
  // Recompute the flags below root, remembering which objects changed.
  std::vector<std::pair<ObjectId, bool>> changed;
  const std::function<void(SceneObject*, bool)> walk = [&](SceneObject* o, bool parentActive) {
    const bool now = parentActive && o->m_ActiveSelf;
    if (now != o->m_ActiveInHierarchy) {
      o->m_ActiveInHierarchy = now;
      changed.emplace_back(o->WeakId(), now);
      for (Component* c : o->m_Components)
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->m_ActiveAndEnabled = b->m_Enabled && now;
    }
    for (Transform* child : o->transform()->children()) walk(child->sceneObject(), now);
  };
  Transform* parent = root->transform()->parent();
  walk(root, parent == nullptr || parent->sceneObject()->m_ActiveInHierarchy);

  // Callbacks in pre-order, each object's behaviours in component order. A callback may
  // change the tree; what is gone or no longer in the expected state is skipped.
  for (const auto& [id, nowActive] : changed) {
    auto* o = static_cast<SceneObject*>(ObjectDB::Resolve(id));
    if (o == nullptr || o->m_ActiveInHierarchy != nowActive) continue;
    std::vector<Entry> behaviours;
    for (Component* c : o->m_Components)
      if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.push_back({b->WeakId(), b});
    for (const Entry& e : behaviours) {
      Behaviour* b = e.Get();
      if (b == nullptr) continue;
      if (nowActive) {
        if (o->m_ActiveInHierarchy) AwakeAndEnable(b);
      } else {
        Disable(b);
        EngineCoroutines::StopAll(b);
      }
    }
  }
}

void Lifecycle::DestroyComponentNow(Component* component) {
  if (dynamic_cast<Transform*>(component) != nullptr) {
    Log::Error("Destroying the Transform component is not allowed; destroy the scene object instead.");
    return;
  }
  SceneObject* owner = component->m_SceneObject;
  const ObjectId id = component->WeakId();
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    Disable(b);
    if (ObjectDB::Resolve(id) == nullptr) return;
    EngineCoroutines::StopAll(b);
    if (b->m_Awoken) Guard([&] { b->OnDestroy(); });
    if (ObjectDB::Resolve(id) == nullptr) return;
  }
  if (owner != nullptr) {
    auto& list = owner->m_Components;
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
  }
  component->DoDestroy();
  ObjectDB::Release(id);
}

void Lifecycle::DestroyObjectNow(SceneObject* object) {
  std::vector<ObjectId> tree;
  CollectTree(object, tree);
  const auto resolve = [](ObjectId id) { return static_cast<SceneObject*>(ObjectDB::Resolve(id)); };
  const auto behavioursOf = [](SceneObject* o) {
    std::vector<Entry> out;
    for (Component* c : o->m_Components)
      if (auto* b = dynamic_cast<Behaviour*>(c)) out.push_back({b->WeakId(), b});
    return out;
  };
  // OnDisable for the whole tree, then OnDestroy, both in pre-order.
  for (ObjectId id : tree)
    if (SceneObject* o = resolve(id))
      for (const Entry& e : behavioursOf(o))
        if (Behaviour* b = e.Get()) {
          Disable(b);
          EngineCoroutines::StopAll(b);
        }
  for (ObjectId id : tree)
    if (SceneObject* o = resolve(id))
      for (const Entry& e : behavioursOf(o))
        if (Behaviour* b = e.Get(); b != nullptr && b->m_Awoken) {
          b->m_Awoken = false;
          Guard([&] { b->OnDestroy(); });
        }
  // Detach the root, then release everything, deepest first.
  if (SceneObject* root = resolve(tree.front())) {
    Transform* t = root->transform();
    if (Transform* p = t->m_Parent) {
      auto& kids = p->m_Children;
      kids.erase(std::remove(kids.begin(), kids.end(), t), kids.end());
      t->m_Parent = nullptr;
    } else {
      detail::RemoveRoot(root->m_SceneHandle, root);
    }
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    SceneObject* o = resolve(*it);
    if (o == nullptr) continue;
    Transform* t = o->transform();
    // Objects that callbacks moved under this tree survive: move them to the top level.
    for (Transform* child : std::vector<Transform*>(t->m_Children)) {
      if (std::find(tree.begin(), tree.end(), child->sceneObject()->WeakId()) == tree.end()) child->SetParent(nullptr);
    }
    if (Transform* p = t->m_Parent) {
      auto& kids = p->m_Children;
      kids.erase(std::remove(kids.begin(), kids.end(), t), kids.end());
      t->m_Parent = nullptr;
    }
    std::vector<Component*> comps = o->m_Components;
    for (auto c = comps.rbegin(); c != comps.rend(); ++c) {
      (*c)->DoDestroy();
      ObjectDB::Release((*c)->WeakId());
    }
    o->m_Components.clear();
    o->m_Transform = nullptr;
    o->DoDestroy();
    ObjectDB::Release(o->WeakId());
  }
}

void Lifecycle::Compact() {
  auto& list = LState().behaviours;
  list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.Get() == nullptr; }), list.end());
}

void Lifecycle::RunStarts() {
  auto& s = LState();
  if (s.unstarted.empty()) return;
  // Behaviours registered during this pass wait for the next one.
  std::vector<Entry> batch;
  batch.swap(s.unstarted);
  std::vector<Entry> waiting;
  for (const Entry& e : batch) {
    Behaviour* b = e.Get();
    if (b == nullptr || b->m_Started) continue;
    if (!b->m_Awoken || !b->isActiveAndEnabled()) {
      waiting.push_back(e);
      continue;
    }
    b->m_Started = true;
    Guard([&] { b->Start(); });
  }
  waiting.insert(waiting.end(), s.unstarted.begin(), s.unstarted.end());
  s.unstarted = std::move(waiting);
}

void Lifecycle::RunPass(std::size_t pass, void (Behaviour::*callback)(), unsigned char skipFlag) {
  auto& list = LState().passes[pass];
  // Behaviours added during the pass wait for the next frame (and their Start).
  const std::size_t count = list.size();
  bool dead = false, leaving = false;
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b == nullptr) {
      dead = true;
      continue;
    }
    if ((b->m_Skip & skipFlag) != 0) {
      leaving = true;
      continue;
    }
    if (b->m_Started && b->m_Enabled && b->sceneObject()->m_ActiveInHierarchy) Guard([&] { (b->*callback)(); });
  }
  if (dead || leaving) {
    std::erase_if(list, [skipFlag](const Entry& e) {
      const Behaviour* b = e.Get();
      return b == nullptr || (b->m_Skip & skipFlag) != 0;
    });
  }
  if (dead) Compact();
}

void Lifecycle::RunFixedUpdate() { RunPass(0, &Behaviour::FixedUpdate, Behaviour::kSkipFixedUpdate); }
void Lifecycle::RunUpdate() { RunPass(1, &Behaviour::Update, Behaviour::kSkipUpdate); }
void Lifecycle::RunLateUpdate() { RunPass(2, &Behaviour::LateUpdate, Behaviour::kSkipLateUpdate); }

void Lifecycle::SendFocus(bool focus) {
  auto& list = LState().behaviours;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b != nullptr && b->m_Awoken && b->isActiveAndEnabled()) Guard([&] { b->OnApplicationFocus(focus); });
  }
}

void Lifecycle::SendPause(bool pause) {
  auto& list = LState().behaviours;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b != nullptr && b->m_Awoken && b->isActiveAndEnabled()) Guard([&] { b->OnApplicationPause(pause); });
  }
}

void Lifecycle::SendQuit() {
  auto& list = LState().behaviours;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b != nullptr && b->m_Awoken && b->isActiveAndEnabled()) Guard([&] { b->OnApplicationQuit(); });
  }
}

// ---------------------------------------------------------------------------------------
// SceneObject

namespace {
SceneObject* NewObject(std::string name, std::unique_ptr<Transform> transform, int sceneHandle);
}  // namespace

struct SceneObjectFactory {
  static SceneObject* Make(std::string name, std::unique_ptr<Transform> transform, int sceneHandle) {
    auto* o = static_cast<SceneObject*>(ObjectDB::Adopt(std::unique_ptr<EngineObject>(new SceneObject())));
    o->setName(std::move(name));
    Transform* t = static_cast<Transform*>(ObjectDB::Adopt(std::move(transform)));
    t->m_SceneObject = o;
    o->m_Transform = t;
    o->m_Components.push_back(t);
    o->m_SceneHandle = sceneHandle;
    detail::AddRoot(sceneHandle, o);
    return o;
  }
};

namespace {
SceneObject* NewObject(std::string name, std::unique_ptr<Transform> transform, int sceneHandle) {
  return SceneObjectFactory::Make(std::move(name), std::move(transform), sceneHandle);
}
}  // namespace

SceneObject* SceneObject::Create(std::string name) {
  return NewObject(std::move(name), std::make_unique<Transform>(), detail::ActiveSceneHandle());
}

SceneObject* SceneObject::CreateUI(std::string name) {
  return NewObject(std::move(name), std::make_unique<RectTransform>(), detail::ActiveSceneHandle());
}

Scene SceneObject::scene() const {
  const Transform* root = m_Transform->root();
  return Scene{root->sceneObject()->m_SceneHandle};
}

void SceneObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  Lifecycle::RefreshActive(this);
}

Component* SceneObject::AddComponentInternal(std::unique_ptr<Component> component,
                                             std::unique_ptr<Component> (*clone)(const Component&)) {
  component->m_SceneObject = this;
  component->m_Clone = clone;
  auto* c = static_cast<Component*>(ObjectDB::Adopt(std::move(component)));
  m_Components.push_back(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->m_ActiveAndEnabled = b->m_Enabled && m_ActiveInHierarchy;
    Lifecycle::Register(b);
    if (m_ActiveInHierarchy) Lifecycle::AwakeAndEnable(b);
  }
  return IsAlive(c) ? c : nullptr;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
  if (!type.CanCreate()) throw System::ArgumentException(std::string("Cannot add a component of type ") + type.Name());
  auto component = type.Create();
  if (dynamic_cast<RectTransform*>(component.get()) != nullptr) return detail::ReplaceWithRectTransform(this);
  if (dynamic_cast<Transform*>(component.get()) != nullptr) return nullptr;
  return AddComponentInternal(std::move(component), nullptr);
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
  for (Component* c : m_Components)
    if (type.IsInstance(c)) return c;
  return nullptr;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const ComponentType& type, bool includeInactive) const {
  std::vector<Component*> out;
  const std::function<void(const SceneObject*)> walk = [&](const SceneObject* o) {
    if (!includeInactive && !o->m_ActiveInHierarchy) return;
    for (Component* c : o->m_Components)
      if (type.IsInstance(c)) out.push_back(c);
    for (Transform* child : o->m_Transform->children()) walk(child->sceneObject());
  };
  walk(this);
  return out;
}

std::vector<Component*> SceneObject::GetComponentsInParent(const ComponentType& type, bool includeInactive) const {
  std::vector<Component*> out;
  for (const Transform* t = m_Transform; t != nullptr; t = t->parent()) {
    const SceneObject* o = t->sceneObject();
    if (!includeInactive && !o->m_ActiveInHierarchy) continue;
    for (Component* c : o->m_Components)
      if (type.IsInstance(c)) out.push_back(c);
  }
  return out;
}

void SceneObject::ForEachInTree(const std::function<void(SceneObject*)>& action, bool includeInactive) {
  std::vector<ObjectId> tree;
  Lifecycle::CollectTree(this, tree);
  for (ObjectId id : tree) {
    auto* o = static_cast<SceneObject*>(ObjectDB::Resolve(id));
    if (o != nullptr && (includeInactive || o->m_ActiveInHierarchy)) action(o);
  }
}

namespace detail {

RectTransform* ReplaceWithRectTransform(SceneObject* object) {
  Transform* old = object->transform();
  if (dynamic_cast<RectTransform*>(old) != nullptr) return nullptr;
  return TransformAccess::ReplaceWithRect(object);
}

struct CloneContext {
  struct Note {
    RefPatch patch;
    ObjectId original;
  };
  std::unordered_map<void*, Note> notes;
  std::unordered_map<std::uint64_t, EngineObject*> map;  // original id -> copy
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
};

void NoteRef(void* ref, RefPatch patch, ObjectId original) {
  if (t_CloneContext != nullptr) t_CloneContext->notes[ref] = {patch, original};
}
void ForgetRef(void* ref) {
  if (t_CloneContext != nullptr) t_CloneContext->notes.erase(ref);
}

}  // namespace detail

SceneObject* SceneObject::Instantiate(const SceneObject* original, Transform* parent) {
  if (!IsAlive(original)) throw System::ArgumentNullException("original");
  struct Pending {
    const SceneObject* source;
    SceneObject* copy;
  };
  std::vector<Pending> objects;
  detail::CloneContext context;
  detail::CloneContext* previous = detail::t_CloneContext;
  detail::t_CloneContext = &context;
  try {
    // Objects first (with their transforms), so every reference target has its copy.
    const std::function<void(const SceneObject*, Transform*)> copyTree = [&](const SceneObject* src, Transform* copyParent) {
      std::unique_ptr<Transform> t = TransformAccess::CopyLocal(*src->m_Transform);
      SceneObject* o = NewObject(src->name(), std::move(t), detail::ActiveSceneHandle());
      o->m_Tag = src->m_Tag;
      o->m_Layer = src->m_Layer;
      o->m_ActiveSelf = src->m_ActiveSelf;
      o->m_ActiveInHierarchy = false;
      if (copyParent != nullptr) TransformAccess::Attach(o->m_Transform, copyParent);
      context.map[detail::CloneContext::Key(src->WeakId())] = o;
      context.map[detail::CloneContext::Key(src->m_Transform->WeakId())] = o->m_Transform;
      objects.push_back({src, o});
      for (Transform* child : src->m_Transform->children()) copyTree(child->sceneObject(), o->m_Transform);
    };
    copyTree(original, nullptr);
    // Then the other components, in order.
    for (const Pending& p : objects) {
      for (std::size_t i = 1; i < p.source->m_Components.size(); ++i) {
        const Component* src = p.source->m_Components[i];
        if (src->m_Clone == nullptr) {
          Log::Error(std::string("Instantiate: a component of ") + p.source->name() + " cannot be copied");
          continue;
        }
        std::unique_ptr<Component> copy = src->m_Clone(*src);
        if (!copy) continue;
        copy->m_SceneObject = p.copy;
        copy->m_Clone = src->m_Clone;
        auto* c = static_cast<Component*>(ObjectDB::Adopt(std::move(copy)));
        p.copy->m_Components.push_back(c);
        context.map[detail::CloneContext::Key(src->WeakId())] = c;
      }
    }
    // Point references into the copy.
    auto notes = std::move(context.notes);
    context.notes.clear();
    for (auto& [ref, note] : notes) {
      auto it = context.map.find(detail::CloneContext::Key(note.original));
      if (it != context.map.end()) note.patch(ref, it->second);
    }
  } catch (...) {
    detail::t_CloneContext = previous;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) (void)it;
    if (!objects.empty()) Lifecycle::DestroyObjectNow(objects.front().copy);
    throw;
  }
  detail::t_CloneContext = previous;

  SceneObject* root = objects.front().copy;
  root->setName(original->name() + "(Clone)");
  if (parent != nullptr && IsAlive(parent)) root->m_Transform->SetParent(parent, false);
  for (const Pending& p : objects)
    for (Component* c : p.copy->m_Components)
      if (auto* b = dynamic_cast<Behaviour*>(c)) Lifecycle::Register(b);
  Lifecycle::RefreshActive(root);
  return root;
}

}  // namespace Engine
