#pragma once
// Typed rows over MS-NRBF: a row class declares its stored members once, and an array of
// such rows is read from or written to a row stream by member name.
//
//   struct ConstMst {
//     std::string _id;
//     std::string _value;
//     std::uint32_t _masterReleaseLabelId = 0;
//     LUMEVA_NRBF_ROW(ConstMst, "Tarsk.ConstMst", _id, _value, _masterReleaseLabelId)
//   };
//   std::vector<ConstMst> rows = Nrbf::ReadRows<ConstMst>(stream);
//   std::vector<std::uint8_t> stream = Nrbf::WriteRows(rows);
//
// The macro may sit in any access section; the members may be private. Each stored name is
// the C++ member's name. Member types:
//   bool, 8/16/32/64-bit signed and unsigned integers, float, double;
//   enumerations (any underlying integer type), stored as a record of the enumeration's full
//     name, which is its qualified C++ name with "::" as "." (Tarsk::REWARD_TYPE is
//     "Tarsk.REWARD_TYPE"), holding "value__";
//   std::string: a null text reads as empty; always written as a text;
//   std::optional<std::string>: a null text reads as std::nullopt, which is written as null;
//   std::vector of bool, std::int8_t ... std::uint64_t, float, double; std::vector<std::string>
//     (a null array reads as empty; a null element as an empty text).
// Reading: members the row does not declare are ignored; declared members missing from the
// stream keep the values of a default-constructed row. Only the row class and the
// enumerations of its members may be named in the stream.
//
// Instead of the macro, RowTraits<Row> may be specialised with
//   static constexpr const char* ClassName = "Tarsk.ConstMst";
//   static constexpr auto Members() { return std::make_tuple(Nrbf::Member("_id", &ConstMst::_id), ...); }

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "system/MacroEach.h"
#include "system/nrbf/Types.h"

namespace System::Serialization::Nrbf {

// Binds a stored member name of the row stream to a data member of row class C.
template <class C, class T>
struct MemberBinding {
  using Type = T;
  const char* Name;
  T C::*Pointer;
};

template <class C, class T>
constexpr MemberBinding<C, T> Member(const char* name, T C::*pointer) noexcept {
  return {name, pointer};
}

// Reaches the declarations that LUMEVA_NRBF_ROW puts into a row class.
struct RowAccess {
  template <class Row>
  static constexpr const char* ClassName() {
    return Row::NrbfClassName();
  }
  template <class Row>
  static constexpr auto Members() {
    return Row::NrbfMembers();
  }
  template <class T>
  static constexpr bool Declares = requires { T::NrbfMembers(); };
};

// A class declared with LUMEVA_NRBF_ROW (or a master-row declaration built on it).
template <class T>
concept RowClass = RowAccess::Declares<T>;

template <class Row>
struct RowTraits {
  static constexpr const char* ClassName = RowAccess::ClassName<Row>();
  static constexpr auto Members() { return RowAccess::Members<Row>(); }
};

enum class FieldKind : std::uint8_t { Primitive, String, NullableString, Enum, PrimitiveArray, StringArray };

// One stored member, type-erased.
struct FieldInfo {
  std::string_view Name;
  FieldKind Kind = FieldKind::Primitive;
  PrimitiveType Primitive = PrimitiveType::None;  // the value's, the enumeration's underlying or the element type
  std::string EnumName;                           // Enum: full name of the enumeration
  void* (*Access)(void* row) = nullptr;
};

struct RowInfo {
  std::string_view ClassName;
  std::vector<FieldInfo> Fields;
  void (*Reserve)(void* rows, std::size_t count) = nullptr;  // on a std::vector<Row>
  void* (*Append)(void* rows) = nullptr;                     // a default row appended to a std::vector<Row>
  void (*Locate)(void* row, void** fields) = nullptr;        // the address of every field of a row, in order
  const void* (*At)(const void* rows, std::size_t index) = nullptr;  // in a contiguous Row array
};

// Row streams by RowInfo; see ReadRows and WriteRows.
void ReadRowStream(const RowInfo& info, std::span<const std::uint8_t> stream, void* rows, const ReadLimits& limits);
std::vector<std::uint8_t> WriteRowStream(const RowInfo& info, const void* rows, std::size_t count);

namespace detail {

template <class T>
constexpr PrimitiveType PrimitiveOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return PrimitiveType::Boolean;
  } else if constexpr (std::is_same_v<T, float>) {
    return PrimitiveType::Single;
  } else if constexpr (std::is_same_v<T, double>) {
    return PrimitiveType::Double;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                       !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>) {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return s ? PrimitiveType::SByte : PrimitiveType::Byte;
    if constexpr (sizeof(T) == 2) return s ? PrimitiveType::Int16 : PrimitiveType::UInt16;
    if constexpr (sizeof(T) == 4) return s ? PrimitiveType::Int32 : PrimitiveType::UInt32;
    if constexpr (sizeof(T) == 8) return s ? PrimitiveType::Int64 : PrimitiveType::UInt64;
  }
  return PrimitiveType::None;
}

// Element types of primitive arrays: exactly these, so the reader can name the vector type.
template <class T>
constexpr bool IsArrayElement =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t> ||
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

