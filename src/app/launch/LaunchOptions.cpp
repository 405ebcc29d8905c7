/*
 * Turns the command line and an optional JSON settings file into one set of launch options, then
 * puts that set into effect. Launch::Parse lets ReadSettings lay the file over the options it was
 * given and lays the arguments over the result. Both routes end in the same Set helpers, which
 * check a value before storing it and throw std::invalid_argument with the name of the setting or
 * argument. Parse turns that exception into an error text, so a refused value yields no options.
 * Apply is a separate step that hands finished options to the server, room service, service end
 * and loader configuration.
 */
#include "app/launch/LaunchOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "system/Json.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "lumeva/multi/core/RoomServiceClient.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "system/Exceptions.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/TarskManifestConfig.h"
#include "tarsk/loader/TarskPaths.h"
#include "tarsk/login/LoginPorts.h"

namespace App {

namespace {

using ServiceEnd = Lumeva::LumevaGameUtil::ServiceEnd;

// Reads "1280x720" in two halves: strtol stops at the x, and the second call must reach the end of
// the text. Base 10 matters, since "0x10" has to be read as a width of 0 and refused, not as a
// hexadecimal number. An overflowing number comes back as the largest long and fails the 8192
// limit. The outputs are written only on success, so a refused text leaves the earlier size.
bool ParseSize(const char* text, int& width, int& height) {
  char* end = nullptr;
  const long w = std::strtol(text, &end, 10);
  if (end == nullptr || *end != 'x') return false;
  const long h = std::strtol(end + 1, &end, 10);
  if (end == nullptr || *end != '\0' || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The arguments followed by a value; --headless, --help and -h stand alone.
bool TakesValue(std::string_view arg) {
  // An option with a value has to be listed here as well as handled in Parse. Otherwise the search
  // for --help would look at its value as if it were an argument, and a missing value would be
  // reported as an unknown argument.
  static constexpr std::string_view kWithValue[] = {"--frames",   "--content", "--size",           "--screenshot",
                                                   "--settings", "--server",  "--content-server", "--service-end"};
  return std::find(std::begin(kWithValue), std::end(kWithValue), arg) != std::end(kWithValue);
}

// Reads exactly count digits from position at, with no sign or space let through, and leaves out
// alone on failure. For "2024-02-29" with at 5 and count 2 the value goes 0, then 0 * 10 + 2 = 2.
// A range past the end of the text is refused before any character is read.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

// The name is the label for the message: an argument such as --server, or the quoted setting. The
// field keeps its former address when the new one is refused.
void SetAddress(std::string& field, const std::string& name, const std::string& url) {
  if (!Tarsk::IsSafeServerAddress(url))
    throw std::invalid_argument(name + " " + url + ": only https, or http to this machine (127.0.0.1, localhost, [::1])");
  field = url;
}

// The room service: wss, or ws to this machine only.
void SetRoomServer(std::string& field, const std::string& name, const std::string& url) {
  const auto address = Lumeva::Multi::RoomServerAddress::Parse(url);
  // Text that does not parse as an address and an address that fails the rule get the same
  // message.
  if (!address || !address->IsSafe())
    throw std::invalid_argument(name + " " + url + ": only wss, or ws to this machine (127.0.0.1, localhost, [::1])");
  field = url;
}

// Region names are short plain words; each region's server is held to the room server's rule.
void SetRoomRegions(LaunchOptions& options, const std::string& name, const nlohmann::json& value) {
  if (!value.is_object() || value.empty() || value.size() > 32)
    throw std::invalid_argument(name + ": an object of 1 to 32 regions, each a name and its server");
  // Regions are gathered in a local list and moved over at the end, so one bad entry leaves the
  // former list whole. nlohmann::json keeps object keys sorted, so they are stored in name order,
  // not in the order of the file.
  std::vector<std::pair<std::string, std::string>> regions;
  for (const auto& [region, server] : value.items()) {
    if (region.empty() || region.size() > 32 ||
        !std::all_of(region.begin(), region.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }))
      throw std::invalid_argument(name + ": the region name \"" + region.substr(0, 32) + "\" is not 1 to 32 letters, digits, - or _");
    // The type is checked before get, whose own exception is not a std::invalid_argument and would
    // pass through Parse uncaught.
    if (!server.is_string()) throw std::invalid_argument(name + ": the server of region " + region + " is no text");
    std::string address;
    SetRoomServer(address, name + " (region " + region + ")", server.get<std::string>());
    regions.emplace_back(region, std::move(address));
  }
  options.roomRegions = std::move(regions);
}

// A PEM file of root certificates, read at once so that a missing or foreign file is told
// at start-up, not at the first connect.
void SetRoomCertificates(LaunchOptions& options, const std::string& name, const std::string& path) {
  constexpr std::uintmax_t kMaxBytes = 1 << 20;
  // With an error code a missing file becomes the message below; the throwing form of file_size
  // would raise an exception that Parse does not catch.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw std::invalid_argument(name + " " + path + ": cannot be read");
  // A file of exactly 1,048,576 bytes still passes. The size is tested before the content is
  // loaded into memory.
  if (size > kMaxBytes) throw std::invalid_argument(name + " " + path + ": larger than 1 MiB");
  std::ifstream in(path, std::ios::binary);
  std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file is the normal outcome. A stream that failed to open has its fail
  // bit set without the end-of-file bit, and is caught here.
  if (!in.good() && !in.eof()) throw std::invalid_argument(name + " " + path + ": cannot be read");
  if (Lumeva::Multi::CountPemCertificates(pem) == 0)
    throw std::invalid_argument(name + " " + path + ": not a file of PEM certificates");
  // The options hold the PEM text itself, not the path, so Apply does not go back to the file.
  options.roomCertificates = std::move(pem);
}

// The salt is never put into a message.
void SetRoomAuthSalt(std::string& field, const std::string& name, const std::string& salt) {
  // The range runs from 0x21 to 0x7E, so a space is refused, and so is any byte of a multi-byte
  // UTF-8 character, whether char is signed or not.
  if (salt.size() != 8 || !std::all_of(salt.begin(), salt.end(), [](char c) { return c > 0x20 && c < 0x7F; }))
    throw std::invalid_argument(name + ": 8 printable characters");
  field = salt;
}

// The two words are tried before the date. They leave serviceEndAt as it was; a date sets both the
// mode and the time.
void SetServiceEnd(LaunchOptions& options, const std::string& name, const std::string& value) {
  if (value == "never") {
    options.serviceEnd = ServiceEnd::Never;
  } else if (value == "table") {
    options.serviceEnd = ServiceEnd::Table;
  } else if (const auto at = Launch::ParseUtcDate(value)) {
    options.serviceEnd = ServiceEnd::At;
    options.serviceEndAt = *at;
  } else {
    throw std::invalid_argument(name + " " + value + ": a UTC date \"YYYY-MM-DD[ HH:MM:SS]\", \"never\" or \"table\"");
  }
}

// "LAT,LNG" in decimal degrees, each with optional spaces around it. The value is not put
// into the message: a position is not written anywhere.
void SetLocation(LaunchOptions& options, const std::string& name, const std::string& value) {
  const auto number = [](std::string_view text, double& out) {
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, last - first + 1);
    // The fixed format takes no exponent: "1e2" stops at the e, short of the end, and is refused.
    // The same test refuses a second comma, because "1,2,3" leaves "2,3" as the longitude.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    return ec == std::errc() && end == text.data() + text.size();
  };
  const auto comma = value.find(',');
  double lat = 0.0, lng = 0.0;
  const std::string_view text = value;
  // The ranges are written as negated comparisons so that "nan", which from_chars accepts, is
  // refused too: each comparison with it is false.
  if (comma == std::string::npos || !number(text.substr(0, comma), lat) || !number(text.substr(comma + 1), lng) ||
      !(lat >= -90.0 && lat <= 90.0) || !(lng >= -180.0 && lng <= 180.0))
    throw std::invalid_argument(name + ": \"LAT,LNG\" in decimal degrees, the latitude -90 to 90 and the longitude -180 to 180");
  options.location = std::pair<float, float>{static_cast<float>(lat), static_cast<float>(lng)};
}

}  // namespace

const char* Launch::Usage() {
  return "usage: lumeva [--help] [--frames N] [--content DIR] [--headless] [--size WxH] [--screenshot PATH]\n"
         "              [--settings FILE] [--server URL] [--content-server URL] [--service-end DATE|never|table]\n"
         "  N > 0 (default: 180 headless; in a window until it is closed); the screenshot is\n"
         "  taken after the last frame. --server is the game server, --content-server the content\n"
         "  server (https, or http to 127.0.0.1, localhost or [::1] only); --service-end moves the\n"
         "  service end to a UTC date (\"YYYY-MM-DD[ HH:MM:SS]\"), or never ends it. A settings file\n"
         "  (JSON) gives the same: {\"server\", \"content_server\", \"maintenance_file\",\n"
         "  \"inquiry_server\", \"album_cdn_server\", \"service_end\", \"room_server\", \"room_auth_salt\",\n"
         "  \"room_regions\" ({\"name\": \"wss://host:port/\", ...}), \"room_certificates\" (a PEM file)}, and\n"
         "  \"location\" (\"LAT,LNG\" in decimal degrees: where the desktop is for a location check-in;\n"
         "  without it location use is off); the command line wins.\n";
}

// Takes 10 characters for a date, meaning midnight UTC, or 19 with a time after a space or a T.
// The length is tested before single characters are indexed, so that order must stay. Any other
// form or an impossible date gives nullopt.
std::optional<std::int64_t> Launch::ParseUtcDate(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!Digits(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
      !Digits(text, 8, 2, d))
    return std::nullopt;
  if (text.size() != 10) {
    if (text.size() != 19 || (text[10] != ' ' && text[10] != 'T') || !Digits(text, 11, 2, h) || text[13] != ':' ||
        !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s))
      return std::nullopt;
  }
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 and 2024 are leap years, 1900 is not. "2024-02-29" is therefore allowed 28 + 1 days and
  // passes, while "2023-02-29" fails.
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month is checked first because it indexes kDays. Hour 24 and second 60 are refused.
  if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return Fenlow::GameTime::CreateUtc(y, mo, d, h, mi, s).UnixTime();
}

