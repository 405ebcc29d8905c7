// Every file the client keeps, damaged, still leads to a working client. A first start fills a
// data folder (offline: the terms agreed; online: the first login, the tutorial's calls and a
// returning login to the home); then each file of that folder is damaged in each of the three
// ways a kept file is found damaged (cut to half, random bytes, emptied) in a copy of the
// folder, and a start on the copy must reach the title (online: the home) with no error line,
// the damaged file named by a warning where the start read it, and every save section it did
// not damage as an undamaged start leaves it (the UUID and the user id above all). Beside them,
// starts killed at random moments are followed by a start that must find everything.
//
// Each start is a process of its own (this program, its one hidden start case), run many at a
// time; everything is written below the test program's folder in the build.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/launch/testing/ClientRoadTest.h"
#include "parvelin/testing/Damage.h"
#include "system/Json.h"
#include "tarsk/data/save/SaveDataUtil.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using App::Testing::ClientDriver;
using Parvelin::Testing::Damage;

constexpr const char* kStartVariable = "LUMEVA_DAMAGED_FILES_START";

// What one start is asked to do, handed to its process in the environment:
// "<road>|<first>|<folder>|<report>|<api>|<cdn>".
struct StartOrder {
  std::string road;    // "offline" or "online"
  bool first = false;  // the first start of the folder (terms, tutorial)
  fs::path folder;     // the application root
  fs::path report;     // where the start writes what it reached
  std::string api, cdn;

  std::string Text() const {
    return road + "|" + (first ? "1" : "0") + "|" + folder.string() + "|" + report.string() + "|" + api + "|" + cdn;
  }
  static StartOrder Parse(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    parts.resize(6);
    return {parts[0], parts[1] == "1", parts[2], parts[3], parts[4], parts[5]};
  }
};

// The decrypted text of every save section's main file in a folder, by section.
nlohmann::json Sections(const fs::path& root) {
  nlohmann::json sections = nlohmann::json::object();
  std::error_code ec;
  const fs::path data = root / "persistent" / "Data";
  for (const auto& entry : fs::directory_iterator(data, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.ends_with("_bk") || name.front() == '.') continue;
    const auto text = Tarsk::Data::SaveData::SaveDataUtil::Read(entry.path());
    sections[name.substr(0, name.find('_'))] = text ? *text : std::string("<unreadable>");
  }
  return sections;
}

class DamagedFilesRoad : public App::Testing::ClientRoadTest {
 protected:
  // A small screen: the starts are many and draw every frame.
  void SetUp() override {
    width = 640;
    height = 360;
    ClientRoadTest::SetUp();
  }
  // The start a process was asked for: the roads as a player takes them, then the report.
  void RunStart(const StartOrder& order) {
    Engine::Application::SetRoot(order.folder);
    nlohmann::json report;
    report["reached"] = order.road == "offline" ? Offline(order.first) : Online(order);
    driver.Run(kSecond / 2);
    Tarsk::Data::SaveData::SaveDataUtil::FlushWrites();
    report["errors"] = nlohmann::json::array();
    report["warnings"] = nlohmann::json::array();
    for (const auto& entry : logs) {
      if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception) report["errors"].push_back(entry.message);
      if (entry.type == Engine::LogType::Warning) report["warnings"].push_back(entry.message);
    }
    if (report["reached"] == "none") report["trail"] = Trail();
    report["sections"] = Sections(order.folder);
    std::ofstream(order.report) << report.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  // "title" (the offline buttons), "terms" (the title asking for the terms) or "none".
  std::string Offline(bool first) {
    Boot({});
    if (!Until([] { return ShownIdle("AgreeDialog") || ShownIdle("Offline"); }, 90)) return "none";
    if (ClientDriver::Shown("AgreeDialog")) {
      if (!first) return ClientDriver::ActiveScene() == "TitleScene" ? "terms" : "none";
      Tap("Agree");
      if (!Until([] { return ShownIdle("Offline"); }, 30)) return "none";
    }
    return ClientDriver::ActiveScene() == "TitleScene" ? "title" : "none";
  }

  // "home", "terms" (the title asked for the terms again) or "none".
  std::string Online(const StartOrder& order) {
    App::LaunchOptions launch;
    launch.servers.api_server = order.api;
    launch.servers.cdn_server = order.cdn;
    launch.serviceEnd = Lumeva::LumevaGameUtil::ServiceEnd::At;
    launch.serviceEndAt = *App::Launch::ParseUtcDate("2099-01-01 00:00:00");
    Boot(launch);
    if (order.first) {
      bool leftLoading = false;
      ReturningPlayerToHome(leftLoading);
      return leftLoading && !HasFatalFailure() ? "home" : "none";
    }
    if (!Until(&OnTitleWithThePrompt, 90)) return "none";
    Tap("BgButton");
    if (!Until([this] { return Logged("lumeva: login done") || ShownIdle("AgreeDialog"); }, 60)) return "none";
    if (ClientDriver::Shown("AgreeDialog")) return "terms";
    return WalkLoginNotices(90) ? "home" : "none";
  }
};

