/*
 * Turns paths into URLs and back, and joins relative paths to a folder or server root. An access
 * point joins the text and wraps it in a location, which later converts itself to the form its
 * user asks for. Network roots escape while joining, and file URLs are unescaped when they become
 * paths again, so the text changes form at those borders.
 */
#include "parvelin/downloads/AccessLocation.h"

#include <cctype>

namespace Parvelin::Downloads {

std::string EscapeUrlPath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that the shift below gives an index of 0 to 15 for bytes above 127 too. "a b#c"
  // becomes "a%20b%23c"; "%" is let through, so text that is already escaped is not escaped twice.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == '%' || c == '!' || c == '$' ||
        c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' || c == ',' || c == ';' || c == '=' ||
        c == ':' || c == '@') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string UnescapeUrlPath(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A "%" without two hexadecimal digits after it is copied as it stands. Decoding is a single
    // pass: "%2541" gives "%41", not "A".
    if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
      out += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += path[i];
    }
  }
  return out;
}

AccessLocationPtr FileLocation::ToUrlAccessPoint() const {
  return std::make_shared<UrlLocation>("file://" + EscapeUrlPath(m_Path));
}

std::string UrlLocation::Scheme() const {
  const auto colon = m_Url.find(':');
  if (colon == std::string::npos) return {};
  std::string scheme = m_Url.substr(0, colon);
  for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

AccessLocationPtr UrlLocation::ToFileSystemAccessPoint() const {
  if (IsLocalFile()) {
    auto path = m_Url.substr(m_Url.find(':') + 1);
    // Drops the host, up to the next slash: "///data/a%20b" leaves "/data/a%20b", and "//host/x"
    // leaves "/x". With no further slash the path is empty.
    if (path.starts_with("//")) path = path.substr(path.find('/', 2) == std::string::npos ? path.size() : path.find('/', 2));
    return std::make_shared<FileLocation>(UnescapeUrlPath(path));
  }
  // A jar URL keeps its whole text as the path, with nothing unescaped.
  if (IsLocal()) return std::make_shared<FileLocation>(m_Url);
  return nullptr;
}

AccessLocationPtr UrlLocation::ToAssetBundleAccessPoint() const {
  // Only file URLs turn into paths; jar and remote URLs stay URLs.
  return IsLocalFile() ? ToFileSystemAccessPoint() : shared_from_this();
}

std::string IAccessPoint::SafeAddDelimiter(const std::string& path) {
  return path.ends_with("/") ? path : path + "/";
}

AccessPointPtr FileSystemAccessPoint::ToAppend(const std::string& relativePath) const {
  // m_Path ends with "/", so joining is plain concatenation; a leading "/" discards this folder.
  return std::make_shared<FileSystemAccessPoint>(relativePath.starts_with("/") ? relativePath : m_Path + relativePath);
}

AccessLocationPtr FileSystemAccessPoint::ToLocation(const std::string& relativePath) const {
  return std::make_shared<FileLocation>(relativePath.starts_with("/") ? relativePath : m_Path + relativePath);
}

std::string FileSystemAccessPoint::ToRelative(const std::string& fullPath) const {
  // A path outside this folder comes back unchanged.
  return fullPath.starts_with(m_Path) ? fullPath.substr(m_Path.size()) : fullPath;
}

std::string NetworkAccessPoint::Resolve(const std::string& relativePath) const {
  const auto escaped = EscapeUrlPath(relativePath);
  if (!relativePath.starts_with("/")) return m_Url + escaped;
  // An absolute path replaces the root's whole path.
  const auto scheme = m_Url.find("://");
  const auto pathStart = scheme == std::string::npos ? std::string::npos : m_Url.find('/', scheme + 3);
  return (pathStart == std::string::npos ? m_Url : m_Url.substr(0, pathStart)) + escaped;
}

AccessPointPtr NetworkAccessPoint::ToAppend(const std::string& relativePath) const {
  return std::make_shared<NetworkAccessPoint>(Resolve(relativePath));
}

AccessLocationPtr NetworkAccessPoint::ToLocation(const std::string& relativePath) const {
  return std::make_shared<UrlLocation>(Resolve(relativePath));
}

std::string NetworkAccessPoint::ToRelative(const std::string& fullPath) const {
  return fullPath.starts_with(m_Url) ? fullPath.substr(m_Url.size()) : fullPath;
}

}  // namespace Parvelin::Downloads
