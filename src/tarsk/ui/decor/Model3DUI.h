#pragma once
// 3D models inside UI panels fade with the panel: Model3DUI gives the mesh renderers below it
// one material copy per material name and keeps the copies' "_TintColor" alpha at the
// panel group's alpha. ModelMeshRenderer is the small stand-in of a mesh renderer here: it
// holds the shared material a mesh is drawn with.
// Nothing the client ships uses it yet: no sample panel holds a 3D model, so no template
// carries it; it is kept for panels that show one.

#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"

namespace Tarsk {

class ModelMeshRenderer final : public Engine::Behaviour {
 public:
  Engine::Material* sharedMaterial() const { return m_Material.Get(); }
  void setSharedMaterial(Engine::Material* material) { m_Material = material; }

 private:
  Engine::Ref<Engine::Material> m_Material;

 public:
  LUMEVA_COMPONENT_DECLARE(ModelMeshRenderer);
};

class Model3DUI final : public Engine::Behaviour {
 public:
  static constexpr const char* kTintColor = "_TintColor";
  const std::map<std::string, Engine::Ref<Engine::Material>>& Materials() const { return materials; }
  // How many times "_TintColor" was written (tests read it to see writes are skipped).
  int TintWrites() const { return m_TintWrites; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  std::map<std::string, Engine::Ref<Engine::Material>> materials;
  int m_TintWrites = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(Model3DUI);
};

}  // namespace Tarsk