TEST_F(DamagedFilesRoad, DISABLED_OneStart) {
  const char* order = std::getenv(kStartVariable);
  ASSERT_NE(order, nullptr) << "run by DamagedFilesRoad's other tests, with " << kStartVariable << " set";
  RunStart(StartOrder::Parse(order));
}

// One start of the program's hidden start case, as a process.
struct Start {
  std::string name;
  StartOrder order;
  fs::path damaged;          // the file damaged before it (relative to the folder), if any
  Damage damage = Damage::Cut;
  double killAfter = 0;      // seconds; 0: not killed
  Start* after = nullptr;    // runs once that start has ended
  pid_t pid = 0;
  bool ended = false;
  std::chrono::steady_clock::time_point began;
  double seconds = 0;
};

Start MakeStart(std::string name, StartOrder order) {
  Start start;
  start.name = std::move(name);
  start.order = std::move(order);
  return start;
}

// Runs the starts, `jobs` at a time, each within `limit` seconds.
void RunStarts(std::vector<Start>& starts, unsigned jobs, double limit) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind(std::string(kStartVariable) + "=", 0) != 0) environment.emplace_back(*e);
  auto spawn = [&](Start& start) {
    std::vector<std::string> env = environment;
    env.push_back(std::string(kStartVariable) + "=" + start.order.Text());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string log = start.order.report.string() + ".log";
    std::string filter = "--gtest_filter=DamagedFilesRoad.DISABLED_OneStart";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int failed = posix_spawn(&start.pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      start.pid = 0;
      start.ended = true;
    }
    start.began = std::chrono::steady_clock::now();
  };
  std::size_t running = 0;
  auto ready = [](const Start& s) { return s.pid == 0 && !s.ended && (s.after == nullptr || s.after->ended); };
  for (;;) {
    bool waiting = false;
    for (auto& start : starts) {
      if (ready(start) && running < jobs) {
        spawn(start);
        if (start.pid != 0) ++running;
      }
      waiting = waiting || !start.ended;
    }
    if (!waiting) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto now = std::chrono::steady_clock::now();
    for (auto& start : starts) {
      if (start.pid == 0 || start.ended) continue;
      const double seconds = std::chrono::duration<double>(now - start.began).count();
      if ((start.killAfter > 0 && seconds >= start.killAfter) || seconds >= limit) kill(start.pid, SIGKILL);
      int status = 0;
      if (waitpid(start.pid, &status, WNOHANG) == start.pid) {
        start.ended = true;
        start.seconds = seconds;
        --running;
      }
    }
  }
}

nlohmann::json ReadReport(const fs::path& file) {
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  return nlohmann::json::parse(text, nullptr, false);
}

// A byte copy of a folder (file by file, through streams).
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const auto target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ofstream(target, std::ios::binary) << in.rdbuf();
    }
  }
}

// The save section a file holds ("OptionSaveData" of "Data/OptionSaveData_<md5>.dat"), or "".
std::string SectionOf(const fs::path& relative) {
  const auto parent = relative.parent_path();
  if (parent != fs::path("persistent") / "Data") return {};
  const std::string name = relative.filename().string();
  return name.substr(0, name.find('_'));
}

// What a section keeps from start to start: its text without the time of the last login,
// which the game server's clock sets at each one.
std::string Kept(const std::string& text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return text;
  json.erase("m_latestAccessDate");
  return json.dump();
}

unsigned Jobs() {
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  return std::clamp(cores / 2, 2u, 8u);
}

