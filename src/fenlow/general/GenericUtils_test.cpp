/*
 * Checks the container builders and the pointer casts of ObjectExtensions. Builders are judged by
 * which element comes out first or last, and casts by whether they return the object's address,
 * null or the fallback.
 */
#include "fenlow/general/GenericUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fenlow/general/ObjectExtensions.h"

namespace {

TEST(GenericUtils, ContainersKeepElementOrder) {
  auto stack = Fenlow::GenericUtils::CreateStack(1, 2, 3);
  EXPECT_EQ(stack.top(), 3);
  auto queue = Fenlow::GenericUtils::CreateQueue(1, 2, 3);
  EXPECT_EQ(queue.front(), 1);
  EXPECT_EQ(Fenlow::GenericUtils::CreateList(std::vector<int>{4, 5}), (std::vector<int>{4, 5}));
  auto linked = Fenlow::GenericUtils::CreateLinkedList(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(linked.front(), "a");
  EXPECT_EQ(linked.back(), "b");

  std::vector<int> source{7, 8};
  // Remembers the buffer's address before the move, since an equal address afterwards proves that
  // the elements were not copied.
  const int* data = source.data();
  auto array = Fenlow::GenericUtils::CreateArray(std::move(source));
  EXPECT_EQ(array.data(), data);  // handed back itself, not copied

  EXPECT_EQ(Fenlow::GenericExtensions::CreateStack(9).top(), 9);
  EXPECT_EQ(Fenlow::GenericExtensions::CreateLinkedList(std::string("x")).size(), 1u);
}

// The virtual destructor makes the type polymorphic, so a Base pointer carries the runtime type
// that the casts depend on.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

TEST(ObjectExtensions, CastsGiveNullWhenTypeDoesNotFit) {
  Derived d;
  Other o;
  Derived fallback;
  Base* pd = &d;
  Base* po = &o;
  Base* none = nullptr;
  EXPECT_EQ(Fenlow::ObjectExtensions::As<Derived>(pd), &d);
  EXPECT_EQ(Fenlow::ObjectExtensions::AsOrNull<Derived>(po), nullptr);
  EXPECT_EQ(Fenlow::ObjectExtensions::As<Derived>(none), nullptr);
  // The fallback replaces a null input only. An object of another type gives null even though a
  // fallback was passed, as the next check shows.
  EXPECT_EQ(Fenlow::ObjectExtensions::AsOrDefault<Derived>(none, &fallback), &fallback);
  EXPECT_EQ(Fenlow::ObjectExtensions::AsOrDefault<Derived>(po, &fallback), nullptr);

  // Shared pointers follow the same rule: the held Derived is found as Derived but not as Other.
  std::shared_ptr<Base> sp = std::make_shared<Derived>();
  EXPECT_NE(Fenlow::ObjectExtensions::As<Derived>(sp), nullptr);
  EXPECT_EQ(Fenlow::ObjectExtensions::As<Other>(sp), nullptr);
}

}  // namespace
