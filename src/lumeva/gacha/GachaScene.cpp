/*
 * Shows the gacha offers as banners over one page and takes a draw from a price press to its
 * effects. A load fetches the offers, rebuilds callbacks and banners, then refreshes the user
 * data. A settled banner goes through OnFit and the controller to OnTabSelected, which sets
 * m_gachaData, the offer the page, header and dialogs read. A pressed price is checked, confirmed,
 * checked again and run, with the controller's callbacks leading back here. Reloads also run while
 * the page is open, so indices into m_gachaDataList hold just until the next fill.
 */
#include "lumeva/gacha/GachaScene.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngFunctionLockData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

using Tarsk::CONSUME_TYPE;
using Tarsk::TextMstTable;
using Scenes::Gacha::GachaController;

// A lower bound, not a single offer: ShownOffers treats each lottery id at or above it as a
// tutorial offer.
std::uint32_t GachaScene::TutorialGachaId() { return Tarsk::ConstMstTable::GetUInt(Tarsk::ConstId::TUTORIAL_MIN_LOTTERY_ID, 0); }

std::uint32_t GachaScene::CommonLotteryExchangeItemId() {
  return Tarsk::ConstMstTable::GetUInt(Tarsk::ConstId::COMMON_LOTTERY_EXCHANGE_MASTER_ITEM_ID, 0);
}

// Reads the amount held locally at the time of the call, so FetchList can take it once before and
// once after its request and compare the two.
std::int32_t GachaScene::HeldItemAmount(std::uint32_t itemId) {
  return static_cast<std::int32_t>(Tarsk::ConsumeTypeExtensions::GetOwnAmount(CONSUME_TYPE::ITEM, itemId));
}

// Builds a fresh list on each call from the offers that can be displayed and are not finished. The
// tutorial range is dropped outside the tutorial, while during it ordinary offers stay in the list
// behind the tutorial ones.
std::vector<GachaScene::GachaPtr> GachaScene::ShownOffers(bool isTutorialDoing) {
  const std::uint32_t tutorialId = TutorialGachaId();
  const std::int64_t played = Fenlow::GameTime::NowUnixTime() - Tarsk::MngUserData::StartTime().UnixTime();
  // A start time ahead of the current time gives a negative span, which is held at 0. Cast
  // straight to unsigned, -5 would become 4294967291 seconds and look like a very old account to
  // the start-dash check.
  const auto elapsed = static_cast<std::uint32_t>(played < 0 ? 0 : played);
  std::vector<GachaPtr> list;
  for (const auto& offer : Tarsk::MngGachaData::AvailableList()) {
    if (!offer || !offer->IsDisplayable() || offer->IsFinish()) continue;
    if (!isTutorialDoing && offer->MasterLotteryId() >= tutorialId) continue;
    if (offer->Info() && !offer->Info()->IsStartdashPeriodWithIn(elapsed)) continue;
    list.push_back(offer);
  }
  // Tutorial offers lead, then the higher priority, then the higher id. With a bound of 9000, the
  // offers 12 (priority 5), 15 (priority 5), 40 (priority 1) and 9001 (priority 0) come out as
  // 9001, 15, 12, 40. The position in this order is the index that banners and tabs use.
  std::stable_sort(list.begin(), list.end(), [tutorialId](const GachaPtr& a, const GachaPtr& b) {
    if (a->IsFinish() != b->IsFinish()) return !a->IsFinish();
    const bool ta = a->MasterLotteryId() >= tutorialId, tb = b->MasterLotteryId() >= tutorialId;
    if (ta != tb) return ta;
    if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
    return a->MasterLotteryId() > b->MasterLotteryId();
  });
  return list;
}

void GachaScene::DoAwake() {
  ms_Instance = this;
  m_gachaCtrl = std::make_unique<GachaController>(this);
}

void GachaScene::DoOnDestroy() {
  // Cleared only while it still points here, so that destroying an old screen does not wipe the
  // pointer of one that awoke after it.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  if (m_gachaCtrl) m_gachaCtrl->Dispose();
  m_gachaCtrl.reset();
  m_gachaData = nullptr;
  m_priceData = nullptr;
}

// Saves the id of the offer last settled on, not its index, since the list may be ordered
// differently on return. The tutorial flag keeps the value InitUI stored, and InitUI reads both
// back when the screen is entered backwards.
std::any GachaScene::CreateSceneSaveData() {
  m_MySave.GachaId = m_SelectGachaId;
  return m_MySave;
}

// ---- loading ----

void GachaScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_menuTween) m_menuTween->PrepareEnter(isForward);
  // Coming back from the result screen, the view is covered in white at once and the load does not
  // wait for it. The FadeIn in PostEnterScene uncovers it after the banner has been selected.
  if (!isForward && Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::GachaResultScene)
    Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::White, nullptr);
  RunReloadSteps(isForward, std::move(onComplete));
}

// The steps run strictly in turn: InitUI builds its banners from the list FetchList has filled.
// Besides the scene load, this also serves the expired-offer dialogs and the item draw window, so
// everything in it must bear being repeated on a live page.
void GachaScene::RunReloadSteps(bool isForward, Action onComplete) {
  Engine::Ref<GachaScene> self(this);
  auto flow = std::make_shared<Fenlow::TaskFlow>();
  flow->Step(Fenlow::TaskSequence::Task([self](Action done) {
    if (self) self->FetchList(done);
  }));
  flow->Step(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    if (self) self->InitUI(isForward, done);
  }));
  // The user data goes on whichever way its request ends, so the screen always completes its
  // load; a failed request has shown the transport's message.
  flow->Step(Fenlow::TaskSequence::Task([](Action done) {
    Tarsk::MngLoginData::SendGetUserData(done, System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done.Call(); }));
  }));
  // The closing action holds flow itself, which keeps the steps alive after this function has
  // returned and while the requests are still out.
  flow->Process(Action([flow, onComplete] { onComplete.Call(); }));
}

void GachaScene::FetchList(Action onComplete) {
  const std::uint32_t commonItem = CommonLotteryExchangeItemId();
  // The amounts before and after the request are what OpenLotteryExchangeItemDialog compares. If
  // 120 are held here and 150 once the reply is in, the notice opens with 120 as the old amount.
  // Each reload overwrites both, so a change not yet shown is lost with the next fetch.
  m_BeforeLotteryExchangeItemAmount = HeldItemAmount(commonItem);
  Engine::Ref<GachaScene> self(this);
  auto fill = [self, commonItem, onComplete] {
    if (!self) return onComplete.Call();
    self->m_AfterLotteryExchangeItemAmount = HeldItemAmount(commonItem);
    self->FillOffers();
    onComplete.Call();
  };
  // A failed list request leaves the offers as last known.
  Tarsk::MngGachaData::SendGetGachaList(Action(fill), System::Action<Tarsk::RESULT_CODE>([fill](Tarsk::RESULT_CODE) { fill(); }));
}

// Replaces the whole list, so an index kept from before may now mean another offer or none. InitUI
// looks m_scrollCenterIndex up again by id, while m_tabIndex stays as it was and is range-checked
// in UpdateSelectedPage.
void GachaScene::FillOffers() { m_gachaDataList = ShownOffers(Tarsk::TutorialController::IsTutorialDoing()); }

