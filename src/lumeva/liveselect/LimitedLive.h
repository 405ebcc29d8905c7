#pragma once
// The widgets of a limited-live screen: the cassette that shows one live and its song (and the
// song's level numbers at a chosen level), the level selector with one button per level, and
// the empty parts such a screen names (lottery player, detail and unlock dialogs, list item).
// No screen of the client hosts them yet.

#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollParts.h"
#include "tarsk/ui/dialog/MstDialog.h"

namespace Tarsk::Scenes::LimitedLive {

class LimitedLiveCassette : public Fenlow::FenlowBehaviour {
 public:
  // Keeps the live and hands the song and the live to their nodes.
  void Setup(DataRef<LiveData> live, DataRef<MusicData> song);
  // Every level number below shows the live's song's level at `level`.
  void SetLevel(LIVE_LEVEL level);
  const DataRef<LiveData>& Live() const { return m_Live; }

 private:
  Engine::Ref<MusicDataNode> m_MusicDataNode;
  Engine::Ref<LiveDataNode> m_LiveDataNode;
  Engine::Ref<Engine::SceneObject> m_BonusCardTypeIcon;
  DataRef<LiveData> m_Live;

 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveCassette);
};

class LimitedLiveLevelSelectorButton : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* IS_VISIBLE = "IS_VISIBLE";
  static constexpr const char* IS_SELECT = "IS_SELECT";

  void Setup(LIVE_LEVEL level) { m_Level = level; }
  void Begin(LIVE_LEVEL initLevel);
  void End();
  void SetSelect(LIVE_LEVEL level);
  void PlayChange(LIVE_LEVEL level) { SetSelect(level); }
  LIVE_LEVEL Level() const { return m_Level; }
  bool IsSelected() const { return m_IsSelected; }
  ButtonEvent* Button() const { return m_Button.Get(); }
  // Parts from code (templates set them as fields).
  void Configure(ButtonEvent* button, Engine::Animator* animator, Engine::SceneObject* unselected, Engine::SceneObject* selected) {
    m_Button = button;
    m_Animator = animator;
    m_UnselectedObj = unselected;
    m_SelectedObj = selected;
  }

  System::Action<LIVE_LEVEL> NotifySelect;

 protected:
  void Start() override;
  void OnDestroy() override { NotifySelect = nullptr; }

 private:
  Engine::Ref<ButtonEvent> m_Button;
  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Engine::SceneObject> m_UnselectedObj, m_SelectedObj;
  LIVE_LEVEL m_Level = LIVE_LEVEL::NONE;
  bool m_IsSelected = false;

 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveLevelSelectorButton);
};

class LimitedLiveLevelSelector : public Fenlow::FenlowBehaviour {
 public:
  // Button i plays level i + 1 and reports its clicks here.
  void Setup();
  void Begin(LIVE_LEVEL initLiveLevel);
  void End();
  // Every button shows whether it is the one, then the choice is reported (also a level no
  // button holds).
  void OnSelect(LIVE_LEVEL level);
  LimitedLiveLevelSelectorButton* Button(int index) const;
  Engine::SceneObject* RewardHint() const { return m_RewardHint.Get(); }
  // Buttons and hint from code (templates set them as fields).
  void Configure(std::vector<LimitedLiveLevelSelectorButton*> buttons, Engine::SceneObject* rewardHint);

  System::Action<LIVE_LEVEL> NotifySelect;

 protected:
  void OnDestroy() override { NotifySelect = nullptr; }

 private:
  std::vector<Engine::Ref<LimitedLiveLevelSelectorButton>> m_Buttons;
  Engine::Ref<Engine::SceneObject> m_RewardHint;

 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveLevelSelector);
};

// The parts of the screen that hold nothing of their own yet.
class LimitedLiveLotteryPlayer : public Fenlow::FenlowBehaviour {
 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveLotteryPlayer);
};
class LimitedLiveDetailDialog : public DialogBase {
 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveDetailDialog);
};
class LimitedLiveListScrollItem : public ScrollItemBase {
 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveListScrollItem);
};
class LimitedLiveUnlockDialog : public MstDialog {
 public:
  LUMEVA_COMPONENT_DECLARE(LimitedLiveUnlockDialog);
};

}  // namespace Tarsk::Scenes::LimitedLive
