#pragma once
// A table object as one MS-NRBF object graph: a root class whose members are texts and lists
// of row classes (each list an array of row records). The row classes declare their stored
// members with LUMEVA_NRBF_ROW; row members may be texts, text arrays and fixed-size numbers.
//
//   NrbfTable::Writer out("Parvelin.Downloads.StorageFileTable");
//   out.List("m_list", rows);
//   Bytes bytes = out.Finish();
//   NrbfTable::Reader in(bytes, "Parvelin.Downloads.StorageFileTable", {&RowInfoOf<LocalBundleData>()}, limits);
//   auto rows = in.List<LocalBundleData>("m_list");
//
// Reading is bounded (bytes, objects, rows) and allow-listed: only the root class, the row
// classes given and their arrays may be named in the stream.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/nrbf/Rows.h"

namespace Parvelin::NrbfTable {

using RowInfo = System::Serialization::Nrbf::RowInfo;

struct Limits {
  std::size_t MaxBytes = std::size_t{64} << 20;
  std::size_t MaxRows = std::size_t{1} << 20;  // per list
};

class Writer {
 public:
  explicit Writer(std::string className);
  ~Writer();
  void Text(std::string name, std::string value);
  template <class Row>
  void List(std::string name, const std::vector<Row>& rows) {
    AddList(std::move(name), System::Serialization::Nrbf::RowInfoOf<Row>(), rows.data(), rows.size());
  }
  // The stream: the root and its texts, then each list with its rows, then the rows' text arrays.
  std::vector<std::uint8_t> Finish() const;

 private:
  // A text member (Info none) or a list member, in the order given.
  struct MemberEntry {
    std::string Name;
    std::string Value;
    const RowInfo* Info;
    const void* Rows;
    std::size_t Count;
  };
  void AddList(std::string name, const RowInfo& info, const void* rows, std::size_t count);
  std::string m_ClassName;
  std::vector<MemberEntry> m_Members;
};

class Reader {
 public:
  // Throws System::SerializationException for a stream that is too large, malformed, names a
  // class not allowed, or whose root is not `className`.
  Reader(std::span<const std::uint8_t> bytes, std::string className, std::vector<const RowInfo*> rowClasses,
         Limits limits = {});
  ~Reader();
  // A missing or null member reads as empty.
  std::string Text(std::string_view name) const;
  // The rows of a list member (missing or null: none). Throws for a list of another class, a
  // member of an unfitting type or more rows than the limit.
  template <class Row>
  std::vector<Row> List(std::string_view name) const {
    std::vector<Row> rows;
    ReadList(name, System::Serialization::Nrbf::RowInfoOf<Row>(), &rows);
    return rows;
  }

 private:
  void ReadList(std::string_view name, const RowInfo& info, void* rows) const;
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace Parvelin::NrbfTable
