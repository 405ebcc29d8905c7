/*
 * Builds a plain-text crash report from device facts, memory figures, the log message and the
 * stack trace. Build appends section after section to one shared string under a lock and returns a
 * copy. The facts come from the installed ICrashReportFacts, or from the desktop one when none is
 * set, while the memory section asks the current PerformanceSource directly. The order of the name
 * tables is the order of the lines in the report.
 */
#include "tarsk/platform/devtools/TarskCrashLogBuilder.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <mutex>

#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/platform/devtools/PerformanceSource.h"

namespace Tarsk {
namespace {

// The lock guards both the text and the facts pointer. The text buffer is kept between reports, so
// its storage can be reused.
struct BuilderState {
  std::mutex lock;
  std::string builder;
  std::shared_ptr<ICrashReportFacts> facts;
};

BuilderState& State() {
  static BuilderState state;
  return state;
}

// Only the facts are dropped. The next Build then falls back to the desktop facts, and it clears
// the old text itself.
System::StaticReset s_tarskCrashLogBuilderReset([] {
  std::lock_guard lock(State().lock);
  State().facts.reset();
});

// An empty string in these tables stands for a blank line in the report, and is not looked up as a
// property.
const char* const kSystemBlock[] = {"systemMemorySize", "graphicsMemorySize", "deviceType", "deviceUniqueIdentifier",
                                    "operatingSystemFamily", "", "processorCount", "processorFrequency",
                                    "processorType", "", "supportsAccelerometer", "supportsAsyncGPUReadback",
                                    "supportsAudio", "supportsGyroscope", "supportsLocationService",
                                    "supportsVibration", ""};
const char* const kGraphicBlock[] = {
    "graphicsDeviceID", "graphicsDeviceName", "graphicsDeviceVendor", "graphicsDeviceVendorID",
    "graphicsDeviceVersion", "graphicsMultiThreaded", "graphicsShaderLevel", "graphicsUVStartsAtTop", "",
    "hasDynamicUniformArrayIndexingInFragmentShaders", "hasHiddenSurfaceRemovalOnGPU", "maxCubemapSize",
    "maxTextureSize", "", "copyTextureSupport", "npotSupport", "supportedRenderTargetCount",
    "supports2DArrayTextures", "supports32bitsIndexBuffer", "supports3DRenderTextures", "supports3DTextures",
    "supportsComputeShaders", "supportsCubemapArrayTextures", "supportsGraphicsFence",
    "supportsHardwareQuadTopology", "supportsInstancing", "supportsMipStreaming", "supportsMotionVectors",
    "supportsMultisampleAutoResolve", "supportsMultisampledTextures", "supportsRawShadowDepthSampling",
    "supportsSeparatedRenderTargetsBlend", "supportsShadows", "supportsSparseTextures",
    "supportsTextureWrapMirrorOnce", "usesReversedZBuffer"};

// Field 0 is the host name, 1 the machine type, and other values give the system name and release.
// If uname fails the result is empty, so the report still gets its line.
std::string Uname(int field) {
  struct utsname u {};
  if (::uname(&u) != 0) return std::string();
  switch (field) {
    case 0: return u.nodename;
    case 1: return u.machine;
    default: return std::string(u.sysname) + " " + u.release;
  }
}

}  // namespace

std::string DesktopCrashReportFacts::DeviceName() { return Uname(0); }
std::string DesktopCrashReportFacts::DeviceModel() { return Uname(1); }
std::string DesktopCrashReportFacts::OperatingSystem() { return Uname(2); }

// Exact names are tested before the prefixes, so supportsAudio answers True although the rule for
// "supports" would make it False. A name that matches nothing gives "0", as with
// processorFrequency or maxTextureSize here.
std::string DesktopCrashReportFacts::Property(std::string_view name) {
  if (name == "systemMemorySize") return std::to_string(PerformanceSource::Current().SystemMemorySizeMB());
  if (name == "graphicsMemorySize") return std::to_string(PerformanceSource::Current().GraphicsMemorySizeMB());
  if (name == "deviceType") return "Desktop";
  if (name == "operatingSystemFamily") return "Linux";
  if (name == "processorCount") return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN));
  if (name == "processorType") return Uname(1);
  if (name == "supportsAudio") return "True";
  if (name.starts_with("supports") || name.starts_with("has") || name == "graphicsMultiThreaded" ||
      name == "graphicsUVStartsAtTop" || name == "usesReversedZBuffer")
    return "False";
  return "0";
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& TarskCrashLogBuilder::TextureFormats() {
  static const std::vector<std::string> formats = {"ASTC_6x6", "ASTC_8x8", "ASTC_6x6",
                                                   "ASTC_8x8", "ETC2_RGB", "ETC2_RGBA8"};
  return formats;
}