void GachaScene::InitUI(bool isForward, Action onComplete) {
  m_initIsForward = isForward;
  // OnFit returns early for the offer already selected. Without this reset, a reload that lands on
  // the same offer would leave the page with its old prices and texts.
  m_SelectGachaId = 0;
  Engine::Ref<GachaScene> self(this);
  if (m_PickupInfoButton)
    m_PickupInfoButton->SetOnClick([self] {
      if (self && self->m_PickupMemberDialog) self->m_PickupMemberDialog->Open(self->m_ShowDetailList);
    });
  if (m_BonusInfoButton)
    m_BonusInfoButton->SetOnClick([self] {
      if (self) self->OpenGachaBonusDialog(true);
    });
  // During a reload the bonus dialog may be open over the page. UpdateUI comes first because it
  // reads the held exchange amount that OpenGachaBonusDialog passes on, and false refreshes the
  // dialog in place without opening it again.
  if (m_bonusDialog && m_bonusDialog->sceneObject()->activeInHierarchy() && m_bonusDialog->isActiveAndEnabled()) {
    UpdateUI();
    OpenGachaBonusDialog(false);
  }
  if (m_GachaInfoButton)
    m_GachaInfoButton->SetOnClick([self] {
      if (!self || !self->m_gachaData) return;
      Scenes::Gacha::GachaDetailDialog::SetPickupMemberSource(self->m_PickupMemberDialog.Get());
      Scenes::Gacha::GachaDetailDialog::Open(self->m_gachaData, Scenes::Gacha::GachaDetailDialog::SelectTabType::Description);
    });
  // The page's price buttons and the price list dialog share this one handler, so a draw takes the
  // same checks from either place.
  auto press = System::Action<PricePtr, std::uint64_t>([self](PricePtr price, std::uint64_t itemId) {
    if (self) self->PressPrice(price, itemId);
  });
  if (m_priceUI) m_priceUI->OnReleased = press;
  if (m_buyBottonDialog) m_buyBottonDialog->OnReleased = press;

  // The callbacks are assigned, not added, so running InitUI again on a reload leaves one handler
  // for each event.
  GachaController& c = *m_gachaCtrl;
  c.OnTabSelected = [self](int index) {
    if (self) self->OnTabSelected(index);
  };
  c.OnGachaSelected = [self](GachaPtr gacha) {
    if (self) self->OnGachaSelected(gacha);
  };
  c.OnPriceSelected = [self](PricePtr price, std::uint64_t itemId) {
    if (!self) return;
    self->m_priceData = price;
    self->m_gachaCtrl->PlayCheck(self->m_gachaData, price, itemId);
  };
  // Confirming does not draw directly but sends the price through PlayCheck a second time, as the
  // state may have changed while the dialog was open. OnPlayChecked tells the second pass from the
  // first by the dialog being open.
  if (m_GachaConfirmDialog)
    m_GachaConfirmDialog->OnGachaRun = [self](GachaPtr gacha, PricePtr price, std::uint64_t itemId) {
      if (self) self->m_gachaCtrl->PlayCheck(gacha, price, itemId);
    };
  c.OnPlayCheckd = [self](GachaPtr gacha, PricePtr price, std::uint64_t itemId) {
    if (self) self->OnPlayChecked(gacha, price, itemId);
  };
  c.OnFailedLoss = [self](GachaPtr gacha, PricePtr price) {
    if (self) self->OnFailedLoss(gacha, price);
  };
  c.OnFailedExpired = [self] {
    if (self) self->OnFailedExpired();
  };
  c.OnRunSuccessed = [self](GachaPtr gacha, PricePtr price, std::shared_ptr<const Tarsk::GachaBonusItemData> bonus, bool tutorial) {
    if (self) self->m_gachaCtrl->ExecuteEffect(gacha, price, std::move(bonus), tutorial);
  };
  // An item draw's window is over the page: the page is reloaded and shows the offer of the
  // kept tab again, but the header stays as the window holds it until its close rebuilds it.
  c.OnOpenPlayGachaDialog = [self] {
    if (!self) return;
    self->RunReloadSteps(false, Action([self] {
                           if (self) self->UpdateSelectedPage();
                         }));
  };
  c.OnClosePlayGachaDialog = [self] {
    if (!self) return;
    if (self->m_gachaData) self->SetHeader(self->m_gachaData->CurrentSet());
    self->SetBackAction();
  };

  // A locked function shows its period and leaves the screen when the dialog closes. There is no
  // return here: the set-up goes on beneath the dialog so that onComplete is still called and the
  // load can end.
  const auto locks = Tarsk::MngFunctionLockData::GetFunctionLockDataList(Tarsk::FUNCTION_ID::LOTTERY);
  if (!locks.empty()) {
    Tarsk::TextDialog::Create(this, "Function_Lock_Gacha", {});
    Tarsk::TextDialog::SetMessageParameters({locks.front()->StartDate(), locks.front()->EndDate()});
    Tarsk::TextDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) { Tarsk::SceneController::PopScene(); });
    Tarsk::TextDialog::Open();
  }

  // Going forward the offer comes from the caller's input, coming back from the save data together
  // with the tutorial flag stored then. With neither, the id stays 0.
  std::uint32_t id = 0;
  bool tutorial = Tarsk::TutorialController::IsTutorialDoing();
  if (isForward) {
    if (const auto input = MyInput::From(InputData())) id = input->GachaId;
  } else if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    id = save->GachaId;
    tutorial = save->IsTutorialDoing;
  }
  // An id that is not in the list falls back to the first banner. With offers 30, 12, 7 the id 12
  // gives index 1, and an id that has since left the list gives 0.
  m_scrollCenterIndex = 0;
  for (std::size_t i = 0; i < m_gachaDataList.size(); ++i)
    if (m_gachaDataList[i]->MasterLotteryId() == id) {
      m_scrollCenterIndex = static_cast<int>(i);
      break;
    }
  m_MySave.GachaId = id;
  m_MySave.IsTutorialDoing = tutorial;

  if (m_gachaTopBannerScroll) {
    m_gachaTopBannerScroll->OnSelectionChangedCallback = [self](const GachaTopBannerScrollCellData& cell) {
      if (self) self->OnFit(cell.Index);
    };
    std::vector<GachaTopBannerScrollCellData> cells;
    // Each cell carries its position in m_gachaDataList, which comes back through the selection
    // callback into OnFit. The cells therefore have to be rebuilt whenever the list is filled.
    for (std::size_t i = 0; i < m_gachaDataList.size(); ++i) {
      GachaTopBannerScrollCellData cell;
      cell.GachaData = m_gachaDataList[i];
      cell.Index = static_cast<int>(i);
      cells.push_back(std::move(cell));
    }
    m_gachaTopBannerScroll->UpdateData(cells);
  }
  onComplete.Call();
}

