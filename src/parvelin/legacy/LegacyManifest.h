#pragma once
// The older bundle system's versions (the manifest bundle of a repository: hash, CRC, length)
// and manifests (one entry per bundle), each in a binary form (one MS-NRBF object graph) and
// a JSON form. Reading is bounded and allow-listed: only the classes of the form may appear,
// identifiers, names and dependencies must be safe relative paths and hashes 32 hexadecimal
// digits (System::InvalidDataException otherwise).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "parvelin/bundles/Hash128.h"
#include "system/nrbf/Rows.h"

namespace Mirq::Tov::LegacyAssetBundles {

using Bytes = std::vector<std::uint8_t>;

class Version {
 public:
  virtual ~Version() = default;
  virtual Parvelin::Bundles::Hash128 hash() const = 0;
  virtual std::uint32_t crc() const = 0;
  virtual std::int64_t length() const = 0;
};

// Both forms store the hash as its text.
class StoredVersion : public Version {
 public:
  StoredVersion() = default;
  StoredVersion(std::string hashText, std::uint32_t crc, std::int64_t length)
      : m_hash(std::move(hashText)), m_crc(crc), m_length(length) {}
  explicit StoredVersion(const Version& other)
      : m_hash(other.hash().ToString()), m_crc(other.crc()), m_length(other.length()) {}
  Parvelin::Bundles::Hash128 hash() const override { return Parvelin::Bundles::Hash128::Parse(m_hash); }
  std::uint32_t crc() const override { return m_crc; }
  std::int64_t length() const override { return m_length; }

  std::string m_hash;
  std::uint32_t m_crc = 0;
  std::int64_t m_length = 0;
};

// "Mirq.Tov.LegacyAssetBundles.BinaryVersion" with the members "m_hash", "m_crc", "m_length".
class BinaryVersion final : public StoredVersion {
 public:
  using StoredVersion::StoredVersion;
  static BinaryVersion Read(std::span<const std::uint8_t> bytes);
  Bytes Write() const;
};

// {"m_hash": "...", "m_crc": 0, "m_length": 0}
class JsonVersion final : public StoredVersion {
 public:
  using StoredVersion::StoredVersion;
  static JsonVersion Parse(std::span<const std::uint8_t> bytes);
  std::string ToJson() const;
};

class BundleManifest {
 public:
  virtual ~BundleManifest() = default;
  virtual const std::string& identifier() const = 0;
  virtual const std::string& name() const = 0;
  virtual Parvelin::Bundles::Hash128 hash() const = 0;
  virtual std::uint32_t crc() const = 0;
  virtual std::int64_t length() const = 0;
  virtual const std::vector<std::string>& dependencies() const = 0;
};

// The stored members of an entry; the forms differ only in how they are written.
class StoredBundleManifest : public BundleManifest {
 public:
  StoredBundleManifest() = default;
  explicit StoredBundleManifest(const BundleManifest& other)
      : m_identifier(other.identifier()),
        m_name(other.name()),
        m_hash(other.hash().ToString()),
        m_crc(other.crc()),
        m_length(other.length()),
        m_dependencies(other.dependencies()) {}
  const std::string& identifier() const override { return m_identifier; }
  const std::string& name() const override { return m_name; }
  Parvelin::Bundles::Hash128 hash() const override { return Parvelin::Bundles::Hash128::Parse(m_hash); }
  std::uint32_t crc() const override { return m_crc; }
  std::int64_t length() const override { return m_length; }
  const std::vector<std::string>& dependencies() const override { return m_dependencies; }

  std::string m_identifier, m_name, m_hash;
  std::uint32_t m_crc = 0;
  std::int64_t m_length = 0;
  std::vector<std::string> m_dependencies;
};

class BinaryBundleManifest final : public StoredBundleManifest {
 public:
  using StoredBundleManifest::StoredBundleManifest;
  LUMEVA_NRBF_ROW(BinaryBundleManifest, "Mirq.Tov.LegacyAssetBundles.BinaryBundleManifest", m_identifier, m_name, m_hash,
                  m_crc, m_length, m_dependencies)
};

class JsonBundleManifest final : public StoredBundleManifest {
 public:
  using StoredBundleManifest::StoredBundleManifest;
};

class BundleSingleManifest {
 public:
  virtual ~BundleSingleManifest() = default;
  virtual std::vector<const BundleManifest*> manifestCollection() const = 0;
};

// "Mirq.Tov.LegacyAssetBundles.BinaryBundleSingleManifest" with one member
// "m_manifestCollection", an array of BinaryBundleManifest.
class BinaryBundleSingleManifest final : public BundleSingleManifest {
 public:
  static BinaryBundleSingleManifest Read(std::span<const std::uint8_t> bytes);
  Bytes Write() const;
  std::vector<const BundleManifest*> manifestCollection() const override;
  std::vector<BinaryBundleManifest> m_manifestCollection;
};

// {"m_manifestCollection": [{"m_identifier": ..., "m_dependencies": [...]}, ...]}
class JsonBundleSingleManifest final : public BundleSingleManifest {
 public:
  static JsonBundleSingleManifest Parse(std::span<const std::uint8_t> bytes);
  std::string ToJson() const;
  std::vector<const BundleManifest*> manifestCollection() const override;
  std::vector<JsonBundleManifest> m_manifestCollection;
};

}  // namespace Mirq::Tov::LegacyAssetBundles
