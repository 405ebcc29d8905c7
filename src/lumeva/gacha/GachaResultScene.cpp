/*
 * Runs the screen that follows a gacha draw: it shows the cards, the exchange points gained and
 * the buttons for drawing again. ReloadScene chooses the scene data first, since InitUI and the
 * store review both read it, and then builds the UI beside the notices. A further draw goes
 * through the GachaController, whose callbacks BindController sets, and ends in GachaRun.
 * PostEnterScene installs the header and uncovers the screen. Asynchronous steps hold a reference
 * to the scene, test it before use, and report completion even when the scene is gone, so that the
 * task chains go on.
 */
#include "lumeva/gacha/GachaResultScene.h"

#include <random>

#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/cards/carddetail/CardDetailScene.h"
#include "lumeva/cards/memberlist/MemberListScene.h"
#include "lumeva/gacha/ExchangeSceneData.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "lumeva/storereview/StoreReviewManager.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

using Scenes::Gacha::GachaController;
using Tarsk::CONSUME_TYPE;
using Tarsk::TextMstTable;

namespace {
std::int32_t HeldItem(std::uint32_t itemId) {
  return static_cast<std::int32_t>(Tarsk::ConsumeTypeExtensions::GetOwnAmount(CONSUME_TYPE::ITEM, itemId));
}

// No data: a random offer with one to nine random cards at the first price of its set.
GachaResultScene::ISceneData SampleData() {
  std::mt19937 random(std::random_device{}());
  GachaResultScene::ISceneData data;
  data.PlayGachaData = std::shared_ptr<Tarsk::IGachaData>(Tarsk::GachaData::Random(random));
  const auto rows = Tarsk::CardMstTable::Items();
  if (rows.Count() > 0) {
    const int count = std::uniform_int_distribution<int>(1, 9)(random);
    // Both bounds are inclusive, hence Count() - 1. The check above keeps an empty card table from
    // giving the invalid range 0 to -1.
    std::uniform_int_distribution<int> pick(0, rows.Count() - 1);
    for (int i = 0; i < count; ++i) data.CardList.push_back(Tarsk::GachaResultData::CreateCardData(rows[pick(random)]->Id()));
  }
  if (const Tarsk::IGachaSetData* set = data.PlayGachaData ? data.PlayGachaData->CurrentSet() : nullptr) {
    const auto prices = set->PriceList();
    if (!prices.empty()) data.PriceData = prices.front();
    // The bonus gets an object of its own, shared through the scene data, instead of a pointer
    // into the set.
    data.BonusItemData = std::make_shared<const Tarsk::GachaBonusItemData>(set->BonusItem());
  }
  data.BackSceneType = Tarsk::SceneType::GachaScene;
  return data;
}
}  // namespace

void GachaResultScene::DoAwake() {
  ms_Instance = this;
  // The controller has to exist before InitUI runs, because BindController dereferences it without
  // a check.
  m_controller = std::make_unique<GachaController>(this);
}

void GachaResultScene::DoOnDestroy() {
  // Another result scene may have registered itself before this one is destroyed, so the instance
  // is cleared only while it still points here.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  if (m_controller) m_controller->Dispose();
  m_controller.reset();
}

// The ISceneData part is assigned as a whole and the point amount is added to it. ChooseData asks
// the std::any for exactly SceneKeepData, so the type returned here has to stay the same as the
// one read there.
std::any GachaResultScene::CreateSceneSaveData() {
  SceneKeepData keep;
  static_cast<ISceneData&>(keep) = m_sceneData;
  keep.ExchangePtAmount = m_exchangePtAmount;
  return keep;
}

int GachaResultScene::ShownCardCount() const {
  int n = 0;
  // The list keeps spare cells hidden, so the active ones are counted rather than the size of the
  // list.
  if (m_listUI)
    for (const auto& cell : m_listUI->Cells()) n += cell && cell->sceneObject()->activeSelf() ? 1 : 0;
  return n;
}

// ---- loading ----

void GachaResultScene::ChooseData() {
  // Saved data wins over input data, and the flag stays false for it, which keeps PostEnterScene
  // from presenting the bonus item again on a return. Only the saved branch sets the point amount;
  // otherwise SetExchange reads it while it is 0.
  m_isInData = false;
  if (const auto* keep = std::any_cast<SceneKeepData>(&SaveData())) {
    m_sceneData = *keep;
    m_exchangePtAmount = keep->ExchangePtAmount;
  } else if (const auto* in = std::any_cast<SceneInData>(&InputData())) {
    m_sceneData = *in;
    m_isInData = true;
  } else {
    m_sceneData = SampleData();
  }
}

void GachaResultScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_menuTween) m_menuTween->PrepareEnter(isForward);
  ChooseData();
  Engine::Ref<GachaResultScene> self(this);
  Fenlow::StepTask ui;
  // On a return without a running wipe, the screen's objects are hidden, the fade goes to black,
  // and the objects are switched on again behind it. InitUI comes as the next step, so the rebuild
  // happens under cover until PostEnterScene fades in.
  if (!isForward && !WipeSystem::IsActive())
    ui.Push(Fenlow::TaskSequence::Task([self](Action done) {
      // Each step must call done on every path, or the steps after it and the completion of the
      // load would never come.
      if (!self) return done.Call();
      for (auto* object : {self->m_uiRoot.Get(), self->m_bgObj.Get(), self->m_listUI ? self->m_listUI->sceneObject() : nullptr})
        if (object) object->SetActive(false);
      Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([self, done] {
                             if (self)
                               for (auto* object :
                                    {self->m_uiRoot.Get(), self->m_bgObj.Get(), self->m_listUI ? self->m_listUI->sceneObject() : nullptr})
                                 if (object) object->SetActive(true);
                             done.Call();
                           }));
    }));
  ui.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (self) self->InitUI();
    done.Call();
  }));
  // The screen completes its load however the user data's request ends; a failure has shown
  // the transport's message.
  ui.Push(Fenlow::TaskSequence::Task([](Action done) {
    Tarsk::MngLoginData::SendGetUserData(done, System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
  }));
  // The UI steps keep their order inside a single task, while the notices and the store review run
  // beside them. onComplete is handed to the whole group.
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([ui](Action done) mutable { ui.Process(done); }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) {
    Tarsk::MngGachaData::RunGachaMissionNotice();
    done.Call();
  }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) {
    Tarsk::NoticeManager::StartAutoNotice();
    done.Call();
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (self) self->RequestStoreReview();
    done.Call();
  }));
  tasks.Process(std::move(onComplete));
}

void GachaResultScene::RequestStoreReview() {
  if (!m_sceneData.PlayGachaData) return;
  const auto mst = Tarsk::LotteryMstTable::Get(m_sceneData.PlayGachaData->MasterLotteryId());
  if (!mst) return;
  // A vector of pointers to mutable results doesn't convert to a vector of pointers to const ones,
  // so the list is rebuilt element by element.
  const std::vector<std::shared_ptr<const Tarsk::IPhotoResultData>> cards(m_sceneData.CardList.begin(), m_sceneData.CardList.end());
  if (StoreReviewManager::CheckGachaReview(*mst, *m_sceneData.PlayGachaData, cards)) StoreReviewManager::OpenReview();
}

// In a step-up gacha the current set can differ from the one just drawn, so the price is looked up
// there by the same Number. After a draw with Number 10 paid in gems, the gem price with Number 10
// of the current step is returned. Other gacha types, a missing set and a failed match all give
// back the drawn price.
GachaResultScene::PricePtr GachaResultScene::PriceForDrawingAgain(const GachaPtr& gacha, const PricePtr& drawn) {
  if (!gacha || !drawn || gacha->Type() != Tarsk::LOTTERY_TYPE::STEP_UP || !gacha->CurrentSet()) return drawn;
  // Both gem kinds search the gem prices; every other way of paying searches the ticket prices.
  const bool gem = drawn->ConsumeType() == CONSUME_TYPE::GEM || drawn->ConsumeType() == CONSUME_TYPE::CHARGE_GEM;
  const Tarsk::IGachaSetData& step = *gacha->CurrentSet();
  for (const auto& price : gem ? step.GetGemUseOnly() : step.GetTicketUseOnly())
    if (price && price->Number() == drawn->Number()) return price;
  return drawn;
}