// ---- entering ----

void GachaScene::EnterScene(bool isForward, Action onComplete) {
  CommonBgMovieScene::Stop(nullptr);
  Tarsk::SoundManager::PlayOption option;
  option.isLoop = true;
  option.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
  Tarsk::SoundManager::PlayBgm(LumevaBgmUtil::GetHomeBgmSoundKey(), option);
  if (m_ArrowAnimator) m_ArrowAnimator->Play("ArrowsIn", 0);
  if (m_menuTween) m_menuTween->Enter(isForward, std::move(onComplete));
  else onComplete.Call();
}

void GachaScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<GachaScene> self(this);
  // The header, the wipe and the first selection run side by side, and the closing action waits
  // for all three. Each task must therefore call its done even when the screen is gone, or the
  // entering would not end.
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    if (self) self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) { WipeSystem::Play(done); }));
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (!self) return done.Call();
    self->CallWaitForOneFrame(Action([self, done] {
      if (!self) return done.Call();
      const int count = static_cast<int>(self->m_gachaDataList.size());
      if (count > 0) {
        // This stays inside the count check because std::clamp is undefined when its upper bound
        // is below the lower one, as count - 1 would be for an empty list.
        self->m_scrollCenterIndex = std::clamp(self->m_scrollCenterIndex, 0, count - 1);
        self->SelectBanner(self->m_scrollCenterIndex);
        // Fills the page even if the scroller reports no change of selection. If it has already
        // reported this offer, OnFit finds the id selected and returns.
        self->OnFit(self->m_scrollCenterIndex);
      }
      Tarsk::Fade::FadeIn(done);
    }));
  }));
  tasks.Process(Action([self, onComplete] {
    // The notice is not waited for: unloading the result screen and the tutorial check go on while
    // it is open.
    if (self) self->OpenLotteryExchangeItemDialog(nullptr);
    if (Tarsk::SceneController::LatestActiveScene(Tarsk::SceneType::GachaResultScene))
      Tarsk::SceneController::UnloadScene(Tarsk::SceneType::GachaResultScene);
    // In the tutorial the entering ends when the gacha's scenario has played and its guide
    // opens; outside it, here.
    if (!self || !Tarsk::TutorialScreenSteps::Gacha(self.Get(), self->m_priceUI ? self->m_priceUI->GetTutorialBuyButton() : nullptr,
                                                    onComplete))
      onComplete.Call();
  }));
}

void GachaScene::SelectBanner(int index) {
  // Jumps when nothing is selected yet (a negative index) or when the same banner is asked for
  // again, and goes through SelectCell for a real change. With banner 2 selected, 2 jumps and 0 is
  // selected; from -1 every index jumps.
  if (!m_gachaTopBannerScroll) return;
  if (index == m_gachaTopBannerScroll->SelectedIndex() || m_gachaTopBannerScroll->SelectedIndex() < 0) {
    m_gachaTopBannerScroll->JumpTo(index);
    return;
  }
  m_gachaTopBannerScroll->SelectCell(index);
}

// ---- selecting ----

void GachaScene::OnFit(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_gachaDataList.size()) return;
  const auto& offer = m_gachaDataList[index];
  // Compares the id and not the index, so a banner settling where it already was does not rebuild
  // the page or replay its animation.
  if (offer->MasterLotteryId() == m_SelectGachaId) return;
  m_SelectGachaId = offer->MasterLotteryId();
  // This must come before the two calls below: they read m_gachaData, which is set on the way
  // through OnTabSelected and UpdateSelectedPage.
  m_gachaCtrl->SelectTab(index);
  RebuildShowDetailList();
  UpdateUI();
  if (m_gachaDetailsAnimator) m_gachaDetailsAnimator->Play(0);
}

