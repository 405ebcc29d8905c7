#pragma once
// The root of a login-bonus board template: its day cells, animator, period text, background,
// the speaking character and the event bonus. CreateBoard loads a board for a bonus row; Setup
// fills it from the server's record of the bonus and queues its production.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/loginbonus/LoginBonusItem.h"
#include "lumeva/loginbonus/SkipableTask.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

class LoginBonusController final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* BoardPathFormat = "BundleObjects/LoginBonus/prefabs/{0}.prefab";
  static constexpr const char* BirthdayBoardPathFormat = "BundleObjects/LoginBonus/prefabs/BirthdayLoginBonus/{0}.prefab";

  // The template path of a bonus's board; empty when its prefab name is not a plain name.
  static std::string BoardPath(const Tarsk::LoginBonusMst& row);
  // The board under `parent`, or null (no row, a template that does not load or has no
  // controller).
  static void CreateBoard(Engine::Transform* parent, const Tarsk::MstPtr<Tarsk::LoginBonusMst>& loginBonusMst,
                          System::Action<LoginBonusController*> onComplete);

  void Setup(const Tarsk::ProtocolData::LoginBonus& data, SkipableTask& skipableTask, Tarsk::ButtonEvent* tapWaitButton,
             System::Action<> onComplete);

  const std::vector<Engine::Ref<LoginBonusItemFrame>>& Items() const { return m_loginBonusItems; }
  Engine::Animator* BoardAnimator();
  Engine::SceneObject* DateGroup() const { return m_DateGroup.Get(); }
  Tarsk::TextMeshUI* DayNumberText() const { return m_dayNumberText.Get(); }
  Tarsk::TextMeshUI* CharaNameText() const { return m_charaNameText.Get(); }
  Tarsk::TextMeshUI* JaText() const { return m_jaText.Get(); }
  Engine::SceneObject* BonusObject() const { return m_BonusObject.Get(); }
  Tarsk::TextMeshUI* BonusAmountText() const { return m_BonusAmountText.Get(); }
  Engine::Image* BackgroundImage() const { return m_BackgroundImage.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void UpdateCharacterText(std::uint32_t voiceId);
  void UpdateLoginBonusIcon(std::int32_t dayCount, const Tarsk::LoginBonusMst& loginBonusMst, System::Action<> onComplete);
  void UpdateAdditionalBonusIcon(std::int32_t dayCount, const Tarsk::LoginBonusMst& loginBonusMst,
                                 const std::vector<Tarsk::ProtocolData::LoginBonusEventData>& eventBonusList,
                                 System::Action<> onComplete);
  void RegisterSkippableTask(std::int32_t dayCount, const Tarsk::LoginBonusMst& loginBonusMst, SkipableTask& skipableTask,
                             Tarsk::ButtonEvent* tapWaitButton);

  std::vector<Engine::Ref<LoginBonusItemFrame>> m_loginBonusItems;
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<Engine::SceneObject> m_DateGroup;
  Engine::Ref<Tarsk::TextMeshUI> m_dayNumberText;
  Engine::Ref<Engine::Image> m_BackgroundImage;
  Engine::Ref<Tarsk::TextMeshUI> m_charaNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_jaText;
  Engine::Ref<Engine::SceneObject> m_BonusObject;
  Engine::Ref<Tarsk::RewardIcon> m_BonusAdditionalIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_BonusAmountText;
  std::vector<std::shared_ptr<Tarsk::SpriteLoadHandle>> m_Loads;  // sprite loads, for the board's life

 public:
  LUMEVA_COMPONENT_DECLARE(LoginBonusController);
};

}  // namespace Lumeva
