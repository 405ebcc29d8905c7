/*
 * Collects name and value pairs, joins them to an address as a query and hands the result to the
 * system browser if its scheme and host pass. The Add methods append to one list and return the
 * object, so calls chain; the list stays until it is cleared, so one object can build several
 * links. Open parses the finished text from BuildUrl again, so the check covers the very string
 * that is handed over.
 */
#include "lumeva/help/ExternalBrowserSupport.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/platform/ExternalBrowser.h"
#include "mirqgamelib/SystemInfo.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/help/HelpDialog.h"

namespace Lumeva {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF,
// and a plain char may be negative for bytes above 127.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Pairs keep the order of the calls and duplicates are kept, so adding a name twice puts it in the
// query twice.
ExternalBrowserSupport& ExternalBrowserSupport::AddParameter(std::string name, std::string value) {
  m_ParameterList.push_back({std::move(name), std::move(value)});
  return *this;
}

// The id is turned into text at this call; a later change in the save data does not reach a pair
// already in the list.
ExternalBrowserSupport& ExternalBrowserSupport::AddPlayerId() {
  return AddParameter(playerid, std::to_string(Tarsk::MngSaveData::UserSaveData().UserID()));
}
ExternalBrowserSupport& ExternalBrowserSupport::AddPlayerName() {
  return AddParameter(playername, Tarsk::MngSaveData::UserSaveData().UserName());
}
ExternalBrowserSupport& ExternalBrowserSupport::AddDevice() { return AddParameter(device, MirqGameLib::SystemInfo::deviceModel()); }
ExternalBrowserSupport& ExternalBrowserSupport::AddOS() { return AddParameter(os, "2"); }
ExternalBrowserSupport& ExternalBrowserSupport::AddOSVersion() {
  return AddParameter(os_version, MirqGameLib::SystemInfo::operatingSystem());
}
ExternalBrowserSupport& ExternalBrowserSupport::AddAppVersion() { return AddParameter(app_version, Tarsk::TarskInfo::ClinetVersion()); }

ExternalBrowserSupport& ExternalBrowserSupport::AddCommonParam() {
  return AddPlayerId().AddPlayerName().AddDevice().AddOS().AddOSVersion().AddAppVersion();
}

std::string ExternalBrowserSupport::Encode(std::string_view text) { return Scenes::Help::HelpDialog::PercentEncode(text); }

ExternalBrowserSupport::Address ExternalBrowserSupport::Parse(std::string_view url) {
  // The address stays invalid, with empty scheme and host, until the last check has passed, so
  // each early return below means "refused".
  Address address;
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return address;
  const std::string_view scheme = url.substr(0, colon);
  for (char c : scheme)
    if (!std::isalpha(static_cast<unsigned char>(c))) return address;
  const std::string_view rest = url.substr(colon + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A user part ("name@host") names a host the reader does not see first: refused.
  if (authority.find('@') != std::string_view::npos) return address;
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty()) return address;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return address;
  // Text is left after the host only if a colon ended it, and the + 1 skips that colon. For
  // "h.example:8443" the loop reads "8443"; "h.example:" leaves an empty port, which passes.
  if (host.find(':') == std::string_view::npos && authority.size() > host.size()) {
    for (char c : authority.substr(host.size() + 1))
      if (!std::isdigit(static_cast<unsigned char>(c))) return address;
  }
  address.scheme = Lower(scheme);
  address.host = Lower(host);
  address.valid = true;
  return address;
}

bool ExternalBrowserSupport::IsAbsoluteHttps(std::string_view url) {
  const Address address = Parse(url);
  return address.valid && address.scheme == "https";
}

// Expects a lower-case host, as Parse returns it. The match is exact, so a subdomain of a
// configured host does not pass, and a configured root that Parse refuses allows nothing.
bool ExternalBrowserSupport::IsAllowedHost(const std::string& host) {
  const auto& config = Tarsk::MngLoginData::ServerConfig();
  for (const std::string& root : {config.Inquiry(), config.Api()}) {
    const Address allowed = Parse(root);
    if (allowed.valid && allowed.host == host) return true;
  }
  return false;
}

std::string ExternalBrowserSupport::BuildUrl(std::string_view baseUrl) const {
  std::string url(baseUrl);
  // An empty address stays empty even when parameters are set; Open relies on this to stop early.
  if (url.empty()) return url;
  // Whatever Parse refuses, and any scheme but https, becomes a path under the inquiry root
  // instead of an error.
  if (!IsAbsoluteHttps(url)) url = Tarsk::TarskUtils::CombineUrl(Tarsk::MngLoginData::ServerConfig().Inquiry(), url);
  if (m_ParameterList.empty()) return url;
  // The query is joined like a path part, so a slash comes before the '?': ".../form" becomes
  // ".../form/?" and then the pairs.
  std::string query = "?";
  for (std::size_t i = 0; i < m_ParameterList.size(); ++i) {
    if (i > 0) query += '&';
    query += Encode(m_ParameterList[i].Name) + "=" + Encode(m_ParameterList[i].Value);
  }
  return Tarsk::TarskUtils::CombineUrl(url, query);
}

bool ExternalBrowserSupport::Open(std::string_view baseUrl) const {
  const std::string url = BuildUrl(baseUrl);
  if (url.empty()) return false;
  const Address address = Parse(url);
  // The scheme is tested again because the inquiry root may itself be http, and BuildUrl puts
  // relative paths under it unchecked.
  if (!address.valid || address.scheme != "https" || !IsAllowedHost(address.host)) {
    // The query holds the player's data: only the host is told.
    Engine::Log::Warning("ExternalBrowserSupport: not a page of the game's hosts; not opened (host \"" +
                         (address.valid ? address.host : std::string("?")) + "\")");
    return false;
  }
  return Engine::ExternalBrowser::OpenURL(url);
}

}  // namespace Lumeva
