/*
 * Forwards the static facades to one shared utility plug-in. Every facade goes through P(), which
 * makes the desktop plug-in when none is installed, so callers need no set-up. The desktop form
 * answers from the engine, the file system and the process information in /proc, and writes a log
 * line for shares and notifications.
 */
#include "tarsk/platform/orrin/OrrinLib.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "fenlow/native/Native.h"
#include "system/Statics.h"

namespace OrrinLib {

namespace {

std::shared_ptr<IUtilityPlugin>& Plugin() {
  static std::shared_ptr<IUtilityPlugin> plugin;
  return plugin;
}

const System::StaticReset s_orrinLibReset([] { Plugin().reset(); });

IUtilityPlugin& P() {
  // Checked on each call, so a plug-in set to null is replaced by the desktop one at the next use.
  if (!Plugin()) Plugin() = std::make_shared<DesktopUtilityPlugin>();
  return *Plugin();
}

void Say(const std::string& what) { Engine::Log::Message("lumeva: utility plug-in: " + what); }

}  // namespace

void SetUtilityPlugin(std::shared_ptr<IUtilityPlugin> plugin) { Plugin() = std::move(plugin); }

void DesktopUtilityPlugin::SetText(const std::string& text) { Fenlow::Native::Android::Clipboard(text); }

std::optional<std::string> DesktopUtilityPlugin::VersionCode() {
  const std::string version = Engine::Application::version();
  // An empty version counts as no answer, which ApplicationInfo turns into "Not Define".
  if (version.empty()) return std::nullopt;
  return version;
}

std::int64_t DesktopUtilityPlugin::StorageFreeSpace() {
  std::error_code ec;
  // The partition of the data folder, or of its nearest existing parent before it is made.
  auto path = Engine::Application::persistentDataPath();
  // Climbs until a folder exists: with only /a present, /a/b/c goes to /a/b and then /a. The root
  // is its own parent and a bare relative name has none, so the last two tests keep the loop from
  // running forever.
  while (!path.empty() && !std::filesystem::exists(path, ec) && path.has_parent_path() && path != path.parent_path())
    path = path.parent_path();
  const auto info = std::filesystem::space(path, ec);
  if (ec) return 0;
  // The space an unprivileged process may use, which can be less than all free blocks.
  return static_cast<std::int64_t>(info.available);
}

std::int64_t DesktopUtilityPlugin::UsedMemory() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0, resident = 0;
  // The first two fields are the total and the resident size, both in pages; an unreadable file
  // gives 0.
  if (!(statm >> pages >> resident)) return 0;
  // With pages of 4096 bytes, 2500 resident pages give 10240000 bytes.
  return resident * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

void DesktopUtilityPlugin::MessageShare(const std::string& message) {
  Say("share of a text asked (" + std::to_string(message.size()) + " characters; the desktop has no share sheet)");
}

void DesktopUtilityPlugin::SendLocalNotification(std::int32_t delay, std::int32_t key, const std::string& channel,
                                                 const std::string&, const std::string& title, const std::string&) {
  Say("notification " + std::to_string(key) + " \"" + title + "\" asked in " + std::to_string(delay) + " s on " + channel +
      " (the game's notifications go through its notification manager)");
}

void DesktopUtilityPlugin::ClearNotification(std::int32_t key) { Say("notification " + std::to_string(key) + " cleared"); }

void Clipboard::SetText(const std::string& text) { P().SetText(text); }

std::string ApplicationInfo::VersionCode() { return P().VersionCode().value_or("Not Define"); }

std::int64_t Storage::GetStorageFreeSpace() { return P().StorageFreeSpace(); }

std::int64_t UsedMemory::GetUsedMemory() { return P().UsedMemory(); }

void Shara::MessageShare(const std::string& message) { P().MessageShare(message); }

void LocalNotification::Send(std::int32_t sec, std::int32_t key, const std::string& chanelId, const std::string& title,
                             const std::string& ticker, const std::string& message) {
  // The facade takes the title before the ticker, the plug-in the ticker before the title. All of
  // these are strings, so the compiler would not notice a swap.
  P().SendLocalNotification(sec, key, chanelId, ticker, title, message);
}

void LocalNotification::Cancel(std::int32_t key) { P().ClearNotification(key); }

void LocalNotification::Cancel(const std::vector<std::int32_t>& keyList) {
  // One clear per key in list order; an empty list does not reach the plug-in.
  for (const auto key : keyList) Cancel(key);
}

}  // namespace OrrinLib