void GachaScene::OnTabSelected(int index) {
  const bool valid = index >= 0 && static_cast<std::size_t>(index) < m_gachaDataList.size();
  const GachaPtr offer = valid ? m_gachaDataList[index] : nullptr;
  // Checked again at the moment of selection, since an offer can run out while the page is open.
  // An index out of range and an offer without info are treated the same way as an expired one.
  if (offer && offer->IsAvailable() && offer->Info() && !offer->Info()->IsGachaExpired()) {
    m_tabIndex = index;
    UpdateSelectedPage();
    SetHeader(offer->CurrentSet());
    return;
  }
  m_tabIndex = 0;
  m_scrollCenterIndex = 0;
  Engine::Ref<GachaScene> self(this);
  // Repeats the direction of the last load, so InitUI looks the offer up from the same source,
  // input or save data. If the expired offer has left the list, that lookup ends at the first
  // banner.
  const bool isForward = m_initIsForward;
  Tarsk::TextDialog::Create(this, "GachaSelectedExpired", {});
  Tarsk::TextDialog::SetOnClosedOnce([self, isForward](Tarsk::DialogResultCode) {
    if (!self) return;
    // Input stays locked across the whole reload. The token travels in the closing action, and it
    // is released after the new banner and page have been selected.
    auto lock = Tarsk::InputManager::Lock(self.Get());
    self->RunReloadSteps(isForward, Action([self, lock] {
                           if (self) {
                             self->m_SelectGachaId = 0;
                             self->SelectBanner(self->m_scrollCenterIndex);
                             self->OnFit(self->m_scrollCenterIndex);
                           }
                           Tarsk::InputManager::Unlock(lock);
                         }));
  });
  Tarsk::TextDialog::Open();
}

void GachaScene::UpdateSelectedPage() {
  // m_tabIndex outlives a reload while the list may have become shorter: index 3 with three offers
  // gives null here instead of reading past the end.
  m_gachaData = m_tabIndex >= 0 && static_cast<std::size_t>(m_tabIndex) < m_gachaDataList.size() ? m_gachaDataList[m_tabIndex]
                                                                                                     : nullptr;
  m_gachaCtrl->SelectGacha(m_gachaData);
}

void GachaScene::OnGachaSelected(const GachaPtr& gacha) {
  if (!gacha || !gacha->Info()) return;
  const Tarsk::GachaInfoData& info = *gacha->Info();
  if (m_BgUI) m_BgUI->Setup(info.BgNameList());
  const bool stepup = gacha->Type() == Tarsk::LOTTERY_TYPE::STEP_UP;
  if (m_StepupInfo) {
    if (stepup && dynamic_cast<Tarsk::StepupGachaData*>(gacha.get())) m_StepupInfo->Setup(info);
    m_StepupInfo->sceneObject()->SetActive(stepup);
  }
  if (m_InfoUI) {
    m_InfoUI->SetUI(info);
    m_InfoUI->sceneObject()->SetActive(true);
  }
  // An offer without a current set leaves the price buttons as they were, whereas
  // SetPriceListButton takes the null and hides its button.
  const Tarsk::IGachaSetData* set = gacha->CurrentSet();
  if (m_priceUI && set) m_priceUI->SetUI(*set, set->PriceList());
  SetPriceListButton(set);
  if (m_animator) m_animator->Play(0);
  if (m_BtnAnimator) m_BtnAnimator->Play(0);
}

// Reads m_gachaData and m_ShowDetailList, so both must be up to date before the call. With no
// offer, the term, step and bonus parts are all hidden.
void GachaScene::UpdateUI() {
  if (m_PickupInfoButton) m_PickupInfoButton->sceneObject()->SetActive(!m_ShowDetailList.empty());
  const GachaPtr offer = m_gachaData;
  const Tarsk::GachaInfoData* info = offer ? offer->Info() : nullptr;
  const auto row = offer ? Tarsk::LotteryMstTable::Get(offer->MasterLotteryId()) : nullptr;
  bool term = false;
  // In category 2 a start-dash limit alone does not show the term, and neither does a limited
  // offer whose start time is 0. In other categories, or without a master row, either kind of
  // limit is enough.
  if (info) {
    if (row && row->Category() == 2) term = info->IsLimited() && info->StartTime().UnixTime() > 0;
    else term = info->IsStartdashLimited() || info->IsLimited();
  }
  if (m_TermObjRoot) m_TermObjRoot->SetActive(term);
  if (term && m_TermText)
    m_TermText->SetText(Tarsk::GachaInfoDataExtensions::ToEndTimeText(info) + TextMstTable::GetText("Common_Until"));
  const bool stepup = offer && offer->Type() == Tarsk::LOTTERY_TYPE::STEP_UP;
  if (m_StepupObjRoot) m_StepupObjRoot->SetActive(stepup);
  if (const auto* step = dynamic_cast<const Tarsk::StepupGachaData*>(offer.get()); step && m_StepupNumText)
    m_StepupNumText->SetText(TextMstTable::GetText("GachaTop_StepCount", step->StepNo(), step->StepMaxNo()));
  bool bonus = false;
  if (const auto* premium = dynamic_cast<const Tarsk::GachaData*>(offer.get())) {
    // Kept in a member because the bonus dialog shows this amount too. An offer that is not a
    // GachaData leaves it unchanged and hides the bonus part.
    m_lotteryExchangeItemAmount = HeldItemAmount(premium->ExchangeMasterItemId());
    bonus = Tarsk::ItemMstTable::Get(premium->ExchangeMasterItemId()) != nullptr;
    if (bonus && m_LotteryBonusText)
      m_LotteryBonusText->SetText(TextMstTable::GetText("GachaTop_BonusCount", m_lotteryExchangeItemAmount));
  }
  if (m_LotteryBonusRoot) m_LotteryBonusRoot->SetActive(bonus);
}