void TarskCrashLogBuilder::SetFacts(std::shared_ptr<ICrashReportFacts> facts) {
  std::lock_guard lock(State().lock);
  State().facts = std::move(facts);
}

// The shift drops any part below a whole kilobyte before the division: 1572864 bytes become 1536
// KB and then 1.5, while 1023 bytes become 0.
float TarskCrashLogBuilder::ToMB(std::int64_t bytes) { return static_cast<float>(bytes >> 10) / 1024.0f; }

std::string TarskCrashLogBuilder::Build(std::string_view logMessage, std::string_view stackTrace,
                                        const std::vector<std::string>& headerLines) {
  auto& state = State();
  // Held until the report is copied out, so two threads cannot mix their lines. The mutex is not
  // recursive: an ICrashReportFacts method that called Build or SetFacts from here would lock it a
  // second time on the same thread.
  std::lock_guard lock(state.lock);
  if (!state.facts) state.facts = std::make_shared<DesktopCrashReportFacts>();
  ICrashReportFacts& facts = *state.facts;
  std::string& b = state.builder;
  b.clear();
  auto line = [&b](std::string_view text) {
    b.append(text);
    b += '\n';
  };
  for (const auto& header : headerLines) line(header);
  line("");

  line("[ User ]");
  line("SID: " + facts.SessionId());
  line("UserID: " + facts.UserId());
  line("UserName: " + facts.UserName());
  line("DeviceInfo: DeviceName: " + facts.DeviceName() + ", DeviceModel: " + facts.DeviceModel() +
       ", DeviceOS: " + facts.OperatingSystem());

  // Writes one "name:value" line. The two memory sizes arrive as bare numbers and get their unit
  // here, so 3800 is written as "systemMemorySize:3800MB" and Property must not add a unit itself.
  auto property = [&](const char* name) {
    if (*name == '\0') {
      line("");
      return;
    }
    std::string value = facts.Property(name);
    if (std::string_view(name) == "systemMemorySize" || std::string_view(name) == "graphicsMemorySize") value += "MB";
    line(std::string(name) + ":" + value);
  };
  line("[System Info]");
  for (const char* name : kSystemBlock) property(name);
  line("[Graphic Info]");
  for (const char* name : kGraphicBlock) property(name);

  line("[ Texture Support]");
  line("");
  for (const auto& format : TextureFormats())
    line(format + ":" + (facts.SupportsTextureFormat(format) ? "True" : "False"));

  line("[Memory Profiler]");
  // Read once, so the lines below all describe the same moment.
  const MemoryFigures memory = PerformanceSource::Current().ReadMemory();
  auto mb = [&](const char* label, std::int64_t bytes) {
    line(std::string(label) + Fenlow::StringExtensions::AsFormat("{0}", ToMB(bytes)) + "MB");
  };
  mb("GetTotalAllocatedMemoryLong:", memory.allocated);
  mb("GetTotalUnusedReservedMemoryLong:", memory.unusedReserved);
  mb("GetTotalReservedMemoryLong:", memory.totalReserved);
  mb("GetMonoHeapSizeLong:", memory.managedHeapSize);
  mb("GetMonoUsedSizeLong:", memory.managedUsedSize);
  mb("GetAllocatedMemoryForGraphicsDriver:", memory.graphicsDriver);
  line("");
  line("");

  line("");
  std::string message(logMessage);
  // Line feeds become spaces so that the message takes one line and cannot be confused with the
  // stack lines after it.
  for (char& c : message)
    if (c == '\n') c = ' ';
  line(message);
  std::size_t start = 0;
  // The comparison includes the end so that a start just past a final line feed is still valid:
  // substr then gives an empty part and the loop breaks. An empty trace takes the same way and
  // adds nothing.
  while (start <= stackTrace.size()) {
    const std::size_t end = stackTrace.find('\n', start);
    const std::string_view part = stackTrace.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Empty lines of the trace are dropped, so "A\n\nB" gives "  at A" and "  at B".
    if (!part.empty()) line("  at " + std::string(part));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // The builder is a reference to shared state, so this return copies it, and the copy is made
  // before the lock is released.
  return b;
}

}  // namespace Tarsk
