/*
 * Exercises the typed row reader and writer, both with streams laid out by hand through Bytes and
 * with streams the writer itself makes. The sample row classes in Tarsk list their members by
 * macro, and ReadRows and WriteRows work through the RowInfo derived from that list. The three-row
 * fixture DotNetShapedRows feeds the reading, truncation, damage and limit tests, so a change to
 * it affects them all. Refused input is expected to surface as System::SerializationException.
 */
#include "system/nrbf/Rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "system/Exceptions.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/TestStreams.h"

namespace Tarsk {

// Namespace and spelling matter: the qualified name becomes the stored name Tarsk.TEST_KIND, which
// the fixtures write out as text.
enum class TEST_KIND : std::int32_t { NONE = 0, A = 1, B = 2 };
// 200 lies above the signed 8-bit maximum of 127, so handling it as signed would give -56 instead
// of Y.
enum class SMALL_KIND : std::uint8_t { X = 0, Y = 200 };

// The macro's order is the field order of RowInfo, and a test looks up _kind as Fields[3]. The
// default of 77 tells a member absent from the stream apart from one read as zero.
struct TestMst {
  std::string _id;
  std::optional<std::string> _text;
  std::uint32_t _count = 77;
  TEST_KIND _kind = TEST_KIND::NONE;
  std::vector<std::int32_t> _values;
  std::vector<std::string> _tags;
  LUMEVA_NRBF_ROW(TestMst, "Tarsk.TestMst", _id, _text, _count, _kind, _values, _tags)
};

// Stays an aggregate, so that rows can be written as {"a", 5}; the macro adds just a friend and
// static functions.
struct TinyMst {
  std::string _id;
  std::uint32_t _n = 0;
  LUMEVA_NRBF_ROW(TinyMst, "Tarsk.TinyMst", _id, _n)
};

struct EnumMst {
  TEST_KIND _k = TEST_KIND::NONE;
  std::vector<std::int32_t> _v;
  std::optional<std::string> _t;
  LUMEVA_NRBF_ROW(EnumMst, "Tarsk.EnumMst", _k, _v, _t)
};

// Members private, as row classes keep them.
class AllTypesMst {
 public:
  // The seeded constructor suppresses the implicit default one, which the reader needs:
  // RowInfo::Append calls emplace_back() without arguments.
  AllTypesMst() = default;
  AllTypesMst(std::int64_t seed, bool flag) : _b(flag), _i8(static_cast<std::int8_t>(seed)), _u64(static_cast<std::uint64_t>(seed) * 3) {
    _i64 = seed * -1000000007LL;
    _f = static_cast<float>(seed) / 4;
    _d = static_cast<double>(seed) / 3;
    _name = "row " + std::to_string(seed);
    // Gives the three states of a nullable text: seed 1 is null, seed 2 an empty text, seed 4
    // "note". Null and empty must stay distinct through the round trip.
    _note = seed % 2 ? std::optional<std::string>() : std::optional<std::string>(seed % 4 ? "" : "note");
    _small = seed % 3 ? SMALL_KIND::Y : SMALL_KIND::X;
    _flags = {flag, !flag, true};
    _bytes = {0, 255, static_cast<std::uint8_t>(seed)};
    _reals = {0.5, -seed * 1.5};
    // Copies _name, so it must follow that assignment.
    _words = {"shared", _name, ""};
  }
  // Compares every member, so one added to the class but left out of the macro list fails the
  // round trip once it differs from its default.
  bool operator==(const AllTypesMst&) const = default;

  bool _b = false;  // public so the test can set extremes
  std::int8_t _i8 = 0;
  std::uint8_t _u8 = std::numeric_limits<std::uint8_t>::max();
  std::int16_t _i16 = std::numeric_limits<std::int16_t>::min();
  std::uint16_t _u16 = std::numeric_limits<std::uint16_t>::max();
  std::int32_t _i32 = std::numeric_limits<std::int32_t>::min();

