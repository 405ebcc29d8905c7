// Every file the client keeps, damaged, still leads to a working client. A first start fills a
// data folder (offline: the terms agreed; online: the first login, the tutorial's calls, a
// returning login to the home, a live played and a card gacha drawn, which fetch the songs,
// sounds and movies they use); then each file of that folder is damaged in each of the three
// ways a kept file is found damaged (cut to half, random bytes, emptied) in a copy of the
// folder, and a start on the copy must reach the title (online: the home) with no error line,
// the damaged file named by a warning where the start read it, and every save section it did
// not damage as an undamaged start leaves it (the UUID and the user id above all). The files the
// live and the gacha fetched are damaged together, one way at a time, before a start that plays
// the live or draws the gacha again: each must be named by one warning and removed, never kept.
// Beside them, starts killed at random moments are followed by a start that must find
// everything.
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

#include "app/launch/testing/LiveRoadTest.h"
#include "lumeva/gacha/GachaScene.h"
#include "parvelin/testing/Damage.h"
#include "system/Json.h"
#include "tarsk/data/save/SaveDataUtil.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using App::Testing::ClientDriver;
using Parvelin::Testing::Damage;

constexpr const char* kStartVariable = "LUMEVA_DAMAGED_FILES_START";

// What one start is asked to do, handed to its process in the environment:
// "<road>|<first>|<folder>|<report>|<api>|<cdn>|<then>".
struct StartOrder {
  std::string road;    // "offline" or "online"
  bool first = false;  // the first start of the folder (terms, tutorial, then a live and a gacha)
  fs::path folder;     // the application root
  fs::path report;     // where the start writes what it reached
  std::string api, cdn;
  std::string then;    // online, after the home: "live" (plays one), "gacha" (draws one) or ""

  std::string Text() const {
    return road + "|" + (first ? "1" : "0") + "|" + folder.string() + "|" + report.string() + "|" + api + "|" + cdn + "|" + then;
  }
  static StartOrder Parse(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    parts.resize(7);
    return {parts[0], parts[1] == "1", parts[2], parts[3], parts[4], parts[5], parts[6]};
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

class DamagedFilesRoad : public App::Testing::LiveRoadTest {
 protected:
  // A small screen: the starts are many and draw every frame.
  void SetUp() override {
    width = 640;
    height = 360;
    LiveRoadTest::SetUp();
  }
  // The start a process was asked for: the roads as a player takes them, then the report.
  void RunStart(const StartOrder& order) {
    began = std::chrono::steady_clock::now();
    Engine::Application::SetRoot(order.folder);
    nlohmann::json report;
    report["reached"] = order.road == "offline" ? Offline(order.first) : Online(order);
    driver.Run(kSecond / 2);
    // What a live or a gacha fetched has arrived before its files are looked at.
    if (order.first || !order.then.empty()) Settle();
    Tarsk::Data::SaveData::SaveDataUtil::FlushWrites();
    report["errors"] = nlohmann::json::array();
    report["warnings"] = nlohmann::json::array();
    for (const auto& entry : logs) {
      if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception) report["errors"].push_back(entry.message);
      if (entry.type == Engine::LogType::Warning) report["warnings"].push_back(entry.message);
    }
    if (report["reached"] == "none") report["trail"] = Trail();
    // A start that goes on after the home is compared as it left the home.
    report["sections"] = homeSections.is_object() ? homeSections : Sections(order.folder);
    report["stages"] = stages;
    if (homeSeconds > 0) report["home_seconds"] = homeSeconds;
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

  // "home", "terms" (the title asked for the terms again), "live" or "gacha" (the home, then the
  // live played or the gacha drawn) or "none". The first start notes the folder's files after
  // the home, the live and the gacha.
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
      if (!leftLoading || HasFatalFailure()) return "none";
      homeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      Settle();
      stages["home"] = Files(order.folder);
      if (!PlayALive()) return "none";
      Settle();
      stages["live"] = Files(order.folder);
      if (!BackHome() || !DrawAGacha()) return "none";
      Settle();
      stages["gacha"] = Files(order.folder);
      return "home";
    }
    if (!Until(&OnTitleWithThePrompt, 90)) return "none";
    Tap("BgButton");
    if (!Until([this] { return Logged("lumeva: login done") || ShownIdle("AgreeDialog"); }, 60)) return "none";
    if (ClientDriver::Shown("AgreeDialog")) return "terms";
    if (!WalkLoginNotices(90)) return "none";
    if (order.then.empty()) return "home";
    // Files the start found damaged are fetched again beside the home; what opens over the home
    // once they have come (a guide) is walked as well before the player goes on.
    Settle();
    if (!WalkLoginNotices(90)) return "none";
    Tarsk::Data::SaveData::SaveDataUtil::FlushWrites();
    homeSections = Sections(order.folder);
    if (order.then == "live") return PlayALive() ? "live" : "none";
    return order.then == "gacha" && DrawAGacha() ? "gacha" : "none";
  }

