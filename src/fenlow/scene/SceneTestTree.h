/*
 * Creates named scene objects in a fixed hierarchy and supplies two component kinds, one that
 * implements an interface and one that does not. Names turns result lists into strings, so a test
 * can compare content and order in one check.
 */
#pragma once
// Test support: a small scene tree and marker components for the scene-extension tests.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace SceneTesting {

// Not derived from Component, so tests can search for components by an interface type.
class IMarker {
 public:
  virtual ~IMarker() = default;
  virtual int Mark() const = 0;
};

class Marked : public Engine::Behaviour, public IMarker {
 public:
  int value = 0;
  int enables = 0;
  int disables = 0;
  int Mark() const override { return value; }

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class Plain : public Engine::Component {};

// A null parent leaves the new object at the top level.
inline Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
  auto* o = Engine::SceneObject::Create(name);
  if (parent != nullptr) o->transform()->SetParent(parent->transform(), false);
  return o;
}

// R with children A (children A1, A2) and B.
struct Tree {
  // Members are initialised in declaration order, so each parent must stand before its children; A
  // before B also fixes the sibling order.
  Engine::SceneObject* R = Engine::SceneObject::Create("R");
  Engine::SceneObject* A = Child(R, "A");
  Engine::SceneObject* A1 = Child(A, "A1");
  Engine::SceneObject* A2 = Child(A, "A2");
  Engine::SceneObject* B = Child(R, "B");
};

inline std::vector<std::string> Names(const std::vector<Engine::SceneObject*>& objects) {
  std::vector<std::string> out;
  for (auto* o : objects) out.push_back(o->name());
  return out;
}
inline std::vector<std::string> Names(const std::vector<Engine::Transform*>& transforms) {
  std::vector<std::string> out;
  for (auto* t : transforms) out.push_back(t->sceneObject()->name());
  return out;
}

using Strings = std::vector<std::string>;

}  // namespace SceneTesting
