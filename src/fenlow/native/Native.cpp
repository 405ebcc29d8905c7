/*
 * Answers device questions by asking the current bridge and keeping the answers that are usable.
 * The data and cache directories of Path go through a stateless AndroidPath to Android, which
 * looks in one process-wide cache and turns to the bridge only when nothing usable is held. When
 * no bridge has been set, the first question creates a DesktopBridge. The cache takes no lock, so
 * calls from several threads need outside ordering.
 */
#include "fenlow/native/Native.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "engine/Log.h"
#include "system/Statics.h"

namespace Fenlow::Native {

namespace {

struct Cache {
  std::shared_ptr<IAndroidBridge> bridge;
  std::int32_t sdk = 0;
  std::string os;
  std::optional<std::string> dirs[4];
};

Cache& C() {
  static Cache cache;
  return cache;
}

const System::StaticReset s_nativeReset([] { C() = Cache{}; });

IAndroidBridge& Bridge() {
  if (!C().bridge) C().bridge = std::make_shared<DesktopBridge>();
  return *C().bridge;
}

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: std::isspace is undefined for most negative values, which bytes above 127 can become as
// plain char.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::optional<std::string> CachedPath(IAndroidBridge::Directory directory) {
  // The enumerator is the index, so dirs needs one slot for each Directory value. An empty string
  // still fills its slot; only a missing answer leaves it open.
  auto& slot = C().dirs[static_cast<int>(directory)];
  if (!slot) slot = Bridge().GetPath(directory);
  return slot;
}

}  // namespace

std::optional<std::string> DesktopBridge::OsRelease() {
  utsname name{};
  if (uname(&name) != 0) return std::nullopt;
  return std::string(name.release);  // the release alone, as the platform's own release string is
}

std::optional<std::string> DesktopBridge::GetPath(Directory directory) {
  switch (directory) {
    case Directory::Files: return Engine::Application::persistentDataPath().string();
    case Directory::Cache: return Engine::Application::temporaryCachePath().string();
    case Directory::ExternalFiles:
    case Directory::ExternalCache: return std::nullopt;  // the desktop has no external storage
  }
  return std::nullopt;
}

void DesktopBridge::Clipboard(const std::string& text) {
  // SDL_SetClipboardText returns 0 on success. The warning carries only the size, which keeps the
  // text itself out of the log.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0) return;
  Engine::Log::Warning("Clipboard: the desktop session has no clipboard; " + std::to_string(text.size()) +
                       " characters were not copied");
}

void Android::SetBridge(std::shared_ptr<IAndroidBridge> bridge) {
  // Answers from the previous bridge must not outlive it, so the whole cache goes first. A null
  // bridge is allowed: Bridge() then makes a DesktopBridge at the next question.
  C() = Cache{};
  C().bridge = std::move(bridge);
}

std::int32_t Android::DeviceSdkVersion() {
  auto& c = C();
  if (c.sdk > 0) return c.sdk;
  c.sdk = Bridge().GetSdkVersion();
  Engine::Log::Message("Android Device SDK Version = " + std::to_string(c.sdk));
  return c.sdk;
}

std::string Android::DeviceOsVersion() {
  auto& c = C();
  if (!Blank(c.os)) return c.os;
  c.os = Bridge().OsRelease().value_or("");
  return c.os;
}

std::optional<std::string> Android::InternalDataPath() { return CachedPath(IAndroidBridge::Directory::Files); }
std::optional<std::string> Android::InternalCachePath() { return CachedPath(IAndroidBridge::Directory::Cache); }
std::optional<std::string> Android::ExternalDataPath() { return CachedPath(IAndroidBridge::Directory::ExternalFiles); }
std::optional<std::string> Android::ExternalCachePath() { return CachedPath(IAndroidBridge::Directory::ExternalCache); }
void Android::Clipboard(const std::string& text) { Bridge().Clipboard(text); }

namespace {
const AndroidPath& ThePath() {
  static const AndroidPath path;
  return path;
}
}  // namespace

std::optional<std::string> Path::DataPath() { return ThePath().DataPath(); }
std::optional<std::string> Path::CachePath() { return ThePath().CachePath(); }
std::optional<std::string> Path::ExternalDataPath() { return ThePath().ExternalDataPath(); }
std::optional<std::string> Path::ExternalCachePath() { return ThePath().ExternalCachePath(); }
std::string Path::AssetsPath() { return Engine::Application::dataPath().string(); }
std::string Path::StreamingAssetsPath() { return (Engine::Application::dataPath() / "StreamingAssets").string(); }

}  // namespace Fenlow::Native
