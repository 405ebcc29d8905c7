#include "lumeva/gacha/GachaResultScene.h"

#include "lumeva/storereview/StoreReviewManager.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Scenes::Gacha::GachaController;
using Tarsk::TextMstTable;

void GachaResultScene::DoAwake() {
  ms_Instance = this;
  m_gachaCtrl = std::make_unique<GachaController>(this);
}

void GachaResultScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  m_gachaCtrl.reset();
}

std::any GachaResultScene::CreateSceneSaveData() {
  SceneKeepData keep;
  static_cast<GachaSceneData::ResultSceneData&>(keep) = m_Data;
  keep.ExchangePtAmount = m_exchangePtAmount;
  return keep;
}

void GachaResultScene::ReloadScene(bool isForward, Action onComplete) {
  if (const auto* in = std::any_cast<SceneInData>(&InputData()); isForward && in) m_Data = *in;
  else if (const auto* keep = std::any_cast<SceneKeepData>(&SaveData())) {
    m_Data = *keep;
    m_exchangePtAmount = keep->ExchangePtAmount;
  }
  if (const auto* gacha = dynamic_cast<const Tarsk::GachaData*>(m_Data.PlayGachaData.get()))
    m_exchangePtAmount = static_cast<std::int32_t>(
        Tarsk::ConsumeTypeExtensions::GetOwnAmount(Tarsk::CONSUME_TYPE::ITEM, gacha->ExchangeMasterItemId()));
  ShowCards();
  BindController();
  // The missions the draws cleared show as automatic notices, which start here.
  Tarsk::MngGachaData::RunGachaMissionNotice();
  Tarsk::NoticeManager::StartAutoNotice();
  RequestStoreReview();
  onComplete.Call();
}

void GachaResultScene::RequestStoreReview() {
  // On every load, coming back from another screen too; the check records that it asked.
  if (!m_Data.PlayGachaData) return;
  const auto mst = Tarsk::LotteryMstTable::Get(m_Data.PlayGachaData->MasterLotteryId());
  if (!mst) return;
  const std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> cards(m_Data.CardList.begin(), m_Data.CardList.end());
  if (StoreReviewManager::CheckGachaReview(*mst, *m_Data.PlayGachaData, cards)) StoreReviewManager::OpenReview();
}

int GachaResultScene::ShownCardCount() const {
  int n = 0;
  for (const auto& icon : m_CardIcons) n += icon && icon->sceneObject()->activeSelf() ? 1 : 0;
  return n;
}

void GachaResultScene::ShowCards() {
  for (std::size_t i = 0; i < m_CardIcons.size(); ++i) {
    const auto& icon = m_CardIcons[i];
    if (!icon) continue;
    const bool shown = i < m_Data.CardList.size() && m_Data.CardList[i] && m_Data.CardList[i]->CardData();
    icon->sceneObject()->SetActive(shown);
    if (shown) icon->Load(m_Data.CardList[i]->CardData(), Tarsk::CardIcon::Visibility::NoParam, nullptr);
    if (i < m_NewMarks.size() && m_NewMarks[i]) m_NewMarks[i]->SetActive(shown && m_Data.CardList[i]->IsNew());
  }
  if (m_ExchangePtText) m_ExchangePtText->SetText(TextMstTable::GetText("GachaResult_ResultPoint", m_exchangePtAmount));
  const bool again = m_Data.PlayGachaData && m_Data.PriceData && !m_Data.IsTutorialDoing;
  if (m_DrawAgainButton) m_DrawAgainButton->sceneObject()->SetActive(again);
  if (again && m_DrawAgainText)
    m_DrawAgainText->SetText(TextMstTable::GetText("GachaTop_RunButtonText", m_Data.PriceData->PlayCount()));
  Engine::Ref<GachaResultScene> self(this);
  if (m_BackButton)
    m_BackButton->SetOnClick([self] {
      if (self) self->OnClickBack();
    });
  if (m_DrawAgainButton)
    m_DrawAgainButton->SetOnClick([self] {
      if (self) self->OnClickDrawAgain();
    });
}

