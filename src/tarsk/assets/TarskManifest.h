/*
 * Holds the three record types of the manifests as plain values and ties each to its stored class
 * name and member list. The binary and JSON readers and writers work from that list, so one set of
 * generic code serves all three. TarskSingleManifest wraps the records of one file. Nothing is
 * checked here: a record may hold any text or size until ValidateRecord has passed it.
 */
#pragma once
// The game's three manifests: every asset bundle, sound bank and movie of a content version.
// A record holds its values as stored (the bundle hash as its 32-digit text); `hash()` of a
// bundle record parses it.

#include <cstdint>
#include <string>
#include <vector>

#include "parvelin/bundles/Hash128.h"
#include "system/nrbf/Rows.h"

struct TarskBundleManifest {
  std::string m_identifier;
  std::string m_name;
  std::string m_hash;
  // The defaults matter: a JSON file may leave a member out, and the field then keeps the value
  // given here.
  std::uint32_t m_crc = 0;
  std::int64_t m_length = 0;
  std::vector<std::string> m_dependencies;
  std::vector<std::string> m_labels;
  std::vector<std::string> m_assets;

  // Parses the text anew at each call, so keep the result when it is needed more than once.
  Parvelin::Bundles::Hash128 hash() const { return Parvelin::Bundles::Hash128::Parse(m_hash); }
  bool operator==(const TarskBundleManifest&) const = default;

  // Names and order both count: the graph reader matches members by name, while the strict reader
  // and the writer go through the list in order. Renaming or moving an entry changes the files
  // written.
  LUMEVA_NRBF_ROW(TarskBundleManifest, "TarskBinaryBundleManifest", m_identifier, m_name, m_hash, m_crc, m_length,
                  m_dependencies, m_labels, m_assets)
};

struct TarskSoundManifest {
  std::string m_identifier;
  std::string m_name;
  std::string m_hash;
  std::string m_acbHash;
  std::int64_t m_acbSize = 0;
  std::string m_acbPrimaryPartHash;
  std::int64_t m_acbPrimaryPartSize = 0;
  std::string m_acbSecondaryPartHash;
  std::int64_t m_acbSecondaryPartSize = 0;
  std::string m_awbHash;
  std::int64_t m_awbSize = 0;  // 0: the bank has no awb file
  std::string m_awbPrimaryPartHash;
  std::int64_t m_awbPrimaryPartSize = 0;
  std::string m_awbSecondaryPartHash;
  std::int64_t m_awbSecondaryPartSize = 0;
  std::vector<std::string> m_labels;
  bool m_enableSplit = false;

  bool operator==(const TarskSoundManifest&) const = default;

  // m_labels precedes m_enableSplit here.
  LUMEVA_NRBF_ROW(TarskSoundManifest, "TarskBinarySoundManifest", m_identifier, m_name, m_hash, m_acbHash, m_acbSize,
                  m_acbPrimaryPartHash, m_acbPrimaryPartSize, m_acbSecondaryPartHash, m_acbSecondaryPartSize, m_awbHash,
                  m_awbSize, m_awbPrimaryPartHash, m_awbPrimaryPartSize, m_awbSecondaryPartHash,
                  m_awbSecondaryPartSize, m_labels, m_enableSplit)
};

struct TarskMovieManifest {
  std::string m_identifier;
  std::string m_name;
  std::string m_hash;
  std::string m_usmHash;
  std::int64_t m_usmSize = 0;
  std::string m_usmPrimaryPartHash;
  std::int64_t m_usmPrimaryPartSize = 0;
  std::string m_usmSecondaryPartHash;
  std::int64_t m_usmSecondaryPartSize = 0;
  bool m_enableSplit = false;
  std::vector<std::string> m_labels;

  bool operator==(const TarskMovieManifest&) const = default;

  // m_enableSplit precedes m_labels here.
  LUMEVA_NRBF_ROW(TarskMovieManifest, "TarskBinaryMovieManifest", m_identifier, m_name, m_hash, m_usmHash, m_usmSize,
                  m_usmPrimaryPartHash, m_usmPrimaryPartSize, m_usmSecondaryPartHash, m_usmSecondaryPartSize,
                  m_enableSplit, m_labels)
};

// One manifest file: its records in file order.
template <class Record>
struct TarskSingleManifest {
  // The parser passes the address of this vector on as void*, so its type must stay the one that
  // RowInfo's Append and Reserve work on.
  std::vector<Record> m_manifestCollection;
  const std::vector<Record>& manifestCollection() const { return m_manifestCollection; }
};

using TarskBundleSingleManifest = TarskSingleManifest<TarskBundleManifest>;
using TarskSoundSingleManifest = TarskSingleManifest<TarskSoundManifest>;
using TarskMovieSingleManifest = TarskSingleManifest<TarskMovieManifest>;
