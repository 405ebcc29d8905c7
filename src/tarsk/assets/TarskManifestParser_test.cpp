/*
 * Tests reading and writing of bundle, sound and movie manifests in binary and JSON form. Small
 * record factories feed round trips. Hand-made streams, put together with a record writer, then
 * gzip, then the cipher, cover layouts and class names that WriteManifest does not produce. Other
 * tests damage or shrink good input and expect ManifestFormatError, or compare two readers or two
 * checks that must give the same answer. The manifest key is shared by the whole process, so a
 * file must be read under the key it was written with.
 */
#include "tarsk/assets/TarskManifestParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "crypto/Gzip.h"
#include "crypto/KeySettings.h"
#include "parvelin/base/SafePath.h"
#include "system/nrbf/RecordWriter.h"
#include "tarsk/assets/ManifestCrypter.h"

namespace {

using namespace Tarsk::Downloads;
namespace Nrbf = System::Serialization::Nrbf;

// Gives a record that passes each bundle check, so a test can spoil one field and know what caused
// the refusal. Some tests read m_dependencies.at(0), so the list must keep at least one entry.
TarskBundleManifest Bundle(std::string id) {
  TarskBundleManifest r;
  r.m_identifier = id;
  r.m_name = "ui/" + id;
  r.m_hash = "0123456789abcdef0123456789abcdef";
  // Above the largest signed 32-bit value (2147483647), so a reader that went through a signed
  // type would show up as a changed number.
  r.m_crc = 0xDEADBEEFu;
  // 2^40 + 7 does not fit in 32 bits; cut to its low half it would read back as 7.
  r.m_length = (std::int64_t{1} << 40) + 7;
  r.m_dependencies = {"common"};
  r.m_labels = {"home", "title"};
  r.m_assets = {"Assets/UI/" + id + ".png", "Assets/UI/" + id + ".json"};
  return r;
}

// Nearly every field has a value of its own, so two swapped members break the round trip. The
// short hash texts are on purpose: a sound's hashes need only be safe names, not 32 hexadecimal
// digits. The part sizes (1200 + 2) do not add up to m_acbSize (1234), and the round trip expects
// that to be accepted.
TarskSoundManifest Sound() {
  TarskSoundManifest r;
  r.m_identifier = "bgm_001";
  r.m_name = "bgm/bgm_001";
  r.m_hash = "a1";
  r.m_acbHash = "00112233445566778899aabbccddeeff";
  r.m_acbSize = 1234;
  r.m_acbPrimaryPartHash = "p1";
  r.m_acbPrimaryPartSize = 1200;
  r.m_acbSecondaryPartHash = "s1";
  r.m_acbSecondaryPartSize = 2;
  r.m_awbHash = "w";
  r.m_awbSize = 99999;
  r.m_labels = {"live"};
  r.m_enableSplit = true;
  return r;
}

// Leaves the hash texts, sizes and labels at their defaults. Its round trip expects a sound with
// empty hash texts to be accepted.
TarskSoundManifest SoundNamed(std::string name) {
  TarskSoundManifest r;
  r.m_identifier = name;
  r.m_name = name;
  return r;
}

TarskMovieManifest Movie() {
  TarskMovieManifest r;
  r.m_identifier = "mv_01";
  r.m_name = "movie/mv_01";
  r.m_hash = "h";
  r.m_usmHash = "u";
  r.m_usmSize = 5000;
  r.m_usmPrimaryPartSize = 4990;
  r.m_usmSecondaryPartSize = 5;
  r.m_enableSplit = true;
  r.m_labels = {"story", "x"};
  return r;
}

// Compares whole records, so a field added to a record is covered once its equality takes it in
// and a factory sets it. The form is named in the failure message because both run in one loop.
template <class R>
void ExpectRoundTrip(const TarskSingleManifest<R>& manifest) {
  for (auto form : {ManifestForm::Binary, ManifestForm::Json}) {
    const auto file = WriteManifest(form, manifest);
    EXPECT_EQ(ParseManifest<R>(form, file).m_manifestCollection, manifest.m_manifestCollection)
        << (form == ManifestForm::Binary ? "binary" : "json");
  }
}

TEST(TarskManifest, EveryKindRoundTripsInBothForms) {
  // The third record is filled by position: identifier, name, hash, crc, length, then the three
  // text lists. Changing the order of the fields in the struct would break or silently change this
  // line. It also covers zero numbers and empty lists beside full ones.
  ExpectRoundTrip(TarskBundleSingleManifest{{Bundle("a"), Bundle("b"), TarskBundleManifest{"c", "c", "ffffffffffffffffffffffffffffffff", 0, 0, {}, {}, {}}}});
  ExpectRoundTrip(TarskSoundSingleManifest{{Sound(), SoundNamed("se")}});
  ExpectRoundTrip(TarskMovieSingleManifest{{Movie()}});
  ExpectRoundTrip(TarskBundleSingleManifest{});
}

TEST(TarskManifest, BundleHashParsesFromItsText) {
  EXPECT_EQ(Bundle("a").hash().ToString(), "0123456789abcdef0123456789abcdef");
}

TEST(TarskManifest, JsonFormUsesTheStoredMemberNames) {
  const auto file = WriteManifest(ManifestForm::Json, TarskMovieSingleManifest{{Movie()}});
  const std::string text(file.begin(), file.end());
  // The searched pieces have no space after the colon or comma, so they pin the writer's compact
  // output as well as the member names. The names must match those the reader looks up.
  for (const char* key : {"\"m_manifestCollection\"", "\"m_usmPrimaryPartSize\":4990", "\"m_enableSplit\":true",
                          "\"m_labels\":[\"story\",\"x\"]"})
    EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST(TarskManifest, JsonLeavesAbsentFieldsAtDefaults) {
  // The key "extra" belongs to no field and must be ignored, while the missing members must keep
  // their defaults instead of failing the read.
  const std::string text = R"({"m_manifestCollection":[{"m_identifier":"se","m_name":"se/a","extra":1}]})";
  const auto m = ParseManifest<TarskSoundManifest>(ManifestForm::Json, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  ASSERT_EQ(m.m_manifestCollection.size(), 1u);
  EXPECT_EQ(m.m_manifestCollection[0].m_name, "se/a");
  EXPECT_EQ(m.m_manifestCollection[0].m_awbSize, 0);
  EXPECT_FALSE(m.m_manifestCollection[0].m_enableSplit);
}

TEST(TarskManifest, CrypterRoundTripsAnyBytesAndPadsEmptyToOneBlock) {
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    std::vector<std::uint8_t> plain(n);
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
    const auto cipher = ManifestCrypter::Serialize(plain);
    // Padding is always added, so a length that is already whole blocks grows by one more: 0 gives
    // 16, 15 gives 16, 16 gives 32 and 17 gives 32. The sizes chosen sit on both sides of that
    // step.
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16);
    EXPECT_EQ(ManifestCrypter::Deserialize(cipher), plain);
  }
}

TEST(TarskManifest, KeyIsASetting) {
  const auto file = WriteManifest(ManifestForm::Binary, TarskBundleSingleManifest{{Bundle("a")}});
  // 32 bytes is the AES-256 key length and 16 the CBC start block. The setting is not put back, so
  // later tests in the same process run under this key; they work because each writes its files
  // itself instead of holding stored ones.
  Encrypt::KeySettings::SetFileKey(Encrypt::FileKind::Manifest,
                                   {std::string(32, 'k'), std::string(16, 'v')});
  // The file written under the earlier key must now fail with the parser's own error, whichever
  // stage notices first: the padding, the gzip stream or the object graph.
  EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, file), ManifestFormatError);
  const auto other = WriteManifest(ManifestForm::Binary, TarskBundleSingleManifest{{Bundle("a")}});
  EXPECT_EQ(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, other).m_manifestCollection.size(), 1u);
}

