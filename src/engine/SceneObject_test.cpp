/*
 * Exercises scene objects and scene loading through their public calls, each test building a small
 * hierarchy by hand and asserting on it. The marker interface lets lookups ask for a type that is
 * not itself a component, and the templated classes vary where that interface sits inside the
 * object. The scene test also steps the frame loop through Frames, because asynchronous requests
 * are not carried out until a frame runs.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"

namespace {

using namespace Engine;

class IMarker {
 public:
  virtual ~IMarker() = default;
  virtual int Mark() const = 0;
};

// IMarker is the second base, so its part starts past the Behaviour part and a lookup has to
// adjust the pointer. The two references serve the copy test, one pointing into the copied tree
// and one out of it.
class Marked : public Behaviour, public IMarker {
 public:
  int value = 0;
  Ref<Transform> target;
  Ref<SceneObject> outside;
  int Mark() const override { return value; }
};

class Plain : public Component {};

// Classes that place the marker interface at different offsets.
template <int N>
class Padding {
 public:
  virtual ~Padding() = default;
  char bytes[N * 8] = {};
};
// Padding<N> grows by 8 bytes per step and comes before IMarker, so the interface lies further in
// with each larger N.
template <int N>
class PaddedMarker : public Behaviour, public Padding<N>, public IMarker {
 public:
  int Mark() const override { return N; }
};
// Creates one child per index in the order given, as the comma fold runs left to right. Child i
// carries PaddedMarker<i + 1>, so index 0 answers Mark() with 1 and index 11 with 12.
template <int... N>
void AddPaddedMarkers(SceneObject* parent, std::integer_sequence<int, N...>) {
  const auto add = [parent]<int M>(std::integral_constant<int, M>) {
    SceneObject* o = SceneObject::Create("m");
    o->transform()->SetParent(parent->transform());
    o->AddComponent<PaddedMarker<M + 1>>();
  };
  (add(std::integral_constant<int, N>{}), ...);
}

using SceneObjectTest = Testing::EngineTest;

TEST_F(SceneObjectTest, ComponentLookupsByTypeInterfaceAndHierarchy) {
  auto* root = SceneObject::Create("root");
  auto* a = SceneObject::Create("a");
  auto* b = SceneObject::Create("b");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(a->transform());
  auto* m1 = a->AddComponent<Marked>();
  auto* m2 = b->AddComponent<Marked>();
  m1->value = 1;
  m2->value = 2;
  EXPECT_EQ(root->GetComponent<Marked>(), nullptr);
  // a comes before b in the walk, so its value 1 is the answer.
  EXPECT_EQ(root->GetComponentInChildren<IMarker>()->Mark(), 1);
  EXPECT_EQ(root->GetComponentsInChildren<IMarker>().size(), 2u);
  EXPECT_EQ(b->GetComponentInParent<Marked>(), m2);
  EXPECT_EQ(b->GetComponentsInParent<Marked>().size(), 2u);
  // b's own flag stays true, yet it becomes inactive through a; the searches below without
  // includeInactive therefore skip both, even the one that starts at b.
  a->SetActive(false);
  EXPECT_TRUE(root->GetComponentsInChildren<Marked>().empty());
  EXPECT_EQ(root->GetComponentsInChildren<Marked>(true).size(), 2u);
  EXPECT_EQ(b->GetComponentsInParent<Marked>(false).size(), 0u);
  EXPECT_EQ(root->GetComponentsInChildren(ComponentType::Of<Marked>(), true).size(), 2u);
  auto* added = root->AddComponent(ComponentType::Of<Plain>());
  EXPECT_NE(dynamic_cast<Plain*>(added), nullptr);
}

// Lookups keep their answers per class: more classes than they keep, each looked up again and
// again, find their own interface part, and a class without it finds nothing.
TEST_F(SceneObjectTest, RepeatedLookupsOverManyClassesFindEachInterfacePart) {
  auto* root = SceneObject::Create("root");
  AddPaddedMarkers(root, std::make_integer_sequence<int, 12>{});
  // Plain goes after the marker, so components()[1] is still the marker on child 3 while the
  // object gains a class without the interface.
  root->transform()->GetChild(3)->sceneObject()->AddComponent<Plain>();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE(i);
      SceneObject* o = root->transform()->GetChild(i)->sceneObject();
      IMarker* marker = o->GetComponent<IMarker>();
      ASSERT_NE(marker, nullptr);
      // Index 0 is the Transform, so index 1 is the padded marker; dynamic_cast gives the expected
      // address independently of the lookup.
      EXPECT_EQ(marker, dynamic_cast<IMarker*>(o->components()[1]));
      EXPECT_EQ(marker->Mark(), i + 1);
      EXPECT_EQ(ComponentCast<IMarker>(static_cast<const Component*>(o->components()[1])), marker);
      EXPECT_EQ(o->GetComponent<Marked>(), nullptr);
    }
    EXPECT_EQ(root->transform()->GetChild(3)->sceneObject()->GetComponents<IMarker>().size(), 1u);
    EXPECT_EQ(root->GetComponent<IMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<IMarker>().size(), 12u);
  }
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldPositionWhenAsked) {
  auto* p = SceneObject::Create("p");
  p->transform()->setLocalPosition({10, 0, 0});
  p->transform()->setLocalScale({2, 2, 2});
  auto* c = SceneObject::Create("c");
  c->transform()->setLocalPosition({1, 1, 0});
  // World position stays (1, 1, 0), so the local x becomes (1 - 10) / 2 = -4.5 under a parent at
  // 10 with scale 2.
  c->transform()->SetParent(p->transform(), true);
  EXPECT_FLOAT_EQ(c->transform()->position().x, 1.0f);
  EXPECT_FLOAT_EQ(c->transform()->localPosition().x, -4.5f);
  auto* d = SceneObject::Create("d");
  d->transform()->setLocalPosition({1, 0, 0});
  // Here the local x of 1 is kept, so the world x becomes 10 + 2 * 1 = 12.
  d->transform()->SetParent(p->transform(), false);
  EXPECT_FLOAT_EQ(d->transform()->position().x, 12.0f);
  EXPECT_EQ(p->transform()->childCount(), 2);
  EXPECT_THROW(p->transform()->GetChild(2), System::ArgumentOutOfRangeException);
  // A parent cannot become its own descendant's child.
  p->transform()->SetParent(c->transform());
  // The request is ignored without an exception, and p stays a root.
  EXPECT_EQ(p->transform()->parent(), nullptr);
}

TEST_F(SceneObjectTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
  auto* root = SceneObject::Create("Panel");
  auto* child = SceneObject::Create("Button");
  child->transform()->SetParent(root->transform());
  // An inactive child shows that the copy includes inactive objects and keeps their own flag.
  child->SetActive(false);
  auto* other = SceneObject::Create("Other");
  auto* m = root->AddComponent<Marked>();
  m->value = 7;
  m->target = child->transform();
  m->outside = other;

  auto* copy = SceneObject::Instantiate(root);
  ASSERT_NE(copy, root);
  EXPECT_EQ(copy->name(), "Panel(Clone)");
  auto* cm = copy->GetComponent<Marked>();
  ASSERT_NE(cm, nullptr);
  EXPECT_EQ(cm->value, 7);
  ASSERT_TRUE(cm->target);
  EXPECT_NE(cm->target.Get(), child->transform());
  EXPECT_EQ(cm->target->sceneObject()->name(), "Button");
  EXPECT_EQ(cm->target->parent(), copy->transform());
  EXPECT_FALSE(cm->target->sceneObject()->activeSelf());
  EXPECT_EQ(cm->outside.Get(), other);  // outside the tree: unchanged
  // The original is untouched.
  EXPECT_EQ(m->target.Get(), child->transform());
  auto* typed = Instantiate(m);
  EXPECT_EQ(typed->value, 7);
}

TEST_F(SceneObjectTest, RectTransformReplacesTheTransformAndKeepsTheHierarchy) {
  auto* p = SceneObject::Create("p");
  auto* o = SceneObject::Create("o");
  auto* c = SceneObject::Create("c");
  o->transform()->SetParent(p->transform());
  c->transform()->SetParent(o->transform());
  o->transform()->setLocalPosition({3, 4, 0});
  // The new transform takes over the parent, the children and the local position; a second one is
  // refused with null.
  auto* rect = o->AddComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(o->transform(), rect);
  EXPECT_EQ(rect->parent(), p->transform());
  EXPECT_EQ(c->transform()->parent(), rect);
  EXPECT_EQ(rect->localPosition().x, 3.0f);
  EXPECT_EQ(o->AddComponent<RectTransform>(), nullptr);
}

TEST_F(SceneObjectTest, SingleLoadDestroysAllButKeptObjects) {
  SceneManager::RegisterScene("Title", [](Scene) { SceneObject::Create("TitleRoot"); });
  SceneManager::RegisterScene("Home", [](Scene) { SceneObject::Create("HomeRoot"); });
  Ref<SceneObject> keep = SceneObject::Create("Keep");
  Object::DontDestroyOnLoad(keep.Get());
  Ref<SceneObject> drop = SceneObject::Create("Drop");
  // Runs at once, without a frame, so the references can be checked right after it; drop reads as
  // false once its object is destroyed.
  SceneManager::LoadScene("Title");
  EXPECT_TRUE(keep);
  EXPECT_FALSE(drop);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
  ASSERT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);

  auto op = SceneManager::LoadSceneAsync("Home", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  int completions = 0;
  op->AddCompleted([&](AsyncOperation*) { ++completions; });
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(completions, 1);
  // Title and Home; the kept scene is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
  auto unload = SceneManager::UnloadSceneAsync("Home");
  Frames(1);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_THROW(SceneManager::LoadScene("Nowhere"), System::ArgumentException);
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

}  // namespace
