/*
 * Turns a URL id into an address: the row's text, joined to the API root where needed, then given
 * a platform parameter for three ids. The root and the system description come from replaceable
 * callbacks in one shared object, asked anew when a lookup needs them, so a new source counts from
 * the next call.
 */
#include "tarsk/masterdata/UrlMstTable.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "fenlow/text/UrlText.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {

struct Sources {
  System::Func<std::string> ApiRoot;
  System::Func<std::string> OperatingSystem;
};
Sources& TheSources() {
  static Sources sources;
  return sources;
}
// Clears both callbacks, which brings back the defaults: an empty root and the engine's platform
// name.
System::StaticReset s_urlMstTableReset([] { TheSources() = Sources{}; });

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

std::string GetOsParams() {
  const auto& source = TheSources().OperatingSystem;
  const std::string os = source ? source.Invoke() : Engine::Application::platform();
  // Stays 0 when neither system is recognised, so "Linux 6.1" gives "?pf=0".
  int platform = 0;
  if (ContainsIgnoreCase(os, "iPhone") || ContainsIgnoreCase(os, "iPad")) {
    platform = UrlMstTable::PLATFORM_IOS;
  } else if (ContainsIgnoreCase(os, "Android")) {
    platform = UrlMstTable::PLATFORM_ANDROID;
  }
  return "?pf=" + std::to_string(platform);
}

}  // namespace

std::string UrlMstTable::GetUrl(std::string_view urlId, bool isFullUrl) {
  auto row = Get(urlId);
  // Leaves before the parameter is added, so a missing terms row gives an empty address, not a
  // bare "?pf=2".
  if (row == nullptr) return {};
  std::string url = row->Url();
  if (isFullUrl && url.find("https://") == std::string::npos) {
    const auto& root = TheSources().ApiRoot;
    url = Fenlow::UrlText::Combine(root ? root.Invoke() : std::string(), url);
  }
  if (urlId == "TermsOfService_Terms" || urlId == "GemShop_MedalGuidelines" || urlId == "TermsOfService_PrivacyPolicy")
    return Fenlow::UrlText::Combine(url, GetOsParams());
  return url;
}

bool UrlMstTable::IsApiRootSourceInstalled() { return static_cast<bool>(TheSources().ApiRoot); }

void UrlMstTable::SetApiRootSource(System::Func<std::string> source) { TheSources().ApiRoot = std::move(source); }

void UrlMstTable::SetOperatingSystemSource(System::Func<std::string> source) {
  TheSources().OperatingSystem = std::move(source);
}

}  // namespace Tarsk