void GachaScene::RebuildShowDetailList() {
  m_ShowDetailList.clear();
  if (!m_gachaData && (m_tabIndex < 0 || static_cast<std::size_t>(m_tabIndex) >= m_gachaDataList.size())) return;
  const GachaPtr offer = m_gachaData;
  if (!offer) return;
  // The same card can appear in several sets of one offer; the first entry for each detail id is
  // kept.
  std::set<std::uint32_t> seen;
  for (auto* set : offer->GachaSetDataList()) {
    if (!set) continue;
    for (const auto& entry : set->GetShowDataAllList())
      if (entry && seen.insert(entry->DetailId()).second) m_ShowDetailList.push_back(entry);
  }
  // Higher priority first, then the lower card group, then the lower number. As (priority, group,
  // number), the entries (5,2,1), (5,1,9), (8,3,4) become (8,3,4), (5,1,9), (5,2,1). An entry
  // without card data counts as group 0 and so leads its priority.
  std::stable_sort(m_ShowDetailList.begin(), m_ShowDetailList.end(), [](const auto& a, const auto& b) {
    if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
    const auto ca = a->CardData(), cb = b->CardData();
    const std::uint32_t ga = ca ? ca->GroupId() : 0, gb = cb ? cb->GroupId() : 0;
    if (ga != gb) return ga < gb;
    return a->Number() < b->Number();
  });
}

// ---- header ----

void GachaScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "GachaTop", true, true, false, false, Tarsk::SceneType::GachaScene, {});
  // On entry no offer may be selected yet. The header then starts without items, and OnTabSelected
  // fills it in once a banner is chosen.
  if (m_gachaData) SetHeader(m_gachaData->CurrentSet());
  SetBackAction();
}

void GachaScene::SetHeader(const Tarsk::IGachaSetData* set) {
  std::vector<std::uint32_t> itemIds;
  bool isCoin = false, isStoneFree = false, isStonePaid = false;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> items;  // (number, item id)
  if (set)
    for (const auto& price : set->PriceList()) {
      if (!price) continue;
      const CONSUME_TYPE c = price->ConsumeType();
      if (c == CONSUME_TYPE::ITEM) items.emplace_back(price->Number(), price->DetailId());
      if (c == CONSUME_TYPE::POINT && price->DetailId() == 0) isCoin = true;
      // A GEM price shows both the free and the paid stones, a CHARGE_GEM price just the paid
      // ones.
      if (c == CONSUME_TYPE::GEM) isStoneFree = true;
      if (c == CONSUME_TYPE::GEM || c == CONSUME_TYPE::CHARGE_GEM) isStonePaid = true;
    }
  // Taken before the sort, so the set-up call gets the ids in price order while the layout gets
  // them by draw number. Prices of 10 draws with item 7 and 1 draw with item 5 give 7, 5 here and
  // 5, 7 in layoutIds.
  for (const auto& [number, id] : items) itemIds.push_back(id);
  Tarsk::MainHeader::SetupByTitleId(true, "GachaTop", true, true, false, false, Tarsk::SceneType::GachaScene, itemIds);
  std::stable_sort(items.begin(), items.end());
  std::vector<std::uint32_t> layoutIds;
  // One gem price in the set is enough to leave the ticket items out of the right-hand layout.
  if (!isStoneFree && !isStonePaid)
    for (const auto& [number, id] : items) layoutIds.push_back(id);
  Tarsk::MainHeader::SetRightHeaderLayout(isCoin, true, false, isStoneFree, isStonePaid, layoutIds);
}