 private:
  std::uint32_t _u32 = std::numeric_limits<std::uint32_t>::max();
  std::int64_t _i64 = 0;
  std::uint64_t _u64 = 0;
  float _f = 0;
  double _d = 0;
  std::string _name;
  std::optional<std::string> _note;
  SMALL_KIND _small = SMALL_KIND::X;
  std::vector<bool> _flags;
  std::vector<std::uint8_t> _bytes;
  std::vector<double> _reals;
  std::vector<std::string> _words;
  // Expands inside the class, where pointers to private members may be formed, and befriends
  // RowAccess so that the row templates can reach the list.
  LUMEVA_NRBF_ROW(AllTypesMst, "Tarsk.AllTypesMst", _b, _i8, _u8, _i16, _u16, _i32, _u32, _i64, _u64, _f, _d, _name,
                  _note, _small, _flags, _bytes, _reals, _words)
};

}  // namespace Tarsk

namespace {

namespace Nrbf = System::Serialization::Nrbf;
using namespace NrbfTest;
using Tarsk::TEST_KIND;
using Tarsk::TestMst;

// An array of three rows in the shapes a .NET BinaryFormatter writes: rows and arrays after
// the array that refers to them, the first row's null text typed Object, later rows by
// ClassWithId, repeated texts as references, enumerations as nested records, null runs.
std::vector<std::uint8_t> DotNetShapedRows() {
  Bytes b;
  b.Header(1).Library(2).ClassArray(1, 3, "Tarsk.TestMst").Ref(3).Ref(4).Ref(5);
  // The type codes come first, then the extra data of the types that need it, in member order:
  // UInt32 for _count, name and library id for _kind, Int32 for the elements of _values. The
  // closing 2 is the library id of the row class.
  b.ClassHead(3, "Tarsk.TestMst", {"_id", "_text", "_count", "_kind", "_values", "_tags"})
      .U8(tString).U8(tObject).U8(tPrimitive).U8(tClass).U8(tPrimitiveArray).U8(tStringArray)
      .U8(pUInt32).Str("Tarsk.TEST_KIND").I32(2).U8(pInt32)
      .I32(2);
  b.String(6, "alpha").Null().I32(10).Enum(-7, "Tarsk.TEST_KIND", 1).Ref(8).Ref(9);
  // Row 4 takes its metadata from row 3 and enumeration -11 from record -7, so just values follow.
  // _text was declared Object by row 3 yet holds a text here, which the reader has to accept.
  b.ClassWithId(4, 3).Ref(6).String(10, "text").I32(20).ClassWithId(-11, -7).I32(2).Null().Ref(12);
  b.ClassWithId(5, 3).String(13, "gamma").Ref(10).I32(30).ClassWithId(-14, -7).I32(0).Ref(8).Null();
  b.Int32Array(8, {1, -2, 3});
  // The null run counts as two elements: 1 + 2 + 1 + 1 makes the declared 5.
  b.StringArray(9, 5).String(15, "x").Nulls256(2).Ref(6).Null();
  // 299 nulls exceed the 255 that a one-byte count can hold, hence the four-byte form.
  b.StringArray(12, 300).String(16, "y").Nulls(299);
  b.End();
  return b.data;
}

TEST(NrbfRowsTest, ReadsTheShapesOfADotNetWriter) {
  const auto rows = Nrbf::ReadRows<TestMst>(DotNetShapedRows());
  ASSERT_EQ(rows.size(), 3u);

  EXPECT_EQ(rows[0]._id, "alpha");
  EXPECT_FALSE(rows[0]._text.has_value());
  EXPECT_EQ(rows[0]._count, 10u);
  EXPECT_EQ(rows[0]._kind, TEST_KIND::A);
  EXPECT_EQ(rows[0]._values, (std::vector<std::int32_t>{1, -2, 3}));
  EXPECT_EQ(rows[0]._tags, (std::vector<std::string>{"x", "", "", "alpha", ""}));

  EXPECT_EQ(rows[1]._id, "alpha");
  EXPECT_EQ(rows[1]._text, "text");
  EXPECT_EQ(rows[1]._count, 20u);
  EXPECT_EQ(rows[1]._kind, TEST_KIND::B);
  EXPECT_TRUE(rows[1]._values.empty());
  // Asserted rather than expected, since index 299 below would run past a shorter vector.
  ASSERT_EQ(rows[1]._tags.size(), 300u);
  EXPECT_EQ(rows[1]._tags[0], "y");
  EXPECT_EQ(rows[1]._tags[299], "");

  EXPECT_EQ(rows[2]._id, "gamma");
  EXPECT_EQ(rows[2]._text, "text");
  EXPECT_EQ(rows[2]._kind, TEST_KIND::NONE);
  EXPECT_EQ(rows[2]._values, rows[0]._values);
  EXPECT_TRUE(rows[2]._tags.empty());
}

TEST(NrbfRowsTest, BindsMembersByNameIgnoringUnknownAndKeepingDefaultsOfMissing) {
  Bytes b;
  b.Header(1).Library(2).ClassArray(1, 1, "Tarsk.TestMst").Ref(3);
  // Two declared members stand among four unknown ones, and in another order than in TestMst, so
  // binding by position would misplace them. Unknown values still have to be consumed: the eight
  // bytes of _extraNumber precede the reference for _tags.
  b.ClassHead(3, "Tarsk.TestMst", {"_extraNumber", "_tags", "_extraText", "_id", "_extraArray", "_extraTexts"})
      .U8(tPrimitive).U8(tStringArray).U8(tString).U8(tString).U8(tPrimitiveArray).U8(tStringArray)
      .U8(pInt64).U8(pDouble)
      .I32(2);
  b.I64(-5).Ref(4).String(5, "ignored").String(6, "kept").Ref(7).Null();
  b.StringArray(4, 1).String(8, "t");
  b.U8(kArraySinglePrimitive).I32(7).I32(1).U8(pDouble).F64(2.5);
  b.End();
  const auto rows = Nrbf::ReadRows<TestMst>(b.data);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]._id, "kept");
  EXPECT_EQ(rows[0]._tags, std::vector<std::string>{"t"});
  EXPECT_EQ(rows[0]._count, 77u) << "a missing member keeps its default";
  EXPECT_FALSE(rows[0]._text.has_value());
  EXPECT_EQ(rows[0]._kind, TEST_KIND::NONE);
}

