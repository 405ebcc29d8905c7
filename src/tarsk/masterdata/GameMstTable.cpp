/*
 * Carries out, on type-erased rows, the steps the table templates share: fetching and decoding
 * master files, parsing row streams and source tables, and printing rows. A MstRowInfo drives the
 * work: entry i of its Columns describes field i of its Stream, and DescribeColumns must have
 * filled in the names before RowText or the source-table reader uses them. Rows travel as void
 * pointers, so the info and the rows passed with it must belong to the same row class. The
 * registry is one process-wide list that RegisterTable extends and MstTableRegistry reads.
 */
#include "tarsk/masterdata/GameMstTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "crypto/Gzip.h"
#include "engine/Resources.h"
#include "fenlow/text/Format.h"
#include "fenlow/text/StringExtensions.h"
#include "system/PrintableText.h"
#include "tarsk/masterdata/base/Csv.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/masterdata/MstTableRegistry.h"

namespace Tarsk {

namespace Nrbf = System::Serialization::Nrbf;
namespace Text = Fenlow::StringExtensions;

namespace MstDetail {
namespace {

using Nrbf::FieldKind;
using Nrbf::PrimitiveType;

// Calls f(T*) with the field at `p` seen as its C++ type `T` for primitive type `type`.
template <class F>
void WithPrimitive(PrimitiveType type, F&& f) {
  // The pointer handed to f is null and only carries the type. Callers strip T from it and cast
  // the field address themselves, so it must not be dereferenced.
  switch (type) {
    case PrimitiveType::Boolean: return f(static_cast<bool*>(nullptr));
    case PrimitiveType::SByte: return f(static_cast<std::int8_t*>(nullptr));
    case PrimitiveType::Byte: return f(static_cast<std::uint8_t*>(nullptr));
    case PrimitiveType::Int16: return f(static_cast<std::int16_t*>(nullptr));
    case PrimitiveType::UInt16: return f(static_cast<std::uint16_t*>(nullptr));
    case PrimitiveType::Int32: return f(static_cast<std::int32_t*>(nullptr));
    case PrimitiveType::UInt32: return f(static_cast<std::uint32_t*>(nullptr));
    case PrimitiveType::Int64: return f(static_cast<std::int64_t*>(nullptr));
    case PrimitiveType::UInt64: return f(static_cast<std::uint64_t*>(nullptr));
    case PrimitiveType::Single: return f(static_cast<float*>(nullptr));
    case PrimitiveType::Double: return f(static_cast<double*>(nullptr));
    default: throw System::NotSupportedException("Unsupported member type of a master row.");
  }
}

// A number cell by the platform's number parse; 0 when it does not parse.
template <class T>
T ParseNumber(std::string_view cell) {
  // The parser is picked at compile time. A type newly added to WithPrimitive needs a branch here
  // too, or it would fall through to the double parse.
  if constexpr (std::is_same_v<T, bool>) return Text::ToBooleanOrDefault(cell, false);
  else if constexpr (std::is_same_v<T, std::int8_t>) return Text::ToSByteOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::uint8_t>) return Text::ToByteOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::int16_t>) return Text::ToShortOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::uint16_t>) return Text::ToUShortOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::int32_t>) return Text::ToIntOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::uint32_t>) return Text::ToUIntOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::int64_t>) return Text::ToLongOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, std::uint64_t>) return Text::ToULongOrDefault(cell, 0);
  else if constexpr (std::is_same_v<T, float>) return Text::ToFloatOrDefault(cell, 0.0f);
  else return Text::ToDoubleOrDefault(cell, 0.0);
}

template <class T>
void AppendNumber(std::string& out, T value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "True" : "False";
  } else if constexpr (std::is_floating_point_v<T>) {
    out += Text::AsFormat("{0}", value);
  } else {
    // to_string prints 8-bit integers as numbers; appending such a value directly to the string
    // would add a character instead.
    out += std::to_string(value);
  }
}

// One piece of a number list cell, read strictly: a piece that is not a number of the
// list's type fails the whole read (a typo in a source table must not ship as 0).
template <class T>
T ParseListNumber(std::string_view piece) {
  if constexpr (std::is_same_v<T, bool>) {
    // It parsed when two different defaults give the same answer.
    if (Text::ToBooleanOrDefault(piece, false) == Text::ToBooleanOrDefault(piece, true))
      return Text::ToBooleanOrDefault(piece, false);
  } else if constexpr (std::is_floating_point_v<T>) {
    // The same two-default test as for bool: "abc" gives 1.0 and then 2.0, so it falls through to
    // the throw, while "1" gives 1.0 twice and passes.
    if (Text::ToDoubleOrDefault(piece, 1.0) == Text::ToDoubleOrDefault(piece, 2.0)) return ParseNumber<T>(piece);
  } else {
    T value{};
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // The whole piece must be consumed and fit T: "12x" stops before the end, and "300" for a
    // std::uint8_t reports out of range, so both reach the throw.
    if (ec == std::errc() && ptr == end && !piece.empty()) return value;
  }
  throw System::FormatException("The list item '" + System::PrintableText(piece) + "' is not a number.");
}

