#pragma once
// Fade times per screen: an entry per scene name and a default entry. The BGM settings give
// the fade-in and fade-out of scene BGM for the scene on top of the scene stack.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tarsk::Sound {

class SoundFadeSetting {
 public:
  SoundFadeSetting() = default;
  SoundFadeSetting(std::int32_t fadeIn, std::int32_t fadeOut) : m_FadeInTime(fadeIn), m_FadeOutTime(fadeOut) {}
  std::int32_t FadeInTime() const { return m_FadeInTime; }
  std::int32_t FadeOutTime() const { return m_FadeOutTime; }

 private:
  std::int32_t m_FadeInTime = 0;
  std::int32_t m_FadeOutTime = 0;
};

class SoundFadeSceneSettings {
 public:
  using SoundFadeTimeList = std::map<std::string, SoundFadeSetting>;
  virtual ~SoundFadeSceneSettings() = default;

  void SetDefault(std::optional<SoundFadeSetting> setting) { m_DefaultSoundFadeSetting = setting; }
  void Set(const std::string& sceneName, SoundFadeSetting setting) { m_SoundFadeTimeList[sceneName] = setting; }
  const SoundFadeTimeList& List() const { return m_SoundFadeTimeList; }

  // The times of the scene on top of the scene stack.
  void GetSoundFadeTime(std::int32_t& fadeIn, std::int32_t& fadeOut) const;
  // The entry of `sceneName`, else the default entry, else 0 and 0.
  void GetSoundFadeTime(const std::string& sceneName, std::int32_t& fadeIn, std::int32_t& fadeOut) const;

  // Reads a settings file: {"default": {"fade_in_ms", "fade_out_ms"}, "scenes": {name: {...}}}.
  // Throws std::runtime_error naming the file and the fault.
  void Load(const std::filesystem::path& file);

  // Where the name of the top scene comes from: the scene stack unless replaced (tests).
  static void SetTopSceneNameSource(std::function<std::string()> source);

 private:
  std::optional<SoundFadeSetting> m_DefaultSoundFadeSetting;
  SoundFadeTimeList m_SoundFadeTimeList;
};

class BgmSoundFadeSceneSettings final : public SoundFadeSceneSettings {};

}  // namespace Tarsk::Sound
