#include "mirqgamelib/PluginObjectBase.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "mirqgamelib/MGLLog.h"

namespace MirqGameLib {
namespace {

// "Cast key=<key> to <type> failed: <value> type=<the value's type>", in debug only. A secret
// key's value shows as "***"; any other value is redacted and cut as every answer text is.
void CastFailed(std::string_view key, const char* type, const nlohmann::json& value) {
  if (!MGLLog::isDebug()) return;
  const std::string text = MGLLog::IsSecretKey(key) ? std::string("***") : MGLLog::Redact(value.dump());
  MGLLog::Debug("Cast key=" + std::string(key) + " to " + type + " failed: " + text + " type=" + value.type_name());
}

}  // namespace

std::int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(t);
}

std::string PluginObjectBase::toJsonString() const { return mJsonData ? mJsonData->dump() : std::string("{}"); }

void PluginObjectBase::Assign(nlohmann::json json) {
  if (!json.is_object()) throw RecordBuildError("The answer is not a JSON object.");
  mJsonData = std::move(json);
}

void PluginObjectBase::Assign(std::string_view json) {
  MGLLog::DebugJson("PluginObjectBase", json);
  nlohmann::json decoded = nlohmann::json::parse(json, nullptr, false);
  if (decoded.is_discarded() || !decoded.is_object()) throw RecordBuildError("The answer is not a JSON object.");
  mJsonData = std::move(decoded);
}

nlohmann::json& PluginObjectBase::Object() {
  if (!mJsonData) mJsonData = nlohmann::json::object();
  return *mJsonData;
}

const nlohmann::json* PluginObjectBase::Find(std::string_view key) const {
  if (!mJsonData) return nullptr;
  auto it = mJsonData->find(key);
  if (it == mJsonData->end() || it->is_null()) return nullptr;
  return &*it;
}

bool PluginObjectBase::has(std::string_view key) const { return mJsonData && mJsonData->contains(key); }

std::int32_t PluginObjectBase::convertToInt(std::string_view text) {
  std::int32_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return 0;
  return value;
}

double PluginObjectBase::convertToDouble(std::string_view text) {
  double value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
  return value;
}

std::int32_t PluginObjectBase::readAsInt(std::string_view key) const {
  const auto* v = Find(key);
  if (!v) return 0;
  if (v->is_number()) return TruncateToInt32(v->get<double>());
  if (v->is_string()) return convertToInt(v->get_ref<const std::string&>());
  return 0;
}

double PluginObjectBase::readAsDouble(std::string_view key) const {
  const auto* v = Find(key);
  if (!v) return 0;
  if (v->is_number()) return v->get<double>();
  if (v->is_string()) return convertToDouble(v->get_ref<const std::string&>());
  return 0;
}

std::string PluginObjectBase::readAsString(std::string_view key) const {
  const auto* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

std::int32_t PluginObjectBase::optInt(std::string_view key, std::int32_t defaultValue) const {
  if (!has(key)) return defaultValue;
  const auto& v = mJsonData->at(std::string(key));
  if (v.is_number()) return TruncateToInt32(v.get<double>());
  CastFailed(key, "int", v);
  return defaultValue;
}

double PluginObjectBase::optDouble(std::string_view key, double defaultValue) const {
  if (!has(key)) return defaultValue;
  const auto& v = mJsonData->at(std::string(key));
  if (v.is_number()) return v.get<double>();
  CastFailed(key, "double", v);
  return defaultValue;
}

bool PluginObjectBase::optBool(std::string_view key, bool defaultValue) const {
  if (!has(key)) return defaultValue;
  const auto& v = mJsonData->at(std::string(key));
  if (v.is_boolean()) return v.get<bool>();
  CastFailed(key, "bool", v);
  return defaultValue;
}

std::optional<std::string> PluginObjectBase::optString(std::string_view key, const std::string& defaultValue) const {
  if (!has(key)) return defaultValue;
  const auto& v = mJsonData->at(std::string(key));
  if (v.is_string()) return v.get<std::string>();
  return std::nullopt;
}

std::optional<std::string> PluginObjectBase::readText(std::string_view key) const {
  const auto* v = Find(key);
  if (v && v->is_string()) return v->get<std::string>();
  return std::nullopt;
}

bool PluginObjectBase::readRequiredFlag(std::string_view key) const {
  const auto* v = Find(key);
  if (!v || !v->is_boolean()) throw RecordBuildError("The flag \"" + std::string(key) + "\" is missing.");
  return v->get<bool>();
}

}  // namespace MirqGameLib
