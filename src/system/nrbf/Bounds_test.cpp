// One hostile stream per bound and limit check of the two readers: each case names the
// check it meets, so a reader without that check fails its case (a different error, no
// error, or a read past the buffer under the sanitizers).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/Exceptions.h"
#include "system/nrbf/Document.h"
#include "system/nrbf/Rows.h"
#include "system/nrbf/TestStreams.h"

namespace Tarsk {

struct BoundsMst {
  std::string _id;
  std::uint32_t _n = 0;
  std::vector<std::string> _tags;
  LUMEVA_NRBF_ROW(BoundsMst, "Tarsk.BoundsMst", _id, _n, _tags)
};

}  // namespace Tarsk

namespace {

namespace Nrbf = System::Serialization::Nrbf;
using namespace NrbfTest;

enum class Reader { Document, Rows };

struct BoundCase {
  const char* check;
  Reader reader;
  std::vector<std::uint8_t> bytes;
  const char* message;  // fragment of the one error
  std::size_t maxObjects = Nrbf::ReadLimits{}.MaxObjects;
};

// The root array of one BoundsMst row, referred to as id 3.
Bytes RowsPrefix(std::int32_t rows = 1) {
  Bytes b;
  b.Header(1).Library(2).ClassArray(1, rows, "Tarsk.BoundsMst");
  return b;
}

// The head of row 3 with members _id (text) and _n (UInt32); its values follow.
Bytes RowHead(Bytes b, std::int32_t id = 3) {
  b.ClassHead(id, "Tarsk.BoundsMst", {"_id", "_n"}).U8(tString).U8(tPrimitive).U8(pUInt32).I32(2);
  return b;
}

// An object array of one element whose value record the caller adds.
Bytes OneElement() { return Bytes().Header(1).ObjectArray(1, 1); }

std::vector<BoundCase> Cases() {
  std::vector<BoundCase> cases;
  auto doc = [&](const char* check, const Bytes& b, const char* message, std::size_t maxObjects = Nrbf::ReadLimits{}.MaxObjects) {
    cases.push_back({check, Reader::Document, b.data, message, maxObjects});
  };
  auto rows = [&](const char* check, const Bytes& b, const char* message, std::size_t maxObjects = Nrbf::ReadLimits{}.MaxObjects) {
    cases.push_back({check, Reader::Rows, b.data, message, maxObjects});
  };

  // Texts: a one-byte length beyond the bytes left.
  doc("short text length", Bytes().Header(1).U8(kObjectString).I32(1).U8(5).U8('a'), "5 bytes needed, 1 left");
  rows("short text length", RowHead(RowsPrefix().Ref(3)).U8(kObjectString).I32(5).U8(9).U8('a').U8('b'),
       "9 bytes needed, 2 left");

  // Char values: UTF-8 lead and continuation bytes.
  doc("Char lead byte", OneElement().U8(kMemberPrimitiveTyped).U8(pChar).U8(0xFF).End(), "invalid UTF-8 lead byte");
  doc("Char continuation byte", OneElement().U8(kMemberPrimitiveTyped).U8(pChar).U8(0xC3).U8(0x41).End(),
      "invalid UTF-8 continuation byte");

  // Null runs: never empty, never past their array, only inside arrays.
  doc("empty null run", OneElement().Nulls(0).End(), "null run of length 0");
  doc("null run past its array", Bytes().Header(1).ObjectArray(1, 2).Nulls256(3).End(), "a run of 3 nulls overruns array 1");
  doc("null run as a member",
      Bytes().Header(1).Library(2).ClassHead(1, "Other.Class", {"x"}, kClassWithMembers).I32(2).Nulls256(2).End(),
      "null run stands outside an array");

  // Ids: unique, and ClassWithId only names class metadata.
  doc("duplicate id", Bytes().Header(1).ObjectArray(1, 0).String(1, "x").End(), "object id 1 appears twice");
  doc("ClassWithId naming a text", OneElement().Ref(3).String(2, "s").ClassWithId(3, 2).End(),
      "refers to unknown metadata id 2");

  // Primitive arrays: fixed-size elements and Char elements against the bytes left (a Char
  // array would otherwise allocate two bytes per claimed element before reading one).
  doc("fixed-size array length", Bytes().Header(1).U8(kArraySinglePrimitive).I32(1).I32(0x10000000).U8(pInt32).I32(1).End(),
      "array length 268435456 exceeds the bytes left");
  doc("Char array length", Bytes().Header(1).U8(kArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).U8(pChar).U8('a').End(),
      "array length 2147483647 exceeds the bytes left");
  {
    Bytes b = RowsPrefix().Ref(3);
    b.ClassHead(3, "Tarsk.BoundsMst", {"_id", "_other"}).U8(tString).U8(tPrimitiveArray).U8(pChar).I32(2);
    b.String(4, "a").U8(kArraySinglePrimitive).I32(5).I32(1000).U8(pChar).U8('a').End();
    rows("Char array length", b, "array length 1000 exceeds the bytes left");
  }

  // Row ids: not 0, each row once in the root array.
  rows("row reference id 0", RowsPrefix().Ref(0).End(), "object id 0 is not valid");
  rows("object id 0", RowHead(RowsPrefix().Ref(3)).String(0, "a").I32(1).End(), "object id 0 is not valid");
  rows("inline row twice in the root array", RowHead(RowsPrefix(2).Ref(3)).String(5, "a").I32(1).End(),
       "row id 3 appears twice in the root array");

  // Direct primitive members against the bytes left.
  rows("truncated UInt32 member", RowHead(RowsPrefix().Ref(3)).String(5, "a").U8(1).U8(0), "4 bytes needed, 2 left");

  // Text arrays: element references not 0; their length (null runs make long arrays of few
  // bytes) spends the object budget before anything is stored.
  {
    Bytes b = RowsPrefix().Ref(3);
    b.ClassHead(3, "Tarsk.BoundsMst", {"_tags"}).U8(tStringArray).I32(2).Ref(4).StringArray(4, 1).Ref(0).End();
    rows("text element id 0", b, "object id 0 is not valid");
  }
  {
    Bytes b = RowsPrefix().Ref(3);
    b.ClassHead(3, "Tarsk.BoundsMst", {"_tags"}).U8(tStringArray).I32(2).Ref(4).StringArray(4, 1000).Nulls(1000).End();
    rows("text array against the object budget", b, "more than 100 objects", 100);
  }

  // Reference arrays spend the budget for their length (null runs cost a few bytes).
  doc("object array against the object budget", Bytes().Header(1).ObjectArray(1, 1000).Nulls(1000).End(),
      "more than 100 objects", 100);

  // The root array spends the budget for its rows before they are made.
  {
    Bytes b = RowsPrefix(20);
    for (int i = 0; i < 20; ++i) b.Ref(100 + i);
    rows("root array against the object budget", b.End(), "more than 10 objects", 10);
  }
  return cases;
}

TEST(NrbfBoundsTest, EveryCheckEndsItsStreamWithItsOwnError) {
  for (const BoundCase& c : Cases()) {
    const std::string label = std::string(c.reader == Reader::Document ? "document: " : "rows: ") + c.check;
    Nrbf::ReadLimits limits;
    limits.MaxObjects = c.maxObjects;
    try {
      if (c.reader == Reader::Document) {
        Nrbf::ReadOptions options;
        options.Limits = limits;
        (void)Nrbf::ReadDocument(c.bytes, options);
      } else {
        (void)Nrbf::ReadRows<Tarsk::BoundsMst>(c.bytes, limits);
      }
      ADD_FAILURE() << label << ": no error";
    } catch (const System::SerializationException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << label << ": " << e.what();
    }
  }
}

}  // namespace
