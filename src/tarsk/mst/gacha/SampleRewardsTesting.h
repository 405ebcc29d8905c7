#pragma once
// Test support (include from *_test.cpp only): loads the sample source tables of content/mst
// (LUMEVA_CONTENT_MST) through the real path and checks what their rows refer to.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/base/Csv.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

#ifndef LUMEVA_CONTENT_MST
#error "LUMEVA_CONTENT_MST must name the folder of the sample source tables"
#endif

namespace Tarsk::SampleTesting {

// The release labels of the sample plan.
inline const std::set<std::uint32_t> kLabels = {1, 2, 3, 4, 10};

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

// The source table names every column of `Row` in order, and its cells read without a
// fall-back to 0: numbers, number lists and enumeration members as the columns' types want.
template <class Row>
void ExpectStrictCells(std::string_view name, std::string_view text) {
  namespace Nrbf = System::Serialization::Nrbf;
  const MstRowInfo& info = MstRowInfoOf<Row>();
  const std::vector<Csv::Record> records = Csv::Parse(text);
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

// Loads the sample table of `Table`: strict cells, rows, no repeated key and only labels of the plan.
template <class Table>
void Load() {
  const std::string name(Table::AssetPath.substr(Table::AssetPath.find('/') + 1));
  std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / (name + ".csv"), std::ios::binary);
  std::stringstream csv;
  csv << in.rdbuf();
  ASSERT_FALSE(csv.str().empty()) << name;
  ExpectStrictCells<typename Table::RowType>(name, csv.str());
  ASSERT_TRUE(MstTesting::WriteAndLoad<Table>(csv.str())) << name;
  EXPECT_GT(Table::Count(), 0) << name;
  EXPECT_EQ(Table::Count(), Table::Table().Count()) << name << ": a key is used twice";
  for (const auto& row : Table::Table()) EXPECT_TRUE(kLabels.contains(row->MasterReleaseLabelId())) << name;
}

// Some row of `Table` has the set id.
template <class Table>
bool HasSet(std::uint32_t id) {
  for (const auto& row : Table::Items()) {
    if (row->Id() == id) return true;
  }
  return false;
}

// The item and card rewards of a reward table name loaded items and cards of the plan.
template <class Table>
void ExpectRewardsExist() {
  for (const auto& row : Table::Items()) {
    EXPECT_TRUE(row->Type() != REWARD_TYPE::ITEM || ItemMstTable::Has(row->Value())) << Table::AssetPath;
    EXPECT_TRUE(row->Type() != REWARD_TYPE::CARD || IsCard(row->Value())) << Table::AssetPath;
  }
}

}  // namespace Tarsk::SampleTesting
