#pragma once
// Hands a newly made settings asset to the object database.

#include <memory>

#include "engine/Object.h"

namespace TarskEditor::Detail {

template <class T>
T* Adopt(T* asset) {
  return static_cast<T*>(Engine::ObjectDB::Adopt(std::unique_ptr<Engine::EngineObject>(asset)));
}

}  // namespace TarskEditor::Detail
