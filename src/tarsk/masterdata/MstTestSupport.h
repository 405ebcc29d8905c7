#pragma once
// Test support for master tables (include from *_test.cpp only): writes master files from
// source tables into the stand-in loader's content folder and loads tables frame by frame.
// Use with Testing::EngineTest, which gives every test its own application root.

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Player.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/masterdata/Loader.h"

namespace Tarsk::MstTesting {

// Writes raw bytes as the file of `assetPath` + ".bytes" in the content folder.
inline void WriteFile(std::string_view assetPath, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path path = Loader::ContentRoot() / GameMstKey::GetPath(assetPath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The master file of a source table for `Table`.
template <class Table>
std::vector<std::uint8_t> FileOf(std::string_view csv) {
  auto rows = Table::ParseCsvToObjects(csv);
  return GameMstKey::Encrypt(Table::SerializeObjectsToBinary(rows));
}

// Writes the master file of `Table` made from a source table.
template <class Table>
void WriteTable(std::string_view csv) {
  WriteFile(Table::AssetPath, FileOf<Table>(csv));
}

// Loads `Table` and runs frames until it reports completion (at most `maxFrames`);
// returns whether it completed.
template <class Table>
bool LoadTable(int maxFrames = 5) {
  auto done = std::make_shared<bool>(false);
  Table::Load([done] { *done = true; });
  for (int i = 0; i < maxFrames && !*done; ++i) Engine::Player::Frames(1, 1.0 / 60.0);
  return *done;
}

// Writes and loads in one step.
template <class Table>
bool WriteAndLoad(std::string_view csv) {
  WriteTable<Table>(csv);
  return LoadTable<Table>();
}

}  // namespace Tarsk::MstTesting