TEST(NrbfRowsTest, ReadsRowsInsideTheRootArrayAndTextsReferredToBeforeTheyAppear) {
  Bytes b;
  b.Header(1).Library(2).ClassArray(1, 2, "Tarsk.TestMst");
  // The first row inline in the root array, its texts array before the texts it refers to.
  b.ClassHead(3, "Tarsk.TestMst", {"_id", "_tags"}).U8(tString).U8(tStringArray).I32(2);
  // Text 20 and array 4 are both still to come, so these references can be resolved only after the
  // row has been read.
  b.Ref(20).Ref(4);
  b.Ref(5);
  b.StringArray(4, 3).Ref(21).Null().Ref(20);
  b.ClassWithId(5, 3).String(21, "late").Ref(4);
  b.String(20, "first").End();
  const auto rows = Nrbf::ReadRows<TestMst>(b.data);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]._id, "first");
  EXPECT_EQ(rows[0]._tags, (std::vector<std::string>{"late", "", "first"}));
  EXPECT_EQ(rows[1]._id, "late");
  EXPECT_EQ(rows[1]._tags, rows[0]._tags);
}

TEST(NrbfRowsTest, WritesTheLayoutOfADotNetWriter) {
  {
    const std::vector<Tarsk::TinyMst> rows{{"a", 5}, {"a", 6}};
    Bytes expected;
    // Ids follow writing order: 1 for the array, 2 for the library, then 3 and 4 for the rows,
    // reserved before any row is written. The first text therefore gets 5.
    expected.Header(1).Library(2).ClassArray(1, 2, "Tarsk.TinyMst").Ref(3).Ref(4);
    expected.ClassHead(3, "Tarsk.TinyMst", {"_id", "_n"}).U8(tString).U8(tPrimitive).U8(pUInt32).I32(2);
    expected.String(5, "a").I32(5);
    expected.ClassWithId(4, 3).Ref(5).I32(6);
    expected.End();
    EXPECT_EQ(Nrbf::WriteRows(rows), expected.data);
  }
  {
    // A null text declares the member as Object, so the next row, with a text, repeats the metadata.
    const std::vector<Tarsk::EnumMst> rows{{TEST_KIND::A, {7}, std::nullopt}, {TEST_KIND::B, {}, "s"}};
    Bytes expected;
    expected.Header(1).Library(2).ClassArray(1, 2, "Tarsk.EnumMst").Ref(3).Ref(4);
    expected.ClassHead(3, "Tarsk.EnumMst", {"_k", "_v", "_t"})
        .U8(tClass).U8(tPrimitiveArray).U8(tObject).Str("Tarsk.TEST_KIND").I32(2).U8(pInt32).I32(2);
    // Enumerations take the next number negated: -5, then 6 for the array, -7, 8 and text 9. Array
    // 6 is referred to here but written after both rows.
    expected.Enum(-5, "Tarsk.TEST_KIND", 1).Ref(6).Null();
    expected.ClassHead(4, "Tarsk.EnumMst", {"_k", "_v", "_t"})
        .U8(tClass).U8(tPrimitiveArray).U8(tString).Str("Tarsk.TEST_KIND").I32(2).U8(pInt32).I32(2);
    // Row 4 repeats its own metadata, yet its enumeration still refers to that of record -5 in the
    // first row.
    expected.ClassWithId(-7, -5).I32(2).Ref(8).String(9, "s");
    // An empty vector is written as an array of length zero, not as null.
    expected.Int32Array(6, {7}).Int32Array(8, {});
    expected.End();
    EXPECT_EQ(Nrbf::WriteRows(rows), expected.data);
  }
}

