/*
 * Lists the goods offered for one currency, lets the player exchange for them and reports what was
 * obtained. The scene picks the exchange from its input or save, plays the background movie,
 * requests the offers and hands over to the controller, which filters and sorts them for the
 * scroll. Rows send taps back up through callbacks; the controller checks them, opens the amount
 * dialog, sends the exchange, fetches the counts again and reports. A card reward first goes
 * through a reveal scene, its report waiting in this scene. Delayed callbacks test a Ref before
 * use, and generation counters discard outdated updates.
 */
#include "lumeva/exchange/ExchangeItemList.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lumeva/cards/CardScreenTimeline.h"
#include "lumeva/cards/SortMenuButtons.h"
#include "lumeva/exchange/ExchangeRowMotion.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/sortdialog/MemberSortDialog.h"

namespace Tarsk::Scenes::ExchangeItem {

namespace {

// An offer without a master row counts as unavailable. The row is tested first because the release
// label is read from it.
bool ExchangeItemIsAvailable(const ExchangeItemData& item) {
  return item.ExchangeItemMst() && ReleaseLabelMstTable::IsAvailable(item.ExchangeItemMst()->MasterReleaseLabelId());
}

std::string ExchangeRewardName(const ExchangeItemRewardMst& reward) { return RewardUtils::GetRewardName(reward.Type(), reward.Value()); }

// The character of a card reward, when both rows exist.
MstPtr<CharacterMst> ExchangeCardCharacter(const ExchangeItemRewardMst& reward) {
  // The value is a card id only for a card reward. For another type the same number could hit an
  // unrelated card, so the type is tested before the lookup.
  if (reward.Type() != REWARD_TYPE::CARD) return nullptr;
  const auto card = CardMstTable::Get(reward.Value());
  return card ? CharacterMstTable::Get(card->MasterCharacterId()) : nullptr;
}

void ExchangeLoadMiniIcon(const Engine::Component* owner, Engine::Image* image, const ExchangeItemData& item) {
  if (!image) return;
  // The sprite can arrive after the image is gone, so the callback holds a Ref and tests it
  // instead of keeping the raw pointer. A null sprite disables the image, so no stale icon stays
  // in view.
  Engine::Ref<Engine::Image> ref(image);
  MiniIconLoader::Load(owner, item.ConsumeType(), item.PointType(), item.Value(), [ref](Engine::Sprite* sprite) {
    if (!ref) return;
    ref->setSprite(sprite);
    ref->setEnabled(sprite != nullptr);
  });
}

// The reward detail dialog for `reward`, as one that can be acquired.
void BindRewardDetail(ButtonEvent& button, MstPtr<ExchangeItemRewardMst> reward) {
  // The handler holds its own pointer to the reward, so it does not depend on which item the row
  // or dialog shows later. A null reward gives a button that does nothing.
  button.SetOnClick([reward = std::move(reward)] {
    if (reward) Lumeva::RewardDetailDialog::Open(*reward, Lumeva::RewardDetailDialog::RewardTextType::CanBeAcquired, nullptr);
  });
}

}  // namespace

// --- the dialogs --------------------------------------------------------------------------------

void ExchangeItemDialogBase::Start() {
  DialogBase::Start();
  // Initialize calls Bind as well, so the buttons are wired whichever of the two runs first.
  Bind();
}

void ExchangeItemDialogBase::Bind() {
  if (!m_ExchangeButton) return;
  Engine::Ref<ExchangeItemDialogBase> self(this);
  // The button takes slot 0 of the append buttons, and the action below is set for that same slot.
  // It only closes the dialog: for the amount dialog, the exchange starts in the controller's
  // closed callback, which takes every result code but Escape as a yes.
  SetAppendButtons({m_ExchangeButton.Get()});
  SetAppendButtonAction(0, [self] {
    if (self) self->Close();
  });
}

// Fills the dialog from the item but does not open it. A null item still binds the buttons and
// replaces m_Item, then returns with the labels untouched.
void ExchangeItemDialogBase::Initialize(ItemPtr item, int exchangeAmount) {
  Bind();
  m_Item = std::move(item);
  if (!m_Item) return;
  const auto& reward = m_Item->ExchangeItemRewardMst();
  if (m_EchangeItemImg) ExchangeLoadMiniIcon(this, m_EchangeItemImg.Get(), *m_Item);
  if (m_RewardIcons) {
    if (reward) {
      m_RewardIcons->Load(*reward, nullptr);
      m_RewardIcons->SetCardExchangeItem(reward->Type(), reward->Value(), reward->Amount());
    } else {
      // With no reward the icon is given NONE, so a dialog used again does not keep the card state
      // of the item before.
      m_RewardIcons->SetCardExchangeItem(REWARD_TYPE::NONE, 0, 0);
    }
  }
  if (reward) {
    std::string name = ExchangeRewardName(*reward);
    // For a card the character's name replaces the card's own name here, while a list row shows
    // the two together.
    if (const auto chara = ExchangeCardCharacter(*reward)) name = chara->Name();
    if (m_RewardNameText) m_RewardNameText->SetText(name);
    if (m_RewardDetailText) m_RewardDetailText->SetText(RewardUtils::GetRewardDetail(reward->Type(), reward->Value()));
    if (m_RewardCountText) m_RewardCountText->SetText(RewardUtils::GetRewardAmountX(reward->Type(), reward->Amount()));
  }
  if (m_RewardDetailButton) BindRewardDetail(*m_RewardDetailButton, reward);
  // The balance is read once, here. SetExchangeAmount works out what is left from this copy, so a
  // later change of the points does not show until Initialize runs again.
  m_OwnPointAmount = m_Item->GetOwnPointAmount();
  if (m_ExchangeAmountObject) m_ExchangeAmountObject->SetActive(m_Item->IsRewardCountable());
  // The labels settle over two frames: 0, then the amount passed in.
  const unsigned generation = ++m_Generation;
  Engine::Ref<ExchangeItemDialogBase> self(this);
  // Both steps compare the generation they were started with. If Initialize runs again within
  // these two frames, the counter has moved on and the older steps drop out, so they cannot write
  // the former item's amount over the new one.
  CallWaitForOneFrame([self, generation, exchangeAmount] {
    if (!self || self->m_Generation != generation) return;
    self->SetExchangeAmount(0);
    self->CallWaitForOneFrame([self, generation, exchangeAmount] {
      if (self && self->m_Generation == generation) self->SetExchangeAmount(exchangeAmount);
    });
  });
}

void ExchangeItemDialogBase::SetExchangeAmount(int amount) {
  if (m_ExchangeAmountText) m_ExchangeAmountText->SetText(std::to_string(amount));
  if (m_PointAmountToText && m_Item) {
    // One factor is widened before the multiplication, so a large amount times a large price does
    // not overflow an int. With 500 points and a price of 120, amount 3 leaves 500 - 360 = 140;
    // amount 5 gives -100, which is shown as 0.
    const std::int64_t left = m_OwnPointAmount - static_cast<std::int64_t>(amount) * m_Item->PointAmount();
    m_PointAmountToText->SetText(std::to_string(std::max<std::int64_t>(0, left)));
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemDialogBase, DialogBase, "Tarsk.Scenes.ExchangeItem.ExchangeItemDialogBase", m_RewardIcons,
                                m_RewardNameText, m_RewardCountText, m_RewardDetailText, m_ExchangeAmountText, m_PointAmountToText,
                                m_ExchangeAmountObject, m_EchangeItemImg, m_ExchangeButton, m_RewardDetailButton);

void ExchangeItemAmountDialog::Bind() {
  ExchangeItemDialogBase::Bind();
  Engine::Ref<ExchangeItemAmountDialog> self(this);
  if (m_ValueRegulator)
    m_ValueRegulator->OnChangeValue = [self](int value) {
      if (!self) return;
      // The controller reads ExchangeAmount after the dialog has closed, so each change of the
      // regulator has to be stored as well as displayed.
      self->ExchangeAmount = value;
      self->SetExchangeAmount(value);
    };
}

void ExchangeItemAmountDialog::Initialize(ItemPtr item, int exchangeAmount, int exchangeLimit) {
  if (!item) return;
  // Anything below 1 starts at 1, and anything above the limit is cut to it: with a limit of 7, 0
  // becomes 1 and 9 becomes 7. A start of 1 with a limit of 0 gives 0, which the controller's
  // closed callback ignores, so nothing is exchanged.
  ExchangeAmount = exchangeAmount < 1 ? 1 : std::min(exchangeAmount, exchangeLimit);
  const auto& reward = item->ExchangeItemRewardMst();
  const bool countable = item->IsRewardCountable();
  if (m_ValueRegulator) {
    // A reward that cannot be counted has no regulator, so the amount remains the one set above.
    m_ValueRegulator->sceneObject()->SetActive(countable);
    if (countable) {
      ButtonValueRegulator::Settings settings;
      settings.MinValue = MinExchangeAmount;
      settings.DeltaValue = ExchangeAmountDelta;
      settings.DeltaDeltaValue = 0;
      settings.MaxValue = exchangeLimit;
      settings.IsCircularRange = false;
      settings.LocksButtonOnLimit = true;
      settings.LocksButtonWithGrayout = true;
      settings.LongPressDeltaValue = 1;
      m_ValueRegulator->Setup(settings, ExchangeAmount, false);
    }
  }
  if (m_CharacterExchangeMesseage) m_CharacterExchangeMesseage->SetActive(reward && reward->Type() == REWARD_TYPE::CARD);
  // The item pointer is given away here, so whatever reads the item in this method has to stand
  // above this line.
  ExchangeItemDialogBase::Initialize(std::move(item), exchangeAmount);
  // Escape is how the controller recognises a cancelled exchange. It is switched off and greyed
  // out during the tutorial, so the player cannot leave the guided step that way.
  SetEscapeButtonEnable(!TutorialController::IsTutorialDoing());
  SetEscapeButtonGrayout(TutorialController::IsTutorialDoing());
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemAmountDialog, ExchangeItemDialogBase, "Tarsk.Scenes.ExchangeItem.ExchangeItemAmountDialog",
                                m_CharacterExchangeMesseage, m_ValueRegulator);

void ExchangeItemConfirmDialog::Open(ItemPtr item, int exchangeAmount, int /*exchangeLimit*/) {
  // Read before the item is moved into Initialize; afterwards the pointer can no longer be relied
  // on. Without an item the button text is looked up for NONE.
  const POINT_TYPE pointType = item ? item->PointType() : POINT_TYPE::NONE;
  Initialize(std::move(item), exchangeAmount);
  if (m_ExchangeButtonText) m_ExchangeButtonText->SetText(ExchangeItemUtils::GetExchangeName(pointType));
  DialogBase::Open();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemConfirmDialog, ExchangeItemDialogBase, "Tarsk.Scenes.ExchangeItem.ExchangeItemConfirmDialog",
                                m_ExchangeButtonText);

void ExchangeItemResultDialog::Open(ItemPtr item, int exchangeAmount) {
  Initialize(std::move(item), exchangeAmount);
  // The base is named in full because the Open declared in this class hides the one it inherits.
  DialogBase::Open();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemResultDialog, ExchangeItemDialogBase, "Tarsk.Scenes.ExchangeItem.ExchangeItemResultDialog");

// Gives the conditions behind a category. An empty list means no restriction, which is what All
// and any unlisted value get through the default case. The lists are static, so the returned
// reference stays valid after the call.
const std::vector<ExchangeItemFilterDialog::CategoryFilterContainer>& ExchangeItemFilterDialog::Containers(CategoryFilter category) {
  static const std::vector<CategoryFilterContainer> none;
  static const std::vector<CategoryFilterContainer> main{{{REWARD_TYPE::POINT}, {}}};
  // The first set holds reward types, the second item categories, and an empty set asks for
  // nothing. This is the one entry that uses both: the reward must be an item, and that item must
  // be a ticket.
  static const std::vector<CategoryFilterContainer> ticket{{{REWARD_TYPE::ITEM}, {ITEM_CATEGORY::TICKET}}};
  static const std::vector<CategoryFilterContainer> stamp{{{REWARD_TYPE::STAMP}, {}}};
  static const std::vector<CategoryFilterContainer> card{{{REWARD_TYPE::CARD}, {}}};
  switch (category) {
    case CategoryFilter::Main: return main;
    case CategoryFilter::Ticket: return ticket;
    case CategoryFilter::Stamp: return stamp;
    case CategoryFilter::Card: return card;
    default: return none;
  }
}

bool ExchangeItemFilterDialog::CategoryFilterContainer::Filter(const ExchangeItemData& item) const {
  const auto& reward = item.ExchangeItemRewardMst();
  const REWARD_TYPE type = reward ? reward->Type() : REWARD_TYPE::NONE;
  // A missing reward counts as NONE, so it fails any type set that does not name NONE. In the
  // ticket container a point reward stops here, while an item reward goes on to the category test.
  if (!RewardTypeFilter.empty() && !RewardTypeFilter.contains(type)) return false;
  // The reward's value is used as an item id without a look at its type. A container that sets
  // item categories therefore has to limit the type to ITEM too, as the ticket one does; otherwise
  // a card or stamp number could match an unrelated item row.
  if (!ItemCategoryFilter.empty() && reward)
    if (const auto row = ItemMstTable::Get(reward->Value())) return ItemCategoryFilter.contains(row->Category());
  return true;
}

// Returns the items that pass the category and the sold-out choice, in the order they came in.
// Null entries are dropped, and where a category has several containers, matching one of them is
// enough.
std::vector<ItemPtr> ExchangeItemFilterDialog::Filter(const std::vector<ItemPtr>& dataList) const {
  const auto& containers = Containers(m_SelectCategoryFilter);
  std::vector<ItemPtr> kept;
  for (const auto& item : dataList) {
    if (!item) continue;
    if (!containers.empty() &&
        std::none_of(containers.begin(), containers.end(), [&item](const CategoryFilterContainer& c) { return c.Filter(*item); }))
      continue;
    if (item->IsSoldOut()) {
      const auto& reward = item->ExchangeItemRewardMst();
      const REWARD_TYPE type = reward ? reward->Type() : REWARD_TYPE::NONE;
      // The check boxes concern sold-out items alone. One whose type is in the table is hidden
      // while that type is unticked; a type outside the table has no box to hide it with, so its
      // sold-out items stay listed.
      const bool hidden = std::find(SoldOutFilterTable.begin(), SoldOutFilterTable.end(), type) != SoldOutFilterTable.end() &&
                          !m_SelectSoldOutFilterHash.contains(type);
      if (hidden) continue;
    }
    kept.push_back(item);
  }
  return kept;
}

void ExchangeItemFilterDialog::DoOnOpen() {
  Engine::Ref<ExchangeItemFilterDialog> self(this);
  if (m_CloseButton) {
    SetAppendButtons({m_CloseButton.Get()});
    SetAppendButtonAction(0, [self] {
      if (self) self->Close();
    });
  }
  if (m_CategoryToggleRadio) {
    m_CategoryToggleRadio->OnSelected = [self](int index) {
      // The toggle index is cast straight to CategoryFilter, so the toggles have to stand in the
      // same order as the enum's values.
      if (self) self->m_SelectCategoryFilter = static_cast<CategoryFilter>(index);
    };
    m_CategoryToggleRadio->SelectToggle(static_cast<int>(m_SelectCategoryFilter));
  }
  if (m_SoldOutCheckBox) {
    // Box i stands for entry i of SoldOutFilterTable. A box beyond the table's end maps to NONE
    // instead of reading past the array.
    const auto kind = [](int index) {
      return index >= 0 && index < static_cast<int>(SoldOutFilterTable.size()) ? SoldOutFilterTable[static_cast<std::size_t>(index)]
                                                                              : REWARD_TYPE::NONE;
    };
    m_SoldOutCheckBox->OnSelected = [self, kind](int index) {
      if (self) self->m_SelectSoldOutFilterHash.insert(kind(index));
    };
    m_SoldOutCheckBox->OnUnselected = [self, kind](int index) {
      if (self) self->m_SelectSoldOutFilterHash.erase(kind(index));
    };
    // Brings the boxes in line with the stored choice, so reopening the dialog shows what was
    // picked last time.
    for (int i = 0; i < m_SoldOutCheckBox->ToggleCount(); ++i)
      if (auto* toggle = m_SoldOutCheckBox->GetToggle(i)) toggle->SetSelect(m_SelectSoldOutFilterHash.contains(kind(i)));
  }
  if (m_ResetButton)
    m_ResetButton->SetOnClick([self] {
      if (!self) return;
      // Reset writes neither stored choice itself. It moves the controls and relies on the
      // handlers set above to record the change. All boxes ticked means that no sold-out item is
      // hidden.
      if (self->m_CategoryToggleRadio) self->m_CategoryToggleRadio->SelectToggle(static_cast<int>(CategoryFilter::All));
      if (self->m_SoldOutCheckBox) self->m_SoldOutCheckBox->CheckToggleAll(true);
    });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemFilterDialog, DialogBase, "Tarsk.Scenes.ExchangeItem.ExchangeItemFilterDialog",
                                m_CategoryToggleRadio, m_SoldOutCheckBox, m_ResetButton, m_CloseButton);

// --- a row -------------------------------------------------------------------------------------

void ExchangeItemScrollItem::Start() { Bind(); }

void ExchangeItemScrollItem::Bind() {
  Engine::Ref<ExchangeItemScrollItem> self(this);
  if (m_ExchangeButton)
    m_ExchangeButton->SetOnClick([self] {
      // The limit is read when the button is pressed, not when it is bound, so the request carries
      // the value from the latest Refresh.
      if (self) self->RequestExchange.Call(self->m_ExchangeLimit);
    });
  if (m_SouldOutButton)
    m_SouldOutButton->SetOnClick([self] {
      if (self) self->SouldButtonOnClick.Call();
    });
}

// Binds the row to an item. What depends on the item alone is set here; what also depends on the
// points held or the exchange counts is left to Refresh, which the list can then run again without
// rebinding.
void ExchangeItemScrollItem::Setup(ItemPtr item, std::int64_t ownPointAmount) {
  Bind();
  m_ExchangeItemData = std::move(item);
  // An empty row still goes through Refresh, which clears its limit, its badge and the recommended
  // mark left by an earlier item.
  if (!m_ExchangeItemData) return Refresh(ownPointAmount);
  ExchangeLoadMiniIcon(this, m_ExchangeItemImg.Get(), *m_ExchangeItemData);
  if (m_ExchangeItemDataNode) m_ExchangeItemDataNode->Broadcast(m_ExchangeItemData, nullptr);
  if (const auto& reward = m_ExchangeItemData->ExchangeItemRewardMst()) {
    std::string name = ExchangeRewardName(*reward);
    // For a card the name becomes a text of two parts, the card's name and the character's. Other
    // rewards keep the plain reward name.
    if (const auto chara = ExchangeCardCharacter(*reward))
      name = TextMstTable::GetText("Common_CardFullName2Line", name, chara->Name());
    if (m_RewardNameText) m_RewardNameText->SetText(name);
    if (m_RewardIconsPrefab) m_RewardIconsPrefab->Setup(*reward, true, "×", nullptr);
  }
  if (m_PointAmountText) m_PointAmountText->SetText(std::to_string(m_ExchangeItemData->PointAmount()));
  if (m_DetailButton) {
    BindRewardDetail(*m_DetailButton, m_ExchangeItemData->ExchangeItemRewardMst());
    m_DetailButton->SetEnable(!TutorialController::IsTutorialDoing());
  }
  Refresh(ownPointAmount);
}

void ExchangeItemScrollItem::ItemAnimationPrepareEnter() {
  AnimatorPlayerLite* player = m_AnimatorPlayer.Get();
  if (!player) return;
  // The first call plays clip 0 and pauses it at once, which holds the row at the start of its
  // entry until ItemAnimationEnter resumes it.
  if (!m_isPrepared) {
    m_isPrepared = true;
    player->Play(0);
    player->Pause();
    return;
  }
  // A row moved while it entered stands below its place: its entry plays again.
  if (m_isEntered && player->transform()->localPosition().y < 0.0f) player->Play(0);
}

void ExchangeItemScrollItem::ItemAnimationEnter(int index, System::Action<> onComplete) {
  AnimatorPlayerLite* player = m_AnimatorPlayer.Get();
  const Engine::Animator* animator = player ? player->animator() : nullptr;
  // Callers count on the completion, as PostEnter does when it waits for the rows, so a row that
  // cannot animate reports at once. So does a row whose entry has already begun, even if it is
  // still moving, since m_isEntered is set before the wait.
  if (!player || !player->isActiveAndEnabled() || !animator || !animator->isActiveAndEnabled() || m_isEntered) return onComplete.Call();
  m_isEntered = true;
  m_OnEntered = std::move(onComplete);
  Engine::Ref<ExchangeItemScrollItem> self(this);
  // The rows enter one after another: row 0 starts after 0.15 seconds, and row 4 follows it by
  // four times AnimWaitTime.
  CallWaitForSeconds(0.15f + static_cast<float>(index) * AnimWaitTime, [self] {
    if (!self) return;
    // The player is looked up again because it may have gone during the wait. The entry is then
    // finished directly, so the caller still gets its completion.
    AnimatorPlayerLite* p = self->m_AnimatorPlayer.Get();
    if (!p) return self->FinishEnter();
    p->Resume();
    // An entry without an end notice has nothing to wait for.
    if (!Lumeva::CardScreenTimeline::Sends(p, 0, "AnimationEvent_NotifyEnd")) return self->FinishEnter();
    p->NotifyEndOnce = [self] {
      if (self) self->FinishEnter();
    };
  });
}

void ExchangeItemScrollItem::SubTutorialAnimationEnable(bool isEnable) {
  AnimatorPlayerLite* player = m_AnimatorPlayer.Get();
  Engine::Animator* animator = player ? player->animator() : nullptr;
  if (!animator) return;
  animator->setEnabled(isEnable);
  // Switched off, the row stands at its place at once (it may be lifted out of the list next).
  if (auto* motion = player->GetComponent<Lumeva::ExchangeRowMotion>()) motion->Sample();
}

Engine::RectTransform* ExchangeItemScrollItem::FocusRect() {
  // The row's plate: the row's own rectangle holds its place in the list's layout.
  if (AnimatorPlayerLite* player = m_AnimatorPlayer.Get()) return static_cast<Engine::RectTransform*>(player->transform());
  return rectTransform();
}

// Updates everything that follows the points held and the exchange counts. It runs at the end of
// Setup and again from the list whenever the points change, so it must cope with a row that has no
// item.
void ExchangeItemScrollItem::Refresh(std::int64_t ownPointAmount) {
  const auto& item = m_ExchangeItemData;
  if (m_RecommendedMark) m_RecommendedMark->SetActive(item && item->IsRecommended());
  const auto& reward = item ? item->ExchangeItemRewardMst() : nullptr;
  if (m_PossessionCountText)
    m_PossessionCountText->SetText(reward ? RewardUtils::GetRewardOwnAmountText(*reward) : std::string());
  m_ExchangeLimit = 0;
  if (!item) {
    // Raising the generation cancels a badge still waiting from the former item; otherwise it
    // would pass its check and run against the emptied row.
    ++m_BadgeGeneration;
    if (m_RewardIconsPrefab) m_RewardIconsPrefab->SetCardExchangeItem(REWARD_TYPE::NONE, 0, 0);
    return;
  }
  // Clamped before narrowing, because a plain cast would wrap: 3,000,000,000 points would turn
  // into -1,294,967,296. Here they become 2,147,483,647, and a negative balance becomes 0.
  const auto own = static_cast<std::int32_t>(std::clamp<std::int64_t>(ownPointAmount, 0, std::numeric_limits<std::int32_t>::max()));
  m_ExchangeLimit = ExchangeItemUtils::CalcExchangeLimit(*item, own);
  // A limit of 0 or less means the offer can be repeated without end. Such an offer is not marked
  // sold out here, and its remaining-amount block is switched off below.
  const bool limited = item->ExchangeLimit() > 0;
  if (m_RemainingAmountRect) m_RemainingAmountRect->SetActive(limited && item->IsRewardCountable());
  std::string reset;
  switch (item->TimeResetType()) {
    case TIME_RESET_TYPE::DAILY: reset = TextMstTable::GetText("Exchange_ResetDayDaily"); break;
    case TIME_RESET_TYPE::WEEKLY: reset = TextMstTable::GetText("Exchange_ResetDayWeekly"); break;
    case TIME_RESET_TYPE::MONTHLY: reset = TextMstTable::GetText("Exchange_ResetDayMonthly"); break;
    default: break;
  }
  // With a limit of 5 and a count of 5, nothing remains and the row is sold out. A count of 6
  // would give -1, so a sold-out row prints 0 instead. Without a limit the difference means
  // nothing, for example 0 - 3 = -3, which is why soldOut also asks for limited.
  const int remaining = item->ExchangeLimit() - item->ExchangeCount;
  const bool soldOut = limited && remaining < 1;
  if (m_RemainingAmountText) m_RemainingAmountText->SetText(reset + TextMstTable::GetText("Exchange_RemainCount", soldOut ? 0 : remaining));
  if (m_SoldOutMark) m_SoldOutMark->SetActive(soldOut);
  // The two buttons take turns: a sold-out row offers the one that explains why, any other row the
  // one that requests the exchange.
  if (m_SouldOutButton) m_SouldOutButton->sceneObject()->SetActive(soldOut);
  if (m_ExchangeButton) m_ExchangeButton->sceneObject()->SetActive(!soldOut);
  if (m_PointRect) m_PointRect->SetActive(true);
  UpdateCardExchangeBadge(soldOut);
}

void ExchangeItemScrollItem::UpdateCardExchangeBadge(bool soldOut) {
  // A later refresh (or another item bound to the row) supersedes a badge still waiting.
  const unsigned generation = ++m_BadgeGeneration;
  if (!m_RewardIconsPrefab) return;
  // A sold-out row loses its badge at once. Since the generation has already been raised, a badge
  // still on its way cannot bring it back.
  if (soldOut) return m_RewardIconsPrefab->SetCardExchangeItem(REWARD_TYPE::NONE, 0, 0);
  Engine::Ref<ExchangeItemScrollItem> self(this);
  CallWaitForSeconds(0.25f, [self, generation] {
    // The item is read when the wait ends, not captured when it starts. The generation test
    // ensures that no newer refresh has come in between.
    if (!self || self->m_BadgeGeneration != generation || !self->m_RewardIconsPrefab || !self->m_ExchangeItemData) return;
    const auto& reward = self->m_ExchangeItemData->ExchangeItemRewardMst();
    if (reward) self->m_RewardIconsPrefab->SetCardExchangeItem(reward->Type(), reward->Value(), reward->Amount());
    else self->m_RewardIconsPrefab->SetCardExchangeItem(REWARD_TYPE::NONE, 0, 0);
  });
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemScrollItem, ScrollItemBase, "Tarsk.Scenes.ExchangeItem.ExchangeItemScrollItem",
                                m_ExchangeItemDataNode, m_PossessionCountText, m_RemainingAmountText, m_RewardNameText,
                                m_RewardIconsPrefab, m_PointAmountText, m_RemainingAmountRect, m_PointRect, m_SoldOutMark,
                                m_RecommendedMark, m_SouldOutButton, m_ExchangeButton, m_ExchangeItemImg, m_DetailButton,
                                m_AnimatorPlayer);

// --- the list ----------------------------------------------------------------------------------

void ExchangeItemScroll::Create(std::vector<ItemPtr> items, std::int64_t ownPointAmount, float scrollPosition,
                                System::Action<> onComplete) {
  // The items and the balance are stored before the base builds the list, because BindRow reads
  // both when a row is initialised.
  m_Items = std::move(items);
  m_ownPointAmount = ownPointAmount;
  Engine::Ref<ExchangeItemScroll> self(this);
  OnInitializeItem = System::Action<ExchangeItemScrollItem*>([self](ExchangeItemScrollItem* row) {
    if (self) self->BindRow(row);
  });
  ScrollBase::Create(static_cast<int>(m_Items.size()), System::Action<>([self, scrollPosition, onComplete] {
    // The position is applied only once the base reports the list as built. The completion is
    // called even if the list has gone, since the controller releases its input lock there.
    if (self) self->SetVerticalNormalizedPosition(scrollPosition);
    onComplete.Call();
  }));
}

void ExchangeItemScroll::Refresh(std::int64_t ownPointAmount) {
  // Kept as well as handed out, so that rows bound later start from the new balance. Rows with a
  // negative index are not bound to an entry and are passed over.
  m_ownPointAmount = ownPointAmount;
  ForEachScrollItem([ownPointAmount](ExchangeItemScrollItem* row) {
    if (row->Index() >= 0) row->Refresh(ownPointAmount);
  });
}

void ExchangeItemScroll::BindRow(ExchangeItemScrollItem* row) {
  // An index outside the current items leaves the row as it is, which protects the access below.
  if (!row || row->Index() < 0 || static_cast<std::size_t>(row->Index()) >= m_Items.size()) return;
  // The row's request captures this pointer, not the index, so a tap names the item the row was
  // bound to even if m_Items has been replaced since.
  const ItemPtr item = m_Items[static_cast<std::size_t>(row->Index())];
  row->Setup(item, m_ownPointAmount);
  Engine::Ref<ExchangeItemScroll> self(this);
  row->RequestExchange = [self, item](int limit) {
    if (self) self->RequestExchange.Call(item, limit);
  };
  row->SouldButtonOnClick = SoldOutButtonOnClick;
  // Preparing has to come first: it pauses the clip that the entry resumes after its delay. No one
  // waits for this entry, hence the null completion.
  row->ItemAnimationPrepareEnter();
  row->ItemAnimationEnter(row->Index(), nullptr);
}

// Returns the rows that are bound to an entry and active, from the top index down the list. They
// are handed out as Refs, so a caller can keep them and test whether they still exist.
std::vector<Engine::Ref<ExchangeItemScrollItem>> ExchangeItemScroll::Rows() {
  std::vector<ExchangeItemScrollItem*> rows;
  ForEachScrollItem([&rows](ExchangeItemScrollItem* row) {
    if (row->Index() >= 0 && row->sceneObject()->activeInHierarchy()) rows.push_back(row);
  });
  std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Index() < b->Index(); });
  return {rows.begin(), rows.end()};
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ExchangeItemScroll, ScrollBase<ExchangeItemScrollItem>, "Tarsk.Scenes.ExchangeItem.ExchangeItemScroll");

