#pragma once
// The widgets of the gacha top and result screens: the run button of one price (BuyButton)
// and the row of them (GachaPriceUI), the held-currency panel (HasItemStatusUI), the title
// and step-up images (InfoUI, StepupInfoUI), the remaining-time label with its ticket mark
// (GachaInfoUI), and the offer's background that changes by itself or by its arrows
// (GachaBgUI). Every setup call rewrites the whole state, so pooled widgets can show any offer.
// Left out: a limit label of its own beside the run button and a header of held gems and
// single-draw tickets that follows the gem updates. No screen places either (the limit shows on
// the button's cover and in its balloon, the held gems in the shell's header), so no player
// would see them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/ConsumeIcon.h"
#include "lumeva/gacha/GachaController.h"

namespace Lumeva::Scenes::Gacha {

using PricePtr = std::shared_ptr<Tarsk::IGachaPriceData>;

// The hint balloon above a run button: the hints of the price (its limit, its ensured rarity,
// its bonus). A single hint plays the animator's state 2 and stays; several cycle without end,
// each shown for one play of state 0, the next one at its end. State 1 is the balloon's entry.
class PopupIcon final : public Fenlow::RectTransformBehaviour {
 public:
  void SetUI(const Tarsk::IGachaPriceData& priceData, const Tarsk::IGachaSetData& setData);
  void PlayAnimation(int nextIndex);
  const std::vector<std::string>& Texts() const { return m_texts; }
  Tarsk::TextMeshUI* Label() const { return m_Label.Get(); }
  Tarsk::AnimatorPlayer* Animator() const { return m_animatorPlayer.Get(); }
  // 0 while cycling, 2 for a single hint, -1 before the first.
  int AnimIndex() const { return m_animIndex; }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_Label;
  Engine::Ref<Tarsk::AnimatorPlayer> m_animatorPlayer;
  std::vector<std::string> m_texts;
  int m_animIndex = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(PopupIcon);
};

class RunButtonBase : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr float RemaingSpriteWidth = 134.0f;
  static constexpr float RemaingDailySpriteWidth = 178.0f;

  virtual void SetUI(const Tarsk::IGachaSetData& setData, const PricePtr& priceData) = 0;
  // Binds the click to the action with the held ticket's unique id (0 without one); null
  // leaves a click that does nothing.
  void SetOnReleased(System::Action<std::uint64_t> action);
  void SetButtonMode(bool isFreeOnly, bool isZeroPrice);
  void SetPrice(const Tarsk::IGachaPriceData& priceData);
  void SetOptionUI(const Tarsk::IGachaSetData& setData, const Tarsk::IGachaPriceData& priceData);
  void SetPopup(const Tarsk::IGachaPriceData& priceData, const Tarsk::IGachaSetData& setData);
  void SetLimit(const Tarsk::IGachaPriceData& priceData, const Tarsk::IGachaSetData& setData);
  void SetRemainingUI(const Tarsk::IGachaPriceData& priceData);
  void SetGrayout(bool isGrayout, bool isEnable);

  PopupIcon* Popup() const { return m_popup.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_buttonUIEvent.Get(); }
  Tarsk::TextMeshUI* PriceText() const { return m_priceText.Get(); }
  Tarsk::TextMeshUI* LimitedText() const { return m_limitedText.Get(); }
  Engine::SceneObject* LimitedRoot() const { return m_LimitedRoot.Get(); }
  Engine::RectTransform* RemainingUI() const { return m_RemainingUI.Get(); }
  Tarsk::TextMeshUI* RemainingText() const { return m_RemainingText.Get(); }
  Tarsk::TextMeshUI* RemainingCount() const { return m_RemainingCount.Get(); }
  Tarsk::ConsumeIcon* Icon() const { return m_icon.Get(); }
  bool IsGrayout() const { return m_IsGrayout; }
  int CurrentTextIdx = 0;

 protected:
  void Awake() override;
  virtual void DoSetButtonMode(bool) {}

