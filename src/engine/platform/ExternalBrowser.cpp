/*
 * Checks that an address is a plain web address and hands it to the installed port, by default one
 * that starts a separate opener program. OpenURL checks before it touches the port, and the
 * desktop port checks again because it can be called directly. Success means that the opener was
 * started, not that a page was shown.
 */
#include "engine/platform/ExternalBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "system/Statics.h"

extern char** environ;

namespace Engine {

namespace {
std::shared_ptr<IExternalBrowserPort>& Port() {
  static std::shared_ptr<IExternalBrowserPort> port;
  return port;
}
System::StaticReset s_externalBrowserReset([] { Port().reset(); });

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Only the text is lowered, so the prefix must be given in lower case. The cast matters because
  // tolower is undefined for negative char values.
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

void Refuse(std::string_view url) {
  std::string shown(url.substr(0, 80));
  // Control characters become '?' and the text is cut to 80 bytes, so a refused address cannot
  // break up the log line or flood it.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  Log::Warning("Not a web address; not opened: \"" + shown + (url.size() > 80 ? "...\"" : "\""));
}
}  // namespace

bool ExternalBrowser::IsWebAddress(std::string_view url) {
  std::size_t rest;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return false;
  if (url.size() <= rest || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool ExternalBrowser::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Refuse(url);
    return false;
  }
  // Created on demand, which is also how a null given to SetPort leads back to the desktop port.
  if (!Port()) Port() = std::make_shared<DesktopBrowserPort>();
  return Port()->Open(url);
}

void ExternalBrowser::SetPort(std::shared_ptr<IExternalBrowserPort> port) { Port() = std::move(port); }

bool DesktopBrowserPort::Open(const std::string& url) {
  if (!ExternalBrowser::IsWebAddress(url)) {
    Refuse(url);
    return false;
  }
  // The list must end with a null pointer.
  std::vector<char*> argv{m_Opener.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, m_Opener.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    Log::Warning("Could not start " + m_Opener + " to open an address");
    return false;
  }
  // Without a waitpid the ended opener would remain as a zombie process. The detached thread
  // outlives this call, so it takes the pid by value.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace Engine
