#pragma once
// The base of every answer record of the platform library: the decoded JSON object of the
// answer and the lenient readers the records read their keys with. A record whose text is not
// a JSON object, or whose required flag is missing, cannot be built: its constructor throws
// RecordBuildError, which the receiver turns into the operation's failure answer.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "system/Json.h"

namespace MirqGameLib {

class RecordBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PluginObjectBase {
 public:
  PluginObjectBase() = default;
  virtual ~PluginObjectBase() = default;
  PluginObjectBase(const PluginObjectBase&) = default;
  PluginObjectBase& operator=(const PluginObjectBase&) = default;

  // The kept object; none when the text did not decode to an object.
  const std::optional<nlohmann::json>& JsonData() const { return mJsonData; }
  // The kept object as JSON text ("{}" when none).
  std::string toJsonString() const;

  std::int32_t readAsInt(std::string_view key) const;
  double readAsDouble(std::string_view key) const;
  std::string readAsString(std::string_view key) const;
  std::int32_t optInt(std::string_view key, std::int32_t defaultValue) const;
  double optDouble(std::string_view key, double defaultValue) const;
  bool optBool(std::string_view key, bool defaultValue) const;
  std::optional<std::string> optString(std::string_view key, const std::string& defaultValue) const;
  // A text value unchanged; anything else or missing: none.
  std::optional<std::string> readText(std::string_view key) const;
  std::string readTextOrEmpty(std::string_view key) const { return readText(key).value_or(std::string()); }
  // The value must be a JSON boolean; throws RecordBuildError otherwise.
  bool readRequiredFlag(std::string_view key) const;
  bool has(std::string_view key) const;

  static std::int32_t convertToInt(std::string_view text);
  static double convertToDouble(std::string_view text);

 protected:
  // Keeps the object (an object, else none; RecordBuildError for none).
  void Assign(nlohmann::json json);
  // Decodes and keeps the text; RecordBuildError when it is not a JSON object.
  void Assign(std::string_view json);
  const nlohmann::json* Find(std::string_view key) const;
  nlohmann::json& Object();

  std::optional<nlohmann::json> mJsonData;
};

// Truncates a JSON number toward zero into 32 bits (saturating).
std::int32_t TruncateToInt32(double value);

}  // namespace MirqGameLib
