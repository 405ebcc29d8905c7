// The pool: copies made on demand, last-in-first-out and first-in-first-out service, returns,
// finds that do not take, and release.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/ui/pool/PoolSystem.h"

namespace {

using namespace Tarsk;

struct Marker final : Engine::Behaviour {
  int value = 0;
};

// A concrete type for the class template, so that it can be added as a component.
struct MarkerPool final : PoolSystem<Marker> {};

class PoolTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* templ = Engine::SceneObject::Create("Marker");
    original = templ->AddComponent<Marker>();
    // A value other than the default of 0, so a test can tell a copy of the template from a newly
    // built Marker.
    original->value = 7;
    auto* o = Engine::SceneObject::Create("Pool");
    // The object is inactive while the pool is added, so Awake waits until SetActive(true) below.
    // By then the template is set and Awake can hide it; awake any earlier, the pool would find no
    // template to hide.
    o->SetActive(false);
    pool = o->AddComponent<MarkerPool>();
    pool->SetOriginalComponent(original);
    o->SetActive(true);
  }
  Marker* original = nullptr;
  MarkerPool* pool = nullptr;
};

TEST_F(PoolTest, CreationHidesTheTemplateAndTheStock) {
  EXPECT_FALSE(original->sceneObject()->activeSelf());
  pool->Create(3);
  ASSERT_EQ(pool->List().size(), 3u);
  for (const auto& m : pool->List()) {
    EXPECT_FALSE(m->sceneObject()->activeSelf());
    EXPECT_EQ(m->transform()->parent(), pool->transform());
    EXPECT_EQ(m->value, 7);
  }
}

TEST_F(PoolTest, DequeueOnAnEmptyPoolMakesOneShownCopy) {
  // The empty stock makes one hidden copy, which is taken out again and shown in the same call, so
  // the list ends empty.
  Marker* m = pool->Dequeue();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m, original);
  EXPECT_TRUE(m->sceneObject()->activeSelf());
  EXPECT_EQ(m->transform()->parent(), pool->transform());
  EXPECT_TRUE(pool->List().empty());
}

TEST_F(PoolTest, DequeueServesTheLastReturnedAndPopFirstTheLongestWaiting) {
  Marker* a = pool->Dequeue();
  Marker* b = pool->Dequeue();
  Marker* c = pool->Dequeue();
  // Three dequeues from an empty stock made three different copies; returning them in this order
  // makes the stock a, b, c.
  for (Marker* m : {a, b, c}) pool->Enqueue(m);
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  // Returning an item twice keeps one entry.
  pool->Enqueue(c);
  EXPECT_EQ(pool->List().size(), 3u);
  // Taking from the front leaves b, c; the Dequeue after it takes c from the back and leaves b.
  EXPECT_EQ(pool->PopFirst(), a);
  Marker* last = pool->Dequeue();
  EXPECT_EQ(last, c);
  EXPECT_TRUE(last->sceneObject()->activeSelf());
  // Drawn on top of its siblings.
  EXPECT_EQ(last->transform()->GetSiblingIndex(), pool->transform()->childCount() - 1);
  EXPECT_EQ(pool->List().size(), 1u);
  EXPECT_EQ(pool->List()[0].Get(), b);
}

TEST_F(PoolTest, AReturnedItemComesBackUnderThePool) {
  Marker* m = pool->Dequeue();
  auto* elsewhere = Engine::SceneObject::Create("Elsewhere");
  // Moved out of the pool, so that the parent check below proves Enqueue puts the item back.
  m->transform()->SetParent(elsewhere->transform(), false);
  pool->Enqueue(m);
  EXPECT_EQ(m->transform()->parent(), pool->transform());
  EXPECT_TRUE(pool->Exists(m->sceneObject()));
  EXPECT_FALSE(pool->Exists(elsewhere));
  EXPECT_FALSE(pool->Exists(nullptr));
  // A null item is turned away before the stock is touched, so the count stays at the one returned
  // item.
  pool->Enqueue(nullptr);
  EXPECT_EQ(pool->List().size(), 1u);
}

TEST_F(PoolTest, FindLeavesTheItemInStockAndDemandGrowsWhenNothingMatches) {
  pool->Create(2);
  pool->List()[1]->value = 42;
  Marker* found = pool->Find([](Marker* m) { return m->value == 42; });
  EXPECT_EQ(found, pool->List()[1].Get());
  EXPECT_EQ(pool->List().size(), 2u);
  EXPECT_EQ(pool->Demand([](Marker* m) { return m->value == 42; }), found);
  EXPECT_EQ(pool->List().size(), 2u);
  // The new copy carries the template's 7, not the 99 asked for: Demand does not make its result
  // match. The caller has to set the value, which is why the last Find still gives null.
  Marker* fresh = pool->Demand([](Marker* m) { return m->value == 99; });
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(pool->List().size(), 3u);
  EXPECT_FALSE(fresh->sceneObject()->activeSelf());
  EXPECT_EQ(pool->Find([](Marker* m) { return m->value == 99; }), nullptr);
}

TEST_F(PoolTest, ReleaseDestroysTheStockOnlyAndThePoolStartsAgain) {
  // Releasing an empty stock does nothing, and the pool goes on working.
  pool->Release();
  // An item handed out is no longer in the list, so the second Release does not reach it.
  Marker* out = pool->Dequeue();
  pool->Create(2);
  // A reference rather than a raw pointer, since it can be tested after the object is destroyed.
  Engine::Ref<Marker> stocked(pool->List()[0].Get());
  pool->Release();
  EXPECT_TRUE(pool->List().empty());
  EXPECT_FALSE(stocked);
  EXPECT_TRUE(Engine::IsAlive(out));
  // The template is not part of the stock, so it survives the release and a new copy can be made
  // from it.
  Marker* again = pool->Dequeue();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, out);
}

TEST_F(PoolTest, AnItemDestroyedInStockIsNeverHandedOut) {
  pool->Create(1);
  // Leaves a dead reference in the stock. Dequeue drops it before testing for an empty stock, so
  // it makes a new copy; tested the other way round, the stock would seem to hold one item.
  Engine::Object::DestroyImmediate(pool->List()[0]->sceneObject());
  Marker* m = pool->Dequeue();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(Engine::IsAlive(m));
}

TEST_F(PoolTest, WithoutATemplateNothingIsMade) {
  // With no template CreateSceneObject returns null, and that null passes up through each call
  // below without anything being added to the stock.
  pool->SetOriginalComponent(nullptr);
  EXPECT_EQ(pool->Dequeue(), nullptr);
  EXPECT_EQ(pool->PopFirst(), nullptr);
  EXPECT_EQ(pool->Demand([](Marker*) { return false; }), nullptr);
  pool->Create(2);
  EXPECT_TRUE(pool->List().empty());
}

}  // namespace