// ---- hand-made binary streams ----

constexpr std::int32_t kLib = 2;

// Builds a binary manifest by hand around rows the test writes itself. Object ids are shared out
// by range: 1 root, 2 library, 3 array, 10 onward the rows, 100 onward the texts taken from next.
// More than 90 rows would run into the text ids. The writer keeps its bytes, so one builder serves
// one Build call.
struct StreamBuilder {
  Nrbf::RecordWriter w;
  std::int32_t next = 100;

  // Root single manifest of `single` holding an array of `count` records written by `row`.
  template <class Row>
  std::vector<std::uint8_t> Build(std::string_view single, std::string_view recordClass, int count, Row row) {
    w.SerializationHeader(1);
    w.BinaryLibrary(kLib, "lib");
    const std::string arrayType = std::string(recordClass) + "[]";
    const Nrbf::MemberDef m{"m_manifestCollection", {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, arrayType, kLib}};
    w.ClassWithMembersAndTypes(1, single, kLib, std::span(&m, 1));
    // The root names the array by id before the array is written, and the array does the same with
    // its rows. Each row callback must therefore define an object with exactly the id it is given,
    // or a reference is left open.
    w.MemberReference(3);
    w.BinaryArray(3, static_cast<std::uint32_t>(count), {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, recordClass, kLib});
    for (int i = 0; i < count; ++i) w.MemberReference(10 + i);
    for (int i = 0; i < count; ++i) row(*this, 10 + i);
    w.MessageEnd();
    // Compress first, then encrypt: the reader undoes the layers in the opposite order.
    return ManifestCrypter::Serialize(Cryptograph::Gzip::Compress(w.Bytes()));
  }
};