// --- the controller ----------------------------------------------------------------------------

void ExchangeItemController::Start() {
  Engine::Ref<ExchangeItemController> self(this);
  // The currency held and what is left of each offer follow the points, the event points and
  // the exchange counts.
  for (ManagerUpdateEvent* event :
       {&MngExchangeItemData::OnUpdateExchangeTable(), &MngCurrencyData::OnUpdatePointData(), &MngEventData::OnUpdateEventPointData()})
    *event += [self, alive = std::weak_ptr<bool>(m_Alive)] {
      // The managers' events can fire after the controller has gone. OnDestroy resets m_Alive,
      // which expires the weak pointer and silences the handler.
      if (!alive.expired() && self) self->UpdateOwnPoint();
    };
  SetupMemberFilter();
}

void ExchangeItemController::SetupMemberFilter() {
  // The set-up happens once. Without a sort controller the flag stays false, so the call from the
  // filter button can try again.
  if (m_MemberFilterReady || !m_MemberSortController) return;
  m_MemberFilterReady = true;
  Lumeva::MakeSortDialog(m_MemberSortController.Get(), m_SortDialogTemplate.Get(), m_SortDialogRoot.Get(), transform());
  // Every toggle cleared: nothing is filtered until the player chooses.
  m_MemberSortController->Init(nullptr);
  Engine::Ref<ExchangeItemController> self(this);
  m_MemberSortController->OnChangeSort = [self] {
    if (self) self->updateFilter();
  };
  if (m_MemberListTextLayout) m_MemberListTextLayout->SetSortButton(true, m_MemberSortController->CheckDefaultFilter());
}

