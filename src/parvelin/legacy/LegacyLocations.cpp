/*
 * Builds the addresses of bundles, manifests and the version file in layers, each joined to the
 * one before by ResolveUri: a domain's root, the platform's folder, then a path pattern. A
 * domain's root is computed once, so changing its public fields after the first read has no
 * effect. Patterns are not checked when they are set; a bad one throws when a URI is asked for.
 */
#include "parvelin/legacy/LegacyLocations.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "parvelin/downloads/AccessLocation.h"
#include "system/Exceptions.h"

namespace Mirq::Tov::LegacyAssetBundles {

namespace {

// Empty text stays empty, since a lone "/" would turn it into the root.
std::string WithSlash(std::string text) {
  if (!text.empty() && text.back() != '/') text += '/';
  return text;
}

std::string FileUri(const std::filesystem::path& folder) { return "file://" + WithSlash(folder.generic_string()); }

bool HasScheme(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool ok = std::isalpha(static_cast<unsigned char>(c)) || (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) ||
                                                                             c == '+' || c == '-' || c == '.'));
    if (!ok) return false;
  }
  return true;
}

// Fills {0}, {1}, ... of `format` with `values`.
std::string Fill(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '{') {
      out += format[i];
      continue;
    }
    const auto close = format.find('}', i);
    // Refuses an unclosed brace and the empty "{}".
    if (close == std::string::npos || close == i + 1) throw System::FormatException("Bad placeholder in " + format);
    std::size_t index = 0;
    for (std::size_t j = i + 1; j < close; ++j) {
      if (!std::isdigit(static_cast<unsigned char>(format[j]))) throw System::FormatException("Bad placeholder in " + format);
      index = index * 10 + static_cast<std::size_t>(format[j] - '0');
      // Stops before a long run of digits can overflow the index. The callers pass at most two
      // values, so anything above 64 fails the range test below anyway.
      if (index > 64) break;
    }
    if (index >= values.size()) throw System::FormatException("Placeholder {" + std::to_string(index) + "} is not given: " + format);
    out += values[index];
    // Continues behind the closing brace. Inserted values are not scanned again, so a brace inside
    // a bundle name stays as it is.
    i = close;
  }
  return out;
}

}  // namespace

std::string ResolveUri(const std::string& base, const std::string& relative) {
  if (HasScheme(relative)) return relative;
  std::size_t start = 0;
  // Compares whole segments, so "a..b" passes while "a/../b" throws.
  while (start <= relative.size()) {
    const auto end = std::min(relative.find('/', start), relative.size());
    const std::string_view segment(relative.data() + start, end - start);
    if (segment == "." || segment == "..") throw System::ArgumentException("A relative reference may not climb: " + relative);
    start = end + 1;
  }
  if (relative.starts_with("/")) throw System::ArgumentException("An absolute path reference is not a pattern: " + relative);
  // The base as scheme ":" and "//" authority, then its path; its query and fragment drop out.
  const std::string_view text(base.data(), std::min(base.find_first_of("?#"), base.size()));
  std::size_t pathStart = HasScheme(base) ? text.find(':') + 1 : 0;
  bool hasAuthority = false;
  if (text.substr(pathStart).starts_with("//")) {
    hasAuthority = true;
    pathStart = std::min(text.find('/', pathStart + 2), text.size());
  }
  const std::string_view path = text.substr(pathStart);
  // Merge: below the root for an authority with an empty path, else beside the path's last segment.
  std::string merged(text.substr(0, pathStart));
  if (hasAuthority && path.empty()) {
    merged += '/';
  } else {
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos) merged += path.substr(0, slash + 1);
  }
  return merged + relative;
}

std::string LocalPathOf(const std::string& uri) {
  if (!uri.starts_with("file://")) return uri;
  auto location = Parvelin::Downloads::UrlLocation(uri).ToFileSystemAccessPoint();
  return location ? location->FullPath() : uri;
}

const std::string& Domain::uri() const {
  if (!m_Uri) m_Uri = ComputeUri();
  return *m_Uri;
}

std::string DataDomain::ComputeUri() const {
  return ResolveUri(FileUri(Engine::Application::dataPath()), directory);
}

// Uses the working directory at the time of the first read; a later change of directory does not
// move the root.
std::string ProjectDomain::ComputeUri() const {
  return ResolveUri(FileUri(std::filesystem::current_path()), directory);
}

std::string StreamingAssetsDomain::ComputeUri() const {
  // On Android the data path is followed by "!/assets/", which in a jar URI separates the archive
  // from the entry inside it, so no slash is added to the path itself.
  const std::string root = platform == "Android"
                               ? "jar:file://" + Engine::Application::dataPath().generic_string() + "!/assets/"
                               : FileUri(Engine::Application::dataPath() / "StreamingAssets");
  return ResolveUri(root, directory);
}

std::string PlatformDomain::GetUri(const RuntimePlatform& platform) const {
  if (!domain) throw System::InvalidOperationException("A platform domain needs a domain");
  // The slash after the platform name makes it a folder; without it, the pattern joined next would
  // replace the name instead of going below it.
  return ResolveUri(domain->uri(), GetPlatformName(platform) + "/");
}

std::string BundleDirectory::GetDirectory(const std::string& name, const Parvelin::Bundles::Hash128& hash) const {
  return Fill(format, {name, hash.ToString()});
}

std::string ManifestDirectory::ToString(const Parvelin::Bundles::Hash128& hash) const { return Fill(format, {hash.ToString()}); }

std::string BundleUri::GetUri(const RuntimePlatform& platform, const std::string& name,
                              const Parvelin::Bundles::Hash128& hash) const {
  return ResolveUri(m_platformDomain->GetUri(platform), m_directory.GetDirectory(name, hash));
}

std::string ManifestUri::GetUri(const RuntimePlatform& platform, const Parvelin::Bundles::Hash128& hash) const {
  return ResolveUri(m_platformDomain->GetUri(platform), m_directory.ToString(hash));
}

std::string VersionUri::GetUri(const RuntimePlatform& platform) const {
  // The version pattern is used as written, without Fill, so braces in it are not placeholders.
  return ResolveUri(m_platformDomain->GetUri(platform), m_directory.GetDirectory());
}

}  // namespace Mirq::Tov::LegacyAssetBundles
