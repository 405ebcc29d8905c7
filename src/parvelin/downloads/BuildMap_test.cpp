/*
 * Feeds hand-written JSON maps to BuildMap::Read and checks the LoadDatabase it fills. One test
 * follows a good map through URLs, dependencies, assets and reference counts, and one swaps in its
 * own record maker to see what it is handed. The last two cover failure in two stages: maps that
 * parse but refer to something absent, and maps that are refused as a whole. In both stages the
 * result carries the same error code and the database must end up empty.
 */
#include "parvelin/downloads/BuildMap.h"

#include <gtest/gtest.h>

namespace {

using namespace Parvelin;
using namespace Parvelin::Downloads;

// GoogleTest builds a new fixture for each test, so each starts with an empty database. Members
// are initialised in declaration order, and config is built from names, so names has to stay above
// it.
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
  // title and base depend on each other and base also names itself, so the map holds two cycles;
  // title is listed before base, so its dependency refers to a record further on in the map.
  const auto result = Read(R"({"m_prefix":"","m_bundleList":[
    {"m_name":"ui/title","m_identifier":"ui_title","m_assets":["Assets/a.png","Assets/b.png"],"m_dependencies":["base"],
     "m_hash":"abc","m_crc":4294967295,"m_fileSize":10,"m_labels":["ui"]},
    {"m_name":"base","m_identifier":"base","m_assets":[],"m_dependencies":["ui_title","base"],"m_hash":"h","m_crc":1,"m_fileSize":2,"m_labels":[]}],
    "m_assetDBList":[{"m_path":"Assets/a.png","m_guid":"g"},{"m_path":"Assets/b.png","m_guid":"g2"},
                     {"m_path":"Assets/loose.png","m_guid":"g3"}]})");
  ASSERT_TRUE(result.IsSuccess()) << result.ToString();
  auto* title = db.GetBundleData("ui_title");
  auto* base = db.GetBundleData("base");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Url()->FullPath(), "https://cdn.test/app/Android/ui/title_abc.ab");
  // 4294967295 is the largest unsigned 32-bit value; read as a signed 32-bit number it would not
  // survive.
  EXPECT_EQ(title->Cachable().Crc, 4294967295u);
  EXPECT_EQ(title->Labels(), std::vector<std::string>{"ui"});
  ASSERT_EQ(title->Dependencies().size(), 1u);
  EXPECT_EQ(title->Dependencies()[0], base);
  // A bundle that names itself gets itself, in the listed order.
  EXPECT_EQ(base->Dependencies(), (std::vector<RuntimeBundleData*>{title, base}));
  EXPECT_EQ(db.GetAssetData("Assets/b.png")->BundleData, title);
  EXPECT_EQ(db.GetAssetData("Assets/b.png")->Guid, "g2");
  EXPECT_EQ(db.GetAssetData("Assets/a.png")->ToString(), "[ui_title]Assets/a.png");
  // An asset no bundle lists keeps its record without a bundle.
  ASSERT_NE(db.GetAssetData("Assets/loose.png"), nullptr);
  EXPECT_EQ(db.GetAssetData("Assets/loose.png")->ToString(), "[]Assets/loose.png");
  // The walk goes from title to base and finds both of base's dependencies already seen, so the
  // cycle ends with two records.
  EXPECT_EQ(title->Closure().size(), 2u);
  EXPECT_EQ(title->ToString(), "ui_title");
  EXPECT_EQ(db.ToString(), "ui_title\nbase\n");
  // The build map lists every bundle a bundle needs: a deep reference counts the listed ones.
  base->AddDeepRef();
  // The walk steps base itself (1), then its listed dependencies title (1) and base once more (2);
  // the listed reach does not filter out the record it started from.
  EXPECT_EQ(base->RefCount(), 2);  // itself, and itself as its dependency
  EXPECT_EQ(title->RefCount(), 1);
  base->ReleaseDeepRef();
  // The first release already takes base from 2 to 0 and title from 1 to 0, so this second one
  // checks that the counts stop at 0.
  base->ReleaseDeepRef();
  EXPECT_EQ(base->RefCount(), 0);
  EXPECT_EQ(title->RefCount(), 0);
}

