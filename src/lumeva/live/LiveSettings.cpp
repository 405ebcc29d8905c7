/*
 * Reads the live's settings from a JSON asset and keeps one shared copy. One Load reads from a
 * folder and reports success or failure before it returns; the other goes through the asset loader
 * and gathers callers until the single request ends. Both send the text through Parse and store
 * the result only when all of it was accepted. Get can be called at any point and gives the
 * defaults while nothing is loaded.
 */
#include "lumeva/live/LiveSettings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "system/Json.h"

#include "engine/Log.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"

namespace Lumeva::Scenes::Live {

std::unique_ptr<LiveSettings> LiveSettings::ms_Instance;

namespace {

System::StaticReset s_liveSettingsReset([] { LiveSettings::Unload(); });

// The callers waiting for the load through the asset loader; a load is out while it is not empty.
std::vector<System::Action<>>& Waiting() {
  // Built on first use, so it does not depend on the order in which statics are set up.
  static std::vector<System::Action<>> waiting;
  return waiting;
}

using Json = nlohmann::json;

// A missing key leaves the field at its default, while a key with a wrong type or range throws.
// The document and the name are held by reference and must outlive the reader.
struct Reader {
  const Json& doc;
  const std::string& name;
  [[noreturn]] void Fail(const char* key) const {
    throw std::runtime_error("live settings " + name + ": bad value of " + key);
  }
  void Read(const char* key, float& out) const {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_number() || !std::isfinite(it->get<double>())) Fail(key);
    out = it->get<float>();
  }
  template <class Int>
  void ReadInt(const char* key, Int& out) const {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_number_integer()) Fail(key);
    const auto v = it->get<std::int64_t>();
    // Checked before narrowing: 3000000000 fits an unsigned 32-bit field but fails for a signed
    // one, and -1 fails for the unsigned.
    if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
      Fail(key);
    out = static_cast<Int>(v);
  }
  void Read(const char* key, std::int32_t& out) const { ReadInt(key, out); }
  void Read(const char* key, std::uint32_t& out) const { ReadInt(key, out); }
  void Read(const char* key, std::string& out) const {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_string()) Fail(key);
    out = it->get<std::string>();
  }
};

}  // namespace

LiveSettings LiveSettings::Parse(const std::string& text, const std::string& name) {
  // Parsing without exceptions marks bad text as discarded, so it ends in the same error as JSON
  // that is not an object.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error("live settings " + name + ": not a JSON object");
  LiveSettings s;
  Reader r{doc, name};
// The member's name is also the JSON key, so renaming a member changes which key is read.
#define LUMEVA_READ(field) r.Read(#field, s.field)
  LUMEVA_READ(m_LoadingScenePlayDuration);
  LUMEVA_READ(m_NoteDataPath);
  LUMEVA_READ(m_AlertLife);
  LUMEVA_READ(m_CutinSkillMax);
  LUMEVA_READ(m_CutinComboMax);
  LUMEVA_READ(m_CutinSkillNegotiationRate);
  LUMEVA_READ(m_CutinComboNegotiationRate);
  LUMEVA_READ(m_MultiMemberMax);
  LUMEVA_READ(m_PerformanceTimeDuration);
  LUMEVA_READ(m_ClimaxVoltagePointAlertRate);
  LUMEVA_READ(m_FlickStackTime);
  LUMEVA_READ(m_SkeletonScale);
  LUMEVA_READ(m_SkeletonCharacterDefaultPattern);
  LUMEVA_READ(m_SkeletonDrumModelId);
  LUMEVA_READ(m_SkeletonKeyboardModelId);
  LUMEVA_READ(m_RetireWipePlayListId);
  LUMEVA_READ(m_LowerBrightnessLaneBackground);
  LUMEVA_READ(m_HigherBrightnessLaneBackground);
  LUMEVA_READ(m_LiveMovieBrightnessFilterRateDark);
  LUMEVA_READ(m_LiveMovieBrightnessFilterRateMiddle);
  LUMEVA_READ(m_LiveMovieBrightnessFilterRateLight);
#undef LUMEVA_READ
  // Checked after reading, so it holds for the default path as well as a configured one.
  if (s.m_NoteDataPath.find("{0}") == std::string::npos) r.Fail("m_NoteDataPath");
  return s;
}

void LiveSettings::Load(const std::filesystem::path& assetRoot, System::Action<bool> onComplete) {
  // Once loaded, the settings stay: another asset root is not read until Unload.
  if (ms_Instance) {
    onComplete.Call(true);
    return;
  }
  const auto path = assetRoot / kAssetPath;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("live settings " + path.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    ms_Instance = std::make_unique<LiveSettings>(Parse(text.str(), path.string()));
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what());
    onComplete.Call(false);
    return;
  }
  onComplete.Call(true);
}

void LiveSettings::Load(System::Action<> onComplete) {
  if (ms_Instance) return onComplete.Call();
  auto& waiting = Waiting();
  // Added before the request goes out, so Finish finds this caller even if the loader answers at
  // once. Later callers only join the list.
  waiting.push_back(std::move(onComplete));
  if (waiting.size() > 1) return;
  if (!Tarsk::Loader::Exists()) Tarsk::Loader::Construct();
  Tarsk::Loader::LoadAsset(
      kAssetPath, System::Action<Engine::TextAsset*>([](Engine::TextAsset* asset) {
        try {
          ms_Instance = std::make_unique<LiveSettings>(Parse(asset->text(), kAssetPath));
        } catch (const std::exception& e) {
          // Callers are still completed after a failure; they are not told of it, and Get goes on
          // giving the defaults.
          Engine::Log::Error(e.what());
        }
        Finish();
      }),
      System::Action<>([] {
        Engine::Log::Error(std::string("live settings ") + kAssetPath + ": cannot be loaded; the defaults apply");
        Finish();
      }));
}

void LiveSettings::Finish() {
  // The list is moved out first, so a callback that calls Load again does not change the list
  // being walked.
  auto waiting = std::move(Waiting());
  Waiting().clear();
  for (auto& done : waiting) done.Call();
}

void LiveSettings::Unload() {
  ms_Instance.reset();
  // Callers still waiting are dropped without being called.
  Waiting().clear();
}

// The reference can point into the loaded copy, so it must not be kept across Unload.
const LiveSettings& LiveSettings::Get() {
  static const LiveSettings defaults;
  return ms_Instance ? *ms_Instance : defaults;
}

}  // namespace Lumeva::Scenes::Live
