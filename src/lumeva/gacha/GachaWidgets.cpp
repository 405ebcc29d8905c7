/*
 * Fills the gacha screens' widgets from set and price data and passes button clicks back to the
 * screen. GachaPriceUI::SetUI drives the run buttons: it binds each click, activates the button
 * and then calls BuyButton::SetUI, which chooses the look before it writes price, balloon, limit,
 * step plate and ticket cover. That order matters, because a reached limit takes the click away
 * again and the ticket check overrides the grayout the limit step wrote. Icons, sprites and
 * background templates arrive through callbacks, which hold a Ref to their widget and test it
 * before use. GachaBgUI ties a timer, the arrows, a change animation and template loads together,
 * with input locks that must each be freed on every way out.
 */
#include "lumeva/gacha/GachaWidgets.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/icons/PhotoImageUI.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/data/model/OverflowUtils.h"

namespace Lumeva::Scenes::Gacha {

using Tarsk::CONSUME_TYPE;
using Tarsk::TextMstTable;

namespace {
// Accepts null, so a template may leave out optional parts and callers need no test of their own.
void SetActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the object that owns the component. A Ref to a SceneObject is passed with Get()
// instead, so that the pointer overload above takes it.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}
// Shows the sprite on the image at its native size, or hides the image without one.
void ShowSprite(const Engine::Ref<Engine::Image>& image, Engine::Sprite* sprite) {
  if (!image) return;
  image->setSprite(sprite);
  // The native size comes from the sprite, so the sprite has to be set first.
  if (sprite) image->SetNativeSize();
  image->sceneObject()->SetActive(sprite != nullptr);
}
}  // namespace

// ---- PopupIcon ----

void PopupIcon::SetUI(const Tarsk::IGachaPriceData& priceData, const Tarsk::IGachaSetData& setData) {
  m_texts.clear();
  Tarsk::GachaPriceList prices = setData.PriceList();
  // The price is looked up again by number in the set's own list, and the hints are built from
  // that entry rather than from the argument. A number the set doesn't have hides the balloon. The
  // local list keeps the entry alive while it is read.
  auto same = std::find_if(prices.begin(), prices.end(), [&](const auto& p) { return p && p->Number() == priceData.Number(); });
  if (same == prices.end()) return sceneObject()->SetActive(false);
  const Tarsk::IGachaPriceData& price = **same;
  // The daily limit counts as a hint only while draws are left today, whereas the total limit
  // counts whenever there is one. With a daily limit of 1 already used and no total limit, neither
  // flag is set and no limit hint appears.
  const bool daily = price.DailyLimit().IsLimited() && price.DailyLimit().RemainingCount() > 0;
  const bool total = price.CountLimit().IsLimited();
  // An ensured rarity is announced only for prices that draw more than once.
  const bool ensure = price.PlayCount() > 1 && setData.GetHasEnsure(price.Number());
  const bool bonus = setData.BonusItem().HasReward(price.Number());
  if (!daily && !total && !ensure && !bonus) return sceneObject()->SetActive(false);
  if (daily || total) m_texts.push_back(Tarsk::GachaPriceDataExtensions::GetLimtText(price));
  if (ensure) {
    // Only UR and SR have a text. Any other rarity adds nothing, so the list can still be empty
    // here although ensure was true; PlayAnimation handles that case.
    const Tarsk::RARITY rare = setData.GetMinEnsureRare(price.Number());
    if (rare == Tarsk::RARITY::UR) m_texts.push_back(TextMstTable::GetText("GachaTop_BuyButton_Balloon_RerityUR"));
    else if (rare == Tarsk::RARITY::SR) m_texts.push_back(TextMstTable::GetText("GachaTop_BuyButton_Balloon_ReritySR"));
  }
  if (bonus) m_texts.push_back(TextMstTable::GetText("GachaTop_BuyButton_Balloon_BonusItem"));
  PlayAnimation(0);
}

// Shows one hint and arranges for the next by calling itself from the end of state 0. SetUI starts
// it at 0, and each end passes the index after the one just shown.
void PopupIcon::PlayAnimation(int nextIndex) {
  sceneObject()->SetActive(true);
  if (m_animatorPlayer) m_animatorPlayer->Play(1, nullptr);
  // Reached with no texts when the only hint was an ensured rarity without a text; the balloon
  // that was just activated is hidden again.
  if (m_texts.empty()) return sceneObject()->SetActive(false);
  Engine::Ref<PopupIcon> self(this);
  if (m_texts.size() == 1) {
    // The one hint stays: its state is held where it ends.
    m_animIndex = 2;
    if (m_Label) m_Label->SetText(m_texts.front());
    if (m_animatorPlayer) m_animatorPlayer->Play(2, Action([self] {
      if (self && self->m_animatorPlayer) self->m_animatorPlayer->Pause();
    }));
    return;
  }
  // An index past the end wraps to the first hint: with three texts, the end of index 2 passes 3,
  // which becomes 0. The range test also covers a list that has become shorter since the index was
  // worked out.
  const std::size_t index = nextIndex >= 0 && static_cast<std::size_t>(nextIndex) < m_texts.size() ? nextIndex : 0;
  if (m_Label) m_Label->SetText(m_texts[index]);
  m_animIndex = 0;
  // The next hint when this one's state has played (a balloon set up again plays state 1
  // first, which drops the pending end).
  if (m_animatorPlayer) m_animatorPlayer->Play(0, Action([self, index] {
    if (self) self->PlayAnimation(static_cast<int>(index) + 1);
  }));
}

// ---- RunButtonBase ----

void RunButtonBase::Awake() {
  SetActive(m_popup, false);
  SetActive(m_BonusUI.Get(), false);
}

// Replaces the former click handler. SetLimit calls this with null when a limit is reached, so a
// caller must bind its action before the limit is applied, not after.
void RunButtonBase::SetOnReleased(System::Action<std::uint64_t> action) {
  if (!m_buttonUIEvent) return;
  if (!action) return m_buttonUIEvent->SetOnClick(nullptr);
  Engine::Ref<RunButtonBase> self(this);
  // The item id is read when the click happens, not when it is bound. That lets GachaPriceUI bind
  // the click first and SetPrice fill m_itemData later.
  m_buttonUIEvent->SetOnClick([self, action] {
    if (self) action.Call(self->m_itemData ? self->m_itemData->UniqueId() : 0);
  });
}

void RunButtonBase::SetButtonMode(bool isFreeOnly, bool isZeroPrice) {
  // A zero price wins over free-only: (true, true) gives 2, (true, false) gives 0 and (false,
  // false) gives 1. The index is stored before DoSetButtonMode because the BuyButton override
  // reads it and ignores its argument.
  CurrentTextIdx = isZeroPrice ? 2 : isFreeOnly ? 0 : 1;
  DoSetButtonMode(isFreeOnly);
}

void RunButtonBase::SetPrice(const Tarsk::IGachaPriceData& priceData) {
  // The icon stays hidden until SetIcon calls back, so the icon of the price shown before is not
  // seen beside the new price.
  SetActive(m_icon, false);
  SetActive(m_priceText, priceData.Price() != 0);
  SetActive(m_freeText, priceData.IsFree());
  // Cleared first because the button is reused: without this, a price that costs no item would
  // pass on the item id of the previous one.
  m_itemData = nullptr;
  if (priceData.ConsumeType() == CONSUME_TYPE::ITEM) {
    Tarsk::MngItemData::ItemDataPtr held;
    if (Tarsk::MngItemData::TryGetEnableItemData(priceData.DetailId(), held)) m_itemData = held;
  }
  if (priceData.IsFree()) return;
  if (m_icon) {
    Engine::Ref<RunButtonBase> self(this);
    // Worked out now and captured by value, since the callback can run after the price reference
    // is gone.
    const bool show = priceData.Price() != 0;
    m_icon->SetIcon(priceData.ConsumeType(), priceData.PointType(), priceData.DetailId(), System::Action<>([self, show] {
                      if (self && self->m_icon) self->m_icon->sceneObject()->SetActive(show);
                    }));
  }
  if (m_priceText) m_priceText->SetText(std::to_string(priceData.Price()));
}

void RunButtonBase::SetOptionUI(const Tarsk::IGachaSetData& setData, const Tarsk::IGachaPriceData& priceData) {
  SetPopup(priceData, setData);
  SetLimit(priceData, setData);
  SetRemainingUI(priceData);
}

void RunButtonBase::SetPopup(const Tarsk::IGachaPriceData& priceData, const Tarsk::IGachaSetData& setData) {
  if (!m_popup) return;
  if (priceData.CountLimit().IsOver() && priceData.DailyLimit().IsOver()) return m_popup->sceneObject()->SetActive(false);
  // Activated before SetUI, which hides the balloon itself when the price has no hint. The other
  // order would show an empty balloon.
  m_popup->sceneObject()->SetActive(true);
  m_popup->SetUI(priceData, setData);
}

void RunButtonBase::SetLimit(const Tarsk::IGachaPriceData& priceData, const Tarsk::IGachaSetData& setData) {
  // The cast gives null for every set that is not a step-up one, and stepEnded is then false.
  const auto* step = dynamic_cast<const Tarsk::StepupGachaSetData*>(&setData);
  const bool stepEnded = step && step->LotteryType() == Tarsk::LOTTERY_TYPE::STEP_UP &&
                         (step->StepNo() > step->MaxStepNo || step->IsFinish());
  const bool dailyOver = priceData.DailyLimit().IsOver();
  const bool totalOver = priceData.CountLimit().IsOver();
  const bool over = dailyOver || totalOver || stepEnded;
  // A reached limit disables the button but doesn't gray it out, as the cover at m_LimitedRoot
  // marks it instead. This also clears a grayout left by an earlier price.
  SetGrayout(false, !over);
  SetActive(m_LimitedRoot.Get(), over);
  if (over) {
    // The daily text comes first unless all three limits are reached together. Daily with an ended
    // step-up gives the daily text, all three give the step-up text, and the total limit alone
    // gives the general one.
    std::string id = dailyOver && !(totalOver && stepEnded) ? "GachaTop_LimitOverDailyRepeat"
                     : stepEnded                             ? "GachaTop_LimitStepup"
                                                             : "GachaTop_LimitOver";
    if (m_limitedText) m_limitedText->SetText(TextMstTable::GetText(id));
    // Removes the click that was bound before. When no limit is reached, the binding is left
    // untouched.
    SetOnReleased(nullptr);
  }
  SetActive(m_limitedText, over);
}

void RunButtonBase::SetRemainingUI(const Tarsk::IGachaPriceData& priceData) {
  if (!m_RemainingUI) return;
  // The colour is itself a text entry that takes the string to be coloured as its argument, hence
  // the nested GetText calls below.
  const char* color = priceData.ConsumeType() == CONSUME_TYPE::CHARGE_GEM ? "Common_RedText" : "Common_NavyBlueText";
  const bool hasDaily = priceData.DailyLimit().IsLimited();
  if (m_RemainingText)
    m_RemainingText->SetText(TextMstTable::GetText(
        color, TextMstTable::GetText(hasDaily ? "GachaResult_RemainingDailyAny" : "GachaResult_RemainingAny")));
  // A daily limit hides the total one: with 3 left today and 10 in total, the plate shows 3. With
  // 0 left today it is hidden, even if the total still has draws.
  const std::int32_t remaining = hasDaily ? priceData.DailyLimit().RemainingCount() : priceData.CountLimit().RemainingCount();
  if (m_RemainingCount) m_RemainingCount->SetText(TextMstTable::GetText(color, std::to_string(remaining)));
  auto size = m_RemainingUI->sizeDelta();
  // The plate is wider for the daily wording, 178 against 134; only x changes, so the template's
  // height is kept.
  size.x = hasDaily ? RemaingDailySpriteWidth : RemaingSpriteWidth;
  m_RemainingUI->setSizeDelta(size);
  m_RemainingUI->sceneObject()->SetActive((hasDaily || priceData.CountLimit().IsLimited()) && remaining > 0);
}

// The two flags are independent: isGrayout drives the cover and isEnable the click, so a button
// can be disabled without looking gray.
void RunButtonBase::SetGrayout(bool isGrayout, bool isEnable) {
  m_IsGrayout = isGrayout;
  if (m_grayout) m_grayout->SetGrayout(isGrayout);
  if (m_buttonUIEvent) m_buttonUIEvent->SetEnable(isEnable);
}

// ---- BuyButton ----

void BuyButton::SetUI(const Tarsk::IGachaSetData& setData, const PricePtr& priceData) {
  // A null price leaves the button exactly as it was.
  if (!priceData) return;
  const auto& price = *priceData;
  // Index 2 is a zero price, 1 a price in CHARGE_GEM and 0 everything else. It must be set before
  // the next two calls, because both choose their objects by it.
  CurrentTextIdx = price.Price() == 0 ? 2 : price.ConsumeType() == CONSUME_TYPE::CHARGE_GEM ? 1 : 0;
  DoSetButtonMode(CurrentTextIdx == 0);
  SetTextMode(CurrentTextIdx == 0, price);
  SetPrice(price);
  SetOptionUI(setData, price);
  SetStepup(setData, price);
  // Runs after SetOptionUI because SetLimit there writes the grayout and the enabled state too,
  // and would undo this. With a price of 10 tickets and 3 held, the button is grayed and disabled;
  // with 10 held it is neither. A ticket with id 0 counts as none.
  if (const auto ticket = price.TicketMst(); ticket && ticket->Id() != 0) {
    const std::int64_t held = Tarsk::ConsumeTypeExtensions::GetOwnAmount(CONSUME_TYPE::ITEM, ticket->Id());
    m_IsGrayout = held < price.Price();
    if (m_grayout) m_grayout->SetGrayout(m_IsGrayout);
    if (m_buttonUIEvent) m_buttonUIEvent->SetEnable(held >= price.Price());
  }
}

void BuyButton::DoSetButtonMode(bool) {
  // Leaves at most one root active, the one at CurrentTextIdx. If the list is too short for the
  // index, all of its entries are hidden.
  for (std::size_t i = 0; i < m_ButtonRoot.size(); ++i) SetActive(m_ButtonRoot[i].Get(), static_cast<int>(i) == CurrentTextIdx);
  for (std::size_t i = 0; i < m_NumInvitationArray.size(); ++i) SetActive(m_NumInvitationArray[i], static_cast<int>(i) == CurrentTextIdx);
}

// The text that belongs to the current mode, or null when the index lies outside the array, so
// callers must test it.
Tarsk::TextMeshUI* BuyButton::Label() const {
  return CurrentTextIdx >= 0 && static_cast<std::size_t>(CurrentTextIdx) < m_NumInvitationArray.size()
             ? m_NumInvitationArray[CurrentTextIdx].Get()
             : nullptr;
}

void BuyButton::SetTextMode(bool, const Tarsk::IGachaPriceData& priceData) {
  if (auto* label = Label()) label->SetText(TextMstTable::GetText("GachaTop_RunButtonText", priceData.PlayCount()));
}

void BuyButton::SetStepup(const Tarsk::IGachaSetData& setData, const Tarsk::IGachaPriceData& priceData) {
  if (!m_StepupObjRoot) return;
  const auto* step = dynamic_cast<const Tarsk::StepupGachaSetData*>(&setData);
  // Only the button of price number 1 carries the step plate, and only in a step-up set. Other
  // buttons hide it, which also clears it from a reused button.
  const bool show = step && setData.LotteryType() == Tarsk::LOTTERY_TYPE::STEP_UP && priceData.Number() == 1;
  m_StepupObjRoot->SetActive(show);
  if (show && m_StepText)
    m_StepText->SetText(TextMstTable::GetText("Common_OwnedAndCostAmount", TextMstTable::GetText("Common_PinkText", step->StepNo()),
                                              step->MaxStepNo));
}

// ---- GachaPriceUI ----

void GachaPriceUI::CreatePool(std::size_t count) {
  if (m_buyButtonList.empty() || !m_buyButtonList.front()) return;
  // Without m_parent, the copies become siblings of the first button.
  Engine::Transform* parent = m_parent ? m_parent.Get() : m_buyButtonList.front()->transform()->parent();
  while (m_buyButtonList.size() < count) {
    auto* copy = Engine::SceneObject::Instantiate(m_buyButtonList.front()->sceneObject(), parent);
    m_buyButtonList.emplace_back(copy->GetComponent<BuyButton>());
  }
}

void GachaPriceUI::SetUI(const Tarsk::IGachaSetData& setData, const Tarsk::GachaPriceList& priceList) {
  // The count includes null prices and numbers above kMaxPageNumber, so the pool may be larger
  // than what is shown; the loop below hides the surplus. Prices 1, 2 and 5 need a pool of three,
  // of which two show 2 and 1 and the third is hidden.
  CreatePool(priceList.size());
  Tarsk::GachaPriceList shown;
  for (const auto& price : priceList)
    if (price && price->Number() <= kMaxPageNumber) shown.push_back(price);
  // Prices with equal numbers keep the order of the list.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->Number() > b->Number(); });
  Engine::Ref<GachaPriceUI> self(this);
  for (std::size_t i = 0; i < m_buyButtonList.size(); ++i) {
    BuyButton* button = m_buyButtonList[i].Get();
    if (!button) continue;
    if (i >= shown.size()) {
      // A hidden button also loses its click, and with it the hold on the price it showed before.
      button->SetOnReleased(nullptr);
      button->sceneObject()->SetActive(false);
      continue;
    }
    PricePtr price = shown[i];
    // Must come before button->SetUI, which removes the click again when a limit is reached; bound
    // afterwards, a used-up price could be clicked. The captured pointer keeps the price alive as
    // long as the binding, and OnReleased is looked up at the click, so it may be assigned after
    // SetUI.
    button->SetOnReleased(System::Action<std::uint64_t>([self, price](std::uint64_t itemId) {
      if (self) self->OnReleased.Call(price, itemId);
    }));
    // Switched off and on so that a button that was already active is activated anew too. This
    // happens before SetUI, so what SetUI shows and hides is written last.
    button->sceneObject()->SetActive(false);
    button->sceneObject()->SetActive(true);
    button->SetUI(setData, price);
  }
}

// Searches from the end of the pool. As the prices stand highest first, a pool of two showing
// prices 2 and 1 gives the button of price 1. Null when the pool has no button.
Engine::RectTransform* GachaPriceUI::GetTutorialBuyButton() const {
  for (auto it = m_buyButtonList.rbegin(); it != m_buyButtonList.rend(); ++it)
    if (*it) return (*it)->rectTransform();
  return nullptr;
}

void GachaPriceUI::OnDestroy() {
  // The pooled buttons (the template too) stand under m_parent, which the screens' templates
  // make the row itself, so they are destroyed with it.
  m_buyButtonList.clear();
  OnReleased = nullptr;
}

// ---- HasItemStatusUI ----

void HasItemStatusUI::ToggleActive(USE_CATEGORY_TYPE type) {
  // At most one panel is active; a type that is neither Ticket nor Medal hides both.
  SetActive(m_ticketUIRoot.Get(), type == USE_CATEGORY_TYPE::Ticket);
  SetActive(m_medalUIRoot.Get(), type == USE_CATEGORY_TYPE::Medal);
}

void HasItemStatusUI::SetMedalUI(std::int64_t freeAmount, std::int64_t chargeAmount) {
  if (m_chargeMedalText) m_chargeMedalText->SetText(Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(chargeAmount, true));
  if (m_freeMedalText) m_freeMedalText->SetText(Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(freeAmount, true));
  if (m_medalIcon) m_medalIcon->SetIcon(CONSUME_TYPE::GEM, Tarsk::POINT_TYPE::NONE, 0u, nullptr);
}

void HasItemStatusUI::SetTicket(std::uint32_t itemId, const std::string& name, std::int64_t amount) {
  if (m_ticketNameText) m_ticketNameText->SetText(name);
  if (m_ticketAmountText) m_ticketAmountText->SetText(std::to_string(amount));
  if (m_ticketIcon) m_ticketIcon->SetIcon(CONSUME_TYPE::ITEM, Tarsk::POINT_TYPE::NONE, itemId, nullptr);
}

void HasItemStatusUI::SetEnableButton(USE_CATEGORY_TYPE type, bool isActive) {
  // Every type other than Medal falls to the ticket button and its cover.
  auto& button = type == USE_CATEGORY_TYPE::Medal ? m_medalButton : m_ticketButton;
  auto& grayout = type == USE_CATEGORY_TYPE::Medal ? m_medalGrayoutUI : m_ticketGrayoutUI;
  if (button) button->SetEnable(isActive);
  // The cover is the inverse of the enabled state, so here a disabled button is also gray.
  if (grayout) grayout->SetGrayout(!isActive);
}

void HasItemStatusUI::SetOnReleaseMedalButton(System::Action<> a) {
  if (m_medalButton) m_medalButton->SetOnClick(std::move(a));
}
void HasItemStatusUI::SetOnReleaseTicketButton(System::Action<> a) {
  if (m_ticketButton) m_ticketButton->SetOnClick(std::move(a));
}

// ---- Info panels ----

void InfoUI::SetInfoImage(const std::string& fileName) {
  if (fileName.empty() || fileName == "0") return SetActive(m_InfoImage, false);
  Engine::Ref<InfoUI> self(this);
  // The image keeps its present state until the load calls back; a null sprite then hides it.
  Tarsk::GachaLoader::LoadInfoSprite(this, fileName, Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
                                       if (self) ShowSprite(self->m_InfoImage, sprite);
                                     }));
}