  Engine::Ref<Tarsk::ConsumeIcon> m_icon;
  Engine::Ref<Tarsk::TextMeshUI> m_priceText;
  Engine::Ref<Tarsk::TextMeshUI> m_freeText;
  Engine::Ref<PopupIcon> m_popup;
  // The bonus label, hidden when the button is made; nothing fills it: a price's bonus items
  // show as a hint of the balloon instead.
  Engine::Ref<Engine::SceneObject> m_BonusUI;
  Engine::Ref<Tarsk::ButtonEvent> m_buttonUIEvent;
  Engine::Ref<Engine::SceneObject> m_LimitedRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_limitedText;
  Engine::Ref<Tarsk::GrayoutUI> m_grayout;
  Engine::Ref<Engine::RectTransform> m_RemainingUI;
  Engine::Ref<Tarsk::TextMeshUI> m_RemainingCount;
  Engine::Ref<Tarsk::TextMeshUI> m_RemainingText;
  std::shared_ptr<Tarsk::ItemData> m_itemData;
  bool m_IsGrayout = false;

 public:
  LUMEVA_COMPONENT_DECLARE(RunButtonBase);
};

class BuyButton final : public RunButtonBase {
 public:
  void SetUI(const Tarsk::IGachaSetData& setData, const PricePtr& priceData) override;
  void SetTextMode(bool isFreeOnly, const Tarsk::IGachaPriceData& priceData);
  void SetStepup(const Tarsk::IGachaSetData& setData, const Tarsk::IGachaPriceData& priceData);
  Tarsk::TextMeshUI* Label() const;
  Engine::SceneObject* StepPlate() const { return m_StepupObjRoot.Get(); }
  Tarsk::TextMeshUI* StepText() const { return m_StepText.Get(); }

 protected:
  void DoSetButtonMode(bool isFreeOnly) override;

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> m_ButtonRoot;
  std::vector<Engine::Ref<Tarsk::TextMeshUI>> m_NumInvitationArray;
  Engine::Ref<Engine::SceneObject> m_StepupObjRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_StepText;

 public:
  LUMEVA_COMPONENT_DECLARE(BuyButton);
};

// The page's run buttons: price numbers 1 to 4, highest first, from a pool of copies of the
// first button.
class GachaPriceUI final : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr std::uint32_t kMaxPageNumber = 4;
  void SetUI(const Tarsk::IGachaSetData& setData, const Tarsk::GachaPriceList& priceList);
  Engine::RectTransform* GetTutorialBuyButton() const;
  const std::vector<Engine::Ref<BuyButton>>& Buttons() const { return m_buyButtonList; }
  System::Action<PricePtr, std::uint64_t> OnReleased;

 protected:
  void OnDestroy() override;

 private:
  void CreatePool(std::size_t count);
  Engine::Ref<Engine::Transform> m_parent;
  std::vector<Engine::Ref<BuyButton>> m_buyButtonList;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaPriceUI);
};

// Held gems (free and paid) or held tickets.
class HasItemStatusUI final : public Fenlow::RectTransformBehaviour {
 public:
  void ToggleActive(USE_CATEGORY_TYPE type);
  void SetMedalUI(std::int64_t freeAmount, std::int64_t chargeAmount);
  void SetTicket(std::uint32_t itemId, const std::string& name, std::int64_t amount);
  void SetEnableButton(USE_CATEGORY_TYPE type, bool isActive);
  void SetOnReleaseMedalButton(System::Action<> a);
  void SetOnReleaseTicketButton(System::Action<> a);

 private:
  Engine::Ref<Engine::SceneObject> m_medalUIRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_chargeMedalText;
  Engine::Ref<Tarsk::TextMeshUI> m_freeMedalText;
  Engine::Ref<Tarsk::GrayoutUI> m_medalGrayoutUI;
  Engine::Ref<Tarsk::ButtonEvent> m_medalButton;
  Engine::Ref<Tarsk::ConsumeIcon> m_medalIcon;
  Engine::Ref<Engine::SceneObject> m_ticketUIRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_ticketNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_ticketAmountText;
  Engine::Ref<Tarsk::GrayoutUI> m_ticketGrayoutUI;
  Engine::Ref<Tarsk::ButtonEvent> m_ticketButton;
  Engine::Ref<Tarsk::ConsumeIcon> m_ticketIcon;

