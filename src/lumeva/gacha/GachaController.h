#pragma once
// GachaController carries one draw from the chosen price to the start of its effect: the
// client check (lack, expired ticket), the draw request through the gacha manager, the
// server's result codes, and the hand-over to the play scene (card gachas) or to the item
// draw dialog (item gachas). It owns no screen; every outcome goes out through a callback
// the owning scene binds. The input lock of a draw is released at the start of its answer,
// on every path.
//
// GachaUtils: the bonus rewards after a draw and the exchange rows of a lottery.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "lumeva/gacha/GachaPlayDialog.h"
#include "system/Delegate.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"

namespace Engine {
class Component;
}

namespace Tarsk {
class ShortMessageDialog;
}

namespace Lumeva::Scenes::Gacha {

class GachaConfirmDialog;
enum class USE_CATEGORY_TYPE { Medal = 0, Ticket = 1 };

class GachaController {
 public:
  enum class LotteryCategory : std::uint32_t { NONE = 0, CARD = 1, ITEM = 2 };
  enum class ClientError { SUCCESS = 0, LACK = 1, EXPIRED = 2 };
  using GachaPtr = std::shared_ptr<Tarsk::IGachaData>;
  using PricePtr = std::shared_ptr<Tarsk::IGachaPriceData>;

  // `owner`: the scene whose life the dialogs opened here follow (none in plain tests).
  explicit GachaController(Engine::Component* owner = nullptr) : m_Owner(owner) {}
  ~GachaController() { Dispose(); }
  GachaController(const GachaController&) = delete;
  GachaController& operator=(const GachaController&) = delete;

  System::Action<int> OnTabSelected;
  System::Action<PricePtr, std::uint64_t> OnPriceSelected;
  System::Action<GachaPtr> OnGachaSelected;
  System::Action<GachaPtr, PricePtr, std::uint64_t> OnPlayCheckd;
  System::Action<GachaPtr, PricePtr, std::shared_ptr<const Tarsk::GachaBonusItemData>, bool> OnRunSuccessed;
  System::Action<GachaPtr, PricePtr> OnFailedLoss;
  System::Action<> OnFailedExpired;
  System::Action<USE_CATEGORY_TYPE> OnSelectUseCategory;
  System::Action<> OnOpenPlayGachaDialog;
  System::Action<> OnClosePlayGachaDialog;

  void SelectGacha(GachaPtr gacha) { OnGachaSelected.Call(std::move(gacha)); }
  void SelectTab(int index) { OnTabSelected.Call(index); }
  void SelectPrice(PricePtr price, std::uint64_t itemId) { OnPriceSelected.Call(std::move(price), itemId); }
  void ToggleUseCategory(USE_CATEGORY_TYPE category) { OnSelectUseCategory.Call(category); }

  // Exactly one of OnFailedExpired, OnFailedLoss or OnPlayCheckd.
  void PlayCheck(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId);
  static ClientError HasErrorFromCL(const Tarsk::IGachaPriceData& price, std::uint64_t itemId);
  // Sends the draw; its answer ends in OnRunSuccessed, OnFailedLoss, OnFailedExpired or the
  // error dialog.
  void Run(const GachaPtr& gacha, const PricePtr& price, std::uint64_t itemId);
  void FailureFromSV(const GachaPtr& gacha, const PricePtr& price, Tarsk::RESULT_CODE code);
  // Stages the drawn results of the last draw.
  void ExecuteEffect(const GachaPtr& gacha, const PricePtr& price,
                     std::shared_ptr<const Tarsk::GachaBonusItemData> bonusItemData, bool isTutorialDoing);
  static void CallError(const std::string& text);
  // "エラーコード : {0}" with the code's member name (its number when it has none).
  static std::string ErrorText(Tarsk::RESULT_CODE code);
  void Lack(const Tarsk::IGachaPriceData& price);
  void Dispose();

  GachaPlayDialog* PlayDialog() const { return m_gachaPlayDialog.Get(); }

 private:
  Engine::Component* m_Owner;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
  Engine::Ref<GachaPlayDialog> m_gachaPlayDialog;
};

namespace GachaUtils {
// The lottery reward rows of the bonus for that price number in one reward dialog; onComplete
// once it has closed (at once without rewards).
void OpenBonusItemGet(Engine::Component* owner, const Tarsk::GachaBonusItemData* bonusItem, std::uint32_t priceNumber,
                      System::Action<> onComplete);
Tarsk::MstPtr<Tarsk::ExchangeMst> GetExchangeMst(const Tarsk::LotteryMst& lotteryMst);
std::vector<std::shared_ptr<Tarsk::ExchangeItemData>> GetExchangeItemDataArray(const Tarsk::LotteryMst& lotteryMst);
// A lack of currency: while purchases are rejected a short message says so; with the
// confirmation open the shop is pushed over the gacha; otherwise the confirmation opens in its
// lack form.
// The free draw's confirmation (its daily form for a daily price) with the lottery's name and
// the draw count; its draw button runs `onRun`. While the tutorial runs, its cancel is greyed
// and its back key off.
void OpenFreeConfirm(Engine::Component* owner, const std::string& lotteryName, const Tarsk::IGachaPriceData& price,
                     System::Action<> onRun);
void LeadToShop(GachaConfirmDialog* confirm, Engine::Ref<Tarsk::ShortMessageDialog>& shortMessage,
                const GachaController::GachaPtr& gacha, const GachaController::PricePtr& price);
}  // namespace GachaUtils

}  // namespace Lumeva::Scenes::Gacha