void GachaResultScene::InitUI() {
  const GachaPtr gacha = m_sceneData.PlayGachaData;
  const PricePtr price = m_sceneData.PriceData;
  const auto lottery = gacha ? Tarsk::LotteryMstTable::Get(gacha->MasterLotteryId()) : nullptr;
  // This has to come before the buy button and SetHasItemUI, as both show the price of the next
  // draw and not that of the last one.
  m_againPrice = PriceForDrawingAgain(gacha, price);
  Engine::Ref<GachaResultScene> self(this);
  if (m_buyButton) {
    // The gacha and the price are read from the scene when the button is released, so the handler
    // follows later changes to either.
    m_buyButton->SetOnReleased([self](std::uint64_t itemId) {
      if (self) self->m_controller->PlayCheck(self->m_sceneData.PlayGachaData, self->m_againPrice, itemId);
    });
    if (gacha && gacha->CurrentSet() && m_againPrice) m_buyButton->SetUI(*gacha->CurrentSet(), m_againPrice);
  }
  if (m_memberlistButton)
    m_memberlistButton->SetOnClick([] {
      // Input stays locked during the fade, so a second tap can't push the member list twice. The
      // lock is released just before the push.
      auto lock = Tarsk::InputManager::Lock();
      Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, Action([lock] {
                             Tarsk::InputManager::Unlock(lock);
                             Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::MemberListScene,
                                                                       MemberListScene::CreateMyInput(Tarsk::SceneType::CardDetailScene));
                           }));
    });
  SetHasItemUI();
  BindController(lottery.get());
  if (m_listUI) {
    m_listUI->OnclickCard = [self](Scenes::GachaResult::CardPtr card) {
      if (self) self->OnClickCard(card);
    };
    m_listUI->Setup(m_sceneData.CardList);
  }
  // The drawn price is passed here, not m_againPrice, because the points shown were earned by the
  // draw already made.
  SetExchange(price.get(), lottery.get());
  // The message appears when at least one card was already owned. Null entries don't count as old.
  bool anyOld = false;
  for (const auto& card : m_sceneData.CardList) anyOld = anyOld || (card && !card->IsNew());
  if (m_MessageObjRoot) m_MessageObjRoot->SetActive(anyOld);
  if (m_exchangeItemText) {
    const auto rarities = Tarsk::CardRarityMstTable::Items();
    // The first rarity row names the exchange item whose held amount is shown; an empty table
    // leads to a query for id 0.
    const std::uint32_t item = rarities.Count() == 0 ? 0 : rarities[0]->ExchangeMasterItemId();
    m_exchangeItemText->SetText(std::to_string(HeldItem(item)));
  }
}

// The balance shown matches what the next draw costs: the held count of the ticket for an item
// price, otherwise the free and charged gems. A missing price also falls to the gems.
void GachaResultScene::SetHasItemUI() {
  if (!m_hasItemUI) return;
  if (m_againPrice && m_againPrice->ConsumeType() == CONSUME_TYPE::ITEM) {
    const std::uint32_t id = m_againPrice->DetailId();
    const auto item = Tarsk::ItemMstTable::Get(id);
    m_hasItemUI->ToggleActive(Scenes::Gacha::USE_CATEGORY_TYPE::Ticket);
    m_hasItemUI->SetTicket(id, item ? item->Name() : std::string(), HeldItem(id));
    return;
  }
  m_hasItemUI->ToggleActive(Scenes::Gacha::USE_CATEGORY_TYPE::Medal);
  m_hasItemUI->SetMedalUI(Tarsk::MngCurrencyData::FreeGemAmount(), Tarsk::MngCurrencyData::ChargeGemAmount());
}

