#pragma once
// The receiver search of data nodes, independent of the data type.

#include <vector>

#include "engine/SceneObject.h"

namespace Fenlow::Detail {

using IsReceiverFn = bool (*)(const Engine::Component*);

// Walks `root` and all its descendants, inactive ones included, depth-first (an object before
// its children, children in order) and collects the components for which `isReceiver` holds,
// in component order. On `root` itself relay nodes are dropped. On any other object every
// receiver is kept, and when one of them is a relay node nothing below that object is
// visited. Each component appears once, at its first place.
std::vector<Engine::Component*> SearchReceivers(const Engine::SceneObject* root, IsReceiverFn isReceiver);

}  // namespace Fenlow::Detail
