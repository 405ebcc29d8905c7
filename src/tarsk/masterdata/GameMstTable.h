#pragma once
// Master tables: one static table per master file, its rows in file order and, for keyed
// tables, an index from key to row (the first row of a key wins).
//
//   class ConstMstTable final : public Tarsk::GameMstTableBase<ConstMstTable, ConstMst, std::string> {
//     LUMEVA_MST_TABLE(ConstMstTable, "Mst/const");
//     static std::string_view KeyOf(const ConstMst& row) { return row.Id(); }
//   };
//   // in one .cpp:  LUMEVA_MST_TABLE_DEFINE(Tarsk::ConstMstTable)
//
// The key is one column (integers, enumerations, std::string) or a std::tuple of columns;
// lookups take a tuple key as separate arguments (Get(id, num)). A list-only table omits the
// key type and KeyOf. Static members of every table:
//   Load(onCompleted)       loads AssetPath + ".bytes" through Tarsk::Loader; the facade's
//                           workers decrypt and inflate it and read its rows, which become the
//                           table on the main thread (as LoadFromPlain), then onCompleted. A
//                           missing file calls nothing; an unreadable one empties the table and
//                           throws out of the delivery (an exception entry).
//   LoadFromAsset(asset), LoadFromPlain(rowStream)   the same from a master file or from its
//                           plain row stream (decrypted and inflated), one row parse for both
//   Items(), Count()        the indexed rows in file order (list-only: every row)
//   Has, NotHas, Get, GetIndex   by key (keyed tables); Get gives nullptr when absent
//   Table()                 every row of the last parse, duplicates of a key included
//   ToString(), ToStrings() debug texts of Items
//   ParseCsvToObjects, SerializeObjectsToBinary, ParseBinaryToObjects   authoring and parsing
// Hooks a table may declare (public static): LoadPostProcess(), CreateHashTable(rows),
// ClearHashTable(). Rows are shared: a row handed out stays valid after a reload replaces it.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "system/Delegate.h"
#include "system/Exceptions.h"
#include "tarsk/masterdata/MstRow.h"

namespace Engine {
class TextAsset;
}

namespace Tarsk {

template <class Row>
using MstPtr = std::shared_ptr<const Row>;

namespace MstDetail {
// System::ArgumentException naming a cell that names no enumeration member.
[[noreturn]] void ThrowValueNotFound(std::string_view value);

// The type-erased steps of every table (GameMstTable.cpp).
void LoadAsset(std::string_view assetPath, System::Action<Engine::TextAsset*> onLoaded);
// The master file of `assetPath` through the facade: on one of its workers turned into its
// plain row stream and handed to `readRows`; then on the main thread `onRows`, or for an
// unreadable file `clear` and the failure rethrown. A missing file writes the facade's error
// entry.
void LoadRows(std::string_view assetPath, void (*clear)(), std::function<void(std::span<const std::uint8_t>)> readRows,
              System::Action<> onRows);
// The plain row stream of a master file: decrypted, then inflated (bounded).
std::vector<std::uint8_t> PlainRowStream(std::span<const std::uint8_t> file);
std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> gzipBytes);
void ReadRows(const MstRowInfo& info, const Engine::TextAsset& asset, void* rows);
void ReadRowsFromGzip(const MstRowInfo& info, std::span<const std::uint8_t> gzipBytes, void* rows);
// The one row parse: rows of a plain row stream whose root is an array of the row class.
void ReadRowsFromPlain(const MstRowInfo& info, std::span<const std::uint8_t> rowStream, void* rows);
std::vector<std::uint8_t> WriteGzipRows(const MstRowInfo& info, const void* rows, std::size_t count);
void ReadCsvRows(const MstRowInfo& info, std::string_view csv, void* rows);
// The source-table reader by parts: the column of each member (the header equal to its
// source column, else 0), and one row from the cells of a line.
std::vector<int> ColumnIndexList(const MstRowInfo& info, const std::vector<std::string>& columnList);
void FillRow(const MstRowInfo& info, const std::vector<int>& columnIndexList, const std::vector<std::string>& columnList,
             void* row);
std::string JoinLines(const std::vector<std::string>& texts);

template <class T>
using KeyArg = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

template <class K>
struct KeyParts {
  using Type = std::tuple<K>;
};
template <class... Ts>
struct KeyParts<std::tuple<Ts...>> {
  using Type = std::tuple<Ts...>;
};

}  // namespace MstDetail

// What every table has, keyed or list-only.
template <class Derived, class Row>
class GameMstTableCommon {
 public:
  using RowType = Row;
  using RowPtr = MstPtr<Row>;
  using RowList = Fenlow::Collections::ReadOnlyListView<RowPtr>;

  static RowList Table() { return RowList(Derived::ms_Instance().Table); }

  static void Load(System::Action<> onCompleted = nullptr) {
    auto rows = std::make_shared<std::vector<Row>>();
    MstDetail::LoadRows(
        Derived::AssetPath, &Derived::Clear,
        [rows](std::span<const std::uint8_t> rowStream) { MstDetail::ReadRowsFromPlain(MstRowInfoOf<Row>(), rowStream, rows.get()); },
        System::Action<>([rows, onCompleted] {
          Derived::Clear();
          Keep(std::move(*rows));
          Derived::LoadPostProcess();
          onCompleted.Call();
        }));
  }

