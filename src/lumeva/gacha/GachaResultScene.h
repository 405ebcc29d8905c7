#pragma once
// The screen after a card draw's effects: every drawn card in a grid that shrinks to fit (new
// cards, SR and UR cards and duplicates turned into exchange items marked), the exchange points
// the draw earned with the road to this gacha's exchange, the held currency, and the draw-again
// button, which goes through a draw controller of this screen's own (check, confirmation, lack
// road to the shop). A card opens its detail; the member list and the header's way back to the
// gacha top stand beside. On entry the draw's bonus items show and the store review may be
// asked for; in the first-run tutorial the user is made on the server here.

#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/gacha/GachaController.h"
#include "lumeva/gacha/GachaDialogs.h"
#include "lumeva/gacha/GachaResultList.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/gacha/GachaWidgets.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Lumeva {

class GachaResultScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using ISceneData = GachaSceneData::ResultSceneData;
  using SceneInData = GachaSceneData::SceneInData;
  using SceneKeepData = GachaSceneData::SceneKeepData;
  using GachaPtr = Scenes::Gacha::GachaController::GachaPtr;
  using PricePtr = Scenes::Gacha::GachaController::PricePtr;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::GachaResultScene; }
  static GachaResultScene* Instance() { return ms_Instance.Get(); }

  void SetMainHeader() override;
  std::any CreateSceneSaveData() override;
  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;

  // Back to the last gacha top.
  void BackGachaTop();
  void GachaRun(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId);
  void OnClickCard(const Scenes::GachaResult::CardPtr& cardData);
  void OpenShortMessage(const std::string& text);
  // The price the draw-again button draws with: a step-up offer's next step at the drawn
  // price's number (its gem prices for a gem draw, its ticket prices otherwise); the drawn
  // price for any other offer, and when that step has no such price.
  static PricePtr PriceForDrawingAgain(const GachaPtr& gacha, const PricePtr& drawn);

  const ISceneData& Data() const { return m_sceneData; }
  const PricePtr& DrawAgainPrice() const { return m_againPrice; }
  Scenes::Gacha::GachaController* Controller() const { return m_controller.get(); }
  Scenes::Gacha::GachaConfirmDialog* ConfirmDialog() const { return m_GachaConfirmDialog.Get(); }
  Scenes::Gacha::BuyButton* DrawAgainButton() const { return m_buyButton.Get(); }
  Scenes::Gacha::HasItemStatusUI* HasItemUI() const { return m_hasItemUI.Get(); }
  Scenes::GachaResult::ResultCharaList* List() const { return m_listUI.Get(); }
  Tarsk::ButtonEvent* MemberListButton() const { return m_memberlistButton.Get(); }
  Tarsk::ButtonEvent* ExchangeButton() const { return m_ExchangeButton.Get(); }
  Engine::SceneObject* ExchangeRoot() const { return m_ExchangeRoot.Get(); }
  Engine::SceneObject* ExchangeResultRoot() const { return m_ExchangeResultRoot.Get(); }
  Tarsk::TextMeshUI* ExchangeGetText() const { return m_ExchangeGetText.Get(); }
  Tarsk::TextMeshUI* ExchangeBeforeText() const { return m_ExchangeResultBeforeText.Get(); }
  Tarsk::TextMeshUI* ExchangeAfterText() const { return m_ExchangeResultAfterText.Get(); }
  Engine::SceneObject* MessageRoot() const { return m_MessageObjRoot.Get(); }
  Tarsk::TextMeshUI* ExchangeItemText() const { return m_exchangeItemText.Get(); }
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }
  int ShownCardCount() const;

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  void ChooseData();
  void InitUI();
  void SetExchange(const Tarsk::IGachaPriceData* price, const Tarsk::LotteryMst* lotteryMst);
  void SetHasItemUI();
  void BindController(const Tarsk::LotteryMst* lotteryMst);
  void RequestStoreReview();
  void SetBackAction();

  static inline Engine::Ref<GachaResultScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_menuTween;
  Engine::Ref<Scenes::GachaResult::ResultCharaList> m_listUI;
  Engine::Ref<Engine::SceneObject> m_uiRoot;
  Engine::Ref<Engine::SceneObject> m_bgObj;
  Engine::Ref<Scenes::Gacha::BuyButton> m_buyButton;
  Engine::Ref<Tarsk::ButtonEvent> m_memberlistButton;
  Engine::Ref<Scenes::Gacha::HasItemStatusUI> m_hasItemUI;
  Engine::Ref<Scenes::Gacha::GachaConfirmDialog> m_GachaConfirmDialog;
  Engine::Ref<Engine::SceneObject> m_ExchangeRoot;
  Engine::Ref<Tarsk::ButtonEvent> m_ExchangeButton;
  Engine::Ref<Engine::SceneObject> m_ExchangeResultRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_ExchangeGetText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExchangeResultBeforeText;
  Engine::Ref<Tarsk::TextMeshUI> m_ExchangeResultAfterText;
  Engine::Ref<Engine::SceneObject> m_MessageObjRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_exchangeItemText;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;

  std::unique_ptr<Scenes::Gacha::GachaController> m_controller;
  ISceneData m_sceneData;
  // Whether the data came as the play scene's input (not kept over another screen).
  bool m_isInData = false;
  PricePtr m_againPrice;
  std::int32_t m_exchangePtAmount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(GachaResultScene);
};

}  // namespace Lumeva