// Links the steps of a repeated draw. A checked request goes to the free confirmation, to the
// confirm dialog or straight to GachaRun; a successful run starts the effect, and the two failures
// lead to the shop or back to the gacha screen.
void GachaResultScene::BindController(const Tarsk::LotteryMst* lotteryMst) {
  Engine::Ref<GachaResultScene> self(this);
  GachaController& c = *m_controller;
  if (m_GachaConfirmDialog)
    m_GachaConfirmDialog->OnGachaRun = [self](GachaPtr gacha, PricePtr price, std::uint64_t itemId) {
      if (!self) return;
      // Automatic notices are stopped and their queue emptied before the new draw is checked, so
      // none is left waiting from this screen.
      Tarsk::NoticeManager::StopAutoNotice();
      Tarsk::NoticeManager::ClearAutoNoticeQueue();
      self->m_controller->PlayCheck(gacha, price, itemId);
    };
  // The name is copied because the callback outlives the lottery row pointer, which InitUI holds
  // only for the length of its own call.
  const std::string name = lotteryMst ? lotteryMst->Name() : std::string();
  c.OnPlayCheckd = [self, name](GachaPtr gacha, PricePtr price, std::uint64_t itemId) {
    if (!self || !price) return;
    // A free draw has its own confirmation and runs with item id 0, whatever id came in.
    if (price->IsFree())
      return Scenes::Gacha::GachaUtils::OpenFreeConfirm(self.Get(), name, *price, Action([self, gacha, price] {
                                                          if (self) self->GachaRun(gacha, price, 0);
                                                        }));
    // The dialog's run action comes back through PlayCheck. If the dialog is still open then, the
    // request passes on to GachaRun instead of opening it a second time.
    if (self->m_GachaConfirmDialog && !self->m_GachaConfirmDialog->IsOpened())
      return self->m_GachaConfirmDialog->Open(gacha, price, itemId);
    self->GachaRun(gacha, self->m_againPrice ? self->m_againPrice : price, itemId);
  };
  c.OnRunSuccessed = [self](GachaPtr gacha, PricePtr price, std::shared_ptr<const Tarsk::GachaBonusItemData> bonus, bool tutorial) {
    if (self) self->m_controller->ExecuteEffect(gacha, price, std::move(bonus), tutorial);
  };
  c.OnFailedLoss = [self](GachaPtr gacha, PricePtr price) {
    if (self) Scenes::Gacha::GachaUtils::LeadToShop(self->m_GachaConfirmDialog.Get(), self->m_ShortMessageDialog, gacha, price);
  };
  c.OnFailedExpired = [self] {
    if (!self) return;
    // The id is taken now, so the close handler doesn't need the scene any more when it opens the
    // gacha screen with that lottery.
    const std::uint32_t id = self->m_sceneData.PlayGachaData ? self->m_sceneData.PlayGachaData->MasterLotteryId() : 0;
    Tarsk::TextDialog::Create(self.Get(), "GachaTicketExpired", {});
    Tarsk::TextDialog::SetOnClosedOnce([id](Tarsk::DialogResultCode) {
      Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::GachaScene, GachaSceneData::CreateMyInput(id));
    });
    Tarsk::TextDialog::Open();
  };
}

// The exchange row is captured when the button is bound. The point texts and both roots depend on
// the set's exchange item: with id 0 the roots are hidden and the texts are left untouched.
void GachaResultScene::SetExchange(const Tarsk::IGachaPriceData* price, const Tarsk::LotteryMst* lotteryMst) {
  if (m_ExchangeButton) {
    const auto exchange = lotteryMst ? Scenes::Gacha::GachaUtils::GetExchangeMst(*lotteryMst) : nullptr;
    m_ExchangeButton->SetOnClick([exchange] {
      Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, nullptr);
      ExchangeSceneData::OpenScene(exchange);
    });
  }
  const Tarsk::IGachaSetData* set = m_sceneData.PlayGachaData ? m_sceneData.PlayGachaData->CurrentSet() : nullptr;
  const std::uint32_t itemId = set ? set->ExchangeItemId() : 0;
  if (itemId != 0) {
    // Read once after the draw; kept over the screens that lie above this one.
    if (m_exchangePtAmount == 0) m_exchangePtAmount = HeldItem(itemId);
    // The held amount already includes this draw, so the earlier one is found by subtraction. With
    // 130 held after a draw whose PlayCount is 10, the texts show 120 before and 130 after.
    const std::int32_t count = price ? price->PlayCount() : 0;
    if (m_ExchangeGetText) m_ExchangeGetText->SetText(TextMstTable::GetText("GachaResult_GetPoint", count));
    if (m_ExchangeResultBeforeText) m_ExchangeResultBeforeText->SetText(std::to_string(m_exchangePtAmount - count));
    if (m_ExchangeResultAfterText) m_ExchangeResultAfterText->SetText(std::to_string(m_exchangePtAmount));
  }
  if (m_ExchangeRoot) m_ExchangeRoot->SetActive(itemId != 0);
  if (m_ExchangeResultRoot) m_ExchangeResultRoot->SetActive(itemId != 0);
}

// ---- actions ----

void GachaResultScene::GachaRun(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId) {
  if (!gacha || !price) return;
  // The gacha can expire while the result is on screen, so this is tested again right before the
  // run. An expired one opens a dialog that returns to the gacha screen on closing, and no draw is
  // started.
  if (gacha->Info() && gacha->Info()->IsGachaExpired()) {
    Engine::Ref<GachaResultScene> self(this);
    Tarsk::TextDialog::Create(this, "GachaErrorExpired", {});
    Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
      if (self) self->BackGachaTop();
    });
    Tarsk::TextDialog::Open();
    return;
  }
  m_controller->Run(gacha, price, itemId);
}

void GachaResultScene::BackGachaTop() { Tarsk::SceneController::PopToLastSceneAdditive(Tarsk::SceneType::GachaScene); }

