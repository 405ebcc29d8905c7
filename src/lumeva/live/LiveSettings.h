#pragma once
// The live's tuning values, loaded once per process from "BundleObjects/Live/LiveSettings.asset"
// (JSON keyed by the field names); every accessor gives the built-in default until then. The
// live scene loads it through the asset loader before it asks for the chart.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class LiveSettings {
 public:
  static constexpr const char* kAssetPath = "BundleObjects/Live/LiveSettings.asset";

  float m_LoadingScenePlayDuration = 4.5f;
  std::string m_NoteDataPath = "BundleObjects/NoteData/{0}.asset";
  std::int32_t m_AlertLife = 500;
  std::int32_t m_CutinSkillMax = 6;
  std::int32_t m_CutinComboMax = 6;
  std::int32_t m_CutinSkillNegotiationRate = 70;
  std::int32_t m_CutinComboNegotiationRate = 70;
  std::int32_t m_MultiMemberMax = 5;
  float m_PerformanceTimeDuration = 10.0f;
  float m_ClimaxVoltagePointAlertRate = 0.45f;
  float m_FlickStackTime = 0.1f;
  float m_SkeletonScale = 0.7f;
  std::string m_SkeletonCharacterDefaultPattern = "Uniform_Winter";
  std::string m_SkeletonDrumModelId = "LiveDrum";
  std::string m_SkeletonKeyboardModelId = "LiveKeyboard";
  std::uint32_t m_RetireWipePlayListId = 3;
  float m_LowerBrightnessLaneBackground = 0.3f;
  float m_HigherBrightnessLaneBackground = -0.15f;
  float m_LiveMovieBrightnessFilterRateDark = 0.6f;
  float m_LiveMovieBrightnessFilterRateMiddle = 0.3f;
  float m_LiveMovieBrightnessFilterRateLight = 0.0f;

  // Reads a settings asset; absent keys keep their defaults. Throws std::runtime_error
  // naming the file and the key on a bad value (a chart path without "{0}" included).
  static LiveSettings Parse(const std::string& text, const std::string& name);

  // Loads the asset through the asset loader (the package's settings bundle, else the content
  // root) unless loaded, then calls `onComplete` exactly once, after the load ends either way:
  // a missing or bad asset logs an error and the defaults stay (a later call tries again).
  // Calls made while a load is out wait for it.
  static void Load(System::Action<> onComplete);
  // The same from the file under `assetRoot` (tools and tests without a loader); `onComplete(true)` once it is there.
  // A missing or bad asset logs an error, keeps the defaults and calls `onComplete(false)`;
  // a later call tries again. The callback runs exactly once per call.
  static void Load(const std::filesystem::path& assetRoot, System::Action<bool> onComplete);
  static bool IsLoaded() { return static_cast<bool>(ms_Instance); }
  // Drops the loaded instance (static-state reset).
  static void Unload();

  static float LoadingScenePlayDuration() { return Get().m_LoadingScenePlayDuration; }
  static const std::string& NoteDataPath() { return Get().m_NoteDataPath; }
  static std::int32_t AlertLife() { return Get().m_AlertLife; }
  static std::int32_t CutinSkillMax() { return Get().m_CutinSkillMax; }
  static std::int32_t CutinComboMax() { return Get().m_CutinComboMax; }
  static std::int32_t CutinSkillNegotiationRate() { return Get().m_CutinSkillNegotiationRate; }
  static std::int32_t CutinComboNegotiationRate() { return Get().m_CutinComboNegotiationRate; }
  static std::int32_t MultiMemberMax() { return Get().m_MultiMemberMax; }
  static float PerformanceTimeDuration() { return Get().m_PerformanceTimeDuration; }
  static float ClimaxVoltagePointAlertRate() { return Get().m_ClimaxVoltagePointAlertRate; }
  static float FlickStackTime() { return Get().m_FlickStackTime; }
  static float SkeletonScale() { return Get().m_SkeletonScale; }
  static const std::string& SkeletonCharacterDefaultPattern() { return Get().m_SkeletonCharacterDefaultPattern; }
  static const std::string& SkeletonDrumModelId() { return Get().m_SkeletonDrumModelId; }
  static const std::string& SkeletonKeyboardModelId() { return Get().m_SkeletonKeyboardModelId; }
  static std::uint32_t RetireWipePlayListId() { return Get().m_RetireWipePlayListId; }
  static float LowerBrightnessLaneBackground() { return Get().m_LowerBrightnessLaneBackground; }
  static float HigherBrightnessLaneBackground() { return Get().m_HigherBrightnessLaneBackground; }
  static float LiveMovieBrightnessFilterRateDark() { return Get().m_LiveMovieBrightnessFilterRateDark; }
  static float LiveMovieBrightnessFilterRateMiddle() { return Get().m_LiveMovieBrightnessFilterRateMiddle; }
  static float LiveMovieBrightnessFilterRateLight() { return Get().m_LiveMovieBrightnessFilterRateLight; }

 private:
  static const LiveSettings& Get();
  static void Finish();
  static std::unique_ptr<LiveSettings> ms_Instance;
};

}  // namespace Lumeva::Scenes::Live