// The items of a list cell: "[a/b]" -> a, b (every bracket removed, empty pieces dropped).
std::vector<std::string> ListItems(std::string_view cell) {
  std::string text;
  for (char c : cell)
    if (c != '[' && c != ']') text += c;
  std::vector<std::string> items;
  std::size_t start = 0;
  // The last piece has no slash after it, so its end is the text's end; start then becomes size +
  // 1 and ends the loop. Dropped empty pieces shift later items: "1//3" gives two items, with 3 at
  // index 1.
  while (start <= text.size()) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    if (slash > start) items.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  return items;
}

// Writes one source-table cell into the member that `field` locates in `row`. A null cell, from a
// line too short to hold the column, is read as empty text, so strings and lists become empty and
// numbers take their default.
void ParseCell(const Nrbf::FieldInfo& field, const MstColumnInfo& column, void* row, const std::string* cell) {
  void* p = field.Access(row);
  const std::string_view text = cell != nullptr ? std::string_view(*cell) : std::string_view();
  switch (field.Kind) {
    case FieldKind::String:
      *static_cast<std::string*>(p) = text;
      return;
    case FieldKind::NullableString:  // only the row stream has absent texts
      *static_cast<std::optional<std::string>*>(p) = std::string(text);
      return;
    case FieldKind::Primitive:
      WithPrimitive(field.Primitive, [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        *static_cast<T*>(p) = ParseNumber<T>(text);
      });
      return;
    case FieldKind::Enum: {
      std::int64_t value = 0;
      // A text that names no member is stored as 0 rather than failing the row, unlike a bad item
      // in a number list.
      if (!column.EnumParse(text, value)) value = 0;
      WithPrimitive(field.Primitive, [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        *static_cast<T*>(p) = static_cast<T>(value);
      });
      return;
    }
    case FieldKind::StringArray:
      *static_cast<std::vector<std::string>*>(p) = ListItems(text);
      return;
    case FieldKind::PrimitiveArray:
      WithPrimitive(field.Primitive, [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        auto& list = *static_cast<std::vector<T>*>(p);
        // Without this, filling a row that already holds items would append to them.
        list.clear();
        for (const std::string& item : ListItems(text)) list.push_back(ParseListNumber<T>(item));
      });
      return;
  }
}

// Appends the debug text of one member. The const_cast is only there because Access takes a
// mutable row; the member is just read.
void AppendValue(std::string& out, const Nrbf::FieldInfo& field, const MstColumnInfo& column, const void* row) {
  const void* p = field.Access(const_cast<void*>(row));
  switch (field.Kind) {
    case FieldKind::String:
      out += *static_cast<const std::string*>(p);
      return;
    case FieldKind::NullableString:
      if (const auto& text = *static_cast<const std::optional<std::string>*>(p)) out += *text;
      return;
    case FieldKind::Primitive:
      WithPrimitive(field.Primitive, [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        AppendNumber(out, *static_cast<const T*>(p));
      });
      return;
    case FieldKind::Enum:
      WithPrimitive(field.Primitive, [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        const auto value = static_cast<std::int64_t>(*static_cast<const T*>(p));
        std::string_view name = column.EnumName(value);
        // A value with no member name is printed as its number, so unknown values stay visible in
        // the text.
        if (name.empty()) {
          out += std::to_string(value);
        } else {
          out += name;
        }
      });
      return;
    case FieldKind::StringArray:
      out += '{';
      out += Text::ConcatWith(*static_cast<const std::vector<std::string>*>(p), ", ");
      out += '}';
      return;
    case FieldKind::PrimitiveArray:
      WithPrimitive(field.Primitive, [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        out += '{';
        bool first = true;
        // Elements are taken by value because std::vector<bool> yields proxies instead of
        // references to bool.
        for (T value : *static_cast<const std::vector<T>*>(p)) {
          if (!first) out += ", ";
          first = false;
          AppendNumber(out, value);
        }
        out += '}';
      });
      return;
  }
}

// The list is a function-local static, so it is constructed on first use, even when a registration
// runs during static initialization of another source file.
std::vector<const MstTableInfo*>& Registry() {
  static std::vector<const MstTableInfo*> tables;
  return tables;
}

