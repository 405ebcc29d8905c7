/*
 * Keeps a queue of layout roots to rebuild and a list of watched controllers, and runs the layout
 * pass over them. Marking climbs from a changed rectangle to its root and queues that. The pass
 * first turns changed signatures into marks, then takes the queue and lays out its roots, outer
 * ones first. It ends by storing fresh signatures, so that its own writes do not look like
 * changes.
 */
#include "engine/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/Transform.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/ui/UIFrame.h"
#include "system/Statics.h"

namespace Engine {

namespace {

struct Watched {
  ObjectId id;
  // Used only after the id has been found alive, since the pointer itself cannot tell.
  Behaviour* controller;
  // Lets one list hold groups and fitters, each entry calling the LayoutSignature of its own type.
  std::uint64_t (*signature)(const Behaviour*);
  std::uint64_t last;
};

struct RebuildState {
  std::vector<ObjectId> dirty;  // layout roots (their transforms)
  std::vector<Watched> watched;
  std::vector<Component*> scratch;
};
// Built on first use, so that the order of static initialisation does not matter.
RebuildState& S() {
  static RebuildState state;
  return state;
}
System::StaticReset s_layoutRebuilderReset([] { S() = RebuildState{}; });

// The UI step lays out before it builds meshes; graphics report preferred-size changes.
const bool s_hooked = [] {
  // Runs during static initialisation; the bool merely gives the lambda something to initialise.
  UIFrame::SetLayoutPass(&LayoutRebuilder::RebuildDirty);
  UIFrame::SetLayoutDirtyHandler(&LayoutRebuilder::MarkLayoutForRebuild);
  return true;
}();

bool IsEnabled(const Component* c) {
  const auto* b = dynamic_cast<const Behaviour*>(c);
  return b == nullptr || b->isActiveAndEnabled();
}

bool HasEnabledGroup(const RectTransform* rect) {
  for (const Component* c : rect->sceneObject()->components())
    if (dynamic_cast<const ILayoutGroup*>(c) != nullptr && IsEnabled(c)) return true;
  return false;
}

bool HasEnabledController(const RectTransform* rect) {
  for (const Component* c : rect->sceneObject()->components())
    if (dynamic_cast<const ILayoutController*>(c) != nullptr && IsEnabled(c)) return true;
  return false;
}

// Children first, then the elements of `rect`; subtrees without layout are skipped (a
// controller deeper down is its own root).
template <class F>
void Calculate(RectTransform* rect, F&& action) {
  bool any = false;
  for (const Component* c : rect->sceneObject()->components())
    if (dynamic_cast<const ILayoutElement*>(c) != nullptr && IsEnabled(c)) any = true;
  if (!any && !HasEnabledGroup(rect)) return;
  for (Transform* child : rect->children())
    if (auto* r = dynamic_cast<RectTransform*>(child)) Calculate(r, action);
  // The copy keeps the loop valid if an action adds or removes components, and IsAlive skips those
  // destroyed meanwhile.
  const std::vector<Component*> components = rect->sceneObject()->components();
  for (Component* c : components)
    if (auto* e = dynamic_cast<ILayoutElement*>(c); e != nullptr && IsAlive(c) && IsEnabled(c)) action(*e);
}

// Self-sizing controllers, then groups, then the children.
template <class F>
void Control(RectTransform* rect, F&& action) {
  if (!HasEnabledController(rect)) return;
  const std::vector<Component*> components = rect->sceneObject()->components();
  // A self-sizing controller has to set the rectangle's size before a group on the same object
  // divides it among the children.
  for (Component* c : components)
    if (auto* s = dynamic_cast<ILayoutSelfController*>(c); s != nullptr && IsAlive(c) && IsEnabled(c)) action(*s);
  // Self controllers are ILayoutControllers as well and would run twice without the second cast.
  for (Component* c : components)
    if (auto* g = dynamic_cast<ILayoutController*>(c);
        g != nullptr && dynamic_cast<ILayoutSelfController*>(c) == nullptr && IsAlive(c) && IsEnabled(c))
      action(*g);
  for (Transform* child : rect->children())
    if (auto* r = dynamic_cast<RectTransform*>(child)) Control(r, action);
}

// Widths are set before heights are calculated, so an element can derive its height from its final
// width, as wrapped text does.
void Rebuild(RectTransform* root) {
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

int Depth(const Transform* t) {
  int d = 0;
  for (; t->parent() != nullptr; t = t->parent()) ++d;
  return d;
}

template <class T>
std::uint64_t SignatureOf(const Behaviour* b) {
  return static_cast<const T*>(b)->LayoutSignature();
}

void AddWatch(Behaviour* b, std::uint64_t (*signature)(const Behaviour*)) {
  auto& w = S().watched;
  for (const Watched& e : w)
    if (e.id == b->WeakId()) return;
  // The signature is taken on entry, so only later changes count.
  w.push_back({b->WeakId(), b, signature, signature(b)});
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!IsAlive(rect)) return;
  RectTransform* root = rect;
  // The climb ends at the first parent without an enabled group, even if another group sits
  // further up.
  for (Transform* p = rect->parent(); p != nullptr; p = p->parent()) {
    auto* r = dynamic_cast<RectTransform*>(p);
    if (r == nullptr || !HasEnabledGroup(r)) break;
    root = r;
  }
  // With no group above and no controller of its own, a rebuild would place nothing.
  if (root == rect && !HasEnabledController(rect)) return;
  auto& dirty = S().dirty;
  // Many changed elements under one root give one entry. Ids are queued because a root may be
  // destroyed before the pass.
  if (std::find(dirty.begin(), dirty.end(), root->WeakId()) == dirty.end()) dirty.push_back(root->WeakId());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (IsAlive(layoutRoot)) Rebuild(layoutRoot);
}

bool LayoutRebuilder::HasDirty() { return !S().dirty.empty(); }

void LayoutRebuilder::RebuildDirty() {
  auto& s = S();
  // Dead entries must go before the loop below, which calls through their raw pointers.
  std::erase_if(s.watched, [](const Watched& e) { return !ObjectDB::IsAlive(e.id); });
  for (Watched& e : s.watched) {
    const std::uint64_t now = e.signature(e.controller);
    if (now != e.last) {
      // Stored even if the marking queues nothing, so one change is reported once.
      e.last = now;
      if (auto* rect = dynamic_cast<RectTransform*>(e.controller->transform())) MarkLayoutForRebuild(rect);
    }
  }
  if (s.dirty.empty()) return;
  // Parents before children; a rebuild may mark more roots, which wait for the next pass.
  std::vector<ObjectId> batch;
  batch.swap(s.dirty);
  std::vector<RectTransform*> roots;
  for (ObjectId id : batch)
    if (auto* r = dynamic_cast<RectTransform*>(ObjectDB::Resolve(id)); r != nullptr && r->sceneObject()->activeInHierarchy())
      roots.push_back(r);
  // Stable, so roots of equal depth keep the order in which they were marked.
  std::stable_sort(roots.begin(), roots.end(), [](const Transform* a, const Transform* b) { return Depth(a) < Depth(b); });
  std::vector<ObjectId> ids;
  for (RectTransform* r : roots) ids.push_back(r->WeakId());
  // Resolved again one at a time, because an earlier rebuild may have destroyed a later root.
  for (ObjectId id : ids)
    if (auto* r = dynamic_cast<RectTransform*>(ObjectDB::Resolve(id))) Rebuild(r);
  // What the rebuild itself changed is not a new change.
  for (Watched& e : s.watched)
    if (ObjectDB::IsAlive(e.id)) e.last = e.signature(e.controller);
  s.dirty.clear();
}

void LayoutRebuilder::Watch(LayoutGroup* group) { AddWatch(group, &SignatureOf<LayoutGroup>); }
void LayoutRebuilder::Watch(ContentSizeFitter* fitter) { AddWatch(fitter, &SignatureOf<ContentSizeFitter>); }

void LayoutRebuilder::Unwatch(Behaviour* controller) {
  std::erase_if(S().watched, [controller](const Watched& e) { return e.id == controller->WeakId(); });
}

}  // namespace Engine