void GachaScene::SetPriceListButton(const Tarsk::IGachaSetData* set) {
  if (!m_priceListDialogButton) return;
  Tarsk::GachaPriceList more;
  if (set)
    for (const auto& price : set->PriceList())
      if (price && price->Number() >= MIN_IN_DIALOG_BUY_BUTTON_NUMBER) more.push_back(price);
  std::stable_sort(more.begin(), more.end(), [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
  m_priceListDialogButton->sceneObject()->SetActive(!more.empty());
  if (more.empty()) return;
  // The button is greyed when nothing at all is held for any listed price. Holding some, even too
  // little for a draw, keeps it normal; whether it is enough is left to the check after a price is
  // pressed.
  const bool anyHeld = std::any_of(more.begin(), more.end(), [](const auto& p) {
    return Tarsk::ConsumeTypeExtensions::GetOwnAmount(p->ConsumeType(), p->DetailId()) != 0;
  });
  m_priceListDialogButton->SetGrayout(!anyHeld);
  Engine::Ref<GachaScene> self(this);
  // The handler holds its own copy of the sorted prices, so it has to be set anew for each offer
  // shown, as OnGachaSelected does.
  m_priceListDialogButton->SetOnClick([self, more] {
    if (self && self->m_buyBottonDialog) self->m_buyBottonDialog->Open(more);
  });
}

void GachaScene::SetBackAction() {
  Engine::Ref<GachaScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
                                           // Input is locked from the press until the wipe is
                                           // ready, so a second press cannot start another way
                                           // back. The scene is popped only after that, behind the
                                           // wipe.
                                           auto lock = Tarsk::InputManager::Lock();
                                           WipeSystem::PreparePlay(Action([self, lock] {
                                             Tarsk::InputManager::Unlock(lock);
                                             if (self) self->PopScene();
                                           }));
                                         }));
}

// ---- bonus dialog ----

void GachaScene::OpenGachaBonusDialog(bool isClick) {
  if (!m_gachaData || !m_bonusDialog) return;
  // The exchange rows are looked up from the lottery master row, so without one there is nothing
  // to request and the dialog stays closed.
  const auto row = Tarsk::LotteryMstTable::Get(m_gachaData->MasterLotteryId());
  if (!row) {
    Engine::Log::Error("ガチャマスタが不正でした。 lottery_id:" + std::to_string(m_gachaData->MasterLotteryId()));
    return;
  }
  Engine::Ref<GachaScene> self(this);
  // A failed request has shown the transport's message; the dialog stays as it was.
  Tarsk::MngExchangeItemData::SendGetExchangeItemList(Action([self, row, isClick] {
    if (!self || !self->m_bonusDialog) return;
    auto exchange = Scenes::Gacha::GachaUtils::GetExchangeMst(*row);
    auto items = Scenes::Gacha::GachaUtils::GetExchangeItemDataArray(*row);
    if (isClick) self->m_bonusDialog->Open(std::move(exchange), std::move(items), self->m_lotteryExchangeItemAmount);
    else self->m_bonusDialog->UpdateUI(std::move(exchange), std::move(items), self->m_lotteryExchangeItemAmount);
  }));
}

// ---- exchange item notice ----

void GachaScene::OpenLotteryExchangeItemDialog(Action onComplete) {
  // With equal amounts there is nothing to tell, and onComplete runs at once, so callers can chain
  // on it whether or not a notice opens.
  if (m_BeforeLotteryExchangeItemAmount == m_AfterLotteryExchangeItemAmount || !m_LotteryExchangeItemConfirmDialog)
    return onComplete.Call();
  const std::uint32_t id = CommonLotteryExchangeItemId();
  std::shared_ptr<const Tarsk::ItemData> held;
  for (const auto& item : Tarsk::MngItemData::ItemDataList())
    if (item && item->ItemId() == id) {
      held = item;
      break;
    }
  // An item used up completely may have no entry in the held list. A fall from 30 to 0 still has
  // to be shown, so an empty entry with the right id stands in.
  if (!held) held = std::make_shared<const Tarsk::ItemData>(Tarsk::ItemData::CreateEmptyData(id));
  m_LotteryExchangeItemConfirmDialog->OnClosedOnce = [onComplete](Tarsk::DialogResultCode) { onComplete.Call(); };
  m_LotteryExchangeItemConfirmDialog->Open(held, m_BeforeLotteryExchangeItemAmount);
}

// ---- the road of a draw ----

void GachaScene::PressPrice(const PricePtr& price, std::uint64_t itemId) { m_gachaCtrl->SelectPrice(price, itemId); }

