#pragma once
// What the lumeva program is started with: the frame count, the package, the window or the
// headless screen, a screenshot, and the launch settings that stand in for the build's own:
// the game server and the content server (addresses checked: https, or http to this machine
// only), the other server addresses, and the service end the phase tests use. A settings file
// (JSON, --settings FILE) gives the same settings, and the desktop's position for the location
// check-in (a desktop has no location sensor); what the command line gives wins.
//
//   {"server": "http://127.0.0.1:8080", "content_server": "http://127.0.0.1:8081/",
//    "maintenance_file": "...", "inquiry_server": "...", "album_cdn_server": "...",
//    "service_end": "2099-01-01 00:00:00" | "never" | "table",
//    "room_server": "wss://..." (ws only to this machine), "room_auth_salt": "<8 characters>",
//    "location": "35.4437,139.6380" (latitude -90..90, longitude -180..180, decimal degrees)}
//
// The position goes only to the location service; it is never logged, nor named in an error.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/boot/ServerConfig.h"

namespace App {

struct LaunchOptions {
  long frames = 0;  // 0: not given
  std::string content;
  bool headless = false;
  int width = 1280;
  int height = 720;
  std::string screenshot;
  std::string settingsFile;
  Tarsk::ServerAddresses servers;
  Lumeva::LumevaGameUtil::ServiceEnd serviceEnd = Lumeva::LumevaGameUtil::ServiceEnd::Table;
  std::int64_t serviceEndAt = 0;  // unix seconds, with ServiceEnd::At
  std::string roomServer;         // the realtime room service (none: multiplayer cannot connect)
  std::string roomAuthSalt;       // empty: the built-in salt
  // The room service's regions by name, each with its server (none: every connect goes to
  // roomServer), and root certificates (PEM) its wss servers may chain to besides the system's.
  std::vector<std::pair<std::string, std::string>> roomRegions;
  std::string roomCertificates;
  // Where the player says the desktop is (latitude, longitude in degrees): the desktop
  // location service's fix. None: location use is not enabled.
  std::optional<std::pair<float, float>> location;
};

struct LaunchParse {
  std::optional<LaunchOptions> options;
  // Why the arguments were refused (options empty); empty with options.
  std::string error;
  // --help or -h was given (as an argument, not as an option's value): the usage is asked for,
  // with neither options nor an error, whatever else the arguments hold.
  bool help = false;
};

class Launch {
 public:
  static const char* Usage();
  // The arguments after the program name over `defaults`; the settings file is read here.
  static LaunchParse Parse(int argc, const char* const* argv, LaunchOptions defaults);
  // The settings of a settings file's text into `options`. Throws std::invalid_argument
  // naming the fault: no JSON object, an unknown key, a value of the wrong type, an unsafe
  // address, a date that does not read or a position that is no latitude and longitude.
  static void ReadSettings(const std::string& text, LaunchOptions& options);
  // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" (also with "T"), UTC, as unix seconds.
  static std::optional<std::int64_t> ParseUtcDate(std::string_view text);
  // Puts the launch settings in place: the server addresses, the service end, and with a
  // content server the loader's download group on it (the package's loader configuration with
  // the content server as the download root; the built-in group stays the package). Call
  // after Tarsk::Loader::SetContentRoot and before the loader is constructed. Throws
  // System::InvalidDataException when the package's loader configuration cannot be read.
  static void Apply(const LaunchOptions& options);
};

}  // namespace App
