#pragma once
// The scene controller's sleep lock: the screen stays awake in a few scenes.

#include <array>

#include "tarsk/enums/SceneType.h"
#include "tarsk/system/SleepLock.h"

namespace Tarsk {

class SceneSleep final : public SleepLock {
 public:
  SceneSleep() : SleepLock(true) {}
  void SetScene(SceneType type);

  static constexpr std::array<SceneType, 4> m_NeverSleepSceneList{SceneType::LiveScene, SceneType::GachaPlayScene,
                                                                  SceneType::ResourceDownloadScene, SceneType::AdventureScene};
};

}  // namespace Tarsk