void GachaResultScene::BindController() {
  Engine::Ref<GachaResultScene> self(this);
  GachaController& c = *m_gachaCtrl;
  if (m_ConfirmDialog)
    m_ConfirmDialog->OnGachaRun = [self](GachaController::GachaPtr gacha, GachaController::PricePtr price, std::uint64_t itemId) {
      if (!self) return;
      // The notices wait while the next draw plays.
      Tarsk::NoticeManager::StopAutoNotice();
      Tarsk::NoticeManager::Clear();
      self->m_gachaCtrl->PlayCheck(gacha, price, itemId);
    };
  c.OnPlayCheckd = [self](GachaController::GachaPtr gacha, GachaController::PricePtr price, std::uint64_t itemId) {
    if (!self) return;
    // A free price, or a paid one already confirmed, draws; a paid one is confirmed first.
    if (price->IsFree() || !self->m_ConfirmDialog || self->m_ConfirmDialog->IsOpened())
      return self->m_gachaCtrl->Run(gacha, price, price->IsFree() ? 0 : itemId);
    self->m_ConfirmDialog->Open(gacha, price, itemId);
  };
  c.OnFailedLoss = [self](GachaController::GachaPtr gacha, GachaController::PricePtr price) {
    if (self) Scenes::Gacha::GachaUtils::LeadToShop(self->m_ConfirmDialog.Get(), self->m_ShortMessageDialog, gacha, price);
  };
  c.OnFailedExpired = [] { Tarsk::TextDialog::Open(nullptr, "GachaTicketExpired", {}); };
  c.OnRunSuccessed = [self](GachaController::GachaPtr gacha, GachaController::PricePtr price,
                            std::shared_ptr<const Tarsk::GachaBonusItemData> bonus, bool tutorial) {
    if (self) self->m_gachaCtrl->ExecuteEffect(gacha, price, std::move(bonus), tutorial);
  };
}

void GachaResultScene::OnClickDrawAgain() {
  if (!m_Data.PlayGachaData || !m_Data.PriceData) return;
  // The same price again; a ticket price takes the usable stack of its ticket.
  std::uint64_t itemId = 0;
  if (m_Data.PriceData->ConsumeType() == Tarsk::CONSUME_TYPE::ITEM) {
    Tarsk::MngItemData::ItemDataPtr stack;
    if (Tarsk::MngItemData::TryGetEnableItemData(m_Data.PriceData->DetailId(), stack) && stack) itemId = stack->UniqueId();
  }
  m_gachaCtrl->PlayCheck(m_Data.PlayGachaData, m_Data.PriceData, itemId);
}

void GachaResultScene::OnClickBack() {
  const Tarsk::SceneType back = m_Data.BackSceneType;
  const Action leave([back] {
    auto lock = Tarsk::InputManager::Lock();
    Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, Action([lock, back] {
                           Tarsk::InputManager::Unlock(lock);
                           Tarsk::SceneController::PopToLastSceneSingle(back);
                         }));
  });
  if (!Tarsk::TutorialScreenSteps::GachaResultBack(leave)) leave.Call();
}

void GachaResultScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(false, "GachaTop", true, false, false, false, Tarsk::SceneType::GachaResultScene, {});
}

void GachaResultScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  Tarsk::MainHeader::PlayEnter(isForward, nullptr);
  Engine::Ref<GachaResultScene> self(this);
  Tarsk::Fade::FadeIn(Action([self, onComplete] {
    onComplete.Call();
    if (self) Tarsk::TutorialScreenSteps::GachaResult(self.Get(), self->m_BackButton ? self->m_BackButton->rectTransform() : nullptr);
  }));
}

void GachaResultScene::PreExitScene(bool isForward, Action onComplete) { Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete)); }

LUMEVA_COMPONENT_DEFINE(GachaResultScene, "Lumeva.GachaResultScene", m_CardIcons, m_NewMarks, m_ExchangePtText, m_DrawAgainText,
                        m_BackButton, m_DrawAgainButton, m_ConfirmDialog);

}  // namespace Lumeva