  // The footer's live button, the first song, the first guest and the deck: the live played to
  // its result, which lets the player go on to the music select.
  bool PlayALive() {
    UntilTheToastsHavePlayed();
    Tap(Tarsk::MainFooter::GetMusicSelectButton()->sceneObject(), "MainFooter/Live");
    if (!Until([] { return SettledOn(Tarsk::SceneType::MusicSelectScene); }, 30)) return false;
    Tap(ClientDriver::Shown("Footer/Start") ? "Footer/Start" : "Footer/EventStart");
    if (!Until([] { return SettledOn(Tarsk::SceneType::LiveGuestSelectScene) && ShownIdle("ScrollItem0/Cell(Clone)"); }, 30)) return false;
    Tap("ScrollItem0/Cell(Clone)");
    if (!SettledOnTheDeckConfirmation()) return false;
    Tap("DeckConfirmScene/Live");
    if (!Until([] { return SettledOn(Tarsk::SceneType::LiveResultScene); }, 240)) return false;
    return LeaveTheResult(60);
  }

  // Frames until no transfer has run for half a second (what the screens asked for has been
  // fetched), at most ten seconds.
  void Settle() {
    int quiet = 0;
    Until([&quiet] {
      quiet = Engine::WebRequest::RunningCount() == 0 && Parvelin::Background::Pending() == 0 ? quiet + 1 : 0;
      return quiet > kSecond / 2;
    }, 10);
  }

  // The header's back button, to the home.
  bool BackHome() {
    Tap(Tarsk::MainHeader::GetBackButton()->sceneObject(), "the header's back button");
    return Until([] { return SettledOn(Tarsk::SceneType::HomeScene); }, 30);
  }

  // The footer's gacha button, the banners flicked on to a card gacha that is no step-up and
  // its single draw: its reveal skipped to the result, and the header's back button to the
  // gacha top.
  bool DrawAGacha() {
    UntilTheToastsHavePlayed();
    Tap(Tarsk::MainFooter::GetGachaButton()->sceneObject(), "MainFooter/Gacha");
    if (!Until([] { return SettledOn(Tarsk::SceneType::GachaScene); }, 30)) return false;
    auto* topObject = ClientDriver::Find("GachaScene");
    auto* top = topObject != nullptr ? topObject->GetComponent<Lumeva::GachaScene>() : nullptr;
    if (top == nullptr) return false;
    const auto cardGacha = [top] {
      const auto& offer = top->SelectedGacha();
      const auto row = offer ? Tarsk::LotteryMstTable::Get(offer->MasterLotteryId()) : nullptr;
      return row && row->Category() == 1 && row->Type() != Tarsk::LOTTERY_TYPE::STEP_UP;
    };
    for (int i = 0; i < 6 && !cardGacha(); ++i) {
      Tap("Banner/Right");
      if (!Until([] { return SettledOn(Tarsk::SceneType::GachaScene); }, 30)) return false;
      driver.Run(kSecond);
    }
    if (!cardGacha()) return false;
    Tap("Prices/Buy");
    if (!Until([] { return ShownIdle("Buttons/Meet"); }, 30)) return false;
    Tap("Buttons/Meet");
    if (!Until([this] {
          if (SettledOn(Tarsk::SceneType::GachaResultScene)) return true;
          if (driver.Frames() % 15 != 0) return false;
          if (ShownIdle("GachaPlayScene/Skip")) Tap("GachaPlayScene/Skip");
          else if (ShownIdle("GachaPlayScene/Tap")) Tap("GachaPlayScene/Tap");
          return false;
        }, 90))
      return false;
    Tap(Tarsk::MainHeader::GetBackButton()->sceneObject(), "the header's back button");
    return Until([] { return SettledOn(Tarsk::SceneType::GachaScene); }, 30);
  }

