#pragma once
// The game settings asset ("GameSettings" in the resources folder, a JSON object keyed by the
// field names) and its static facade. Absent fields keep their defaults.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "system/Statics.h"

namespace Tarsk {

class _GameSettings final {
 public:
  // Reads the asset's JSON text; throws System::InvalidDataException naming the bad field.
  static _GameSettings FromJson(const std::string& text);

  const std::string& AssetsRootPath() const { return m_assetsRootPath; }
  const std::string& RelativeAssetBundlePath() const { return m_relativeAssetBundlePath; }
  Engine::Vector2 BaseScreenSize() const { return m_baseScreenSize; }
  std::int32_t DefaultFps() const { return m_defaultFrameRate; }
  bool IsMultiTouch() const { return m_isMultiTouch; }

 private:
  std::string m_assetsRootPath = "Assets/ResourcesForAssetBundle/";
  std::string m_relativeAssetBundlePath = "../../../../resource/data";
  Engine::Vector2 m_baseScreenSize{576.0f, 1024.0f};
  std::int32_t m_defaultFrameRate = 60;
  bool m_isMultiTouch = false;
};

// The first use loads the asset; a missing or unreadable asset throws System::Exception
// "Load Failure GameSettings int \"Resources/GameSettings.asset\"" (and the next use tries again).
class GameSettings final {
 public:
  static std::int32_t DefaultFps();
  static Engine::Vector2 ScreenSize();
  static bool IsMultiTouch();
  static const std::string& AssetsPath();
  static const std::string& RelativePath();

 private:
  static const _GameSettings& Instance();
  static std::unique_ptr<_GameSettings> m_instance;
  static System::StaticReset ms_reset;
};

}  // namespace Tarsk
