#pragma once
// Test support (include from *_test.cpp only): loads the sample source tables of content/mst
// (LUMEVA_CONTENT_MST) through the real path and checks their cells and rows. The work runs
// through the table registry, so a test of many tables instantiates none of their templates.
// Use with Testing::EngineTest.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/base/Csv.h"

#ifndef LUMEVA_CONTENT_MST
#error "LUMEVA_CONTENT_MST must name the folder of the sample source tables"
#endif

namespace Tarsk::SampleTesting {

// The release labels of the sample plan.
inline const std::set<std::uint32_t> kLabels = {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16};

inline bool IsCard(std::uint32_t id) { return id >= 1001 && id <= 1020; }

inline bool IsNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const auto dot = text.find('.');
  auto digits = [](std::string_view t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos; };
  return dot == std::string_view::npos ? digits(text) : digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
}

// A list cell: "[a/b/c]" of numbers; "[]" or an empty cell for none.
inline bool IsNumberList(std::string_view text) {
  if (text.empty() || text == "[]") return true;
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  text = text.substr(1, text.size() - 2);
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('/', start);
    if (!IsNumber(text.substr(start, end - start))) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// The sample source table of an asset path ("Mst/card" reads content/mst/card.csv).
inline std::string ReadSource(std::string_view assetPath) {
  const std::string name(assetPath.substr(assetPath.find('/') + 1));
  std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / (name + ".csv"), std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream csv;
  csv << in.rdbuf();
  return csv.str();
}

// The source table names every column of the row in order, and its cells read without a
// fall-back to 0: numbers, number lists and enumeration members as the columns' types want.
inline void ExpectStrictCells(const MstRowInfo& info, std::string_view name, const std::vector<Csv::Record>& records) {
  namespace Nrbf = System::Serialization::Nrbf;
  ASSERT_FALSE(records.empty()) << name;
  std::vector<std::string> columns;
  for (const MstColumnInfo& column : info.Columns) columns.push_back(column.Column);
  ASSERT_EQ(records[0], columns) << name;
  for (std::size_t r = 1; r < records.size(); ++r) {
    ASSERT_EQ(records[r].size(), columns.size()) << name << " line " << r + 1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string& cell = records[r][i];
      std::int64_t value = 0;
      switch (info.Stream->Fields[i].Kind) {
        case Nrbf::FieldKind::Primitive:
          EXPECT_TRUE(IsNumber(cell)) << name << " line " << r + 1 << " " << columns[i] << ": " << cell;
          break;
        case Nrbf::FieldKind::PrimitiveArray:
          EXPECT_TRUE(IsNumberList(cell)) << name << " line " << r + 1 << " " << columns[i] << ": " << cell;
          break;
        case Nrbf::FieldKind::Enum:
          EXPECT_TRUE(info.Columns[i].EnumParse(cell, value)) << name << " line " << r + 1 << " " << columns[i] << ": " << cell;
          break;
        default:
          break;
      }
    }
  }
}

// Every row stands on one of `labels` (no check when `labels` is empty).
inline void ExpectLabels(std::string_view name, const std::vector<Csv::Record>& records, const std::set<std::uint32_t>& labels) {
  if (labels.empty()) return;
  ASSERT_FALSE(records.empty()) << name;
  std::size_t column = 0;
  while (column < records[0].size() && records[0][column] != "master_release_label_id") ++column;
  ASSERT_LT(column, records[0].size()) << name << " has no master_release_label_id";
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::string& cell = records[r].at(column);
    EXPECT_TRUE(IsNumber(cell) && labels.contains(static_cast<std::uint32_t>(std::stoul(cell))))
        << name << " line " << r + 1 << ": label " << cell;
  }
}

// Builds the master file of a registered table from its sample source table (as lumeva-mst
// does) and loads it: strict cells, labels of `labels`, one row per line (no repeated key).
inline void LoadRegistered(const MstTableInfo& table, const std::set<std::uint32_t>& labels) {
  SCOPED_TRACE(std::string(table.ClassName));
  EXPECT_EQ(MstTableRegistry::AssetPathOf(table.ClassName), table.AssetPath);
  const std::string csv = ReadSource(table.AssetPath);
  ASSERT_FALSE(csv.empty());
  const std::vector<Csv::Record> records = Csv::Parse(csv);
  ExpectStrictCells(table.Row(), table.AssetPath, records);
  ExpectLabels(table.AssetPath, records, labels);
  MstTesting::WriteFile(table.AssetPath, MstTesting::FileOf(table, csv));
  ASSERT_TRUE(MstTesting::LoadTable(table));
  EXPECT_GT(table.Count(), 0);
  EXPECT_EQ(static_cast<std::size_t>(table.Count()), records.size() - 1) << "a key is used twice";
}

// The same for a table given by class name, asset path or file name.
inline void LoadRegistered(std::string_view name, const std::set<std::uint32_t>& labels = kLabels) {
  const MstTableInfo* table = MstTableRegistry::Find(name);
  ASSERT_NE(table, nullptr) << name;
  LoadRegistered(*table, labels);
}

// Loads the sample table of each of `Tables`.
template <class... Tables>
void Load(const std::set<std::uint32_t>& labels = kLabels) {
  (LoadRegistered(MstTesting::InfoOf<Tables>(), labels), ...);
}

// Every master table the test program links, loaded from the shipped sample table of the same
// name where there is one (the screens' tests over the whole sample game).
inline void LoadEveryShippedTable() {
  for (const MstTableInfo* table : MstTableRegistry::All()) {
    const std::string_view asset(table->AssetPath);
    std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / (std::string(asset.substr(asset.find('/') + 1)) + ".csv"),
                     std::ios::binary);
    if (!in) continue;
    std::stringstream csv;
    csv << in.rdbuf();
    MstTesting::WriteFile(table->AssetPath, MstTesting::FileOf(*table, csv.str()));
    ASSERT_TRUE(MstTesting::LoadTable(*table)) << table->AssetPath;
  }
}

// Some row of `Table` has the set id.
template <class Table>
bool HasSet(std::uint32_t id) {
  for (const auto& row : Table::Items()) {
    if (row->Id() == id) return true;
  }
  return false;
}

}  // namespace Tarsk::SampleTesting
