#pragma once
// System information of the device as the platform layer reports it: the device model, the
// operating-system description and the OS release string. On the desktop they come from
// uname(2); tests and other platforms replace them.

#include <string>

namespace MirqGameLib {

struct DeviceInfo {
  std::string deviceModel;
  std::string operatingSystem;
  std::string osVersion;
};

class SystemInfo {
 public:
  static std::string deviceModel();
  static std::string operatingSystem();
  static std::string osVersion();

  // Replaces the values; Restore() reads the device again.
  static void Set(DeviceInfo info);
  static void Restore();

  // What the desktop reports.
  static DeviceInfo ReadDesktop();
};

}  // namespace MirqGameLib
