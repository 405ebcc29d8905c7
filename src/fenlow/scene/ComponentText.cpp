/*
 * Builds the debug text of a component from its registered field lists. ToStringFields checks that
 * the component is alive, orders its chain of field lists from base to derived, and passes each
 * field's address to ValueText, which picks the format from the field's kind. ValueText calls
 * itself for list elements and goes through FieldsText for structs, so nested values need no extra
 * code.
 */
#include "fenlow/scene/ComponentText.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/text/ObjectText.h"

namespace Fenlow::GenericUtils {

namespace {

using Engine::FieldKind;
using Engine::FieldList;
using Engine::FieldType;

// "(a, b)", each value as ToText writes it.
template <class T>
std::string Tuple(std::string_view prefix, std::initializer_list<T> values) {
  // The prefix goes straight before the bracket: "RGBA" with {1, 0, 0, 1} gives "RGBA(1, 0, 0,
  // 1)".
  std::string out(prefix);
  out += '(';
  bool first = true;
  for (T v : values) {
    if (!first) out.append(", ");
    first = false;
    out.append(ToText(v));
  }
  out += ')';
  return out;
}

// Declared ahead because ValueText and FieldsText call each other.
std::string FieldsText(const FieldList& list, const void* owner);

// `p` must point at a value of exactly the type that kind.type names, because the casts below are
// unchecked.
std::string ValueText(const FieldKind& kind, const void* p) {
  switch (kind.type) {
    case FieldType::Bool: return *static_cast<const bool*>(p) ? "True" : "False";
    case FieldType::Int: return ToText(kind.getInt(p));
    case FieldType::Enum: {
      const std::int64_t value = kind.getInt(p);
      // The first member with the number wins, so of two names sharing a value the earlier one is
      // written.
      for (std::size_t i = 0; i < kind.memberCount; ++i)
        if (kind.members[i].value == value) return std::string(kind.members[i].name);
      return ToText(value);
    }
    case FieldType::Float: return ToText(*static_cast<const float*>(p));
    case FieldType::Double: return ToText(*static_cast<const double*>(p));
    // Written without quotes or escapes: a comma inside the text looks just like the comma between
    // two fields.
    case FieldType::String: return *static_cast<const std::string*>(p);
    case FieldType::Vector2: {
      const auto& v = *static_cast<const Engine::Vector2*>(p);
      return Tuple<float>("", {v.x, v.y});
    }
    case FieldType::Vector3: {
      const auto& v = *static_cast<const Engine::Vector3*>(p);
      return Tuple<float>("", {v.x, v.y, v.z});
    }
    case FieldType::Vector4: {
      const auto& v = *static_cast<const Engine::Vector4*>(p);
      return Tuple<float>("", {v.x, v.y, v.z, v.w});
    }
    case FieldType::Quaternion: {
      const auto& v = *static_cast<const Engine::Quaternion*>(p);
      return Tuple<float>("", {v.x, v.y, v.z, v.w});
    }
    case FieldType::Vector2Int: {
      const auto& v = *static_cast<const Engine::Vector2Int*>(p);
      return Tuple<int>("", {v.x, v.y});
    }
    case FieldType::Rect: {
      const auto& r = *static_cast<const Engine::Rect*>(p);
      std::string out = "(x:";
      out.append(ToText(r.x)).append(", y:").append(ToText(r.y)).append(", width:").append(ToText(r.width));
      out.append(", height:").append(ToText(r.height)).append(")");
      return out;
    }
    case FieldType::Color: {
      const auto& c = *static_cast<const Engine::Color*>(p);
      return Tuple<float>("RGBA", {c.r, c.g, c.b, c.a});
    }
    case FieldType::List: {
      std::string out = "[";
      // kind.at is called with a mutable pointer; the elements are only read here.
      void* list = const_cast<void*>(p);
      const std::size_t n = kind.size(p);
      for (std::size_t i = 0; i < n; ++i) {
        // No space follows the comma, unlike in Tuple: a list gives "[1,2]", a vector "(1, 2)".
        if (i > 0) out += ',';
        out += ValueText(*kind.element, kind.at(list, i));
      }
      out += ']';
      return out;
    }
    case FieldType::ObjectRef:
    case FieldType::AssetRef: {
      // A Ref resolves to null once its object is destroyed.
      const Engine::EngineObject* object = kind.getRef(p);
      return object != nullptr ? object->name() : std::string();
    }
    case FieldType::Struct: {
      std::string out = "{";
      out.append(FieldsText(kind.structFields(), p));
      out += '}';
      return out;
    }
  }
  // Reached only for a kind that matches none of the cases, since each case returns.
  return {};
}

// The fields of a struct (declared without bases) at `owner`.
std::string FieldsText(const FieldList& list, const void* owner) {
  ObjectTextDetail::MemberWriter out;
  for (const Engine::Field& f : list.fields) out.Add(f.name, ValueText(*f.kind, f.Address(owner)));
  return out.Take();
}

}  // namespace

std::string ToStringFields(ObjectArg<Engine::Component> component) {
  Engine::Component* c = component.Demand();
  const Engine::ComponentInfo* info = Engine::ComponentRegistry::Of(*c);
  if (info == nullptr) return {};
  std::vector<const FieldList*> chain;  // base classes first
  // The links run from derived to base; inserting at the front turns them round, so MarkedGauge,
  // Gauge becomes Gauge, MarkedGauge.
  for (const FieldList* l = info->fields; l != nullptr; l = l->base) chain.insert(chain.begin(), l);
  ObjectTextDetail::MemberWriter out;
  for (const FieldList* l : chain) {
    // Each list converts the component to its own owner address, and its fields are located from
    // that address, so `c` can't stand in for it.
    const void* owner = l->fromComponent(c);
    for (const Engine::Field& f : l->fields) out.Add(f.name, ValueText(*f.kind, f.Address(owner)));
  }
  return out.Take();
}

std::string ToStringProperties(ObjectArg<Engine::Component> component) {
  // Called only for its exceptions on a null or destroyed component.
  component.Demand();
  return {};
}

}  // namespace Fenlow::GenericUtils