// Reached after each passed check. A paid draw comes here twice: the first time the confirm dialog
// is closed and gets opened, the second time it is open and the draw runs. A free draw has a
// confirmation of its own and goes from there straight to GachaRun.
void GachaScene::OnPlayChecked(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId) {
  if (!gacha || !price) return;
  if (price->IsFree()) {
    const auto row = Tarsk::LotteryMstTable::Get(gacha->MasterLotteryId());
    Engine::Ref<GachaScene> self(this);
    Scenes::Gacha::GachaUtils::OpenFreeConfirm(this, row ? row->Name() : std::string(), *price, Action([self, gacha, price] {
                                                 if (self) self->GachaRun(gacha, price, 0);
                                               }));
    return;
  }
  if (!m_GachaConfirmDialog) {
    GachaRun(gacha, price, itemId);
    return;
  }
  if (!m_GachaConfirmDialog->IsOpened()) return m_GachaConfirmDialog->Open(gacha, price, itemId);
  // GachaRun returns false when the offer has expired. The price list is then closed, since the
  // page beneath is about to be reloaded and its prices belong to the old offer.
  if (!GachaRun(gacha, price, itemId) && m_buyBottonDialog && m_buyBottonDialog->IsOpened()) m_buyBottonDialog->Close();
}

// True means the draw was handed to the controller, not that it succeeded; the outcome arrives
// later through the callbacks.
bool GachaScene::GachaRun(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId) {
  // The last look at the offer's end before the draw, needed because a confirmation can stay open
  // past it.
  if (gacha->Info() && gacha->Info()->IsGachaExpired()) {
    Engine::Ref<GachaScene> self(this);
    Tarsk::TextDialog::Create(this, "GachaErrorExpired", {});
    Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
      if (!self) return;
      self->m_tabIndex = 0;
      self->m_scrollCenterIndex = 0;
      self->RunReloadSteps(false, Action([self] {
                             if (!self) return;
                             // The first banner is selected after the exchange notice has closed,
                             // or at once when the held amount did not change.
                             self->OpenLotteryExchangeItemDialog(Action([self] {
                               if (!self) return;
                               self->m_SelectGachaId = 0;
                               self->SelectBanner(self->m_scrollCenterIndex);
                               self->OnFit(self->m_scrollCenterIndex);
                             }));
                           }));
    });
    Tarsk::TextDialog::Open();
    return false;
  }
  m_MySave.GachaId = gacha->MasterLotteryId();
  m_gachaCtrl->Run(gacha, price, itemId);
  return true;
}

void GachaScene::OnFailedLoss(const GachaPtr& gacha, const PricePtr& price) {
  Scenes::Gacha::GachaUtils::LeadToShop(m_GachaConfirmDialog.Get(), m_ShortMessageDialog, gacha, price);
}

void GachaScene::OnFailedExpired() {
  // Here a ticket has expired and not the offer, so the list is not fetched again. The open price
  // list is refreshed at once; closing the message selects the same offer again, which rebuilds
  // its price buttons and header.
  if (m_buyBottonDialog) m_buyBottonDialog->Reload();
  Engine::Ref<GachaScene> self(this);
  Tarsk::TextDialog::Create(this, "GachaTicketExpired", {});
  Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
    if (!self || !self->m_gachaData) return;
    self->m_gachaCtrl->SelectGacha(self->m_gachaData);
    self->SetHeader(self->m_gachaData->CurrentSet());
  });
  Tarsk::TextDialog::Open();
}

// ---- leaving ----

void GachaScene::PreExitScene(bool isForward, Action onComplete) {
  // Removed before the exit animation starts, so a press during it cannot pop the scene a second
  // time.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void GachaScene::ExitScene(bool isForward, Action onComplete) {
  // The detail dialog is a scene of its own and would stay loaded after this screen has gone; the
  // instance check skips the unload when it was not opened.
  if (Scenes::Gacha::GachaDetailDialog::Instance()) Tarsk::SceneController::UnloadScene(Tarsk::SceneType::GachaDetailDialogScene);
  if (m_BgUI) m_BgUI->Exit();
  if (m_menuTween) m_menuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(GachaScene, "Lumeva.GachaScene", m_menuTween, m_gachaTopBannerScroll, m_TermObjRoot, m_TermText,
                        m_LotteryBonusRoot, m_LotteryBonusText, m_StepupObjRoot, m_StepupNumText, m_PickupInfoButton, m_PickupMemberDialog,
                        m_GachaInfoButton, m_BonusInfoButton, m_GachaConfirmDialog, m_LotteryExchangeItemConfirmDialog, m_InfoUI,
                        m_StepupInfo, m_BgUI, m_priceUI, m_priceListDialogButton, m_buyBottonDialog, m_bonusDialog,
                        m_gachaDetailsAnimator, m_animator, m_BtnAnimator, m_ArrowAnimator);

}  // namespace Lumeva
