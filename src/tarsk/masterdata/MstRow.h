#pragma once
// Master rows. One declaration gives a row class its stored members (private, in stream
// order), a read-only accessor per member, the empty and the all-members constructors, the
// debug text (defined by LUMEVA_MST_ROW_DEFINE(Tarsk::ConstMst) in one .cpp) and its
// description for the row stream and the source-table reader:
//
//   struct ConstMst final : Tarsk::IGameMst {
//     LUMEVA_MST_ROW(ConstMst, "Tarsk.ConstMst",
//                    (std::string, Id, _id),
//                    (std::string, Value, _value),
//                    (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
//   };
//
// Each entry is (type, accessor, stored member). The stored member is "_" plus the source
// column in lower camel case; the source column is derived from it ("_masterReleaseLabelId"
// reads the column "master_release_label_id"), and the debug text names it by its upper camel
// form ("MasterReleaseLabelId"). Accessors return scalars by value, texts and arrays by const
// reference. Member types: bool, std::int8_t ... std::uint64_t, float, double, std::string,
// std::optional<std::string> (a text the row stream may hold as absent; the source-table
// reader gives the empty text), enumerations declared with FENLOW_ENUM, and
// std::vector of these scalars or of std::string.
//
// A source column the stored member does not spell out (a column ending in an underscore and
// a digit, "start_loading_image_name_1", is kept in a member ending in the bare digit,
// "_startLoadingImageName1", as "arg1" is in "_arg1") is named by the row after its
// declaration:
//
//   static constexpr Tarsk::MstColumnName ColumnNames[] = {{"_startLoadingImageName1", "start_loading_image_name_1"}};
//
// VisitProperties(row, visit) calls visit("Id", row.Id()) for every accessor in order (used by
// Fenlow::GenericUtils::ToStringProperties).
//
// A row overrides `AfterParsed()` to derive values after a file is read; the declaration's
// access ends public, so members declared after it (derived values, own lookups) are public.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "system/EnumTraits.h"
#include "fenlow/general/EnumUtils.h"
#include "system/MacroEach.h"
#include "system/nrbf/Rows.h"

namespace Tarsk {

// The interface of every master row.
struct IGameMst {
  virtual ~IGameMst() = default;
  // Id of the row's label in the release-label table.
  virtual std::uint32_t MasterReleaseLabelId() const = 0;
  // Runs once on every row of a file after all rows are read, before the key index is built.
  virtual void AfterParsed() {}
};

template <class T>
using MstGet = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Per-member extras the row stream does not describe.
struct MstColumnInfo {
  std::string Column;    // source column: "master_release_label_id"
  std::string Property;  // debug name: "MasterReleaseLabelId"
  // Enumerations only: the member name of a value (empty when none) and the parse of a
  // member name or number (false when neither).
  std::string_view (*EnumName)(std::int64_t value) = nullptr;
  bool (*EnumParse)(std::string_view text, std::int64_t& value) = nullptr;
};

// The source column of one stored member, where a row names it itself (ColumnNames above).
struct MstColumnName {
  std::string_view Member;  // stored member: "_startLoadingImageName1"
  std::string_view Column;  // source column: "start_loading_image_name_1"
};

// Everything the framework knows of a row class.
struct MstRowInfo {
  const System::Serialization::Nrbf::RowInfo* Stream = nullptr;
  std::vector<MstColumnInfo> Columns;  // one per stored member, in order
};

namespace MstDetail {

// Fills the column names of `info` from its stored member names, then takes the columns the
// row names itself (a name for a member the row does not have throws std::logic_error).
void DescribeColumns(MstRowInfo& info, std::span<const MstColumnName> named = {});
std::string RowText(const MstRowInfo& info, const void* row);

template <class T>
struct EnumOf {
  using Type = void;
};
template <class T>
  requires std::is_enum_v<T>
struct EnumOf<T> {
  using Type = T;
};
template <class T>
struct EnumOf<std::vector<T>> : EnumOf<T> {};

template <class E>
std::string_view EnumName(std::int64_t value) {
  return Fenlow::EnumTraits<E>::Name(static_cast<E>(value));
}
template <class E>
bool EnumParse(std::string_view text, std::int64_t& value) {
  auto parsed = Fenlow::EnumUtils::TryParse<E>(text, false);
  if (!parsed) return false;
  value = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(*parsed));
  return true;
}

template <class Row, std::size_t... I>
MstRowInfo DescribeRow(std::index_sequence<I...>) {
  using Members = System::Serialization::Nrbf::detail::MembersOf<Row>;
  MstRowInfo info;
  info.Stream = &System::Serialization::Nrbf::RowInfoOf<Row>();
  info.Columns.resize(sizeof...(I));
  (
      [&] {
        using T = typename std::tuple_element_t<I, Members>::Type;
        using E = typename EnumOf<T>::Type;
        if constexpr (!std::is_void_v<E>) {
          static_assert(Fenlow::DescribedEnum<E>, "enumerations of master rows are declared with FENLOW_ENUM");
          static_assert(!std::is_same_v<T, std::vector<E>>, "arrays of enumerations are not stored in master rows");
          info.Columns[I].EnumName = &EnumName<E>;
          info.Columns[I].EnumParse = &EnumParse<E>;
        }
      }(),
      ...);
  if constexpr (requires { Row::ColumnNames; }) {
    DescribeColumns(info, Row::ColumnNames);
  } else {
    DescribeColumns(info);
  }
  return info;
}

}  // namespace MstDetail