void StepupInfoUI::Setup(const Tarsk::GachaInfoData& infoData) {
  const auto& names = infoData.StepupInfoNameList();
  if (names.empty()) return SetActive(m_StepupInfoImage, false);
  Engine::Ref<StepupInfoUI> self(this);
  Tarsk::GachaLoader::LoadStepupInfoSprite(this, names.front(), Tarsk::SpriteCallback([self](Engine::Sprite* sprite) {
                                             if (self) ShowSprite(self->m_StepupInfoImage, sprite);
                                           }));
}

void GachaInfoUI::SetUI(const Tarsk::GachaInfoData& infoData, bool isTicketGacha) {
  SetActive(m_TicketIcon.Get(), isTicketGacha);
  SetPeriod(infoData);
}

void GachaInfoUI::SetPeriod(const Tarsk::GachaInfoData& infoData) {
  if (!infoData.IsLimited()) return SetActive(m_RemainTimeTextRoot.Get(), false);
  SetActive(m_RemainTimeTextRoot.Get(), true);
  // The text is worked out once per call and nothing here renews it, so the label moves on only
  // when SetPeriod is called again.
  if (m_RemainTimeText) m_RemainTimeText->SetText(Tarsk::GachaInfoDataExtensions::ToRemainingTimeText(&infoData));
}