  // The files of the folder, relative to it.
  static nlohmann::json Files(const fs::path& folder) {
    nlohmann::json files = nlohmann::json::array();
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    return files;
  }

  std::chrono::steady_clock::time_point began;
  double homeSeconds = 0;  // the first start's, when the home came
  nlohmann::json stages = nlohmann::json::object();
  nlohmann::json homeSections;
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
  std::vector<fs::path> group;  // or the files of a stage of the first start, all damaged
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

// The files a stage of the first start fetched ("live" after the home, "gacha" after the live):
// what the content-delivery server gave it for that stage, which a start that goes the same way
// reads again. Those the folder still holds at the end.
std::vector<fs::path> FetchedAt(const nlohmann::json& stages, const std::string& stage, const std::vector<fs::path>& files) {
  if (!stages.contains(stage)) return {};
  const std::string before = stage == "live" ? "home" : "live";
  const fs::path fetched = fs::path("persistent") / "Loader" / "download";
  std::vector<fs::path> group;
  for (const auto& name : stages[stage]) {
    const fs::path file = name.get<std::string>();
    const auto& earlier = stages[before];
    if (std::find(earlier.begin(), earlier.end(), name) != earlier.end() || std::find(files.begin(), files.end(), file) == files.end())
      continue;
    if (std::mismatch(fetched.begin(), fetched.end(), file.begin(), file.end()).first == fetched.end()) group.push_back(file);
  }
  std::sort(group.begin(), group.end());
  return group;
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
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
      return StartOrder{road, first, top / name, top / "reports" / (name + ".json"), api, cdn, {}};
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

    // The online first start fetched songs, sounds and movies for its live and its gacha: all
    // of a stage's, damaged one way, come before a start that goes on the same way. (Three more
    // lives and draws than the first start's: within a new player's stamina and gems.)
    const auto& stages = firstReport["stages"];
    const std::vector<fs::path> liveFiles = FetchedAt(stages, "live", files), gachaFiles = FetchedAt(stages, "gacha", files);
    if (road == "online") {
      ASSERT_FALSE(liveFiles.empty()) << "the live fetched nothing: " << stages.dump(1);
      ASSERT_FALSE(gachaFiles.empty()) << "the gacha fetched nothing: " << stages.dump(1);
    }

    // The starts that play a live or draw a gacha change what the game server holds, which the
    // others compare: they come once the others have ended, and their lives one after another
    // (the game server keeps one live under way for an account).
    std::vector<Start> starts, staged;
    starts.reserve(files.size() * 3 + 2 * static_cast<std::size_t>(kills) + 1);
    staged.reserve(6);
    starts.push_back(MakeStart("control", order("control", false)));
    CopyFolder(first[0].order.folder, starts.back().order.folder);
    int index = 0;
    for (const auto& [stage, group] : {std::pair{"live", &liveFiles}, std::pair{"gacha", &gachaFiles}}) {
      if (group->empty()) continue;
      for (const auto damage : Parvelin::Testing::kDamages) {
        const std::string name = std::string(stage) + "-" + Parvelin::Testing::DamageName(damage);
        Start start = MakeStart(name, order(name, false));
        start.order.then = stage;
        start.group = *group;
        start.damage = damage;
        CopyFolder(first[0].order.folder, start.order.folder);
        for (const auto& file : *group)
          ASSERT_TRUE(Parvelin::Testing::DamageFile(start.order.folder / file, damage, static_cast<std::uint32_t>(++index)));
        staged.push_back(std::move(start));
      }
    }
    // Every other file, damaged alone.
    for (const auto& file : files) {
      if (std::find(liveFiles.begin(), liveFiles.end(), file) != liveFiles.end() ||
          std::find(gachaFiles.begin(), gachaFiles.end(), file) != gachaFiles.end())
        continue;
      for (const auto damage : Parvelin::Testing::kDamages) {
        const std::string name = "damaged-" + std::to_string(index++);
        Start start = MakeStart(name, order(name, false));
        start.damaged = file;
        start.damage = damage;
        CopyFolder(first[0].order.folder, start.order.folder);
        ASSERT_TRUE(Parvelin::Testing::DamageFile(start.order.folder / file, damage, static_cast<std::uint32_t>(index)));
        starts.push_back(std::move(start));
      }
    }
    // The kills fall anywhere within the time a start took to the title or the home (the first
    // one's).
    std::mt19937 random(20270101);
    const double span = std::max(firstReport.value("home_seconds", first[0].seconds), 1.0);
    for (int i = 0; i < kills; ++i) {
      const std::string name = "killed-" + std::to_string(i);
      Start killed = MakeStart(name, order(name, false));
      killed.killAfter = std::uniform_real_distribution<double>(0.1, span)(random);
      CopyFolder(first[0].order.folder, killed.order.folder);
      starts.push_back(std::move(killed));
      Start after = MakeStart(name + "-after", StartOrder{road, false, top / name, top / "reports" / (name + "-after.json"), api, cdn, {}});
      starts.push_back(std::move(after));
    }
    // A start after a killed one finds its folder.
    for (std::size_t i = 1; i < starts.size(); ++i)
      if (starts[i].name.ends_with("-after")) starts[i].after = &starts[i - 1];
    for (std::size_t i = 1; i < staged.size(); ++i)
      if (staged[i].order.then == "live" && staged[i - 1].order.then == "live") staged[i].after = &staged[i - 1];
    const auto seconds = [](std::chrono::steady_clock::time_point since) {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    };
    const double firstSeconds = seconds(began);
    const auto others = std::chrono::steady_clock::now();
    RunStarts(starts, Jobs(), 240);
    const double otherSeconds = seconds(others);

    const auto control = ReadReport(starts[0].order.report);
    ASSERT_TRUE(control.is_object() && control["reached"] == expected) << (control.is_object() ? control.dump(1) : "no report");
    EXPECT_TRUE(control["errors"].empty()) << control["errors"].dump(1);
    const auto& sections = control["sections"];
    ASSERT_TRUE(sections.contains("UserSaveData"));
    double longest = 0;
    const auto check = [&](const Start& start) {
      longest = std::max(longest, start.seconds);
      if (start.killAfter > 0) return;
      const std::string damage = Parvelin::Testing::DamageName(start.damage);
      std::string what = start.name;
      if (!start.damaged.empty()) what += ": " + start.damaged.string() + " " + damage;
      if (!start.group.empty()) what += ": the " + std::to_string(start.group.size()) + " files the " + start.order.then + " fetched, " + damage;
      const auto report = ReadReport(start.order.report);
      if (!report.is_object()) {
        ADD_FAILURE() << what << ": the start ended without a report (" << start.seconds << " s; "
                      << start.order.report.string() << ".log)";
        return;
      }
      const std::string section = SectionOf(start.damaged);
      // The option section keeps the terms agreement and no backup: damaged, it asks again.
      const bool asksTerms = section == "OptionSaveData";
      EXPECT_EQ(report["reached"], asksTerms ? "terms" : start.order.then.empty() ? expected : start.order.then) << what << "\n"
                                                                                                       << report.value("trail", "");
      EXPECT_TRUE(report["errors"].empty()) << what << ": " << report["errors"].dump(1);
      for (const auto& [name, text] : sections.items()) {
        // The game server's cards and characters, kept for offline play, have changed with the
        // lives and draws of the starts that went before a live's or a gacha's start.
        if (name == section || (!start.order.then.empty() && name == "OfflineGameSaveData")) continue;
        EXPECT_EQ(Kept(report["sections"].value(name, "<missing>")), Kept(text.get<std::string>())) << what << ": the section " << name << " changed";
      }
      // Every warning or error line is one line of text a person can read.
      for (const auto& line : report["warnings"])
        for (const unsigned char c : line.get<std::string>())
          if ((c < 0x20 && c != '\t') || line.get<std::string>().find("\xEF\xBF\xBD") != std::string::npos) {
            ADD_FAILURE() << what << ": a warning with a control character or a byte that is no text: " << line.dump();
            break;
          }
      const auto& warnings = report["warnings"];
      const auto named = [&warnings](const fs::path& damaged) {
        const std::string file = damaged.filename().string();
        return std::count_if(warnings.begin(), warnings.end(),
                             [&file](const nlohmann::json& w) { return w.get<std::string>().find(file) != std::string::npos; });
      };
      if (!start.damaged.empty()) {
        // The file the start read is named by one warning; a file it did not read stays.
        const auto count = named(start.damaged);
        EXPECT_LE(count, 1) << what << ": " << warnings.dump(1);
        std::printf("  %-80s %-6s -> %s%s\n", start.damaged.string().c_str(), damage.c_str(), report["reached"].get<std::string>().c_str(),
                    count > 0 ? ", named by a warning" : "");
      }
      // Each damaged file the stage had fetched is named by one warning and removed, never kept:
      // fetched again where the stage used it once more (a gacha's reveal draws its movies anew).
      for (const auto& file : start.group) {
        const auto count = named(file);
        const bool again = Bytes(start.order.folder / file) == Bytes(first[0].order.folder / file);
        const bool gone = !fs::exists(start.order.folder / file);
        EXPECT_EQ(count, 1) << what << ": " << file.string() << " is named by " << count << " warnings: " << warnings.dump(1);
        EXPECT_TRUE(again || gone) << what << ": " << file.string() << " was kept damaged";
        std::printf("  %-80s %-6s -> %s%s%s\n", file.string().c_str(), damage.c_str(), report["reached"].get<std::string>().c_str(),
                    count > 0 ? ", named by a warning" : "", again ? ", fetched again" : gone ? ", removed" : ", kept damaged");
      }
    };
    for (const auto& start : starts) check(start);
    // While the lives and the gachas run, the folders of the starts that passed go.
    std::thread removal;
    if (!HasFailure())
      removal = std::thread([&starts] {
        std::error_code ec;
        for (const auto& start : starts) fs::remove_all(start.order.folder, ec);
      });
    const auto stagesBegan = std::chrono::steady_clock::now();
    RunStarts(staged, Jobs(), 240);
    const double stageSeconds = seconds(stagesBegan);
    for (const auto& start : staged) check(start);
    if (removal.joinable()) removal.join();
    std::printf("%s: %zu files, %zu starts after the first (%zu of them a live's or a gacha's), %u at a time, %.0f s in all "
                "(the first start and the copies %.0f s, the other starts %.0f s, the lives and gachas %.0f s), the longest %.0f s\n",
                road.c_str(), files.size(), starts.size() + staged.size(), staged.size(), Jobs(), seconds(began), firstSeconds, otherSeconds, stageSeconds,
                longest);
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
