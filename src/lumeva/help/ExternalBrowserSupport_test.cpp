/*
 * Checks the built text and the decision to open, with a test server configuration and a browser
 * port that records what it is given. The fixture installs both before each test, and the tests
 * then compare the recorded list with the expected address. One test covers the query, a table of
 * cases covers single addresses, and the last one replaces the configuration to reach the scheme
 * check.
 */
#include "lumeva/help/ExternalBrowserSupport.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/platform/ExternalBrowser.h"
#include "lumeva/help/testing/BrowserTesting.h"
#include "mirqgamelib/SystemInfo.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"

namespace {

using Lumeva::ExternalBrowserSupport;

class BrowserLinkTest : public Testing::EngineTest {
 protected:
  // The base set-up runs first and the base tear-down last, so the configuration, save data and
  // browser port are handled while the engine fixture is up.
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::MngLoginData::SetServerType(std::make_shared<Testing::TestServerConfig>());
    Tarsk::MngSaveData::ReloadSaveData();
    browser = std::make_shared<Testing::RecordingBrowser>();
    Engine::ExternalBrowser::SetPort(browser);
  }
  void TearDown() override {
    // The port outlives a test object, so it is reset here; otherwise a later test could still
    // reach this test's browser.
    Engine::ExternalBrowser::SetPort(nullptr);
    EngineTest::TearDown();
  }
  std::shared_ptr<Testing::RecordingBrowser> browser;
};

TEST_F(BrowserLinkTest, TheCommonParametersFollowTheAddressEncodedByteByByte) {
  auto& user = Tarsk::MngSaveData::UserSaveData();
  user.UserID(582013947);
  user.UserName("りん");
  ExternalBrowserSupport link;
  link.AddCommonParam();
  const std::string url = link.BuildUrl("https://support.game.example/form");
  // The escapes written out pin the encoding itself: "%6F%73=%32" is "os=2", and the two
  // characters of the name are six UTF-8 bytes, E3 82 8A E3 82 93. Device model and system version
  // depend on the machine, so they go through Encode.
  const std::string expected =
      "https://support.game.example/form/?" + ExternalBrowserSupport::Encode("playerid") + "=" +
      ExternalBrowserSupport::Encode("582013947") + "&%70%6C%61%79%65%72%6E%61%6D%65=%E3%82%8A%E3%82%93&" +
      ExternalBrowserSupport::Encode("device") + "=" + ExternalBrowserSupport::Encode(MirqGameLib::SystemInfo::deviceModel()) +
      "&%6F%73=%32&" + ExternalBrowserSupport::Encode("os_version") + "=" +
      ExternalBrowserSupport::Encode(MirqGameLib::SystemInfo::operatingSystem()) + "&" +
      ExternalBrowserSupport::Encode("app_version") + "=" + ExternalBrowserSupport::Encode(Tarsk::TarskInfo::ClinetVersion());
  EXPECT_EQ(url, expected);
  // The 60 characters are 34 for the address with its added slash, 1 for '?', 24 for eight letters
  // at three characters each, and 1 for '='.
  EXPECT_EQ(url.substr(0, 60), "https://support.game.example/form/?%70%6C%61%79%65%72%69%64=");
  ASSERT_EQ(link.Parameters().size(), 6u);
  // Without parameters the address comes back unchanged, also without the slash that precedes a
  // query.
  link.Clear();
  EXPECT_EQ(link.BuildUrl("https://support.game.example/form"), "https://support.game.example/form");
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// The built text serves twice: as the result of BuildUrl and as the address the browser must
// receive.
struct AddressCase {
  const char* name;
  const char* base;
  const char* built;
  bool opened;
};

class BrowserAddressTest : public BrowserLinkTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(BrowserAddressTest, OnlyHttpsPagesOfTheGamesHostsAreOpened) {
  const AddressCase& c = GetParam();
  const ExternalBrowserSupport link;
  EXPECT_EQ(link.BuildUrl(c.base), c.built);
  EXPECT_EQ(link.Open(c.base), c.opened);
  // Comparing the whole list proves both sides: a refused address leaves it empty, an accepted one
  // leaves exactly one entry.
  EXPECT_EQ(browser->opened, c.opened ? std::vector<std::string>{c.built} : std::vector<std::string>{});
}

// SchemeCase shows that lower-casing serves only the comparison, as the built text keeps its
// capitals. LookalikeHost begins with an allowed host but is refused, because the host is read up
// to the slash and compared whole.
INSTANTIATE_TEST_SUITE_P(
    Addresses, BrowserAddressTest,
    ::testing::Values(
        AddressCase{"RelativePath", "help/contact", "https://support.game.example/help/contact", true},
        AddressCase{"LeadingSlashDropped", "/help/contact", "https://support.game.example/help/contact", true},
        AddressCase{"ApiHost", "https://api.game.example/help/faq", "https://api.game.example/help/faq", true},
        AddressCase{"SchemeCase", "HTTPS://Support.Game.Example/x", "HTTPS://Support.Game.Example/x", true},
        AddressCase{"OtherHost", "https://forms.other.example/contact", "https://forms.other.example/contact", false},
        AddressCase{"LookalikeHost", "https://support.game.example.other.example/", "https://support.game.example.other.example/", false},
        // A user part makes no absolute address of the game's host: it stays a path there.
        AddressCase{"UserPart", "https://support.game.example@other.example/",
                    "https://support.game.example/https://support.game.example@other.example/", true},
        // The secure prefix inside the text does not make an address absolute: it stays a path.
        AddressCase{"PrefixInside", "http://other.example/?next=https://support.game.example",
                    "https://support.game.example/http://other.example/?next=https://support.game.example", true},
        AddressCase{"Empty", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The path lands under the http root, whose host equals the configured one, so the host check
// would pass and the scheme check alone refuses it.
TEST_F(BrowserLinkTest, AnInquiryRootThatIsNotHttpsOpensNothing) {
  auto config = std::make_shared<Testing::TestServerConfig>();
  config->inquiry = "http://support.game.example";
  Tarsk::MngLoginData::SetServerType(config);
  EXPECT_FALSE(ExternalBrowserSupport().AddOS().Open("help/contact"));
  EXPECT_TRUE(browser->opened.empty());
}

}  // namespace
