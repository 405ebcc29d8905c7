#pragma once
// Global shader state: named vectors every material sees, and property ids.

#include <string>

#include "engine/Math.h"

namespace Engine {

class Shader {
 public:
  static void SetGlobalVector(const std::string& name, Vector4 value);
  // Zero for a vector never set.
  static Vector4 GetGlobalVector(const std::string& name);
  // One id per name, stable for the process (ids are positive).
  static int PropertyToID(const std::string& name);
  // The name of an id; empty for an unknown id.
  static std::string IDToName(int id);
};

}  // namespace Engine
