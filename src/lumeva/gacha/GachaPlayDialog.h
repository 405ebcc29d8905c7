#pragma once
// The item draw's result window: up to ten reward icons that come in one after another after
// the window's own opening animation. While the icons come in the header's back and sub-menu
// buttons are off and its currency buttons greyed, and the window cannot be closed; afterwards
// the header is put back as it was and the close button comes up.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Scenes::Gacha {

class GachaPlayDialogItem final : public Fenlow::FenlowBehaviour {
 public:
  // Loads the reward with its body and amount; onComplete once it has loaded.
  void Init(const Tarsk::RewardData& reward, System::Action<> onComplete);
  // The hidden pose.
  void PlayPrepare();
  // The appearance, then the idle loop.
  void PlayAnimation();
  void PlayIdle();
  Tarsk::AnimatorPlayer* Animator() const { return m_animatorPlayer.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_rewardIcon;
  Engine::Ref<Tarsk::AnimatorPlayer> m_animatorPlayer;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaPlayDialogItem);
};

class GachaPlayDialog final : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplatePath = "UI/Dialogs/GachaPlayDialog";
  static constexpr int MAX_LENGTH = 10;

  // Fills `dialog` (a new one from the template when none is given or it is gone), then opens
  // it on the dialog stack once every icon has loaded. onOpened once it has opened, onClose once
  // it has closed. Returns the dialog to hand to the next draw.
  static GachaPlayDialog* Open(std::vector<Tarsk::RewardData> rewardDatas, GachaPlayDialog* dialog, System::Action<> onOpened,
                               System::Action<> onClose);
  void Init(const std::vector<Tarsk::RewardData>& rewardDatas, System::Action<> onOpened, System::Action<> onClose,
            System::Action<> onComplete);
  // Turns the header's back and sub-menu buttons on or off and greys each currency button whose
  // flag is off.
  static void SetHeaderEnable(bool canBack, bool canMenu, bool canLp, bool canGem, bool canPaidGem);
  void SetBackButton();

  bool IsFinishAnimation() const { return m_isFinishAnimation; }
  int DataLength() const { return m_dataLength; }
  const std::vector<Engine::Ref<GachaPlayDialogItem>>& Items() const { return m_items; }
  Engine::Transform* Root() const { return m_root.Get(); }
  Engine::Transform* CloseButton() const { return m_button.Get(); }

  System::Action<> OnOpened, OnCloseAction;
  bool BackButton = false, MenuButton = false, StaminaButton = false, GemButton = false, PaidGemButton = false;

 protected:
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClosed() override;
  void DoOnClickEscapeButton() override;

 private:
  void PrepareItems();

  Engine::Ref<Tarsk::AnimatorPlayer> m_animatorPlayer;
  std::vector<Engine::Ref<GachaPlayDialogItem>> m_items;
  float m_delay = 0.2f;
  Engine::Ref<Engine::Transform> m_root;
  Engine::Ref<Engine::Transform> m_button;
  std::int32_t m_dataLength = 0;
  bool m_isFinishAnimation = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaPlayDialog);
};

}  // namespace Lumeva::Scenes::Gacha