class DamagedFiles : public ::testing::Test {
 protected:
  // The first start, an undamaged start (what every damaged start is compared with), every
  // file damaged three ways and `kills` starts killed at random moments, each followed by one
  // that must find everything. `api` and `cdn` are the online road's servers.
  void Run(const std::string& road, const std::string& api = {}, const std::string& cdn = {}, int kills = 0) {
    const fs::path top = fs::current_path() / "damaged-files" / road;
    fs::remove_all(top);
    fs::create_directories(top / "reports");
    auto order = [&](const std::string& name, bool first) {
      return StartOrder{road, first, top / name, top / "reports" / (name + ".json"), api, cdn};
    };
    const auto began = std::chrono::steady_clock::now();
    std::vector<Start> first{MakeStart("first", order("first", true))};
    fs::create_directories(first[0].order.folder);
    RunStarts(first, 1, 280);
    const auto firstReport = ReadReport(first[0].order.report);
    ASSERT_TRUE(firstReport.is_object() && firstReport["reached"] == (road == "offline" ? "title" : "home"))
        << "the first start did not get there: " << (firstReport.is_object() ? firstReport.dump(1) : "no report");
    const std::string expected = firstReport["reached"].get<std::string>();

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(first[0].order.folder))
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), first[0].order.folder));
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    std::vector<Start> starts;
    starts.reserve(files.size() * 3 + 2 * static_cast<std::size_t>(kills) + 1);
    starts.push_back(MakeStart("control", order("control", false)));
    CopyFolder(first[0].order.folder, starts.back().order.folder);
    int index = 0;
    for (const auto& file : files)
      for (const auto damage : Parvelin::Testing::kDamages) {
        const std::string name = "damaged-" + std::to_string(index++);
        Start start = MakeStart(name, order(name, false));
        start.damaged = file;
        start.damage = damage;
        CopyFolder(first[0].order.folder, start.order.folder);
        ASSERT_TRUE(Parvelin::Testing::DamageFile(start.order.folder / file, damage, static_cast<std::uint32_t>(index)));
        starts.push_back(std::move(start));
      }
    // The kills fall anywhere within the time a start took (the first one's).
    std::mt19937 random(20270101);
    const double span = std::max(first[0].seconds, 1.0);
    for (int i = 0; i < kills; ++i) {
      const std::string name = "killed-" + std::to_string(i);
      Start killed = MakeStart(name, order(name, false));
      killed.killAfter = std::uniform_real_distribution<double>(0.1, span)(random);
      CopyFolder(first[0].order.folder, killed.order.folder);
      starts.push_back(std::move(killed));
      Start after = MakeStart(name + "-after", StartOrder{road, false, top / name, top / "reports" / (name + "-after.json"), api, cdn});
      starts.push_back(std::move(after));
    }
    for (std::size_t i = 0; i < starts.size(); ++i)
      if (starts[i].name.ends_with("-after")) starts[i].after = &starts[i - 1];
    RunStarts(starts, Jobs(), 240);

    const auto control = ReadReport(starts[0].order.report);
    ASSERT_TRUE(control.is_object() && control["reached"] == expected) << (control.is_object() ? control.dump(1) : "no report");
    EXPECT_TRUE(control["errors"].empty()) << control["errors"].dump(1);
    const auto& sections = control["sections"];
    ASSERT_TRUE(sections.contains("UserSaveData"));
    double longest = 0;
    for (const auto& start : starts) {
      longest = std::max(longest, start.seconds);
      if (start.killAfter > 0) continue;
      const std::string what = start.name + (start.damaged.empty() ? std::string()
                                                                    : ": " + start.damaged.string() + " " +
                                                                          Parvelin::Testing::DamageName(start.damage));
      const auto report = ReadReport(start.order.report);
      if (!report.is_object()) {
        ADD_FAILURE() << what << ": the start ended without a report (" << start.seconds << " s; "
                      << start.order.report.string() << ".log)";
        continue;
      }
      const std::string section = SectionOf(start.damaged);
      // The option section keeps the terms agreement and no backup: damaged, it asks again.
      const bool asksTerms = section == "OptionSaveData";
      EXPECT_EQ(report["reached"], asksTerms ? "terms" : expected) << what << "\n" << report.value("trail", "");
      EXPECT_TRUE(report["errors"].empty()) << what << ": " << report["errors"].dump(1);
      for (const auto& [name, text] : sections.items()) {
        if (name == section) continue;
        EXPECT_EQ(Kept(report["sections"].value(name, "<missing>")), Kept(text.get<std::string>())) << what << ": the section " << name << " changed";
      }
      // Every warning or error line is one line of text a person can read.
      for (const auto& line : report["warnings"])
        for (const unsigned char c : line.get<std::string>())
          if ((c < 0x20 && c != '\t') || line.get<std::string>().find("\xEF\xBF\xBD") != std::string::npos) {
            ADD_FAILURE() << what << ": a warning with a control character or a byte that is no text: " << line.dump();
            break;
          }
      if (!start.damaged.empty()) {
        const std::string file = start.damaged.filename().string();
        // The file the start read is named by one warning; a file it did not read stays.
        const auto& warnings = report["warnings"];
        const auto named = std::count_if(warnings.begin(), warnings.end(), [&file](const nlohmann::json& w) {
          return w.get<std::string>().find(file) != std::string::npos;
        });
        EXPECT_LE(named, 1) << what << ": " << warnings.dump(1);
        std::printf("  %-80s %-6s -> %s%s\n", start.damaged.string().c_str(), Parvelin::Testing::DamageName(start.damage),
                    report["reached"].get<std::string>().c_str(), named > 0 ? ", named by a warning" : "");
      }
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s: %zu files, %zu starts after the first, %u at a time, %.0f s in all, the longest %.0f s\n", road.c_str(),
                files.size(), starts.size(), Jobs(), total, longest);
    if (!HasFailure()) fs::remove_all(top);
  }
};

TEST_F(DamagedFiles, OfflineEveryDamagedFileStillReachesTheTitle) { Run("offline", {}, {}, 10); }

TEST_F(DamagedFiles, OnlineEveryDamagedFileStillReachesTheHome) {
  App::Testing::ClientPeers peers(LUMEVA_CONTENT_SOURCE, LUMEVA_CONTENT_SERVER);
  const auto online = peers.Online();
  Run("online", online.servers.api_server, online.servers.cdn_server, 4);
}

}  // namespace
