#include "parvelin/downloads/BuildMap.h"

#include <gtest/gtest.h>

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;

class BuildMapTest : public ::testing::Test {
 protected:
  PlatformName names{std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}}};
  GroupConfig config{"assets",
                     "map",
                     std::make_shared<InputUrlPath>("https://cdn.test/app"),
                     std::make_shared<InputUrlPath>("https://cdn.test/remote"),
                     FilePathFormat("{0}/{1}_{2}", names),
                     SaveDataConfig("storage.json", std::make_shared<InputUrlPath>("file:///tmp/x"), FilePathFormat("{1}", names))};
  LoadDatabase db;
  ResultCode Read(const std::string& json) { return BuildMap::Read(db, json, "Android", config, ".ab"); }
};

TEST_F(BuildMapTest, ReadsBundlesAssetsDependenciesAndLabels) {
  const auto result = Read(R"({"m_prefix":"","m_bundleList":[
    {"m_name":"ui/title","m_identifier":"ui_title","m_assets":["Assets/a.png","Assets/b.png"],"m_dependencies":["base","nope"],
     "m_hash":"abc","m_crc":4294967295,"m_fileSize":10,"m_labels":["ui"]},
    {"m_name":"base","m_identifier":"base","m_assets":[],"m_dependencies":["ui_title"],"m_hash":"h","m_crc":1,"m_fileSize":2,"m_labels":[]}],
    "m_assetDBList":[{"m_path":"Assets/a.png","m_guid":"g"}]})");
  ASSERT_TRUE(result.IsSuccess()) << result.ToString();
  auto* title = db.GetBundleData("ui_title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Url()->FullPath(), "https://cdn.test/app/Android/ui/title_abc.ab");
  EXPECT_EQ(title->Cachable().Crc, 4294967295u);
  EXPECT_EQ(title->Labels(), std::vector<std::string>{"ui"});
  ASSERT_EQ(title->Dependencies().size(), 1u);
  EXPECT_EQ(title->Dependencies()[0]->Identifier(), "base");
  EXPECT_EQ(db.GetAssetData("Assets/b.png")->BundleData, title);
  EXPECT_EQ(db.GetAssetData("Assets/a.png")->ToString(), "[ui_title]Assets/a.png");
  // A cycle is followed once each way.
  EXPECT_EQ(title->Closure().size(), 2u);
  title->AddDeepRef();
  EXPECT_EQ(db.GetBundleData("base")->RefCount(), 1);
  title->ReleaseDeepRef();
  title->ReleaseDeepRef();
  EXPECT_EQ(title->RefCount(), 0);
}

TEST_F(BuildMapTest, RefusesBadMapsWhole) {
  const std::string bundle = R"({"m_name":"n","m_identifier":"i","m_assets":["p"],"m_hash":"h","m_crc":1,"m_fileSize":2})";
  for (const std::string& bad :
       {std::string("{"), std::string("[]"), std::string(R"({"m_bundleList":{}})"),
        R"({"m_bundleList":[)" + bundle + "," + bundle + "]}",
        std::string(R"({"m_bundleList":[{"m_name":"n","m_identifier":"i","m_hash":"h","m_crc":-1,"m_fileSize":2}]})"),
        std::string(R"({"m_bundleList":[{"m_name":"n","m_identifier":"i","m_hash":"h","m_crc":1,"m_fileSize":2,"m_assets":[1]}]})"),
        std::string(R"({"m_bundleList":[{"m_name":"n","m_hash":"h","m_crc":1,"m_fileSize":2}]})")}) {
    const auto result = Read(bad);
    EXPECT_EQ(result.Code(), ParvelinResult::Code::ClientErrorStart) << bad;
    EXPECT_TRUE(db.BundleList().empty()) << bad;
  }
}

}  // namespace