std::string_view WithoutPrefix(std::string_view name, std::string_view prefix) {
  return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace

// Derives both names from the stored member name: "_masterReleaseLabelId" gives the property
// "MasterReleaseLabelId" and the column "master_release_label_id". The caller must have sized
// info.Columns beforehand, with no more entries than the stream has fields.
void DescribeColumns(MstRowInfo& info, std::span<const MstColumnName> named) {
  for (std::size_t i = 0; i < info.Columns.size(); ++i) {
    std::string_view stored = WithoutPrefix(info.Stream->Fields[i].Name, "_");
    MstColumnInfo& column = info.Columns[i];
    column.Property.assign(stored);
    if (!column.Property.empty())
      column.Property[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(column.Property[0])));
    column.Column.clear();
    for (char c : stored) {
      // Only capitals start a new word, so "arg1" stays "arg1", and a run of capitals is split
      // letter by letter.
      if (std::isupper(static_cast<unsigned char>(c))) {
        if (!column.Column.empty()) column.Column += '_';
        column.Column += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else {
        column.Column += c;
      }
    }
  }
  // Explicit names come second so that they replace the derived column; the property is left
  // alone. Member must be the stored name, leading underscore included, and an unknown one throws
  // instead of being ignored.
  for (const MstColumnName& name : named) {
    std::size_t i = 0;
    while (i < info.Columns.size() && std::string_view(info.Stream->Fields[i].Name) != name.Member) ++i;
    if (i == info.Columns.size())
      throw std::logic_error("master row " + std::string(info.Stream->ClassName) + " has no member " + std::string(name.Member));
    info.Columns[i].Column.assign(name.Column);
  }
}

std::string RowText(const MstRowInfo& info, const void* row) {
  std::string text = "{";
  for (std::size_t i = 0; i < info.Columns.size(); ++i) {
    text += '"';
    text += info.Columns[i].Property;
    text += "\":";
    AppendValue(text, info.Stream->Fields[i], info.Columns[i], row);
    text += ", ";
  }
  // Cuts the separator after the last value. With no columns the text is just "{", and subtracting
  // 2 from its size would wrap around. Two columns give a text like {"Id":3, "Num":1}.
  if (!info.Columns.empty()) text.resize(text.size() - 2);
  text += '}';
  return text;
}

void LoadAsset(std::string_view assetPath, System::Action<Engine::TextAsset*> onLoaded) {
  Loader::LoadAsset(GameMstKey::GetPath(assetPath), std::move(onLoaded));
}

// Splits a load in two: the first callback decodes and parses into storage owned by `readRows`,
// and the second touches the table. The table therefore keeps its old content until the outcome is
// known.
void LoadRows(std::string_view assetPath, void (*clear)(), std::function<void(std::span<const std::uint8_t>)> readRows,
              System::Action<> onRows) {
  Loader::LoadDecodedResult(
      GameMstKey::GetPath(assetPath),
      [readRows](std::vector<std::uint8_t> file) {
        readRows(PlainRowStream(file));
        // The rows have already gone to `readRows`, so the result is empty; the second callback
        // only checks whether there is one.
        return std::vector<std::uint8_t>();
      },
      Loader::DecodeResult([clear, onRows](std::vector<std::uint8_t>* read, std::exception_ptr failure) {
        if (read == nullptr) {
          // Clearing must come before the rethrow, which leaves the callback; otherwise lookups
          // would go on finding the previous rows.
          clear();
          std::rethrow_exception(failure);
        }
        onRows.Invoke();
      }));
}

std::vector<std::uint8_t> PlainRowStream(std::span<const std::uint8_t> file) { return Inflate(GameMstKey::Get(file)); }

std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> gzipBytes) { return Cryptograph::Gzip::Decompress(gzipBytes); }

void ReadRows(const MstRowInfo& info, const Engine::TextAsset& asset, void* rows) {
  ReadRowsFromGzip(info, GameMstKey::Get(asset), rows);
}

// The inflated vector is a temporary that lives until this call returns, so the parse may use the
// span but must not keep it.
void ReadRowsFromGzip(const MstRowInfo& info, std::span<const std::uint8_t> gzipBytes, void* rows) {
  ReadRowsFromPlain(info, Inflate(gzipBytes), rows);
}

void ReadRowsFromPlain(const MstRowInfo& info, std::span<const std::uint8_t> rowStream, void* rows) {
  Nrbf::ReadRowStream(*info.Stream, rowStream, rows, Nrbf::ReadLimits{});
}

