#pragma once
// A material asset: a name and the texture or shader it stands for (data only, headless).

#include <string>

#include "engine/Object.h"

namespace Engine {

class Material final : public EngineObject {
 public:
  static Material* Create(std::string name) {
    auto material = std::unique_ptr<Material>(new Material());
    material->setName(std::move(name));
    return static_cast<Material*>(ObjectDB::Adopt(std::move(material)));
  }

 private:
  Material() = default;
};

}  // namespace Engine