void Launch::ReadSettings(const std::string& text, LaunchOptions& options) {
  // The last argument turns parse exceptions off; broken JSON comes back as a discarded value
  // instead.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::invalid_argument("the settings are no JSON object");
  // Settings go into a copy that replaces the options only after every key has been accepted, so a
  // throw halfway changes nothing for the caller.
  LaunchOptions read = options;
  for (const auto& [key, value] : json.items()) {
    const std::string name = "the setting \"" + key + "\"";
    // This is the one setting whose value is an object, so it is handled before the text check
    // that the others go through.
    if (key == "room_regions") {
      SetRoomRegions(read, name, value);
      continue;
    }
    if (!value.is_string()) throw std::invalid_argument("the setting \"" + key + "\" is no text");
    const std::string v = value.get<std::string>();
    if (key == "server") SetAddress(read.servers.api_server, name, v);
    else if (key == "content_server") SetAddress(read.servers.cdn_server, name, v);
    else if (key == "maintenance_file") SetAddress(read.servers.maintenance_file, name, v);
    else if (key == "inquiry_server") SetAddress(read.servers.inquiry_server, name, v);
    else if (key == "album_cdn_server") SetAddress(read.servers.album_cdn_server, name, v);
    else if (key == "service_end") SetServiceEnd(read, name, v);
    else if (key == "room_server") SetRoomServer(read.roomServer, name, v);
    else if (key == "room_auth_salt") SetRoomAuthSalt(read.roomAuthSalt, name, v);
    else if (key == "room_certificates") SetRoomCertificates(read, name, v);
    else if (key == "location") SetLocation(read, name, v);
    else throw std::invalid_argument("the setting \"" + key + "\" is not known");
  }
  options = std::move(read);
}

