#pragma once
// The screen that plays the production of one general login notice: its sequence rows in order,
// each a movie, an adventure script, an animation or a skeletal animation, with an optional
// two-stage skip, BGM and fade-out at its end. In the normal mode it ends with a clean push of
// the home screen (which runs the next login-notice check); in the replay mode it pops itself.
// Every step calls back once, also when its template, movie or script cannot be loaded. A story
// step is drawn above this screen's backdrop and stays there through the row's fade; this
// screen then leaves it through its exit hooks and unloads it.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/NoticeGeneralSequenceMstTable.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class LoginNoticeScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  static constexpr const char* PrefabPathFormat = "Tarsk/LoginNoticeScene/Prefabs/{0}/{0}.prefab";
  enum class Mode { Normal = 0, Replay = 1 };
  struct MyInput {
    Mode mode = Mode::Normal;
    std::vector<Tarsk::MstPtr<Tarsk::NoticeGeneralSequenceMst>> NoticeGeneralSequenceMstList;
  };
  static std::any CreateNormalInput(std::uint32_t noticeGeneralId);
  static std::any CreateReplayInput(std::uint32_t noticeGeneralId);
  // The template path of an animation row's value; empty when it is not a plain name.
  static std::string PrefabPath(const std::string& value);

  class StrategyBase {
   public:
    explicit StrategyBase(LoginNoticeScene* context) : Context(context) {}
    virtual ~StrategyBase() = default;
    virtual void Play(const Tarsk::NoticeGeneralSequenceMst& row, System::Action<> onComplete) = 0;
    Engine::Ref<LoginNoticeScene> Context;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::LoginNoticeScene; }
  void LoadScene(bool isForward, Action onComplete) override;
  void ReloadScene(bool, Action onComplete) override { onComplete.Call(); }
  void PostEnterScene(bool, Action onComplete) override { RollbackScene(std::move(onComplete)); }
  void RollbackScene(Action onComplete) override;
  void PlayNotice(const Tarsk::MstPtr<Tarsk::NoticeGeneralSequenceMst>& row, Action onComplete);

  Mode CurrentMode() const { return m_Mode; }
  Tarsk::MoviePlayer* MoviePlayer() const { return m_MoviePlayer.Get(); }
  Engine::Transform* SkeletonParent() const { return m_SkeletonParent.Get(); }
  Engine::Transform* AnimationParent() const { return m_AnimationParent.Get(); }
  const std::string& SkeletonAnimationName() const { return m_SkeletonAnimationName; }
  Tarsk::ButtonEvent* SkipPrepareButton() const { return m_SkipPrepareButton.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }
  Tarsk::ButtonEvent* MovieSkipButton() const { return m_MovieSkipButton.Get(); }
  // Raised when the whole sequence has been played (before the scene leaves).
  Action OnSequenceEnded;

 protected:
  void DoOnDestroy() override { m_Alive = std::make_shared<bool>(true); }

 private:
  Engine::Ref<Tarsk::MoviePlayer> m_MoviePlayer;
  Engine::Ref<Engine::Transform> m_SkeletonParent;
  std::string m_SkeletonAnimationName = "start";
  Engine::Ref<Engine::Transform> m_AnimationParent;
  Engine::Ref<Tarsk::ButtonEvent> m_SkipPrepareButton;
  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  Engine::Ref<Tarsk::ButtonEvent> m_MovieSkipButton;
  Mode m_Mode = Mode::Normal;
  std::shared_ptr<StrategyBase> m_Current;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

 public:
  LUMEVA_COMPONENT_DECLARE(LoginNoticeScene);
};

}  // namespace Lumeva