TEST(NrbfRowsTest, RoundTripsEveryMemberType) {
  std::vector<Tarsk::AllTypesMst> rows;
  for (int i = 0; i < 40; ++i) rows.emplace_back(i, i % 2 == 0);
  rows.emplace_back();  // defaults: extremes of the integer types, empty texts and arrays
  rows.back()._b = true;
  rows.back()._i8 = std::numeric_limits<std::int8_t>::min();
  rows.back()._i32 = std::numeric_limits<std::int32_t>::max();

  const auto stream = Nrbf::WriteRows(rows);
  EXPECT_EQ(Nrbf::ReadRows<Tarsk::AllTypesMst>(stream), rows);

  // The untyped document shows how texts and metadata were stored, which equal rows cannot. Seed 0
  // has the text "note", so the first row declares _note as String; the 20 odd seeds and the
  // default row hold null, giving 20 + 1 = 21 further class records.
  const auto doc = Nrbf::ReadDocument(stream);
  std::size_t shared = 0;
  for (const auto& text : doc.Strings) shared += text == "shared";
  EXPECT_EQ(shared, 1u) << "a repeated text is written once and referred to";
  // As the platform does: rows matching the first row's metadata refer to it; the 21 rows whose
  // null note is declared Object instead of String repeat the metadata; one enumeration record.
  EXPECT_EQ(doc.Classes.size(), 1u + 21u + 1u);

  EXPECT_TRUE(Nrbf::ReadRows<Tarsk::AllTypesMst>(Nrbf::WriteRows(std::vector<Tarsk::AllTypesMst>{})).empty());
}

TEST(NrbfRowsTest, EnumerationsAreNamedByTheirQualifiedName) {
  const auto& info = Nrbf::RowInfoOf<TestMst>();
  EXPECT_EQ(info.ClassName, "Tarsk.TestMst");
  ASSERT_EQ(info.Fields.size(), 6u);
  EXPECT_EQ(info.Fields[3].Name, "_kind");
  EXPECT_EQ(info.Fields[3].EnumName, "Tarsk.TEST_KIND");
  EXPECT_EQ(info.Fields[3].Primitive, Nrbf::PrimitiveType::Int32);
}

struct HostileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* message;  // fragment of the error
};

