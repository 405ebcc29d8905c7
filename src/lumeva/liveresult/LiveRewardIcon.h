#pragma once
// One reward of the live result: its icon with every part shown, the exchange-item badge of a
// card already owned, and the marks of a live-mission reward, a first-time reward and the
// times it can still be got. Showing it plays the coin or the item drop sound.

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

class LiveRewardIcon : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* kSeDropCoin = "LiveResultScene_Se_DropCoin";
  static constexpr const char* kSeDropItem = "LiveResultScene_Se_DropItem";

  void Initialize(const Tarsk::ProtocolData::Reward& reward, bool isMusicMission);

  Tarsk::RewardIcon* Icon() const { return icon.Get(); }
  Engine::SceneObject* MusicMissionMark() const { return musicMissitonIcon.Get(); }
  Engine::SceneObject* FirstRewardMark() const { return firstRewardIcon.Get(); }
  Engine::SceneObject* RemainingGetableMark() const { return remainingGetableIcon.Get(); }
  Tarsk::TextMeshUI* RemainingGetableCountText() const { return remainingGetableCountText.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> icon;
  Engine::Ref<Engine::SceneObject> musicMissitonIcon;
  Engine::Ref<Engine::SceneObject> firstRewardIcon;
  Engine::Ref<Engine::SceneObject> remainingGetableIcon;
  Engine::Ref<Tarsk::TextMeshUI> remainingGetableCountText;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveRewardIcon);
};

}  // namespace Lumeva