template <class Row>
const MstRowInfo& MstRowInfoOf() {
  static_assert(std::is_base_of_v<IGameMst, Row>, "master rows derive Tarsk::IGameMst");
  static const MstRowInfo info = MstDetail::DescribeRow<Row>(
      std::make_index_sequence<std::tuple_size_v<System::Serialization::Nrbf::detail::MembersOf<Row>>>{});
  return info;
}

// The debug text of a row: {"Id":A, "Value":B, "MasterReleaseLabelId":0}.
template <class Row>
std::string MstRowText(const Row& row) {
  return MstDetail::RowText(MstRowInfoOf<Row>(), &row);
}

}  // namespace Tarsk

// ---- declaration macro ----

// LUMEVA_MST_EACH_(m, S, a, b) -> m(S, a) m(S, b); LUMEVA_MST_LIST_ puts commas between.
#define LUMEVA_MST_EACH_(m, S, ...) LUMEVA_EACH(m, S, __VA_ARGS__)
#define LUMEVA_MST_LIST_(m, S, ...) LUMEVA_EACH_LIST(m, S, __VA_ARGS__)

#define LUMEVA_MST_FIELD_(S, e) LUMEVA_MST_FIELD_I_ e
#define LUMEVA_MST_FIELD_I_(T, P, m) T m{};
#define LUMEVA_MST_GETTER_(S, e) LUMEVA_MST_GETTER_I_ e
#define LUMEVA_MST_GETTER_I_(T, P, m) \
  ::Tarsk::MstGet<T> P() const { return m; }
#define LUMEVA_MST_PROPERTY_(S, e) LUMEVA_MST_PROPERTY_I_ e
#define LUMEVA_MST_PROPERTY_I_(T, P, m) visit(#P, self.P());
#define LUMEVA_MST_PARAM_(S, e) LUMEVA_MST_PARAM_I_ e
#define LUMEVA_MST_PARAM_I_(T, P, m) T m
#define LUMEVA_MST_ASSIGN_(S, e) LUMEVA_MST_ASSIGN_I_ e
#define LUMEVA_MST_ASSIGN_I_(T, P, m) this->m = ::std::move(m);
#define LUMEVA_MST_BINDING_(S, e) LUMEVA_MST_BINDING_I_(S, LUMEVA_MST_BINDING_M_ e)
#define LUMEVA_MST_BINDING_M_(T, P, m) m
#define LUMEVA_MST_BINDING_I_(S, m) LUMEVA_MST_BINDING_J_(S, m)
#define LUMEVA_MST_BINDING_J_(S, m) ::System::Serialization::Nrbf::Member(#m, &S::m)

// In one .cpp, once per row: the debug text ToString(), so that it is instantiated there only.
// At global scope with the qualified name (beside LUMEVA_MST_TABLE_DEFINE), or in the row's
// namespace with its plain name.
#define LUMEVA_MST_ROW_DEFINE(Row)                                        \
  std::string Row::ToString() const { return ::Tarsk::MstRowText(*this); } \
  static_assert(true, "")

// Inside the row class `Self` (deriving Tarsk::IGameMst): its full class name in the row
// stream and its members as (type, accessor, stored member) entries, in stream order.
#define LUMEVA_MST_ROW(Self, FullName, ...)                                                              \
 public:                                                                                                 \
  Self() = default;                                                                                      \
  explicit Self(LUMEVA_MST_LIST_(LUMEVA_MST_PARAM_, Self, __VA_ARGS__)) {                                \
    LUMEVA_MST_EACH_(LUMEVA_MST_ASSIGN_, Self, __VA_ARGS__)                                              \
  }                                                                                                      \
  LUMEVA_MST_EACH_(LUMEVA_MST_GETTER_, Self, __VA_ARGS__)                                                \
  std::string ToString() const; /* LUMEVA_MST_ROW_DEFINE */                                              \
  /* visit(name, value) for every accessor, in declaration order */                                      \
  template <class V>                                                                                     \
  friend void VisitProperties(const Self& self, V&& visit) {                                             \
    LUMEVA_MST_EACH_(LUMEVA_MST_PROPERTY_, Self, __VA_ARGS__)                                            \
  }                                                                                                      \
                                                                                                         \
 private:                                                                                                \
  LUMEVA_MST_EACH_(LUMEVA_MST_FIELD_, Self, __VA_ARGS__)                                                 \
  friend struct ::System::Serialization::Nrbf::RowAccess;                                                \
  static constexpr const char* NrbfClassName() { return FullName; }                                      \
  /* a template, so that the member bindings are built only where the row stream is read */             \
  template <class LumevaRow = Self>                                                                      \
  static constexpr auto NrbfMembers() {                                                                  \
    return ::std::make_tuple(LUMEVA_MST_LIST_(LUMEVA_MST_BINDING_, LumevaRow, __VA_ARGS__));             \
  }                                                                                                      \
                                                                                                         \
 public:                                                                                                 \
  static_assert(true, "")