void ExchangeItemController::OnFilterButton() {
  SetupMemberFilter();
  if (m_MemberSortController) m_MemberSortController->OpenFilteringDialog();
}

void ExchangeItemController::updateFilter() {
  if (m_MemberListTextLayout && m_MemberSortController)
    m_MemberListTextLayout->SetSortButton(true, m_MemberSortController->CheckDefaultFilter());
  // The filter changes which offers are listed, so the old position no longer means anything: the
  // list is rebuilt at 1.0, where a list without a saved position starts.
  SetupScroll(std::nullopt, false, nullptr);
}

void ExchangeItemController::OnDestroy() {
  RequestBackToHome = nullptr;
  m_ScrollDataList.clear();
  m_Alive.reset();
}

float ExchangeItemController::ScrollPosition() const { return m_Scroll ? m_Scroll->VerticalNormalizedPosition() : 1.0f; }

void ExchangeItemController::Create(EXCHANGE_TYPE exchangeType, CONSUME_TYPE consumeType, std::uint32_t value, POINT_TYPE pointType,
                                    std::uint32_t eventId, float scrollPosition, System::Action<> onComplete,
                                    CardReveal onExchangeCardItem) {
  // Stored before the request goes out; ProcessExchange calls it when the reward is a card.
  m_onExachangeCardItem = std::move(onExchangeCardItem);
  Engine::Ref<ExchangeItemController> self(this);
  MngExchangeItemData::SendGetExchangeItemList([self, exchangeType, consumeType, value, pointType, eventId, scrollPosition,
                                                onComplete = std::move(onComplete)]() mutable {
    // The answer can come after the controller has gone. The completion is called all the same,
    // because the scene's loading waits for it.
    if (!self) return onComplete.Call();
    self->Show(exchangeType, consumeType, value, pointType, eventId, scrollPosition, std::move(onComplete));
  });
}

