/*
 * Checks that attributes give back the number, type or text they were built with.
 */
#include "fenlow/attributes/Attributes.h"

#include <gtest/gtest.h>

namespace {

// Being constexpr, these members also make the build fail if the constructors stop working in
// constant expressions.
struct Marked {
  static constexpr Fenlow::ComponentOrderAttribute kOrder{1};
  static constexpr Fenlow::LabelAttribute kLabel{"Fit to which side"};
};

TEST(Attributes, CarryTheirData) {
  EXPECT_EQ(Marked::kOrder.Order, 1u);
  EXPECT_EQ(Marked::kOrder.OrderType, Fenlow::ComponentOrderAttribute::ORDER_TYPE::NUMBER);
  const Fenlow::ComponentOrderAttribute byType(typeid(Marked));
  EXPECT_EQ(byType.OrderType, Fenlow::ComponentOrderAttribute::ORDER_TYPE::TYPE);
  EXPECT_EQ(*byType.Type, typeid(Marked));
  EXPECT_EQ(Marked::kLabel.Label, "Fit to which side");
  EXPECT_EQ(Fenlow::EnumStringPropertyAttribute(typeid(int)).type(), typeid(int));
}

}  // namespace
