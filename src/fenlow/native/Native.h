#pragma once
// Facts of the device that only the platform knows: its SDK level and OS version, the
// application's data and cache directories, and the clipboard, reached through the platform
// bridge (IAndroidBridge) and cached on first use. Path is the directory facade on top. The
// desktop's bridge answers from the engine's folders and the running system, and writes the
// clipboard of the desktop session when the window system has one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Fenlow::Native {

class IAndroidBridge {
 public:
  enum class Directory { Files, Cache, ExternalFiles, ExternalCache };
  virtual ~IAndroidBridge() = default;
  virtual std::int32_t GetSdkVersion() = 0;
  // None stands for a null answer.
  virtual std::optional<std::string> OsRelease() = 0;
  // The absolute path of a directory, none when the platform has no such directory.
  virtual std::optional<std::string> GetPath(Directory directory) = 0;
  // Writes the clipboard later, on the platform's UI thread.
  virtual void Clipboard(const std::string& text) = 0;
};

class DesktopBridge final : public IAndroidBridge {
 public:
  std::int32_t GetSdkVersion() override { return 0; }
  std::optional<std::string> OsRelease() override;
  std::optional<std::string> GetPath(Directory directory) override;
  void Clipboard(const std::string& text) override;
};

class Android {
 public:
  static void SetBridge(std::shared_ptr<IAndroidBridge> bridge);
  // A level of 1 or more is kept; a lower one is asked for again (and logged) on every read.
  static std::int32_t DeviceSdkVersion();
  // A text that is not blank is kept; a blank one is asked for again.
  static std::string DeviceOsVersion();
  // Kept when not null; null is asked for again.
  static std::optional<std::string> InternalDataPath();
  static std::optional<std::string> InternalCachePath();
  static std::optional<std::string> ExternalDataPath();
  static std::optional<std::string> ExternalCachePath();
  static void Clipboard(const std::string& text);
};

class IPath {
 public:
  virtual ~IPath() = default;
  virtual std::optional<std::string> DataPath() const = 0;
  virtual std::optional<std::string> CachePath() const = 0;
  virtual std::optional<std::string> ExternalDataPath() const = 0;
  virtual std::optional<std::string> ExternalCachePath() const = 0;
};

class AndroidPath final : public IPath {
 public:
  std::optional<std::string> DataPath() const override { return Android::InternalDataPath(); }
  std::optional<std::string> CachePath() const override { return Android::InternalCachePath(); }
  std::optional<std::string> ExternalDataPath() const override { return Android::ExternalDataPath(); }
  std::optional<std::string> ExternalCachePath() const override { return Android::ExternalCachePath(); }
};

class Path {
 public:
  static std::optional<std::string> DataPath();
  static std::optional<std::string> CachePath();
  static std::optional<std::string> ExternalDataPath();
  static std::optional<std::string> ExternalCachePath();
  static std::string AssetsPath();
  static std::string StreamingAssetsPath();
  static void Construct() {}
};

class IOS {
 public:
  // The other mobile platform's clipboard is not reached from this client.
  static void Clipboard(const std::string&) {}
};

}  // namespace Fenlow::Native