// The options arrive by value with the caller's defaults in them, and what neither the file nor
// the arguments name stays as given. The result carries options, an error text, or the flag that
// asks for the usage.
LaunchParse Launch::Parse(int argc, const char* const* argv, LaunchOptions options) {
  const auto fail = [](std::string why) { return LaunchParse{std::nullopt, std::move(why)}; };
  // A request for the usage is answered before anything is read.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return LaunchParse{std::nullopt, {}, true};
    // Skipping the value keeps "--content --help" from counting as a request for help.
    if (TakesValue(arg)) ++i;
  }
  // The settings file first: what the command line gives is put over it.
  for (int i = 1; i + 1 < argc; ++i) {
    // When --settings is the last argument this loop does not reach it, and the argument pass
    // below reports the missing value. If it is given more than once, each file is read over the
    // one before.
    if (std::strcmp(argv[i], "--settings") != 0) continue;
    options.settingsFile = argv[i + 1];
    std::ifstream in(options.settingsFile, std::ios::binary);
    if (!in) return fail("--settings " + options.settingsFile + ": the file cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    try {
      ReadSettings(text, options);
    } catch (const std::invalid_argument& e) {
      return fail("--settings " + options.settingsFile + ": " + e.what());
    }
  }
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      const bool hasValue = i + 1 < argc;
      if (arg == "--headless") {
        options.headless = true;
        continue;
      }
      // Only the last argument can get here without a value. An unknown argument further forward
      // takes the next one as its value and is refused at the end of the chain.
      if (!hasValue) return fail(TakesValue(arg) ? arg + " needs a value" : "unknown argument " + arg);
      const std::string value = argv[++i];
      if (arg == "--frames") {
        long frames = 0;
        // The whole value has to be a number: "10x" stops early and is refused, as are "+5", 0 and
        // anything too large for a long.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
        if (ec != std::errc() || end != value.data() + value.size() || frames <= 0)
          return fail("--frames " + value + ": a count above 0");
        options.frames = frames;
      } else if (arg == "--content") {
        options.content = value;
      } else if (arg == "--size") {
        if (!ParseSize(value.c_str(), options.width, options.height)) return fail("--size " + value + ": WxH, each 1 to 8192");
      } else if (arg == "--screenshot") {
        options.screenshot = value;
      } else if (arg == "--settings") {
        // read above
      } else if (arg == "--server") {
        SetAddress(options.servers.api_server, arg, value);
      } else if (arg == "--content-server") {
        SetAddress(options.servers.cdn_server, arg, value);
      } else if (arg == "--service-end") {
        SetServiceEnd(options, arg, value);
      } else {
        return fail("unknown argument " + arg);
      }
    }
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  }
  return LaunchParse{std::move(options), {}};
}

