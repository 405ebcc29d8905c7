#pragma once
// MainHeaderUserStatus: the right-hand part of the header: name, rank, title emblem and
// experience, stamina, gems (total, free, paid), coins and a row of item counters. Follows the
// game-state update events and refreshes stamina once a second; its buttons only raise the
// requests the header installs. MainHeaderItemAmountObject is one item counter.
// The emblem is the title's image and the item counters show the items' mini icons (their
// ordinary icons where there is none), through the same loaders as every other screen.
// The shipped header writes the rank as text in the header's own font (m_RankText): its layout
// has no rank digit sprites, so m_RankUi (RankNumber) stays unbound there and serves layouts
// that carry them.

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/anim/ViewUtilities.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/Gauges.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Tarsk {

class MainHeaderItemAmountObject : public Engine::Behaviour {
 public:
  // Shows the counter of one item; an id without an item row hides it. `comp` owns the loads.
  void SetItem(Engine::Component* comp, std::uint32_t itemId);
  std::uint32_t LastUpdateItemId() const { return m_lastUpdateItemId; }

 protected:
  void OnDestroy() override;

 private:
  void SetIcon(Engine::Sprite* sprite, std::uint32_t itemId);

  Engine::Ref<Engine::SceneObject> m_Item;
  Engine::Ref<TextMeshUI> m_ItemAmount;
  Engine::Ref<Engine::Image> m_ItemIcon;
  std::uint32_t m_lastUpdateItemId = 0;
  SpriteLoadHandle m_MiniIconLoad, m_IconLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(MainHeaderItemAmountObject);
};

class MainHeaderUserStatus : public Fenlow::RectTransformBehaviour {
 public:
  using Action = System::Action<>;

  Engine::SceneObject* StoneFree() const { return m_StoneFree.Get(); }
  Engine::SceneObject* StonePaid() const { return m_StonePaid.Get(); }
  Engine::SceneObject* Coin() const { return m_Coin.Get(); }
  Engine::SceneObject* Stone() const { return m_Stone.Get(); }
  Engine::SceneObject* Lp() const { return m_Lp.Get(); }

  void UpdateUserStatus();
  void UpdateStamina();
  void UpdateGemAmount();
  void UpdateCoinAmount();
  void UpdateGem();

  // Repeated ids count once, in first-seen order; counters past the ids are hidden.
  void SetItemAmount(const std::vector<std::uint32_t>& itemIds);

  void SetGrayoutGemButton(bool isGrayout);
  void SetGrayoutPaidGemButton(bool isGrayout);
  void SetGrayoutStaminaButton(bool) {}
  void SetGrayoutUserStatusButton(bool isGrayoutStamina, bool isGrayoutGem, bool isGrayoutPaidGem);

  bool IsLpButtonActiveAndEnabled() const { return IsActiveAndEnabled(m_StaminaChargeButton.Get()); }
  bool IsGemButtonActiveAndEnabled() const { return IsActiveAndEnabled(m_GemShopButton.Get()); }
  bool IsPaidGemButtonActiveAndEnabled() const { return IsActiveAndEnabled(m_PaidGemShopButton.Get()); }

  // The shop balloon is not shown in this game.
  void UpdateShopBalloon() {}
  void SetShopBalloonEnable(bool) {}
  void ShowShopBalloon(const std::string&) {}
  bool IsShopBalloonEnable() const { return false; }

  Action RequestChargeStamina;
  Action RequestOpenGemShop;
  Action RequestOpenPlayerProfile;
  Action RequestOpenTitleSetting;

  const std::vector<Engine::Ref<MainHeaderItemAmountObject>>& Items() const { return m_Items; }
  std::uint32_t CurrentTitleId() const { return m_currentTitleId; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static bool IsActiveAndEnabled(const ButtonEvent* button);
  void Subscribe(bool on);

  Engine::Ref<Engine::SceneObject> m_StoneFree, m_StonePaid, m_Coin, m_Stone, m_Lp;
  std::vector<Engine::Ref<MainHeaderItemAmountObject>> m_Items;
  Engine::Ref<RankNumber> m_RankUi;
  // Rank as text, for layouts without rank digit sprites.
  Engine::Ref<TextMeshUI> m_RankText;
  Engine::Ref<Engine::Image> m_UserEmblemImage;
  Engine::Ref<ButtonEvent> m_UserEmblemButton;
  Engine::Ref<TweenGauge> m_ExpGauge;
  Engine::Ref<Engine::Image> m_StaminaGauge;
  Engine::Ref<TextMeshUI> m_StaminaText;
  Engine::Ref<ButtonEvent> m_StaminaChargeButton;
  Engine::Ref<TextMeshUI> m_GemText;
  Engine::Ref<ButtonEvent> m_GemShopButton, m_PaidGemShopButton;
  Engine::Ref<TextMeshUI> m_CoinText;
  Engine::Ref<TextMeshUI> m_FreeGemAmount, m_ChargeGemAmount;
  Engine::Ref<TextMeshUI> m_UserName;
  Engine::Ref<ButtonEvent> m_UserNameButton;
  Fenlow::CoroutineShell m_UpdateStaminaCoroutine;
  int m_StaminaBeforeUpdate = -1;
  float m_StaminaRateBeforeUpdate = -1.0f;
  std::uint32_t m_currentTitleId = 0;
  bool m_initializedTitleImage = false;
  SpriteLoadHandle m_TitleImageLoad;
  bool m_Subscribed = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MainHeaderUserStatus);
};

}  // namespace Tarsk