// Here `rows` points to the first of `count` adjacent rows, whereas the readers take the row
// container. The result is compressed but not encrypted; GameMstKey::Encrypt turns it into a
// master file.
std::vector<std::uint8_t> WriteGzipRows(const MstRowInfo& info, const void* rows, std::size_t count) {
  return Cryptograph::Gzip::Compress(Nrbf::WriteRowStream(*info.Stream, rows, count));
}

// Returns one position per member, in member order. Names must match exactly and the first equal
// header wins. For members id, num and level under the headers num,id the result is 1, 0, 0, so
// level reads the first cell.
std::vector<int> ColumnIndexList(const MstRowInfo& info, const std::vector<std::string>& columnList) {
  std::vector<int> positions;
  for (const MstColumnInfo& column : info.Columns) {
    auto it = std::find(columnList.begin(), columnList.end(), column.Column);
    positions.push_back(it == columnList.end() ? 0 : static_cast<int>(it - columnList.begin()));
  }
  return positions;
}

// A position past the end of the line passes a null cell, which resets the member to its default.
// Members beyond the end of `columnIndexList` are left untouched.
void FillRow(const MstRowInfo& info, const std::vector<int>& columnIndexList, const std::vector<std::string>& columnList,
             void* row) {
  for (std::size_t i = 0; i < info.Columns.size() && i < columnIndexList.size(); ++i) {
    const int position = columnIndexList[i];
    const std::string* cell =
        position >= 0 && static_cast<std::size_t>(position) < columnList.size() ? &columnList[static_cast<std::size_t>(position)] : nullptr;
    ParseCell(info.Stream->Fields[i], info.Columns[i], row, cell);
  }
}

// The first line supplies the headers and each later line becomes one row. Empty input or a header
// alone adds nothing, and a bad number in a list cell throws out of the loop.
void ReadCsvRows(const MstRowInfo& info, std::string_view csv, void* rows) {
  std::vector<Csv::Record> lines = Csv::Parse(csv);
  if (lines.empty()) return;
  const std::vector<int> positions = ColumnIndexList(info, lines.front());
  info.Stream->Reserve(rows, lines.size() - 1);
  for (std::size_t l = 1; l < lines.size(); ++l) FillRow(info, positions, lines[l], info.Stream->Append(rows));
}

std::string JoinLines(const std::vector<std::string>& texts) { return Text::ConcatWith(texts, "\n"); }

// Only the address is stored, so `info` must outlive the registry's use. Registering it twice
// would list it twice.
void RegisterTable(const MstTableInfo& info) { Registry().push_back(&info); }

void ThrowValueNotFound(std::string_view value) {
  throw System::ArgumentException("Requested value '" + System::PrintableText(value) + "' was not found.");
}

}  // namespace MstDetail

namespace MstDetail {
void RegisterModuleTables();  // MasterTables.cpp
}

std::vector<const MstTableInfo*> MstTableRegistry::All() {
  MstDetail::RegisterModuleTables();
  // Sorts a copy, leaving the registry in registration order, the order in which Find searches.
  std::vector<const MstTableInfo*> tables = MstDetail::Registry();
  std::sort(tables.begin(), tables.end(),
            [](const MstTableInfo* a, const MstTableInfo* b) { return a->ClassName < b->ClassName; });
  return tables;
}

// Accepts four exact, case-sensitive spellings: "Tarsk.DialogMstTable", "DialogMstTable",
// "Mst/dialog" and "dialog" all find the same table. The first registered match wins, and nullptr
// means none.
const MstTableInfo* MstTableRegistry::Find(std::string_view name) {
  MstDetail::RegisterModuleTables();
  for (const MstTableInfo* table : MstDetail::Registry()) {
    if (name == table->ClassName || name == MstDetail::WithoutPrefix(table->ClassName, "Tarsk.") ||
        name == table->AssetPath || name == MstDetail::WithoutPrefix(table->AssetPath, "Mst/"))
      return table;
  }
  return nullptr;
}

// Works on the text alone, without consulting the registry: "Tarsk.DateConditionMstTable" is cut
// to "DateCondition" and becomes "Mst/date_condition". The 8 removed characters are the length of
// "MstTable".
std::string MstTableRegistry::AssetPathOf(std::string_view className) {
  std::string_view name = MstDetail::WithoutPrefix(className, "Tarsk.");
  if (name.ends_with("MstTable")) name.remove_suffix(8);
  std::string path = "Mst/";
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (std::isupper(c)) {
      // The first letter gets no underscore, or the path would start "Mst/_".
      if (i > 0) path += '_';
      path += static_cast<char>(std::tolower(c));
    } else {
      path += static_cast<char>(c);
    }
  }
  return path;
}

}  // namespace Tarsk