const Nrbf::TypeRef kString{Nrbf::BinaryType::String, Nrbf::PrimitiveType::None, {}, 0};
Nrbf::TypeRef Prim(Nrbf::PrimitiveType t) { return {Nrbf::BinaryType::Primitive, t, {}, 0}; }

TEST(TarskManifest, BinaryMembersMatchByNameInAnyOrderAndUnknownOnesAreIgnored) {
  const auto file = StreamBuilder{}.Build("TarskBinaryBundleSingleManifest", "TarskBinaryBundleManifest", 1,
                                          [](StreamBuilder& b, std::int32_t id) {
    const Nrbf::MemberDef members[] = {{"m_length", Prim(Nrbf::PrimitiveType::Int64)},
                                       {"m_unknown", kString},
                                       {"m_crc", Prim(Nrbf::PrimitiveType::UInt32)},
                                       {"m_hash", kString},
                                       {"m_name", kString},
                                       {"m_identifier", kString}};
    // The values carry no names of their own, so the six calls below must follow the order of the
    // members array. The hash mixes upper and lower case digits, and both must be accepted.
    b.w.ClassWithMembersAndTypes(id, "TarskBinaryBundleManifest", kLib, members);
    b.w.Primitive(Nrbf::PrimitiveType::Int64, 42);
    b.w.ObjectString(b.next++, "ignored");
    b.w.Primitive(Nrbf::PrimitiveType::UInt32, 7);
    b.w.ObjectString(b.next++, "0123456789ABCDEF0123456789abcdef");
    b.w.ObjectString(b.next++, "ui/x");
    b.w.ObjectString(b.next++, "x");
  });
  const auto m = ParseManifest<TarskBundleManifest>(ManifestForm::Binary, file);
  ASSERT_EQ(m.m_manifestCollection.size(), 1u);
  const auto& r = m.m_manifestCollection[0];
  EXPECT_EQ(r.m_identifier, "x");
  EXPECT_EQ(r.m_name, "ui/x");
  EXPECT_EQ(r.m_crc, 7u);
  EXPECT_EQ(r.m_length, 42);
  EXPECT_TRUE(r.m_labels.empty());
}

// The writer's layout is read in one pass; a root with another member goes through the
// object graph. Both give the same records, and both refuse a record of the wrong type.
TEST(TarskManifest, OnePassAndGraphReadersAgree) {
  // Writes the same two rows under either root. The extra root member changes nothing in the
  // records and is there to push the file onto the object graph reader. The type of m_crc is a
  // parameter so that both readers can also be given a wrong one.
  auto build = [](bool extraRootMember, Nrbf::PrimitiveType crcType) {
    Nrbf::RecordWriter w;
    w.SerializationHeader(1);
    w.BinaryLibrary(kLib, "lib");
    const Nrbf::MemberDef collection{"m_manifestCollection",
                                     {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, "TarskBinaryBundleManifest[]", kLib}};
    const Nrbf::MemberDef rootMembers[] = {{"m_extra", kString}, collection};
    if (extraRootMember) {
      w.ClassWithMembersAndTypes(1, "TarskBinaryBundleSingleManifest", kLib, rootMembers);
      w.ObjectString(90, "ignored");
    } else {
      w.ClassWithMembersAndTypes(1, "TarskBinaryBundleSingleManifest", kLib, std::span(&collection, 1));
    }
    w.MemberReference(3);
    w.BinaryArray(3, 2, {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, "TarskBinaryBundleManifest", kLib});
    w.MemberReference(10);
    w.MemberReference(11);
    const Nrbf::MemberDef members[] = {{"m_identifier", kString},
                                       {"m_name", kString},
                                       {"m_hash", kString},
                                       {"m_crc", Prim(crcType)},
                                       {"m_assets", {Nrbf::BinaryType::StringArray, Nrbf::PrimitiveType::None, {}, 0}}};
    w.ClassWithMembersAndTypes(10, "TarskBinaryBundleManifest", kLib, members);
    w.ObjectString(20, "a");
    w.ObjectString(21, "ui/a");
    w.ObjectString(22, "0123456789abcdef0123456789abcdef");
    w.Primitive(crcType, 5);
    // Refers forward to the text array with id 30, which follows the rows; a reader must fill
    // m_assets after it has met the array.
    w.MemberReference(30);
    // The second row repeats no member list: it borrows the layout of object 10, so its values
    // must come in the same order as the first row's.
    w.ClassWithId(11, 10);
    w.ObjectString(23, "b");
    w.MemberReference(21);  // a text met before
    w.MemberReference(22);
    w.Primitive(crcType, 6);
    // A null in place of the text array must read as an empty list, as the check of b.m_assets
    // below expects.
    w.ObjectNull();
    w.ArraySingleString(30, 2);
    w.ObjectString(31, "Assets/a.png");
    w.MemberReference(21);
    w.MessageEnd();
    return ManifestCrypter::Serialize(Cryptograph::Gzip::Compress(w.Bytes()));
  };
  const auto onePass = ParseManifest<TarskBundleManifest>(ManifestForm::Binary, build(false, Nrbf::PrimitiveType::UInt32));
  const auto graph = ParseManifest<TarskBundleManifest>(ManifestForm::Binary, build(true, Nrbf::PrimitiveType::UInt32));
  ASSERT_EQ(onePass.m_manifestCollection.size(), 2u);
  EXPECT_EQ(onePass.m_manifestCollection, graph.m_manifestCollection);
  const auto& b = onePass.m_manifestCollection[1];
  EXPECT_EQ(b.m_identifier, "b");
  EXPECT_EQ(b.m_name, "ui/a");
  EXPECT_EQ(b.m_crc, 6u);
  EXPECT_TRUE(b.m_assets.empty());
  EXPECT_EQ(onePass.m_manifestCollection[0].m_assets, (std::vector<std::string>{"Assets/a.png", "ui/a"}));
  // The values 5 and 6 have the same four bytes as Int32 and as UInt32, so the declared type alone
  // must cause the refusal, on either road.
  for (bool extra : {false, true})
    EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, build(extra, Nrbf::PrimitiveType::Int32)),
                 ManifestFormatError);
}