void ExchangeItemController::Show(EXCHANGE_TYPE exchangeType, CONSUME_TYPE consumeType, std::uint32_t value, POINT_TYPE pointType,
                                  std::uint32_t eventId, float scrollPosition, System::Action<> onComplete) {
  // These fields steer CreateScrollDataQuery and the later event check, so they must be set before
  // SetupScroll. The point type is used only to name the currency in the text for an empty list;
  // offers are matched by consume type and value.
  m_ExchangeType = exchangeType;
  m_ConsumeType = consumeType;
  m_Value = value;
  m_EventId = eventId;
  if (m_EmptyText) m_EmptyText->SetText(TextMstTable::GetText("Exchange_EmptyData", ExchangeItemUtils::GetExchangeName(pointType)));
  SetupScroll(scrollPosition, false, std::move(onComplete));
}

// Builds the list anew from the manager's data without changing m_ScrollDataList, so ReportResult
// can compare the two. An offer has to match the currency in both consume type and value and be
// available.
std::vector<ItemPtr> ExchangeItemController::CreateScrollDataQuery() const {
  std::vector<ItemPtr> items;
  for (const auto& item : MngExchangeItemData::ExchangeItemDataList())
    if (item && item->ConsumeType() == m_ConsumeType && item->Value() == m_Value && ExchangeItemIsAvailable(*item)) items.push_back(item);
  // A ticket exchange lists the cards that pass the member filter.
  if (m_ExchangeType == EXCHANGE_TYPE::TICKET && m_MemberSortController) {
    // The member filter works on cards, not offers, so a sample card is made for each card reward
    // and the ids that come back pick the offers. With offers for cards 11, 12 and 13 and a filter
    // that passes 11 and 13, the offer for 12 is erased.
    Lumeva::CardList cards;
    for (const auto& item : items) {
      const auto& reward = item->ExchangeItemRewardMst();
      if (!reward || reward->Type() != REWARD_TYPE::CARD) continue;
      // A card without a master row has no sample to filter: it is not listed.
      if (auto sample = CardData::CreateSampleCard(reward->Value(), 0, false, 0)) cards.push_back(std::move(sample));
    }
    std::set<std::uint32_t> passed;
    for (const auto& card : m_MemberSortController->GetFilterCardDataList(cards)) passed.insert(card->CardId());
    std::erase_if(items, [&passed](const ItemPtr& item) {
      const auto& reward = item->ExchangeItemRewardMst();
      return !reward || !passed.contains(reward->Value());
    });
  }
  const bool tutorial = TutorialController::IsTutorialDoing();
  const auto isTarget = [](const ExchangeItemData& item) {
    const auto& reward = item.ExchangeItemRewardMst();
    return reward && reward->Type() == REWARD_TYPE::ITEM && reward->Value() == SUB_TUTORIAL_ITEM_ID;
  };
  // Sold-out offers sink to the end, then during the tutorial its item goes first, then higher
  // priority, then lower id. Take A sold out with priority 9, B with priority 1, and C and D with
  // priority 5 and ids 20 and 10: the result is D, C, B, A. The id settles ties, so the same data
  // gives the same order each time, which ReportResult relies on.
  std::stable_sort(items.begin(), items.end(), [&](const ItemPtr& a, const ItemPtr& b) {
    if (a->IsSoldOut() != b->IsSoldOut()) return !a->IsSoldOut();
    if (tutorial && isTarget(*a) != isTarget(*b)) return isTarget(*a);
    if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
    return a->ExchangeItemId() < b->ExchangeItemId();
  });
  return items;
}