// ---- GachaBgUI ----

void GachaBgUI::Awake() {
  Engine::Ref<GachaBgUI> self(this);
  if (m_LeftArrowButton)
    m_LeftArrowButton->SetOnClick([self] {
      if (self) self->ManualStep(-1);
    });
  if (m_RightArrowButton)
    m_RightArrowButton->SetOnClick([self] {
      if (self) self->ManualStep(1);
    });
}

void GachaBgUI::Setup(const std::vector<std::string>& bgFileNameList) {
  m_CurrentIndex = 0;
  m_BgFileNameList = bgFileNameList;
  // The old timer goes before anything else can return, so it can't go on stepping through the new
  // list. StartTimer is called again only when there is more than one background.
  m_Timer.Dispose();
  const bool several = m_BgFileNameList.size() > 1;
  SetActive(m_ArrowRoot.Get(), several);
  if (m_BgFileNameList.empty()) return;
  ShowBackground(0);
  if (several) StartTimer();
}

void GachaBgUI::StartTimer() {
  Engine::Ref<GachaBgUI> self(this);
  // A tick either steps forward or, after a manual step, only sets the flag back. With a time of 5
  // seconds, an arrow press at 0 gives a tick at 5 that changes nothing and one at 10 that moves
  // on.
  CallPerSeconds(&m_Timer, m_AutoChangeBgTime, m_AutoChangeBgTime, Action([self] {
                   if (!self) return;
                   if (self->m_IsAuto) self->AddIndex(1);
                   else self->m_IsAuto = true;
                 }));
}

