/*
 * Calls Set(false) for scene types in m_NeverSleepSceneList and Set(true) for all others.
 */
#include "tarsk/scene/SceneSleep.h"

#include <algorithm>

namespace Tarsk {

void SceneSleep::SetScene(SceneType type) {
  const bool never = std::find(m_NeverSleepSceneList.begin(), m_NeverSleepSceneList.end(), type) != m_NeverSleepSceneList.end();
  Set(!never);
}

}  // namespace Tarsk