// "Tarsk.REWARD_TYPE" from the compiler's signature text of TypeNameOf<Tarsk::REWARD_TYPE>.
std::string QualifiedTypeName(std::string_view signature);

template <class T>
std::string TypeNameOf() {
  return QualifiedTypeName(__PRETTY_FUNCTION__);
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

template <class T>
FieldInfo MakeField(const char* name, void* (*access)(void*)) {
  FieldInfo field;
  field.Name = name;
  field.Access = access;
  if constexpr (std::is_same_v<T, std::string>) {
    field.Kind = FieldKind::String;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    field.Kind = FieldKind::NullableString;
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(PrimitiveOf<std::underlying_type_t<T>>() != PrimitiveType::None, "unsupported underlying type");
    field.Kind = FieldKind::Enum;
    field.Primitive = PrimitiveOf<std::underlying_type_t<T>>();
    field.EnumName = TypeNameOf<T>();
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    if constexpr (std::is_same_v<E, std::string>) {
      field.Kind = FieldKind::StringArray;
    } else {
      static_assert(IsArrayElement<E>, "array members hold bool, std::intN_t, std::uintN_t, float, double or std::string");
      field.Kind = FieldKind::PrimitiveArray;
      field.Primitive = PrimitiveOf<E>();
    }
  } else {
    static_assert(PrimitiveOf<T>() != PrimitiveType::None, "unsupported row member type");
    field.Kind = FieldKind::Primitive;
    field.Primitive = PrimitiveOf<T>();
  }
  return field;
}

template <class Row>
using MembersOf = decltype(RowTraits<Row>::Members());

template <class Row, std::size_t I>
void* Access(void* row) {
  constexpr auto members = RowTraits<Row>::Members();
  return &(static_cast<Row*>(row)->*(std::get<I>(members).Pointer));
}

template <class Row, std::size_t... I>
void Locate(void* row, void** fields) {
  [[maybe_unused]] constexpr auto members = RowTraits<Row>::Members();
  [[maybe_unused]] Row* r = static_cast<Row*>(row);
  ((fields[I] = &(r->*(std::get<I>(members).Pointer))), ...);
}

template <class Row, std::size_t... I>
RowInfo Describe(std::index_sequence<I...>) {
  constexpr auto members = RowTraits<Row>::Members();
  RowInfo info;
  info.ClassName = RowTraits<Row>::ClassName;
  info.Fields.reserve(sizeof...(I));
  (info.Fields.push_back(
       MakeField<typename std::tuple_element_t<I, MembersOf<Row>>::Type>(std::get<I>(members).Name, &Access<Row, I>)),
   ...);
  info.Reserve = [](void* rows, std::size_t count) { static_cast<std::vector<Row>*>(rows)->reserve(count); };
  info.Append = [](void* rows) -> void* { return &static_cast<std::vector<Row>*>(rows)->emplace_back(); };
  info.Locate = &Locate<Row, I...>;
  info.At = [](const void* rows, std::size_t index) -> const void* { return static_cast<const Row*>(rows) + index; };
  return info;
}

}  // namespace detail

// The type-erased description of a row class, made once.
template <class Row>
const RowInfo& RowInfoOf() {
  static const RowInfo info = detail::Describe<Row>(std::make_index_sequence<std::tuple_size_v<detail::MembersOf<Row>>>{});
  return info;
}

// Rows of a row stream whose root is an array of Row. Throws System::SerializationException
// for a malformed stream, a root of another type, a null row, a member whose stored type does
// not fit the declared one, or a type name other than Row's and its enumerations'.
template <class Row>
std::vector<Row> ReadRows(std::span<const std::uint8_t> stream, const ReadLimits& limits = {}) {
  std::vector<Row> rows;
  ReadRowStream(RowInfoOf<Row>(), stream, &rows, limits);
  return rows;
}

// The row stream of `rows`, as a .NET BinaryFormatter writes an array of them.
template <class Row>
std::vector<std::uint8_t> WriteRows(std::span<const Row> rows) {
  return WriteRowStream(RowInfoOf<Row>(), rows.data(), rows.size());
}
template <class Row>
std::vector<std::uint8_t> WriteRows(const std::vector<Row>& rows) {
  return WriteRows(std::span<const Row>(rows));
}

}  // namespace System::Serialization::Nrbf

// ---- member list of a row class ----

#define LUMEVA_NRBF_MEMBER_(Self, m) ::System::Serialization::Nrbf::Member(#m, &Self::m)
#define LUMEVA_NRBF_MEMBER_LIST_(Self, ...) LUMEVA_EACH_LIST(LUMEVA_NRBF_MEMBER_, Self, __VA_ARGS__)

// Inside the row class `Self`: its full .NET class name and its stored members in
// declaration order (up to 256).
#define LUMEVA_NRBF_ROW(Self, FullName, ...)                                  \
  friend struct ::System::Serialization::Nrbf::RowAccess;                     \
  static constexpr const char* NrbfClassName() { return FullName; }          \
  static constexpr auto NrbfMembers() { return ::std::make_tuple(LUMEVA_NRBF_MEMBER_LIST_(Self, __VA_ARGS__)); }
