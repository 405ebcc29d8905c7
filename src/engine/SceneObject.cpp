/*
 * Builds objects with their transforms and components, searches them through the transform tree
 * and clones whole subtrees. Objects and components are handed to ObjectDB, and the raw pointers
 * kept here refer to what it adopted. Adding a component or changing activity passes on to
 * Lifecycle. Instantiate copies objects first, then their other components, then patches
 * references, and only after that registers behaviours and refreshes activity; NoteRef and
 * ForgetRef feed it through t_CloneContext.
 */
#include "engine/SceneObject.h"

#include <algorithm>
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

// Valid only once attached to an object; name() below is the one that copes without.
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
    // The transform goes in first, at index 0; Instantiate relies on this when it starts copying
    // components at index 1.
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

// The handle is read from the root of the tree, so a child's own m_SceneHandle does not count.
Scene SceneObject::scene() const {
  const Transform* root = m_Transform->root();
  return Scene{root->sceneObject()->m_SceneHandle};
}

void SceneObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  Lifecycle::RefreshActive(this);
}

// Links the component to its object before any behaviour is woken, since its callbacks may ask for
// the transform or name at once. On an inactive object a behaviour is registered but not woken
// here.
Component* SceneObject::AddComponentInternal(std::unique_ptr<Component> component,
                                             std::unique_ptr<Component> (*clone)(const Component&),
                                             unsigned char skippedPasses) {
  component->m_SceneObject = this;
  component->m_Clone = clone;
  auto* c = static_cast<Component*>(ObjectDB::Adopt(std::move(component)));
  m_Components.push_back(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->m_Skip = skippedPasses;
    b->m_ActiveAndEnabled = b->m_Enabled && m_ActiveInHierarchy;
    Lifecycle::Register(b);
    if (m_ActiveInHierarchy) Lifecycle::AwakeAndEnable(b);
  }
  // Waking can run code that destroys the new component, so callers must expect null.
  return IsAlive(c) ? c : nullptr;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
  if (!type.CanCreate()) throw System::ArgumentException(std::string("Cannot add a component of type ") + type.Name());
  auto component = type.Create();
  // The instance just created only served to test the type and is discarded. The result is null
  // when the object already has a RectTransform.
  if (dynamic_cast<RectTransform*>(component.get()) != nullptr) return detail::ReplaceWithRectTransform(this);
  // An object has exactly one transform, so a second is refused with null.
  if (dynamic_cast<Transform*>(component.get()) != nullptr) return nullptr;
  // Passes no clone function, so Instantiate logs an error for a component added this way and
  // leaves it out of the copy.
  return AddComponentInternal(std::move(component), nullptr, type.SkippedPasses());
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
  for (Component* c : m_Components)
    if (type.IsInstance(c)) return c;
  return nullptr;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const ComponentType& type, bool includeInactive) const {
  std::vector<Component*> out;
  const std::function<void(const SceneObject*)> walk = [&](const SceneObject* o) {
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active in
    // the hierarchy.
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
    // Skips this object only; the walk goes on to its parents.
    if (!includeInactive && !o->m_ActiveInHierarchy) continue;
    for (Component* c : o->m_Components)
      if (type.IsInstance(c)) out.push_back(c);
  }
  return out;
}

void SceneObject::ForEachInTree(const std::function<void(SceneObject*)>& action, bool includeInactive) {
  // Collects ids rather than pointers, so the action may destroy objects of the tree: those
  // resolve to null and are passed over. Activity is read when each object's turn comes, not at
  // the start.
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
  // Keyed by the address of the reference, so noting the same one again replaces its entry.
  std::unordered_map<void*, Note> notes;
  std::unordered_map<std::uint64_t, EngineObject*> map;  // original id -> copy
  // Packs the generation above the index: generation 2 and index 5 give 8589934597. A reused index
  // with a new generation thus gets another key.
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
};

void NoteRef(void* ref, RefPatch patch, ObjectId original) {
  if (t_CloneContext != nullptr) t_CloneContext->notes[ref] = {patch, original};
}
// Drops a reference that goes away during the copy, so that patching does not write to its old
// address.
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
  // Saved and put back at the end, so an Instantiate that runs inside another does not lose the
  // outer one's notes.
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
      // Copies count as inactive until the final RefreshActive, whatever m_ActiveSelf says, so
      // none is treated as live while half built.
      o->m_ActiveInHierarchy = false;
      if (copyParent != nullptr) TransformAccess::Attach(o->m_Transform, copyParent);
      // Object and transform are both entered, since a reference may point to either.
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
    // The notes were moved out first, so references noted or forgotten while patching do not alter
    // the map being walked.
    context.notes.clear();
    for (auto& [ref, note] : notes) {
      auto it = context.map.find(detail::CloneContext::Key(note.original));
      // A target outside the copied tree has no entry, and the reference keeps pointing to the
      // original target.
      if (it != context.map.end()) note.patch(ref, it->second);
    }
  } catch (...) {
    // The context lives on this stack frame, so the pointer is restored before the clean-up and
    // before the exception leaves.
    detail::t_CloneContext = previous;
    // The first entry is the root copy, with the other copies attached below it.
    if (!objects.empty()) Lifecycle::DestroyObjectNow(objects.front().copy);
    throw;
  }
  detail::t_CloneContext = previous;

  SceneObject* root = objects.front().copy;
  // Only the root is renamed: "Enemy" becomes "Enemy(Clone)" and its children keep their names.
  root->setName(original->name() + "(Clone)");
  // Done before the refresh, so activity is worked out under the final parent. With a null or dead
  // parent the copy stays a root.
  if (parent != nullptr && IsAlive(parent)) root->m_Transform->SetParent(parent, false);
  for (const Pending& p : objects)
    for (Component* c : p.copy->m_Components)
      if (auto* b = dynamic_cast<Behaviour*>(c)) Lifecycle::Register(b);
  // Comes last, when the behaviours of the whole copy are registered and their references patched.
  Lifecycle::RefreshActive(root);
  return root;
}

}  // namespace Engine
