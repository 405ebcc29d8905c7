#pragma once
// The full-screen canvas root of a boot scene (start, logo), with an optional template
// instantiated under it. A template that cannot be read is logged and leaves the root empty.

#include <string>

#include "engine/SceneObject.h"

namespace Lumeva {

Engine::SceneObject* MakeBootCanvas(const std::string& name, int sortingOrder, const std::string& templatePath,
                                    Engine::SceneObject** content);

}  // namespace Lumeva
