/*
 * Splits http and https URLs into scheme, host and port, and rebuilds them in one normal form.
 * Parse is the gate: AbsoluteForm relies on its checks and returns an empty string for what it
 * refuses, and IsLoopback expects the lower-case, bracket-free host it produces.
 */
#include "tarsk/ui/webview/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Tarsk {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsSchemeChar(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

bool WebAddress::HasScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  // Every character before the first colon must fit a scheme, so a relative path such as a/b:c has
  // none.
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(url[i], i == 0)) return false;
  }
  return true;
}

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '\\') return std::nullopt;
  }
  if (!HasScheme(url)) return std::nullopt;
  const auto colon = url.find(':');
  WebAddress address;
  address.Scheme = Lower(url.substr(0, colon));
  if (address.Scheme != "http" && address.Scheme != "https") return std::nullopt;
  std::string_view rest = url.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return std::nullopt;
  rest.remove_prefix(2);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User info ends at the last @, so in a@b@host the host is still found.
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets are dropped: [::1]:8080 gives host ::1 and port 8080.
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else {
    const auto portColon = authority.find(':');
    host = authority.substr(0, portColon);
    if (portColon != std::string_view::npos) port = authority.substr(portColon + 1);
  }
  if (host.empty()) return std::nullopt;
  // An empty port passes, as all_of is true for an empty range.
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return std::nullopt;
  address.Host = Lower(host);
  while (!address.Host.empty() && address.Host.back() == '.') address.Host.pop_back();
  // Catches a host made of dots alone, which the trimming has emptied.
  if (address.Host.empty()) return std::nullopt;
  address.Port = std::string(port);
  return address;
}

std::string WebAddress::AbsoluteForm(std::string_view url) {
  const auto address = Parse(url);
  if (!address) return std::string();
  // Parse has ensured that :// follows the scheme, so skipping 3 characters is in range.
  std::string_view rest = url.substr(url.find(':') + 3);
  const auto end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  const std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  std::string out = address->Scheme + "://";
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) out.append(authority.substr(0, at + 1));
  // Only a bracketed host can contain a colon after Parse, so the brackets are put back for it.
  out += address->Host.find(':') != std::string::npos ? "[" + address->Host + "]" : address->Host;
  const bool defaultPort = address->Port.empty() || (address->Scheme == "http" && address->Port == "80") ||
                           (address->Scheme == "https" && address->Port == "443");
  if (!defaultPort) out += ":" + address->Port;
  // An http URL with port 80 and the tail ?q=1 loses the port and ends in /?q=1.
  if (tail.empty() || tail.front() != '/') out += '/';
  out.append(tail);
  return out;
}

bool WebAddress::IsLoopback() const {
  if (Host == "localhost" || Host == "::1") return true;
  if (Host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : Host) {
    if (c == '.') ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  // Requires the full four-part form: 127.1 has one dot and does not count.
  return dots == 3;
}

}  // namespace Tarsk