void Launch::Apply(const LaunchOptions& options) {
  Tarsk::ServerConfig::SetAddresses(options.servers);
  // The options keep addresses as text, so they are parsed again here. One that does not parse
  // leaves the default server untouched.
  if (const auto room = Lumeva::Multi::RoomServerAddress::Parse(options.roomServer)) Lumeva::RoomServiceManager::SetDefaultServer(*room, "");
  if (!options.roomAuthSalt.empty()) Lumeva::MultiPlayProtocol::SetAuthSalt(options.roomAuthSalt);
  std::vector<Lumeva::Multi::RoomRegion> regions;
  for (const auto& [region, server] : options.roomRegions)
    if (const auto address = Lumeva::Multi::RoomServerAddress::Parse(server)) regions.push_back({region, *address});
  // The list is handed over even when it is empty, unlike the salt above, which is set only when
  // there is one.
  Lumeva::RoomServiceManager::SetRegions(std::move(regions));
  Lumeva::RoomServiceManager::SetTrustedCertificates(options.roomCertificates);
  Lumeva::LumevaGameUtil::SetServiceEnd(options.serviceEnd, options.serviceEndAt);
  // A game server on this machine is reached through the loopback interface, which the
  // device's network check leaves out: with one, the device counts as on a network.
  if (Tarsk::IsLoopbackServerAddress(options.servers.api_server)) {
    Engine::Log::Message("lumeva: the game server is on this machine: the loopback counts as a network");
    Tarsk::Login::InternetReachability::SetSource([] { return Tarsk::Login::NetworkReachability::ReachableViaLocalAreaNetwork; });
  }
  // Without a content server of its own the launch leaves the loader configuration alone, and the
  // package's file is not opened.
  if (options.servers.cdn_server.empty()) return;
  const auto root = Tarsk::Loader::ContentRoot();
  const auto path = root / "Config" / "TarskManifestConfig.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw System::InvalidDataException("The package has no loader configuration " + path.string());
  nlohmann::json config = nlohmann::json::parse(std::string{std::istreambuf_iterator<char>(in), {}}, nullptr, false);
  // contains is asked first because operator[] on a non-const JSON object would insert a missing
  // "download" key.
  if (config.is_discarded() || !config.is_object() || !config.contains("download") || !config["download"].is_object())
    throw System::InvalidDataException("The package's loader configuration " + path.string() + " has no download group");
  // The download group is the game server's: its manifests and bundles come from the content
  // server of the server configuration, its manifest is the one of the login's asset hash.
  const Tarsk::Downloads::LoginContent login{[] { return Tarsk::MngLoginData::ServerConfig().Cdn(); },
                                             [] { return Tarsk::MngLoginData::AssetHash(); },
                                             [] { return Tarsk::TarskInfo::Environment(); }};
  const std::filesystem::path data = Tarsk::TarskSaveDataPath().Get(Engine::Application::platform())->Path();
  // The configuration goes on as a whole, written back to text; the parse above served to check
  // its form. The loader gets its own folder under the platform's save data, apart from the
  // package root it reads from.
  Tarsk::Loader::SetConfig(Tarsk::Downloads::TarskManifestConfig::FromJson(config.dump(), root, data / "Loader", &login));
}

}  // namespace App
