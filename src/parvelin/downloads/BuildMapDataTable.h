#pragma once
// The build map of a bundle group as a table: every bundle with its identifier, file name,
// hash, CRC, size, labels, dependencies and asset paths, and every asset path with its id.
// Two forms, chosen by the group's builder asset:
//   JSON: {"m_prefix", "m_bundleList": [{"m_name", "m_identifier", "m_assets",
//          "m_dependencies", "m_hash", "m_crc", "m_fileSize", "m_labels"}],
//          "m_assetDBList": [{"m_path", "m_guid"}]} (UTF-8, indented);
//   binary: the MS-NRBF graph of a "Parvelin.Downloads.BuildMapDataTable" with the same
//          members, its lists arrays of "Parvelin.Downloads.BundleBuildData" and
//          "Parvelin.Downloads.AssetBuildData" rows.
// While the table is held its records live in two maps (bundles by key, assets by path); the
// serialised lists are full only while it is written or read.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "parvelin/base/FileBuilder.h"
#include "system/nrbf/Rows.h"

namespace Parvelin::Downloads {

struct BundleBuildData {
  std::string m_name;
  std::string m_identifier;
  std::vector<std::string> m_assets;
  std::vector<std::string> m_dependencies;
  std::string m_hash;
  std::uint32_t m_crc = 0;
  std::int64_t m_fileSize = 0;
  std::vector<std::string> m_labels;
  bool operator==(const BundleBuildData&) const = default;
  LUMEVA_NRBF_ROW(BundleBuildData, "Parvelin.Downloads.BundleBuildData", m_name, m_identifier, m_assets, m_dependencies,
                  m_hash, m_crc, m_fileSize, m_labels)
};

struct AssetBuildData {
  std::string m_path;
  std::string m_guid;
  bool operator==(const AssetBuildData&) const = default;
  LUMEVA_NRBF_ROW(AssetBuildData, "Parvelin.Downloads.AssetBuildData", m_path, m_guid)
};

class BuildMapDataTable {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
  static constexpr std::size_t kMaxRecords = std::size_t{1} << 20;

  const std::string& Prefix() const { return m_prefix; }
  void SetPrefix(std::string prefix) { m_prefix = std::move(prefix); }
  // Bundles in the order first added, assets likewise.
  std::vector<const BundleBuildData*> BundleList() const;
  std::vector<const AssetBuildData*> AssetList() const;
  // Replaces a bundle of the same name, an asset of the same path.
  void Add(BundleBuildData bundle);
  void Add(AssetBuildData asset);
  // One line per bundle key.
  std::string ToString() const;

  // The forms' writers and parsers. Parsing throws System::InvalidDataException (or
  // SerializationException) for a malformed or oversized map, a bundle identifier or an
  // asset path twice, a negative size or a CRC out of range.
  static Bytes ToJson(const BuildMapDataTable& table);
  static BuildMapDataTable FromJson(const Bytes& bytes);
  static Bytes ToBinary(const BuildMapDataTable& table);
  static BuildMapDataTable FromBinary(const Bytes& bytes);

 private:
  // The records move into the maps (keyed by identifier and path), the lists are emptied.
  void TakeLists(std::vector<BundleBuildData> bundles, std::vector<AssetBuildData> assets);
  template <class Record>
  struct Table {
    std::map<std::string, std::size_t> index;
    std::vector<Record> records;
    void Put(std::string key, Record record);
  };

  std::string m_prefix;
  Table<BundleBuildData> m_runtimeBundleTable;
  Table<AssetBuildData> m_runtimeAssetTable;
};

// The configuration assets that choose the build map's form.
using BuildMapDataTableBuilder = FileBuilderCreater<BuildMapDataTable>;
class JsonBuildMapDataTableBuilder final : public BuildMapDataTableBuilder {
 public:
  using BuildMapDataTableBuilder::BuildMapDataTableBuilder;

 protected:
  FileBuilder<BuildMapDataTable>::Parser DoParser() const override { return &BuildMapDataTable::FromJson; }
  FileBuilder<BuildMapDataTable>::Writer DoWriter() const override { return &BuildMapDataTable::ToJson; }
};
class BinaryBuildMapDataTableBuilder final : public BuildMapDataTableBuilder {
 public:
  using BuildMapDataTableBuilder::BuildMapDataTableBuilder;

 protected:
  FileBuilder<BuildMapDataTable>::Parser DoParser() const override { return &BuildMapDataTable::FromBinary; }
  FileBuilder<BuildMapDataTable>::Writer DoWriter() const override { return &BuildMapDataTable::ToBinary; }
};

}  // namespace Parvelin::Downloads
