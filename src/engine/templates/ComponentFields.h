#pragma once
// Serialised fields of components, declared in the header and defined once in the component's .cpp.
//
//   // Image.h
//   class Image final : public Graphic {
//     ...
//    private:
//     Ref<Sprite> m_Sprite;
//     Type m_Type = Type::Simple;
//     LUMEVA_COMPONENT_DECLARE(Image);
//   };
//
//   // Image.cpp, in the class's namespace
//   LUMEVA_DERIVED_COMPONENT_DEFINE(Image, Graphic, "Image", m_Sprite, m_Type);
//
// LUMEVA_COMPONENT_DECLARE(Self) declares the field table and the registration; it instantiates
// nothing, so including a component's header stays cheap.
// LUMEVA_COMPONENT_DEFINE(Self, "TypeName", fields...) defines the fields of a component and
// registers it under its type name (the name templates use); LUMEVA_DERIVED_COMPONENT_DEFINE
// puts the fields of a base class declared the same way first. An abstract class (or one
// given the empty name) only defines its fields for its derived classes.
// A class template declares its fields inline instead, with
// LUMEVA_TEMPLATE_COMPONENT_FIELDS(Self, fields...) or
// LUMEVA_DERIVED_TEMPLATE_COMPONENT_FIELDS(Self, Base, fields...); it registers nothing.
// LUMEVA_STRUCT_FIELDS(Self, fields...) declares a plain value type that fields may hold.
// The macros used inside a class leave it `public:`.
//
// LUMEVA_COMPONENT_FIELDS and LUMEVA_DERIVED_COMPONENT_FIELDS (with the arguments of the
// DEFINE forms) declare, define and register in the class body, in every file that includes
// the class: for components declared inside one .cpp (tests, benchmarks) only.
//
// Field types: bool, integers up to 32 bits and int64, float, double, std::string, Vector2,
// Vector3, Vector4, Vector2Int, Rect, Color, Quaternion, enumerations (by name when declared with
// FENLOW_ENUM), std::vector of these, structs declared with LUMEVA_STRUCT_FIELDS,
// Ref<T> to scene objects, components or interfaces (a path inside the template) and Ref<T>
// to other engine objects (assets, by asset path). The template format: docs/templates.md.
//
// Registration runs at start-up from the object file holding the DEFINE; the types that
// fields refer to must be complete there. A static library drops object files nothing refers
// to, so programs that load templates link the component libraries whole
// (lumeva_link_components in cmake/Modules.cmake).
// This header stays light: the JSON side lives in the templates module.

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "system/EnumTraits.h"

namespace Engine {

enum class FieldType : std::uint8_t {
  Bool, Int, Float, Double, String, Vector2, Vector3, Vector4, Vector2Int, Rect, Color, Quaternion,
  Enum, List, ObjectRef, AssetRef, Struct
};

struct FieldList;

struct EnumMember {
  std::string_view name;
  std::int64_t value;
};

// What a field holds and how to reach it without knowing its C++ type.
struct FieldKind {
  FieldType type;
  std::string_view typeName;  // for messages
  bool (*equals)(const void*, const void*) = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;
  // Int and Enum
  std::int64_t (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, std::int64_t) = nullptr;
  std::int64_t minValue = 0;
  std::int64_t maxValue = 0;
  const EnumMember* members = nullptr;  // Enum: in declaration order
  std::size_t memberCount = 0;
  // List
  const FieldKind* element = nullptr;
  std::size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, std::size_t) = nullptr;
  void* (*at)(void*, std::size_t) = nullptr;
  // ObjectRef and AssetRef
  EngineObject* (*getRef)(const void*) = nullptr;
  void (*setRef)(void*, EngineObject*) = nullptr;
  bool (*accepts)(const EngineObject*) = nullptr;
  bool targetsSceneObject = false;  // Ref<SceneObject>
  const std::type_info* target = nullptr;
  // Struct
  const FieldList& (*structFields)() = nullptr;
};

