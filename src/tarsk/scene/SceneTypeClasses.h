#pragma once
// Scene classes with no behaviour of their own: plain classes pairing a name with a scene
// type, and root components of screens that are never selected (no scene type) whose load
// hooks fail as not implemented.

#include "system/Exceptions.h"
#include "tarsk/scene/SceneBase.h"

namespace Tarsk {

template <SceneType Type>
class SceneTypeTag : public ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Type; }
};

class StampScene final : public SceneTypeTag<SceneType::StampScene> {};

// A screen root without a scene type; its load hooks throw NotImplementedException.
class UnselectedSceneBase : public SceneBase {
 public:
  void LoadScene(bool, Action) override { throw System::NotImplementedException("LoadScene"); }
  void ReloadScene(bool, Action) override { throw System::NotImplementedException("ReloadScene"); }
};

class CharacterEpisodeLevelScene final : public UnselectedSceneBase {};
class LimitedLiveTopScene final : public UnselectedSceneBase {};
class LimitedLiveLotteryScene final : public UnselectedSceneBase {};

}  // namespace Tarsk

namespace Lumeva {

class EmptyScene final : public Tarsk::SceneTypeTag<Tarsk::SceneType::EmptyScene> {};
class NavigationScene final : public Tarsk::SceneTypeTag<Tarsk::SceneType::NavigationScene> {};
class MultiRewardDialogScene final : public Tarsk::SceneTypeTag<Tarsk::SceneType::MultiRewardDialogScene> {};

}  // namespace Lumeva
