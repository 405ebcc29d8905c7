#include "tarsk/boot/ServerConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace {

class ServerConfigTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    Testing::EngineTest::SetUp();
    m_Dir = root / "res";
    std::filesystem::create_directories(m_Dir / "Config");
    Engine::Application::SetResourcesPath(m_Dir);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(m_Dir / "Config" / name, std::ios::binary) << text;
  }
  std::filesystem::path m_Dir;
};

TEST_F(ServerConfigTest, ReadsTheRecordOnceAndKeepsIt) {
  Write("AccessConfigObject.asset",
        "RawJsonConverter\n{\"identifier\":\"prod\",\"api_server\":\"https://api.example\",\"maintenance_file\":\"https://m.example/m.json\","
        "\"album_cdn_server_encrypt_key\":\"k3y\"}");
  auto first = Tarsk::ServerConfig::Get();
  auto second = Tarsk::ServerConfig::Get();
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->Api(), "https://api.example");
  EXPECT_EQ(first->Maintenance(), "https://m.example/m.json");
  // The album key never appears in the text form.
  EXPECT_EQ(first->ToString().find("k3y"), std::string::npos);
}

TEST_F(ServerConfigTest, MissingResourceIsAClearError) {
  EXPECT_THROW(Tarsk::ServerConfig::Get(), System::FileNotFoundException);
  EXPECT_THROW(Tarsk::MGLConfig::Get(), System::FileNotFoundException);
}

TEST_F(ServerConfigTest, SecretIsMaskedInTheTextForm) {
  Write("MGLConfigObject.asset", "RawJsonConverter\n{\"id\":\"app\",\"secret\":\"s3cr3t\"}");
  auto config = Tarsk::MGLConfig::Get();
  EXPECT_EQ(config->AppId(), "app");
  EXPECT_EQ(config->AppSecret(), "s3cr3t");
  EXPECT_EQ(config->ToString().find("s3cr3t"), std::string::npos);
}

TEST_F(ServerConfigTest, LaunchAddressesStandInForTheBuildsOwn) {
  Write("AccessConfigObject.asset",
        "RawJsonConverter\n{\"identifier\":\"prod\",\"api_server\":\"https://api.example\",\"cdn_server\":\"https://cdn.example\","
        "\"maintenance_file\":\"https://cdn.example/maintenance/m.json\",\"inquiry_server\":\"https://help.example\"}");
  Tarsk::ServerAddresses launch;
  launch.api_server = "http://127.0.0.1:8080";
  launch.cdn_server = "http://localhost:8081/";
  Tarsk::ServerConfig::SetAddresses(launch);
  auto config = Tarsk::ServerConfig::Get();
  EXPECT_EQ(config.get(), Tarsk::ServerConfig::Get().get());
  EXPECT_EQ(config->Api(), "http://127.0.0.1:8080");
  EXPECT_EQ(config->Cdn(), "http://localhost:8081/");
  // The maintenance file below the built-in content server moves with it.
  EXPECT_EQ(config->Maintenance(), "http://localhost:8081/maintenance/m.json");
  EXPECT_EQ(config->Inquiry(), "https://help.example");
  EXPECT_EQ(config->Identifier(), "prod");
  // One given explicitly is taken as it stands.
  launch.maintenance_file = "https://status.example/m.json";
  Tarsk::ServerConfig::SetAddresses(launch);
  EXPECT_EQ(Tarsk::ServerConfig::Get()->Maintenance(), "https://status.example/m.json");
}

TEST_F(ServerConfigTest, AnUnsafeLaunchAddressChangesNothing) {
  Tarsk::ServerAddresses good;
  good.api_server = "https://api.example";
  Tarsk::ServerConfig::SetAddresses(good);
  for (const char* bad : {"http://api.example", "http://192.168.1.2:80", "file:///etc/passwd", "api.example"}) {
    Tarsk::ServerAddresses launch;
    launch.cdn_server = bad;
    EXPECT_THROW(Tarsk::ServerConfig::SetAddresses(launch), System::ArgumentException) << bad;
    EXPECT_EQ(Tarsk::ServerConfig::Addresses().api_server, "https://api.example") << bad;
  }
}

