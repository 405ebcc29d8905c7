#pragma once
// Formats a crash report as one text: header lines, the player, the device, the memory
// figures, then the log message on one line and the stack trace. Several threads may build
// reports at once; they come out one after the other. Nothing in the shipped client sends
// one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsk {

// What the report reads of the player and the device.
class ICrashReportFacts {
 public:
  virtual ~ICrashReportFacts() = default;
  virtual std::string SessionId() = 0;
  virtual std::string UserId() = 0;
  virtual std::string UserName() = 0;
  virtual std::string DeviceName() = 0;
  virtual std::string DeviceModel() = 0;
  virtual std::string OperatingSystem() = 0;
  // The device's value of one of the system and graphics properties the report lists
  // ("processorCount", "graphicsDeviceName", ...), as text; booleans as "True" or "False".
  virtual std::string Property(std::string_view name) = 0;
  virtual bool SupportsTextureFormat(std::string_view format) = 0;
};

// The desktop's facts: the host's name, kernel and processors; no player, no graphics device.
class DesktopCrashReportFacts final : public ICrashReportFacts {
 public:
  std::string SessionId() override { return std::string(); }
  std::string UserId() override { return std::string(); }
  std::string UserName() override { return std::string(); }
  std::string DeviceName() override;
  std::string DeviceModel() override;
  std::string OperatingSystem() override;
  std::string Property(std::string_view name) override;
  bool SupportsTextureFormat(std::string_view) override { return false; }
};

class TarskCrashLogBuilder {
 public:
  // The six probed texture formats, in report order (the two ASTC formats appear twice).
  static const std::vector<std::string>& TextureFormats();

  static std::string Build(std::string_view logMessage, std::string_view stackTrace,
                           const std::vector<std::string>& headerLines);
  // Null puts the desktop facts back.
  static void SetFacts(std::shared_ptr<ICrashReportFacts> facts);
  // The report's MB figure of a byte count: shifted right by 10 bits, as a float, over 1024.
  static float ToMB(std::int64_t bytes);
};

}  // namespace Tarsk