  // Empties the table; stops when `asset` is null; else parses it and runs LoadPostProcess.
  static void LoadFromAsset(const Engine::TextAsset* asset) {
    Derived::Clear();
    if (asset == nullptr) return;
    Derived::ParseMstTable(*asset);
    Derived::LoadPostProcess();
  }
  // LoadFromAsset for the plain row stream of a master file (decrypted and inflated).
  static void LoadFromPlain(std::span<const std::uint8_t> rowStream) {
    Derived::Clear();
    std::vector<Row> rows;
    MstDetail::ReadRowsFromPlain(MstRowInfoOf<Row>(), rowStream, &rows);
    Keep(std::move(rows));
    Derived::LoadPostProcess();
  }

  static void ParseMstTable(const Engine::TextAsset& asset) {
    std::vector<Row> rows;
    MstDetail::ReadRows(MstRowInfoOf<Row>(), asset, &rows);
    Keep(std::move(rows));
  }

  static std::string ToString() { return MstDetail::JoinLines(ToStrings()); }
  static std::vector<std::string> ToStrings() {
    std::vector<std::string> texts;
    for (const RowPtr& row : Derived::Items()) texts.push_back(row->ToString());
    return texts;
  }

  // Rows of a comma-separated source table (header line of source columns first).
  static std::vector<Row> ParseCsvToObjects(std::string_view csv) {
    std::vector<Row> rows;
    MstDetail::ReadCsvRows(MstRowInfoOf<Row>(), csv, &rows);
    return rows;
  }
  // The row stream of `rows`, gzip-compressed.
  static std::vector<std::uint8_t> SerializeObjectsToBinary(std::span<const Row> rows) {
    return MstDetail::WriteGzipRows(MstRowInfoOf<Row>(), rows.data(), rows.size());
  }
  // Rows of a gzip-compressed row stream whose root is an array of Row.
  static std::vector<Row> ParseBinaryToObjects(std::span<const std::uint8_t> datas) {
    std::vector<Row> rows;
    MstDetail::ReadRowsFromGzip(MstRowInfoOf<Row>(), datas, &rows);
    return rows;
  }

  // Default hooks.
  static void LoadPostProcess() {}

  // The source-table reader by parts (ParseCsvToObjects runs both for every line).
  static std::vector<int> CreateMstColumnIndexList(const std::vector<std::string>& columnList) {
    return MstDetail::ColumnIndexList(MstRowInfoOf<Row>(), columnList);
  }
  static Row CreateMst(const std::vector<int>& columnIndexList, const std::vector<std::string>& columnList) {
    Row row;
    MstDetail::FillRow(MstRowInfoOf<Row>(), columnIndexList, columnList, &row);
    return row;
  }
  // Index of the first column the predicate accepts; 0 when none does.
  template <class Predicate>
  static int FindIndex(const std::vector<std::string>& columns, Predicate&& predicate) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (predicate(columns[i])) return static_cast<int>(i);
    return 0;
  }
  // The element at `index`, or nullptr (respectively `defaultValue`) outside the list.
  static const std::string* ElementAtOrDefault(const std::vector<std::string>& datas, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < datas.size() ? &datas[static_cast<std::size_t>(index)] : nullptr;
  }
  static std::string ElementAtOrDefault(const std::vector<std::string>& datas, int index, std::string_view defaultValue) {
    const std::string* element = ElementAtOrDefault(datas, index);
    return element != nullptr ? *element : std::string(defaultValue);
  }
  // The member of E that `value` names (letter case ignored when asked); System::ArgumentException
  // for a text that names none.
  template <Fenlow::DescribedEnum E>
  static E ToParse(std::string_view value, bool ignoreCase) {
    if (auto parsed = Fenlow::EnumUtils::TryParse<E>(value, ignoreCase)) return *parsed;
    MstDetail::ThrowValueNotFound(value);
  }

  // The static state of a table (reached through Derived::ms_Instance()).
  struct ListState {
    std::vector<RowPtr> Table;
  };

 protected:
  // Parsed rows become the table (and its index).
  static void Keep(std::vector<Row>&& rows) {
    Derived::ms_Instance().Table = Share(std::move(rows));
    Derived::AfterTableParsed();
  }
  // Rows made shared: one block, each row an alias of it; AfterParsed runs on each first.
  static std::vector<RowPtr> Share(std::vector<Row>&& rows) {
    for (Row& row : rows) row.AfterParsed();
    auto block = std::make_shared<const std::vector<Row>>(std::move(rows));
    std::vector<RowPtr> shared;
    shared.reserve(block->size());
    for (const Row& row : *block) shared.emplace_back(block, &row);
    return shared;
  }
};

template <class Derived, class Row, class Key = void, class Parts = typename MstDetail::KeyParts<Key>::Type>
class GameMstTableBase;

