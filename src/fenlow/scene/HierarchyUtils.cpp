/*
 * Walks a transform hierarchy and runs an action on each node reached, or queues the nodes in that
 * order. Pending nodes are held as weak Refs and resolved just before use, because the action may
 * destroy any of them. The queue builders mostly reuse the walks with an action that pushes.
 */
#include "fenlow/scene/HierarchyUtils.h"

#include <deque>
#include <vector>

#include "fenlow/general/ActionExtensions.h"

namespace Fenlow {

using Engine::Ref;
using Engine::Transform;

namespace {

// The pre-order search result, held weakly so that entries destroyed meanwhile are skipped.
std::vector<Ref<Transform>> PreOrder(Transform* root) {
  std::vector<Ref<Transform>> out;
  for (Transform* t : root->sceneObject()->GetComponentsInChildren<Transform>(false)) out.emplace_back(t);
  return out;
}

}  // namespace

void HierarchyUtils::DepthFirstTraversal(TransformArg root, const System::Action<Transform*>& action,
                                         bool traversePreOrder) {
  Transform* start = root.Get();
  if (start == nullptr) return;
  if (traversePreOrder) {
    for (const Ref<Transform>& entry : PreOrder(start))
      if (Transform* t = entry.Get()) ActionExtensions::Call(action, t);
    return;
  }
  // A node is met twice: first to push its children, then, with `expanded` set, to be visited once
  // they are done. For R with children A and B, the stack goes R; R, A, B; then B, A and R are
  // visited.
  struct Frame {
    Ref<Transform> node;
    bool expanded = false;
  };
  std::vector<Frame> stack;
  stack.push_back({start, false});
  while (!stack.empty()) {
    Transform* t = stack.back().node.Get();
    if (t == nullptr) {
      stack.pop_back();
      continue;
    }
    if (stack.back().expanded || t->childCount() == 0) {
      stack.pop_back();
      ActionExtensions::Call(action, t);
      continue;
    }
    // Must be set before the pushes, after which back() is a child and no longer this node.
    stack.back().expanded = true;
    const std::vector<Transform*> children = t->children();
    for (Transform* child : children) stack.push_back({child, false});
  }
}

void HierarchyUtils::BreadthFirstTraversal(TransformArg root, const System::Action<Transform*>& action) {
  Transform* start = root.Get();
  if (start == nullptr) return;
  std::deque<Ref<Transform>> queue{Ref<Transform>(start)};
  while (!queue.empty()) {
    // Copied, since pop_front destroys the element in the queue.
    const Ref<Transform> entry = queue.front();
    queue.pop_front();
    Transform* t = entry.Get();
    if (t == nullptr) continue;
    ActionExtensions::Call(action, t);
    t = entry.Get();  // the action may have destroyed it
    if (t == nullptr) continue;
    for (Transform* child : t->children()) queue.emplace_back(child);
  }
}

std::optional<HierarchyUtils::TransformQueue> HierarchyUtils::GetDepthFirstTraversalQueue(TransformArg root,
                                                                                          bool traversePreOrder) {
  Transform* start = root.Get();
  if (start == nullptr) return std::nullopt;
  TransformQueue queue;
  if (traversePreOrder) {
    // The queue holds plain pointers, so unlike the walks it can't notice a transform destroyed
    // later.
    for (Transform* t : start->sceneObject()->GetComponentsInChildren<Transform>(false)) queue.push(t);
  } else {
    // Capturing `queue` by reference works because the walk finishes before this call returns.
    DepthFirstTraversal(start, System::Action<Transform*>([&queue](Transform* t) { queue.push(t); }), false);
  }
  return queue;
}

std::optional<HierarchyUtils::TransformQueue> HierarchyUtils::GetBreadthFirstTraversalQueue(TransformArg root) {
  Transform* start = root.Get();
  if (start == nullptr) return std::nullopt;
  TransformQueue queue;
  BreadthFirstTraversal(start, System::Action<Transform*>([&queue](Transform* t) { queue.push(t); }));
  return queue;
}

}  // namespace Fenlow
