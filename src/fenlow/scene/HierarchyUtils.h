#pragma once
// Depth-first and breadth-first walks over a transform hierarchy, and queues of their visit
// order.
//
// Every walk skips a transform that an earlier action call destroyed, and reads a node's
// children only while the node is alive. A null action makes a walk run without effect.
//
// No client code walks a hierarchy through these yet: screens reach the objects they change
// through their own references. Only tests reach them.

#include <optional>
#include <queue>

#include "engine/Transform.h"
#include "fenlow/scene/ObjectArg.h"
#include "system/Delegate.h"

namespace Fenlow {

class HierarchyUtils {
 public:
  using TransformArg = ObjectArg<Engine::Transform>;
  using TransformQueue = std::queue<Engine::Transform*>;

  // Pre-order: the root, then its active descendants depth-first in sibling order (an
  // inactive descendant and everything below it are not visited). Post-order: every node of
  // the subtree, inactive ones included, after its own subtree; among siblings the last
  // child's subtree comes first. No call when the root is not alive.
  static void DepthFirstTraversal(TransformArg root, const System::Action<Engine::Transform*>& action,
                                  bool traversePreOrder);
  // Level by level from the root, children in sibling order, inactive ones included. A
  // node's children are read after the action ran on it.
  static void BreadthFirstTraversal(TransformArg root, const System::Action<Engine::Transform*>& action);

  // New queues in the visit order of the walks above; no queue for a root that is not alive.
  static std::optional<TransformQueue> GetDepthFirstTraversalQueue(TransformArg root, bool traversePreOrder);
  static std::optional<TransformQueue> GetBreadthFirstTraversalQueue(TransformArg root);
};

}  // namespace Fenlow
