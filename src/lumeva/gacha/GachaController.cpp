/*
 * Takes a gacha draw through check, request and staging, each stage reporting through callbacks
 * rather than calling the next. PlayCheck judges the price locally, Run sends the draw and sorts
 * the answer, and ExecuteEffect stages whatever MngGachaData::ResultList holds at that moment, so
 * it belongs after a successful Run and before another draw. Work that finishes later holds an
 * input lock and a weak reference to m_Alive, releasing the first before testing the second. The
 * GachaUtils functions keep no state and serve the bonus, exchange, free draw and shop steps
 * around a draw.
 */
#include "lumeva/gacha/GachaController.h"

#include <utility>

#include "fenlow/time/GameTime.h"
#include "lumeva/gacha/GachaDialogs.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "lumeva/tutorial/TutorialController.h"
#include "system/EnumTraits.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::CONSUME_TYPE;
using Tarsk::RESULT_CODE;

// The order decides the outcome: a free price passes without a look at itemId, and a ticket's
// stack is judged before the amount, so an expired ticket gives EXPIRED even if there are also too
// few.
GachaController::ClientError GachaController::HasErrorFromCL(const Tarsk::IGachaPriceData& price, std::uint64_t itemId) {
  if (price.IsFree()) return ClientError::SUCCESS;
  if (price.ConsumeType() == CONSUME_TYPE::ITEM) {
    const auto stack = Tarsk::MngItemData::GetUniqueItemData(itemId);
    if (!stack) return ClientError::LACK;
    // Zero means the stack has no expiry of its own. With now = 1000, a stack of 1000 is expired,
    // while 1001 goes on to the next check.
    const std::int64_t expire = stack->UniqueExpireDate();
    // An expiry equal to the current second has passed already.
    if (expire != 0 && expire <= Fenlow::GameTime::NowUnixTime()) return ClientError::EXPIRED;
    // Also asked when the stack's own expiry is zero or still ahead, so passing the comparison
    // above is not enough.
    if (!stack->CheckExpireDate()) return ClientError::EXPIRED;
  }
  // Item prices with a valid stack end here too, because holding a stack does not prove that it
  // covers the price.
  return Tarsk::GachaPriceDataExtensions::IsLack(price) ? ClientError::LACK : ClientError::SUCCESS;
}

void GachaController::PlayCheck(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId) {
  // HasErrorFromCL takes a reference, so a missing price has to leave here; listeners of
  // OnFailedLoss must therefore accept a null price.
  if (!price) return OnFailedLoss.Call(gacha, price);
  switch (HasErrorFromCL(*price, itemId)) {
    case ClientError::EXPIRED: OnFailedExpired.Call(); break;
    case ClientError::LACK: OnFailedLoss.Call(gacha, price); break;
    case ClientError::SUCCESS: OnPlayCheckd.Call(gacha, price, itemId); break;
  }
}

// Without a gacha or price this returns before locking input and raises no callback, so a caller
// must not wait for an outcome.
void GachaController::Run(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId) {
  if (!gacha || !price) return;
  // Taken before the request: recording the draw may move a step-up offer to its next set.
  const Tarsk::IGachaSetData* set = gacha->CurrentSet();
  // The bonus is copied into an object of its own, which the answer handler shares, so it does not
  // depend on the set once the draw is recorded.
  auto bonus = set ? std::make_shared<const Tarsk::GachaBonusItemData>(set->BonusItem()) : Tarsk::GachaBonusItemData::Empty;
  auto lock = Tarsk::InputManager::Lock();
  std::weak_ptr<bool> alive = m_Alive;
  // One handler serves both success and failure, and the result code alone tells them apart. The
  // unlock comes first because input must return even if the controller was destroyed while
  // waiting.
  auto answered = [this, alive, lock, gacha, price, bonus](RESULT_CODE code) {
    Tarsk::InputManager::Unlock(lock);
    if (alive.expired()) return;
    if (code != RESULT_CODE::SUCCESS) return FailureFromSV(gacha, price, code);
    if (!Tarsk::TutorialController::IsTutorialDoing()) return OnRunSuccessed.Call(gacha, price, bonus, false);
    // In the tutorial, success is reported only after the step has moved forward. The controller
    // may be gone by then, so m_Alive is tested a second time.
    Tarsk::TutorialController::StepForwardNotTransition(System::Action<>([this, alive, gacha, price, bonus] {
      if (!alive.expired()) OnRunSuccessed.Call(gacha, price, bonus, true);
    }));
  };
  Tarsk::MngGachaData::SendGachaDraw(gacha->MasterLotteryId(), price->Number(), itemId,
                                     System::Action<RESULT_CODE>(answered), System::Action<RESULT_CODE>(answered));
}

