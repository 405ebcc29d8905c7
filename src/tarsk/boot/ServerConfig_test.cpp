#include "tarsk/boot/ServerConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "system/Exceptions.h"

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