void GachaBgUI::ManualStep(int step) {
  // The timer is restarted so the interval counts from the press, not from the last tick.
  m_Timer.Dispose();
  m_IsAuto = false;
  StartTimer();
  AddIndex(step);
}

void GachaBgUI::AddIndex(int step) {
  const int count = static_cast<int>(m_BgFileNameList.size());
  if (count == 0) return;
  // The remainder of a negative number is negative or zero in C++, so count is added and the
  // remainder taken again. With 3 backgrounds, going back from 0 gives -1, then 2; going forward
  // from 2 gives 0. The index changes at once, before the new background is visible.
  m_CurrentIndex = ((m_CurrentIndex + step) % count + count) % count;
  const int state = static_cast<int>(step >= 0 ? AnimationIndex::ArrowOut : AnimationIndex::ArrowIn);
  Tarsk::AnimatorPlayerLite* animation = m_Animation.Get();
  if (!animation || !animation->animator() || !animation->StateAt(state)) return ShowBackground(m_CurrentIndex);
  // A tick that steps again while the change still plays takes the change over and frees the
  // lock of the one it replaces.
  EndChange();
  m_ChangeLock = Tarsk::InputManager::Lock(this);
  Engine::Ref<GachaBgUI> self(this);
  // Copied so that the notification shows the background of this step even if m_CurrentIndex has
  // moved on by then.
  const int index = m_CurrentIndex;
  // The animation's event shows the new background while the old one is covered.
  animation->NotifyVoid = [self, index] {
    if (self) self->ShowBackground(index);
  };
  animation->NotifyEndOnce = [self] {
    if (self) self->EndChange();
  };
  animation->Play(state);
}