// Shortage and expiry reach the same callbacks as in PlayCheck, so the scene handles a refusal
// alike whether client or server found it. Other codes go to the error dialog and raise no
// callback.
void GachaController::FailureFromSV(const GachaPtr& gacha, const PricePtr& price, RESULT_CODE code) {
  switch (code) {
    case RESULT_CODE::ERROR_ITEM_SHORTAGE:
    case RESULT_CODE::ERROR_POINT_SHORTAGE: OnFailedLoss.Call(gacha, price); break;
    case RESULT_CODE::ERROR_ITEM_EXPIRED: OnFailedExpired.Call(); break;
    default: CallError(ErrorText(code)); break;
  }
}

std::string GachaController::ErrorText(RESULT_CODE code) {
  const std::string_view name = Fenlow::EnumTraits<RESULT_CODE>::Name(code);
  return "エラーコード : " + (name.empty() ? std::to_string(static_cast<std::int32_t>(code)) : std::string(name));
}

void GachaController::CallError(const std::string& text) {
  Tarsk::SystemDialog::Create("ErrorStay", {System::Action<>([] { Tarsk::SystemDialog::Close(); })});
  Tarsk::SystemDialog::SetMessageParameters({text});
  Tarsk::SystemDialog::Open();
}

void GachaController::Lack(const Tarsk::IGachaPriceData& price) { Tarsk::ConsumeDialog::Open("GachaExec", price, nullptr, nullptr); }

void GachaController::ExecuteEffect(const GachaPtr& gacha, const PricePtr& price,
                                    std::shared_ptr<const Tarsk::GachaBonusItemData> bonusItemData, bool isTutorialDoing) {
  if (!gacha) return;
  const auto row = Tarsk::LotteryMstTable::Get(gacha->MasterLotteryId());
  if (!row) return;
  // The row's number is cast unchecked; a value other than CARD or ITEM matches neither branch
  // below and the method ends without staging anything.
  const auto category = static_cast<LotteryCategory>(row->Category());
  if (category == LotteryCategory::CARD) {
    auto lock = Tarsk::InputManager::Lock();
    // The results are gathered before the fade starts, so the play scene gets this draw's list
    // whatever happens to ResultList during the fade.
    auto data = GachaSceneData::CreateData(gacha, price, Tarsk::MngGachaData::ResultList(), false, std::move(bonusItemData),
                                           isTutorialDoing);
    // The lock covers the whole fade and is released just before the scene is pushed. The callback
    // uses only its captures, not the controller, so it needs no m_Alive test.
    Tarsk::Fade::FadeOut(System::Action<>([lock, data = std::move(data)] {
      Tarsk::InputManager::Unlock(lock);
      Tarsk::SceneController::PushSceneSingle(Tarsk::SceneType::GachaPlayScene, data);
    }));
    return;
  }
  if (category != LotteryCategory::ITEM) return;
  std::vector<Tarsk::RewardData> rewards;
  for (const auto& result : Tarsk::MngGachaData::ResultList())
    rewards.emplace_back(result->RewardType(), result->DetailId(), result->Amount(), 1, Tarsk::GIVE_TYPE::DIRECT);
  auto lock = Tarsk::InputManager::Lock();
  std::weak_ptr<bool> alive = m_Alive;
  const std::uint32_t number = price ? price->Number() : 0;
  Engine::Component* owner = m_Owner;
  // The previous dialog is passed in and the returned one kept for the next draw. Input stays
  // locked until the first callback runs; the second runs the bonus step.
  m_gachaPlayDialog = GachaPlayDialog::Open(
      std::move(rewards), m_gachaPlayDialog.Get(), System::Action<>([this, alive, lock] {
        Tarsk::InputManager::Unlock(lock);
        if (!alive.expired()) OnOpenPlayGachaDialog.Call();
      }),
      System::Action<>([this, alive, owner, bonusItemData, number] {
        // The captured shared pointer keeps the bonus alive for this raw pointer.
        // OnClosePlayGachaDialog follows at once, without waiting for the bonus dialog to close.
        GachaUtils::OpenBonusItemGet(owner, bonusItemData.get(), number, nullptr);
        if (!alive.expired()) OnClosePlayGachaDialog.Call();
      }));
}

