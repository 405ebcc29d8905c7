#pragma once
// The registry of master tables: every table defined with LUMEVA_MST_TABLE_DEFINE in a
// linked object file, with what tools need to author and load it without knowing its type.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/Delegate.h"
#include "system/Statics.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct MstTableInfo {
  std::string_view ClassName;     // "Tarsk.ConstMstTable"
  std::string_view AssetPath;     // "Mst/const"
  std::string_view RowClassName;  // "Tarsk.ConstMst"
  bool Keyed = true;
  const MstRowInfo& (*Row)() = nullptr;
  // The gzip-compressed row stream of a source table (header line of source columns first).
  std::vector<std::uint8_t> (*CsvToContent)(std::string_view csv) = nullptr;
  void (*Load)(System::Action<> onCompleted) = nullptr;
  // Rows loaded now.
  int (*Count)() = nullptr;
  // Loads the table from the plain row stream of its file (decrypted and inflated), with the
  // checks and bounds of Load; throws on a stream that does not hold the table's rows.
  void (*LoadFromPlain)(std::span<const std::uint8_t> rowStream) = nullptr;
};

class MstTableRegistry {
 public:
  // Every registered table, ordered by class name.
  static std::vector<const MstTableInfo*> All();
  // The table named by its class name ("Tarsk.ConstMstTable" or "ConstMstTable"), its
  // asset path ("Mst/const") or the snake_case name of its file ("const"); nullptr if none.
  static const MstTableInfo* Find(std::string_view name);
  // The asset path the naming rule gives a table class: "Tarsk.AlbumCardMMstTable" -> "Mst/album_card_m".
  static std::string AssetPathOf(std::string_view className);
};

template <class Table>
struct MstTableRegistration {
  MstTableRegistration() {
    static const MstTableInfo info{
        Table::ClassName,
        Table::AssetPath,
        System::Serialization::Nrbf::RowTraits<typename Table::RowType>::ClassName,
        Table::IsKeyed,
        &MstRowInfoOf<typename Table::RowType>,
        [](std::string_view csv) {
          auto rows = Table::ParseCsvToObjects(csv);
          return Table::SerializeObjectsToBinary(rows);
        },
        [](System::Action<> onCompleted) { Table::Load(std::move(onCompleted)); },
        [] { return static_cast<int>(Table::Count()); },
        [](std::span<const std::uint8_t> rowStream) { Table::LoadFromPlain(rowStream); },
    };
    MstDetail::RegisterTable(info);
    System::Statics::Register([] { Table::ResetStatics(); });
  }
};

}  // namespace Tarsk
