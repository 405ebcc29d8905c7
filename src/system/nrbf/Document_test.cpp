/*
 * Builds streams in memory, by hand with Bytes or through RecordWriter, reads them with
 * ReadDocument and walks the resulting Document from its root. Broken graphs must end in a
 * SerializationException whose text contains a given fragment. The allow-list test records which
 * type names the reader asks about, and in what order.
 */
#include "system/nrbf/Document.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"
#include "system/nrbf/RecordWriter.h"
#include "system/nrbf/TestStreams.h"

namespace {

namespace Nrbf = System::Serialization::Nrbf;
using namespace NrbfTest;

TEST(NrbfDocumentTest, ReadsTheRecordsOfTheFormat) {
  Bytes b;
  // Elements 0, 1 and 3 refer forward to objects whose records come later in the stream; element 2
  // carries its Int16 inline.
  b.Header(1).ObjectArray(1, 4).Ref(2).Ref(3).U8(kMemberPrimitiveTyped).U8(pInt16).U8(0xFE).U8(0xFF).Ref(4);
  // A system class with types, holding a Char, a Decimal and a DateTime.
  b.ClassHead(2, "System.Globalization.Sample", {"c", "m", "t"}, kSystemClassWithMembersAndTypes)
      .U8(tPrimitive).U8(tPrimitive).U8(tPrimitive).U8(pChar).U8(pDecimal).U8(pDateTime);
  // Values follow in member order: the Char as three UTF-8 bytes that decode to the unit 0x20AC,
  // the Decimal as text, the DateTime as eight bytes.
  b.U8(0xE2).U8(0x82).U8(0xAC).Str("12.50").I64(638000000000000000LL);
  // A class without member types: every value is a record. A library stands before its first use.
  b.Library(5, "Other.Library").ClassHead(3, "Other.Untyped", {"a", "b"}, kClassWithMembers).I32(5);
  // Member b's value is an inline class record, with a library record standing before it; the
  // reader makes it object 7 and leaves a reference in b.
  b.U8(kMemberPrimitiveTyped).U8(pBoolean).U8(1).Library(6, "Late.Library").ClassHead(7, "Late.Struct", {"v"}).U8(tPrimitive).U8(pByte).I32(6).U8(9);
  b.U8(kArraySinglePrimitive).I32(4).I32(2).U8(pChar).U8('h').U8(0xC3).U8(0xA9);
  b.End();

  const auto doc = Nrbf::ReadDocument(b.data);
  const auto& root = doc.Root();
  ASSERT_EQ(root.Kind, Nrbf::ObjectKind::Array);
  const auto elements = doc.ValuesOf(root);
  // Stops the test on a wrong count, since the lines below index elements 0 to 3.
  ASSERT_EQ(elements.size(), 4u);
  EXPECT_EQ(elements[2].Type(), Nrbf::PrimitiveType::Int16);
  // The bytes FE FF are little-endian 0xFFFE, sign-extended to -2.
  EXPECT_EQ(elements[2].AsInt64(), -2);

  const auto& sample = doc.Target(elements[0]);
  EXPECT_TRUE(doc.ClassOf(sample).IsSystem);
  EXPECT_EQ(doc.Member(sample, "c")->AsUInt64(), 0x20ACu);
  // A Decimal value holds an index into DecimalTexts, not the number itself.
  EXPECT_EQ(doc.DecimalTexts.at(doc.Member(sample, "m")->AsUInt64()), "12.50");
  EXPECT_EQ(doc.Member(sample, "t")->AsInt64(), 638000000000000000LL);
  EXPECT_EQ(doc.Member(sample, "missing"), nullptr);

  const auto& untyped = doc.Target(elements[1]);
  EXPECT_FALSE(doc.ClassOf(untyped).HasTypes);
  EXPECT_TRUE(doc.Member(untyped, "a")->AsBoolean());
  const auto& nested = doc.Target(*doc.Member(untyped, "b"));
  EXPECT_EQ(doc.ClassOf(nested).Name, "Late.Struct");
  EXPECT_EQ(doc.Member(nested, "v")->AsUInt64(), 9u);
  EXPECT_EQ(doc.Libraries.size(), 2u);

  const auto& chars = doc.PrimitiveArrayOf(doc.Target(elements[3]));
  EXPECT_EQ(chars.Element, Nrbf::PrimitiveType::Char);
  ASSERT_EQ(chars.Raw.size(), 4u);
  // Three stream bytes became two UTF-16 units, four bytes in Raw; the second unit, 0x00E9, starts
  // at index 2 with its low byte.
  EXPECT_EQ(chars.Raw[2], 0xE9);
}

TEST(NrbfDocumentTest, WriterRecordsReadBack) {
  Nrbf::RecordWriter w;
  w.SerializationHeader(1);
  w.ArraySingleObject(1, 600);
  w.MemberPrimitiveTyped(Nrbf::PrimitiveType::Char, 0x3042);
  w.MemberPrimitiveTyped(Nrbf::PrimitiveType::Double, std::bit_cast<std::uint64_t>(-0.25));
  // The runs add up to 598 nulls, which with the two primitives fill the 600 elements exactly; the
  // last run is too long for a one-byte count.
  w.Nulls(1);
  w.Nulls(200);
  w.Nulls(397);
  w.MessageEnd();
  const auto doc = Nrbf::ReadDocument(w.Bytes());
  const auto elements = doc.ValuesOf(doc.Root());
  ASSERT_EQ(elements.size(), 600u);
  EXPECT_EQ(elements[0].AsUInt64(), 0x3042u);
  EXPECT_EQ(elements[1].AsDouble(), -0.25);
  EXPECT_TRUE(elements[2].IsNull());
  EXPECT_TRUE(elements[599].IsNull());
}

TEST(NrbfDocumentTest, RejectsBrokenGraphs) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  Bytes deepRecords;
  deepRecords.Header(1).Library(2);
  // Each record stands inline as the only member of the one before, 40 deep against a limit of 32.
  // The ids 1, -1, -2 down to -39 stay distinct, so no duplicate id ends the read first.
  for (int i = 0; i < 40; ++i) deepRecords.ClassHead(i == 0 ? 1 : -i, "Deep", {"next"}).U8(tObject).I32(2);
  deepRecords.Null().End();
  Bytes deepReferences;
  deepReferences.Header(1);
  // Here the arrays stand side by side and only their references form a chain, 1 to 2 and on to
  // the empty array 41, so the reference depth is tested apart from record nesting.
  for (int i = 1; i <= 40; ++i) deepReferences.ObjectArray(i, 1).Ref(i + 1);
  deepReferences.ObjectArray(41, 0).End();
  const Case cases[] = {
      {"self-containing array", Bytes().Header(1).ObjectArray(1, 1).Ref(1).End(), "cycle"},
      {"cycle of two arrays", Bytes().Header(1).ObjectArray(1, 1).Ref(2).ObjectArray(2, 1).Ref(1).End(), "cycle"},
      {"nested records", deepRecords, "records nest deeper than 32"},
      {"chain of references", deepReferences, "references nest deeper than 32"},
      {"id 0", Bytes().Header(0).String(0, "x").End(), "id 0"},
      {"missing root", Bytes().Header(9).String(1, "x").End(), "root id 9"},
      {"dangling reference", Bytes().Header(1).ObjectArray(1, 1).Ref(-3).End(), "reference to id -3"},
      {"duplicate library", Bytes().Header(1).Library(2).Library(2).End(), "library id 2 appears twice"},
      {"invalid primitive type", Bytes().Header(1).ObjectArray(1, 1).U8(kMemberPrimitiveTyped).U8(4).End(), "invalid primitive type 4"},
      {"invalid binary type", Bytes().Header(1).ClassHead(1, "C", {"a"}).U8(9).End(), "invalid binary type 9"},
      {"message end inside an array", Bytes().Header(1).ObjectArray(1, 1).End(), "unexpected MessageEnd"},
  };
  for (const auto& c : cases) {
    try {
      // Only SerializationException is caught below; another exception type would leave the loop
      // and fail the test before the remaining cases run.
      Nrbf::ReadDocument(c.bytes.data);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const System::SerializationException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // A shared (acyclic) object is fine.
  EXPECT_NO_THROW(Nrbf::ReadDocument(Bytes().Header(1).ObjectArray(1, 2).Ref(2).Ref(2).ObjectArray(2, 0).End().data));
}

TEST(NrbfDocumentTest, AskTheAllowListForEveryTypeName) {
  Bytes b;
  b.Header(1).Library(2).ClassArray(1, 1, "A.Row").Ref(3);
  // The type details follow the two type bytes in member order: x gives a class name and library
  // id, y a system class name alone.
  b.ClassHead(3, "A.Row", {"x", "y"}).U8(tClass).U8(tSystemClass).Str("A.Kind").I32(2).Str("System.Version").I32(2);
  b.Null().Null().End();
  std::vector<std::string> asked;
  Nrbf::ReadOptions options;
  options.AllowType = [&](std::string_view name) {
    asked.emplace_back(name);
    return true;
  };
  Nrbf::ReadDocument(b.data, options);
  // A.Row is asked about twice, as the array's element type and as the class record's name. The
  // member types are asked about although both values are null, so the declaration alone is
  // enough.
  EXPECT_EQ(asked, (std::vector<std::string>{"A.Row", "A.Row", "A.Kind", "System.Version"}));
}

}  // namespace