void ExchangeItemController::SetupScroll(std::optional<float> moveScrollPosition, bool keepScrollPosition, System::Action<> onComplete) {
  m_ScrollDataList = CreateScrollDataQuery();
  // An explicit position wins, then the current one if it is to be kept, then 1.0. It has to be
  // read before the scroll is rebuilt below.
  const float position = moveScrollPosition ? *moveScrollPosition : keepScrollPosition ? ScrollPosition() : 1.0f;
  if (m_EmptyText) m_EmptyText->sceneObject()->SetActive(m_ScrollDataList.empty());
  if (!m_Scroll) {
    UpdateOwnPoint();
    return onComplete.Call();
  }
  // Input stays locked while the list is built. The completion releases the lock whether or not
  // the controller still exists.
  auto lock = InputManager::Lock(this);
  Engine::Ref<ExchangeItemController> self(this);
  m_Scroll->RequestExchange = [self](ItemPtr item, int limit) {
    if (self) self->OnRequestExchange(item, limit);
  };
  // Must be set before Create: BindRow copies this action into the row, so a later assignment
  // would not reach rows already bound.
  m_Scroll->SoldOutButtonOnClick = [self] {
    if (self) self->OpenShortMessageDialog(TextMstTable::GetText("Exchange_SoldOutMessage"));
  };
  m_Scroll->Create(m_ScrollDataList, m_OwnPointAmount, position, System::Action<>([self, lock, onComplete] {
    // The rows were bound with the balance known before this build. Reading it now and refreshing
    // them brings limits and counts up to date.
    if (self) self->UpdateOwnPoint();
    InputManager::Unlock(lock);
    onComplete.Call();
  }));
}

