/*
 * Runs the launch options through their whole path: arguments and a settings file go in through
 * Parse, and Apply puts the result in place for the loader, the room service client and the
 * login's network check. The parsing tests go through ParseArgs, which supplies the program name
 * and a default package, and judge a refusal by a part of its message. Tests that need files on
 * disk use the engine fixture and write below its root. Apply writes shared state, so those tests
 * set up the content root or the reachability source before calling it and read the effect back
 * from the classes that use it.
 */
#include "app/launch/LaunchOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "lumeva/multi/core/RoomServiceClient.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "peers/room/TestCertificate.h"
#include "EngineFixture.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/login/LoginPorts.h"

namespace {

using App::Launch;
using App::LaunchOptions;
using ServiceEnd = Lumeva::LumevaGameUtil::ServiceEnd;

// Takes the arguments by value because argv points into these strings, which must live until Parse
// returns.
App::LaunchParse ParseArgs(std::vector<std::string> args) {
  // The program name goes in first, since Parse reads only what follows it. Inserting after the
  // pointers were collected could move the strings and leave argv dangling.
  args.insert(args.begin(), "lumeva");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  LaunchOptions defaults;
  defaults.content = "package";
  return Launch::Parse(static_cast<int>(argv.size()), argv.data(), defaults);
}

// One refused command line. The first argument also labels a failure, so args must not be empty.
struct RefusedCase {
  std::vector<std::string> args;
  const char* reason;  // a part of the message
};

TEST(LaunchArgumentsTest, BadArgumentsAreRefusedWithTheReason) {
  // The values are wrong in different ways: 2024-02-30 has the right form but is no day of the
  // calendar, 12x starts with a good number, and 0 frames is refused because 0 in LaunchOptions
  // means that no count was given.
  const RefusedCase cases[] = {
      {{"--server", "http://example.com"}, "only https, or http to this machine"},
      {{"--server", "http://10.0.0.5:8080"}, "only https"},
      {{"--content-server", "ftp://127.0.0.1/"}, "only https"},
      {{"--server", "not an address"}, "only https"},
      {{"--server"}, "--server needs a value"},
      {{"--service-end", "2024-02-30"}, "a UTC date"},
      {{"--service-end", "tomorrow"}, "a UTC date"},
      {{"--frames", "0"}, "a count above 0"},
      {{"--frames", "12x"}, "a count above 0"},
      {{"--size", "100"}, "WxH"},
      {{"--settings", "/nonexistent/settings.json"}, "cannot be read"},
      {{"--what"}, "unknown argument --what"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseArgs(c.args);
    EXPECT_FALSE(parsed.options) << c.args[0];
    // Only a part of the message is compared, so its wording may change around that part.
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.args[0] << ": " << parsed.error;
  }
}

TEST(LaunchArgumentsTest, HelpAsksForTheUsageBeforeAnythingIsRead) {
  // Several of these hold something that is refused without the help flag: an unknown argument, a
  // settings file that cannot be read, a plain http server elsewhere. Help wins whether the fault
  // stands before it or not, and leaves the error empty.
  const std::vector<std::string> asks[] = {
      {"--help"},
      {"-h"},
      {"--frames", "5", "-h", "--headless"},
      {"--what", "--help"},
      {"--settings", "/nonexistent/settings.json", "--help"},
      {"--server", "http://example.com", "-h"},
  };
  for (const auto& args : asks) {
    const auto parsed = ParseArgs(args);
    EXPECT_TRUE(parsed.help) << args[0];
    EXPECT_FALSE(parsed.options) << args[0];
    EXPECT_EQ(parsed.error, "") << args[0];
  }
  // As an option's value, -h is that value.
  const auto named = ParseArgs({"--screenshot", "-h"});
  EXPECT_FALSE(named.help);
  ASSERT_TRUE(named.options) << named.error;
  EXPECT_EQ(named.options->screenshot, "-h");
  EXPECT_FALSE(ParseArgs({"--headless"}).help);
  EXPECT_NE(std::string(Launch::Usage()).find("--help"), std::string::npos);
}

TEST(LaunchArgumentsTest, ServersAndTheServiceEndAreTaken) {
  const auto parsed = ParseArgs({"--server", "http://127.0.0.1:8080", "--content-server", "https://cdn.example/root/", "--service-end",
                                 "2099-01-01 00:00:00", "--headless", "--frames", "5", "--size", "640x360"});
  // ASSERT, not EXPECT: the lines below dereference the optional, which is undefined when parsing
  // was refused.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->servers.api_server, "http://127.0.0.1:8080");
  EXPECT_EQ(parsed.options->servers.cdn_server, "https://cdn.example/root/");
  EXPECT_EQ(parsed.options->serviceEnd, ServiceEnd::At);
  // Midnight UTC on 2099-01-01 is 47117 days after 1970-01-01, and 47117 * 86400 = 4070908800.
  EXPECT_EQ(parsed.options->serviceEndAt, 4070908800);
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_EQ(parsed.options->frames, 5);
  EXPECT_EQ(parsed.options->width, 640);
  // No argument names the package, so the value from the defaults has to come through unchanged.
  EXPECT_EQ(parsed.options->content, "package");
  EXPECT_EQ(ParseArgs({"--service-end", "never"}).options->serviceEnd, ServiceEnd::Never);
  // Plain http is accepted for this machine under its name and its IPv6 address too, not only as
  // 127.0.0.1.
  for (const char* host : {"http://localhost:1/", "http://[::1]:2/"}) EXPECT_TRUE(ParseArgs({"--server", host}).options) << host;
}

class LaunchSettingsTest : public Testing::EngineTest {
 protected:
  // Each call replaces the same settings.json, so a path returned earlier then leads to the new
  // text. Parse a file before writing the next one.
  std::string Write(const std::string& text) {
    const auto path = root / "settings.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path.string();
  }
};

TEST_F(LaunchSettingsTest, TheFileGivesTheSettingsAndTheCommandLineWins) {
  const std::string file = Write(R"({"server": "http://127.0.0.1:1", "content_server": "http://127.0.0.1:2/",
    "maintenance_file": "https://m.example/m.json", "service_end": "never"})");
  // The server argument stands before the settings file here, and the service end stands after it
  // further down: the command line wins in either order. Port 9 replaces the file's port 1, while
  // the content server, which no argument names, keeps the file's port 2.
  auto parsed = ParseArgs({"--server", "http://127.0.0.1:9", "--settings", file});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->servers.api_server, "http://127.0.0.1:9");
  EXPECT_EQ(parsed.options->servers.cdn_server, "http://127.0.0.1:2/");
  EXPECT_EQ(parsed.options->servers.maintenance_file, "https://m.example/m.json");
  EXPECT_EQ(parsed.options->serviceEnd, ServiceEnd::Never);
  parsed = ParseArgs({"--settings", file, "--service-end", "2030-05-06"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->serviceEnd, ServiceEnd::At);
  parsed = ParseArgs({"--settings", Write(R"({"room_server": "ws://127.0.0.1:9000/", "room_auth_salt": "abcdefgh"})")});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->roomServer, "ws://127.0.0.1:9000/");
  EXPECT_EQ(parsed.options->roomAuthSalt, "abcdefgh");
  EXPECT_FALSE(parsed.options->location) << "without the setting the desktop has no position";
  // Where the desktop is, in decimal degrees; the bounds themselves are places.
  const struct {
    const char* text;
    // Compared exactly as floats, so the text has to read to the same nearest float as the
    // literal. Spaces around either number are allowed.
    std::pair<float, float> position;
  } places[] = {{"35.4437,139.6380", {35.4437f, 139.6380f}}, {" -90 , 180 ", {-90.0f, 180.0f}}, {"90,-180.0", {90.0f, -180.0f}}};
  for (const auto& place : places) {
    parsed = ParseArgs({"--settings", Write(std::string(R"({"location": ")") + place.text + "\"}")});
    ASSERT_TRUE(parsed.options) << place.text << ": " << parsed.error;
    ASSERT_TRUE(parsed.options->location) << place.text;
    EXPECT_EQ(*parsed.options->location, place.position) << place.text;
  }
}

TEST_F(LaunchSettingsTest, TheRoomServiceTakesRegionsAndRootCertificates) {
  const auto pem = Testing::MakeTestCertificate("rooms.example").certificatePem;
  // The same certificate twice: the text is kept as it stands, repeats included, and the count
  // below is 2.
  std::ofstream(root / "roots.pem", std::ios::binary) << pem << pem;
  const auto parsed = ParseArgs({"--settings", Write(R"({"room_regions": {"jp": "wss://jp.rooms.example:443/", "local-1": "ws://127.0.0.1:9000/"},
    "room_certificates": ")" + (root / "roots.pem").string() + "\"}")});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const std::vector<std::pair<std::string, std::string>> regions{{"jp", "wss://jp.rooms.example:443/"}, {"local-1", "ws://127.0.0.1:9000/"}};
  EXPECT_EQ(parsed.options->roomRegions, regions);
  EXPECT_EQ(parsed.options->roomCertificates, pem + pem);
  EXPECT_EQ(Lumeva::Multi::CountPemCertificates(pem + pem), 2u);
}

TEST_F(LaunchSettingsTest, ABadFileIsRefusedNamingTheFault) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"[1, 2]", "no JSON object"},
      {"{\"server\": ", "no JSON object"},
      {R"({"server": 8080})", "\"server\" is no text"},
      {R"({"servr": "http://127.0.0.1:1"})", "\"servr\" is not known"},
      {R"({"album_cdn_server": "http://album.example"})", "only https"},
      {R"({"service_end": "31/03/2024"})", "a UTC date"},
      {R"({"room_server": "ws://rooms.example:9000/"})", "only wss"},
      {R"({"room_server": "http://127.0.0.1:9000/"})", "only wss"},
      {R"({"room_auth_salt": "short"})", "8 printable"},
      {R"({"room_regions": "wss://rooms.example:443/"})", "an object of 1 to 32 regions"},
      {R"({"room_regions": {}})", "an object of 1 to 32 regions"},
      {R"({"room_regions": {"jp": "ws://rooms.example:9000/"}})", "only wss"},
      {R"({"room_regions": {"jp": 7}})", "region jp is no text"},
      {R"({"room_regions": {"../jp": "wss://rooms.example:443/"}})", "not 1 to 32 letters"},
      {R"({"room_certificates": "/nonexistent/roots.pem"})", "cannot be read"},
      {R"({"location": [35.4, 139.6]})", "\"location\" is no text"},
      {R"({"location": "90.5,139.6"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": "35.4,-180.01"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": "35.4"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": "35.4,139.6,7"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": "35.4N,139.6E"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": "3.5e1,139.6"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": "nan,139.6"})", "\"LAT,LNG\" in decimal degrees"},
      {R"({"location": ","})", "\"LAT,LNG\" in decimal degrees"},
  };
  // Each text has one fault, and the reason names the key, the region or the rule concerned. For a
  // position this covers both bounds (90.5 and -180.01), a missing or third number, and forms that
  // a general number reader might take, such as 3.5e1 and nan.
  for (const auto& c : cases) {
    const auto parsed = ParseArgs({"--settings", Write(c.text)});
    EXPECT_FALSE(parsed.options) << c.text;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << ": " << parsed.error;
  }
  // A position, even a wrong one, is not written into the message.
  const auto refused = ParseArgs({"--settings", Write(R"({"location": "95.123,139.6"})")});
  // The latitude is out of range, so there is an error to look into, and the number must not
  // appear in it.
  EXPECT_EQ(refused.error.find("95.123"), std::string::npos) << refused.error;
  // A file that is no certificate, or holds a damaged one after a good one.
  const auto pem = Testing::MakeTestCertificate("rooms.example").certificatePem;
  // One good certificate does not carry the file: the damaged block after it refuses the whole.
  for (const std::string& text : {std::string("hello"), pem + "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"}) {
    std::ofstream(root / "roots.pem", std::ios::binary | std::ios::trunc) << text;
    const auto parsed = ParseArgs({"--settings", Write(R"({"room_certificates": ")" + (root / "roots.pem").string() + "\"}")});
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find("not a file of PEM certificates"), std::string::npos) << parsed.error;
  }
}

TEST(LaunchDateTest, UtcDatesReadStrictly) {
  // The epoch itself reads as 0, a valid result that differs from the empty optional of a refusal.
  EXPECT_EQ(Launch::ParseUtcDate("1970-01-01"), 0);
  // 2024-03-31 is 90 days after 2024-01-01 (1704067200): 1704067200 + 90 * 86400 + 6 * 3600 =
  // 1711864800. The T form gives the same second.
  EXPECT_EQ(Launch::ParseUtcDate("2024-03-31 06:00:00"), 1711864800);
  EXPECT_EQ(Launch::ParseUtcDate("2024-03-31T06:00:00"), 1711864800);
  EXPECT_EQ(Launch::ParseUtcDate("2024-02-29"), 1709164800);
  // 2023 has no February 29, the hour ends at 23, fields keep their leading zeros, a time needs
  // its seconds, and nothing may follow the date.
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-01-01 24:00:00", "2024-1-01", "2024-01-01 06:00", "2024-01-01x", ""})
    EXPECT_FALSE(Launch::ParseUtcDate(bad)) << bad;
}

class LaunchApplyTest : public Testing::EngineTest {};

TEST_F(LaunchApplyTest, AContentServerNeedsThePackagesLoaderConfiguration) {
  // The content root comes first, because Apply reads the package's loader configuration below it
  // when a content server is set.
  Tarsk::Loader::SetContentRoot(root);
  LaunchOptions options;
  options.servers.cdn_server = "http://127.0.0.1:7/";
  // No configuration has been written below the root yet.
  EXPECT_THROW(Launch::Apply(options), System::InvalidDataException);
  // An output stream does not create missing directories, so Config has to exist before the file
  // is opened.
  std::filesystem::create_directories(root / "Config");
  std::ofstream(root / "Config" / "TarskManifestConfig.json") << R"({"builtIn": {"root": ".", "environment": "prod"}})";
  // The file now reads, but it has only the built-in group. The content server needs a download
  // group to replace the root of, so this is refused as well.
  EXPECT_THROW(Launch::Apply(options), System::InvalidDataException);
  std::ofstream(root / "Config" / "TarskManifestConfig.json", std::ios::trunc)
      << R"({"download": {"root": ".", "environment": "prod"}, "builtIn": {"root": ".", "environment": "prod"}})";
  EXPECT_NO_THROW(Launch::Apply(options));
}

TEST_F(LaunchApplyTest, TheRoomServiceSettingsReachItsClient) {
  LaunchOptions options;
  options.roomServer = "ws://127.0.0.1:9000/";
  options.roomRegions = {{"jp", "wss://jp.rooms.example:443/"}};
  options.roomCertificates = Testing::MakeTestCertificate("jp.rooms.example").certificatePem;
  Launch::Apply(options);
  // The manager is created after Apply, and its client is expected to hold the settings put in
  // place before it existed.
  Lumeva::RoomServiceManager::CreateScene(nullptr);
  const auto& client = Lumeva::RoomServiceManager::Instance()->NetworkingClient();
  EXPECT_EQ(client.ServerAddress().ToString(), "ws://127.0.0.1:9000/");
  ASSERT_EQ(client.Regions().size(), 1u);
  EXPECT_EQ(client.Regions()[0].name, "jp");
  EXPECT_EQ(client.Regions()[0].address.ToString(), "wss://jp.rooms.example:443/");
  EXPECT_EQ(client.TrustedCertificates(), options.roomCertificates);
  // The instance is reached through a static call and would outlast the test. The checks on client
  // come before this, as the reference must not be used once the manager is gone.
  Lumeva::RoomServiceManager::Dispose();
}

TEST_F(LaunchApplyTest, AGameServerOnThisMachineCountsAsANetwork) {
  // The machine is made to look offline, so a different answer later can only come from Apply.
  Tarsk::Login::InternetReachability::SetSource([] { return Tarsk::Login::NetworkReachability::NotReachable; });
  LaunchOptions options;
  options.servers.api_server = "https://api.example";
  Launch::Apply(options);
  // A server elsewhere leaves the offline answer alone. This is the control for the local case
  // below.
  EXPECT_EQ(Tarsk::Login::InternetReachability::Get(), Tarsk::Login::NetworkReachability::NotReachable);
  options.servers.api_server = "http://127.0.0.1:8080";
  Launch::Apply(options);
  // With the server on this machine the answer must change, whichever kind of network it then
  // reports.
  EXPECT_NE(Tarsk::Login::InternetReachability::Get(), Tarsk::Login::NetworkReachability::NotReachable);
  EXPECT_EQ(Tarsk::ServerConfig::Addresses().api_server, "http://127.0.0.1:8080");
}

}  // namespace
