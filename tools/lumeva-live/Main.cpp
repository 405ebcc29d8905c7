// lumeva-live: plays one live without a screen on the headless audio output and prints the
// live-end record and the judgement sequence as JSON.
//
//   lumeva-live --content DIR --live ID --level NORMAL|HARD|EXPERT|MASTER
//               [--fps N] [--auto | --script FILE] [--seed N] [--total-param N] [--out FILE]
//               [--note-speed V] [--tap-timing V]
//
// --note-speed is the player's note speed of the level played (markers travel from 4.6 s at
// the slowest to 0.1 s), --tap-timing the player's tap timing of every lane (as the options
// screen writes one calibrated value to all three lane sides); both default to a new
// player's options.
// A bad argument exits with status 2, a live that cannot be loaded or run with status 1
// (one line on stderr naming the fault).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "lumeva/live/LiveRunner.h"

namespace {

int Usage(const std::string& why) {
  std::cerr << "lumeva-live: " << why << "\n"
            << "usage: lumeva-live --content DIR --live ID --level NORMAL|HARD|EXPERT|MASTER [--fps N] "
               "[--auto | --script FILE] [--seed N] [--total-param N] [--out FILE] [--note-speed V] [--tap-timing V]\n";
  return 2;
}

bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool ParseFloat(const std::string& text, float lo, float hi, float& out) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(v >= lo && v <= hi)) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Lumeva::Scenes::Live;
  std::string content, script, outPath, level;
  long long liveId = -1, fps = 60, seed = 1, totalParam = 40000;
  bool autoPlay = false;
  std::optional<float> noteSpeed, tapTiming;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--auto") {
      autoPlay = true;
    } else if (a == "--content" || a == "--script" || a == "--out" || a == "--level") {
      if (!value(v)) return Usage(a + " needs a value");
      (a == "--content" ? content : a == "--script" ? script : a == "--out" ? outPath : level) = v;
    } else if (a == "--note-speed" || a == "--tap-timing") {
      float f = 0.0f;
      if (!value(v) || !ParseFloat(v, -1000.0f, 1000.0f, f)) return Usage(a + " needs a number from -1000 to 1000");
      (a == "--note-speed" ? noteSpeed : tapTiming) = f;
    } else if (a == "--live" || a == "--fps" || a == "--seed" || a == "--total-param") {
      long long n = 0;
      const long long hi = a == "--fps" ? 1000 : 4294967295LL;
      if (!value(v) || !ParseInt(v, a == "--fps" ? 1 : 0, hi, n)) return Usage(a + " needs a number in range");
      (a == "--live" ? liveId : a == "--fps" ? fps : a == "--seed" ? seed : totalParam) = n;
    } else {
      return Usage("unknown argument " + a);
    }
  }
  Tarsk::LIVE_LEVEL lv;
  if (level == "NORMAL") lv = Tarsk::LIVE_LEVEL::NORMAL;
  else if (level == "HARD") lv = Tarsk::LIVE_LEVEL::HARD;
  else if (level == "EXPERT") lv = Tarsk::LIVE_LEVEL::EXPERT;
  else if (level == "MASTER") lv = Tarsk::LIVE_LEVEL::MASTER;
  else return Usage("--level must be NORMAL, HARD, EXPERT or MASTER");
  if (content.empty() || liveId < 0) return Usage("--content and --live are required");
  if (autoPlay == !script.empty()) return Usage("give either --auto or --script");
  if (totalParam > 2147483647LL) return Usage("--total-param is out of range");
  try {
    LiveRunConfig cfg = LoadLiveConfig(content, static_cast<std::uint32_t>(liveId), lv);
    cfg.fps = static_cast<int>(fps);
    cfg.autoPlay = autoPlay;
    cfg.seed = static_cast<std::uint32_t>(seed);
    cfg.totalParam = static_cast<std::int32_t>(totalParam);
    if (noteSpeed) {
      float& speed = lv == Tarsk::LIVE_LEVEL::NORMAL ? cfg.options.rhythmIconSpeedNormal
                     : lv == Tarsk::LIVE_LEVEL::HARD ? cfg.options.rhythmIconSpeedHard
                     : lv == Tarsk::LIVE_LEVEL::EXPERT ? cfg.options.rhythmIconSpeedExpart
                                                       : cfg.options.rhythmIconSpeedMaster;
      speed = *noteSpeed;
    }
    if (tapTiming) cfg.options.tapTimingLeft = cfg.options.tapTimingCenter = cfg.options.tapTimingRight = *tapTiming;
    if (!script.empty()) {
      InputScript parsed = LoadInputScript(script);
      cfg.script = std::move(parsed.touches);
      cfg.pauses = std::move(parsed.pauses);
    }
    const std::string json = LiveRunResultJson(RunLive(cfg)) + "\n";
    if (outPath.empty()) {
      std::cout << json;
    } else {
      std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
      if (!(out << json)) throw std::runtime_error("cannot write " + outPath);
    }
  } catch (const std::exception& e) {
    std::cerr << "lumeva-live: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