void ExchangeItemController::PostEnter(System::Action<> onComplete) {
  // Bound to the controller: its rows go with it, and so does the lock.
  auto lock = InputManager::Lock(this);
  // The count starts at 1 for the loop itself, because a row may report at once. With three such
  // rows it goes 2, 1, 2, 1, 2, 1 and reaches 0 only at the call after the loop, so the lock is
  // released and onComplete runs exactly once. With no rows that last call does it alone.
  auto waiting = std::make_shared<std::size_t>(1);
  const System::Action<> entered([lock, waiting, onComplete] {
    if (--*waiting != 0) return;
    InputManager::Unlock(lock);
    onComplete.Call();
  });
  for (const auto& row : Rows()) {
    ++*waiting;
    row->ItemAnimationEnter(row->Index(), entered);
  }
  entered.Call();
}

void ExchangeItemController::SubTutorialEnter() {
  if (!TutorialController::IsTutorialDoing()) return;
  for (const auto& row : Rows()) {
    const auto index = static_cast<std::size_t>(row->Index());
    // The row's index is checked against the controller's own list before it is used, since the
    // row comes from the scroll.
    if (index >= m_ScrollDataList.size() || !m_ScrollDataList[index]) continue;
    const auto& reward = m_ScrollDataList[index]->ExchangeItemRewardMst();
    if (!reward || reward->Type() != REWARD_TYPE::ITEM || reward->Value() != SUB_TUTORIAL_ITEM_ID) continue;
    // The animation is switched off before the focus, so the plate handed over already stands at
    // its final place.
    row->SubTutorialAnimationEnable(false);
    Navigation::FocusButtonsInRect(row->FocusRect(), false);
    return;
  }
}

void ExchangeItemController::UpdateOwnPoint() {
  // The query admits a single currency, so the first offer can speak for the whole list: its
  // balance, icon and header are the same for the others. With an empty list there is nothing to
  // ask, and the last balance and header stay.
  if (m_ScrollDataList.empty()) return;
  const auto& first = m_ScrollDataList.front();
  m_OwnPointAmount = first->GetOwnPointAmount();
  ExchangeLoadMiniIcon(this, m_ExchageItemImg.Get(), *first);
  if (m_ExchangeItemDataNode) m_ExchangeItemDataNode->Broadcast(first, nullptr);
  if (m_Scroll) m_Scroll->Refresh(m_OwnPointAmount);
  MainHeader::SetRightHeaderLayout(first->ConsumeType(), first->Value(), true, false);
}

// Decides what a tap leads to. The tests run in order: room for the reward, enough points, offer
// still available. The first that fails gives its message and ends the request.
void ExchangeItemController::OnRequestExchange(const ItemPtr& item, int exchangeLimit) {
  if (!item || !item->ExchangeItemRewardMst()) return;
  const auto& reward = *item->ExchangeItemRewardMst();
  const std::int64_t held = RewardUtils::GetRewardOwnAmount(reward.Type(), reward.Value());
  const std::int64_t limit = RewardUtils::GetRewardLimitAmount(reward.Type(), reward.Value());
  // Checks that one exchange fits under the holding cap. With a cap of 99 and a reward of 5,
  // holding 94 leaves room for exactly 5 and passes; holding 95 leaves 4 and is refused.
  if (limit - held < reward.Amount()) return OpenShortMessageDialog(TextMstTable::GetText("Exchange_ExchangeLimitMessage"));
  if (m_OwnPointAmount >= item->PointAmount()) {
    // The dialog starts at one exchange, and the price test above covers just that one. The upper
    // bound is the limit the row worked out in its last Refresh.
    if (ExchangeItemIsAvailable(*item)) return RegulateExchangeAmount(item, 1, exchangeLimit);
    return OpenTextDialogAndBackToHome("Error_Item_Expired");
  }
  // The currency by its name: an item's row, or the points' own name (a point's value is its
  // type, not an item id).
  std::string currency;
  if (item->ConsumeType() == CONSUME_TYPE::ITEM) {
    if (const auto itemRow = ItemMstTable::Get(item->Value())) currency = itemRow->Name();
  } else {
    currency = item->GetPointName().value_or(std::string());
  }
  // If no name could be found, a general shortage message is shown instead of a sentence with a
  // gap.
  if (!currency.empty()) return OpenShortMessageDialog(TextMstTable::GetText("GachaConfirm_ConsumeLackText", currency));
  OpenShortMessageDialog(TextMstTable::GetText("Practice_ItemShortageAlert"));
}

