#include "tarsk/masterdata/ConstMstTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/base/StringConstVirtualizer.h"

namespace Tarsk {
namespace {

std::string Id(std::string_view name) { return StringConstVirtualizerSingle().Virtualize(name); }

class ConstMstTableTest : public ::Testing::EngineTest {
 protected:
  void Load() {
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(
        "id,value,master_release_label_id\n"
        "SPACED,\" 42 \",1\n"
        "DECIMAL,4.2,1\n"
        "HEX,1A,1\n"
        "NEGATIVE,-5,1\n"
        "BOOL_UPPER,TRUE,1\n"
        "BOOL_ONE,1,1\n"
        "EMPTY,,1\n"
        "NEGATIVE,7,1\n"));
  }
};

TEST_F(ConstMstTableTest, TypedGettersFallBackToTheirDefaults) {
  Load();
  EXPECT_EQ(ConstMstTable::GetInt(Id("SPACED"), 0), 42);
  EXPECT_EQ(ConstMstTable::GetInt(Id("DECIMAL"), 9), 9);
  EXPECT_EQ(ConstMstTable::GetInt(Id("HEX"), 9), 9);
  EXPECT_EQ(ConstMstTable::GetInt(Id("NEGATIVE"), 0), -5);  // the first row of a name wins
  EXPECT_EQ(ConstMstTable::GetUInt(Id("NEGATIVE"), 3u), 3u);
  EXPECT_EQ(ConstMstTable::GetLong(Id("NEGATIVE"), 0), -5);
  EXPECT_TRUE(ConstMstTable::GetBoolean(Id("BOOL_UPPER"), false));
  EXPECT_FALSE(ConstMstTable::GetBoolean(Id("BOOL_ONE"), false));
  EXPECT_FLOAT_EQ(ConstMstTable::GetFloat(Id("DECIMAL"), 0), 4.2f);
  EXPECT_DOUBLE_EQ(ConstMstTable::GetDouble(Id("DECIMAL"), 0), 4.2);
  EXPECT_EQ(ConstMstTable::GetString(Id("EMPTY"), "x"), "");
  EXPECT_EQ(ConstMstTable::GetString(Id("MISSING"), "x"), "x");
  EXPECT_EQ(ConstMstTable::GetString(Id("MISSING")), "");
  EXPECT_EQ(ConstMstTable::GetInt(Id("MISSING"), 11), 11);
  EXPECT_EQ(ConstMstTable::Count(), 7);
}

TEST_F(ConstMstTableTest, LookupsTakeVirtualIdsOnly) {
  Load();
  EXPECT_EQ(ConstMstTable::Get("SPACED"), nullptr);
  ASSERT_NE(ConstMstTable::Get(Id("SPACED")), nullptr);
  EXPECT_EQ(ConstMstTable::Get(Id("SPACED"))->Id(), "SPACED");
  EXPECT_EQ(ConstMstTable::GetIndex(Id("DECIMAL")), 1);
  EXPECT_TRUE(ConstMstTable::Has(Id("HEX")));
}

TEST_F(ConstMstTableTest, BeforeLoadingEveryGetterGivesItsDefault) {
  EXPECT_EQ(ConstMstTable::Count(), 0);
  EXPECT_EQ(ConstMstTable::GetInt(ConstId::MAX_STAMINA, 5), 5);
  EXPECT_EQ(ConstMstTable::GetString(ConstId::MAX_STAMINA, "d"), "d");
}

TEST_F(ConstMstTableTest, AbsentValueInTheFileGivesTheDefault) {
  const std::vector<ConstMst> rows{ConstMst("NULL_VALUE", std::nullopt, 1), ConstMst("SET", "v", 1)};
  MstTesting::WriteFile(ConstMstTable::AssetPath, GameMstKey::Encrypt(ConstMstTable::SerializeObjectsToBinary(rows)));
  ASSERT_TRUE(MstTesting::LoadTable<ConstMstTable>());
  EXPECT_EQ(ConstMstTable::GetString(Id("NULL_VALUE"), "x"), "x");
  EXPECT_EQ(ConstMstTable::GetString(Id("SET"), "x"), "v");
}

// The generated ConstId holds the virtual ids the table computes from the sample data.
TEST_F(ConstMstTableTest, GeneratedIdsFindTheSampleRows) {
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/mst/const.csv", std::ios::binary);
  std::stringstream csv;
  csv << in.rdbuf();
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>(csv.str()));
  EXPECT_EQ(ConstMstTable::Count(), 190);
  ASSERT_NE(ConstMstTable::Get(ConstId::MAX_STAMINA), nullptr);
  EXPECT_EQ(ConstMstTable::Get(ConstId::MAX_STAMINA)->Id(), "MAX_STAMINA");
  EXPECT_EQ(ConstMstTable::Get(ConstId::TUTORIAL_EXCLUDE_MEMBER)->Id(), "TUTORIAL_EXCLUDE_MEMBER");
  EXPECT_EQ(ConstId::MIN_STAMINA, Id("MIN_STAMINA"));
}

}  // namespace
}  // namespace Tarsk