// List-only table: Items is every parsed row.
template <class Derived, class Row>
class GameMstTableBase<Derived, Row, void, std::tuple<void>> : public GameMstTableCommon<Derived, Row> {
  using Common = GameMstTableCommon<Derived, Row>;

 public:
  using typename Common::RowList;
  using State = typename Common::ListState;
  static constexpr bool IsKeyed = false;

  static RowList Items() { return Common::Table(); }
  static int Count() { return Items().Count(); }
  static void Clear() { Derived::ms_Instance().Table.clear(); }
  static void AfterTableParsed() {}
  static void ResetStatics() { Derived::ms_Instance() = State{}; }
};

// Keyed table over a key of one column or a tuple of columns.
template <class Derived, class Row, class Key, class... Parts>
class GameMstTableBase<Derived, Row, Key, std::tuple<Parts...>> : public GameMstTableCommon<Derived, Row> {
  using Common = GameMstTableCommon<Derived, Row>;

 public:
  using typename Common::RowList;
  using typename Common::RowPtr;
  using KeyType = Key;
  using Index = Fenlow::ListDictionary<Key, RowPtr>;
  struct State : Common::ListState {
    Index HashTable;
  };
  static constexpr bool IsKeyed = true;

  static RowList Items() { return Derived::ms_Instance().HashTable.ValueList(); }
  static int Count() { return Derived::ms_Instance().HashTable.Count(); }
  static bool Has(MstDetail::KeyArg<Parts>... key) { return Find(key...) != nullptr; }
  static bool NotHas(MstDetail::KeyArg<Parts>... key) { return !Has(key...); }
  static RowPtr Get(MstDetail::KeyArg<Parts>... key) {
    const RowPtr* row = Find(key...);
    return row != nullptr ? *row : RowPtr();
  }
  static int GetIndex(MstDetail::KeyArg<Parts>... key) {
    if constexpr (sizeof...(Parts) == 1) {
      return Derived::ms_Instance().HashTable.GetIndexOrDefault(key..., -1);
    } else {
      return Derived::ms_Instance().HashTable.GetIndexOrDefault(Key(key...), -1);
    }
  }

  // A keyed table's Clear empties the index only; Table keeps the last rows until a parse.
  static void Clear() { Derived::ClearHashTable(); }
  static void AfterTableParsed() { Derived::CreateHashTable(Derived::ms_Instance().Table); }

  // Default index: every row in file order under Derived::KeyOf(row), the first row of a
  // key winning. A single key gets a new index; a tuple key refills the existing one.
  static void CreateHashTable(const std::vector<RowPtr>& dataList) {
    Index& index = Derived::ms_Instance().HashTable;
    if constexpr (sizeof...(Parts) == 1) {
      index = BuildIndex(dataList, [](const Row& row) { return Derived::KeyOf(row); });
    } else {
      index.Clear();
      for (const RowPtr& row : dataList) index.Add(Key(Derived::KeyOf(*row)), row);
    }
  }
  static void ClearHashTable() { Derived::ms_Instance().HashTable.Clear(); }
  static void ResetStatics() { Derived::ms_Instance() = State{}; }

 protected:
  // A new index over `rows` keyed by `keyOf(row)`; the first row of a key wins.
  template <class F>
  static Index BuildIndex(const std::vector<RowPtr>& rows, F&& keyOf) {
    return Fenlow::IEnumerableExtensions::ToListDictionary(rows, [&keyOf](const RowPtr& row) { return Key(keyOf(*row)); });
  }

 private:
  static const RowPtr* Find(MstDetail::KeyArg<Parts>... key) {
    if constexpr (sizeof...(Parts) == 1) {
      return Derived::ms_Instance().HashTable.Find(key...);
    } else {
      return Derived::ms_Instance().HashTable.Find(Key(key...));
    }
  }
};

// Registration of a table with the table registry (MstTableRegistry.h), made by
// LUMEVA_MST_TABLE_DEFINE.
struct MstTableInfo;
namespace MstDetail {
void RegisterTable(const MstTableInfo& info);
}

}  // namespace Tarsk

// Inside the table class: its C++ name and asset path. Declares ms_Instance() (defined by
// LUMEVA_MST_TABLE_DEFINE) and leaves the access public.
#define LUMEVA_MST_TABLE(Self, AssetPathText)                                 \
 public:                                                                      \
  static constexpr std::string_view ClassName = "Tarsk." #Self;               \
  static constexpr std::string_view AssetPath = AssetPathText;                \
  static State& ms_Instance();                                                \
  static_assert(true, "")

#define LUMEVA_MST_CONCAT_I_(a, b) a##b
#define LUMEVA_MST_CONCAT_(a, b) LUMEVA_MST_CONCAT_I_(a, b)

// In one .cpp at global scope: the table's static state, its reset hook and its entry in the
// table registry.
#define LUMEVA_MST_TABLE_DEFINE(QualifiedTable)                                                     \
  QualifiedTable::State& QualifiedTable::ms_Instance() {                                            \
    static State state;                                                                             \
    return state;                                                                                   \
  }                                                                                                 \
  static const ::Tarsk::MstTableRegistration<QualifiedTable> LUMEVA_MST_CONCAT_(s_mstTable, __COUNTER__)
