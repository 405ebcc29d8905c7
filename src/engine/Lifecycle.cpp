#include "engine/Lifecycle.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "engine/EngineCoroutines.h"
#include "engine/Scenes.h"

namespace Engine {

namespace {
struct LifecycleState {
  std::vector<Lifecycle::Entry> behaviours;  // every behaviour, creation order
  std::vector<Lifecycle::Entry> unstarted;   // creation order
  // The behaviours taking part in the FixedUpdate, Update and LateUpdate passes: those
  // whose type overrides the callback.
  std::array<std::vector<Lifecycle::Entry>, 3> passes;
};
constexpr std::array<unsigned char, 3> kPassFlags{detail::kSkipFixedUpdate, detail::kSkipUpdate, detail::kSkipLateUpdate};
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
  for (std::size_t pass = 0; pass < s.passes.size(); ++pass)
    if ((b->m_Skip & kPassFlags[pass]) == 0) s.passes[pass].push_back(entry);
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

namespace {
// The lists of one RefreshActive, kept from call to call so that switching pooled objects on
// and off allocates nothing once they have grown. A callback may switch objects again: each
// nesting level has its own lists (a deque keeps them in place as levels are added).
struct RefreshScratch {
  std::vector<std::pair<ObjectId, bool>> changed;
  std::vector<Lifecycle::Entry> behaviours;
};
struct RefreshLevels {
  std::deque<RefreshScratch> levels;
  std::size_t depth = 0;
};
RefreshLevels& Refreshes() {
  static RefreshLevels refreshes;
  return refreshes;
}
struct RefreshLevel {
  RefreshScratch& scratch;
  RefreshLevel() : scratch(Take()) {}
  ~RefreshLevel() { --Refreshes().depth; }
  static RefreshScratch& Take() {
    RefreshLevels& r = Refreshes();
    if (r.depth == r.levels.size()) r.levels.emplace_back();
    RefreshScratch& s = r.levels[r.depth++];
    s.changed.clear();
    return s;
  }
};
}  // namespace

void Lifecycle::RefreshActive(SceneObject* root) {
  // Recompute the flags below root, remembering which objects changed.
  RefreshLevel level;
  std::vector<std::pair<ObjectId, bool>>& changed = level.scratch.changed;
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
    std::vector<Entry>& behaviours = level.scratch.behaviours;
    behaviours.clear();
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
      Transform::Invalidate();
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
      Transform::Invalidate();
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
  // Behaviours registered during this pass wait for the next one. The buffers are kept, so
  // behaviours that stay inactive (hidden templates) cost no allocation per frame.
  static std::vector<Entry> batch;
  static std::vector<Entry> waiting;
  batch.clear();
  waiting.clear();
  batch.swap(s.unstarted);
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
  s.unstarted.swap(waiting);
  waiting.clear();
  batch.clear();
}

void Lifecycle::RunPass(std::size_t pass, void (Behaviour::*callback)()) {
  auto& list = LState().passes[pass];
  // Behaviours added during the pass wait for the next frame (and their Start).
  const std::size_t count = list.size();
  bool dead = false;
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b == nullptr) {
      dead = true;
      continue;
    }
    if (b->m_Started && b->m_Enabled && b->sceneObject()->m_ActiveInHierarchy) Guard([&] { (b->*callback)(); });
  }
  if (dead) {
    std::erase_if(list, [](const Entry& e) { return e.Get() == nullptr; });
    Compact();
  }
}

void Lifecycle::RunFixedUpdate() { RunPass(0, &Behaviour::FixedUpdate); }
void Lifecycle::RunUpdate() { RunPass(1, &Behaviour::Update); }
void Lifecycle::RunLateUpdate() { RunPass(2, &Behaviour::LateUpdate); }

template <class F>
void Lifecycle::SendToActive(F callback) {
  auto& list = LState().behaviours;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].Get();
    if (b != nullptr && b->m_Awoken && b->isActiveAndEnabled()) Guard([&] { callback(b); });
  }
}

void Lifecycle::SendFocus(bool focus) {
  SendToActive([focus](Behaviour* b) { b->OnApplicationFocus(focus); });
}
void Lifecycle::SendPause(bool pause) {
  SendToActive([pause](Behaviour* b) { b->OnApplicationPause(pause); });
}
void Lifecycle::SendQuit() {
  SendToActive([](Behaviour* b) { b->OnApplicationQuit(); });
}

}  // namespace Engine