void GachaBgUI::EndChange() {
  // The member is emptied before the unlock, so a lock is freed once however often this is called:
  // by the animation's end, by the next step or by OnDestroy.
  if (auto lock = std::exchange(m_ChangeLock, nullptr)) Tarsk::InputManager::Unlock(lock);
}

void GachaBgUI::OnDestroy() {
  m_Timer.Dispose();
  EndChange();
}

void GachaBgUI::ShowBackground(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_BgFileNameList.size()) return;
  // A copy, because Setup may replace the list while the template is still loading.
  const std::string name = m_BgFileNameList[index];
  // Each load has a lock of its own, apart from m_ChangeLock, so the two can be held together and
  // are freed independently. The callback must free it on every path.
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<GachaBgUI> self(this);
  // If a second background is asked for while the first loads, the first holds 1 and the member 2,
  // so the first result is dropped whichever load ends first.
  const unsigned generation = ++m_BgLoadGeneration;
  Tarsk::GachaLoader::LoadBgPrefab(this, name, Tarsk::TemplateCallback([self, lock, name, generation](Engine::SceneTemplate* prefab) {
    // A failed or outdated load changes nothing on screen and only gives its lock back.
    if (!self || !prefab || self->m_BgLoadGeneration != generation) return Tarsk::InputManager::Unlock(lock);
    // Held until the frame has passed, since m_BgObject is about to point to the new one. It is
    // empty for the first background, hence the test before Destroy.
    Engine::Ref<Engine::SceneObject> previous = self->m_BgObject;
    Engine::SceneObject* made = prefab->Instantiate(self->transform());
    made->SetActive(true);
    self->m_BgObject = made;
    ShowCardInfo(*made, name);
    ShowCardPhoto(*made, name);
    // Old and new overlap for one frame, so the screen never shows a gap.
    self->CallWaitForOneFrame(Action([previous, lock] {
      if (previous) Engine::Object::Destroy(previous.Get());
      Tarsk::InputManager::Unlock(lock);
    }));
  }));
}

