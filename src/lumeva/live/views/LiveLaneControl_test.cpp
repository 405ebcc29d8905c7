// The lane card icon's base size: a positive authored scale at waking is what size 1 means,
// anything else leaves (1, 1, 1); sizes and places follow it.

#include "lumeva/live/views/LiveLaneControl.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/testing/UiTestScene.h"

namespace Lumeva::Scenes::Live {
namespace {

class CharacterIconTest : public ::Testing::UiTest {};

TEST_F(CharacterIconTest, APositiveAuthoredScaleIsTheBaseSize) {
  struct Case {
    float x;
    Engine::Vector3 base;
  } cases[] = {{0.8f, {0.8f, 0.8f, 1.0f}}, {0.0f, {1.0f, 1.0f, 1.0f}}, {-1.0f, {1.0f, 1.0f, 1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto* o = Engine::SceneObject::CreateUI("Icon");
    o->transform()->setLocalScale({c.x, c.x, 1.0f});
    auto* icon = o->AddComponent<CharacterIcon>();
    EXPECT_EQ(icon->BaseSize(), c.base);
    icon->SetSize(1.5f);
    EXPECT_EQ(o->transform()->localScale(), c.base * 1.5f);
    icon->SetPos(120.0f, -40.0f, 0.0f);
    EXPECT_EQ(static_cast<Engine::RectTransform*>(o->transform())->anchoredPosition(), Engine::Vector2(120.0f, -40.0f));
    EXPECT_EQ(icon->Card(), nullptr);
    Engine::Object::DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
