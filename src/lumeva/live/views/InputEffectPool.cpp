/*
 * Keeps ready-made looping players in one stack per lane, so that a held marker needs no new
 * object. Load fetches the lane templates, and Create then builds and places the players from
 * them. Alloc takes a player off its lane's stack and shows it, but the caller starts the burst;
 * Free stops it, hides it and puts it back.
 */
#include "lumeva/live/views/InputEffectPool.h"

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/live/views/LiveSkinLoaders.h"

namespace Lumeva::Scenes::Live {

void InputEffectPool::Load(std::uint32_t effectSet, System::Action<> onComplete) {
  LoadLaneEffects(
      m_LaneEffects,
      [this, effectSet](int lane, System::Action<Engine::SceneTemplate*> done) {
        LiveTapEffectLoader::LoadLongLoop(this, effectSet, lane, std::move(done));
      },
      std::move(onComplete));
}

void InputEffectPool::Create(const std::array<LaneSettings, LiveConst::LaneCount>& lanes, int poolSize) {
  if (m_Prototype) m_Prototype->sceneObject()->SetActive(false);
  for (std::size_t lane = 0; lane < m_PlayerStack.size(); ++lane) {
    auto& stack = m_PlayerStack[lane];
    for (auto& p : stack)
      if (p) Engine::Object::Destroy(p->sceneObject());
    stack.clear();
    if (poolSize <= 0) continue;
    stack.reserve(static_cast<std::size_t>(poolSize));
    const Engine::Vector3 at = lanes[lane].EndPosition();
    for (int i = 0; i < poolSize; ++i) {
      InputEffectPlayer* player = MakeEffectPlayer(m_LaneEffects[lane].Get(), m_Prototype.Get(), transform());
      // The template and prototype are the same for the whole lane, so further tries are given up.
      if (!player) break;
      static_cast<Engine::RectTransform*>(player->transform())->setAnchoredPosition({at.x, at.y});
      player->Init(static_cast<int>(lane));
      // Activated once now, so taking it during the live costs nothing new.
      player->sceneObject()->SetActive(true);
      player->sceneObject()->SetActive(false);
      stack.push_back(player);
    }
  }
}

InputEffectPlayer* InputEffectPool::Alloc(int laneNumber) {
  if (laneNumber < 0 || laneNumber >= LiveConst::LaneCount) return nullptr;
  auto& stack = m_PlayerStack[static_cast<std::size_t>(laneNumber)];
  // Null references are thrown away on the way to the first usable player.
  while (!stack.empty()) {
    InputEffectPlayer* player = stack.back().Get();
    stack.pop_back();
    if (!player) continue;
    player->sceneObject()->SetActive(true);
    return player;
  }
  return nullptr;
}

void InputEffectPool::Free(InputEffectPlayer* player, int laneNumber) {
  if (!player || laneNumber < 0 || laneNumber >= LiveConst::LaneCount) return;
  // Stopping hides the burst and clears the playing index, so the next holder gets an idle player.
  player->Stop();
  player->sceneObject()->SetActive(false);
  // The lane must be the one the player was taken from: its position is set only in Create and is
  // not changed here.
  m_PlayerStack[static_cast<std::size_t>(laneNumber)].push_back(player);
}

std::size_t InputEffectPool::Available(int laneNumber) const {
  return laneNumber >= 0 && laneNumber < LiveConst::LaneCount ? m_PlayerStack[static_cast<std::size_t>(laneNumber)].size() : 0;
}

LUMEVA_COMPONENT_DEFINE(InputEffectPool, "Lumeva.Scenes.Live.InputEffectPool", m_Prototype);

}  // namespace Lumeva::Scenes::Live
