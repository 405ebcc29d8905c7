/*
 * Reads and writes version records and bundle manifests in two encodings with the same fields:
 * .NET binary serialization (NRBF) and JSON. A reader limits the input's size, decodes it and then
 * applies the shared checks on hashes, lengths and paths before it returns anything. Serialization
 * and JSON errors are turned into InvalidDataException through Bad, so callers see one kind of
 * error for bad content. The writers check nothing and write the fields as they stand.
 */
#include "parvelin/legacy/LegacyManifest.h"

#include <algorithm>

#include "system/Json.h"

#include "parvelin/base/NrbfTable.h"
#include "parvelin/base/SafePath.h"
#include "system/Exceptions.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/RecordWriter.h"

namespace Mirq::Tov::LegacyAssetBundles {

namespace Nrbf = System::Serialization::Nrbf;

namespace {

// The limits are 32 MiB for a manifest, 1,048,576 entries in it and 64 KiB for a version.
constexpr std::size_t kMaxManifestBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxEntries = std::size_t{1} << 20;
constexpr std::size_t kMaxVersionBytes = std::size_t{64} << 10;
// The class names are written into the stream and demanded again on reading, so changing one makes
// files written earlier unreadable.
constexpr const char* kVersionClass = "Mirq.Tov.LegacyAssetBundles.BinaryVersion";
constexpr const char* kManifestClass = "Mirq.Tov.LegacyAssetBundles.BinaryBundleSingleManifest";
constexpr std::string_view kLibrary = "Mirq.Tov.LegacyAssetBundles, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Being noreturn, it lets a function such as ParseJson end in a call to Bad without a return
// value.
[[noreturn]] void Bad(const std::string& what) { throw System::InvalidDataException("Legacy manifest: " + what); }

void CheckHash(const std::string& text, const std::string& where) {
  if (!Parvelin::Bundles::Hash128::Parse(text).isValid()) Bad(where + ".m_hash is not 32 hexadecimal digits");
}

// Names are tested as paths because a directory pattern can put a bundle's name into a URI. That a
// dependency exists is not tested here; BundleObject::CheckDependencies does that when a request
// is made.
void CheckEntry(const BundleManifest& entry, const std::string& where) {
  if (!Parvelin::SafePath::IsSafeRelativePath(entry.identifier()) || !Parvelin::SafePath::IsSafeRelativePath(entry.name()))
    Bad(where + " names an unsafe path");
  for (const auto& d : entry.dependencies())
    if (!Parvelin::SafePath::IsSafeRelativePath(d)) Bad(where + ".m_dependencies holds an unsafe name");
  if (!entry.hash().isValid()) Bad(where + ".m_hash is not 32 hexadecimal digits");
  if (entry.length() < 0) Bad(where + ".m_length is negative");
}

void CheckEntries(const std::vector<const BundleManifest*>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) CheckEntry(*entries[i], "m_manifestCollection[" + std::to_string(i) + "]");
}

// A vector of a concrete entry type does not convert to one of its base, so this lists base
// pointers. They point into the given vector and hold only while it lives and does not reallocate.
template <class Entry>
std::vector<const BundleManifest*> Pointers(const std::vector<Entry>& entries) {
  std::vector<const BundleManifest*> list;
  list.reserve(entries.size());
  for (const auto& e : entries) list.push_back(&e);
  return list;
}

nlohmann::json ParseJson(std::span<const std::uint8_t> bytes, std::size_t limit) {
  // The size is tested before parsing, so an oversized file costs no parsing time or memory.
  if (bytes.size() > limit) Bad("the file is too large");
  try {
    auto root = nlohmann::json::parse(bytes.begin(), bytes.end());
    if (!root.is_object()) Bad("the text is not an object");
    return root;
  } catch (const nlohmann::json::exception& e) {
    Bad(std::string("bad JSON: ") + e.what());
  }
}

// A missing key and a null both read as empty text; a value of another type throws instead of
// being converted.
std::string Text(const nlohmann::json& o, const char* key, const std::string& where) {
  const auto it = o.find(key);
  if (it == o.end() || it->is_null()) return {};
  if (!it->is_string()) Bad(where + "." + key + " is not a text");
  return it->get<std::string>();
}

std::uint32_t Crc(const nlohmann::json& o, const std::string& where) {
  const auto it = o.find("m_crc");
  if (it == o.end() || it->is_null()) return 0;
  // Compares in 64 bits before narrowing: 4294967295 passes, while 4294967296 throws instead of
  // wrapping to 0. Negative numbers and fractions are not unsigned and fail the first test.
  if (!it->is_number_unsigned() || it->get<std::uint64_t>() > UINT32_MAX) Bad(where + ".m_crc is not a CRC");
  return it->get<std::uint32_t>();
}

std::int64_t Length(const nlohmann::json& o, const std::string& where) {
  const auto it = o.find("m_length");
  if (it == o.end() || it->is_null()) return 0;
  // JSON numbers are held as signed or unsigned, so a value above INT64_MAX is tested as unsigned
  // before the signed read: 9223372036854775808 is refused, as are -1 and 1.5.
  if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX) ||
      it->get<std::int64_t>() < 0)
    Bad(where + ".m_length is not a length");
  return it->get<std::int64_t>();
}

}  // namespace

