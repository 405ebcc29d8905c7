// Master files whose row streams are laid out by hand in the shapes a .NET writer produces,
// and hostile ones, loaded through a table.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "crypto/Gzip.h"
#include "system/nrbf/TestStreams.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/base/StringConstVirtualizer.h"

namespace Tarsk {
namespace {

using namespace NrbfTest;

// Constants are keyed by the virtualized id, so lookups below cannot use the plain letters of the
// stream.
std::string StreamId(std::string_view name) { return StringConstVirtualizerSingle().Virtualize(name); }

class MstStreamsTest : public ::Testing::EngineTest {
 protected:
  bool LoadStream(const Bytes& stream) {
    // Compression comes before encryption, and the load has to undo them in the reverse order.
    MstTesting::WriteFile(ConstMstTable::AssetPath, GameMstKey::Encrypt(Cryptograph::Gzip::Compress(stream.data)));
    return MstTesting::LoadTable<ConstMstTable>();
  }
  // The class record of the first row: _id (String), _value (declared Object), the label (UInt32).
  static Bytes& FirstRowHead(Bytes& b, std::int32_t id) {
    // The row class has no _unknown member. Its value must still be read past, or every later
    // record would start at the wrong byte. The closing 2 is the id of the library record.
    return b.ClassHead(id, "Tarsk.ConstMst", {"_id", "_value", "_masterReleaseLabelId", "_unknown"})
        .U8(tString).U8(tObject).U8(tPrimitive).U8(tPrimitive).U8(pUInt32).U8(pInt32).I32(2);
  }
};

TEST_F(MstStreamsTest, DotNetShapedStreamLoads) {
  Bytes b;
  // The array names objects 3, 4 and 5 before any of them is defined, so references can be
  // resolved only after the records are read.
  b.Header().Library(2).ClassArray(1, 3, "Tarsk.ConstMst").Ref(3).Ref(4).Ref(5);
  FirstRowHead(b, 3).String(6, "A").String(7, "1").I32(1).I32(77);        // forward references above
  // Reuses the member layout of object 3, so only the values follow.
  b.ClassWithId(4, 3).String(8, "B").Ref(7).I32(2).I32(0);                 // "1" again, by reference
  b.ClassWithId(5, 3).String(9, "C").Null().I32(3).I32(0);                 // a null text typed Object
  b.End();
  const bool loaded = LoadStream(b);
  // Reports the logged reasons before the ASSERT below ends the test.
  for (const auto& entry : logs) ADD_FAILURE() << entry.message;
  ASSERT_TRUE(loaded);
  ASSERT_EQ(ConstMstTable::Count(), 3);
  EXPECT_EQ(ConstMstTable::GetString(StreamId("A")), "1");
  EXPECT_EQ(ConstMstTable::GetString(StreamId("B")), "1");
  EXPECT_EQ(ConstMstTable::Get(StreamId("B"))->MasterReleaseLabelId(), 2u);
  // A null text counts as absent, so the caller's default is returned.
  EXPECT_EQ(ConstMstTable::GetString(StreamId("C"), "default"), "default");
}

TEST_F(MstStreamsTest, HostileStreamsEndInOneExceptionEntry) {
  struct Case {
    const char* name;
    Bytes stream;
  };
  std::vector<Case> cases;
  {
    Bytes b;
    b.Header().Library(2).ClassArray(1, 1, "System.Diagnostics.Process").Null().End();
    cases.push_back({"foreign type name", b});
  }
  {
    Bytes b;
    b.Header().Library(2).ClassArray(1, 1, "Tarsk.ConstMst").Ref(99).End();
    cases.push_back({"dangling reference", b});
  }
  {
    Bytes b;
    // The claimed length has no elements behind it and must be refused, not allocated.
    b.Header().Library(2).ClassArray(1, 0x7FFFFFFF, "Tarsk.ConstMst").End();
    cases.push_back({"huge length", b});
  }
  {
    Bytes b;
    b.Header().Library(2).StringArray(1, 1).String(2, "x").End();
    cases.push_back({"wrong root type", b});
  }
  {
    Bytes b;
    // Stops after the member types of the first row: no values and no end record.
    b.Header().Library(2).ClassArray(1, 1, "Tarsk.ConstMst");
    FirstRowHead(b, 3);
    cases.push_back({"truncated", b});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the counts below cover one load only.
    logs.clear();
    EXPECT_FALSE(LoadStream(c.stream));
    EXPECT_EQ(CountLogs(Engine::LogType::Exception), 1u);
    EXPECT_EQ(logs.size(), 1u);
    // A failed load leaves no partial rows behind.
    EXPECT_EQ(ConstMstTable::Count(), 0);
  }
}

}  // namespace
}  // namespace Tarsk