void ExchangeItemController::RegulateExchangeAmount(const ItemPtr& item, int amount, int limit) {
  if (!m_AmountDialog) return;
  Engine::Ref<ExchangeItemController> self(this);
  Engine::Ref<ExchangeItemAmountDialog> dialog = m_AmountDialog;
  // The amount is read when the dialog closes, after the regulator has made its last change.
  // Escape and an amount of 0 both end here without an exchange.
  m_AmountDialog->OnClosedOnce = [self, dialog, item](DialogResultCode code) {
    if (!self || !dialog || code == DialogResultCode::Escape || dialog->ExchangeAmount <= 0) return;
    self->ProcessExchange(item, dialog->ExchangeAmount);
  };
  m_AmountDialog->Initialize(item, amount, limit);
  m_AmountDialog->Open();
}

void ExchangeItemController::ProcessExchange(const ItemPtr& item, int amount) {
  // Both checks are made at this point because the event or the offer can run out while the amount
  // dialog stands open. An event id of 0 means that the exchange belongs to no event.
  if (m_EventId != 0 && !MngEventData::IsAvailable(m_EventId)) return OpenTextDialogAndBackToHome("Event_ErrorEnded");
  if (!ExchangeItemIsAvailable(*item)) return OpenTextDialogAndBackToHome("Error_Item_Expired");
  Engine::Ref<ExchangeItemController> self(this);
  // Three steps that must keep their order: send the exchange, fetch the list so the counts
  // include it, then report. ReportResult compares and refreshes from the manager's data, so
  // reporting earlier would show the old counts.
  MngExchangeItemData::SendExchangeItem(item->ExchangeItemId(), amount, [self, item, amount] {
    if (!self) return;
    MngExchangeItemData::SendGetExchangeItemList([self, item, amount] {
      if (!self) return;
      const auto& reward = item->ExchangeItemRewardMst();
      if (!reward || reward->Type() != REWARD_TYPE::CARD) return self->ReportResult(item, amount);
      // With no reveal handler the card is reported straight away, and the mission notice follows
      // the message just as it does after a reveal.
      if (!self->m_onExachangeCardItem) {
        self->ReportResult(item, amount);
        return MngExchangeItemData::RunExchangeMissionNotice();
      }
      // The scene keeps this callback while the reveal plays and runs it on the way back. The
      // notice does not need the controller, so it runs even if that has gone.
      self->m_onExachangeCardItem.Call(reward->Value(), [self, item, amount] {
        if (self) self->ReportResult(item, amount);
        MngExchangeItemData::RunExchangeMissionNotice();
      });
    });
  });
}

void ExchangeItemController::ReportResult(const ItemPtr& item, int amount) {
  const auto& reward = item->ExchangeItemRewardMst();
  if (!reward) return;
  // The reward's own amount is multiplied by the number of exchanges, in 64 bits: 3 exchanges of a
  // reward of 10 report 30.
  const std::int64_t total = static_cast<std::int64_t>(amount) * reward->Amount();
  const std::string name = ExchangeRewardName(*reward);
  std::string message = TextMstTable::GetText("Exchange_ResultMesseage", name, total);
  if (const auto chara = ExchangeCardCharacter(*reward); chara && !chara->Name().empty())
    message = TextMstTable::GetText("Exchange_ResultCardMesseage", chara->Name(), name, total);
  OpenShortMessageDialog(message);
  const auto fresh = CreateScrollDataQuery();
  // If the offers and their order are unchanged, refreshing the numbers is enough and the player
  // keeps the scroll position. If offer 1 of 1, 2, 3 sells out, the fresh order is 2, 3, 1 and the
  // list is rebuilt from the start. Lists of different lengths also compare as unequal.
  const bool sameOrder = std::equal(fresh.begin(), fresh.end(), m_ScrollDataList.begin(), m_ScrollDataList.end(),
                                    [](const ItemPtr& a, const ItemPtr& b) { return a->ExchangeItemId() == b->ExchangeItemId(); });
  if (sameOrder) {
    UpdateOwnPoint();
  } else {
    SetupScroll(std::nullopt, false, nullptr);
  }
}

void ExchangeItemController::OpenTextDialogAndBackToHome(const std::string& dialogId) {
  Engine::Ref<ExchangeItemController> self(this);
  TextDialog::Open(this, dialogId, {});
  TextDialog::SetOnClosedOnce([self](DialogResultCode) {
    // The way home is taken only once the player has closed the message. The scene supplies the
    // callback before it calls Create.
    if (self) self->RequestBackToHome.Call();
  });
}

void ExchangeItemController::OpenShortMessageDialog(const std::string& message) { ShellPorts::ShowShortMessage(m_ShortMessageDialog, message); }

LUMEVA_COMPONENT_DEFINE(ExchangeItemController, "Tarsk.Scenes.ExchangeItem.ExchangeItemController", m_ExchangeItemDataNode,
                        m_EmptyText, m_ExchageItemImg, m_Scroll, m_AmountDialog, m_ResultDialog, m_MemberSortController,
                        m_MemberListTextLayout, m_SortDialogTemplate, m_SortDialogRoot);

}  // namespace Tarsk::Scenes::ExchangeItem

// --- the scene ---------------------------------------------------------------------------------

namespace Lumeva {

using Tarsk::SceneType;

// Only an event exchange can be turned away here; a null row or any other type returns true. On
// false a message is already open, and onCannotEnter runs when it is closed, so the caller need
// not show anything.
bool ExchangeItemListScene::AskCanEnter(Engine::Component* lifeCycle, const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst,
                                        System::Action<> onCannotEnter) {
  if (!exchangeMst || exchangeMst->ExchangeType() != Tarsk::EXCHANGE_TYPE::EVENT ||
      Tarsk::ReleaseLabelMstTable::IsAvailable(exchangeMst->MasterReleaseLabelId()))
    return true;
  Tarsk::TextDialog::Open(lifeCycle, "Event_ErrorEnded", {});
  Tarsk::TextDialog::SetOnClosedOnce([onCannotEnter](Tarsk::DialogResultCode) { onCannotEnter.Call(); });
  return false;
}

void ExchangeItemListScene::OpenScene(const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst) {
  ExchangeSceneData::OpenScene(exchangeMst);
}

void ExchangeItemListScene::LoadScene(bool isForward, Action onComplete) {
  Engine::Ref<ExchangeItemListScene> self(this);
  if (m_FilterButton)
    m_FilterButton->SetOnClick([self] {
      if (self && self->m_Controller) self->m_Controller->OnFilterButton();
    });
  // A first load and a reload share the same path, with only the filter button wired beforehand.
  ReloadScene(isForward, std::move(onComplete));
}

void ExchangeItemListScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "ExchangeItemList", true, true, false, false, SceneType::SizeOf, {});
  // Follows the general set-up so that the right side of the header shows this exchange's
  // currency.
  SetCurrencyHeader();
}