struct Field {
  std::string_view name;
  const FieldKind* kind;
  void* (*address)(void* owner);
  const void* Address(const void* owner) const { return address(const_cast<void*>(owner)); }
};

// The fields one class declares; `base` holds those of its base class.
struct FieldList {
  std::string_view typeName;
  std::vector<Field> fields;
  const FieldList* base = nullptr;
  // The component as the declaring class (null for structs).
  void* (*fromComponent)(Component*) = nullptr;

  // Searches this class, then its bases.
  const Field* Find(std::string_view name, const FieldList** owner = nullptr) const {
    for (const FieldList* l = this; l != nullptr; l = l->base)
      for (const Field& f : l->fields)
        if (f.name == name) {
          if (owner != nullptr) *owner = l;
          return &f;
        }
    return nullptr;
  }
};

template <class T> const FieldKind* KindOf();

namespace detail {

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using Element = T; };
template <class T>
concept HasFields = requires { { T::LumevaFields() } -> std::same_as<const FieldList&>; };

template <class T> bool Equals(const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); }
template <class T> void Assign(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }

template <class T>
bool StructEquals(const void* a, const void* b) {
  for (const FieldList* l = &T::LumevaFields(); l != nullptr; l = l->base)
    for (const Field& f : l->fields)
      if (!f.kind->equals(f.Address(a), f.Address(b))) return false;
  return true;
}

template <class T>
bool ListEquals(const void* a, const void* b) {
  const auto& x = *static_cast<const T*>(a);
  const auto& y = *static_cast<const T*>(b);
  if (x.size() != y.size()) return false;
  const FieldKind* element = KindOf<typename T::value_type>();
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!element->equals(&x[i], &y[i])) return false;
  return true;
}

template <class E>
constexpr auto EnumMembers() {
  using Traits = Fenlow::EnumTraits<E>;
  std::array<EnumMember, Traits::Count> out{};
  for (std::size_t i = 0; i < Traits::Count; ++i)
    out[i] = {Traits::Names[i], static_cast<std::int64_t>(static_cast<typename Traits::Underlying>(Traits::Values[i]))};
  return out;
}