void GachaResultScene::OnClickCard(const Scenes::GachaResult::CardPtr& cardData) {
  // A cell without card data still reports clicks, with a null card, so this check is needed.
  if (!cardData) return;
  Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::CardDetailScene, CardDetailScene::CreateInput(cardData, std::nullopt));
}

void GachaResultScene::OpenShortMessage(const std::string& text) { Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text); }

// ---- header, entering and leaving ----

void GachaResultScene::SetMainHeader() {
  // The header gets the id of the ticket used for the draw, or 0 when the draw wasn't paid with an
  // item.
  const std::uint32_t ticket =
      m_sceneData.PriceData && m_sceneData.PriceData->ConsumeType() == CONSUME_TYPE::ITEM ? m_sceneData.PriceData->DetailId() : 0;
  Tarsk::MainHeader::SetupByTitleId(true, "GachaResult", true, true, false, false, Tarsk::SceneType::GachaResultScene, {ticket});
}

void GachaResultScene::SetBackAction() {
  Engine::Ref<GachaResultScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
                                           const Action home([] { Tarsk::SceneController::PopToLastSceneSingle(Tarsk::SceneType::HomeScene); });
                                           // The tutorial has the first say. When it reports the
                                           // press as handled, the normal way back is skipped; the
                                           // home action it receives holds no reference to this
                                           // scene.
                                           if (Tarsk::TutorialScreenSteps::GachaResultBack(home)) return;
                                           if (self) self->BackGachaTop();
                                         }));
}

void GachaResultScene::EnterScene(bool isForward, Action onComplete) {
  Tarsk::SoundManager::PlayBgm(LumevaBgmUtil::GetHomeBgmSoundKey(), Tarsk::SoundManager::DefaultBgmPlayOption);
  // The mission notice is triggered after the menu animation and before the caller learns that
  // entering is complete. Without a tween the same action runs at once.
  const Action entered([onComplete] {
    Tarsk::Notice::MissionClearNoticeUtils::InvokeMissionClearNotice(0.0f);
    onComplete.Call();
  });
  if (m_menuTween) m_menuTween->Enter(isForward, entered);
  else entered.Call();
}

// The header comes first, then the tutorial, then the wipe and last the fade-in, so the screen is
// uncovered only once the header and the tutorial step are in place.
void GachaResultScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<GachaResultScene> self(this);
  Fenlow::StepTask flow;
  flow.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    if (!self) return done.Call();
    self->SetBackAction();
    self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, Action([self, done] {
                                   // The flow is released before the bonus dialog opens, so the
                                   // tutorial, the wipe and the fade-in don't wait for the player
                                   // to close it.
                                   done.Call();
                                   // Only after the draw itself, not on coming back over another screen.
                                   if (!self || !self->m_isInData || !self->m_sceneData.PriceData) return;
                                   Scenes::Gacha::GachaUtils::OpenBonusItemGet(self.Get(), self->m_sceneData.BonusItemData.get(),
                                                                               self->m_sceneData.PriceData->Number(), nullptr);
                                 }));
  }));
  flow.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (self) {
      // The tutorial step is given the back button's rectangle, which is why it follows the header
      // setup. Without a button it receives null.
      auto* back = Tarsk::MainHeader::GetBackButton();
      Tarsk::TutorialScreenSteps::GachaResult(self.Get(), back ? back->rectTransform() : nullptr);
    }
    done.Call();
  }));
  flow.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::Play(done); }));
  flow.Push(Fenlow::TaskSequence::Task([](Action done) { Tarsk::Fade::FadeIn(done); }));
  flow.Process(std::move(onComplete));
}

void GachaResultScene::PreExitScene(bool isForward, Action onComplete) {
  // The back action is removed before the exit animation starts, so a press during the animation
  // can't trigger this scene's way back.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void GachaResultScene::ExitScene(bool isForward, Action onComplete) {
  // Without a tween, onComplete is called directly; otherwise leaving the scene would never
  // finish.
  if (m_menuTween) m_menuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(GachaResultScene, "Lumeva.GachaResultScene", m_menuTween, m_listUI, m_uiRoot, m_bgObj, m_buyButton,
                        m_memberlistButton, m_hasItemUI, m_GachaConfirmDialog, m_ExchangeRoot, m_ExchangeButton, m_ExchangeResultRoot,
                        m_ExchangeGetText, m_ExchangeResultBeforeText, m_ExchangeResultAfterText, m_MessageObjRoot, m_exchangeItemText);

}  // namespace Lumeva
