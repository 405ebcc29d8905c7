// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "mirqgamelib/SystemInfo.h"

#include <sys/utsname.h>

#include <mutex>
#include <optional>

#include "system/Statics.h"

namespace MirqGameLib {
namespace {

struct State {
  std::mutex Mutex;
  std::optional<DeviceInfo> Info;
};

State& TheState() {
  static State state;
  return state;
}

DeviceInfo Current() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  if (!s.Info) s.Info = SystemInfo::ReadDesktop();
  return *s.Info;
}

System::StaticReset s_systemInfoReset([] { SystemInfo::Restore(); });

}  // namespace

std::string SystemInfo::deviceModel() { return Current().deviceModel; }
std::string SystemInfo::operatingSystem() { return Current().operatingSystem; }
std::string SystemInfo::osVersion() { return Current().osVersion; }

void SystemInfo::Set(DeviceInfo info) {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  s.Info = std::move(info);
}

void SystemInfo::Restore() {
  auto& s = TheState();
  std::lock_guard lock(s.Mutex);
  s.Info.reset();
}

DeviceInfo SystemInfo::ReadDesktop() {
  utsname name{};
  if (::uname(&name) != 0) return {"Desktop", "Unknown", ""};
  return {std::string(name.machine), std::string(name.sysname) + " " + name.release, std::string(name.release)};
}

}  // namespace MirqGameLib
