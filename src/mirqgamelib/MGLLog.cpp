/*
 * Writes the library's log lines through the engine log with the prefix "[MGL] ", and masks
 * secrets in JSON before it is shown. One switch, set from the environment or by SetDebug, decides
 * whether the debug lines appear. Redact parses the text, masks the decoded tree and only then
 * prints and cuts it.
 */
#include "mirqgamelib/MGLLog.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include "system/Json.h"

#include "engine/Log.h"
#include "system/Statics.h"

namespace MirqGameLib {
namespace {

std::atomic<bool> s_debug{false};
System::StaticReset s_mGLLogReset([] { s_debug = false; });

// Compared exactly, including case, so both spellings of a key are listed where both occur.
constexpr std::array<std::string_view, 16> SecretKeys = {
    "receipt",        "signature", "purchase_token", "access_token", "accessToken", "migration_token",
    "migration_code", "password",  "token",          "payload",      "secret",      "cleared_uuid",
    // A player's birthday and the ids of the player's orders stay out of the log as well.
    "birthday",       "birthDay",  "birth_day",      "purchase_id"};

// Walks objects and arrays to any depth. A secret key's value is replaced whole, even when it is
// an object, so nothing beneath it shows.
void RedactValue(nlohmann::json& value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (MGLLog::IsSecretKey(it.key()))
        it.value() = "***";
      else
        RedactValue(it.value());
    }
  } else if (value.is_array()) {
    for (auto& element : value) RedactValue(element);
  }
}

}  // namespace

bool MGLLog::IsSecretKey(std::string_view key) {
  if (std::find(SecretKeys.begin(), SecretKeys.end(), key) != SecretKeys.end()) return true;
  // Catches token names not listed, such as "refresh_token". The length test keeps substr in range
  // and leaves out the bare "_token".
  return key.size() > 6 && key.substr(key.size() - 6) == "_token";
}

bool MGLLog::isDebug() { return s_debug; }
void MGLLog::SetDebug(bool on) { s_debug = on; }

void MGLLog::initialize() {
  const char* value = std::getenv("LUMEVA_MGL_DEBUG");
  s_debug = value && std::string_view(value) == "1";
}

void MGLLog::Debug(const std::string& line) {
  if (s_debug) Engine::Log::Message("[MGL] " + line);
}

void MGLLog::DebugJson(std::string_view label, std::string_view json) {
  if (s_debug) Engine::Log::Message("[MGL] " + std::string(label) + " json:" + Redact(json));
}

void MGLLog::Info(const std::string& line) { Engine::Log::Message("[MGL] " + line); }
void MGLLog::Warning(const std::string& line) { Engine::Log::Warning("[MGL] " + line); }
void MGLLog::Error(const std::string& line) { Engine::Log::Error("[MGL] " + line); }

std::string MGLLog::Redact(std::string_view json) {
  // With exceptions turned off, bad input comes back as a discarded value instead of throwing into
  // the caller.
  nlohmann::json decoded = nlohmann::json::parse(json, nullptr, false);
  if (decoded.is_discarded()) return "<not JSON, " + std::to_string(json.size()) + " bytes>";
  RedactValue(decoded);
  std::string text = decoded.dump();
  // Cut after masking, since a shortened text would no longer parse. A 600-byte text becomes 512
  // bytes plus "...".
  if (text.size() > TextLimit) text = text.substr(0, TextLimit) + "...";
  return text;
}

}  // namespace MirqGameLib
