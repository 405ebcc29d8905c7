#pragma once
// Attributes for the editor. They carry data only; nothing in the client reads them at run
// time. A class or field is marked by declaring a constexpr attribute beside it, e.g.
//   static constexpr Fenlow::ComponentOrderAttribute kComponentOrder{1};

#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace Fenlow {

// Position of a component among the components of its object: by number, or relative to a
// component type.
struct ComponentOrderAttribute {
  enum class ORDER_TYPE : std::int32_t { TYPE = 0, NUMBER = 1 };
  std::uint32_t Order = 0;
  const std::type_info* Type = nullptr;
  ORDER_TYPE OrderType = ORDER_TYPE::NUMBER;

  constexpr explicit ComponentOrderAttribute(std::uint32_t order) : Order(order), OrderType(ORDER_TYPE::NUMBER) {}
  constexpr explicit ComponentOrderAttribute(const std::type_info& type) : Type(&type), OrderType(ORDER_TYPE::TYPE) {}
};

// The field accepts components of `Type` only.
struct ComponentRestrictionAttribute {
  const std::type_info* Type = nullptr;
  constexpr explicit ComponentRestrictionAttribute(const std::type_info& type) : Type(&type) {}
};

// Each string of the field is edited as a choice among the member names of an enumeration.
struct EnumStringPropertyAttribute {
  const std::type_info* _type = nullptr;
  constexpr explicit EnumStringPropertyAttribute(const std::type_info& type) : _type(&type) {}
  constexpr const std::type_info& type() const { return *_type; }
};

// The field is shown but cannot be edited.
struct FixInInspectorAttribute {};

// A caption shown instead of the field name.
struct LabelAttribute {
  std::string_view Label;
  constexpr explicit LabelAttribute(std::string_view label) : Label(label) {}
};

}  // namespace Fenlow