// ---- versions ----

BinaryVersion BinaryVersion::Read(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxVersionBytes) Bad("the version is too large");
  Nrbf::ReadOptions options;
  // A version needs just the root object and its hash text, so a small limit is enough.
  options.Limits.MaxObjects = 64;
  options.AllowType = [](std::string_view name) { return name == kVersionClass; };
  BinaryVersion version;
  try {
    const auto doc = Nrbf::ReadDocument(bytes, options);
    const auto& root = doc.Root();
    if (root.Kind != Nrbf::ObjectKind::Class || doc.ClassOf(root).Name != kVersionClass) Bad("the root is not a version");
    // A missing or null hash leaves the member as constructed, and CheckHash judges it after
    // decoding. A text is stored as a reference to a string object, so the kind of its target is
    // tested as well.
    if (const auto* hash = doc.Member(root, "m_hash"); hash != nullptr && !hash->IsNull()) {
      if (!hash->IsReference() || doc.Target(*hash).Kind != Nrbf::ObjectKind::String) Bad("m_hash is not a text");
      version.m_hash = std::string(doc.StringOf(doc.Target(*hash)));
    }
    if (const auto* crc = doc.Member(root, "m_crc")) {
      // The stored type must match exactly; an Int32 is refused even if its value would fit. A
      // missing member keeps its default.
      if (!crc->IsPrimitive() || crc->Type() != Nrbf::PrimitiveType::UInt32) Bad("m_crc is not a UInt32");
      version.m_crc = static_cast<std::uint32_t>(crc->AsUInt64());
    }
    if (const auto* length = doc.Member(root, "m_length")) {
      if (!length->IsPrimitive() || length->Type() != Nrbf::PrimitiveType::Int64) Bad("m_length is not an Int64");
      version.m_length = length->AsInt64();
    }
  } catch (const System::SerializationException& e) {
    Bad(std::string("bad version: ") + e.what());
  }
  // These checks stand behind the catch because they judge the decoded values, including members
  // the stream left out.
  CheckHash(version.m_hash, "version");
  if (version.m_length < 0) Bad("version.m_length is negative");
  return version;
}

Bytes BinaryVersion::Write() const {
  Nrbf::RecordWriter out;
  // The header names object 1 as the root, so the class record below must carry the same id. Id 2
  // is the library the class refers to and id 3 the hash text.
  out.SerializationHeader(1);
  out.BinaryLibrary(2, kLibrary);
  // The values must be written in the order of this table, since the stream stores them after the
  // class record without their names.
  const Nrbf::MemberDef members[] = {
      {"m_hash", {Nrbf::BinaryType::String, Nrbf::PrimitiveType::None, {}, 0}},
      {"m_crc", {Nrbf::BinaryType::Primitive, Nrbf::PrimitiveType::UInt32, {}, 0}},
      {"m_length", {Nrbf::BinaryType::Primitive, Nrbf::PrimitiveType::Int64, {}, 0}},
  };
  out.ClassWithMembersAndTypes(1, kVersionClass, 2, members);
  out.ObjectString(3, m_hash);
  out.Primitive(Nrbf::PrimitiveType::UInt32, m_crc);
  out.Primitive(Nrbf::PrimitiveType::Int64, static_cast<std::uint64_t>(m_length));
  out.MessageEnd();
  return out.Take();
}

JsonVersion JsonVersion::Parse(std::span<const std::uint8_t> bytes) {
  const auto root = ParseJson(bytes, kMaxVersionBytes);
  // Length has already refused a negative value, so only the hash is left to check.
  JsonVersion version(Text(root, "m_hash", "version"), Crc(root, "version"), Length(root, "version"));
  CheckHash(version.m_hash, "version");
  return version;
}