 public:
  LUMEVA_COMPONENT_DECLARE(HasItemStatusUI);
};

// The offer's title image ("BundleObjects/Gacha/GachaTitle/{0}"); "0" or empty hides it.
class InfoUI final : public Fenlow::RectTransformBehaviour {
 public:
  void SetUI(const Tarsk::GachaInfoData& infoData) { SetInfoImage(infoData.InfoName()); }
  void SetInfoImage(const std::string& fileName);

 private:
  Engine::Ref<Engine::Image> m_InfoImage;

 public:
  LUMEVA_COMPONENT_DECLARE(InfoUI);
};

// The step-up image of the offer's first step picture.
class StepupInfoUI final : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(const Tarsk::GachaInfoData& infoData);

 private:
  Engine::Ref<Engine::Image> m_StepupInfoImage;

 public:
  LUMEVA_COMPONENT_DECLARE(StepupInfoUI);
};

// The remaining time of a limited offer and the ticket mark of a ticket gacha.
class GachaInfoUI final : public Fenlow::RectTransformBehaviour {
 public:
  void SetUI(const Tarsk::GachaInfoData& infoData, bool isTicketGacha);
  void SetPeriod(const Tarsk::GachaInfoData& infoData);

 private:
  Engine::Ref<Engine::SceneObject> m_RemainTimeTextRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_RemainTimeText;
  Engine::Ref<Engine::SceneObject> m_TicketIcon;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaInfoUI);
};

// The offer's backgrounds, each a template loaded by file name ("BundleObjects/Gacha/Prefab/Bg/
// {0}"); several change by themselves every m_AutoChangeBgTime seconds and by the arrows. A
// manual step skips the next automatic one.
class GachaBgUI final : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* CharaInfoGroupPath = "Image/CharaInfoGroup";
  static constexpr const char* PhotoPath = "Image/Photo/Picture";
  enum class AnimationIndex { ArrowIn = 0, ArrowOut = 1 };

  void Setup(const std::vector<std::string>& bgFileNameList);
  void AddIndex(int step);
  void Exit();
  int CurrentIndex() const { return m_CurrentIndex; }
  Engine::SceneObject* BgObject() const { return m_BgObject.Get(); }
  Engine::SceneObject* ArrowRoot() const { return m_ArrowRoot.Get(); }
  bool IsTimerRunning() const { return m_Timer.IsAlive(); }
  void ManualStep(int step);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartTimer();
  // Frees the input lock of a running change animation.
  void EndChange();
  // Loads and shows the background of that index. Input is locked from the load until one
  // frame after the new background stands (old and new overlap for that frame); the lock lives
  // with this component, so the input manager drops it if the background goes first.
  void ShowBackground(int index);
  // The background's card information group at CharaInfoGroupPath: kept only with its group
  // and animator player, then set up with the file name as card id and its state 0 played.
  static void ShowCardInfo(Engine::SceneObject& background, const std::string& fileName);
  // The background's photograph at PhotoPath: the picture of the card its file name names,
  // loaded into the photo's clipped frame; a name that is no card leaves the mount as it is.
  static void ShowCardPhoto(Engine::SceneObject& background, const std::string& fileName);

  Engine::Ref<Engine::SceneObject> m_ArrowRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_LeftArrowButton;
  Engine::Ref<Tarsk::ButtonEvent> m_RightArrowButton;
  float m_AutoChangeBgTime = 5.0f;
  // The change: state ArrowOut for a step forward, ArrowIn for one back; its plain notification
  // shows the new background, its end frees the input locked for the step. Without it (or its
  // state) the background changes at once.
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_Animation;
  Tarsk::InputManager::LockPtr m_ChangeLock;
  std::vector<std::string> m_BgFileNameList;
  int m_CurrentIndex = 0;
  // Rises with every background asked for: a load that ends after a newer one was asked is dropped.
  unsigned m_BgLoadGeneration = 0;
  Fenlow::CoroutineShell m_Timer;
  bool m_IsAuto = true;
  Engine::Ref<Engine::SceneObject> m_BgObject;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaBgUI);
};

}  // namespace Lumeva::Scenes::Gacha