TEST(TarskManifest, BinaryCrcOfSignedTypeFailsTheRead) {
  const auto file = StreamBuilder{}.Build("TarskBinaryBundleSingleManifest", "TarskBinaryBundleManifest", 1,
                                          [](StreamBuilder& b, std::int32_t id) {
    const Nrbf::MemberDef members[] = {{"m_crc", Prim(Nrbf::PrimitiveType::Int32)}};
    b.w.ClassWithMembersAndTypes(id, "TarskBinaryBundleManifest", kLib, members);
    b.w.Primitive(Nrbf::PrimitiveType::Int32, 7);
  });
  EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, file), ManifestFormatError);
}

TEST(TarskManifest, BinaryRootOfAnotherKindOrForeignClassIsRefused) {
  const auto movieAsSound = WriteManifest(ManifestForm::Binary, TarskMovieSingleManifest{{Movie()}});
  EXPECT_THROW(ParseManifest<TarskSoundManifest>(ManifestForm::Binary, movieAsSound), ManifestFormatError);
  // The array has no elements, so no object of the foreign class is ever described; its name as
  // the element type must be enough to refuse the file.
  const auto foreign = StreamBuilder{}.Build("TarskBinarySoundSingleManifest", "System.Diagnostics.Process", 0,
                                             [](StreamBuilder&, std::int32_t) {});
  EXPECT_THROW(ParseManifest<TarskSoundManifest>(ManifestForm::Binary, foreign), ManifestFormatError);
}

// ---- hostile and unsafe input ----

struct UnsafeCase {
  const char* label;
  void (*edit)(TarskBundleManifest&);
};

// Each entry spoils one field of a good bundle. The "hash not hex" text is exactly 32 characters
// long (3 + 16 + 13), so a check of length alone would let it through; "abc" covers the length.
const UnsafeCase kUnsafe[] = {
    {"parent segment in name", [](TarskBundleManifest& r) { r.m_name = "ui/../../etc/passwd"; }},
    {"absolute name", [](TarskBundleManifest& r) { r.m_name = "/etc/passwd"; }},
    {"backslash", [](TarskBundleManifest& r) { r.m_name = "ui\\x"; }},
    {"drive prefix", [](TarskBundleManifest& r) { r.m_name = "C:x"; }},
    {"scheme prefix", [](TarskBundleManifest& r) { r.m_identifier = "file://x"; }},
    {"empty identifier", [](TarskBundleManifest& r) { r.m_identifier.clear(); }},
    {"hash not hex", [](TarskBundleManifest& r) { r.m_hash = "../0123456789abcdef0123456789abc"; }},
    {"hash too short", [](TarskBundleManifest& r) { r.m_hash = "abc"; }},
    {"negative length", [](TarskBundleManifest& r) { r.m_length = -1; }},
    {"unsafe dependency", [](TarskBundleManifest& r) { r.m_dependencies = {".."}; }},
};

