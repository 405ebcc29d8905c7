/*
 * Collects a data node's receivers from a scene tree and builds the completion handed to them.
 * Search carries the result list and the set of components already taken through one recursive
 * walk; a receiving relay node below the root ends the walk at its object.
 */
#include "fenlow/datanode/ReceiverSearch.h"

#include <memory>

#include <unordered_set>

#include "engine/Transform.h"
#include "fenlow/datanode/IDataNode.h"
#include "fenlow/datanode/ReceiverTable.h"

namespace Fenlow::Detail {

namespace {

bool IsRelayNode(const Engine::Component* c) { return dynamic_cast<const IDataRelayNode*>(c) != nullptr; }

struct Search {
  IsReceiverFn isReceiver;
  std::vector<Engine::Component*> found;
  std::unordered_set<const Engine::Component*> seen;

  void Add(Engine::Component* c) {
    if (seen.insert(c).second) found.push_back(c);
  }

  void Visit(const Engine::SceneObject* object, bool isRoot) {
    bool blocks = false;
    for (Engine::Component* c : object->components()) {
      if (!isReceiver(c)) continue;
      const bool relay = IsRelayNode(c);
      // The root's own relay is skipped before it can set blocks, or the walk would stop at the
      // root and find nothing below.
      if (isRoot && relay) continue;
      if (relay) blocks = true;
      Add(c);
    }
    if (blocks) return;  // that relay node forwards to its own subtree
    for (const Engine::Transform* child : object->transform()->children()) Visit(child->sceneObject(), false);
  }
};

}  // namespace

System::Action<> CountDown(int count, System::Action<> onComplete) {
  if (count <= 0) {
    onComplete.Call();
    return nullptr;
  }
  struct State {
    int rest;
    System::Action<> onComplete;
  };
  auto state = std::make_shared<State>(State{count, std::move(onComplete)});
  return System::Action<>([state] {
    if (--state->rest > 0 || !state->onComplete) return;
    // The completion is taken out before it runs, so a call made from inside it, or one past the
    // count, finds none.
    System::Action<> complete = std::move(state->onComplete);
    state->onComplete = nullptr;
    complete.Invoke();
  });
}

std::vector<Engine::Component*> SearchReceivers(const Engine::SceneObject* root, IsReceiverFn isReceiver) {
  Search search{isReceiver, {}, {}};
  if (root != nullptr) search.Visit(root, true);
  return std::move(search.found);
}

}  // namespace Fenlow::Detail
