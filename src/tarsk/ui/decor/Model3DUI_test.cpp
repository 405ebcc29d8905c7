// 3D models fading with their UI panel: one material copy per name, "_TintColor" alpha
// following the group once per change, other materials and shared originals untouched.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/decor/Model3DUI.h"

namespace {

using namespace Tarsk;

class Model3DUITest : public Testing::ControlsTest {};

TEST_F(Model3DUITest, MaterialsOfOneNameShareACopyThatFollowsTheGroupAlpha) {
  auto* panel = Engine::SceneObject::CreateUI("Panel");
  auto* group = panel->AddComponent<Engine::CanvasGroup>();
  auto* model = Engine::SceneObject::Create("Model");
  model->transform()->SetParent(panel->transform(), false);
  // The model stays inactive until its meshes have their materials, so Awake runs at
  // SetActive(true) with the whole tree in place.
  model->SetActive(false);
  auto* skin = Engine::Material::Create("Skin");
  skin->SetColor(Model3DUI::kTintColor, {1, 0.8f, 0.6f, 1});
  auto* plain = Engine::Material::Create("Plain");
  std::vector<ModelMeshRenderer*> renderers;
  for (Engine::Material* m : {skin, skin, plain}) {
    auto* mesh = Engine::SceneObject::Create("Mesh");
    mesh->transform()->SetParent(model->transform(), false);
    auto* r = mesh->AddComponent<ModelMeshRenderer>();
    r->setSharedMaterial(m);
    renderers.push_back(r);
  }
  auto* ui = model->AddComponent<Model3DUI>();
  model->SetActive(true);
  // Three renderers but two names, Skin and Plain, give two copies. No frame has run yet: Awake
  // did this inside SetActive.
  ASSERT_EQ(ui->Materials().size(), 2u);
  EXPECT_EQ(renderers[0]->sharedMaterial(), renderers[1]->sharedMaterial());
  EXPECT_NE(renderers[0]->sharedMaterial(), skin);

  group->setAlpha(0.3f);
  Frames();
  Engine::Material* copy = renderers[0]->sharedMaterial();
  EXPECT_FLOAT_EQ(copy->GetColor(Model3DUI::kTintColor).a, 0.3f);
  // Green keeps its 0.8, since LateUpdate reads the colour back and changes just the alpha.
  EXPECT_FLOAT_EQ(copy->GetColor(Model3DUI::kTintColor).g, 0.8f);
  // One write, not two: the copy of Plain has no tint property and is skipped.
  EXPECT_EQ(ui->TintWrites(), 1);
  Frames(5);
  EXPECT_EQ(ui->TintWrites(), 1);  // unchanged alpha: no further writes
  group->setAlpha(0.9f);
  Frames();
  EXPECT_EQ(ui->TintWrites(), 2);
  EXPECT_FALSE(renderers[2]->sharedMaterial()->HasProperty(Model3DUI::kTintColor));
  // The fades went to the copy, so the original still has the alpha it was created with.
  EXPECT_FLOAT_EQ(skin->GetColor(Model3DUI::kTintColor).a, 1.0f);
}

TEST_F(Model3DUITest, WithoutAGroupNothingIsWritten) {
  auto* model = Engine::SceneObject::Create("Model");
  model->SetActive(false);
  auto* mesh = Engine::SceneObject::Create("Mesh");
  mesh->transform()->SetParent(model->transform(), false);
  auto* skin = Engine::Material::Create("Skin");
  skin->SetColor(Model3DUI::kTintColor, {1, 1, 1, 1});
  mesh->AddComponent<ModelMeshRenderer>()->setSharedMaterial(skin);
  // It adds no map entry either, hence the single material expected at the end.
  mesh->AddComponent<ModelMeshRenderer>();  // without a material: skipped
  auto* ui = model->AddComponent<Model3DUI>();
  model->SetActive(true);
  Frames(3);
  EXPECT_EQ(ui->TintWrites(), 0);
  // Awake copies materials even without a group; it is LateUpdate that returns early, so the copy
  // exists while the write count stays 0.
  EXPECT_EQ(ui->Materials().size(), 1u);
}

}  // namespace
