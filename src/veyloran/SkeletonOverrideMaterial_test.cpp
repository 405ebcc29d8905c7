/*
 * Drives the component the way the engine does: fields are filled on an inactive object, and
 * activating it runs Awake. Results are then read from the renderers' override tables and the
 * captured logs. The cases cover two full pairs, no renderer at all and a repeated material.
 */
#include "veyloran/SkeletonOverrideMaterial.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using namespace Engine;

class SkeletonOverrideMaterialTest : public Testing::EngineTest {
 protected:
  // The component's fields are set while the object is inactive, as a loaded prefab has them.
  SceneObject* Character() {
    auto* o = SceneObject::Create("character");
    o->SetActive(false);
    return o;
  }
};

TEST_F(SkeletonOverrideMaterialTest, RegistersEveryPairWithBothRenderers) {
  auto* o = Character();
  auto* spine = o->AddComponent<Skeletal::SkeletonRenderer>();
  auto* memoria = o->AddComponent<Veyloran::SkeletonMemoria>();
  auto* swap = o->AddComponent<Veyloran::SkeletonOverrideMaterial>();
  Material* body = Material::Create("body");
  Material* face = Material::Create("face");
  Material* bodyAlt = Material::Create("body_alt");
  Material* faceAlt = Material::Create("face_alt");
  swap->skeletonRenderer = spine;
  swap->skeletonMemoria = memoria;
  swap->originalMaterial = {body, face};
  swap->replacementMaterial = {bodyAlt, faceAlt};
  // Awake runs here, so the renderers and both lists must be set by now.
  o->SetActive(true);
  EXPECT_EQ(spine->CustomMaterialOverride().Resolve(body), bodyAlt);
  EXPECT_EQ(memoria->CustomMaterialOverride().Resolve(face), faceAlt);
  // A material without an entry resolves to itself; replacements aren't looked up as originals.
  EXPECT_EQ(spine->CustomMaterialOverride().Resolve(bodyAlt), bodyAlt);
}

TEST_F(SkeletonOverrideMaterialTest, WithoutRenderersNothingHappensAndBadListsRegisterNothing) {
  auto* quiet = Character();
  auto* s = quiet->AddComponent<Veyloran::SkeletonOverrideMaterial>();
  // One original and no replacement would fail the size check, but with no renderer set Awake
  // returns before it.
  s->originalMaterial = {Material::Create("a")};
  quiet->SetActive(true);
  EXPECT_TRUE(logs.empty());

  auto* o = Character();
  auto* spine = o->AddComponent<Skeletal::SkeletonRenderer>();
  auto* swap = o->AddComponent<Veyloran::SkeletonOverrideMaterial>();
  Material* a = Material::Create("a");
  swap->skeletonRenderer = spine;
  // The lists have equal length, so the size check passes and the repeat is what fails.
  swap->originalMaterial = {a, a};
  swap->replacementMaterial = {Material::Create("b"), Material::Create("c")};
  o->SetActive(true);
  // The exception doesn't leave SetActive; it shows up as one log entry.
  EXPECT_EQ(CountLogs(LogType::Exception), 1u);
  // Zero, although the first pair was valid by itself.
  EXPECT_EQ(spine->CustomMaterialOverride().Count(), 0u);
}

}  // namespace