std::string JsonVersion::ToJson() const {
  // The keys are the ones Parse looks for, so a written version reads back with the same values.
  return nlohmann::json{{"m_hash", m_hash}, {"m_crc", m_crc}, {"m_length", m_length}}.dump();
}

// ---- manifests ----

BinaryBundleSingleManifest BinaryBundleSingleManifest::Read(std::span<const std::uint8_t> bytes) {
  BinaryBundleSingleManifest manifest;
  try {
    // An entry takes more than 64 bytes of the stream, so a short stream cannot claim many.
    const std::size_t rows = std::min(kMaxEntries, bytes.size() / 64 + 1);
    // The row limit grows with the input: a 640-byte stream may hold 640 / 64 + 1 = 11 entries.
    // The added one leaves room for an entry even in a very short stream.
    const Parvelin::NrbfTable::Reader in(bytes, kManifestClass, {&Nrbf::RowInfoOf<BinaryBundleManifest>()},
                                         {kMaxManifestBytes, rows});
    manifest.m_manifestCollection = in.List<BinaryBundleManifest>("m_manifestCollection");
  } catch (const System::SerializationException& e) {
    Bad(std::string("bad object graph: ") + e.what());
  }
  CheckEntries(manifest.manifestCollection());
  return manifest;
}

// The class name and the list name must stay the ones Read asks for.
Bytes BinaryBundleSingleManifest::Write() const {
  Parvelin::NrbfTable::Writer out(kManifestClass);
  out.List("m_manifestCollection", m_manifestCollection);
  return out.Finish();
}

// The pointers refer to this manifest's own entries, so the manifest must outlive the list.
std::vector<const BundleManifest*> BinaryBundleSingleManifest::manifestCollection() const {
  return Pointers(m_manifestCollection);
}

JsonBundleSingleManifest JsonBundleSingleManifest::Parse(std::span<const std::uint8_t> bytes) {
  const auto root = ParseJson(bytes, kMaxManifestBytes);
  JsonBundleSingleManifest manifest;
  const auto it = root.find("m_manifestCollection");
  // A manifest without a collection, or with a null one, is valid and empty.
  if (it == root.end() || it->is_null()) return manifest;
  // The count is bounded before reserve, so the array's size cannot ask for more than kMaxEntries
  // entries of memory.
  if (!it->is_array() || it->size() > kMaxEntries) Bad("m_manifestCollection is not a bounded array");
  manifest.m_manifestCollection.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const auto& o = (*it)[i];
    // Names the entry in error texts, such as "m_manifestCollection[3].m_crc is not a CRC".
    const std::string where = "m_manifestCollection[" + std::to_string(i) + "]";
    if (!o.is_object()) Bad(where + " is not an object");
    auto& m = manifest.m_manifestCollection.emplace_back();
    m.m_identifier = Text(o, "m_identifier", where);
    m.m_name = Text(o, "m_name", where);
    m.m_hash = Text(o, "m_hash", where);
    m.m_crc = Crc(o, where);
    m.m_length = Length(o, where);
    // Missing or null dependencies mean none, but a null inside the array is not a text and
    // throws.
    if (const auto deps = o.find("m_dependencies"); deps != o.end() && !deps->is_null()) {
      if (!deps->is_array()) Bad(where + ".m_dependencies is not an array");
      for (const auto& d : *deps) {
        if (!d.is_string()) Bad(where + ".m_dependencies holds a non-text");
        m.m_dependencies.push_back(d.get<std::string>());
      }
    }
  }
  // Applies the same entry checks as the binary reader, so both encodings accept the same names,
  // hashes and lengths.
  CheckEntries(manifest.manifestCollection());
  return manifest;
}

// Writes each field under the key Parse reads, with an empty array for an entry without
// dependencies.
std::string JsonBundleSingleManifest::ToJson() const {
  auto list = nlohmann::json::array();
  for (const auto& m : m_manifestCollection)
    list.push_back({{"m_identifier", m.m_identifier},
                    {"m_name", m.m_name},
                    {"m_hash", m.m_hash},
                    {"m_crc", m.m_crc},
                    {"m_length", m.m_length},
                    {"m_dependencies", m.m_dependencies}});
  return nlohmann::json{{"m_manifestCollection", std::move(list)}}.dump();
}

std::vector<const BundleManifest*> JsonBundleSingleManifest::manifestCollection() const {
  return Pointers(m_manifestCollection);
}

}  // namespace Mirq::Tov::LegacyAssetBundles