// Answers still under way are not cancelled here: m_Alive expires only when the controller itself
// is destroyed.
void GachaController::Dispose() {
  OnTabSelected = nullptr;
  OnPriceSelected = nullptr;
  OnGachaSelected = nullptr;
  OnPlayCheckd = nullptr;
  OnRunSuccessed = nullptr;
}

namespace GachaUtils {

void OpenBonusItemGet(Engine::Component* owner, const Tarsk::GachaBonusItemData* bonusItem, std::uint32_t priceNumber,
                      System::Action<> onComplete) {
  const auto* rows = bonusItem ? bonusItem->GetBonus(priceNumber) : nullptr;
  if (!rows || rows->empty()) return onComplete.Call();
  // The single dialog takes the reward by reference, so the row is tested for null before it is
  // dereferenced.
  if (rows->size() == 1 && rows->front()) {
    SingleRewardDialog::Settings single(SingleRewardDialog::Type::Custom);
    single.DialogId = "GachaResultGetBonus";
    return SingleRewardDialog::Open(owner, *rows->front(), std::move(single), std::move(onComplete));
  }
  MultiRewardDialog::Settings settings(MultiRewardDialog::Type::Custom);
  settings.DialogId = "GachaResultGetBonus";
  MultiRewardDialog::Open(owner, *rows, std::move(settings), std::move(onComplete));
}

Tarsk::MstPtr<Tarsk::ExchangeMst> GetExchangeMst(const Tarsk::LotteryMst& lotteryMst) {
  // Value is compared only for ITEM rows, since the same number under another consume type is not
  // an item id. The first match in table order wins.
  for (const auto& row : Tarsk::ExchangeMstTable::Items())
    if (row->ConsumeType() == CONSUME_TYPE::ITEM && row->Value() == lotteryMst.ExchangeMasterItemId()) return row;
  return nullptr;
}

// Uses the same match as GetExchangeMst but collects every hit in list order; the result is empty
// when nothing matches.
std::vector<std::shared_ptr<Tarsk::ExchangeItemData>> GetExchangeItemDataArray(const Tarsk::LotteryMst& lotteryMst) {
  std::vector<std::shared_ptr<Tarsk::ExchangeItemData>> items;
  for (const auto& item : Tarsk::MngExchangeItemData::ExchangeItemDataList())
    if (item->ConsumeType() == CONSUME_TYPE::ITEM && item->Value() == lotteryMst.ExchangeMasterItemId()) items.push_back(item);
  return items;
}

void OpenFreeConfirm(Engine::Component* owner, const std::string& lotteryName, const Tarsk::IGachaPriceData& price,
                     System::Action<> onRun) {
  const bool daily = price.RepeatType() == Tarsk::GACHA_REPEAT_TYPE::DAILY;
  const bool tutorial = Tarsk::TutorialController::IsTutorialDoing();
  // Slot 0 cancels; slot 1 draws.
  Tarsk::TextDialog::Create(owner, daily ? "GachaConfirmFreeDaily" : "GachaConfirmFree",
                            {System::Action<>([] { Tarsk::TextDialog::SetIsEnableBackKeyEvent(true); }), System::Action<>([onRun] {
                               // Both buttons turn the back key on again, as OpenFreeConfirm may
                               // have turned it off for the tutorial. Here that happens before
                               // onRun, so whatever the draw opens starts with the key enabled.
                               Tarsk::TextDialog::SetIsEnableBackKeyEvent(true);
                               onRun.Call();
                             })});
  Tarsk::TextDialog::SetMessageParameters({lotteryName, std::to_string(price.PlayCount())});
  Tarsk::TextDialog::SetIsEnableBackKeyEvent(!tutorial);
  Tarsk::TextDialog::SetGrayoutCancelButton(tutorial);
  Tarsk::TextDialog::Open();
}

// The purchase block is tested first, so it wins even with the confirmation open. Otherwise the
// first call opens the confirmation and a call made while it is open leads on to the shop; without
// a confirmation nothing happens.
void LeadToShop(GachaConfirmDialog* confirm, Engine::Ref<Tarsk::ShortMessageDialog>& shortMessage,
                const GachaController::GachaPtr& gacha, const GachaController::PricePtr& price) {
  if (Tarsk::ShopUtils::CheckRejectPurchaseFlag())
    return Tarsk::ShellPorts::ShowShortMessage(shortMessage, Tarsk::TextMstTable::GetText("GemShop_ClosedGemShopMessage"));
  if (confirm && confirm->IsOpened()) {
    return Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::ShopScene);
  }
  if (confirm) confirm->Open(gacha, price, 0);
}

}  // namespace GachaUtils

}  // namespace Lumeva::Scenes::Gacha
