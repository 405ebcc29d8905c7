#pragma once
// GenericUtils::ToStringFields and ToStringProperties: the debug text of an object's
// registered fields or properties, "name:value" pairs joined with ",".
//
//   Fenlow::GenericUtils::ToStringFields(card)        -> "id:7,master_card_id:100,exp:0,..."
//   Fenlow::GenericUtils::ToStringProperties(textRow) -> "Id:title,TextJa:...,MasterReleaseLabelId:1"
//
// C++ has no run-time description of a class, so the members come from the registries the
// classes already declare:
//   - fields: the members a class visits with VisitFields(object, visit(name, value)) (found by
//     argument-dependent lookup; the server records declare it), or the stored members of a
//     row class (System::Serialization::Nrbf::RowClass: master rows, by their stored names such
//     as "_id"), in declaration order; engine components: fenlow/scene/ComponentText.h;
//   - properties: the accessors a class visits with VisitProperties(object, visit(name, value))
//     (master rows: "Id", "TextJa", ...). A class that registers fields but no properties
//     (the server records) gives the empty text.
// Members the registries do not name (values a row derives after parsing, members of other
// classes) are not written. A class with neither registry does not compile here.
//
// Values: the text conversion of Fenlow::ToText (numbers in the current culture, "True" and
// "False", enumeration members by name, texts as they are); null (an absent optional, a null
// pointer) gives the empty text. Values without a text of their own are written by their
// content: lists as "[a,b]", registered objects as "{name:value,...}".
//
// The pointer forms throw System::NullReferenceException for a null object.

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "fenlow/text/Format.h"
#include "system/Exceptions.h"
#include "system/nrbf/Rows.h"

namespace Fenlow {

namespace ObjectTextDetail {

// Stands for any visitor in the detection of the registries.
struct AnyVisit {
  template <class V>
  void operator()(const char*, const V&) const {}
};

template <class T>
concept VisitsFields = requires(const T& object) { VisitFields(object, AnyVisit{}); };
template <class T>
concept VisitsProperties = requires(const T& object) { VisitProperties(object, AnyVisit{}); };
template <class T>
concept RegistersFields = VisitsFields<T> || System::Serialization::Nrbf::RowClass<T>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Collects "name:value" pairs joined with ",".
class MemberWriter {
 public:
  void Add(std::string_view name, std::string_view value) {
    if (m_Count++ > 0) m_Out += ',';
    m_Out.append(name);
    m_Out += ':';
    m_Out.append(value);
  }
  std::string Take() { return std::move(m_Out); }

 private:
  std::string m_Out;
  std::size_t m_Count = 0;
};

template <class T>
std::string FieldsText(const T& object);

template <class T>
std::string ValueText(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value.has_value() ? ValueText(*value) : std::string();
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value == nullptr ? std::string() : std::string(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return value == nullptr ? std::string() : ValueText(*value);
  } else if constexpr (requires { value.get(); typename T::element_type; }) {  // shared_ptr, unique_ptr
    return value == nullptr ? std::string() : ValueText(*value);
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      out += value[i] ? "True" : "False";
    }
    out += ']';
    return out;
  } else if constexpr (IsVector<T>::value) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      out += ValueText(value[i]);
    }
    out += ']';
    return out;
  } else if constexpr (RegistersFields<T>) {
    std::string out = "{";
    out.append(FieldsText(value));
    out += '}';
    return out;
  } else if constexpr (std::is_constructible_v<FormatArg, const T&>) {
    return ToText(value);
  } else {
    static_assert(sizeof(T) == 0, "a registered member of a type without a text");
  }
}

template <class T>
std::string FieldsText(const T& object) {
  MemberWriter out;
  if constexpr (VisitsFields<T>) {
    VisitFields(object, [&out](const char* name, const auto& value) { out.Add(name, ValueText(value)); });
  } else {
    namespace Nrbf = System::Serialization::Nrbf;
    constexpr auto members = Nrbf::RowAccess::Members<T>();
    std::apply([&](const auto&... member) { (out.Add(member.Name, ValueText(object.*(member.Pointer))), ...); },
               members);
  }
  return out.Take();
}

template <class T>
std::string PropertiesText(const T& object) {
  MemberWriter out;
  if constexpr (VisitsProperties<T>) {
    VisitProperties(object, [&out](const char* name, const auto& value) { out.Add(name, ValueText(value)); });
  }
  return out.Take();
}

}  // namespace ObjectTextDetail

namespace GenericUtils {

// The registered fields of `object`, each "{0}:{1}" (name, value's text), joined with ",".
template <class T>
  requires ObjectTextDetail::RegistersFields<T>
std::string ToStringFields(const T& object) {
  return ObjectTextDetail::FieldsText(object);
}
template <class T>
  requires ObjectTextDetail::RegistersFields<T>
std::string ToStringFields(const T* object) {
  if (object == nullptr) throw System::NullReferenceException("ToStringFields of a null object");
  return ObjectTextDetail::FieldsText(*object);
}

// The registered readable properties of `object`, written the same way.
template <class T>
  requires(ObjectTextDetail::RegistersFields<T> || ObjectTextDetail::VisitsProperties<T>)
std::string ToStringProperties(const T& object) {
  return ObjectTextDetail::PropertiesText(object);
}
template <class T>
  requires(ObjectTextDetail::RegistersFields<T> || ObjectTextDetail::VisitsProperties<T>)
std::string ToStringProperties(const T* object) {
  if (object == nullptr) throw System::NullReferenceException("ToStringProperties of a null object");
  return ObjectTextDetail::PropertiesText(*object);
}

}  // namespace GenericUtils

}  // namespace Fenlow