void ExchangeItemListScene::SetCurrencyHeader() const {
  Tarsk::MainHeader::SetRightHeaderLayout(m_Data.ConsumeType(), m_Data.Value(), true, false);
}

void ExchangeItemListScene::EnterScene(bool, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  onComplete.Call();
}

std::any ExchangeItemListScene::CreateSceneSaveData() {
  // ReloadScene reads this back when the scene is entered backwards, which restores both the
  // exchange and the place in the list.
  MySave save(m_Data.ExchangeMst);
  save.ScrollPosition = m_Controller ? m_Controller->ScrollPosition() : 1.0f;
  return save;
}

void ExchangeItemListScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  float scrollPosition = 1.0f;
  // Going forward, the input names the exchange; coming back, the save does, along with the scroll
  // position. If the matching source holds no exchange, m_Data stays as it was, and only if that
  // is empty too does the first master row stand in.
  if (const auto* input = std::any_cast<MyInput>(&InputData()); isForward && input && input->ExchangeMst) {
    m_Data = *input;
  } else if (const auto* save = std::any_cast<MySave>(&SaveData()); !isForward && save && save->ExchangeMst) {
    m_Data = *save;
    scrollPosition = save->ScrollPosition;
  }
  if (!m_Data.ExchangeMst) {
    const auto rows = Tarsk::ExchangeMstTable::Items();
    if (!rows.empty()) m_Data = Data(rows[0]);
  }
  if (m_WaittingButton)
    m_WaittingButton->sceneObject()->SetActive(m_Data.ExchangeType() == Tarsk::EXCHANGE_TYPE::POINT &&
                                               m_Data.PointType == Tarsk::POINT_TYPE::SEAL);
  if (m_FilterButton) m_FilterButton->sceneObject()->SetActive(m_Data.ExchangeType() == Tarsk::EXCHANGE_TYPE::TICKET);
  Engine::Ref<ExchangeItemListScene> self(this);
  // Passed to the movie as its completion, so the counts are requested only after it. Every early
  // exit still calls onComplete, since the scene change waits for it.
  Action requestCounts([self, scrollPosition, onComplete = std::move(onComplete)]() mutable {
    if (!self) return onComplete.Call();
    Tarsk::MngExchangeItemData::SendGetExchangeItemList([self, scrollPosition, onComplete = std::move(onComplete)]() mutable {
      if (!self || !self->m_Controller) return onComplete.Call();
      self->SetCurrencyHeader();
      // The controller opens no scenes itself. The scene gives it the way home here and the card
      // reveal as the last argument of Create.
      self->m_Controller->RequestBackToHome = [self] {
        if (self) self->PopToFirstSceneSingle(SceneType::HomeScene);
      };
      self->m_Controller->Create(
          self->m_Data.ExchangeType(), self->m_Data.ConsumeType(), self->m_Data.Value(), self->m_Data.PointType, self->m_Data.EventId,
          scrollPosition, std::move(onComplete), [self](std::uint32_t cardId, System::Action<> onReturn) {
            if (self) self->PushGachaPlayScene(cardId, std::move(onReturn));
          });
    });
  });
  // The background movie of the screen this one was opened from stays (played again when a reveal
  // replaced it), then the counts.
  CommonBgMovieScene::Play(CommonBgMovieScene::GetPrevMovieId(), std::move(requestCounts));
  // Back from a card reveal: the result message and the notices.
  std::exchange(m_ResultDialogAction, nullptr).Call();
}

void ExchangeItemListScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  Engine::Ref<ExchangeItemListScene> self(this);
  Tarsk::Fade::FadeIn([self, isForward, onComplete = std::move(onComplete)]() mutable {
    if (!self) return onComplete.Call();
    // The menu's and the header's entries each move on once: the first starts the rows' entry,
    // the second ends the post-enter.
    auto steps = std::make_shared<int>(0);
    // The tutorial's pointer lifts its row out of the list where the row stands at that moment:
    // it waits for the rows' entry and for both entries (the menu's slide brings the list in
    // from below the screen; a row lifted before its end would stay out of a finger's reach).
    auto pointerWaits = std::make_shared<int>(2);
    Engine::Ref<Tarsk::Scenes::ExchangeItem::ExchangeItemController> controller = self->m_Controller;
    const Action pointer([controller, pointerWaits] {
      if (--*pointerWaits == 0 && controller) controller->SubTutorialEnter();
    });
    // Called twice, once by the menu and once by the header, in whichever order they finish. The
    // first call takes step 0 and starts the rows; the second takes step 1, gives the pointer one
    // of its two signals and ends the post-enter. The other signal comes from the rows' entry.
    Action next([steps, controller, pointer, onComplete = std::move(onComplete)] {
      const int step = (*steps)++;
      if (step == 0 && controller) controller->PostEnter(pointer);
      if (step != 1) return;
      pointer.Call();
      onComplete.Call();
    });
    // Without a menu tween its step is taken at once. Otherwise the header would supply the only
    // call, step 1 would not be reached and onComplete would not run.
    if (self->m_MenuTween) self->m_MenuTween->Enter(isForward, next);
    else next.Call();
    // During the tutorial the back button leads straight home instead of to the previous screen.
    // PreExitScene clears this action again.
    if (Tarsk::TutorialController::IsTutorialDoing())
      Tarsk::MainHeader::SetBackButtonAction(self.Get(), [self] {
        if (self) self->PopToFirstSceneSingle(SceneType::HomeScene);
      });
    Tarsk::MainHeader::PlayEnter(isForward, next);
  });
}

void ExchangeItemListScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  // A stored action means that a card reveal is being opened. PushGachaPlayScene has already
  // played the header's and the menu's exits, so they are not played a second time.
  if (m_ResultDialogAction) return onComplete.Call();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
  if (m_MenuTween) m_MenuTween->Exit(isForward, nullptr);
}

void ExchangeItemListScene::PushGachaPlayScene(std::uint32_t cardId, System::Action<> onReturnGachaPlayScene) {
  // Kept until ReloadScene runs it on the return from the reveal, and emptied there as it is
  // called. Until then it also tells PreExitScene that the exits have been played, so it must be
  // set before the scene is pushed.
  m_ResultDialogAction = std::move(onReturnGachaPlayScene);
  // Input is locked so that nothing can be pressed during the fade. The lock is released before
  // the scene is tested, so it does not remain if the scene has gone by then.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::MainHeader::PlayExit(false, nullptr);
  if (m_MenuTween) m_MenuTween->Exit(false, nullptr);
  Engine::Ref<ExchangeItemListScene> self(this);
  Tarsk::Fade::FadeOut([self, lock, cardId] {
    Tarsk::InputManager::Unlock(lock);
    if (self)
      self->PushSceneAdditive(SceneType::GachaPlayScene,
                              GachaSceneData::CreateCardOnlyExchange(cardId, SceneType::ExchangeItemListScene));
  });
}

LUMEVA_COMPONENT_DEFINE(ExchangeItemListScene, "Lumeva.ExchangeItemListScene", m_MenuTween, m_Controller, m_WaittingButton, m_FilterButton);

}  // namespace Lumeva