void GachaBgUI::ShowCardInfo(Engine::SceneObject& background, const std::string& fileName) {
  Engine::Transform* child = background.transform()->Find(CharaInfoGroupPath);
  if (!child) return;
  auto* group = child->sceneObject()->GetComponent<::CharaInfoGroup>();
  auto* player = child->sceneObject()->GetComponent<Tarsk::AnimatorPlayerLite>();
  // Activated before SetUp, which hides the group again for a name that is no card; activating
  // afterwards would bring it back.
  child->sceneObject()->SetActive(group && player);
  if (!group || !player) return;
  // The file name read as a card id; a name that is no card hides the group.
  group->SetUp(fileName);
  player->Play(0);
}

void GachaBgUI::ShowCardPhoto(Engine::SceneObject& background, const std::string& fileName) {
  Engine::Transform* child = background.transform()->Find(PhotoPath);
  auto* photo = child ? child->sceneObject()->GetComponent<Tarsk::PhotoImageUI>() : nullptr;
  if (!photo) return;
  const std::uint32_t cardId = ::CharaInfoGroup::CardIdOf(fileName);
  // Id 0 stands for a name that is no card and skips the table. An id the table doesn't know gives
  // null and also leaves the photo alone.
  if (const auto card = cardId != 0 ? Tarsk::CardMstTable::Get(cardId) : nullptr) photo->SetUI(card.get(), false);
}

