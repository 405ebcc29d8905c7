#pragma once
// The platform library's log. Debug lines are written only while the debug switch is on;
// answer texts are written redacted (receipts, signatures, tokens, migration codes and
// passwords replaced by "***") and cut to a bounded length, never as they came.

#include <cstddef>
#include <string>
#include <string_view>

namespace MirqGameLib {

class MGLLog {
 public:
  static bool isDebug();
  static void SetDebug(bool on);
  // Reads the switch from the environment variable LUMEVA_MGL_DEBUG ("1" turns it on).
  static void initialize();

  static void Debug(const std::string& line);
  // "<label> json:" and the redacted text, only in debug.
  static void DebugJson(std::string_view label, std::string_view json);
  // Written whatever the debug switch.
  static void Info(const std::string& line);
  static void Warning(const std::string& line);
  static void Error(const std::string& line);

  static constexpr std::size_t TextLimit = 512;
  // Whether the value of `key` is a secret that the log never shows.
  static bool IsSecretKey(std::string_view key);
  // The text with every secret value replaced; a text that is not JSON gives only its length.
  static std::string Redact(std::string_view json);
};

}  // namespace MirqGameLib