TEST(TarskManifest, UnsafeNamesAndHashesAreRefusedInBothForms) {
  for (const auto& c : kUnsafe) {
    auto record = Bundle("a");
    c.edit(record);
    EXPECT_THROW(WriteManifest(ManifestForm::Json, TarskBundleSingleManifest{{record}}), ManifestFormatError) << c.label;
    // Hand-written JSON bypasses the writer's check; the reader must refuse it too.
    std::string text = R"({"m_manifestCollection":[{"m_identifier":")" + record.m_identifier + R"(","m_name":")" +
                       record.m_name + R"(","m_hash":")" + record.m_hash + R"(","m_length":)" +
                       std::to_string(record.m_length) + R"(,"m_dependencies":[")" + record.m_dependencies.at(0) +
                       "\"]}]}";
    // Doubles each backslash so the JSON stays well formed: ui\x becomes ui\\x and parses back to
    // the bad name. Without this the parser would fail on the escape and the path check would go
    // untested. Stepping by 2 skips the pair just made; a step of 1 would find the second
    // backslash again and never end.
    for (std::size_t p = 0; (p = text.find('\\', p)) != std::string::npos; p += 2) text.insert(p, "\\");
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Json, bytes), ManifestFormatError) << c.label;
  }
  TarskSoundManifest sound = Sound();
  sound.m_acbSecondaryPartHash = "../x";
  EXPECT_THROW(WriteManifest(ManifestForm::Binary, TarskSoundSingleManifest{{sound}}), ManifestFormatError);
  TarskMovieManifest movie = Movie();
  movie.m_identifier = "a/../../b";
  EXPECT_THROW(WriteManifest(ManifestForm::Binary, TarskMovieSingleManifest{{movie}}), ManifestFormatError);
}

// The reader's hash check agrees with the hash parse on every shape of text.
TEST(TarskManifest, BundleHashIsAcceptedExactlyWhenItParsesToAValidHash) {
  // The literal with the NUL is split in two because "\012" would be read as one octal escape. The
  // explicit length of 32 keeps the characters behind the NUL, so this text has the right size and
  // one wrong character.
  const std::string texts[] = {"0123456789abcdef0123456789abcdef", "0123456789ABCDEF0123456789ABCDEF",
                               "00000000000000000000000000000001", "00000000000000000000000000000000",
                               "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                               "0123456789abcdefg123456789abcdef", std::string("0123456789abcdef\0" "123456789abcdef", 32),
                               "0123456789abcdef 123456789abcdef", ""};
  for (const auto& text : texts) {
    auto record = Bundle("a");
    record.m_hash = text;
    const bool valid = Parvelin::Bundles::Hash128::Parse(text).isValid();
    std::string json = R"({"m_manifestCollection":[{"m_identifier":"a","m_name":"a","m_hash":")" + text + "\"}]}";
    // A raw control character is not allowed inside a JSON string; written as an escape, the NUL
    // reaches the hash check instead of failing in the JSON parser.
    if (text.find('\0') != std::string::npos) json.replace(json.find('\0'), 1, "\\u0000");
    const std::vector<std::uint8_t> bytes(json.begin(), json.end());
    if (valid) {
      EXPECT_EQ(ParseManifest<TarskBundleManifest>(ManifestForm::Json, bytes).m_manifestCollection.at(0).m_hash, text);
    } else {
      EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Json, bytes), ManifestFormatError) << text;
    }
  }
}

