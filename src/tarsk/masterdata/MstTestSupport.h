#pragma once
// Test support for master tables (include from *_test.cpp only): writes master files from
// source tables into the stand-in loader's content folder and loads tables frame by frame.
// Use with Testing::EngineTest, which gives every test its own application root.

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Player.h"
#include "tarsk/loader/DecodeWorkers.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/masterdata/MstTableRegistry.h"

namespace Tarsk::MstTesting {

// Writes raw bytes as the file of `assetPath` + ".bytes" in the content folder.
inline void WriteFile(std::string_view assetPath, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path path = Loader::ContentRoot() / GameMstKey::GetPath(assetPath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The registry entry of `Table`. Tests reach every table through it, so a test of many
// tables instantiates none of their parsing, writing and loading templates.
template <class Table>
const MstTableInfo& InfoOf() {
  // Reaching the table's state links its registration into the test program.
  static_cast<void>(Table::ms_Instance());
  const MstTableInfo* info = MstTableRegistry::Find(Table::ClassName);
  if (info == nullptr || info->ClassName != Table::ClassName)
    throw std::logic_error(std::string(Table::ClassName) + " is not registered");
  return *info;
}

// The master file of a source table.
inline std::vector<std::uint8_t> FileOf(const MstTableInfo& table, std::string_view csv) {
  return GameMstKey::Encrypt(table.CsvToContent(csv));
}
template <class Table>
std::vector<std::uint8_t> FileOf(std::string_view csv) {
  return FileOf(InfoOf<Table>(), csv);
}

// Writes the master file of `Table` made from a source table.
template <class Table>
void WriteTable(std::string_view csv) {
  const MstTableInfo& table = InfoOf<Table>();
  WriteFile(table.AssetPath, FileOf(table, csv));
}

// Loads a table and runs frames until it reports completion (at most `maxFrames`), each
// after the facade's decoding work has finished (bounded); returns whether it completed.
inline bool LoadTable(const MstTableInfo& table, int maxFrames = 5) {
  auto done = std::make_shared<bool>(false);
  table.Load([done] { *done = true; });
  for (int i = 0; i < maxFrames && !*done; ++i) {
    DecodeWorkers::WaitForAll(10000);
    Engine::Player::Frames(1, 1.0 / 60.0);
  }
  return *done;
}
template <class Table>
bool LoadTable(int maxFrames = 5) {
  return LoadTable(InfoOf<Table>(), maxFrames);
}

// Writes and loads in one step.
template <class Table>
bool WriteAndLoad(std::string_view csv) {
  WriteTable<Table>(csv);
  return LoadTable<Table>();
}

// The ids of the rows in order; `rows` is a range of row pointers or a shared list of them.
template <class Rows>
std::vector<std::uint32_t> Ids(const Rows& rows) {
  if constexpr (std::ranges::range<Rows>) {
    std::vector<std::uint32_t> ids;
    for (const auto& row : rows) ids.push_back(row->Id());
    return ids;
  } else {
    return Ids(*rows);
  }
}

}  // namespace Tarsk::MstTesting
