// Debug texts of components over their registered serialised fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/scene/ComponentText.h"

namespace {

using namespace Engine;
namespace G = Fenlow::GenericUtils;

// The members cover 1 and 2 only, which leaves 5 free as a number without a name.
FENLOW_ENUM(Speed, int, Slow = 1, Fast = 2);

// Used as a list element, so that one field exercises a struct nested in a list.
struct Slot {
  std::string m_Key;
  int m_Value = 0;
  LUMEVA_STRUCT_FIELDS(Slot, m_Key, m_Value);
};

// The order of the names in the registration macro is the order the tests expect in the text.
// m_Target stays last because a test checks how the text ends.
class Gauge : public Behaviour {
 public:
  bool m_Flag = false;
  int m_Count = 0;
  float m_Rate = 1.5f;
  std::string m_Label;
  Vector2 m_Offset;
  Rect m_Area;
  Color m_Tint;
  Speed m_Speed = Speed::Fast;
  std::vector<int> m_Numbers;
  std::vector<Slot> m_Slots;
  Ref<SceneObject> m_Target;
  LUMEVA_COMPONENT_FIELDS(Gauge, "Test.TextGauge", m_Flag, m_Count, m_Rate, m_Label, m_Offset, m_Area, m_Tint, m_Speed,
                          m_Numbers, m_Slots, m_Target);
};

// Adds one field of its own, enough to show where the derived class's fields land.
class MarkedGauge final : public Gauge {
 public:
  int m_Extra = 0;
  LUMEVA_DERIVED_COMPONENT_FIELDS(MarkedGauge, Gauge, "Test.TextMarkedGauge", m_Extra);
};

// Has no field registration, the case that must give the empty text.
class Unregistered final : public Component {};

class ComponentTextTest : public Testing::EngineTest {};

TEST_F(ComponentTextTest, FieldsOfEveryKindInDeclarationOrderBaseClassFirst) {
  auto* o = SceneObject::Create("o");
  auto* target = SceneObject::Create("Target");
  auto* g = o->AddComponent<MarkedGauge>();
  g->m_Flag = true;
  g->m_Count = -3;
  // The comma shows that text is copied unescaped.
  g->m_Label = "a,b";
  g->m_Offset = {1.0f, 2.5f};
  g->m_Area = {0, 0, 4, 2};
  g->m_Tint = {1, 0, 0, 1};
  g->m_Numbers = {1, 2};
  g->m_Slots = {{"k", 7}};
  g->m_Target = target;
  g->m_Extra = 9;
  const std::string text = G::ToStringFields(g);
  const std::string expected =
      "m_Flag:True,m_Count:-3,m_Rate:1.5,m_Label:a,b,m_Offset:(1, 2.5),m_Area:(x:0, y:0, width:4, height:2),"
      "m_Tint:RGBA(1, 0, 0, 1),m_Speed:Fast,m_Numbers:[1,2],m_Slots:[{m_Key:k,m_Value:7}],m_Target:Target,m_Extra:9";
  // Gauge's fields come first, then the derived class's.
  EXPECT_EQ(text, expected);
  EXPECT_EQ(G::ToStringProperties(g), "");
}

TEST_F(ComponentTextTest, MissingReferencesUndescribedValuesAndUnregisteredTypes) {
  auto* o = SceneObject::Create("o");
  auto* target = SceneObject::Create("Target");
  auto* g = o->AddComponent<Gauge>();
  g->m_Target = target;
  // No member of Speed has this value, so the number itself must appear.
  g->m_Speed = static_cast<Speed>(5);
  // Destroyed at once, so m_Target already resolves to null when the text is built.
  Object::DestroyImmediate(target);
  const std::string text = G::ToStringFields(g);
  // The comma in the searched text rules out a longer number such as 50.
  EXPECT_NE(text.find("m_Speed:5,"), std::string::npos) << text;
  // An empty name after the last field leaves the text ending right at the colon.
  EXPECT_TRUE(text.ends_with("m_Target:")) << text;
  EXPECT_EQ(G::ToStringFields(o->AddComponent<Unregistered>()), "");
}

TEST_F(ComponentTextTest, NullAndDestroyedComponentsThrow) {
  auto* o = SceneObject::Create("o");
  // Held as a Ref because it keeps the id after the destroy, which lets ObjectArg tell a destroyed
  // component from a null one.
  Ref<Gauge> dead = o->AddComponent<Gauge>();
  Object::DestroyImmediate(o);
  EXPECT_THROW(G::ToStringFields(nullptr), System::NullReferenceException);
  EXPECT_THROW(G::ToStringProperties(nullptr), System::NullReferenceException);
  EXPECT_THROW(G::ToStringFields(dead), System::MissingReferenceException);
  EXPECT_THROW(G::ToStringProperties(dead), System::MissingReferenceException);
}

}  // namespace