struct HostileCase {
  const char* label;
  ManifestForm form;
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> BytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// One otherwise valid bundle record with `member` added last (a repeated key wins).
std::vector<std::uint8_t> JsonRecord(std::string_view member) {
  return BytesOf(R"({"m_manifestCollection":[{"m_identifier":"a","m_name":"a","m_hash":"0123456789abcdef0123456789abcdef",)" +
               std::string(member) + "}]}");
}

TEST(TarskManifest, DamagedFilesFailWithAClearError) {
  auto good = WriteManifest(ManifestForm::Binary, TarskBundleSingleManifest{{Bundle("a"), Bundle("b")}});
  auto truncated = good;
  // Takes off one whole cipher block, so the length is still a multiple of 16 and the fault has to
  // be found after the size check.
  truncated.resize(truncated.size() - 16);
  auto flipped = good;
  // In CBC a changed cipher bit garbles its own 16-byte block when decrypted and flips the same
  // bit in the next one, so the damage reaches the gzip data.
  flipped[flipped.size() / 2] ^= 0x40;
  const HostileCase cases[] = {
      {"empty binary", ManifestForm::Binary, {}},
      {"partial block", ManifestForm::Binary, {1, 2, 3}},
      {"truncated", ManifestForm::Binary, truncated},
      {"flipped byte", ManifestForm::Binary, flipped},
      {"cipher of non-gzip", ManifestForm::Binary, ManifestCrypter::Serialize(BytesOf("not gzip at all"))},
      {"gzip of non-stream", ManifestForm::Binary, ManifestCrypter::Serialize(Cryptograph::Gzip::Compress(BytesOf("xyz")))},
      {"json not json", ManifestForm::Json, BytesOf("{")},
      {"json array root", ManifestForm::Json, BytesOf("[]")},
      {"json collection not array", ManifestForm::Json, BytesOf(R"({"m_manifestCollection":{}})")},
      {"json record not object", ManifestForm::Json, BytesOf(R"({"m_manifestCollection":[1]})")},
      {"json crc negative", ManifestForm::Json, JsonRecord(R"("m_crc":-1)")},
      {"json crc too large", ManifestForm::Json, JsonRecord(R"("m_crc":4294967296)")},
      {"json labels not texts", ManifestForm::Json, JsonRecord(R"("m_labels":[1])")},
      {"json name number", ManifestForm::Json, JsonRecord(R"("m_name":5)")},
  };
  // The largest 32-bit value must pass, while 4294967296 in the table, one more, must not. It also
  // shows that JsonRecord's base record is good, so the table's cases fail through the member they
  // add.
  ASSERT_EQ(ParseManifest<TarskBundleManifest>(ManifestForm::Json, JsonRecord(R"("m_crc":4294967295)")).m_manifestCollection.at(0).m_crc,
            4294967295u);
  for (const auto& c : cases)
    EXPECT_THROW(ParseManifest<TarskBundleManifest>(c.form, c.bytes), ManifestFormatError) << c.label;
}

TEST(TarskManifest, LimitsBoundFileSizeAndRecordCount) {
  const auto file = WriteManifest(ManifestForm::Binary, TarskBundleSingleManifest{{Bundle("a"), Bundle("b")}});
  ManifestLimits small;
  small.MaxRecords = 1;
  EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, file, small), ManifestFormatError);
  // Each limit is tried alone: resetting to the defaults keeps the previous one from causing the
  // next refusal.
  small = {};
  small.MaxFileBytes = file.size() - 1;
  EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, file, small), ManifestFormatError);
  small = {};
  small.MaxInflatedBytes = 10;
  EXPECT_THROW(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, file, small), ManifestFormatError);
}

}  // namespace

namespace {

// The one-pass check of names and paths answers as Parvelin::SafePath does.
TEST(TarskManifestChecks, SafePathAndNameAgreeWithSafePath) {
  std::vector<std::string> cases = {"",        ".",        "..",      "...",    "a",       "a/b",    "a//b",
                                    "/a",      "a/",       "./a",     "a/.",    "a/..",    "../a",   "a/./b",
                                    "a/../b",  ".a/..b",   "a..",     "..a/b.", "c:",      "C:/x",   "http://x",
                                    "a\\b",    "a\tb",     "a\x7f",   "a b",    "\xe3\x81\x82/\xff", "a/b/c/d.png",
                                    std::string("a\0b", 3), std::string(300, 'x') + "/y"};
  // Every text of up to four of the bytes that matter.
  const std::string alphabet = std::string("a./:\\\x01\x7f", 7);
  // Grows the texts one character per round: 7, 49, 343 and 2401 of them, 2800 in all. Each round
  // extends only the texts of the round before.
  std::vector<std::string> level = {""};
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> next;
    for (const auto& prefix : level)
      for (char c : alphabet) next.push_back(prefix + c);
    // The copy into cases must come before next is moved into level, since the move empties it.
    cases.insert(cases.end(), next.begin(), next.end());
    level = std::move(next);
  }
  for (const auto& text : cases) {
    EXPECT_EQ(IsSafeManifestPath(text), Parvelin::SafePath::IsSafeRelativePath(text)) << '"' << text << '"';
    EXPECT_EQ(IsSafeManifestName(text), Parvelin::SafePath::IsSafeName(text)) << '"' << text << '"';
  }
}

