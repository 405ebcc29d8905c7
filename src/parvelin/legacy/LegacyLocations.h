#pragma once
// Where the older bundle system's files live: domains (a root URI), platform domains (the
// platform's folder below a domain), directory patterns and the URIs of bundles, manifests
// and the version file. Relative references resolve against a base as RFC 3986 gives it: a
// base that does not end in "/" loses its last segment, a base with a host and no path gets
// the reference below its root ("http://cdn.example" + "Android/" is
// "http://cdn.example/Android/"), and the base's query and fragment are dropped.

#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "parvelin/bundles/Hash128.h"

namespace Mirq::Tov::LegacyAssetBundles {

using RuntimePlatform = std::string;  // the engine's platform name ("Android", "WindowsPlayer")

// `relative` resolved against `base`. A reference with a scheme stands as it is; "." and ".."
// segments are refused (ArgumentException), so a pattern cannot climb out of its root.
std::string ResolveUri(const std::string& base, const std::string& relative);
// The local path of a file:// URI (unescaped); other texts as they are.
std::string LocalPathOf(const std::string& uri);

// A domain's root: the data, project and streaming-assets roots end in "/", so a domain's
// directory lies below them; the directory itself should end in "/" too (as a server URL
// should) for the platform folder to go below it: "bundles" gives way to the platform folder.
class Domain {
 public:
  virtual ~Domain() = default;
  // Computed on first read, then kept.
  const std::string& uri() const;

 protected:
  virtual std::string ComputeUri() const = 0;

 private:
  mutable std::optional<std::string> m_Uri;
};

class DataDomain final : public Domain {
 public:
  explicit DataDomain(std::string directory) : directory(std::move(directory)) {}
  std::string directory;

 protected:
  std::string ComputeUri() const override;
};

class ProjectDomain final : public Domain {
 public:
  explicit ProjectDomain(std::string directory) : directory(std::move(directory)) {}
  std::string directory;

 protected:
  std::string ComputeUri() const override;
};

class ServerDomain final : public Domain {
 public:
  explicit ServerDomain(std::string url) : url(std::move(url)) {}
  std::string url;

 protected:
  std::string ComputeUri() const override { return url; }
};

// The root is the package's streaming assets of the running platform: inside the package on
// Android, the data folder's StreamingAssets elsewhere. The platform is the engine's unless one
// is named: the engine always runs as Android, so naming another is the only way to reach the
// other root (tests do).
class StreamingAssetsDomain final : public Domain {
 public:
  explicit StreamingAssetsDomain(std::string directory, RuntimePlatform platform = Engine::Application::platform())
      : directory(std::move(directory)), platform(std::move(platform)) {}
  std::string directory;
  RuntimePlatform platform;

 protected:
  std::string ComputeUri() const override;
};

class PlatformDomain {
 public:
  explicit PlatformDomain(std::shared_ptr<const Domain> domain) : domain(std::move(domain)) {}
  virtual ~PlatformDomain() = default;
  virtual std::string GetPlatformName(const RuntimePlatform& platform) const = 0;
  std::string GetUri(const RuntimePlatform& platform) const;
  // The local path when the URI is a file URI, else its text.
  std::string ToString(const RuntimePlatform& platform) const { return LocalPathOf(GetUri(platform)); }
  std::shared_ptr<const Domain> domain;
};

class ToStringPlatformDomain final : public PlatformDomain {
 public:
  using PlatformDomain::PlatformDomain;
  std::string GetPlatformName(const RuntimePlatform& platform) const override { return platform; }
};

// {0} the bundle name, {1} the hash text; a placeholder above those fails (FormatException).
struct BundleDirectory {
  std::string format;
  std::string GetDirectory(const std::string& name, const Parvelin::Bundles::Hash128& hash) const;
};
// {0} the hash text.
struct ManifestDirectory {
  std::string format;
  std::string ToString(const Parvelin::Bundles::Hash128& hash) const;
};
struct VersionDirectory {
  std::string format;
  const std::string& GetDirectory() const { return format; }
};

// The URIs of bundles, manifests and the version file. ToString(platform) of each is the
// local path (file URIs) or the text of its URI for the platform alone: the platform folder
// for bundles and manifests (whose own URIs need a name or a hash), the version file's URI for
// versions.
struct BundleUri {
  std::shared_ptr<const PlatformDomain> m_platformDomain;
  BundleDirectory m_directory;
  std::string GetUri(const RuntimePlatform& platform, const std::string& name, const Parvelin::Bundles::Hash128& hash) const;
  std::string ToString(const RuntimePlatform& platform) const { return m_platformDomain->ToString(platform); }
};
struct ManifestUri {
  std::shared_ptr<const PlatformDomain> m_platformDomain;
  ManifestDirectory m_directory;
  std::string GetUri(const RuntimePlatform& platform, const Parvelin::Bundles::Hash128& hash) const;
  std::string ToString(const RuntimePlatform& platform) const { return m_platformDomain->ToString(platform); }
};
struct VersionUri {
  std::shared_ptr<const PlatformDomain> m_platformDomain;
  VersionDirectory m_directory;
  std::string GetUri(const RuntimePlatform& platform) const;
  std::string ToString(const RuntimePlatform& platform) const { return LocalPathOf(GetUri(platform)); }
};

}  // namespace Mirq::Tov::LegacyAssetBundles
