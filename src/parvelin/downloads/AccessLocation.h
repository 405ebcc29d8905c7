/*
 * Separates where things are rooted from what is finally opened: code holds an access point,
 * narrows it with ToAppend, and asks ToLocation for a file under it. The objects do not change
 * after construction; each step returns a new or shared one. Conversions that need no change
 * return the same object through shared_from_this, so locations must be owned by a shared_ptr
 * before they are converted.
 */
#pragma once
// Folders and server roots (access points) and files under them (access locations), each
// convertible to the form its consumer needs: a file-system path, a URL, or the form the
// bundle loader opens.

#include <memory>
#include <string>

#include "parvelin/downloads/DownloadsFwd.h"

namespace Parvelin::Downloads {

class IAccessLocation {
 public:
  virtual ~IAccessLocation() = default;
  virtual std::string FullPath() const = 0;
  // Narrower than IsLocal: a "jar" URL is local but is not a file of its own.
  virtual bool IsLocalFile() const = 0;
  virtual bool IsLocal() const = 0;
  // Null when there is no such form.
  virtual AccessLocationPtr ToFileSystemAccessPoint() const = 0;
  virtual AccessLocationPtr ToUrlAccessPoint() const = 0;
  // A path for local files, the URL itself for everything else.
  virtual AccessLocationPtr ToAssetBundleAccessPoint() const = 0;
  virtual std::string ToString() const = 0;
};

// A plain path, taken as given. It already is its own file-system and bundle form, so only the URL
// form makes a new object.
class FileLocation final : public IAccessLocation, public std::enable_shared_from_this<FileLocation> {
 public:
  explicit FileLocation(std::string path) : m_Path(std::move(path)) {}
  std::string FullPath() const override { return m_Path; }
  bool IsLocalFile() const override { return true; }
  bool IsLocal() const override { return true; }
  AccessLocationPtr ToFileSystemAccessPoint() const override { return shared_from_this(); }
  AccessLocationPtr ToUrlAccessPoint() const override;
  AccessLocationPtr ToAssetBundleAccessPoint() const override { return shared_from_this(); }
  std::string ToString() const override { return "File :: " + m_Path; }

 private:
  std::string m_Path;
};

// A URL whose scheme decides its conversions: "file" can become a path, "jar" is passed on as it
// is, and others have no file-system form.
class UrlLocation final : public IAccessLocation, public std::enable_shared_from_this<UrlLocation> {
 public:
  explicit UrlLocation(std::string url) : m_Url(std::move(url)) {}
  std::string FullPath() const override { return m_Url; }
  // The text before the first colon in lower case, so "FILE:" counts as "file"; empty when there
  // is no colon.
  std::string Scheme() const;
  bool IsLocalFile() const override { return Scheme() == "file"; }
  bool IsLocal() const override { return IsLocalFile() || Scheme() == "jar"; }
  AccessLocationPtr ToFileSystemAccessPoint() const override;
  AccessLocationPtr ToUrlAccessPoint() const override { return shared_from_this(); }
  AccessLocationPtr ToAssetBundleAccessPoint() const override;
  std::string ToString() const override { return "Url :: " + m_Url; }

 private:
  std::string m_Url;
};

// Declared ahead because the interface's own ToAppend returns this pointer type.
class IAccessPoint;
using AccessPointPtr = std::shared_ptr<const IAccessPoint>;

class IAccessPoint {
 public:
  virtual ~IAccessPoint() = default;
  virtual std::string Path() const = 0;
  // Gives a root for further joining, which ends with "/" again, while ToLocation gives the end
  // point without adding one.
  virtual AccessPointPtr ToAppend(const std::string& relativePath) const = 0;
  virtual AccessLocationPtr ToLocation(const std::string& relativePath) const = 0;
  // The reverse of joining: strips this root from the front, or returns the text unchanged when it
  // does not start with it.
  virtual std::string ToRelative(const std::string& fullPath) const = 0;
  // Adds "/" only when it is missing, so "a" and "a/" give the same root.
  static std::string SafeAddDelimiter(const std::string& path);
};

// A local folder.
class FileSystemAccessPoint final : public IAccessPoint {
 public:
  explicit FileSystemAccessPoint(const std::string& path) : m_Path(SafeAddDelimiter(path)) {}
  std::string Path() const override { return m_Path; }
  AccessPointPtr ToAppend(const std::string& relativePath) const override;
  AccessLocationPtr ToLocation(const std::string& relativePath) const override;
  std::string ToRelative(const std::string& fullPath) const override;

 private:
  // Ends with "/" from construction on; joining and ToRelative rely on it. Without it "/data"
  // would also match "/database".
  std::string m_Path;
};

// A URL root; relative texts are escaped and resolved as RFC 3986 references.
class NetworkAccessPoint final : public IAccessPoint {
 public:
  explicit NetworkAccessPoint(const std::string& url) : m_Url(SafeAddDelimiter(url)) {}
  std::string Path() const override { return m_Url; }
  AccessPointPtr ToAppend(const std::string& relativePath) const override;
  AccessLocationPtr ToLocation(const std::string& relativePath) const override;
  std::string ToRelative(const std::string& fullPath) const override;

 private:
  // Shared by ToAppend and ToLocation, so both treat a relative text alike.
  std::string Resolve(const std::string& relativePath) const;
  // Ends with "/" and is stored without escaping; only the texts joined to it are escaped.
  std::string m_Url;
};

// Percent-escaping of a path for a URL ("/" kept) and its reverse.
std::string EscapeUrlPath(const std::string& path);
std::string UnescapeUrlPath(const std::string& path);

}  // namespace Parvelin::Downloads