// Bytes of one row of TinyMst after the root array, for small variations.
Bytes TinyPrefix(std::int32_t rows = 1) {
  Bytes b;
  b.Header(1).Library(2).ClassArray(1, rows, "Tarsk.TinyMst");
  return b;
}

// Takes the builder by value, so a chain on a temporary can be passed in. It stops before the
// values: an _id record and four bytes for _n are up to the caller.
Bytes TinyRow(Bytes b, std::int32_t id = 3) {
  b.ClassHead(id, "Tarsk.TinyMst", {"_id", "_n"}).U8(tString).U8(tPrimitive).U8(pUInt32).I32(2);
  return b;
}

std::vector<HostileCase> HostileCases() {
  std::vector<HostileCase> cases;
  auto add = [&](const char* name, const Bytes& b, const char* message) { cases.push_back({name, b.data, message}); };

  // The five length bytes decode to 0x7FFFFFFF: four groups of seven ones, then 7 on top. A reader
  // that allocated first would ask for 2 GiB.
  add("huge text length", TinyRow(TinyPrefix().Ref(3)).U8(kObjectString).I32(5).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07),
      "ends unexpectedly");
  // With 0x7F as fifth byte the length would need 35 bits, more than a 32-bit length has.
  add("overlong 7-bit length", TinyRow(TinyPrefix().Ref(3)).U8(kObjectString).I32(5).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F),
      "7-bit");
  add("huge member count", TinyPrefix().Ref(3).U8(kClassWithMembersAndTypes).I32(3).Str("Tarsk.TinyMst").I32(0x7FFFFFFF),
      "member count");
  add("negative member count", TinyPrefix().Ref(3).U8(kClassWithMembersAndTypes).I32(3).Str("Tarsk.TinyMst").I32(-1),
      "negative member count");
  {
    Bytes b = TinyPrefix().Ref(3);
    b.U8(kArraySinglePrimitive).I32(9).I32(0x10000000).U8(pInt32).I32(1);
    add("huge primitive array", b, "exceeds the bytes left");
  }
  // The five-byte null run does cover the count in full, yet the stream is refused because the
  // count is held against the bytes left.
  add("huge row count", TinyPrefix(0x7FFFFFFF).Nulls(0x7FFFFFFF).End(), "exceeds the bytes left");
  add("null rows", TinyPrefix(2).Nulls256(2).End(), "Row 0 of Tarsk.TinyMst[]: is null");
  {
    Bytes b = TinyPrefix().Ref(3);
    // _tags is not a member of TinyMst, so this also shows that values about to be ignored are
    // still checked. The run of 3 overshoots 2 elements.
    b.ClassHead(3, "Tarsk.TinyMst", {"_tags"}).U8(tStringArray).I32(2).Ref(4).StringArray(4, 2).Nulls256(3).End();
    add("null run beyond a text array", b, "overruns");
  }
  {
    Bytes b = TinyPrefix().Ref(3);
    b.ClassHead(3, "Tarsk.TinyMst", {"_tags"}).U8(tObjectArray).I32(2).ObjectArray(4, 0).End();
    add("array of objects in a member", b, "arrays of objects are not allowed");
  }
  add("null row", TinyPrefix(1).Null().End(), "Row 0 of Tarsk.TinyMst[]: is null");
  add("root is a text", Bytes().Header(1).String(1, "x").End(), "root is not an array of Tarsk.TinyMst");
  add("root is an object array", Bytes().Header(1).ObjectArray(1, 0).End(), "root is not an array of Tarsk.TinyMst");
  // The array is empty, so the refusal must come from the element class name, not from a row.
  add("root is an array of another row class", Bytes().Header(1).Library(2).ClassArray(1, 0, "Tarsk.OtherMst").End(),
      "'Tarsk.OtherMst' is not allowed");
  {
    Bytes b = TinyPrefix().Ref(3);
    // Ignoring an undeclared member does not extend to its type name. The stream stops after the
    // metadata, so the name must be refused before any value is read.
    b.ClassHead(3, "Tarsk.TinyMst", {"_id", "_gadget"}).U8(tString).U8(tSystemClass).Str("System.Diagnostics.Process").I32(2);
    add("foreign member type", b, "'System.Diagnostics.Process' is not allowed");
  }
  {
    Bytes b = TinyRow(TinyPrefix().Ref(3));
    b.ClassHead(5, "System.IO.FileInfo", {"x"}).U8(tPrimitive).U8(pInt32).I32(2);
    add("foreign nested class", b, "'System.IO.FileInfo' is not allowed");
  }
  {
    Bytes b = TinyPrefix().Ref(3);
    // The first 2 is the library id of the enumeration, the second that of the row. Other rows use
    // this enumeration, but the permitted names are those of TinyMst alone.
    b.ClassHead(3, "Tarsk.TinyMst", {"_id", "_n"}).U8(tString).U8(tClass).Str("Tarsk.TEST_KIND").I32(2).I32(2);
    add("enumeration the row does not declare", b, "'Tarsk.TEST_KIND' is not allowed");
  }
  add("dangling row reference", TinyPrefix().Ref(99).End(), "reference to id 99");
  add("dangling text reference", TinyRow(TinyPrefix().Ref(3)).Ref(42).I32(1).End(), "reference to id 42");
  add("duplicate id", TinyRow(TinyPrefix().Ref(3)).String(1, "x").I32(1).End(), "id 1 appears twice");
  add("unknown metadata", TinyPrefix().Ref(3).ClassWithId(3, 77).End(), "unknown metadata id 77");
  add("unknown library", Bytes().Header(1).ClassArray(1, 0, "Tarsk.TinyMst", 5).End(), "library id 5");
  add("cycle through the root", TinyPrefix().Ref(3).ClassHead(3, "Tarsk.TinyMst", {"_id"}).U8(tObject).I32(2).Ref(1).End(),
      "refers to the root array");
  add("row inside a row", TinyPrefix().Ref(3).ClassHead(3, "Tarsk.TinyMst", {"_id"}).U8(tObject).I32(2).ClassWithId(4, 3).Null().End(),
      "row stands inside another object");
  // Row 6 is well formed, but the root array announces one element, and that is row 3.
  add("row outside the root array", TinyRow(TinyPrefix().Ref(3)).String(5, "a").I32(1).ClassWithId(6, 3).Ref(5).I32(2).End(),
      "object 6 is not an element of the root array");
  add("row of the wrong type", TinyRow(TinyPrefix(2).Ref(3).Ref(4)).String(5, "a").I32(1).String(4, "not a row").End(),
      "Row 1 of Tarsk.TinyMst[]: is not a Tarsk.TinyMst");
  add("row twice in the root array", TinyPrefix(2).Ref(3).Ref(3).End(), "row id 3 appears twice");
  add("text member holding a number", TinyPrefix().Ref(3).ClassHead(3, "Tarsk.TinyMst", {"_id"}).U8(tPrimitive).U8(pInt32).I32(2).I32(5).End(),
      "member '_id': holds Int32, not a text");
  // The value 5 would fit UInt32; the stored type decides, not the value.
  add("number member of another width", TinyPrefix().Ref(3).ClassHead(3, "Tarsk.TinyMst", {"_n"}).U8(tPrimitive).U8(pInt64).I32(2).I64(5).End(),
      "member '_n': holds Int64, not UInt32");
  add("missing header", Bytes().Library(2).End(), "does not begin with a SerializedStreamHeader");
  add("unsupported version", Bytes().U8(kHeader).I32(1).I32(-1).I32(2).I32(0).End(), "version 2.0");
  add("unknown record type", TinyPrefix().U8(0x30), "unknown record type 48");
  add("no message end", TinyRow(TinyPrefix().Ref(3)).String(5, "a").I32(1), "ends unexpectedly");
  add("multi-dimensional array", Bytes().Header(1).U8(kBinaryArray).I32(1).U8(2).I32(2).I32(1).I32(1).U8(tString).End(),
      "single-dimension");
  add("null run as a member", TinyRow(TinyPrefix().Ref(3)).Nulls256(2).End(), "null run stands outside an array");
  // The stream ends after the names, so the duplicate has to be noticed before type codes are
  // read.
  add("duplicate member name", TinyPrefix().Ref(3).ClassHead(3, "Tarsk.TinyMst", {"_n", "_n"}).End(), "appears twice");
  return cases;
}

