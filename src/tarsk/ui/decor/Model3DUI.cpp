/*
 * Swaps the materials of the mesh renderers below for per-name copies in Awake, then carries the
 * canvas group's alpha into those copies in LateUpdate. LateUpdate walks the map filled in Awake,
 * so renderers added later are not picked up.
 */
#include "tarsk/ui/decor/Model3DUI.h"

#include "engine/SceneObject.h"

namespace Tarsk {

void Model3DUI::Awake() {
  if (!canvasGroup) canvasGroup = sceneObject()->GetComponentInParent<Engine::CanvasGroup>();
  for (auto* renderer : sceneObject()->GetComponentsInChildren<ModelMeshRenderer>()) {
    Engine::Material* shared = renderer->sharedMaterial();
    if (shared == nullptr) continue;
    auto it = materials.find(shared->name());
    // Different materials with the same name share the copy of whichever came first.
    if (it == materials.end() || !it->second) it = materials.insert_or_assign(shared->name(), Engine::Material::Copy(shared)).first;
    renderer->setSharedMaterial(it->second.Get());
  }
}

void Model3DUI::LateUpdate() {
  if (!canvasGroup) return;
  const float alpha = canvasGroup->alpha();
  for (auto& [name, material] : materials) {
    if (!material || !material->HasProperty(kTintColor)) continue;
    Engine::Color tint = material->GetColor(kTintColor);
    // Exact comparison works because the stored alpha was itself copied from the group.
    if (tint.a == alpha) continue;
    tint.a = alpha;
    material->SetColor(kTintColor, tint);
    ++m_TintWrites;
  }
}

LUMEVA_COMPONENT_DEFINE(ModelMeshRenderer, "Tarsk.ModelMeshRenderer", m_Material);
LUMEVA_COMPONENT_DEFINE(Model3DUI, "Model3DUI", canvasGroup);

}  // namespace Tarsk
