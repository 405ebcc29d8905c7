/*
 * Checks that versions and manifests survive writing and reading in both forms, and that malformed
 * or unsafe input is refused with InvalidDataException. Well-formed input comes from the writers
 * under test. Layouts they do not produce, such as reordered members or long runs of nulls, are
 * assembled record by record with RecordWriter. The refusal cases share one parameterized test, in
 * which each case supplies a function that makes the bytes and one that reads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parvelin/legacy/LegacyManifest.h"
#include "system/Exceptions.h"
#include "system/nrbf/RecordWriter.h"

namespace {

using namespace Mirq::Tov::LegacyAssetBundles;
using Parvelin::Bundles::Hash128;
namespace Nrbf = System::Serialization::Nrbf;

const Hash128 kHash{0xabc, 0x123};

// Makes an entry that is valid by default, so a test spells out only the value it wants to be
// wrong. The CRC 0xfeedbeef is 4276993775, above the largest signed 32-bit value, so a reader that
// treated it as signed would not return it unchanged.
BinaryBundleManifest Entry(std::string identifier, std::string name, std::vector<std::string> dependencies = {},
                           std::string hash = kHash.ToString()) {
  BinaryBundleManifest m;
  m.m_identifier = std::move(identifier);
  m.m_name = std::move(name);
  m.m_hash = std::move(hash);
  m.m_crc = 0xfeedbeef;
  m.m_length = 1234;
  m.m_dependencies = std::move(dependencies);
  return m;
}

Bytes BinaryOf(std::vector<BinaryBundleManifest> entries) {
  BinaryBundleSingleManifest manifest;
  manifest.m_manifestCollection = std::move(entries);
  return manifest.Write();
}

Bytes JsonOf(const std::vector<BinaryBundleManifest>& entries) {
  JsonBundleSingleManifest manifest;
  // Each entry is converted through the BundleManifest interface by the inherited copying
  // constructor, which lets one list of binary entries feed both forms.
  for (const auto& e : entries) manifest.m_manifestCollection.emplace_back(e);
  const auto text = manifest.ToJson();
  return {text.begin(), text.end()};
}

// A version object graph written member by member, for layouts our writer does not make.
struct VersionMember {
  std::string name;
  Nrbf::PrimitiveType type;  // None: a text
  // The raw value of a primitive; ignored for a text, just as the text is ignored for a primitive.
  std::uint64_t bits;
  std::string text;
};
// The root object has id 1 and the library id 2. An empty member list gives a class without
// members, which is enough for the cases that test only the class name.
Bytes VersionGraph(const std::string& className, const std::vector<VersionMember>& members) {
  Nrbf::RecordWriter out;
  out.SerializationHeader(1);
  out.BinaryLibrary(2, "Legacy");
  std::vector<Nrbf::MemberDef> defs;
  for (const auto& m : members)
    defs.push_back({m.name, m.type == Nrbf::PrimitiveType::None ? Nrbf::TypeRef{Nrbf::BinaryType::String, Nrbf::PrimitiveType::None, {}, 0}
                                                                 : Nrbf::TypeRef{Nrbf::BinaryType::Primitive, m.type, {}, 0}});
  out.ClassWithMembersAndTypes(1, className, 2, defs);
  // Text ids start at 10 to stay clear of the ids 1 and 2 used above; each id in a graph must be
  // unique.
  std::int32_t id = 10;
  // Values carry no names of their own, so they must follow in the order in which defs declared
  // the members.
  for (const auto& m : members) {
    if (m.type == Nrbf::PrimitiveType::None) out.ObjectString(id++, m.text);
    else out.Primitive(m.type, m.bits);
  }
  out.MessageEnd();
  return out.Take();
}
const std::string kVersionClass = "Mirq.Tov.LegacyAssetBundles.BinaryVersion";

// A manifest whose list claims `length` entries, all null, in a few bytes.
Bytes NullRunManifest(std::uint32_t length) {
  Nrbf::RecordWriter out;
  out.SerializationHeader(1);
  out.BinaryLibrary(2, "Legacy");
  const std::string arrayName = "Mirq.Tov.LegacyAssetBundles.BinaryBundleManifest[]";
  const Nrbf::MemberDef members[] = {{"m_manifestCollection", {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, arrayName, 2}}};
  out.ClassWithMembersAndTypes(1, "Mirq.Tov.LegacyAssetBundles.BinaryBundleSingleManifest", 2, members);
  // Refers forward to the array record with id 3, which is written next.
  out.MemberReference(3);
  out.BinaryArray(3, length, {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, "Mirq.Tov.LegacyAssetBundles.BinaryBundleManifest", 2});
  out.Nulls(length);
  out.MessageEnd();
  return out.Take();
}

// Uses the largest CRC and length, so a narrowing or signed step in either form would show up as a
// changed value.
TEST(LegacyVersion, BothFormsRoundTripAndCopyAnyVersion) {
  const BinaryVersion binary(kHash.ToString(), 0xffffffffu, INT64_MAX);
  const auto read = BinaryVersion::Read(binary.Write());
  EXPECT_EQ(read.hash(), kHash);
  EXPECT_EQ(read.crc(), 0xffffffffu);
  EXPECT_EQ(read.length(), INT64_MAX);

  const JsonVersion json(read);  // a copy of any version
  const auto text = json.ToJson();
  // The temporary vector lives until the end of this statement, which is long enough because the
  // parsed version keeps its own hash text.
  const auto parsed = JsonVersion::Parse(std::vector<std::uint8_t>(text.begin(), text.end()));
  EXPECT_EQ(parsed.hash(), kHash);
  EXPECT_EQ(parsed.crc(), 0xffffffffu);
  EXPECT_EQ(parsed.length(), INT64_MAX);
  EXPECT_EQ(BinaryVersion(parsed).m_hash, kHash.ToString());
}

TEST(LegacyVersion, BinaryMembersMatchByNameInAnyOrder) {
  // No member stands where the writer puts it, and m_extra is unknown to the class: reading must
  // go by name and skip the extra one. Taken by position, the first value would be 77 where the
  // hash belongs.
  const auto bytes = VersionGraph(kVersionClass, {{"m_length", Nrbf::PrimitiveType::Int64, 77, {}},
                                                  {"m_extra", Nrbf::PrimitiveType::Int32, 5, {}},
                                                  {"m_crc", Nrbf::PrimitiveType::UInt32, 9, {}},
                                                  {"m_hash", Nrbf::PrimitiveType::None, 0, kHash.ToString()}});
  const auto version = BinaryVersion::Read(bytes);
  EXPECT_EQ(version.length(), 77);
  EXPECT_EQ(version.crc(), 9u);
  EXPECT_EQ(version.hash(), kHash);
}

// One refusal case. The bytes are made by a function and not stored, so the large buffers exist
// only while their own test runs.
struct HostileCase {
  const char* name;
  std::function<Bytes()> bytes;
  std::function<void(const Bytes&)> read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileCase; without it a failing case would be printed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class LegacyHostileInput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(LegacyHostileInput, IsRefusedWithInvalidData) {
  // Built outside EXPECT_THROW on purpose: an exception from the writer fails the test and cannot
  // pass for a refusal by the reader. The unsafe entries therefore rely on the writers accepting
  // them.
  const auto bytes = GetParam().bytes();
  EXPECT_THROW(GetParam().read(bytes), System::InvalidDataException);
}

// These adapters give the four readers one signature; the result is discarded because only the
// exception matters.
const auto kReadBinaryManifest = [](const Bytes& b) { (void)BinaryBundleSingleManifest::Read(b); };
const auto kReadJsonManifest = [](const Bytes& b) { (void)JsonBundleSingleManifest::Parse(b); };
const auto kReadBinaryVersion = [](const Bytes& b) { (void)BinaryVersion::Read(b); };
const auto kReadJsonVersion = [](const Bytes& b) { (void)JsonVersion::Parse(b); };
Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// Names become part of the test names, so they must be unique and use only letters and digits. The
// size cases sit one byte past 32 MiB (33554433) for a manifest and past 64 KiB (65537) for a
// version. The null run claims 1048576 entries, and a single null entry is refused as well.
// VersionCrcOfAnotherType shows that a known member with the wrong type is an error, unlike an
// unknown member. JsonVersionHugeLength uses 2^64 - 1, which does not fit the signed 64-bit
// length.
INSTANTIATE_TEST_SUITE_P(
    Forms, LegacyHostileInput,
    ::testing::Values(
        HostileCase{"BinaryClimbingName", [] { return BinaryOf({Entry("a", "../a")}); }, kReadBinaryManifest},
        HostileCase{"BinaryAbsoluteIdentifier", [] { return BinaryOf({Entry("/etc/a", "a")}); }, kReadBinaryManifest},
        HostileCase{"BinaryBackslashName", [] { return BinaryOf({Entry("a", "x\\..\\y")}); }, kReadBinaryManifest},
        HostileCase{"BinaryDriveName", [] { return BinaryOf({Entry("a", "C:/a")}); }, kReadBinaryManifest},
        HostileCase{"BinarySchemeName", [] { return BinaryOf({Entry("a", "http://x/a")}); }, kReadBinaryManifest},
        HostileCase{"BinaryUnsafeDependency", [] { return BinaryOf({Entry("a", "a", {"b", ".."})}); }, kReadBinaryManifest},
        HostileCase{"BinaryBadHash", [] { return BinaryOf({Entry("a", "a", {}, "xyz")}); }, kReadBinaryManifest},
        HostileCase{"BinaryNegativeLength", [] { auto e = Entry("a", "a"); e.m_length = -1; return BinaryOf({e}); }, kReadBinaryManifest},
        HostileCase{"BinaryTruncated", [] { auto b = BinaryOf({Entry("a", "a")}); b.resize(b.size() / 2); return b; }, kReadBinaryManifest},
        HostileCase{"BinaryEmpty", [] { return Bytes{}; }, kReadBinaryManifest},
        HostileCase{"BinaryOtherRoot", [] { return VersionGraph(kVersionClass, {}); }, kReadBinaryManifest},
        HostileCase{"BinaryUnknownClass", [] { return VersionGraph("System.Object", {}); }, kReadBinaryManifest},
        HostileCase{"BinaryNullRunOfAMillionEntries", [] { return NullRunManifest(1u << 20); }, kReadBinaryManifest},
        HostileCase{"BinaryNullEntry", [] { return NullRunManifest(1); }, kReadBinaryManifest},
        HostileCase{"BinaryTooLarge", [] { return Bytes((std::size_t{32} << 20) + 1, 0); }, kReadBinaryManifest},
        HostileCase{"JsonClimbingIdentifier", [] { return JsonOf({Entry("../a", "a")}); }, kReadJsonManifest},
        HostileCase{"JsonBadHash", [] { return JsonOf({Entry("a", "a", {}, "12")}); }, kReadJsonManifest},
        HostileCase{"JsonNegativeCrc", [] { return Text(R"({"m_manifestCollection": [{"m_identifier": "a", "m_crc": -1}]})"); }, kReadJsonManifest},
        HostileCase{"JsonNotAnObject", [] { return Text("[]"); }, kReadJsonManifest},
        HostileCase{"JsonBroken", [] { return Text("{"); }, kReadJsonManifest},
        HostileCase{"VersionCrcOfAnotherType", [] { return VersionGraph(kVersionClass, {{"m_hash", Nrbf::PrimitiveType::None, 0, kHash.ToString()}, {"m_crc", Nrbf::PrimitiveType::Int32, 1, {}}}); }, kReadBinaryVersion},
        HostileCase{"VersionWithoutHash", [] { return VersionGraph(kVersionClass, {{"m_crc", Nrbf::PrimitiveType::UInt32, 1, {}}}); }, kReadBinaryVersion},
        HostileCase{"VersionNegativeLength", [] { return BinaryVersion(kHash.ToString(), 0, -5).Write(); }, kReadBinaryVersion},
        HostileCase{"VersionOtherClass", [] { return VersionGraph("Mirq.Tov.LegacyAssetBundles.Other", {}); }, kReadBinaryVersion},
        HostileCase{"VersionTooLarge", [] { return Bytes((std::size_t{64} << 10) + 1, 0); }, kReadBinaryVersion},
        HostileCase{"JsonVersionBadHash", [] { return Text(R"({"m_hash": "../../x", "m_crc": 1})"); }, kReadJsonVersion},
        HostileCase{"JsonVersionHugeLength", [] { return Text(R"({"m_hash": ")" + kHash.ToString() + R"(", "m_length": 18446744073709551615})"); }, kReadJsonVersion}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(LegacyManifest, BothFormsRoundTripTheSameEntries) {
  const std::vector<BinaryBundleManifest> entries{Entry("ui/home", "ui/home", {"shared"}), Entry("shared", "shared")};
  const auto binary = BinaryBundleSingleManifest::Read(BinaryOf(entries));
  const auto json = JsonBundleSingleManifest::Parse(JsonOf(entries));
  // The casts are needed because a braced list in a range-for must have a single element type. The
  // listed pointers refer to entries of binary and json, which outlive the loop.
  for (const BundleSingleManifest* manifest : {static_cast<const BundleSingleManifest*>(&binary),
                                               static_cast<const BundleSingleManifest*>(&json)}) {
    const auto list = manifest->manifestCollection();
    // ASSERT and not EXPECT, because the lines below index the list and must not run when it is
    // shorter.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->identifier(), "ui/home");
    EXPECT_EQ(list[0]->name(), "ui/home");
    EXPECT_EQ(list[0]->hash(), kHash);
    EXPECT_EQ(list[0]->crc(), 0xfeedbeefu);
    EXPECT_EQ(list[0]->length(), 1234);
    EXPECT_EQ(list[0]->dependencies(), std::vector<std::string>{"shared"});
    EXPECT_TRUE(list[1]->dependencies().empty());
  }
  // An empty manifest reads as no entries in both forms.
  EXPECT_TRUE(BinaryBundleSingleManifest::Read(BinaryOf({})).manifestCollection().empty());
  // Here even the m_manifestCollection member is absent, so a missing list counts as empty and not
  // as an error.
  EXPECT_TRUE(JsonBundleSingleManifest::Parse(Text("{}")).manifestCollection().empty());
}

}  // namespace