// Every bundle's record comes from the record maker, in the order of the map, handed the build
// record, the platform, the group and the extension; the database keeps what it made.
TEST_F(BuildMapTest, RecordsComeFromTheRecordMaker) {
  // Create is const, so the log of calls has to be mutable. The record gets the hash "made",
  // checksum 7 and size 1, none of which occur in the map, which lets the test tell the maker's
  // records from ones built out of the map directly.
  struct Maker final : IRuntimeBundleDataCreater {
    mutable std::vector<std::string> made;
    std::unique_ptr<RuntimeBundleData> Create(IAssetManager*, const BundleBuildData& build, const Platform& platform,
                                              const GroupConfig& group, const std::string& extension) const override {
      made.push_back(build.m_identifier + " " + platform + " " + group.Identifier() + " " + extension);
      return std::make_unique<RuntimeBundleData>(CachableBundle{build.m_identifier, build.m_name, "made", 7, 1},
                                                 group.GetUrl(platform, "made/" + build.m_name, "made", extension));
    }
  } maker;
  const std::string json = R"({"m_prefix":"","m_bundleList":[
    {"m_name":"b","m_identifier":"second","m_assets":["Assets/b.png"],"m_dependencies":["first"],"m_hash":"h","m_crc":1,"m_fileSize":2,"m_labels":[]},
    {"m_name":"a","m_identifier":"first","m_assets":[],"m_dependencies":[],"m_hash":"h","m_crc":1,"m_fileSize":2,"m_labels":[]}],
    "m_assetDBList":[{"m_path":"Assets/b.png","m_guid":"g"}]})";
  const auto result = BuildMap::Read(db, Bytes(json.begin(), json.end()), &BuildMapDataTable::FromJson, "Android", config, ".ab",
                                     maker);
  ASSERT_TRUE(result.IsSuccess()) << result.ToString();
  // "second" comes before "first", the bundle it depends on, so dependencies can be resolved only
  // once all records are made.
  EXPECT_EQ(maker.made, (std::vector<std::string>{"second Android assets .ab", "first Android assets .ab"}));
  auto* second = db.GetBundleData("second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Cachable().Hash, "made");
  // The maker passes made/b as the name and made as the hash, so {1}_{2} becomes made/b_made.
  EXPECT_EQ(second->Url()->FullPath(), "https://cdn.test/app/Android/made/b_made.ab");
  EXPECT_EQ(second->Dependencies(), std::vector<RuntimeBundleData*>{db.GetBundleData("first")});
  EXPECT_EQ(db.GetAssetData("Assets/b.png")->BundleData, second);
  EXPECT_EQ(db.ToString(), "second\nfirst\n");
}

// A map that reads but does not hold together fails the creation and leaves the database empty.
TEST_F(BuildMapTest, BrokenMapsFailTheCreation) {
  // The bundle object is left open here, and each case closes it with its own assets and
  // dependencies.
  const std::string head = R"({"m_bundleList":[{"m_name":"n","m_identifier":"i","m_hash":"h","m_crc":1,"m_fileSize":2,)";
  struct Case {
    std::string map;
    std::string fault;
  };
  // The first case puts p in the asset list so that the unknown dependency is the only fault; the
  // third has no asset list at all, which still parses and fails only when the asset is looked up.
  for (const auto& c : {Case{head + R"("m_assets":["p"],"m_dependencies":["nope"]}],"m_assetDBList":[{"m_path":"p","m_guid":""}]})",
                             "unknown dependency nope of bundle i"},
                        Case{head + R"("m_assets":["p","q"]}],"m_assetDBList":[{"m_path":"p","m_guid":""}]})",
                             "asset path q of bundle i not in the asset list"},
                        Case{head + R"("m_assets":["p"]}]})", "asset path p of bundle i not in the asset list"}}) {
    const auto result = Read(c.map);
    EXPECT_TRUE(result.IsError()) << c.map;
    EXPECT_EQ(result.Code(), ParvelinResult::Code::ClientErrorStart) << c.map;
    EXPECT_EQ(result.Message(), "BuildMap Create Error\n" + c.fault);
    EXPECT_TRUE(db.BundleList().empty()) << c.map;
    // The first two maps do have p in their asset list, so this shows that asset records are
    // dropped along with the bundles. The cases share one database, so leftovers would also show
    // in the next case.
    EXPECT_FALSE(db.Contains("p")) << c.map;
  }
}

TEST_F(BuildMapTest, RefusesBadMapsWhole) {
  const std::string bundle = R"({"m_name":"n","m_identifier":"i","m_assets":["p"],"m_hash":"h","m_crc":1,"m_fileSize":2})";
  // The faults are, in order: broken syntax, an array at the top, an object in place of the bundle
  // list, the same bundle twice, a negative checksum, a number among the asset paths and a missing
  // identifier. The std::string wrappers are needed because a braced list in a range-for must have
  // a single element type.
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
