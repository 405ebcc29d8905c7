#pragma once
// The adventure player's tuning: the five stand positions, fade, wait, dark and text times,
// the quick-play speed, sound fade values and character move times. Shipped as the settings
// asset "AdventureSettings.asset" (JSON keyed by the field names); a field the file leaves
// out keeps its default. Shared read-only by the UI manager and the stage.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "lumeva/adventure/AdventureDefine.h"
#include "system/Delegate.h"

namespace Tarsk {

class AdventureSettings {
 public:
  static constexpr const char* kAssetPath = "AdventureSettings.asset";

  struct CharacterFadeTime {
    Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE fadeType{};
    float fadeTime = 0;
  };
  struct AdventureDarkTime {
    Engine::Color color = Engine::Color::black();
    float startTime = 0, waitTime = 0, endTime = 0;
    Engine::Color Color() const { return color; }
    float StartTime() const { return startTime; }
    float WaitTime() const { return waitTime; }
    float EndTime() const { return endTime; }
  };

  std::array<Engine::Vector2, 6> imageCharaPositions{};
  // The three character fades are read in seconds. The settings file and the defaults hold
  // 0.25 for each; read as milliseconds that would be a quarter of a millisecond, which shows
  // no fade at all, while the production fades of charaFadeTimeList hold whole milliseconds.
  float charaAutoFadeInTime = 0.25f;
  float charaAutoFadeOutTime = 0.25f;
  float charaEndFadeOutTime = 0.25f;
  float bgViewTime = 1.5f;
  Engine::Color screenFadeColor = Engine::Color::black();
  float screenFadeTime = 1000;
  float screenWaitTime = 500;
  float autoTextViewTime = 2;
  float quickTextViewTime = 0.5f;
  float quickSpeed = 1.5f;
  float messageDelayTime = 0.25f;
  std::vector<CharacterFadeTime> charaFadeTimeList;
  AdventureDarkTime darkTime;
  std::int32_t seFadeValue = 0;
  std::int32_t bgmFadeValue = 0;
  std::array<std::int32_t, 3> charaMoveSpeed{};

  // (0, 0) outside the six slots.
  Engine::Vector2 GetImagePosition(std::int32_t id) const;
  // 0 for a value that is no move speed.
  std::int32_t GetCharaMoveSpeed(std::int32_t id) const;
  // The first entry's time for the production; 0 without one.
  float GetCharaFadeTime(Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE fadeType) const;
  const AdventureDarkTime& GetDarkTime() const { return darkTime; }
  std::int32_t GetSeFade() const { return seFadeValue; }
  std::int32_t GetBgmFade() const { return bgmFadeValue; }

  // Throws std::runtime_error for a text that is no settings object.
  static std::shared_ptr<const AdventureSettings> Parse(std::string_view text);
  // The shipped settings, read once and kept; an unreadable asset is an error entry and the
  // defaults stand in. Calls back once.
  static void Load(System::Action<std::shared_ptr<const AdventureSettings>> onLoaded);
  static void Release();
  // Puts these settings in place of the shipped ones (a configuration read elsewhere).
  static void Use(std::shared_ptr<const AdventureSettings> settings);
};

}  // namespace Tarsk