TEST_F(ServerConfigTest, TheVersionCodeIsTheInstalledSourcesAnswer) {
  // The start-up installs the native utility plug-in's answer; before that there is none.
  Tarsk::TarskInfo::SetVersionCodeSource(nullptr);
  EXPECT_EQ(Tarsk::TarskInfo::VersionCode(), "Not Define");
  Tarsk::TarskInfo::SetVersionCodeSource([] { return std::string("42"); });
  EXPECT_EQ(Tarsk::TarskInfo::VersionCode(), "42");
  Tarsk::TarskInfo::SetVersionCodeSource(nullptr);
}

TEST_F(ServerConfigTest, TheVersionAndPlatformAreTheApplicationsOwn) {
  Engine::Application::SetVersion("2.4.1");
  EXPECT_EQ(Tarsk::TarskInfo::ClinetVersion(), "2.4.1");
  EXPECT_EQ(Tarsk::TarskInfo::Platform(), Engine::Application::platform());
}

TEST_F(ServerConfigTest, TheAssetVersionAndEnvironmentComeFromThePackageOnceItHoldsThem) {
  auto put = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((m_Dir / path).parent_path());
    std::ofstream(m_Dir / path, std::ios::binary) << text;
  };
  // No asset-version resource yet: the build information stands in.
  EXPECT_EQ(Tarsk::TarskInfo::AssetVersion(), Tarsk::TarskBuildInfo{}.AssetVersion);
  EXPECT_EQ(Tarsk::TarskInfo::Environment(), Tarsk::TarskBuildInfo{}.Environment);
  put("AssetVersion/version.txt", "a1b2");
  put("AssetVersion/environment.txt", "staging");
  put("AssetVersion/CLAssetVersion.json",
      R"({"m_assetVersionFile": "AssetVersion/version", "m_environmentFile": "AssetVersion/environment"})");
  EXPECT_EQ(Tarsk::TarskInfo::AssetVersion(), "a1b2");
  EXPECT_EQ(Tarsk::TarskInfo::Environment(), "staging");
  // Read once: a later change of the files is not seen.
  put("AssetVersion/version.txt", "c3d4");
  EXPECT_EQ(Tarsk::TarskInfo::AssetVersion(), "a1b2");
  // A package whose resource names no files: the zero hash and no environment.
  System::Statics::ResetAll();
  Engine::Application::SetResourcesPath(m_Dir);
  put("AssetVersion/CLAssetVersion.json", R"({"m_assetVersionFile": null, "m_environmentFile": null})");
  EXPECT_EQ(Tarsk::TarskInfo::AssetVersion(), std::string(32, '0'));
  EXPECT_EQ(Tarsk::TarskInfo::Environment(), "");
}

TEST(ServerAddressTest, HttpsAnywhereHttpOnlyOnThisMachine) {
  struct Case {
    const char* url;
    bool safe, loopback;
  };
  for (const Case& c : {Case{"https://api.example/x", true, false}, Case{"http://127.0.0.1:9/", true, true},
                        Case{"http://localhost/", true, true}, Case{"http://[::1]:80", true, true},
                        Case{"https://localhost:8443", true, true}, Case{"http://127.0.0.2/", false, false},
                        Case{"http://localhost.example/", false, false}, Case{"ftp://127.0.0.1/", false, false},
                        Case{"", false, false}}) {
    EXPECT_EQ(Tarsk::IsSafeServerAddress(c.url), c.safe) << c.url;
    EXPECT_EQ(Tarsk::IsLoopbackServerAddress(c.url), c.loopback) << c.url;
  }
}

TEST(HandServerTest, ContainmentIsCaseSensitive) {
  struct Case {
    const char* identifier;
    bool hand;
  };
  for (const Case& c : {Case{"hand", true}, Case{"dev_handler", true}, Case{"prod", false}, Case{"Hand", false}, Case{"", false}}) {
    Tarsk::AccessConfigJson config;
    config.identifier = c.identifier;
    EXPECT_EQ(Tarsk::IsHandServer(config), c.hand) << c.identifier;
  }
}

}  // namespace