// The reader of the writer's exact layout accepts and refuses what the general readers do:
// a byte after the message end (which they ignore) sends a file down the general road.
template <class R>
void ExpectWriterLayoutAgreesOnEveryDamagedByte(const TarskSingleManifest<R>& manifest) {
  // Works on the inner stream with cipher and gzip taken off. A byte changed in the file itself
  // would mostly be caught by those layers and never reach the readers compared here.
  const auto plain = Cryptograph::Gzip::Decompress(ManifestCrypter::Deserialize(WriteManifest(ManifestForm::Binary, manifest)));
  // Turns a refusal into an empty result so that two outcomes can be compared. Only
  // ManifestFormatError is caught; any other exception escapes and fails the test, which also
  // holds the readers to that one error type.
  auto parse = [](std::vector<std::uint8_t> stream) {
    try {
      return std::optional(ParseConvertedManifest<R>(ManifestForm::Binary, Cryptograph::Gzip::Compress(stream)));
    } catch (const ManifestFormatError&) {
      return std::optional<TarskSingleManifest<R>>();
    }
  };
  auto general = plain;
  general.push_back(0);
  const auto intact = parse(plain);
  ASSERT_TRUE(intact.has_value());
  EXPECT_EQ(intact->m_manifestCollection, manifest.m_manifestCollection);
  EXPECT_EQ(parse(general)->m_manifestCollection, manifest.m_manifestCollection);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // 0x01 moves a byte to its neighbour, such as id 4 to 5, while 0xff turns all its bits, which
    // makes lengths and ids wild. Each byte costs four parses of the whole stream, so the time
    // grows with the square of the size; keep the manifests small.
    for (std::uint8_t flip : {0x01, 0xff}) {
      auto damaged = plain;
      damaged[i] ^= flip;
      auto damagedGeneral = damaged;
      damagedGeneral.push_back(0);
      const auto fast = parse(damaged);
      const auto slow = parse(damagedGeneral);
      ASSERT_EQ(fast.has_value(), slow.has_value()) << "byte " << i << " ^ " << int(flip);
      // Not all damage is refused: a changed letter in a label still gives a valid file. Then both
      // roads must return the same changed record.
      if (fast) {
        EXPECT_EQ(fast->m_manifestCollection, slow->m_manifestCollection) << "byte " << i << " ^ " << int(flip);
      }
    }
  }
  // Every shorter prefix, the empty one included, lacks at least the message end and must be
  // refused.
  for (std::size_t size = 0; size < plain.size(); ++size)
    EXPECT_FALSE(parse({plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(size)})) << size;
}

// The head every bundle manifest stream starts with, as .NET writes it: the root (id 1), its
// library (id 2), the record array (id 3) referring to the rows (ids 4 on).
void BundleHead(Nrbf::RecordWriter& w, std::uint32_t count) {
  constexpr std::string_view kAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  w.SerializationHeader(1);
  w.BinaryLibrary(kLib, kAssembly);
  const Nrbf::MemberDef m{"m_manifestCollection",
                          {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, "TarskBinaryBundleManifest[]", kLib}};
  w.ClassWithMembersAndTypes(1, "TarskBinaryBundleSingleManifest", kLib, std::span(&m, 1));
  w.MemberReference(3);
  w.BinaryArray(3, count, {Nrbf::BinaryType::Class, Nrbf::PrimitiveType::None, "TarskBinaryBundleManifest", kLib});
  // The rows take ids 4 to 3 + count, so the caller's next free id is 4 + count: 6 for two rows.
  for (std::uint32_t i = 0; i < count; ++i) w.MemberReference(4 + static_cast<std::int32_t>(i));
}

// Row 4 carries the member list and later rows refer back to it, so it has to be written first.
// The caller then writes the eight values in the order listed here.
void BundleRowHead(Nrbf::RecordWriter& w, std::int32_t id) {
  const Nrbf::TypeRef texts{Nrbf::BinaryType::StringArray, Nrbf::PrimitiveType::None, {}, 0};
  const Nrbf::MemberDef members[] = {{"m_identifier", kString},   {"m_name", kString},
                                     {"m_hash", kString},         {"m_crc", Prim(Nrbf::PrimitiveType::UInt32)},
                                     {"m_length", Prim(Nrbf::PrimitiveType::Int64)}, {"m_dependencies", texts},
                                     {"m_labels", texts},         {"m_assets", texts}};
  if (id == 4) w.ClassWithMembersAndTypes(4, "TarskBinaryBundleManifest", kLib, members);
  else w.ClassWithId(id, 4);
}

std::vector<std::uint8_t> PlainBinary(const TarskBundleSingleManifest& manifest) {
  return Cryptograph::Gzip::Decompress(ManifestCrypter::Deserialize(WriteManifest(ManifestForm::Binary, manifest)));
}