TEST(NrbfRowsTest, HostileStreamsEndInOneClearError) {
  for (const auto& c : HostileCases()) {
    try {
      // An exception of another type, such as std::bad_alloc for an oversized count, is not caught
      // below and fails the test too.
      Nrbf::ReadRows<Tarsk::TinyMst>(c.bytes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const System::SerializationException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // Nothing is left behind: a good stream still reads.
  EXPECT_EQ(Nrbf::ReadRows<TestMst>(DotNetShapedRows()).size(), 3u);
}

TEST(NrbfRowsTest, EnumerationValuesMustFitTheirType) {
  struct SmallMst {
    Tarsk::SMALL_KIND _small = Tarsk::SMALL_KIND::X;
    LUMEVA_NRBF_ROW(SmallMst, "Tarsk.SmallMst", _small)
  };
  // Stores value__ as Int32 although SMALL_KIND has 8 bits, so the value can exceed what the
  // member holds.
  auto stream = [](std::int32_t value) {
    Bytes b;
    b.Header(1).Library(2).ClassArray(1, 1, "Tarsk.SmallMst").Ref(3);
    b.ClassHead(3, "Tarsk.SmallMst", {"_small"}).U8(tClass).Str("Tarsk.SMALL_KIND").I32(2).I32(2);
    b.Enum(-4, "Tarsk.SMALL_KIND", value).End();
    return b.data;
  };
  EXPECT_EQ(Nrbf::ReadRows<SmallMst>(stream(200))[0]._small, Tarsk::SMALL_KIND::Y);
  // Cut to eight bits, 300 would become 44 and -1 would become 255, so the range must be checked
  // before the value is narrowed.
  EXPECT_THROW(Nrbf::ReadRows<SmallMst>(stream(300)), System::SerializationException);
  EXPECT_THROW(Nrbf::ReadRows<SmallMst>(stream(-1)), System::SerializationException);
}

TEST(NrbfRowsTest, EveryTruncationEndsInOneClearError) {
  const auto stream = DotNetShapedRows();
  // Stops one byte short of the full size; the longest cut lacks just the end record.
  for (std::size_t size = 0; size < stream.size(); ++size) {
    const std::vector<std::uint8_t> cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_THROW(Nrbf::ReadRows<TestMst>(cut), System::SerializationException) << size;
  }
}

TEST(NrbfRowsTest, DamagedBytesNeverCrash) {
  const auto stream = DotNetShapedRows();
  std::size_t failures = 0;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      auto damaged = stream;
      damaged[i] ^= flip;
      try {
        // May succeed, since a changed letter in a text still leaves a valid stream.
        Nrbf::ReadRows<TestMst>(damaged);
      } catch (const System::SerializationException&) {
        ++failures;
      }
    }
  }
  // There are three trials per byte, so more than a third of them must be refused.
  EXPECT_GT(failures, stream.size());
}

TEST(NrbfRowsTest, HonoursTheLimits) {
  const auto stream = DotNetShapedRows();
  Nrbf::ReadLimits few;
  // 15 objects in the stream carry an id, so a limit of 50 is passed only if more than these is
  // counted, such as the 300 elements of array 12.
  few.MaxObjects = 50;
  EXPECT_THROW(Nrbf::ReadRows<TestMst>(stream, few), System::SerializationException);
  Nrbf::ReadLimits shallow;
  // Rows hold enumeration records inside them, for which a depth of 1 is too little and 3 is
  // enough.
  shallow.MaxDepth = 1;
  EXPECT_THROW(Nrbf::ReadRows<TestMst>(stream, shallow), System::SerializationException);
  Nrbf::ReadLimits enough;
  enough.MaxObjects = 400;
  enough.MaxDepth = 3;
  EXPECT_EQ(Nrbf::ReadRows<TestMst>(stream, enough).size(), 3u);
}

}  // namespace
