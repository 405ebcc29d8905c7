/*
 * Checks how addresses are built from a relative path, the API root and the platform parameter.
 * SetUp installs a fixed root but no system source, so tests that don't call Os() see the engine's
 * default platform, which yields "?pf=2".
 */
#include "tarsk/masterdata/UrlMstTable.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"

namespace Tarsk {
namespace {

class UrlMstTableTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UrlMstTable::SetApiRootSource(System::Func<std::string>([] { return std::string("https://api.example.com/"); }));
    ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(
        "id,url,master_release_label_id\n"
        "TermsOfService_Terms,terms,1\n"
        "GemShop_MedalGuidelines,https://legal.example.com/medal,1\n"
        "Help_Faq,/help/faq,1\n"
        "Web_Official,http://plain.example.com,1\n"
        "Web_Secure,https://www.example.com/top,1\n"
        "Notice_Detail,notice/{0},1\n"));
  }
  // The callback keeps only the pointer, so the description must outlive it; string literals do.
  static void Os(const char* description) {
    UrlMstTable::SetOperatingSystemSource(System::Func<std::string>([description] { return std::string(description); }));
  }
};

TEST_F(UrlMstTableTest, RelativePathsJoinTheApiRoot) {
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_Terms"), "https://api.example.com/terms/?pf=2");
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_Terms", false), "terms/?pf=2");
  // The root ends in a slash and the path starts with one, yet the join leaves a single slash.
  EXPECT_EQ(UrlMstTable::GetUrl("Help_Faq"), "https://api.example.com/help/faq");
  EXPECT_EQ(UrlMstTable::GetUrl("Help_Faq", false), "/help/faq");
  EXPECT_EQ(UrlMstTable::GetUrl("Web_Official"), "https://api.example.com/http://plain.example.com");
  EXPECT_EQ(UrlMstTable::GetUrl("Web_Secure"), "https://www.example.com/top");
  // An https address keeps its own host but still gets the parameter, which depends on the id
  // alone.
  EXPECT_EQ(UrlMstTable::GetUrl("GemShop_MedalGuidelines"), "https://legal.example.com/medal/?pf=2");
  EXPECT_EQ(UrlMstTable::GetUrl("Missing"), "");
  // This id would take the parameter, but it has no row here, so the result stays empty.
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_PrivacyPolicy"), "");
}

TEST_F(UrlMstTableTest, PlatformParameterFollowsTheOperatingSystem) {
  Os("iPhone OS 17.1");
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_Terms", false), "terms/?pf=1");
  // Lower case matches too, as the search ignores case.
  Os("ipad");
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_Terms", false), "terms/?pf=1");
  Os("Linux 6.1");
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_Terms", false), "terms/?pf=0");
  Os("android 14");
  EXPECT_EQ(UrlMstTable::GetUrl("TermsOfService_Terms", false), "terms/?pf=2");
}

TEST_F(UrlMstTableTest, DetailUrl) {
  EXPECT_EQ(UrlMstTable::GetDetailUrl(42, false), "notice/42");
  // The root is joined first and "{0}" filled afterwards.
  EXPECT_EQ(UrlMstTable::GetDetailUrl("abc", true), "https://api.example.com/notice/abc");
}

}  // namespace
}  // namespace Tarsk