void GachaBgUI::Exit() {
  // Only hides the background; m_BgObject still refers to it, so a later ShowBackground destroys
  // it as the previous one.
  if (m_BgObject) m_BgObject->SetActive(false);
}

// These lists name the component references and settings of each type. Members that hold running
// state, such as m_texts, m_itemData or m_Timer, are not in them.
LUMEVA_COMPONENT_DEFINE(PopupIcon, "Lumeva.Scenes.Gacha.PopupIcon", m_Label, m_animatorPlayer);
LUMEVA_COMPONENT_DEFINE(RunButtonBase, "", m_icon, m_priceText, m_freeText, m_popup, m_BonusUI, m_buttonUIEvent, m_LimitedRoot,
                        m_limitedText, m_grayout, m_RemainingUI, m_RemainingCount, m_RemainingText);
// Lists only BuyButton's own fields; the shared ones stand in the list of RunButtonBase, which is
// named here as the base.
LUMEVA_DERIVED_COMPONENT_DEFINE(BuyButton, RunButtonBase, "Lumeva.Scenes.Gacha.BuyButton", m_ButtonRoot, m_NumInvitationArray,
                                m_StepupObjRoot, m_StepText);
LUMEVA_COMPONENT_DEFINE(GachaPriceUI, "Lumeva.Scenes.Gacha.GachaPriceUI", m_parent, m_buyButtonList);
LUMEVA_COMPONENT_DEFINE(HasItemStatusUI, "Lumeva.Scenes.Gacha.HasItemStatusUI", m_medalUIRoot, m_chargeMedalText, m_freeMedalText,
                        m_medalGrayoutUI, m_medalButton, m_medalIcon, m_ticketUIRoot, m_ticketNameText, m_ticketAmountText,
                        m_ticketGrayoutUI, m_ticketButton, m_ticketIcon);
LUMEVA_COMPONENT_DEFINE(InfoUI, "Lumeva.Scenes.Gacha.InfoUI", m_InfoImage);
LUMEVA_COMPONENT_DEFINE(StepupInfoUI, "Lumeva.Scenes.Gacha.StepupInfoUI", m_StepupInfoImage);
LUMEVA_COMPONENT_DEFINE(GachaInfoUI, "Lumeva.Scenes.Gacha.GachaInfoUI", m_RemainTimeTextRoot, m_RemainTimeText, m_TicketIcon);
LUMEVA_COMPONENT_DEFINE(GachaBgUI, "Lumeva.Scenes.Gacha.GachaBgUI", m_ArrowRoot, m_LeftArrowButton, m_RightArrowButton,
                        m_AutoChangeBgTime, m_Animation);

}  // namespace Lumeva::Scenes::Gacha
