#pragma once
// The gacha top screen: a banner strip of the offers the player can draw from, and for the
// selected offer its background, title and step-up images, end time, step count, bonus count,
// the run buttons of prices 1 to 4, a button for the longer price list and the header with the
// currencies the offer is paid with. Every draw starts here: a pressed price goes through the
// draw controller's client check, the confirmation (for paid prices) and the draw request; a
// card draw ends in the play scene, an item draw in the result window over this screen. A lack
// of gems leads to the shop.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/gacha/GachaBonusDialog.h"
#include "lumeva/gacha/GachaController.h"
#include "lumeva/gacha/GachaDetailDialog.h"
#include "lumeva/gacha/PickupMemberDialog.h"
#include "lumeva/gacha/GachaDialogs.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/gacha/GachaTopBannerScroll.h"
#include "lumeva/gacha/GachaWidgets.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Lumeva {

class GachaScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = GachaSceneData::MyInput;
  using MySave = GachaSceneData::MySave;
  using GachaPtr = std::shared_ptr<Tarsk::IGachaData>;
  using PricePtr = std::shared_ptr<Tarsk::IGachaPriceData>;
  static constexpr std::uint32_t MIN_IN_DIALOG_BUY_BUTTON_NUMBER = 5;
  static MyInput CreateMyInput(std::uint32_t gachaId) { return GachaSceneData::CreateMyInput(gachaId); }
  // Lottery ids from this one up are tutorial offers.
  static std::uint32_t TutorialGachaId();
  // The offers shown, in order, from the manager's available list.
  static std::vector<GachaPtr> ShownOffers(bool isTutorialDoing);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GachaScene; }
  static GachaScene* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  // The shown offers from the gacha manager, as the list request's answer fills them.
  void FillOffers();
  // Binds the page and fills the banner strip for the shown offers (no request).
  void InitUI(bool isForward, Action onComplete);
  // Fits the page to the offer at `index` of the shown list.
  void OnFit(int index);
  void SelectBanner(int index);

  const std::vector<GachaPtr>& GachaDataList() const { return m_gachaDataList; }
  const GachaPtr& SelectedGacha() const { return m_gachaData; }
  std::uint32_t SelectGachaId() const { return m_SelectGachaId; }
  int TabIndex() const { return m_tabIndex; }
  Scenes::Gacha::GachaController* Controller() const { return m_gachaCtrl.get(); }
  Scenes::Gacha::GachaPriceUI* PriceUI() const { return m_priceUI.Get(); }
  Scenes::Gacha::GachaConfirmDialog* ConfirmDialog() const { return m_GachaConfirmDialog.Get(); }
  Scenes::Gacha::GachaBuyButtonListDialog* PriceListDialog() const { return m_buyBottonDialog.Get(); }
  Scenes::Gacha::LotteryExchangeItemConfirmDialog* LotteryExchangeItemDialog() const { return m_LotteryExchangeItemConfirmDialog.Get(); }
  Scenes::Gacha::GachaDetailDialog* DetailDialog() const { return Scenes::Gacha::GachaDetailDialog::Instance(); }
  Scenes::Gacha::PickupMemberDialog* PickupDialog() const { return m_PickupMemberDialog.Get(); }
  Tarsk::ButtonEvent* PickupButton() const { return m_PickupInfoButton.Get(); }
  Tarsk::ButtonEvent* GachaInfoButton() const { return m_GachaInfoButton.Get(); }
  Tarsk::ButtonEvent* BonusInfoButton() const { return m_BonusInfoButton.Get(); }
  Scenes::Gacha::GachaBonusDialog* BonusDialog() const { return m_bonusDialog.Get(); }
  // Fetches the exchange items, then opens the bonus dialog (`isClick`) or refreshes it.
  void OpenGachaBonusDialog(bool isClick);
  Tarsk::ButtonEvent* PriceListButton() const { return m_priceListDialogButton.Get(); }
  GachaTopBannerScroll* BannerScroll() const { return m_gachaTopBannerScroll.Get(); }
  Scenes::Gacha::GachaBgUI* BgUI() const { return m_BgUI.Get(); }
  Engine::SceneObject* TermRoot() const { return m_TermObjRoot.Get(); }
  Tarsk::TextMeshUI* TermText() const { return m_TermText.Get(); }
  Engine::SceneObject* StepupRoot() const { return m_StepupObjRoot.Get(); }
  Tarsk::TextMeshUI* StepupText() const { return m_StepupNumText.Get(); }
  Engine::SceneObject* BonusRoot() const { return m_LotteryBonusRoot.Get(); }
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  Tarsk::AnimatorPlayerLite* DetailsAnimator() const { return m_gachaDetailsAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* PageAnimator() const { return m_animator.Get(); }
  Tarsk::AnimatorPlayerLite* ButtonAnimator() const { return m_BtnAnimator.Get(); }
  Tarsk::AnimatorPlayerLite* ArrowAnimator() const { return m_ArrowAnimator.Get(); }
  // Bound to the price buttons and the price-list rows.
  void PressPrice(const PricePtr& price, std::uint64_t itemId);

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  void RunReloadSteps(bool isForward, Action onComplete);
  void FetchList(Action onComplete);
  void OnTabSelected(int index);
  void UpdateSelectedPage();
  void OnGachaSelected(const GachaPtr& gacha);
  void UpdateUI();
  void RebuildShowDetailList();
  void SetHeader(const Tarsk::IGachaSetData* set);
  void SetPriceListButton(const Tarsk::IGachaSetData* set);
  void SetBackAction();
  void OpenLotteryExchangeItemDialog(Action onComplete);
  void OnPlayChecked(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId);
  bool GachaRun(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId);
  void OnFailedLoss(const GachaPtr& gacha, const PricePtr& price);
  void OnFailedExpired();
  static std::uint32_t CommonLotteryExchangeItemId();
  static std::int32_t HeldItemAmount(std::uint32_t itemId);

  static inline Engine::Ref<GachaScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_menuTween;
  Engine::Ref<GachaTopBannerScroll> m_gachaTopBannerScroll;
  Engine::Ref<Engine::SceneObject> m_TermObjRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_TermText;
  Engine::Ref<Engine::SceneObject> m_LotteryBonusRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_LotteryBonusText;
  Engine::Ref<Engine::SceneObject> m_StepupObjRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_StepupNumText;
  Engine::Ref<Tarsk::ButtonEvent> m_PickupInfoButton;
  Engine::Ref<Scenes::Gacha::PickupMemberDialog> m_PickupMemberDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_GachaInfoButton;
  Engine::Ref<Tarsk::ButtonEvent> m_BonusInfoButton;
  Engine::Ref<Scenes::Gacha::GachaConfirmDialog> m_GachaConfirmDialog;
  Engine::Ref<Scenes::Gacha::LotteryExchangeItemConfirmDialog> m_LotteryExchangeItemConfirmDialog;
  Engine::Ref<Scenes::Gacha::InfoUI> m_InfoUI;
  Engine::Ref<Scenes::Gacha::StepupInfoUI> m_StepupInfo;
  Engine::Ref<Scenes::Gacha::GachaBgUI> m_BgUI;
  Engine::Ref<Scenes::Gacha::GachaPriceUI> m_priceUI;
  Engine::Ref<Tarsk::ButtonEvent> m_priceListDialogButton;
  Engine::Ref<Scenes::Gacha::GachaBuyButtonListDialog> m_buyBottonDialog;
  Engine::Ref<Scenes::Gacha::GachaBonusDialog> m_bonusDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_gachaDetailsAnimator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_animator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_BtnAnimator;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ArrowAnimator;

  MySave m_MySave;
  std::uint32_t m_SelectGachaId = 0;
  Tarsk::GachaPhotoList m_ShowDetailList;
  GachaPtr m_gachaData;
  PricePtr m_priceData;
  std::vector<GachaPtr> m_gachaDataList;
  std::unique_ptr<Scenes::Gacha::GachaController> m_gachaCtrl;
  int m_tabIndex = 0;
  int m_scrollCenterIndex = 0;
  std::int32_t m_BeforeLotteryExchangeItemAmount = 0;
  std::int32_t m_AfterLotteryExchangeItemAmount = 0;
  std::int32_t m_lotteryExchangeItemAmount = 0;
  bool m_initIsForward = true;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaScene);
};

}  // namespace Lumeva