template <class T>
FieldKind MakeKind() {
  if constexpr (std::is_same_v<T, bool>) {
    return {.type = FieldType::Bool, .typeName = "bool", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(sizeof(T) <= 4 || std::is_signed_v<T>, "unsigned 64-bit fields are not supported");
    return {.type = FieldType::Int, .typeName = "integer", .equals = &Equals<T>, .assign = &Assign<T>,
            .getInt = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); },
            .setInt = [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); },
            .minValue = static_cast<std::int64_t>(std::numeric_limits<T>::min()),
            .maxValue = static_cast<std::int64_t>(std::numeric_limits<T>::max())};
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    FieldKind k{.type = FieldType::Enum, .typeName = "enumeration", .equals = &Equals<T>, .assign = &Assign<T>,
                .getInt = [](const void* p) { return static_cast<std::int64_t>(static_cast<U>(*static_cast<const T*>(p))); },
                .setInt = [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<U>(v)); },
                .minValue = static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                .maxValue = static_cast<std::int64_t>(std::numeric_limits<U>::max())};
    if constexpr (Fenlow::DescribedEnum<T>) {
      static constexpr auto members = EnumMembers<T>();
      k.members = members.data();
      k.memberCount = members.size();
    }
    return k;
  } else if constexpr (std::is_same_v<T, float>) {
    return {.type = FieldType::Float, .typeName = "float", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, double>) {
    return {.type = FieldType::Double, .typeName = "double", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {.type = FieldType::String, .typeName = "text", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {.type = FieldType::Vector2, .typeName = "Vector2", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return {.type = FieldType::Vector3, .typeName = "Vector3", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Vector4>) {
    return {.type = FieldType::Vector4, .typeName = "Vector4", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    return {.type = FieldType::Vector2Int, .typeName = "Vector2Int", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Rect>) {
    return {.type = FieldType::Rect, .typeName = "Rect", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Color>) {
    return {.type = FieldType::Color, .typeName = "Color", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return {.type = FieldType::Quaternion, .typeName = "Quaternion", .equals = &Equals<T>, .assign = &Assign<T>};
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    static_assert(!std::is_same_v<E, bool>, "use std::vector<std::uint8_t> for a list of flags");
    return {.type = FieldType::List, .typeName = "list", .equals = &ListEquals<T>, .assign = &Assign<T>,
            .element = KindOf<E>(),
            .size = [](const void* p) { return static_cast<const T*>(p)->size(); },
            .resize = [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); },
            .at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; }};
  } else if constexpr (IsRef<T>::value) {
    using U = typename IsRef<T>::Target;
    constexpr bool inScene = std::is_base_of_v<Component, U> || std::is_same_v<U, SceneObject> || !std::is_base_of_v<EngineObject, U>;
    return {.type = inScene ? FieldType::ObjectRef : FieldType::AssetRef, .typeName = inScene ? "reference" : "asset",
            .equals = &Equals<T>, .assign = &Assign<T>,
            .getRef = [](const void* p) -> EngineObject* {
              U* u = static_cast<const T*>(p)->Get();
              if constexpr (std::is_base_of_v<EngineObject, U>) return u;
              else return dynamic_cast<EngineObject*>(u);
            },
            .setRef = [](void* p, EngineObject* o) {
              if constexpr (std::is_base_of_v<EngineObject, U>) *static_cast<T*>(p) = dynamic_cast<U*>(o);
              else *static_cast<T*>(p) = dynamic_cast<U*>(o);
            },
            .accepts = [](const EngineObject* o) { return dynamic_cast<const U*>(o) != nullptr; },
            .targetsSceneObject = std::is_same_v<U, SceneObject>,
            .target = &typeid(U)};
  } else if constexpr (HasFields<T>) {
    return {.type = FieldType::Struct, .typeName = "struct", .equals = &StructEquals<T>, .assign = &Assign<T>,
            .structFields = &T::LumevaFields};
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a serialised field");
  }
}

template <class Owner, auto Member>
Field MakeField(std::string_view name) {
  using T = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
  return {name, KindOf<T>(), [](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*Member); }};
}

template <class Owner>
void* FromComponent(Component* c) {
  if constexpr (std::is_base_of_v<Component, Owner>) return static_cast<Owner*>(c);
  else return nullptr;
}

}  // namespace detail

template <class T>
const FieldKind* KindOf() {
  static const FieldKind kind = detail::MakeKind<T>();
  return &kind;
}

// A component type that templates may name.
struct ComponentInfo {
  std::string_view name;
  const FieldList* fields = nullptr;
  const ComponentType* type = nullptr;
  const std::type_info* typeInfo = nullptr;
  Component* (*add)(SceneObject*) = nullptr;       // AddComponent<T>
  std::unique_ptr<Component> (*create)() = nullptr;  // a detached default instance
};

class ComponentRegistry {
 public:
  template <class T>
  static bool Add(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
      return false;
    } else {
      if (name.empty()) return false;
      State& s = Get();
      const ComponentInfo info{name, &T::LumevaFields(), &ComponentType::Of<T>(), &typeid(T),
                               [](SceneObject* o) -> Component* { return o->AddComponent<T>(); },
                               []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
      auto [it, added] = s.byName.emplace(std::string(name), info);
      if (!added && *it->second.typeInfo != typeid(T)) s.conflicts.emplace_back(name);
      s.byType.emplace(std::type_index(typeid(T)), it->second);
      return added;
    }
  }
  // Null for a name no component type registered.
  static const ComponentInfo* Find(std::string_view name) {
    auto& m = Get().byName;
    auto it = m.find(std::string(name));
    return it == m.end() ? nullptr : &it->second;
  }
  // The registration of the component's own (most derived) type; null when it has none.
  static const ComponentInfo* Of(const Component& component) {
    auto& m = Get().byType;
    auto it = m.find(std::type_index(typeid(component)));
    return it == m.end() ? nullptr : &it->second;
  }
  // Names that two different types registered (the first kept the name).
  static const std::vector<std::string>& Conflicts() { return Get().conflicts; }

 private:
  struct State {
    std::unordered_map<std::string, ComponentInfo> byName;
    std::unordered_map<std::type_index, ComponentInfo> byType;
    std::vector<std::string> conflicts;
  };
  static State& Get() {
    static State state;
    return state;
  }
};

}  // namespace Engine

#define LUMEVA_DETAIL_FIELD(Self, member) ::Engine::detail::MakeField<Self, &Self::member>(#member),

#define LUMEVA_DETAIL_FIELD_TABLE(Self, BaseList, ...)                                                        \
  static const ::Engine::FieldList list{#Self, {FENLOW_DETAIL_FOR_EACH(LUMEVA_DETAIL_FIELD, Self, __VA_ARGS__)}, \
                                        BaseList, &::Engine::detail::FromComponent<Self>};                  \
  return list;

#define LUMEVA_DETAIL_FIELD_LIST(Self, BaseList, ...)                                                      \
 public:                                                                                                    \
  static const ::Engine::FieldList& LumevaFields() { LUMEVA_DETAIL_FIELD_TABLE(Self, BaseList, __VA_ARGS__) }

// In the component's class body.
#define LUMEVA_COMPONENT_DECLARE(Self)           \
 public:                                         \
  static const ::Engine::FieldList& LumevaFields(); \
  static const bool lumevaRegistered

// In one .cpp, in the namespace of the class.
#define LUMEVA_COMPONENT_DEFINE(Self, TypeName, ...)                                                 \
  const ::Engine::FieldList& Self::LumevaFields() {                                                  \
    LUMEVA_DETAIL_FIELD_TABLE(Self, nullptr __VA_OPT__(, ) __VA_ARGS__)                              \
  }                                                                                                  \
  const bool Self::lumevaRegistered = ::Engine::ComponentRegistry::Add<Self>(TypeName)

#define LUMEVA_DERIVED_COMPONENT_DEFINE(Self, Base, TypeName, ...)                                   \
  const ::Engine::FieldList& Self::LumevaFields() {                                                  \
    LUMEVA_DETAIL_FIELD_TABLE(Self, &Base::LumevaFields() __VA_OPT__(, ) __VA_ARGS__)                \
  }                                                                                                  \
  const bool Self::lumevaRegistered = ::Engine::ComponentRegistry::Add<Self>(TypeName)

// In the body of a class template (never registered).
#define LUMEVA_TEMPLATE_COMPONENT_FIELDS(Self, ...)                                       \
  LUMEVA_DETAIL_FIELD_LIST(Self, nullptr __VA_OPT__(, ) __VA_ARGS__)                      \
  static_assert(true, "")

#define LUMEVA_DERIVED_TEMPLATE_COMPONENT_FIELDS(Self, Base, ...)                         \
  LUMEVA_DETAIL_FIELD_LIST(Self, &Base::LumevaFields() __VA_OPT__(, ) __VA_ARGS__)        \
  static_assert(true, "")

// Declared, defined and registered in the class body: components declared inside one .cpp.
#define LUMEVA_COMPONENT_FIELDS(Self, TypeName, ...)                                      \
  LUMEVA_DETAIL_FIELD_LIST(Self, nullptr __VA_OPT__(, ) __VA_ARGS__)                      \
  static inline const bool lumevaRegistered = ::Engine::ComponentRegistry::Add<Self>(TypeName)

#define LUMEVA_DERIVED_COMPONENT_FIELDS(Self, Base, TypeName, ...)                        \
  LUMEVA_DETAIL_FIELD_LIST(Self, &Base::LumevaFields() __VA_OPT__(, ) __VA_ARGS__)        \
  static inline const bool lumevaRegistered = ::Engine::ComponentRegistry::Add<Self>(TypeName)

#define LUMEVA_STRUCT_FIELDS(Self, ...)                                                   \
  LUMEVA_DETAIL_FIELD_LIST(Self, nullptr __VA_OPT__(, ) __VA_ARGS__)                      \
  static_assert(true, "")