// .NET's writer puts an object-valued member (an array of texts) as a reference and queues
// the object; the queue is written after the rows, so the arrays follow the last row.
TEST(TarskManifest, BinaryWriterPutsTextArraysAfterTheRowsAsDotNetDoes) {
  auto b = Bundle("b");
  // An empty list is expected as an array of length 0 (id 15 below), not as a null.
  b.m_dependencies.clear();
  const TarskBundleSingleManifest manifest{{Bundle("a"), b}};
  const std::uint64_t crc = 0xDEADBEEFu, length = (std::uint64_t{1} << 40) + 7;
  const std::string hash = "0123456789abcdef0123456789abcdef";
  // The ids fix the order in which the writer hands them out: texts 6 to 8 and arrays 9 to 11 for
  // the first row, 12 to 17 for the second, then the arrays' own texts from 18. Equal texts are
  // written again under a new id, as "home" is with 19 and 23. The comparison is byte for byte, so
  // any change of numbering or sharing fails it.
  Nrbf::RecordWriter w;
  BundleHead(w, 2);
  BundleRowHead(w, 4);
  w.ObjectString(6, "a");
  w.ObjectString(7, "ui/a");
  w.ObjectString(8, hash);
  w.Primitive(Nrbf::PrimitiveType::UInt32, crc);
  w.Primitive(Nrbf::PrimitiveType::Int64, length);
  w.MemberReference(9);   // m_dependencies
  w.MemberReference(10);  // m_labels
  w.MemberReference(11);  // m_assets
  BundleRowHead(w, 5);
  w.ObjectString(12, "b");
  w.ObjectString(13, "ui/b");
  w.ObjectString(14, hash);
  w.Primitive(Nrbf::PrimitiveType::UInt32, crc);
  w.Primitive(Nrbf::PrimitiveType::Int64, length);
  w.MemberReference(15);
  w.MemberReference(16);
  w.MemberReference(17);
  w.ArraySingleString(9, 1);
  w.ObjectString(18, "common");
  w.ArraySingleString(10, 2);
  w.ObjectString(19, "home");
  w.ObjectString(20, "title");
  w.ArraySingleString(11, 2);
  w.ObjectString(21, "Assets/UI/a.png");
  w.ObjectString(22, "Assets/UI/a.json");
  w.ArraySingleString(15, 0);
  w.ArraySingleString(16, 2);
  w.ObjectString(23, "home");
  w.ObjectString(24, "title");
  w.ArraySingleString(17, 2);
  w.ObjectString(25, "Assets/UI/b.png");
  w.ObjectString(26, "Assets/UI/b.json");
  w.MessageEnd();
  EXPECT_EQ(PlainBinary(manifest), w.Bytes());
  EXPECT_EQ(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, WriteManifest(ManifestForm::Binary, manifest))
                .m_manifestCollection,
            manifest.m_manifestCollection);
}

// Files written before the arrays moved behind the rows hold each array inline, where its
// member is; they read to the same records.
TEST(TarskManifest, ArraysInlineOrAfterTheRowsReadAlike) {
  const TarskBundleSingleManifest manifest{{Bundle("a"), Bundle("b")}};
  Nrbf::RecordWriter w;
  BundleHead(w, 2);
  // Ids here follow the order of writing. For the first row the texts take 6 to 8, the
  // dependencies array 9 and its text 10, the labels array 11 and its texts 12 and 13.
  std::int32_t next = 6;
  for (std::int32_t row = 0; row < 2; ++row) {
    const auto& r = manifest.m_manifestCollection[static_cast<std::size_t>(row)];
    BundleRowHead(w, 4 + row);
    for (const auto* text : {&r.m_identifier, &r.m_name, &r.m_hash}) w.ObjectString(next++, *text);
    w.Primitive(Nrbf::PrimitiveType::UInt32, r.m_crc);
    w.Primitive(Nrbf::PrimitiveType::Int64, static_cast<std::uint64_t>(r.m_length));
    for (const auto* items : {&r.m_dependencies, &r.m_labels, &r.m_assets}) {
      w.ArraySingleString(next++, static_cast<std::uint32_t>(items->size()));
      for (const auto& item : *items) w.ObjectString(next++, item);
    }
  }
  w.MessageEnd();
  const auto inlineFile = ManifestCrypter::Serialize(Cryptograph::Gzip::Compress(w.Bytes()));
  // Makes sure the hand-made stream really has another layout; if the two were equal, the
  // comparison of the records below would prove nothing.
  EXPECT_NE(PlainBinary(manifest), w.Bytes());
  const auto inlineRead = ParseManifest<TarskBundleManifest>(ManifestForm::Binary, inlineFile).m_manifestCollection;
  EXPECT_EQ(inlineRead, manifest.m_manifestCollection);
  EXPECT_EQ(ParseManifest<TarskBundleManifest>(ManifestForm::Binary, WriteManifest(ManifestForm::Binary, manifest))
                .m_manifestCollection,
            inlineRead);
}

TEST(TarskManifest, WriterLayoutReaderAgreesWithTheGeneralReadersOnEveryDamagedByte) {
  auto second = Bundle("b");
  second.m_assets.clear();
  // Lengths are stored seven bits to a byte, so 200 becomes 0xC8 0x01, while a length up to 127
  // takes one byte. The cleared m_assets adds an empty array to the bytes being damaged.
  second.m_labels = {std::string(200, 'l')};  // a text length of two bytes
  ExpectWriterLayoutAgreesOnEveryDamagedByte(TarskBundleSingleManifest{{Bundle("a"), second}});
  ExpectWriterLayoutAgreesOnEveryDamagedByte(TarskSoundSingleManifest{{Sound()}});
  ExpectWriterLayoutAgreesOnEveryDamagedByte(TarskMovieSingleManifest{{Movie()}});
  ExpectWriterLayoutAgreesOnEveryDamagedByte(TarskBundleSingleManifest{});
}

}  // namespace
